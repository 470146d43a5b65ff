// The hooks a program's profile may set. Each test sets one or a few on the beam fixture and
// shows that start-up, open, save, calculate, report, help and caption take them; with none
// set, the fixture is the beam program the other tests pin.
#include "SessionFixture.h"

#include "Loads.h"
#include "NotePreferences.h"

namespace {

class TProfileHooksTest : public TSessionTest
{
protected:
    void SetUp() override
    {
        TSessionTest::SetUp();
        Profile.Codes[CodeEC3].NewConnection = [this] { return std::make_unique<TLoggedEC3>(&Window.Log); };
        Profile.MaxRatio = [](const TConnection&) { return 0.5; };
    }
    // A project of the current connection saved under Name with Category, then a fresh start.
    fs::path ProjectWithCategory(const std::string& Name, uint8_t Category, const std::string& Settings)
    {
        TProgramProfile Saved = Profile;
        Profile.AcceptedCategories = {0, 1, 2, 3, 4, 5};
        Start({}, Settings);
        Session->Connection().Category = Category;
        const fs::path File = SaveAs(Name);
        Session.reset();
        Profile = std::move(Saved);
        return File;
    }
    std::string Ini() const { return ReadText(Folder / "Vedo.ini"); }
};

TEST_F(TProfileHooksTest, AFixedCodeIgnoresTheSettingsAndKeepsTheirCode)
{
    Profile.FixedCode = CodeEC3;
    TMainSession& S = Start({}, "[Calculate]\nCode=0\n");
    EXPECT_EQ(S.Code(), CodeEC3);
    EXPECT_NE(dynamic_cast<TBeamToGirderColumnEC3*>(&S.Connection()), nullptr);
    EXPECT_FALSE(S.CodeChoice());
    EXPECT_FALSE(S.SwitchCode(CodePN90));
    EXPECT_EQ(S.Code(), CodeEC3);
    S.ShutDown();
    EXPECT_NE(Ini().find("Code=0"), std::string::npos) << Ini();

    // Without the key in the file, none is written.
    Session.reset();
    fs::remove(Folder / "Vedo.ini");
    Start();
    Session->ShutDown();
    EXPECT_EQ(Ini().find("Code="), std::string::npos) << Ini();
}

TEST_F(TProfileHooksTest, AStartCodeIgnoresTheSettingsYetSwitchesAndWritesTheCodeInUse)
{
    Profile.StartCode = CodePN90;
    TMainSession& S = Start({}, "[Calculate]\nCode=1\n");
    EXPECT_EQ(S.Code(), CodePN90);
    EXPECT_EQ(dynamic_cast<TBeamToGirderColumnEC3*>(&S.Connection()), nullptr);
    EXPECT_TRUE(S.CodeChoice());
    S.ShutDown();
    EXPECT_NE(Ini().find("Code=0"), std::string::npos) << Ini();

    Session.reset();
    TMainSession& Again = Start({}, "[Calculate]\nCode=1\n");
    ASSERT_TRUE(Again.SwitchCode(CodeEC3));
    Again.ShutDown();
    EXPECT_NE(Ini().find("Code=1"), std::string::npos) << Ini();
}

// A program that leaves the code to the others: no key when the file had none, and another
// program's Calculate section byte for byte, also after a switch in this run.
TEST_F(TProfileHooksTest, LeavingTheSettingsCodeWritesNoCodeAndKeepsTheOthersSection)
{
    Profile.StartCode = CodePN90;
    Profile.LeaveSettingsCode = true;
    Start({}, "[Lang]\nWork=0\n");
    ASSERT_TRUE(Session->SwitchCode(CodeEC3));
    Session->ShutDown();
    EXPECT_EQ(Ini().find("Calculate"), std::string::npos) << Ini();
    EXPECT_EQ(Ini().find("Code"), std::string::npos) << Ini();

    Session.reset();
    const std::string Theirs = "[Calculate]\nCode = 1\n; kept\nMode=7\n";
    TMainSession& S = Start({}, Theirs);
    EXPECT_EQ(S.Code(), CodePN90);
    S.ShutDown();
    EXPECT_EQ(Ini().rfind(Theirs, 0), 0u) << Ini();
}

TEST_F(TProfileHooksTest, AFixedCodeRefusesAProjectOfTheOtherCodesLayout)
{
    // A PN-90 project, saved by the unfixed program.
    Start({}, "[Calculate]\nCode=0\n");
    const fs::path File = SaveAs("pn90.qrn");
    Session.reset();

    Profile.FixedCode = CodeEC3;
    TMainSession& S = Start({}, "[Calculate]\nCode=0\n");
    const std::vector<uint8_t> Before = State();
    Window.Errors.clear();
    EXPECT_FALSE(S.OpenFile(File, true));
    EXPECT_EQ(Window.Errors.size(), 1u);
    EXPECT_TRUE(Window.Notices.empty());
    EXPECT_EQ(State(), Before);
    EXPECT_TRUE(S.CurrentFile().empty());
}

TEST_F(TProfileHooksTest, AcceptedCategoriesDecideWhichProjectsOpen)
{
    const fs::path Rigid = ProjectWithCategory("rigid.qrn", 4, "[Calculate]\nCode=1\n");
    const fs::path Bearing = ProjectWithCategory("bearing.qrn", 1, "[Calculate]\nCode=1\n");

    // The default: the bearing categories 0-2 only.
    Start({}, "[Calculate]\nCode=1\n");
    EXPECT_FALSE(Session->OpenFile(Rigid, true));
    EXPECT_TRUE(Session->OpenFile(Bearing, true));
    Session.reset();

    Profile.AcceptedCategories = {3, 4, 5};
    Start({}, "[Calculate]\nCode=1\n");
    Window.Errors.clear();
    EXPECT_TRUE(Session->OpenFile(Rigid, true));
    EXPECT_EQ(Session->Connection().Category, 4);
    EXPECT_FALSE(Session->OpenFile(Bearing, true));
    ASSERT_EQ(Window.Errors.size(), 1u);
    EXPECT_NE(Window.Errors[0].find("Category = 1"), std::string::npos) << Window.Errors[0];
    EXPECT_EQ(Session->CurrentFile(), Rigid);
}

TEST_F(TProfileHooksTest, OpenAndGeometryTakeTheirSwitchesAndTheAfterOpenHook)
{
    Start({}, "[Calculate]\nCode=1\n");
    const fs::path File = SaveAs("joint.qrn");
    Session.reset();

    Profile.UpdateGeometryOnOpen = false;
    Profile.GeometryCommandUpdates = false;
    int Derived = 0;
    std::optional<std::string> Refusal;
    Profile.AfterOpen = [&](TConnection& C) {
        ++Derived;
        EXPECT_NE(&C, &Session->Connection()); // the new object, before it replaces the open one
        return Refusal;
    };
    TMainSession& S = Start({}, "[Calculate]\nCode=1\n");
    Window.Log.clear();
    EXPECT_TRUE(S.OpenFile(File, true));
    EXPECT_EQ(Derived, 1);
    EXPECT_EQ(std::count(Window.Log.begin(), Window.Log.end(), "UpdateGeometry"), 0);

    Window.Log.clear();
    S.GeometryCommand();
    EXPECT_EQ(Window.Log, (std::vector<std::string>{"CheckGeometry", "ShowGeometryMessages 0"}));

    // A derivation that fails refuses the file with its reason; the open project stays.
    Refusal = "the node has no chord";
    const std::vector<uint8_t> Before = State();
    Window.Errors.clear();
    EXPECT_FALSE(S.OpenFile(File, true));
    ASSERT_EQ(Window.Errors.size(), 1u);
    EXPECT_NE(Window.Errors[0].find("the node has no chord"), std::string::npos);
    EXPECT_EQ(State(), Before);

    // A derivation of its own replaces UpdateGeometry before the check.
    Session.reset();
    Profile.GeometryCommandUpdates = true;
    Profile.DeriveForGeometry = [&](TConnection&) { Window.Log.push_back("Derive"); };
    Start({}, "[Calculate]\nCode=1\n");
    Window.Log.clear();
    Session->GeometryCommand();
    EXPECT_EQ(Window.Log, (std::vector<std::string>{"Derive", "CheckGeometry", "ShowGeometryMessages 0"}));
}

TEST_F(TProfileHooksTest, CalculateTakesTheStepsTheLoadsAndTheIncompleteVerdict)
{
    Profile.CheckGeometryOnCalculate = false;
    Profile.SendLoadsOnCalculate = true;
    TLoadValues Stored{1, 2, 3, 4, 5, 6};
    std::vector<TLoadValues> Written;
    Profile.ReadLoads = [&](const TConnection&) { return Stored; };
    Profile.WriteLoads = [&](TConnection&, const TLoadValues& L) { Written.push_back(L); };
    std::optional<std::string> Reason = "the column web in compression";
    Profile.IncompleteReason = [&](const TConnection&) { return Reason; };
    Profile.LoadPictures = [](uint8_t Code, const TConnection& C) {
        return std::pair<uint16_t, uint16_t>{uint16_t(9000 + Code), uint16_t(9100 + C.SupportPosition)};
    };
    Start({}, "[Calculate]\nCode=1\n");
    const TLoadValues Answer{10, 20, 30, 40, 50, 60};
    Window.LoadsAnswer = Answer;
    const auto& Beam = dynamic_cast<const TBeamLoads&>(*Session->Connection().Loads);
    const double VdBefore = Beam.Vd;

    Session->Calculate();
    ASSERT_EQ(Window.LoadsRequests.size(), 1u);
    EXPECT_EQ(Window.LoadsRequests[0].Loads, Stored);
    EXPECT_EQ(Window.LoadsRequests[0].DesignPictureId, 9001);
    EXPECT_EQ(Window.LoadsRequests[0].CharacteristicPictureId, 9100 + spColumnFlange);
    EXPECT_EQ(Written, std::vector<TLoadValues>{Answer});
    EXPECT_EQ(Beam.Vd, VdBefore); // the program's own loads hook took the forces
    EXPECT_EQ(Window.Log, (std::vector<std::string>{"AskLoads", "UpdateGeometry", "SendLoads", "Calculate",
                                                    "NewReport 000", "ShowIncomplete the column web in compression",
                                                    "~Report"}));
    EXPECT_TRUE(Window.StatusRatios.empty());

    // Complete again: the ratio decides as before.
    Reason.reset();
    Window.Log.clear();
    Session->Calculate();
    EXPECT_EQ(std::count(Window.Log.begin(), Window.Log.end(), "ShowReport"), 1);
}

TEST_F(TProfileHooksTest, RewriteReportWritesTheCurrentResultsAgain)
{
    Start({}, "[Calculate]\nCode=1\n");
    Window.Log.clear();
    EXPECT_TRUE(Session->RewriteReport());
    EXPECT_EQ(Window.Log.front(), "NewReport 000");
    EXPECT_EQ(std::count(Window.Log.begin(), Window.Log.end(), "WriteResults"), 1);
    EXPECT_EQ(std::count(Window.Log.begin(), Window.Log.end(), "ShowReport"), 1);
    EXPECT_EQ(std::count(Window.Log.begin(), Window.Log.end(), "Calculate"), 0);
}

TEST_F(TProfileHooksTest, NamesCaptionDrawingAboutAndFiltersFollowTheirHooks)
{
    Profile.FileNameFor = [](TConnection& C) { return "node/" + std::to_string(C.SupportPosition); };
    Profile.CaptionIdFor = [](const TConnection&) -> uint16_t { return 9999; };
    Profile.DrawingFileFor = [](const TConnection& C) { return "Kind" + std::to_string(C.SupportPosition) + "Draw.bmp"; };
    Profile.AboutFor = [](const TConnection&) { return std::pair<uint16_t, uint16_t>{9001, 9002}; };
    Profile.OpenFilterStringId = 9003;
    Profile.OpenFilterTail = " (*.qrn *.txt)";
    TMainSession& S = Start({}, "[Calculate]\nCode=1\n");
    EXPECT_EQ(S.DefaultFileName(), "node-" + std::to_string(spColumnFlange));
    EXPECT_EQ(S.Caption().rfind("[9999]", 0), 0u) << S.Caption();
    EXPECT_EQ(S.DrawingFileName(), "Kind" + std::to_string(spColumnFlange) + "Draw.bmp");
    EXPECT_EQ(S.AboutBox(), (std::pair<uint16_t, uint16_t>{9001, 9002}));
    EXPECT_EQ(S.OpenFilter(), "[9003] (*.qrn *.txt)");
    EXPECT_EQ(S.SaveFilter(), "[144] Quorlin (*.qrn)");

    Window.Log.clear();
    EXPECT_TRUE(S.RewriteReport());
    EXPECT_EQ(std::count(Window.Log.begin(), Window.Log.end(),
                         "SaveDrawing Kind" + std::to_string(spColumnFlange) + "Draw.bmp"),
              1);
}

TEST_F(TProfileHooksTest, WithoutHooksTheFixtureNamesAsTheBeamProgram)
{
    TMainSession& S = Start({}, "[Calculate]\nCode=1\n");
    EXPECT_EQ(S.DrawingFileName(), "QuorlinDraw.bmp");
    EXPECT_EQ(S.AboutBox(), (std::pair<uint16_t, uint16_t>{195, 436}));
    EXPECT_EQ(S.OpenFilter(), S.SaveFilter());
    EXPECT_TRUE(S.CodeChoice());
}

TEST_F(TProfileHooksTest, AConnectionThatCannotBeMadeLeavesTheSessionWithoutOne)
{
    Profile.Codes[CodeEC3].NewConnection = []() -> std::unique_ptr<TConnection> {
        throw std::runtime_error("class not registered: Server.Joint");
    };
    TMainSession& S = Start({}, "[Calculate]\nCode=1\n");
    EXPECT_FALSE(S.HasConnection());
    ASSERT_EQ(Window.Errors.size(), 1u);
    EXPECT_NE(Window.Errors[0].find("class not registered"), std::string::npos);
    EXPECT_EQ(Window.Bound, nullptr);

    // Every joint command does nothing, and says nothing more.
    Window.LoadsAnswer = TLoadValues{};
    Window.SaveAnswers = {Folder / "x.qrn"};
    Window.OpenAnswer = Folder / "x.qrn";
    S.Calculate();
    S.GeometryCommand();
    EXPECT_FALSE(S.Save());
    EXPECT_FALSE(S.SaveAs());
    EXPECT_FALSE(S.OpenCommand());
    EXPECT_FALSE(S.SwitchCode(CodePN90));
    EXPECT_FALSE(S.RewriteReport());
    EXPECT_EQ(S.DefaultFileName(), "");
    EXPECT_TRUE(Window.LoadsRequests.empty());
    EXPECT_EQ(Window.Errors.size(), 1u);
    EXPECT_FALSE(fs::exists(Folder / "x.qrn"));
    // The settings still go back.
    S.ShutDown();
    EXPECT_NE(Ini().find("Code=1"), std::string::npos);

    // The program may say it in its own words, from what the factory threw.
    Session.reset();
    Window.Errors.clear();
    Profile.NoConnectionMessage = [](const std::exception& Error) {
        return std::string("No server here (") + Error.what() + ")";
    };
    Start({}, "[Calculate]\nCode=1\n");
    ASSERT_EQ(Window.Errors.size(), 1u);
    EXPECT_EQ(Window.Errors[0], "No server here (class not registered: Server.Joint)");
}

TEST(TProfileProblems, AnInconsistentProfileIsNamed)
{
    std::vector<std::string> Log;
    TProgramProfile Good = BeamProfile(Log);
    EXPECT_TRUE(ProfileProblems(Good).empty());

    TProgramProfile NoReport = Good;
    NoReport.Codes[CodePN90].NewReport = nullptr;
    EXPECT_EQ(ProfileProblems(NoReport).size(), 1u);

    // A code not offered needs no classes.
    TProgramProfile Fixed = Good;
    Fixed.FixedCode = CodeEC3;
    Fixed.Codes[CodePN90] = {};
    EXPECT_TRUE(ProfileProblems(Fixed).empty());
    Fixed.Codes[CodeEC3].NewConnection = nullptr;
    EXPECT_EQ(ProfileProblems(Fixed).size(), 1u);

    TProgramProfile BadCategory = Good;
    BadCategory.AcceptedCategories = {6};
    EXPECT_EQ(ProfileProblems(BadCategory).size(), 1u);
}

} // namespace
