// The window commands without their widgets: the language switch with its texts, the help
// contexts, the report, units and languages pages and the skins.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>

#include "Global.h"
#include "NotePreferences.h"
#include "SessionFixture.h"
#include "Unit.h"

namespace {

class TWindowCommandsTest : public TSessionTest
{
protected:
    size_t Count(const std::string& Entry) const { return std::count(Window.Log.begin(), Window.Log.end(), Entry); }
};

// The fake dialog library gives "[Id]" for every string but the caption's.
std::vector<std::string> Bracketed(std::initializer_list<int> Ids)
{
    std::vector<std::string> Texts;
    for (int Id : Ids)
        Texts.push_back(IdText(static_cast<uint32_t>(Id)));
    return Texts;
}

} // namespace

TEST_F(TWindowCommandsTest, LanguageSwitchLoadsBothModulesThenRecaptions)
{
    TMainSession& S = Start();
    ASSERT_EQ(S.WorkLanguage(), 0);
    EXPECT_EQ(std::count(StartLog.begin(), StartLog.end(), "ApplyLanguage 1"), 0); // Polish: as designed
    Modules.clear();

    EXPECT_TRUE(S.SetLanguage(1));
    EXPECT_EQ(Modules, (std::vector<std::string>{"VedoDlgEN", "VedoStrEN"}));
    EXPECT_EQ(S.WorkLanguage(), 1);
    EXPECT_EQ(Window.Caption, "Beam-to-column connection  PN-90/B-03200");
    EXPECT_EQ(Count("ApplyLanguage 1"), 1u);
    const TWindowTexts Texts = S.WindowTexts();
    EXPECT_EQ(Texts.Caption, Window.Caption);
    // DrawBitBtn, GeometryBitBtn, CalculateBitBtn, CancelBitBtn (it closes the program), the 3D button.
    EXPECT_EQ(Texts.Buttons, Bracketed({17, 19, 18, 129, 60032}));
    // File, Open, Save, Save as, Exit, Settings, Code, Report, drawing colours, Languages,
    // project information, Help, Contents, About, Licence, Skins.
    EXPECT_EQ(Texts.Menu, Bracketed({27, 26, 28, 29, 30, 31, 32, 34, 9340, 120, 159, 35, 35, 36, 181, 9341}));

    // The same language: no module, no texts.
    Modules.clear();
    EXPECT_FALSE(S.SetLanguage(1));
    EXPECT_TRUE(Modules.empty());
    EXPECT_EQ(Count("ApplyLanguage 1"), 1u);

    // The second module fails: one message; language, modules and caption stay.
    MissingModule = "VedoStrPL";
    EXPECT_FALSE(S.SetLanguage(0));
    EXPECT_EQ(Modules, (std::vector<std::string>{"VedoDlgPL", "VedoStrPL"}));
    ASSERT_EQ(Window.Errors.size(), 1u);
    EXPECT_NE(Window.Errors[0].find("VedoStrPL"), std::string::npos) << Window.Errors[0];
    EXPECT_EQ(S.WorkLanguage(), 1);
    EXPECT_EQ(S.DialogString(4), "Beam-to-column connection");
    EXPECT_EQ(WorkStringsLib->Name(), "VedoStrEN");
    EXPECT_EQ(Window.Caption, "Beam-to-column connection  PN-90/B-03200");
    EXPECT_EQ(Count("ApplyLanguage 0"), 0u);

    // With a project open the caption keeps its file name.
    MissingModule.clear();
    SaveAs("a.qrn");
    EXPECT_TRUE(S.SetLanguage(0));
    EXPECT_EQ(Window.Caption, "Połączenie belka słup  \"a.qrn\"  PN-90/B-03200");
}

TEST_F(TWindowCommandsTest, EnglishStartRecaptionsTheWindow)
{
    Start({}, "[Lang]\nWork=1\nNote=0\n");
    EXPECT_EQ(Session->WorkLanguage(), 1);
    EXPECT_EQ(std::count(StartLog.begin(), StartLog.end(), "ApplyLanguage 1"), 1);
    EXPECT_EQ(Window.Caption, "Beam-to-column connection  PN-90/B-03200");
}

