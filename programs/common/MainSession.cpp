#include "MainSession.h"

#include <fstream>
#include <clocale>
#include <cmath>
#include <sys/stat.h>
#include <utility>
#include <unistd.h>

#include "Archive.h"
#include "Connection.h"
#include "ConnectionNote.h"
#include "DrawColors.h"
#include "Global.h"
#include "Loads.h"
#include "NotePreferences.h"
#include "Numbers.h"
#include "Profile.h"
#include "RatioMarks.h"
#include "SteelMaterial.h"
#include "Unit.h"

namespace fs = std::filesystem;

namespace {

// The dialog strings of the session's own messages.
constexpr uint16_t dsElementFinPlate = 58;
constexpr uint16_t dsElementAngles = 59;
constexpr uint16_t dsElementStiffener = 60;
constexpr uint16_t dsCannotRead = 9202;     // file, reason
constexpr uint16_t dsNewerVersion = 9204;   // file, its version, the newest version read
constexpr uint16_t dsCarriedOver = 9205;    // file
constexpr uint16_t dsCannotSave = 9207;     // file, reason
constexpr uint16_t dsNotesFolder = 9208;    // folder, reason
constexpr uint16_t dsUnitsCorrected = 9390; // file, the units
constexpr uint16_t dsReadOnly = 9391;       // file
constexpr uint16_t dsFactorsKept = 9392;    // file, the factors
constexpr uint16_t dsFactorsReset = 9393;   // file, the factors
constexpr uint16_t dsSaveChanges = 9330;    // file
constexpr uint16_t dsSaveButton = 9331;
constexpr uint16_t dsDiscardButton = 9332;
constexpr uint16_t dsCancelButton = 9333;
constexpr uint16_t dsDamaged = 9334;        // file, program
constexpr uint16_t dsNoReport = 10358;      // design code
constexpr uint16_t dsDamagedField = 9335;   // offset, field
constexpr uint16_t dsDamagedTail = 9336;    // offset
constexpr uint16_t dsDamagedValue = 9337;   // offset
constexpr uint16_t dsSaveNewProject = 9338;
constexpr uint16_t dsDamagedCheck = 9339;   // field = value

constexpr uint16_t OldestVersion = 1;

// Connection offset in a project file: the version word, the units, the report preferences
// and the 2D colours come first.
uint64_t ConnectionOffset(uint16_t Version) { return 2 + 100 + 10 + (Version <= 16 ? 33 : 37); }

// The byte at Offset of a file; nothing when the file is shorter or cannot be read.
std::optional<uint8_t> ByteAt(const std::filesystem::path& File, uint64_t Offset)
{
    std::ifstream In(File, std::ios::binary);
    char Byte = 0;
    if (!In.seekg(std::streamoff(Offset)) || !In.get(Byte))
        return std::nullopt;
    return uint8_t(Byte);
}

std::string ArgText(const TFormatArg& Arg)
{
    if (const auto* Text = std::get_if<std::string>(&Arg))
        return *Text;
    if (const auto* Integer = std::get_if<int64_t>(&Arg))
        return std::to_string(*Integer);
    return FloatToStr(std::get<double>(Arg));
}

// A message from a dialog string; without the string (no module, a bad pattern) its id and
// the arguments still say what happened.
std::string Compose(const std::string& Pattern, uint16_t Id, const std::vector<TFormatArg>& Args)
{
    if (!Pattern.empty()) {
        try {
            return FormatArgs(Pattern, Args);
        } catch (const std::invalid_argument&) {
        }
    }
    std::string Text = "[" + std::to_string(Id) + "]";
    for (const TFormatArg& Arg : Args)
        Text += " " + ArgText(Arg);
    return Text;
}

// "γM0 = 1.05, γM1 = 1.1, γM2 = 1.3, γM3 = 1.35, γM3,ser = 1.2"
std::string FactorsText(const TPartialFactors& F)
{
    return "\u03B3M0 = " + FloatToStr(F.GammaM0) + ", \u03B3M1 = " + FloatToStr(F.GammaM1) +
           ", \u03B3M2 = " + FloatToStr(F.GammaM2) + ", \u03B3M3 = " + FloatToStr(F.GammaM3) +
           ", \u03B3M3,ser = " + FloatToStr(F.GammaM3ser);
}
// The field the parse stopped at, as a ProjectFileError names it: "end of file" for bytes
// left over, nothing for a value a setter refused.
constexpr const char* EndOfFileField = "end of file";

std::string Sanitised(std::string Name)
{
    for (char& C : Name)
        if (C == '/' || C == '\0')
            C = '-';
    return Name;
}

std::string MemberName(TProfile* Profile)
{
    if (!Profile)
        return {};
    try {
        const std::string Found = Profile->FindCatalogueName();
        return Found.empty() ? Profile->Name : Found;
    } catch (const std::exception&) {
        return Profile->Name; // the catalogue could not be read
    }
}

// Creates the report folder when missing and says why it cannot hold a report; empty when it
// can.
std::string ReportFolderProblem(const fs::path& Folder)
{
    std::error_code Code;
    fs::create_directories(Folder, Code);
    if (Code)
        return Code.message();
    if (!fs::is_directory(Folder))
        return "not a folder";
    if (::access(Folder.c_str(), W_OK | X_OK) != 0)
        return "not writable";
    return {};
}

} // namespace

TLoadValues LoadValuesOf(const TLoads& Loads)
{
    TLoadValues Values;
    Values.Nd = Loads.Nd;
    Values.Nk = Loads.Nk;
    if (const auto* Beam = dynamic_cast<const TBeamLoads*>(&Loads)) {
        Values.Vd = Beam->Vd;
        Values.Md = Beam->Md;
        Values.Vk = Beam->Vk;
        Values.Mk = Beam->Mk;
    } else if (const auto* Shear = dynamic_cast<const TShearLoads*>(&Loads)) {
        Values.Vd = Shear->Vd;
        Values.Vk = Shear->Vk;
    }
    if (const auto* Two = dynamic_cast<const TMendritLoads*>(&Loads)) {
        Values.NdL = Two->NdL;
        Values.VdL = Two->VdL;
        Values.MdL = Two->MdL;
        Values.NkL = Two->NkL;
        Values.VkL = Two->VkL;
        Values.MkL = Two->MkL;
    }
    return Values;
}

