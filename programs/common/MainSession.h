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
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Numbers.h"
#include "ProgramProfile.h"
#include "ResourceLibrary.h"

class TConnection;
class TConnectionNote;
class TDrawColors;
class TDrawColors3D;
class TGeometryMessages;
class TLoads;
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
// written beside the old one and renamed over it. Without WriteCode the design code's key is
// left as the file has it (a program of one code). Throws std::runtime_error naming the file
// when it cannot be written; the old file then stays as it was.
void WriteSettings(const std::filesystem::path& File, const TSettings& Settings, const TDrawColors3D& Colors3D,
                   bool WriteCode = true);

// The model file of the force import, "[Analysis] ModelFile": empty while none was chosen (an
// old file has no such section).
std::filesystem::path ReadAnalysisModelFile(const std::filesystem::path& File);
// Remembers Model at once, keeping every other entry of the file (the exit writer keeps this
// one). Throws std::invalid_argument for a path that the file cannot hold as it stands (a line
// break, or blanks at either end, which the file would trim), and std::runtime_error naming
// the file when it cannot be read or written; the file then stays as it was.
void WriteAnalysisModelFile(const std::filesystem::path& File, const std::filesystem::path& Model);

// ---- What the session needs of the window ------------------------------------------------

// What the loads dialog is opened with.
struct TLoadsRequest
{
    TLoadValues Loads;
    uint8_t Category = 0;
    uint16_t CharacteristicPictureId = 0;
    uint16_t DesignPictureId = 0;
    std::string Subscript; // "d" (PN-90) or "Ed" (EN 1993-1-8)
};

// The forces of a loads object as the loads dialog shows them: N of every TLoads, V and M of
// a TBeamLoads, V of a TShearLoads, and the left member's six of a TMendritLoads; the others
// stay 0.
TLoadValues LoadValuesOf(const TLoads& Loads);
// The forces back into a loads object: each force it has a field for.
void StoreLoadValues(TLoads& Loads, const TLoadValues& Values);

// The question before unsaved changes would be lost, in the work language.
struct TSaveChangesQuestion
{
    std::string Text; // "Save changes to "a.qrn"?"
    std::string Save, Discard, Cancel;
};
enum class TSaveChangesAnswer { Save, Discard, Cancel };

