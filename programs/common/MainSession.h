// The main window of a connection program without its widgets: the settings file, start-up
// and shut-down, the project files, the design-code switch, the calculate command and the
// caption. It owns the program's objects (the units, the report preferences, the colours and
// the connection being edited; the shared code reads them through the core globals, which
// the session fills) and reaches the user only through the small interfaces below, which the
// window implements with widgets and the tests with fakes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ProgramProfile.h"
#include "ResourceLibrary.h"

class TConnection;
class TConnectionNote;
class TDrawColors;
class TDrawColors3D;
class TGeometryMessages;
class TNotePreferences;
class TUnit;

// ---- The settings file -----------------------------------------------------------------

// The values "Vedo.ini" keeps between runs, with the defaults of a first start. The 3D
// colours are not here: they are read into and written from the TDrawColors3D itself, so a
// missing key keeps the colour its constructor chose.
struct TSettings
{
    uint8_t Work = 0;  // user-interface language: 0 Polish, 1 English
    uint8_t Note = 0;  // report language
    uint8_t Code = 0;  // CodePN90 or CodeEC3
    bool IsProjectInfo = true;
    bool IsDraw = true;
    bool IsData = true;
    bool IsWarnings = true;
    bool IsLoads = true;
    bool IsResults = true;
    uint8_t DataType = 0;     // 0 full, 1 short
    uint8_t WarningsType = 0;
    uint8_t ResultsType = 0;
    uint8_t SkinStyle = 0;    // 0..3
};

// The settings file: "Vedo.ini" in the program folder when that folder is writable, else in
// "Vedo" under the user's configuration folder (XDG_CONFIG_HOME, else ~/.config).
std::filesystem::path DefaultSettingsFile(const std::filesystem::path& ProgramFolder);

// Reads the 23 keys; a missing file or key gives its default silently, a value out of its
// range (Work, Note, Code and the variants outside 0/1, SkinStyle above 3) gives 0. A file that
// exists but cannot be read gives the defaults and one line on Warnings. The ten colours go
// into Colors3D, each only when its key holds an integer.
TSettings ReadSettings(const std::filesystem::path& File, TDrawColors3D& Colors3D,
                       const std::function<void(const std::string&)>& Warnings = {});
// Writes the 23 keys in their order and keeps every other entry of the file; the new file is
// written beside the old one and renamed over it. Throws std::runtime_error naming the file
// when it cannot be written; the old file then stays as it was.
void WriteSettings(const std::filesystem::path& File, const TSettings& Settings, const TDrawColors3D& Colors3D);

// ---- What the session needs of the window ------------------------------------------------

// The six forces of the loads dialog (N, N·mm).
struct TLoadValues
{
    double Nd = 0, Vd = 0, Md = 0, Nk = 0, Vk = 0, Mk = 0;
    bool operator==(const TLoadValues&) const = default;
};

// What the loads dialog is opened with.
struct TLoadsRequest
{
    TLoadValues Loads;
    uint8_t Category = 0;
    uint16_t CharacteristicPictureId = 0;
    uint16_t DesignPictureId = 0;
    std::string Subscript; // "d" (PN-90) or "Ed" (EN 1993-1-8)
};

// The questions the session asks.
class TSessionPrompts
{
public:
    virtual ~TSessionPrompts() = default;
    // The loads dialog; nothing when it was not confirmed.
    virtual std::optional<TLoadValues> AskLoads(const TLoadsRequest& Request) = 0;
    // The status dialog of a connection that fails; its report button runs WriteReport (as
    // often as it is pressed), which writes the report and shows it through the viewer.
    virtual void ShowStatus(double MaxRatio, const std::function<void()>& WriteReport) = 0;
    // The open dialog (suffix and filter of the profile); nothing when it was cancelled.
    virtual std::optional<std::filesystem::path> AskOpenFile() = 0;
    // The save dialog, proposing Proposed (a bare name; the dialog adds the suffix and asks
    // before replacing a file); nothing when it was cancelled.
    virtual std::optional<std::filesystem::path> AskSaveFile(const std::string& Proposed) = 0;
    // The geometry messages of the connection.
    virtual void ShowGeometryMessages(const TGeometryMessages& Messages) = 0;
};

// The report window: shows the saved "Note.html".
class TReportViewer
{
public:
    virtual ~TReportViewer() = default;
    virtual void ShowReport(const std::filesystem::path& NoteFile) = 0;
};

// Messages to the user (the window shows them in message boxes through its services object).
class TSessionMessages
{
public:
    virtual ~TSessionMessages() = default;
    virtual void Error(const std::string& Text) = 0;
    virtual void Notice(const std::string& Text) = 0;
    // A warning with no box (the settings file could not be read or written): stderr.
    virtual void Warning(const std::string& Text) = 0;
};

// The window around the session: the input frame and the caption.
class TFrameBinder
{
public:
    virtual ~TFrameBinder() = default;
    virtual void SetConnection(TConnection& Connection) = 0;
    virtual void ShowConnection() = 0;
    virtual void SetCode(uint8_t Code) = 0;
    virtual void SetSkinStyle(uint8_t Style) = 0;
    // Takes over the value of the control being edited (the focus moves to the calculate
    // button) before a save.
    virtual void CommitEdit() = 0;
    virtual void SetCaption(const std::string& Caption) = 0;
};

// Renders the joint drawing of a connection into a picture file; throws on failure.
class TDrawingSeam
{
public:
    virtual ~TDrawingSeam() = default;
    virtual void SaveDrawing(TConnection& Connection, const std::filesystem::path& File) = 0;
};