void StoreLoadValues(TLoads& Loads, const TLoadValues& Values)
{
    Loads.Nd = Values.Nd;
    Loads.Nk = Values.Nk;
    if (auto* Beam = dynamic_cast<TBeamLoads*>(&Loads)) {
        Beam->Vd = Values.Vd;
        Beam->Md = Values.Md;
        Beam->Vk = Values.Vk;
        Beam->Mk = Values.Mk;
    } else if (auto* Shear = dynamic_cast<TShearLoads*>(&Loads)) {
        Shear->Vd = Values.Vd;
        Shear->Vk = Values.Vk;
    }
    // The left member of a joint of two members; the case names stay.
    if (auto* Two = dynamic_cast<TMendritLoads*>(&Loads)) {
        Two->NdL = Values.NdL;
        Two->VdL = Values.VdL;
        Two->MdL = Values.MdL;
        Two->NkL = Values.NkL;
        Two->VkL = Values.VkL;
        Two->MkL = Values.MkL;
    }
}

std::pair<uint16_t, uint16_t> DefaultLoadPictures(uint8_t Code, uint8_t Kind)
{
    const bool Web = Kind == 4;
    if (Code == CodePN90)
        return Web ? std::pair<uint16_t, uint16_t>{579, 580} : std::pair<uint16_t, uint16_t>{575, 576};
    return Web ? std::pair<uint16_t, uint16_t>{581, 582} : std::pair<uint16_t, uint16_t>{577, 578};
}

TMainSession::TMainSession(TProgramProfile Profile, TSessionPorts APorts, TSessionOptions AOptions)
    : ProgramProfile(std::move(Profile)), Ports(APorts), Options(std::move(AOptions))
{
    if (!Options.DialogLibrary)
        Options.DialogLibrary = &OwnDialogLibrary;
    if (Options.ProgramFolder.empty())
        Options.ProgramFolder = ExeDir.empty() ? ProgramFolder() : ExeDir;
    if (Options.SettingsFile.empty())
        Options.SettingsFile = DefaultSettingsFile(Options.ProgramFolder);
    if (Options.NotesFolder.empty())
        Options.NotesFolder = DefaultNotesDir();
    if (!Options.LoadModule) {
        const fs::path Folder = Options.ProgramFolder;
        Options.LoadModule = [Folder](const std::string& BaseName) { return LoadResourceLibrary(BaseName, Folder); };
    }
}

TMainSession::~TMainSession()
{
    if (Started)
        ShutDown();
}

std::string TMainSession::ErrorText(const std::exception& Error) const
{
    return ProgramProfile.ErrorText ? ProgramProfile.ErrorText(Error) : std::string(Error.what());
}

std::string TMainSession::DialogString(uint16_t Id) const
{
    const std::unique_ptr<TResourceLibrary>& Library = *Options.DialogLibrary;
    if (!Library)
        return {};
    return Library->String(Id).value_or(std::string());
}

std::string TMainSession::CodeName(uint8_t Code) { return Code == CodePN90 ? "PN-90/B-03200" : "EN 1993-1-8:2006"; }

std::vector<uint8_t> OfferedCodes(const TProgramProfile& Profile)
{
    if (Profile.FixedCode)
        return {*Profile.FixedCode};
    return {CodePN90, CodeEC3};
}

std::vector<std::string> ProfileProblems(const TProgramProfile& Profile)
{
    std::vector<std::string> Problems;
    const std::string Program = Profile.Name + ": ";
    if (Profile.FixedCode && *Profile.FixedCode > CodeEC3)
        Problems.push_back(Program + "the fixed design code " + std::to_string(*Profile.FixedCode) + " is no code");
    if (Profile.StartCode && *Profile.StartCode > CodeEC3)
        Problems.push_back(Program + "the start design code " + std::to_string(*Profile.StartCode) + " is no code");
    if (Profile.AcceptedKinds.empty())
        Problems.push_back(Program + "no support position is accepted");
    if (Profile.AcceptedCategories.empty())
        Problems.push_back(Program + "no connection category is accepted");
    for (uint8_t Category : Profile.AcceptedCategories)
        if (Category > MaxCategory)
            Problems.push_back(Program + "category " + std::to_string(Category) + " is no connection category");
    for (uint8_t Code : OfferedCodes(Profile)) {
        if (Code > CodeEC3)
            continue;
        const std::string Name = TMainSession::CodeName(Code);
        const TCodeClasses& Classes = Profile.Codes[Code];
        if (!Classes.NewReport)
            Problems.push_back(Program + "no report class for " + Name);
        if (!Classes.NewConnection) {
            Problems.push_back(Program + "no connection class for " + Name);
            continue;
        }
        // Every accepted kind must be one the connection class can stand for: a fresh object
        // set to it must keep it through the code-neutral layout.
        for (uint8_t Kind : Profile.AcceptedKinds) {
            try {
                std::unique_ptr<TConnection> Connection = Classes.NewConnection();
                if (!Connection) {
                    Problems.push_back(Program + "the connection factory of " + Name + " gives nothing");
                    break;
                }
                Connection->SupportPosition = Kind;
                const std::unique_ptr<TConnection> Copy = TransferConnection(*Connection, Classes.NewConnection);
                if (Copy->SupportPosition != Kind)
                    Problems.push_back(Program + "support position " + std::to_string(Kind) + " is not kept by " + Name);
            } catch (const std::exception& Error) {
                Problems.push_back(Program + "support position " + std::to_string(Kind) + " under " + Name + ": " +
                                   Error.what());
            }
        }
    }
    return Problems;
}

std::string TMainSession::OpenFilter() const
{
    if (ProgramProfile.OpenFilterStringId != 0)
        return DialogString(ProgramProfile.OpenFilterStringId) + ProgramProfile.OpenFilterTail;
    return SaveFilter();
}

std::string TMainSession::SaveFilter() const
{
    return DialogString(ProgramProfile.FilterStringId) + ProgramProfile.FilterTail;
}

std::string TMainSession::DrawingFileName() const
{
    if (ProgramProfile.DrawingFileFor && ActiveConnection)
        return ProgramProfile.DrawingFileFor(*ActiveConnection);
    return ProgramProfile.DrawingFileName;
}

std::pair<uint16_t, uint16_t> TMainSession::AboutBox() const
{
    if (ProgramProfile.AboutFor && ActiveConnection)
        return ProgramProfile.AboutFor(*ActiveConnection);
    return {ProgramProfile.AboutTitleId, ProgramProfile.AboutPictureId};
}