// The questions the session asks.
class TSessionPrompts
{
public:
    virtual ~TSessionPrompts() = default;
    // The loads dialog; nothing when it was not confirmed.
    virtual std::optional<TLoadValues> AskLoads(const TLoadsRequest& Request) = 0;
    // The status dialog of a connection that fails; its report button runs WriteReport (as
    // often as it is pressed), which writes the report and shows it through the viewer.
    // CheckedNothing: no check applied, which the dialog says in place of the ratio.
    virtual void ShowStatus(double MaxRatio, bool CheckedNothing, const std::function<void()>& WriteReport) = 0;
    // The open dialog (suffix and filter of the profile); nothing when it was cancelled.
    virtual std::optional<std::filesystem::path> AskOpenFile() = 0;
    // The save dialog, proposing Proposed (a bare name; the dialog adds the suffix and asks
    // before replacing a file); nothing when it was cancelled.
    virtual std::optional<std::filesystem::path> AskSaveFile(const std::string& Proposed) = 0;
    // The geometry messages of the connection.
    virtual void ShowGeometryMessages(const TGeometryMessages& Messages) = 0;
    // Asked before the project with unsaved changes is closed; Cancel when the box was shut.
    virtual TSaveChangesAnswer AskSaveChanges(const TSaveChangesQuestion& Question) = 0;
    // The status dialog of a calculation with a check that could not be computed: the reason
    // instead of a verdict; its report button as in ShowStatus. Default: the status of a
    // ratio that was not computed.
    virtual void ShowIncomplete(const std::string& Reason, const std::function<void()>& WriteReport)
    {
        (void)Reason;
        ShowStatus(std::numeric_limits<double>::quiet_NaN(), false, WriteReport);
    }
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
    // The work language changed (both modules are in place): the window re-captions its
    // buttons and menu and the frame gets ApplyLanguage.
    virtual void ApplyLanguage(uint8_t /*Language*/) {}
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

// ---- Window texts, help and the preference pages ---------------------------------------

// A control of the window and the dialog string a language change gives it.
struct TTextId
{
    const char* Control;
    uint16_t StringId;
};
// DrawBitBtn, GeometryBitBtn, CalculateBitBtn, CancelBitBtn.
const std::vector<TTextId>& ButtonTextIds();
// The menu in the order the texts are set: File, Open, Save, Save as, Exit, Settings, Code,
// Report, Drawing colours, Languages, Project information, Help, Contents, About, Licence.
const std::vector<TTextId>& MenuTextIds();

// The texts of the window in the work language, in the order of the two tables above.
struct TWindowTexts
{
    std::string Caption;
    std::vector<std::string> Buttons;
    std::vector<std::string> Menu;
};

// The help contexts of the window's own dialogs.
constexpr int StatusHelpContext = 101;
constexpr int GeometryHelpContext = 150;

// The skins submenu: tags 0 to 3; anything else is no skin.
constexpr bool IsSkinTag(int Tag) { return Tag >= 0 && Tag <= 3; }

// What the report page gives back after OK.
struct TReportPageValues
{
    bool IsProjectInfo = true;
    bool IsDraw = true;
    bool IsData = true;
    bool IsWarnings = true;
    bool IsLoads = true;
    bool IsResults = true;
    uint8_t DataType = 0;
    uint8_t WarningsType = 0;
    uint8_t ResultsType = 0;
    std::filesystem::path Folder; // as the page holds it
};

// What the units page gives back after OK: the list index and the decimals of each row. One
// control serves second moments and section moduli.
struct TUnitsPageValues
{
    int LengthUnit = 0, AreaUnit = 0, SectionUnit = 0, ForceUnit = 0, MomentUnit = 0, StressUnit = 0, AngleUnit = 0;
    int LengthDecimals = 2, AreaDecimals = 2, SectionDecimals = 2, ForceDecimals = 2, MomentDecimals = 2,
        StressDecimals = 2, RatioDecimals = 2, AngleDecimals = 2;
};

// The units page into Units (a TUnit, or a test's recorder with the same members): the
// decimals first, then the setters Length, Force, Moment, Stress, Area, Inertia, Section and
// Angle in this order (a setter that sees an unchanged selector keeps the factor).
template <class TUnits> void ApplyUnitsPage(const TUnitsPageValues& Page, TUnits& Units)
{
    auto Byte = [](int Value) { return static_cast<uint8_t>(Value < 0 ? 0 : Value > 255 ? 255 : Value); };
    Units.LengthDecimals = Byte(Page.LengthDecimals);
    Units.AreaDecimals = Byte(Page.AreaDecimals);
    Units.ForceDecimals = Byte(Page.ForceDecimals);
    Units.MomentDecimals = Byte(Page.MomentDecimals);
    Units.StressDecimals = Byte(Page.StressDecimals);
    Units.RatioDecimals = Byte(Page.RatioDecimals);
    Units.InertiaDecimals = Byte(Page.SectionDecimals);
    Units.SectionDecimals = Byte(Page.SectionDecimals);
    Units.AngleDecimals = Byte(Page.AngleDecimals);
    Units.SetLengthUnit(Byte(Page.LengthUnit));
    Units.SetForceUnit(Byte(Page.ForceUnit));
    Units.SetMomentUnit(Byte(Page.MomentUnit));
    Units.SetStressUnit(Byte(Page.StressUnit));
    Units.SetAreaUnit(Byte(Page.AreaUnit));
    Units.SetInertiaUnit(Byte(Page.SectionUnit));
    Units.SetSectionUnit(Byte(Page.SectionUnit));
    Units.SetAngleUnit(Byte(Page.AngleUnit));
}

// The report folder as it is kept: absolute (a relative one is taken from the current folder),
// cleaned and with a trailing '/', so the report's files land inside it.
std::filesystem::path NormalNotesFolder(const std::filesystem::path& Typed);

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
    // (then a message, a fresh connection and no current file), and also when the connection
    // cannot be made (a calculation server that is not registered): then one message, no
    // connection, and the window keeps its joint commands disabled (HasConnection).
    int StartUp(const std::vector<std::string>& Arguments);
    // Writes the settings (a failure is a warning; the old file stays), frees the objects and
    // unloads the modules. Runs once; the destructor runs it when StartUp succeeded.
    void ShutDown();