// Loads a resource module by its base name ("VedoDlgPL"); throws ResourceLibraryError.
using TModuleLoader = std::function<std::unique_ptr<TResourceLibrary>(const std::string& BaseName)>;

struct TSessionPorts
{
    TSessionPrompts* Prompts = nullptr;
    TReportViewer* Viewer = nullptr;
    TSessionMessages* Messages = nullptr;
    TFrameBinder* Frame = nullptr;
    TDrawingSeam* Drawing = nullptr;
};

struct TSessionOptions
{
    std::filesystem::path ProgramFolder;  // data, help and the modules; default ExeDir
    std::filesystem::path SettingsFile;   // default DefaultSettingsFile(ProgramFolder)
    std::filesystem::path NotesFolder;    // default DefaultNotesDir(); created when missing
    // Default: LoadResourceLibrary from ProgramFolder.
    TModuleLoader LoadModule;
    // Where the dialog-string library goes (the window's ui::DialogLibrary); default: a slot
    // of the session's own.
    std::unique_ptr<TResourceLibrary>* DialogLibrary = nullptr;
    // Writes the project's bytes (default std::fwrite); tests pass one that gives out.
    TChunkWriter ProjectWriter;
};

// ---- The session -------------------------------------------------------------------------

class TMainSession
{
public:
    TMainSession(TProgramProfile Profile, TSessionPorts Ports, TSessionOptions Options = {});
    ~TMainSession();
    TMainSession(const TMainSession&) = delete;
    TMainSession& operator=(const TMainSession&) = delete;

    // Start-up in the order of the window's creation: version words, settings, modules,
    // connection, units, then the command line (Arguments without the program name: exactly
    // one opens that file). A module that cannot be loaded gives one bilingual message naming
    // module and folder and returns 1; otherwise 0, also when the command-line file failed
    // (then a message, a fresh connection and no current file).
    int StartUp(const std::vector<std::string>& Arguments);
    // Writes the settings (a failure is a warning; the old file stays), frees the objects and
    // unloads the modules. Runs once; the destructor runs it when StartUp succeeded.
    void ShutDown();

    // File/Open: the open dialog, then OpenFile.
    bool OpenCommand();
    // Reads a project strictly; the file becomes current only on success. UpdateGeometry runs
    // after the read when asked (the menu Open), not for the start-up open.
    bool OpenFile(const std::filesystem::path& File, bool RunUpdateGeometry);
    // File/Save and File/Save as; true when the project was written.
    bool Save();
    bool SaveAs();
    // "Support+Beam_Element", without folder or suffix.
    std::string DefaultFileName();

    // The code dialog's values: the factors of the active code.
    TPartialFactors CurrentFactors() const;
    // After the code dialog's OK: SwitchCode(PageCode), then the factors of the code now
    // active. The same code keeps the object and stores the factors into it.
    bool ApplyCodeDialog(uint8_t PageCode, const TPartialFactors& Factors);
    // Carries the connection into a new object of NewCode's class; on failure the old object,
    // the code and the frame binding stay, with a message. True when the code is NewCode.
    bool SwitchCode(uint8_t NewCode);

    // The calculate command.
    void Calculate();
    // The geometry command: UpdateGeometry, CheckGeometry, the messages.
    void GeometryCommand();

    // dialog string 4, two blanks, ["file name" and two blanks,] the code name.
    std::string Caption() const;
    static std::string CodeName(uint8_t Code); // "PN-90/B-03200" or "EN 1993-1-8:2006"

    // Language and skin changed by the window's own commands.
    void SetWorkLanguage(uint8_t Language);
    void SetSkinStyle(uint8_t Style);
    // The report language changed: the note-string module is exchanged.
    void SetNoteLanguage(uint8_t Language);

    const TProgramProfile& Profile() const { return ProgramProfile; }
    TConnection& Connection() const { return *ActiveConnection; }
    uint8_t Code() const { return ActiveCode; }
    uint8_t WorkLanguage() const { return Work; }
    uint8_t SkinStyle() const { return Skin; }
    const std::filesystem::path& CurrentFile() const { return FileName; }
    const std::filesystem::path& SettingsFile() const { return Options.SettingsFile; }
    // The core globals the session fills (Units, NotePreferences, DrawColors, DrawColors3D).
    TUnit& UnitsObject() const;
    TNotePreferences& Preferences() const;
    TDrawColors& Colors() const;
    TDrawColors3D& Colors3D() const;

    // A dialog string of the work language ("" while none is loaded).
    std::string DialogString(uint16_t Id) const;

private:
    void LoadModules(uint8_t WorkLanguage, uint8_t NoteLanguage);
    std::unique_ptr<TConnection> NewConnection(uint8_t Code) const;
    bool WriteProjectTo(const std::filesystem::path& File);
    bool SaveWithDialog();
    std::optional<std::string> CheckProject(const TLoadedProject& Project, const std::filesystem::path& File) const;
    void WriteReport(TConnectionNote& Note, bool ResultsAlways);
    bool PrepareNotesFolder();
    void UpdateCaption();

    TProgramProfile ProgramProfile;
    TSessionPorts Ports;
    TSessionOptions Options;
    std::unique_ptr<TResourceLibrary> OwnDialogLibrary;
    std::unique_ptr<TConnection> ActiveConnection;
    uint8_t ActiveCode = CodePN90;
    uint8_t Work = 0;
    uint8_t Skin = 0;
    std::filesystem::path FileName;
    bool Started = false;
};