std::string TMainSession::Caption() const
{
    const uint16_t CaptionId = ProgramProfile.CaptionIdFor && ActiveConnection
                                   ? ProgramProfile.CaptionIdFor(*ActiveConnection)
                                   : ProgramProfile.CaptionStringId;
    std::string Text = (CodeSwitched && ProgramProfile.SwitchedCaptionTitle ? *ProgramProfile.SwitchedCaptionTitle
                                                                            : DialogString(CaptionId)) +
                       "  ";
    if (!FileName.empty())
        Text += "\"" + FileName.filename().string() + "\"  ";
    return Text + CodeName(ActiveCode) + (Modified ? " *" : "");
}

std::optional<std::vector<uint8_t>> TMainSession::CurrentBytes() const
{
    if (!ActiveConnection || !Units || !NotePreferences || !DrawColors)
        return std::nullopt;
    try {
        return ProjectBytes(*Units, *NotePreferences, *DrawColors, *ActiveConnection);
    } catch (const std::exception&) {
        return std::nullopt; // a project that cannot be stored is never the saved one
    }
}

void TMainSession::MarkUnmodified()
{
    SavedBytes = CurrentBytes();
    const bool Was = Modified;
    Modified = false;
    if (Was)
        UpdateCaption();
}

bool TMainSession::RefreshModified()
{
    if (!Started || !ActiveConnection)
        return false; // no project, nothing to lose
    const std::optional<std::vector<uint8_t>> Now = CurrentBytes();
    const bool Changed = !Now || !SavedBytes || *Now != *SavedBytes;
    if (Changed != Modified) {
        Modified = Changed;
        UpdateCaption();
    }
    return Modified;
}

bool TMainSession::ConfirmDiscard()
{
    if (Ports.Frame)
        Ports.Frame->CommitEdit();
    if (!RefreshModified())
        return true;
    if (!Ports.Prompts)
        return false;
    TSaveChangesQuestion Question;
    Question.Text = FileName.empty() ? Message(dsSaveNewProject, {})
                                     : Message(dsSaveChanges, {"\"" + FileName.filename().string() + "\""});
    Question.Save = DialogString(dsSaveButton);
    Question.Discard = DialogString(dsDiscardButton);
    Question.Cancel = DialogString(dsCancelButton);
    switch (Ports.Prompts->AskSaveChanges(Question)) {
    case TSaveChangesAnswer::Save: return Save();
    case TSaveChangesAnswer::Discard: return true;
    case TSaveChangesAnswer::Cancel: break;
    }
    return false;
}

void TMainSession::UpdateCaption()
{
    if (Ports.Frame)
        Ports.Frame->SetCaption(Caption());
}

TUnit& TMainSession::UnitsObject() const { return *Units; }
TNotePreferences& TMainSession::Preferences() const { return *NotePreferences; }
TDrawColors& TMainSession::Colors() const { return *DrawColors; }
TDrawColors3D& TMainSession::Colors3D() const { return *DrawColors3D; }

// ---- Start-up and shut-down -------------------------------------------------------------

void TMainSession::LoadModules(uint8_t WorkLanguage, uint8_t NoteLanguage)
{
    const char* WorkSuffix = WorkLanguage == 1 ? "EN" : "PL";
    const char* NoteSuffix = NoteLanguage == 1 ? "EN" : "PL";
    *Options.DialogLibrary = Options.LoadModule(std::string("VedoDlg") + WorkSuffix);
    WorkStringsLib = Options.LoadModule(std::string("VedoStr") + WorkSuffix);
    NoteStringsLib = Options.LoadModule(std::string("VedoStr") + NoteSuffix);
}

std::unique_ptr<TConnection> TMainSession::NewConnection(uint8_t Code) const
{
    const TConnectionFactory& Factory = ProgramProfile.Codes.at(Code).NewConnection;
    std::unique_ptr<TConnection> Connection = Factory ? Factory() : nullptr;
    if (!Connection)
        throw std::logic_error("the program has no connection class for " + CodeName(Code));
    if (ProgramProfile.ApplyStartState)
        ProgramProfile.ApplyStartState(*Connection);
    else if (!ProgramProfile.AcceptedKinds.empty())
        Connection->SupportPosition = *ProgramProfile.AcceptedKinds.begin();
    return Connection;
}

