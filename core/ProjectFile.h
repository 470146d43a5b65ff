// Saving and opening a project (the version word, the units, the report preferences, the 2D
// colours and the connection), and carrying a connection over into the other design code's
// class.
//
// A save is built in memory first, so a field that cannot be stored fails before the disk is
// touched; the bytes then go to a temporary file beside the target, which is renamed over it.
// The old file is never deleted first, so a failed save leaves it as it was.
//
// An open parses into fresh objects and hands them back; nothing the program holds changes
// unless the caller swaps them in. A file written under the other design code has the other
// class's layout (the two differ in length), so it is recognised by parsing it with the other
// code's class and then carried over through the transfer layout.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Connection.h"
#include "DrawColors.h"
#include "NotePreferences.h"
#include "Unit.h"

// A project file that neither design code's class reads exactly to its end.
class ProjectFileError : public std::runtime_error
{
public:
    // One parse of the file: where and why it stopped.
    struct TAttempt
    {
        std::string Reason;   // "cannot read TBolt.Diameter at offset 201: needs 8 bytes, 3 left"
        uint64_t Offset = 0;  // the offset of the field, or the end of the parse
        std::string Field;    // the field, or "end of file" when bytes were left over
    };

    ProjectFileError(std::filesystem::path Path, uint16_t Version, TAttempt Active, TAttempt Other);

    std::filesystem::path Path;
    uint16_t Version = 0; // the file's version word (0 when the file is too short to hold one)
    TAttempt Active;      // the parse with the active code's class
    TAttempt Other;       // the parse with the other code's class
};

// A new connection object of one design code's class, with its defaults.
using TConnectionFactory = std::function<std::unique_ptr<TConnection>()>;

// Writes one chunk of the temporary file and returns how many bytes it took (std::fwrite by
// default). A short count fails the save; tests pass a writer that gives out part way.
using TChunkWriter = std::function<size_t(const uint8_t* Data, size_t Count, std::FILE* File)>;

// Writes the project to Path: ArchiveVersion(1), then Archive(1) of the four objects. Every
// failure (a string over 65535 bytes, an object that breaks its invariant, a folder that cannot
// be written, a full disk) throws FileStreamError naming the path and the reason, and leaves an
// existing file at Path byte for byte as it was, with no temporary file left behind. The saved
// file keeps the permission bits of the file it replaces. Returns how many characters
// Windows-1250 lacks and were written as '?', for a warning.
size_t SaveProject(const std::filesystem::path& Path, TUnit& Unit, TNotePreferences& NotePreferences,
                   TDrawColors& DrawColors, TConnection& Connection, const TChunkWriter& Writer = {});

// The bytes SaveProject would write, built in memory; Lossy (when given) receives how many
// characters were written as '?'. Throws what the objects' archives throw (FileStreamError
// for a field that cannot be stored). Two projects are the same on disk exactly when these
// bytes are equal, which is how the program tells whether a project has unsaved changes.
std::vector<uint8_t> ProjectBytes(TUnit& Unit, TNotePreferences& NotePreferences, TDrawColors& DrawColors,
                                  TConnection& Connection, size_t* Lossy = nullptr);

// What an open read: fresh objects for the caller to swap in.
struct TLoadedProject
{
    std::unique_ptr<TUnit> Unit;
    // Its NotesDir is empty: the report folder is the program's, not the project's.
    std::unique_ptr<TNotePreferences> NotePreferences;
    std::unique_ptr<TDrawColors> DrawColors;
    // Always of the active code's class.
    std::unique_ptr<TConnection> Connection;
    uint16_t Version = 0;     // the version word the file was written with
    bool CarriedOver = false; // the file was written under the other design code
    // When carried over: the connection as the file held it, in the other code's class, for
    // what the transfer layout does not carry (the EN 1993-1-8 partial factors).
    std::unique_ptr<TConnection> CarriedFrom;
};

// The largest project file an open reads; no project comes near it (a few kilobytes).
constexpr uint64_t MaxProjectFileSize = 16 * 1024 * 1024;

// Refuses a file above MaxProjectFileSize before reading it (FileStreamError). Reads the whole
// file once, then parses it under a TFileVersionScope with the active code's class;
// it counts only when the parse ends exactly at the end of the file. Otherwise the connection
// is parsed with the other code's class and, when that ends exactly, carried over with
// TransferConnection. When neither does: ProjectFileError with both failures. A file that
// cannot be opened: FileStreamError. FileVersion is CurrentVersion afterwards in every case.
TLoadedProject LoadProject(const std::filesystem::path& Path, const TConnectionFactory& ActiveFactory,
                           const TConnectionFactory& OtherFactory);

// The design-code switch in memory: Old's transfer layout is written into memory and read back
// strictly by a new object of NewFactory, which must consume every byte. Old is not changed;
// a failure throws (StreamReadError for bytes that do not fit) and leaves nothing behind.
std::unique_ptr<TConnection> TransferConnection(TConnection& Old, const TConnectionFactory& NewFactory);
