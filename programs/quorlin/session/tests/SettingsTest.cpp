// The settings file and the start-up and shut-down around it.
#include "SessionFixture.h"

#include <cstdlib>
#include <optional>
#include <pwd.h>

#include "DrawColors.h"
#include "Global.h"
#include "NotePreferences.h"
#include "Unit.h"

namespace {

// The file a first run leaves: the 23 keys in their order, the 3D colours being the
// constructor's (RGB(217, 217, 217) = 14277081, 0x00FF00 = 65280, 0xFF00FF = 16711935,
// white = 16777215).
const char* FirstRunFile = "[Lang]\nWork=0\nNote=0\n[Calculate]\nCode=0\n[RangeNote]\nIsProjectInfo=1\nIsDraw=1\n"
                           "IsData=1\nIsWarnings=1\nIsLoads=1\nIsResults=1\nDataType=0\nWarningsType=0\nResultsType=0\n"
                           "[Colors3D]\nProfilesColor=14277081\nPlatesColor=65280\nBoltsColor=0\nWeldsColor=16711935\n"
                           "ProfilesBorderColor=0\nPlatesBorderColor=0\nBoltsBorderColor=0\nWeldsBorderColor=0\n"
                           "BackgroundColor=16777215\nBordersColor=0\n[Skins]\nSkinStyle=0\n";

TEST_F(TSessionTest, FirstRunHasTheDefaultsAndWritesTheTwentyThreeKeys)
{
    TMainSession& S = Start();
    EXPECT_EQ(S.Code(), CodePN90);
    EXPECT_EQ(S.WorkLanguage(), 0);
    EXPECT_EQ(S.SkinStyle(), 0);
    const TDrawColors3D Fresh;
    EXPECT_EQ(DrawColors3D->ProfilesColor, Fresh.ProfilesColor); // not black
    EXPECT_EQ(DrawColors3D->BackgroundColor, 0xFFFFFF);
    EXPECT_TRUE(NotePreferences->IsProjectInfo && NotePreferences->IsDraw && NotePreferences->IsData &&
                NotePreferences->IsWarnings && NotePreferences->IsLoads && NotePreferences->IsResults);
    EXPECT_EQ(Window.Warnings.size(), 0u);
    S.ShutDown();
    EXPECT_EQ(ReadText(Folder / "Vedo.ini"), FirstRunFile);
    EXPECT_EQ(FolderEntries(), (std::set<std::string>{"Vedo.ini", "VedoNotes"})); // no temporary left
    EXPECT_EQ(Units, nullptr);
    EXPECT_EQ(NotePreferences, nullptr);
    EXPECT_EQ(NoteStringsLib, nullptr);
    EXPECT_EQ(BitmapLib, nullptr);
}

TEST_F(TSessionTest, SettingsAreReadLeniently)
{
    // Hex and padded values, a Boolean 2, out-of-range bytes, a foreign section and key, and
    // colour keys of which most are missing or malformed.
    const std::string File = "[Other]\nKeep=me\n[lang]\nwork= 1 \nNote=$1\n[Calculate]\nCode=7\nOwn=x\n"
                             "[RangeNote]\nIsDraw=0\nIsData=2\nIsLoads=abc\nIsResults=\nDataType=0x1\n"
                             "WarningsType=2\nResultsType=-1\n[Colors3D]\nPlatesColor=$1F\nWeldsColor=0x1F\n"
                             "BoltsColor= 31 \nProfilesColor=abc\nBackgroundColor=\n[Skins]\nSkinStyle=9\n";
    TMainSession& S = Start({}, File);
    EXPECT_EQ(S.WorkLanguage(), 1);
    EXPECT_EQ(NotePreferences->Language, 1);
    EXPECT_EQ(S.Code(), CodePN90); // 7 is no code
    EXPECT_EQ(S.SkinStyle(), 0);   // 9 is no skin
    EXPECT_FALSE(NotePreferences->IsDraw);
    EXPECT_TRUE(NotePreferences->IsData);    // any non-zero integer
    EXPECT_TRUE(NotePreferences->IsLoads);   // no integer: the default
    EXPECT_TRUE(NotePreferences->IsResults);
    EXPECT_EQ(NotePreferences->DataType, 1);
    EXPECT_EQ(NotePreferences->WarningsType, 0);
    EXPECT_EQ(NotePreferences->ResultsType, 0);
    const TDrawColors3D Fresh;
    EXPECT_EQ(DrawColors3D->PlatesColor, 31);
    EXPECT_EQ(DrawColors3D->WeldsColor, 31);
    EXPECT_EQ(DrawColors3D->BoltsColor, 31);
    EXPECT_EQ(DrawColors3D->ProfilesColor, Fresh.ProfilesColor);
    EXPECT_EQ(DrawColors3D->BackgroundColor, Fresh.BackgroundColor);
    EXPECT_EQ(Modules, (std::vector<std::string>{"VedoDlgEN", "VedoStrEN", "VedoStrEN", "VedoBmp", "ErrBmp"}));

    S.ShutDown();
    const std::string Written = ReadText(Folder / "Vedo.ini");
    EXPECT_EQ(Written.substr(0, 16), "[Other]\nKeep=me\n");
    EXPECT_NE(Written.find("[lang]\nwork=1\nNote=1\n[Calculate]\nCode=0\nOwn=x\n"), std::string::npos) << Written;
    EXPECT_NE(Written.find("SkinStyle=0\n"), std::string::npos);
}

TEST_F(TSessionTest, AFileThatCannotBeReadGivesDefaultsAndOneWarningAndIsNotOverwritten)
{
    fs::create_directory(Folder / "Vedo.ini");
    TMainSession& S = Start();
    EXPECT_EQ(S.Code(), CodePN90);
    ASSERT_EQ(Window.Warnings.size(), 1u);
    S.ShutDown();
    EXPECT_EQ(Window.Warnings.size(), 2u); // the write at exit refuses too
    EXPECT_TRUE(fs::is_directory(Folder / "Vedo.ini"));
}

TEST_F(TSessionTest, TheImportModelFileIsKeptAtOnceAndThroughTheExitWriter)
{
    TMainSession& S = Start({}, "[Skins]\nSkinStyle=2\n"); // a file from before the import: no [Analysis]
    EXPECT_EQ(ReadAnalysisModelFile(S.SettingsFile()), fs::path());
    const fs::path Model = Folder / "modele" / "węzeł 7.vam";
    WriteAnalysisModelFile(S.SettingsFile(), Model);
    EXPECT_EQ(ReadText(S.SettingsFile()), "[Skins]\nSkinStyle=2\n[Analysis]\nModelFile=" + Model.string() + "\n");

    // A path that the file would change (a line break would even add entries of its own) is
    // refused, and the file stays as it was.
    const std::string Before = ReadText(S.SettingsFile());
    EXPECT_THROW(WriteAnalysisModelFile(S.SettingsFile(), Folder / "a.vam\n[Lang]\nWork=1"), std::invalid_argument);
    EXPECT_THROW(WriteAnalysisModelFile(S.SettingsFile(), fs::path(" a.vam")), std::invalid_argument);
    EXPECT_THROW(WriteAnalysisModelFile(S.SettingsFile(), Folder / "a.vam "), std::invalid_argument);
    EXPECT_EQ(ReadText(S.SettingsFile()), Before);

    S.ShutDown();
    EXPECT_EQ(ReadAnalysisModelFile(Folder / "Vedo.ini"), Model);
    EXPECT_NE(ReadText(Folder / "Vedo.ini").find("SkinStyle=2"), std::string::npos);
}

TEST_F(TSessionTest, StartUpOrderAndCommandLine)
{
    // A project to open: saved by a first run under EN 1993-1-8.
    Start({}, "[Calculate]\nCode=1\n");
    const fs::path Project = SaveAs("p.qrn");
    Session->ShutDown();
    Session.reset();

    struct TCase
    {
        const char* Name;
        std::vector<std::string> Arguments;
        bool Opens;
    };
    const TCase Cases[] = {
        {"none", {}, false},
        {"one", {Project.string()}, true},
        {"two", {Project.string(), Project.string()}, false},
        {"a bad file", {(Folder / "missing.qrn").string()}, false},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TGlobalsFixture::ResetGlobals();
        Window = TFakeWindow{};
        Window.SaveAnswers = {std::nullopt};
        Session = std::make_unique<TMainSession>(Profile, TSessionPorts{&Window, &Window, &Window, &Window, &Window},
                                                 Options());
        ASSERT_EQ(Session->StartUp(Case.Arguments), 0);
        // The frame is bound and filled in every case, then gets skin, code and the texts of
        // the work language.
        std::vector<std::string> Expected{"SetConnection", "ShowConnection", "SetCode 1", "ApplyLanguage 0"};
        if (std::string(Case.Name) == "a bad file")
            Expected.insert(Expected.begin(), "Error");
        EXPECT_EQ(Window.Log, Expected);
        EXPECT_EQ(Window.Bound, &Session->Connection());
        EXPECT_EQ(Session->CurrentFile(), Case.Opens ? Project : fs::path());
        EXPECT_EQ(Window.Errors.size(), std::string(Case.Name) == "a bad file" ? 1u : 0u);
        EXPECT_EQ(Window.Caption, Case.Opens ? "Połączenie belka słup  \"p.qrn\"  EN 1993-1-8:2006"
                                             : "Połączenie belka słup  EN 1993-1-8:2006");
        // A fresh connection in the start state; Save asks for a name.
        EXPECT_EQ(Session->Connection().SupportPosition, spColumnFlange);
        EXPECT_EQ(Beam(Session->Connection()).Notch->CutLength, 0.0);
        EXPECT_EQ(Units->AreaUnit, 1);
        if (!Case.Opens) {
            EXPECT_FALSE(Session->Save());
            EXPECT_EQ(Window.Proposed.size(), 1u);
        }
        Session->ShutDown();
        Session.reset();
    }
}

TEST_F(TSessionTest, AMissingModuleStopsTheStartWithOneBilingualMessage)
{
    MissingModule = "ErrBmp";
    Session = std::make_unique<TMainSession>(Profile, TSessionPorts{&Window, &Window, &Window, &Window, &Window},
                                             Options());
    EXPECT_EQ(Session->StartUp({}), 1);
    ASSERT_EQ(Window.Errors.size(), 1u);
    EXPECT_NE(Window.Errors[0].find("Nie można wczytać"), std::string::npos);
    EXPECT_NE(Window.Errors[0].find("Cannot load"), std::string::npos);
    EXPECT_NE(Window.Errors[0].find((Folder / "ErrBmp.so").string()), std::string::npos);
    Session.reset();
    EXPECT_FALSE(fs::exists(Folder / "Vedo.ini")); // nothing was started, nothing is written
}

} // namespace