int TMainSession::StartUp(const std::vector<std::string>& Arguments)
{
    Skin = 0;
    Work = 0;
    // Every number the program formats or parses uses a point.
    std::setlocale(LC_NUMERIC, "C");

    ExeDir = Options.ProgramFolder;
    NotesDir = Options.NotesFolder / ""; // with its trailing separator
    std::error_code Ignored;
    fs::create_directories(NotesDir, Ignored); // a folder that cannot be made is reported when a report is written

    CurrentVersion = 22;
    FileVersion = 22;

    DrawColors = std::make_unique<TDrawColors>();
    DrawColors3D = std::make_unique<TDrawColors3D>();
    NotePreferences = std::make_unique<TNotePreferences>(NotesDir);

    const TSettings Settings = ReadSettings(Options.SettingsFile, *DrawColors3D, [this](const std::string& Text) {
        if (Ports.Messages)
            Ports.Messages->Warning(Text);
    });
    NotePreferences->IsProjectInfo = Settings.IsProjectInfo;
    NotePreferences->IsDraw = Settings.IsDraw;
    NotePreferences->IsData = Settings.IsData;
    NotePreferences->IsWarnings = Settings.IsWarnings;
    NotePreferences->IsLoads = Settings.IsLoads;
    NotePreferences->IsResults = Settings.IsResults;
    NotePreferences->DataType = Settings.DataType;
    NotePreferences->WarningsType = Settings.WarningsType;
    NotePreferences->ResultsType = Settings.ResultsType;
    Skin = Settings.SkinStyle;

    // Every module first: without one the program cannot show a single proper text.
    try {
        LoadModules(Settings.Work, Settings.Note);
        NotePreferences->Language = Settings.Note;
        BitmapLib = Options.LoadModule("VedoBmp");
        ErrorBitmapLib = Options.LoadModule("ErrBmp");
    } catch (const std::exception& Error) {
        if (Ports.Messages)
            Ports.Messages->Error("Nie można wczytać modułu zasobów z folderu " + Options.ProgramFolder.string() +
                                  ".\nCannot load a resource module from the folder " +
                                  Options.ProgramFolder.string() + ".\n\n" + Error.what());
        return 1;
    }

    SettingsCode = Settings.Code;
    ActiveCode = ProgramProfile.FixedCode.value_or(ProgramProfile.StartCode.value_or(Settings.Code));
    Units = std::make_unique<TUnit>();
    Units->SetAreaUnit(1);
    Units->SetInertiaUnit(1);
    Units->SetSectionUnit(1);
    Started = true;
    try {
        ActiveConnection = NewConnection(ActiveCode);
    } catch (const std::exception& Error) {
        // The window still opens, so the user reads why and can look at the settings and the
        // help; the joint commands stay disabled.
        if (Ports.Messages)
            Ports.Messages->Error(ProgramProfile.NoConnectionMessage ? ProgramProfile.NoConnectionMessage(Error)
                                                                     : std::string(Error.what()));
        Work = Settings.Work;
        UpdateCaption();
        if (Work != 0 && Ports.Frame)
            Ports.Frame->ApplyLanguage(Work);
        return 0;
    }

    // A failed command-line open leaves the fresh connection and no current file, so the
    // window is complete and Save asks for a name.
    bool Opened = false;
    if (Arguments.size() == 1) {
        std::error_code Code;
        fs::path File = fs::absolute(Arguments.front(), Code);
        if (Code)
            File = Arguments.front();
        Opened = OpenFile(File, false);
    }
    if (!Opened && Ports.Frame) {
        Ports.Frame->SetConnection(*ActiveConnection);
        Ports.Frame->ShowConnection();
    }
    if (Ports.Frame) {
        Ports.Frame->SetSkinStyle(Skin);
        Ports.Frame->SetCode(ActiveCode);
    }
    // Every text of the window comes from the string modules of the work language.
    Work = Settings.Work;
    // What the window shows now is the project's state to compare later ones with; a file
    // that failed to open leaves the fresh project, also without changes.
    SavedBytes = CurrentBytes();
    Modified = false;
    UpdateCaption();
    if (Ports.Frame)
        Ports.Frame->ApplyLanguage(Work);
    return 0;
}

void TMainSession::ShutDown()
{
    if (Started) {
        Started = false;
        TSettings Settings;
        Settings.Work = Work;
        Settings.Note = NotePreferences->Language;
        Settings.Code = ProgramProfile.FixedCode ? SettingsCode : ActiveCode;
        Settings.IsProjectInfo = NotePreferences->IsProjectInfo;
        Settings.IsDraw = NotePreferences->IsDraw;
        Settings.IsData = NotePreferences->IsData;
        Settings.IsWarnings = NotePreferences->IsWarnings;
        Settings.IsLoads = NotePreferences->IsLoads;
        Settings.IsResults = NotePreferences->IsResults;
        Settings.DataType = NotePreferences->DataType;
        Settings.WarningsType = NotePreferences->WarningsType;
        Settings.ResultsType = NotePreferences->ResultsType;
        Settings.SkinStyle = Skin;
        try {
            WriteSettings(Options.SettingsFile, Settings, *DrawColors3D,
                          !ProgramProfile.FixedCode && !ProgramProfile.LeaveSettingsCode);
        } catch (const std::exception& Error) {
            if (Ports.Messages)
                Ports.Messages->Warning(Error.what());
        }
    }
    SavedBytes.reset();
    Modified = false;
    Units.reset();
    NotePreferences.reset();
    DrawColors.reset();
    DrawColors3D.reset();
    ActiveConnection.reset();
    Options.DialogLibrary->reset();
    BitmapLib.reset();
    NoteStringsLib.reset();
    ErrorBitmapLib.reset();
    WorkStringsLib.reset();
}

void TMainSession::SetWorkLanguage(uint8_t Language)
{
    if (Language > 1)
        return;
    const char* Suffix = Language == 1 ? "EN" : "PL";
    // Both modules are loaded before either is exchanged, so a failure changes nothing.
    std::unique_ptr<TResourceLibrary> Dialog = Options.LoadModule(std::string("VedoDlg") + Suffix);
    std::unique_ptr<TResourceLibrary> Strings = Options.LoadModule(std::string("VedoStr") + Suffix);
    *Options.DialogLibrary = std::move(Dialog);
    WorkStringsLib = std::move(Strings);
    Work = Language;
    UpdateCaption();
}

void TMainSession::SetSkinStyle(uint8_t Style)
{
    if (Style > 3)
        return;
    Skin = Style;
    if (Ports.Frame)
        Ports.Frame->SetSkinStyle(Skin);
}

void TMainSession::SetNoteLanguage(uint8_t Language)
{
    if (Language > 1)
        return;
    NoteStringsLib = Options.LoadModule(Language == 1 ? "VedoStrEN" : "VedoStrPL");
    NotePreferences->Language = Language;
}

// ---- Window texts, help and the preference pages -------------------------------------------

const std::vector<TTextId>& ButtonTextIds()
{
    static const std::vector<TTextId> Ids = {
        {"DrawBitBtn", 17}, {"GeometryBitBtn", 19}, {"CalculateBitBtn", 18}, {"CancelBitBtn", 129}, {"OpenGLBitBtn", 60032}};
    return Ids;
}

const std::vector<TTextId>& MenuTextIds()
{
    static const std::vector<TTextId> Ids = {
        {"FileItem", 27},        {"OpenItem", 26},       {"SaveItem", 28},      {"SaveAsItem", 29},
        {"ExitItem", 30},        {"PreferencesItem", 31}, {"CodeItem", 32},     {"NoteItem", 34},
        {"DrawColorsItem", 9340},  {"LanguagesItem", 120}, {"ProjectInfoName", 159}, {"HelpItem", 35},
        {"SpistresciItem", 35},  {"AboutItem", 36},      {"LicenseItem", 181}, {"SkinsItem", 9341}};
    return Ids;
}

fs::path NormalNotesFolder(const fs::path& Typed)
{
    std::error_code Code;
    fs::path Folder = fs::absolute(Typed, Code);
    if (Code)
        Folder = Typed;
    Folder = Folder.lexically_normal();
    // "a/b/" normalises to "a/b/" and "a/b" to "a/b": both end in one separator.
    if (!Folder.has_filename())
        return Folder;
    return Folder / "";
}

std::string TMainSession::Message(uint16_t Id, const std::vector<TFormatArg>& Args) const
{
    return Compose(DialogString(Id), Id, Args);
}