TEST_F(TWindowCommandsTest, HelpContextsFollowTheConnectingElement)
{
    TMainSession& S = Start();
    struct TCase
    {
        uint8_t Type;
        int Context;
    };
    // Types 10 and 11 have no page of their own: they take their base element's.
    const TCase Cases[] = {{0, 602}, {1, 701}, {10, 602}, {11, 701}};
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(int(Case.Type));
        Beam(S.Connection()).ConnectionType = Case.Type;
        EXPECT_EQ(S.MainHelpContext(), Case.Context);
    }
    EXPECT_EQ(S.ContentsHelpContext(), 700);

    // Every context the window opens has a page in the help index of each language beside
    // the program.
    for (const char* Language : {"pl", "en"})
    {
        SCOPED_TRACE(Language);
        const fs::path Folder = ProgramFolder() / "help" / Language;
        std::map<int, std::string> Pages;
        std::ifstream Index(Folder / "contexts.tsv");
        ASSERT_TRUE(Index.good()) << (Folder / "contexts.tsv");
        for (std::string Line; std::getline(Index, Line);)
            if (const auto Tab = Line.find('\t'); Tab != std::string::npos && Tab > 0 && std::isdigit(uint8_t(Line[0])))
                Pages[std::stoi(Line.substr(0, Tab))] = Line.substr(Tab + 1, Line.find('\t', Tab + 1) - Tab - 1);
        for (int Context : {602, 701, 700, StatusHelpContext, GeometryHelpContext})
        {
            SCOPED_TRACE(Context);
            ASSERT_TRUE(Pages.count(Context));
            EXPECT_TRUE(fs::exists(Folder / Pages[Context]));
        }
    }
}

namespace {

// Records what the units page writes, in order.
struct TUnitsRecorder
{
    std::vector<std::string> Calls;
    uint8_t LengthDecimals = 0, AreaDecimals = 0, ForceDecimals = 0, MomentDecimals = 0, StressDecimals = 0,
            RatioDecimals = 0, InertiaDecimals = 0, SectionDecimals = 0, AngleDecimals = 0;
    void Call(const char* Name, uint8_t Selector) { Calls.push_back(std::string(Name) + " " + std::to_string(Selector)); }
    void SetLengthUnit(uint8_t S) { Call("Length", S); }
    void SetForceUnit(uint8_t S) { Call("Force", S); }
    void SetMomentUnit(uint8_t S) { Call("Moment", S); }
    void SetStressUnit(uint8_t S) { Call("Stress", S); }
    void SetAreaUnit(uint8_t S) { Call("Area", S); }
    void SetInertiaUnit(uint8_t S) { Call("Inertia", S); }
    void SetSectionUnit(uint8_t S) { Call("Section", S); }
    void SetAngleUnit(uint8_t S) { Call("Angle", S); }
};

} // namespace

TEST_F(TWindowCommandsTest, UnitsPageWritesDecimalsThenTheSettersInOrder)
{
    TUnitsPageValues Page;
    Page.LengthUnit = 1, Page.AreaUnit = 2, Page.SectionUnit = 3, Page.ForceUnit = 4, Page.MomentUnit = 5;
    Page.StressUnit = 6, Page.AngleUnit = 7;
    Page.LengthDecimals = 1, Page.AreaDecimals = 2, Page.SectionDecimals = 3, Page.ForceDecimals = 4;
    Page.MomentDecimals = 5, Page.StressDecimals = 6, Page.RatioDecimals = 7, Page.AngleDecimals = 8;
    TUnitsRecorder Units;
    ApplyUnitsPage(Page, Units);
    EXPECT_EQ(Units.Calls, (std::vector<std::string>{"Length 1", "Force 4", "Moment 5", "Stress 6", "Area 2",
                                                      "Inertia 3", "Section 3", "Angle 7"}));
    const uint8_t Decimals[] = {Units.LengthDecimals, Units.AreaDecimals,  Units.InertiaDecimals,
                                Units.SectionDecimals, Units.ForceDecimals, Units.MomentDecimals,
                                Units.StressDecimals, Units.RatioDecimals, Units.AngleDecimals};
    // One control gives second moments and section moduli their decimals.
    EXPECT_EQ(std::vector<uint8_t>(std::begin(Decimals), std::end(Decimals)),
              (std::vector<uint8_t>{1, 2, 3, 3, 4, 5, 6, 7, 8}));

    // The real units take the page as well.
    TUnit Real;
    ApplyUnitsPage(Page, Real);
    EXPECT_EQ(Real.LengthUnit, 1);
    EXPECT_EQ(Real.SectionUnit, 3);
    EXPECT_EQ(Real.InertiaDecimals, 3);
}