    // File/Open: ConfirmDiscard, the open dialog, then OpenFile.
    bool OpenCommand();
    // Whether the project differs from what was last opened or saved (a new project: from its
    // start), by the bytes a save would write; the caption follows. Runs whenever the model
    // may have changed: after the session's own commands and, from the window, after the
    // user's edits.
    bool RefreshModified();
    bool IsModified() const { return Modified; }
    // Before the project is closed (exit, open): the edit in progress is committed; a
    // project without changes goes on (true) at once; one with changes asks to save them.
    // Save writes it (true when written), Discard goes on, Cancel (false) changes nothing.
    bool ConfirmDiscard();
    // Reads a project strictly; the file becomes current only on success. UpdateGeometry runs
    // after the read when asked (the menu Open), not for the start-up open.
    bool OpenFile(const std::filesystem::path& File, bool RunUpdateGeometry);
    // File/Save and File/Save as; true when the project was written.
    bool Save();
    bool SaveAs();
    // "Support+Beam_Element", without folder or suffix.
    std::string DefaultFileName();

    // The code dialog's values: the factors of the active code; under PN-90 the EN factors are
    // those the session keeps for the connection, if any.
    TPartialFactors CurrentFactors() const;
    // After the code dialog's OK: SwitchCode(PageCode), then the factors of the code now
    // active. The same code keeps the object and stores the factors into it.
    bool ApplyCodeDialog(uint8_t PageCode, const TPartialFactors& Factors);
    // Carries the connection into a new object of NewCode's class; on failure the old object,
    // the code and the frame binding stay, with a message. True when the code is NewCode.
    bool SwitchCode(uint8_t NewCode);

    // The calculate command.
    void Calculate();
    // Writes the report of the current connection again from its results as they stand (a
    // load-case dialog that put another case's results in place) and shows it; false when
    // nothing was written.
    bool RewriteReport();
    // Writes Note again from the connection's results as they stand, for the load-case dialog
    // of a force import: restarted, no project information, the drawing saved first when the
    // preferences ask for it, the results always; then shown. False when nothing was written.
    bool WriteCasesReport(TConnectionNote& Note);
    // The geometry command: UpdateGeometry, CheckGeometry, the messages.
    void GeometryCommand();

    // dialog string 4, two blanks, ["file name" and two blanks,] the code name, and " *"
    // while the project has unsaved changes.
    std::string Caption() const;
    static std::string CodeName(uint8_t Code); // "PN-90/B-03200" or "EN 1993-1-8:2006"