TWindowTexts TMainSession::WindowTexts() const
{
    TWindowTexts Texts;
    Texts.Caption = Caption();
    for (const TTextId& Button : ButtonTextIds())
        Texts.Buttons.push_back(DialogString(Button.StringId));
    for (const TTextId& Item : MenuTextIds())
        Texts.Menu.push_back(DialogString(Item.StringId));
    return Texts;
}

bool TMainSession::SetLanguage(uint8_t Language)
{
    if (Language > 1 || Language == Work)
        return false;
    const char* Suffix = Language == 1 ? "EN" : "PL";
    std::unique_ptr<TResourceLibrary> Dialog, Strings;
    try {
        Dialog = Options.LoadModule(std::string("VedoDlg") + Suffix);
        Strings = Options.LoadModule(std::string("VedoStr") + Suffix);
    } catch (const std::exception& Error) {
        // Said in both languages: the texts of neither may be at hand.
        if (Ports.Messages)
            Ports.Messages->Error("Nie zmieniono języka: nie można wczytać modułu zasobów.\n"
                                  "The language was not changed: a resource module cannot be loaded.\n\n" +
                                  std::string(Error.what()));
        return false;
    }
    *Options.DialogLibrary = std::move(Dialog);
    WorkStringsLib = std::move(Strings);
    Work = Language;
    UpdateCaption();
    if (Ports.Frame)
        Ports.Frame->ApplyLanguage(Work);
    return true;
}

void TMainSession::ApplyLanguagesPage(uint8_t WorkLanguage, uint8_t ReportLanguage)
{
    const uint8_t Report = ReportLanguage <= 1 ? ReportLanguage : NotePreferences->Language;
    SetLanguage(WorkLanguage);
    try {
        NoteStringsLib = Options.LoadModule(Report == 1 ? "VedoStrEN" : "VedoStrPL");
        NotePreferences->Language = Report;
    } catch (const std::exception& Error) {
        if (Ports.Messages)
            Ports.Messages->Error(Error.what());
    }
}

bool TMainSession::ApplyReportPage(const TReportPageValues& Page)
{
    NotePreferences->IsProjectInfo = Page.IsProjectInfo;
    NotePreferences->IsDraw = Page.IsDraw;
    NotePreferences->IsData = Page.IsData;
    NotePreferences->IsWarnings = Page.IsWarnings;
    NotePreferences->IsLoads = Page.IsLoads;
    NotePreferences->IsResults = Page.IsResults;
    NotePreferences->DataType = Page.DataType <= 1 ? Page.DataType : 0;
    NotePreferences->WarningsType = Page.WarningsType <= 1 ? Page.WarningsType : 0;
    NotePreferences->ResultsType = Page.ResultsType <= 1 ? Page.ResultsType : 0;

    // Made and checked now, so a folder that cannot hold the report is said here and not at
    // the next report.
    const fs::path Folder = NormalNotesFolder(Page.Folder.empty() ? NotesDir : Page.Folder);
    const std::string Reason = ReportFolderProblem(Folder);
    if (!Reason.empty()) {
        if (Ports.Messages)
            Ports.Messages->Error(Message(dsNotesFolder, {Folder.string(), Reason}));
        return false;
    }
    NotePreferences->NotesDir = Folder;
    NotesDir = Folder;
    return true;
}

bool TMainSession::ApplySkinTag(int Tag)
{
    if (!IsSkinTag(Tag))
        return false;
    SetSkinStyle(static_cast<uint8_t>(Tag));
    return true;
}

int TMainSession::MainHelpContext() const
{
    const std::map<uint8_t, int>& Contexts = ProgramProfile.HelpContexts;
    if (Contexts.empty())
        return ProgramProfile.ContentsHelpContext;
    const std::optional<uint8_t> Type =
        ProgramProfile.ElementType && ActiveConnection ? ProgramProfile.ElementType(*ActiveConnection) : std::nullopt;
    if (Type)
        if (const auto Found = Contexts.find(*Type); Found != Contexts.end())
            return Found->second;
    return Contexts.begin()->second;
}

// ---- Project files ------------------------------------------------------------------------

std::string TMainSession::DamagedFile(const fs::path& File, const std::string& Detail) const
{
    return Message(dsDamaged, {File.string(), ProgramProfile.Name}) + "\n" + Detail;
}

std::string TMainSession::DamagedDetail(uint64_t Offset, const std::string& Field) const
{
    const auto At = static_cast<int64_t>(Offset);
    if (Field.empty())
        return Message(dsDamagedValue, {At});
    if (Field == EndOfFileField)
        return Message(dsDamagedTail, {At});
    return Message(dsDamagedField, {At, Field});
}

std::optional<std::string> TMainSession::CheckProject(const TLoadedProject& Project, const fs::path& File) const
{
    if (Project.Version < OldestVersion)
        return DamagedFile(File, DamagedDetail(0, "version = " + std::to_string(Project.Version)));
    if (Project.Version > CurrentVersion)
        return Compose(DialogString(dsNewerVersion), dsNewerVersion,
                       {File.string(), int64_t(Project.Version), int64_t(CurrentVersion)});
    const TConnection& Connection = *Project.Connection;
    const uint64_t At = ConnectionOffset(Project.Version);
    if (!ProgramProfile.AcceptedKinds.count(Connection.SupportPosition))
        return KindProblem(File, Connection.SupportPosition, At + 1);
    if (!ProgramProfile.AcceptedCategories.count(Connection.Category))
        return DamagedFile(File, DamagedDetail(At, "Category = " + std::to_string(Connection.Category)));
    if (ProgramProfile.ElementType)
        if (const std::optional<uint8_t> Type = ProgramProfile.ElementType(Connection);
            Type && !ProgramProfile.AcceptedTypes.count(*Type))
            return DamagedFile(File, Message(dsDamagedCheck, {"ConnectionType = " + std::to_string(*Type)}));
    if (Project.NotePreferences->Language > 1)
        return DamagedFile(File, Message(dsDamagedCheck, {"NotePreferences.Language = " +
                                                          std::to_string(Project.NotePreferences->Language)}));
    return std::nullopt;
}

