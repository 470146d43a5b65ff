// Which sections the calculation report contains, in which variant and in which language.
#pragma once

#include <cstdint>
#include <filesystem>

#include "Archive.h"

class TNotePreferences : public TArchive
{
public:
    explicit TNotePreferences(std::filesystem::path NotesDir);

    // 10 bytes, one per field. NotesDir is not stored, so opening a project never moves the
    // report folder. The four variant Bytes may only be 0 or 1.
    void Archive(uint8_t Mode, TStream& Stream) override;

    bool IsProjectInfo = true; // the project description section
    bool IsDraw = true;        // the drawing section
    bool IsWarnings = true;    // the geometry-message section
    bool IsData = true;        // the input-data section
    bool IsLoads = true;       // the loads section
    bool IsResults = true;     // the results section
    std::filesystem::path NotesDir; // the report folder
    uint8_t Language = 0;      // 0 Polish, 1 English
    uint8_t DataType = 0;      // input data: 0 full, 1 short
    uint8_t WarningsType = 0;  // geometry messages: 0 full, 1 short
    uint8_t ResultsType = 0;   // results: 0 full, 1 short
};
