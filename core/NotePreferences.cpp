#include "NotePreferences.h"

#include <utility>

TNotePreferences::TNotePreferences(std::filesystem::path NotesDir) : NotesDir(std::move(NotesDir)) {}

void TNotePreferences::Archive(uint8_t Mode, TStream& Stream)
{
    ArchiveBool(Mode, Stream, IsProjectInfo, "TNotePreferences.IsProjectInfo");
    ArchiveBool(Mode, Stream, IsDraw, "TNotePreferences.IsDraw");
    ArchiveBool(Mode, Stream, IsData, "TNotePreferences.IsData");
    ArchiveBool(Mode, Stream, IsLoads, "TNotePreferences.IsLoads");
    ArchiveBool(Mode, Stream, IsWarnings, "TNotePreferences.IsWarnings");
    ArchiveTwoValued(Mode, Stream, Language, "TNotePreferences.Language");
    ArchiveBool(Mode, Stream, IsResults, "TNotePreferences.IsResults");
    ArchiveTwoValued(Mode, Stream, DataType, "TNotePreferences.DataType");
    ArchiveTwoValued(Mode, Stream, WarningsType, "TNotePreferences.WarningsType");
    ArchiveTwoValued(Mode, Stream, ResultsType, "TNotePreferences.ResultsType");
}