std::string TMainSession::KindProblem(const fs::path& File, uint8_t Kind, uint64_t Offset) const
{
    const auto Other = ProgramProfile.KindMessages.find(Kind);
    if (Other != ProgramProfile.KindMessages.end())
        return Compose(DialogString(Other->second), Other->second, {File.string()});
    return DamagedFile(File, DamagedDetail(Offset, "SupportPosition = " + std::to_string(Kind)));
}

bool TMainSession::OpenCommand()
{
    if (!Ports.Prompts || !ActiveConnection || !ConfirmDiscard())
        return false;
    const std::optional<fs::path> File = Ports.Prompts->AskOpenFile();
    if (!File)
        return false;
    return OpenFile(*File, true);
}

bool TMainSession::OpenFile(const fs::path& File, bool RunUpdateGeometry)
{
    auto Fail = [this](const std::string& Text) {
        if (Ports.Messages)
            Ports.Messages->Error(Text);
        return false;
    };
    // Whatever happens below, a later read sees the current version again.
    TFileVersionScope Scope;
    TLoadedProject Project;
    // A program of one code reads no project in the other code's layout.
    const TConnectionFactory NoFactory;
    try {
        Project = LoadProject(File, ProgramProfile.Codes.at(ActiveCode).NewConnection,
                              ProgramProfile.FixedCode ? NoFactory : ProgramProfile.Codes.at(1 - ActiveCode).NewConnection);
    } catch (const ProjectFileError& Error) {
        if (Error.Version > CurrentVersion)
            return Fail(Compose(DialogString(dsNewerVersion), dsNewerVersion,
                                {File.string(), int64_t(Error.Version), int64_t(CurrentVersion)}));
        // One sentence for the user; where the read under the active code stopped for whoever
        // looks into the file.
        if (Error.Version < OldestVersion)
            return Fail(DamagedFile(File, DamagedDetail(0, "version = " + std::to_string(Error.Version))));
        // Another program's project breaks somewhere in this program's layout; its kind byte,
        // read before anything of the connection, says why.
        if (const std::optional<uint8_t> Kind = ByteAt(File, ConnectionOffset(Error.Version) + 1);
            Kind && !ProgramProfile.AcceptedKinds.count(*Kind))
            return Fail(KindProblem(File, *Kind, ConnectionOffset(Error.Version) + 1));
        return Fail(DamagedFile(File, DamagedDetail(Error.Active.Offset, Error.Active.Field)));
    } catch (const std::exception& Error) {
        return Fail(Compose(DialogString(dsCannotRead), dsCannotRead, {File.string(), std::string(Error.what())}));
    }
    if (const std::optional<std::string> Problem = CheckProject(Project, File))
        return Fail(*Problem);

    // Everything that can fail before anything is exchanged: the report language's module
    // and the derived geometry of the menu open.
    std::unique_ptr<TResourceLibrary> NoteModule;
    try {
        // The module of the file's report language stays when it is the one loaded already.
        const std::string NoteModuleName = Project.NotePreferences->Language == 1 ? "VedoStrEN" : "VedoStrPL";
        if (!NoteStringsLib || (NoteStringsLib->Name() != NoteModuleName &&
                                NoteStringsLib->Name() != ModuleFileName(NoteModuleName)))
            NoteModule = Options.LoadModule(NoteModuleName);
        if (RunUpdateGeometry && ProgramProfile.UpdateGeometryOnOpen)
            Project.Connection->UpdateGeometry();
        if (ProgramProfile.AfterOpen)
            if (const std::optional<std::string> Problem = ProgramProfile.AfterOpen(*Project.Connection))
                return Fail(Compose(DialogString(dsCannotRead), dsCannotRead, {File.string(), *Problem}));
    } catch (const std::exception& Error) {
        return Fail(Compose(DialogString(dsCannotRead), dsCannotRead, {File.string(), ErrorText(Error)}));
    }

    Project.NotePreferences->NotesDir = NotePreferences->NotesDir;
    Units = std::move(Project.Unit);
    NotePreferences = std::move(Project.NotePreferences);
    DrawColors = std::move(Project.DrawColors);
    if (NoteModule)
        NoteStringsLib = std::move(NoteModule);
    // The frame lets go of the old object before it is freed.
    std::unique_ptr<TConnection> Old = std::move(ActiveConnection);
    ActiveConnection = std::move(Project.Connection);
    FileName = File;
    if (Ports.Frame) {
        Ports.Frame->SetConnection(*ActiveConnection);
        Ports.Frame->ShowConnection();
    }
    Old.reset();
    MarkUnmodified();
    UpdateCaption();
    if (!Units->CorrectedUnits.empty() && Ports.Messages) {
        std::string Names;
        for (const std::string& Unit : Units->CorrectedUnits)
            Names += (Names.empty() ? "" : ", ") + Unit;
        Ports.Messages->Notice(Compose(DialogString(dsUnitsCorrected), dsUnitsCorrected, {File.filename().string(), Names}));
    }
    // Factors kept for the connection before belong to it, not to this project.
    KeptFactors.reset();
    if (Project.CarriedOver) {
        const std::optional<TPartialFactors> FileFactors =
            ProgramProfile.ReadFactors && Project.CarriedFrom ? ProgramProfile.ReadFactors(*Project.CarriedFrom)
                                                              : std::nullopt;
        const std::optional<TPartialFactors> NewFactors =
            ProgramProfile.ReadFactors ? ProgramProfile.ReadFactors(*ActiveConnection) : std::nullopt;
        std::string Text;
        if (FileFactors && ProgramProfile.WriteFactors) {
            KeptFactors = FileFactors;
            Text = Compose(DialogString(dsFactorsKept), dsFactorsKept,
                           {File.filename().string(), FactorsText(*FileFactors)});
        } else if (NewFactors) {
            Text = Compose(DialogString(dsFactorsReset), dsFactorsReset,
                           {File.filename().string(), FactorsText(*NewFactors)});
        } else {
            Text = Compose(DialogString(dsCarriedOver), dsCarriedOver, {File.filename().string()});
        }
        if (Ports.Messages)
            Ports.Messages->Notice(Text);
    }
    return true;
}

