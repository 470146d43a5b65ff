// The process-wide state that the shared code reads and the main window fills at start: the
// project description of the report, the folders, the resource libraries and the report
// preferences; and the helpers around them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "ResourceLibrary.h"

class TNotePreferences;

// The project description at the head of the report. It lives for the run only: neither the
// project file nor the settings file holds it. All texts are UTF-8.
struct TProjectInfo
{
    bool LogoExist = false;
    // The logo's file name in the report folder: always "Logo" plus the extension of the
    // chosen picture, so it can never replace "Note.html" or a drawing (see LogoFileName).
    std::string Logo;
    std::string Office;
    std::string Investor;
    std::string ProjectName;
    std::string Designer;
    std::string Verified;
};

extern TProjectInfo ProjectInfo;

// The folder of the program (its resource modules and read-only data lie there) and the
// report folder.
extern std::filesystem::path ExeDir;
extern std::filesystem::path NotesDir;

// The resource libraries; null while not loaded. A change of language replaces one.
extern std::unique_ptr<TResourceLibrary> NoteStringsLib; // report language: VedoStrPL / VedoStrEN
extern std::unique_ptr<TResourceLibrary> WorkStringsLib; // user-interface language
extern std::unique_ptr<TResourceLibrary> BitmapLib;      // VedoBmp
extern std::unique_ptr<TResourceLibrary> ErrorBitmapLib; // ErrBmp: pictures of the geometry messages

// The one report-preferences object.
extern std::unique_ptr<TNotePreferences> NotePreferences;

// The longest text, in code points, that a string lookup gives.
constexpr size_t MaxResourceStringLength = 200;

// The folder of the running executable.
std::filesystem::path ProgramFolder();
// The user's home folder: HOME, or the account's home when HOME is unset or empty (never a
// folder other users share), else the current folder.
std::filesystem::path HomeFolder();
// The XDG data and configuration homes; a relative value is invalid and ignored, as the
// base-directory rules say.
std::filesystem::path DataHome();
std::filesystem::path ConfigHome();
// The default report folder: "VedoNotes" in the user's home folder.
std::filesystem::path DefaultNotesDir();

// The name under which the chosen logo picture is copied into the report folder:
// "Logo" + its extension ("/photos/firm.png" -> "Logo.png").
std::string LogoFileName(const std::filesystem::path& Chosen);

// String Id of the report-language or the user-interface library, at most 200 code points
// and never cut inside a character; "" when the library is not loaded or lacks the id.
std::string LoadNoteString(uint16_t Id);
std::string LoadWorkString(uint16_t Id);

// The value in the chosen unit of its quantity with its decimals (no label: that is
// FormatWithUnit of TUnit); "" while no units exist.
std::string FormatInUnits(uint8_t Quantity, double Value);

std::string IfThenStr(bool Flag, const std::string& TrueText, const std::string& FalseText);

// Registers the project file type for the current user, the freedesktop way: a MIME package
// "mime/packages/vedo-<progid>.xml" with the glob "*.<ext>" and a desktop entry
// "applications/vedo-<progid>.desktop" that opens such files with ExeName, both under the
// XDG data home. Extension may come with or without its dot; IconSpec may carry an icon index
// (",0"), which is dropped. A folder or file that cannot be written throws FileStreamError;
// what was written before stays. A ProgId that cannot be part of a file name throws
// std::invalid_argument before anything is written.
void RegisterFileType(const std::string& Extension, const std::string& ProgId, const std::string& ExeName,
                      const std::string& IconSpec);

// The value of Exec= for a desktop entry that runs Program on one file: the path quoted and
// escaped as desktop entries require, then " %f".
std::string DesktopExecLine(const std::string& Program);