    // Language and skin changed by the window's own commands.
    void SetWorkLanguage(uint8_t Language);
    // The language command: the same language does nothing (false). Otherwise both modules
    // of Language are loaded first and swapped in only when both loaded; then the caption and
    // the window's ApplyLanguage. A module that fails: one message, and the language, the
    // modules and every text stay (false).
    bool SetLanguage(uint8_t Language);
    // The window's texts in the work language.
    TWindowTexts WindowTexts() const;
    // The languages page after OK: the report language when it is 0 or 1, SetLanguage with
    // the work language, then the report-string module reloaded (load, then swap) even when
    // nothing changed. A report module that fails to load: one message, the old one stays.
    void ApplyLanguagesPage(uint8_t WorkLanguage, uint8_t ReportLanguage);
    // The report page after OK: the switches and variants, then the folder, normalised and
    // created. A folder that cannot be created or written: message 9208 and the previous
    // folder stays (false). The report language is not the page's to change.
    bool ApplyReportPage(const TReportPageValues& Page);
    // The skin item with Tag: 0..3 set the skin (true); any other tag does nothing.
    bool ApplySkinTag(int Tag);
    // The help context of the window's help button, by the connecting element.
    int MainHelpContext() const;
    int ContentsHelpContext() const { return ProgramProfile.ContentsHelpContext; }
    // A message from dialog string Id with Args; the id and the arguments when the string is
    // missing.
    std::string Message(uint16_t Id, const std::vector<TFormatArg>& Args) const;
    void SetSkinStyle(uint8_t Style);
    // The report language changed: the note-string module is exchanged.
    void SetNoteLanguage(uint8_t Language);

    const TProgramProfile& Profile() const { return ProgramProfile; }
    // Whether a connection exists; without one (its class could not be made) only the
    // settings, the languages, the skins and the help work.
    bool HasConnection() const { return ActiveConnection != nullptr; }
    TConnection& Connection() const { return *ActiveConnection; }
    // Whether the code dialog may choose another design code.
    bool CodeChoice() const { return !ProgramProfile.FixedCode; }
    // The file filters of the open and the save dialog.
    std::string OpenFilter() const;
    std::string SaveFilter() const;
    // The report's drawing file and the About box of the current connection, by the
    // profile's hooks or fields.
    std::string DrawingFileName() const;
    std::pair<uint16_t, uint16_t> AboutBox() const;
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
    // A failure's text as the profile words it.
    std::string ErrorText(const std::exception& Error) const;

private:
    void LoadModules(uint8_t WorkLanguage, uint8_t NoteLanguage);
    std::unique_ptr<TConnection> NewConnection(uint8_t Code) const;
    bool WriteProjectTo(const std::filesystem::path& File);
    bool SaveWithDialog();
    // A file that is no project of this program: one sentence, then where it went wrong.
    std::string DamagedFile(const std::filesystem::path& File, const std::string& Detail) const;
    std::string DamagedDetail(uint64_t Offset, const std::string& Field) const;
    std::optional<std::string> CheckProject(const TLoadedProject& Project, const std::filesystem::path& File) const;
    // The refusal of a connection kind the program does not accept, whose byte is at Offset.
    std::string KindProblem(const std::filesystem::path& File, uint8_t Kind, uint64_t Offset) const;
    bool WriteReport(TConnectionNote& Note, bool ResultsAlways, bool ProjectInfo = true);
    // The report object of the active code for the current connection; nothing (and a
    // message) when the folder or the report class fails.
    std::unique_ptr<TConnectionNote> NewReport();
    bool PrepareNotesFolder();
    void UpdateCaption();
    // The project's bytes as a save would write them; nothing when they cannot be built.
    std::optional<std::vector<uint8_t>> CurrentBytes() const;
    // The current state is the saved one.
    void MarkUnmodified();
    void CalculateSteps();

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
    // The EN 1993-1-8 factors of the connection while it is under PN-90 (whose class has no
    // field for them), given back when the code returns to EN within the session.
    std::optional<TPartialFactors> KeptFactors;
    // The bytes last opened or saved, and whether the project differs from them.
    std::optional<std::vector<uint8_t>> SavedBytes;
    bool Modified = false;
    // The design code the settings file held at start, written back unchanged by a program
    // of one code.
    uint8_t SettingsCode = 0;
    // Whether the design code was switched since start-up (the caption's fixed title).
    bool CodeSwitched = false;
};