bool TMainSession::WriteProjectTo(const fs::path& File)
{
    // The save renames a new file over the old one, which a folder's write permission allows
    // even for a file the user made read-only: such a file is refused instead of replaced.
    // Root may write any file, so a file without a single write bit counts as read-only too.
    if (struct stat Status; ::stat(File.c_str(), &Status) == 0 && S_ISREG(Status.st_mode) &&
                            (::access(File.c_str(), W_OK) != 0 || (Status.st_mode & 0222) == 0)) {
        if (Ports.Messages)
            Ports.Messages->Error(Compose(DialogString(dsReadOnly), dsReadOnly, {File.string()}));
        return false;
    }
    try {
        const size_t Lossy = SaveProject(File, *Units, *NotePreferences, *DrawColors, *ActiveConnection,
                                         Options.ProjectWriter);
        if (Lossy > 0 && Ports.Messages)
            Ports.Messages->Warning(std::to_string(Lossy) + " characters have no Windows-1250 form and were saved as '?' in " +
                                    File.string());
        MarkUnmodified();
        return true;
    } catch (const std::exception& Error) {
        if (Ports.Messages)
            Ports.Messages->Error(
                Compose(DialogString(dsCannotSave), dsCannotSave, {File.string(), std::string(Error.what())}));
        return false;
    }
}

bool TMainSession::Save()
{
    if (!ActiveConnection)
        return false;
    if (Ports.Frame)
        Ports.Frame->CommitEdit();
    if (!FileName.empty())
        return WriteProjectTo(FileName);
    return SaveWithDialog();
}

bool TMainSession::SaveAs()
{
    if (!ActiveConnection)
        return false;
    if (Ports.Frame)
        Ports.Frame->CommitEdit();
    return SaveWithDialog();
}

bool TMainSession::SaveWithDialog()
{
    const std::optional<fs::path> File = Ports.Prompts ? Ports.Prompts->AskSaveFile(DefaultFileName()) : std::nullopt;
    if (!File) {
        // A cancelled save dialog forgets the current file: the next Save asks again.
        FileName.clear();
        UpdateCaption();
        return false;
    }
    if (!WriteProjectTo(*File))
        return false;
    FileName = *File;
    UpdateCaption();
    return true;
}

std::string TMainSession::DefaultFileName()
{
    if (!ActiveConnection)
        return {};
    if (ProgramProfile.FileNameFor)
        return Sanitised(ProgramProfile.FileNameFor(*ActiveConnection));
    std::string Element;
    const std::optional<uint8_t> Type =
        ProgramProfile.ElementType ? ProgramProfile.ElementType(*ActiveConnection) : std::nullopt;
    if (Type && ProgramProfile.NamedElementTypes.count(*Type)) {
        switch (*Type) {
        case 0: Element = DialogString(dsElementFinPlate); break;
        case 1: Element = DialogString(dsElementAngles); break;
        case 2: Element = DialogString(dsElementStiffener); break;
        case 10: Element = "Do blachy i nakładek"; break;     // Polish in every language
        case 11: Element = "Do kątowników i nakładek"; break;
        default: break;
        }
    }
    std::pair<TProfile*, TProfile*> Members{nullptr, nullptr};
    if (ProgramProfile.Members)
        Members = ProgramProfile.Members(*ActiveConnection);
    return Sanitised(MemberName(Members.first) + "+" + MemberName(Members.second) + "_" + Element);
}

// ---- The design code ------------------------------------------------------------------------

TPartialFactors TMainSession::CurrentFactors() const
{
    TPartialFactors Factors;
    std::optional<TPartialFactors> Own;
    if (ProgramProfile.ReadFactors && ActiveConnection)
        Own = ProgramProfile.ReadFactors(*ActiveConnection);
    if (Own)
        Factors = *Own;
    else if (KeptFactors)
        Factors = *KeptFactors;
    Factors.GammaK = GammaK;
    return Factors;
}

bool TMainSession::SwitchCode(uint8_t NewCode)
{
    if (NewCode > CodeEC3 || !ActiveConnection)
        return false;
    if (NewCode == ActiveCode)
        return true;
    if (ProgramProfile.FixedCode)
        return false; // the dialog offers no other code; nothing else asks
    std::unique_ptr<TConnection> New;
    try {
        New = TransferConnection(*ActiveConnection, ProgramProfile.Codes.at(NewCode).NewConnection);
    } catch (const std::exception& Error) {
        if (Ports.Messages)
            Ports.Messages->Error(CodeName(ActiveCode) + " -> " + CodeName(NewCode) + ": " + Error.what());
        return false;
    }
    // The EN factors have no field in the PN-90 class: the session keeps them meanwhile.
    if (ProgramProfile.ReadFactors && ProgramProfile.WriteFactors) {
        if (const std::optional<TPartialFactors> Own = ProgramProfile.ReadFactors(*ActiveConnection))
            KeptFactors = Own;
        else if (KeptFactors && ProgramProfile.ReadFactors(*New))
            ProgramProfile.WriteFactors(*New, *std::exchange(KeptFactors, std::nullopt));
    }
    std::unique_ptr<TConnection> Old = std::move(ActiveConnection);
    ActiveConnection = std::move(New);
    ActiveCode = NewCode;
    CodeSwitched = true;
    if (Ports.Frame) {
        Ports.Frame->SetConnection(*ActiveConnection);
        Ports.Frame->ShowConnection();
        Ports.Frame->SetCode(ActiveCode);
    }
    Old.reset();
    RefreshModified();
    UpdateCaption();
    return true;
}

bool TMainSession::ApplyCodeDialog(uint8_t PageCode, const TPartialFactors& Factors)
{
    if (!ActiveConnection || !SwitchCode(PageCode))
        return false;
    if (ActiveCode == CodePN90) {
        GammaK = Factors.GammaK;
        ActiveConnection->ReapplyGammaK(); // the grades already made divide by the new factor
    } else if (ProgramProfile.WriteFactors) {
        ProgramProfile.WriteFactors(*ActiveConnection, Factors);
    }
    RefreshModified();
    return true;
}

// ---- Calculation ------------------------------------------------------------------------

bool TMainSession::PrepareNotesFolder()
{
    const std::string Reason = ReportFolderProblem(NotesDir);
    if (Reason.empty())
        return true;
    if (Ports.Messages)
        Ports.Messages->Error(Compose(DialogString(dsNotesFolder), dsNotesFolder, {NotesDir.string(), Reason}));
    return false;
}