TEST_F(TWindowCommandsTest, ReportPageKeepsAFolderThatCannotBeMade)
{
    TMainSession& S = Start();
    S.Preferences().Language = 1;
    const fs::path Working = fs::current_path();

    TReportPageValues Page;
    Page.IsDraw = false;
    Page.IsLoads = false;
    Page.DataType = 1;
    Page.ResultsType = 1;
    // A relative folder is taken from the current one, with its trailing separator.
    fs::current_path(Folder);
    Page.Folder = "rel/dir";
    const bool Applied = S.ApplyReportPage(Page);
    fs::current_path(Working);
    EXPECT_TRUE(Applied);
    EXPECT_EQ(NotesDir, Folder / "rel" / "dir" / "");
    EXPECT_EQ(S.Preferences().NotesDir, NotesDir);
    EXPECT_TRUE(fs::is_directory(Folder / "rel" / "dir"));
    EXPECT_FALSE(S.Preferences().IsDraw);
    EXPECT_FALSE(S.Preferences().IsLoads);
    EXPECT_TRUE(S.Preferences().IsData);
    EXPECT_EQ(S.Preferences().DataType, 1);
    EXPECT_EQ(S.Preferences().WarningsType, 0);
    EXPECT_EQ(S.Preferences().ResultsType, 1);
    EXPECT_EQ(S.Preferences().Language, 1); // not the page's to change
    EXPECT_TRUE(Window.Errors.empty());

    // Below a plain file no folder can be made: 9208, the folder stays, the switches apply.
    std::ofstream(Folder / "plain") << "x";
    Page.Folder = Folder / "plain" / "notes";
    Page.IsDraw = true;
    EXPECT_FALSE(S.ApplyReportPage(Page));
    ASSERT_EQ(Window.Errors.size(), 1u);
    EXPECT_EQ(Window.Errors[0].rfind("[9208]", 0), 0u) << Window.Errors[0];
    EXPECT_NE(Window.Errors[0].find((Folder / "plain" / "notes").string()), std::string::npos);
    EXPECT_EQ(NotesDir, Folder / "rel" / "dir" / "");
    EXPECT_EQ(S.Preferences().NotesDir, NotesDir);
    EXPECT_TRUE(S.Preferences().IsDraw);

    // The folder helper itself: one trailing separator, dots resolved.
    EXPECT_EQ(NormalNotesFolder("/a/./b/../c"), fs::path("/a/c/"));
    EXPECT_EQ(NormalNotesFolder("/a/c/"), fs::path("/a/c/"));
}

TEST_F(TWindowCommandsTest, LanguagesPageAlwaysReloadsTheReportModule)
{
    TMainSession& S = Start();
    struct TCase
    {
        const char* Name;
        uint8_t Work, Report;
        std::vector<std::string> Loaded;
        uint8_t WorkAfter, ReportAfter;
    };
    const TCase Cases[] = {
        // Nothing changed: no dialog module, but the report module again.
        {"unchanged", 0, 0, {"VedoStrPL"}, 0, 0},
        // A report language of 2 is not one: the old one is reloaded.
        {"report 2", 0, 2, {"VedoStrPL"}, 0, 0},
        {"both English", 1, 1, {"VedoDlgEN", "VedoStrEN", "VedoStrEN"}, 1, 1},
        {"report Polish", 1, 0, {"VedoStrPL"}, 1, 0},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Modules.clear();
        S.ApplyLanguagesPage(Case.Work, Case.Report);
        EXPECT_EQ(Modules, Case.Loaded);
        EXPECT_EQ(S.WorkLanguage(), Case.WorkAfter);
        EXPECT_EQ(S.Preferences().Language, Case.ReportAfter);
        EXPECT_EQ(NoteStringsLib->Name(), Case.ReportAfter == 1 ? "VedoStrEN" : "VedoStrPL");
    }
    // A report module that cannot be loaded: a message, the old module and language stay.
    MissingModule = "VedoStrEN";
    S.ApplyLanguagesPage(1, 1);
    EXPECT_EQ(Window.Errors.size(), 1u);
    EXPECT_EQ(S.Preferences().Language, 0);
    EXPECT_EQ(NoteStringsLib->Name(), "VedoStrPL");
}

TEST_F(TWindowCommandsTest, OnlyTheFourSkinTagsApply)
{
    TMainSession& S = Start();
    for (int Tag : {3, 0, 2, 1})
    {
        SCOPED_TRACE(Tag);
        EXPECT_TRUE(S.ApplySkinTag(Tag));
        EXPECT_EQ(S.SkinStyle(), Tag);
        EXPECT_EQ(Window.Skin, Tag);
    }
    for (int Tag : {4, -1, 256})
    {
        SCOPED_TRACE(Tag);
        EXPECT_FALSE(S.ApplySkinTag(Tag));
        EXPECT_EQ(S.SkinStyle(), 1);
        EXPECT_EQ(Window.Skin, 1);
    }
}