// Without HOME every per-user path is still the account's own, never one in a shared folder.
TEST(PerUserPaths, TakeTheAccountsHomeWhenHomeIsUnsetOrEmpty)
{
    const passwd* Entry = getpwuid(getuid());
    ASSERT_NE(Entry, nullptr);
    const fs::path Account = Entry->pw_dir;
    for (const char* Home : {static_cast<const char*>(nullptr), ""}) {
        SCOPED_TRACE(Home ? "HOME empty" : "HOME unset");
        TEnvironmentScope HomeScope("HOME", Home);
        TEnvironmentScope Config("XDG_CONFIG_HOME", nullptr);
        TEnvironmentScope Data("XDG_DATA_HOME", nullptr);
        // An empty program folder is never used for the settings.
        EXPECT_EQ(DefaultSettingsFile(fs::path()), Account / ".config" / "Vedo" / "Vedo.ini");
        EXPECT_EQ(DefaultNotesDir(), Account / "VedoNotes");
        EXPECT_EQ(DataHome(), Account / ".local" / "share");
        EXPECT_EQ(ConfigHome(), Account / ".config");
    }
    TEnvironmentScope HomeScope("HOME", "/home/anna");
    TEnvironmentScope Config("XDG_CONFIG_HOME", "relative/ignored");
    EXPECT_EQ(DefaultSettingsFile(fs::path()), fs::path("/home/anna/.config/Vedo/Vedo.ini"));
}