bool TMainSession::WriteReport(TConnectionNote& Note, bool ResultsAlways, bool ProjectInfo)
{
    if (!PrepareNotesFolder())
        return false;
    const fs::path NoteFile = NotesDir / "Note.html";
    try {
        if (ResultsAlways)
            Note.RestartDocument();
        if (ProjectInfo && NotePreferences->IsProjectInfo)
            Note.WriteProjectInfo();
        Note.WriteHeader();
        if (NotePreferences->IsDraw) {
            if (Ports.Drawing)
                Ports.Drawing->SaveDrawing(*ActiveConnection, NotesDir / DrawingFileName());
            Note.WriteDrawing();
        }
        if (NotePreferences->IsData)
            Note.WriteData();
        if (NotePreferences->IsWarnings)
            Note.WriteWarnings();
        if (NotePreferences->IsLoads)
            Note.WriteLoads();
        if (NotePreferences->IsResults || ResultsAlways)
            Note.WriteResults();
        Note.SaveNote();
    } catch (const std::exception& Error) {
        // The report is not shown. Note.html is left alone: it may be another program's
        // report of a moment ago, and the writer has already removed its own temporary.
        if (Ports.Messages)
            Ports.Messages->Error(Error.what());
        return false;
    }
    if (Ports.Viewer)
        Ports.Viewer->ShowReport(NoteFile);
    return true;
}

void TMainSession::Calculate()
{
    CalculateSteps();
    RefreshModified(); // the confirmed loads belong to the project
}

void TMainSession::CalculateSteps()
{
    if (!Ports.Prompts || !ActiveConnection)
        return;
    TConnection& Connection = *ActiveConnection;
    TLoadsRequest Request;
    Request.Loads = ProgramProfile.ReadLoads ? ProgramProfile.ReadLoads(Connection) : LoadValuesOf(*Connection.Loads);
    Request.Category = Connection.Category;
    const auto [Design, Characteristic] = ProgramProfile.LoadPictures
                                              ? ProgramProfile.LoadPictures(ActiveCode, Connection)
                                              : DefaultLoadPictures(ActiveCode, Connection.SupportPosition);
    Request.DesignPictureId = Design;
    Request.CharacteristicPictureId = Characteristic;
    Request.Subscript = ActiveCode == CodePN90 ? "d" : "Ed";

    const std::optional<TLoadValues> Loads = Ports.Prompts->AskLoads(Request);
    if (!Loads)
        return;
    if (ProgramProfile.WriteLoads)
        ProgramProfile.WriteLoads(Connection, *Loads);
    else
        StoreLoadValues(*Connection.Loads, *Loads);

    auto Fail = [this](const std::string& Text) {
        if (Ports.Messages)
            Ports.Messages->Error(Text);
    };
    if (ProgramProfile.ValidateForCalculation) {
        const std::vector<std::string> Problems = ProgramProfile.ValidateForCalculation(Connection);
        if (!Problems.empty()) {
            std::string Text;
            for (const std::string& Problem : Problems)
                Text += (Text.empty() ? "" : "\n") + Problem;
            // Refused input leaves no results of an earlier run behind, as a refusal of the
            // calculation itself does not.
            if (ProgramProfile.ClearResults)
                ProgramProfile.ClearResults(Connection);
            Fail(Text);
            return;
        }
    }

    std::unique_ptr<TConnectionNote> Note;
    try {
        Connection.UpdateGeometry();
        if (ProgramProfile.CheckGeometryOnCalculate)
            Connection.CheckGeometry();
        if (ProgramProfile.SendLoadsOnCalculate)
            Connection.SendLoads();
        Connection.Calculate();
    } catch (const std::exception& Error) {
        // The confirmed loads stay; results of a calculation that broke off do not.
        if (ProgramProfile.ClearResults)
            ProgramProfile.ClearResults(Connection);
        Fail(ErrorText(Error));
        return;
    }
    Note = NewReport();
    if (!Note)
        return;

    if (ProgramProfile.IncompleteReason)
        if (const std::optional<std::string> Reason = ProgramProfile.IncompleteReason(Connection)) {
            // No verdict for a joint with a check that could not be computed.
            Ports.Prompts->ShowIncomplete(*Reason, [this, &Note] { WriteReport(*Note, true); });
            return;
        }
    const double Ratio = ProgramProfile.MaxRatio ? ProgramProfile.MaxRatio(Connection) : kNotComputed;
    if (IsPassedRatio(Ratio))
        WriteReport(*Note, false);
    else
    {
        const bool Nothing = ProgramProfile.CheckedNothing && ProgramProfile.CheckedNothing(Connection);
        Ports.Prompts->ShowStatus(Ratio, Nothing, [this, &Note] { WriteReport(*Note, true); });
    }
}

std::unique_ptr<TConnectionNote> TMainSession::NewReport()
{
    // The report object writes into the folder from its start.
    if (!PrepareNotesFolder())
        return nullptr;
    try {
        const TReportFactory& Factory = ProgramProfile.Codes.at(ActiveCode).NewReport;
        std::unique_ptr<TConnectionNote> Note;
        if (Factory)
            Note = Factory(*ActiveConnection, TReportVariants{NotePreferences->DataType == 1,
                                                              NotePreferences->WarningsType == 1,
                                                              NotePreferences->ResultsType == 1});
        // A code without a report class, or one that made none: said in the work language.
        if (!Note)
            throw std::logic_error(Message(dsNoReport, {CodeName(ActiveCode)}));
        return Note;
    } catch (const std::exception& Error) {
        if (Ports.Messages)
            Ports.Messages->Error(Error.what());
        return nullptr;
    }
}

bool TMainSession::RewriteReport()
{
    if (!ActiveConnection)
        return false;
    const std::unique_ptr<TConnectionNote> Note = NewReport();
    if (!Note)
        return false;
    return WriteReport(*Note, false);
}

bool TMainSession::WriteCasesReport(TConnectionNote& Note)
{
    if (!ActiveConnection)
        return false;
    return WriteReport(Note, true, false);
}

void TMainSession::GeometryCommand()
{
    if (!ActiveConnection)
        return;
    // The messages must describe the geometry as it is now, not as the last calculation left it.
    try {
        if (ProgramProfile.GeometryCommandUpdates) {
            if (ProgramProfile.DeriveForGeometry)
                ProgramProfile.DeriveForGeometry(*ActiveConnection);
            else
                ActiveConnection->UpdateGeometry();
        }
        ActiveConnection->CheckGeometry();
    } catch (const std::exception& Error) {
        if (Ports.Messages)
            Ports.Messages->Error(Error.what());
        return;
    }
    if (Ports.Prompts)
        Ports.Prompts->ShowGeometryMessages(*ActiveConnection->Messages);
}
