// The calculate command and the geometry command.
#include "SessionFixture.h"

#include <cmath>
#include <limits>

#include "NotePreferences.h"

namespace {

class TCalculateTest : public TSessionTest
{
protected:
    void SetUp() override
    {
        TSessionTest::SetUp();
        Profile.Codes[CodeEC3].NewConnection = [this] { return std::make_unique<TLoggedEC3>(&Window.Log); };
        Profile.MaxRatio = [this](const TConnection&) { return Ratio; };
        Profile.ValidateForCalculation = [](const TConnection& C) {
            std::vector<std::string> Problems;
            TProfile& Section = *Beam(const_cast<TConnection&>(C)).Beam;
            if (const TSectionCheck Check = Section.ValidateForCalculation(); !Check.Valid())
                Problems.push_back(Check.Message(Section.Name));
            return Problems;
        };
        Start({}, "[Calculate]\nCode=1\n");
        Window.LoadsAnswer = Answer;
    }
    void Switches(bool On)
    {
        NotePreferences->IsProjectInfo = NotePreferences->IsDraw = NotePreferences->IsData = On;
        NotePreferences->IsWarnings = NotePreferences->IsLoads = NotePreferences->IsResults = On;
    }
    TLoadValues Loaded() const
    {
        const auto& L = dynamic_cast<const TBeamLoads&>(*Session->Connection().Loads);
        return {L.Nd, L.Vd, L.Md, L.Nk, L.Vk, L.Mk};
    }
    double Ratio = 0.5;
    const TLoadValues Answer{1e3, 2e5, 3e7, 4e3, 5e5, 6e7};
};

const std::vector<std::string> Steps = {"AskLoads", "UpdateGeometry", "CheckGeometry", "Calculate", "NewReport 000"};
const std::vector<std::string> FullReport = {"WriteHeader",   "SaveDrawing QuorlinDraw.bmp", "WriteDrawing", "WriteData",
                                             "WriteWarnings", "WriteLoads",                  "WriteResults", "ShowReport"};

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> Parts)
{
    std::vector<std::string> All;
    for (const auto& Part : Parts)
        All.insert(All.end(), Part.begin(), Part.end());
    return All;
}

TEST_F(TCalculateTest, TheRatioChoosesBetweenReportAndStatus)
{
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const double Inf = std::numeric_limits<double>::infinity();
    struct TCase
    {
        const char* Name;
        bool SwitchesOn;
        double Ratio;
        int Presses;
        std::vector<std::string> Expected;
    };
    const TCase Cases[] = {
        {"switches off: the header alone", false, 0.5, 0, Join({Steps, {"WriteHeader", "ShowReport", "~Report"}})},
        {"exactly 1.0 passes", true, 1.0, 0, Join({Steps, FullReport, {"~Report"}})},
        {"1.0001 fails; the status report has the results", false, 1.0001, 1,
         Join({Steps, {"ShowStatus", "WriteHeader", "WriteResults", "ShowReport", "~Report"}})},
        {"NaN fails; the button may be pressed again", true, NaN, 2,
         Join({Steps, {"ShowStatus"}, FullReport, FullReport, {"~Report"}})},
        {"infinity fails", true, Inf, 0, Join({Steps, {"ShowStatus", "~Report"}})},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Switches(Case.SwitchesOn);
        Ratio = Case.Ratio;
        Window.StatusPresses = Case.Presses;
        Window.Log.clear();
        Window.Reports.clear();
        fs::remove(Folder / "VedoNotes" / "Note.html");
        Session->Calculate();
        EXPECT_EQ(Window.Log, Case.Expected);
        EXPECT_EQ(Loaded(), Answer);
        for (const fs::path& Report : Window.Reports) {
            EXPECT_EQ(Report, Folder / "VedoNotes" / "Note.html");
            EXPECT_TRUE(fs::exists(Report));
        }
        if (std::isnan(Case.Ratio) || Case.Ratio > 1) {
            EXPECT_TRUE(std::isnan(Window.StatusRatios.back()) || Window.StatusRatios.back() == Case.Ratio);
        }
    }
    // The loads dialog was opened with the connection's forces and the EN pictures of a
    // column-flange support.
    const TLoadsRequest& Request = Window.LoadsRequests.back();
    EXPECT_EQ(Request.Loads, Answer);
    EXPECT_EQ(Request.Subscript, "Ed");
    EXPECT_EQ(Request.DesignPictureId, 577);
    EXPECT_EQ(Request.CharacteristicPictureId, 578);
}

// A calculation that recorded no ratio passes nothing: its +infinity opens the status dialog,
// told that nothing was checked; a failing ratio does not say so.
TEST_F(TCalculateTest, NothingCheckedIsShownAsSuch)
{
    const double Inf = std::numeric_limits<double>::infinity();
    bool Nothing = false;
    Profile.CheckedNothing = [&Nothing](const TConnection&) { return Nothing; };
    Session.reset(); // the profile is the session's copy: start again with this one
    Start({}, "[Calculate]\nCode=1\n");
    Window.LoadsAnswer = Answer;
    for (const bool Empty : {true, false})
    {
        SCOPED_TRACE(Empty);
        Nothing = Empty;
        Ratio = Empty ? Inf : 1.5;
        Window.StatusCheckedNothing.clear();
        Session->Calculate();
        ASSERT_EQ(Window.StatusCheckedNothing.size(), 1u);
        EXPECT_EQ(Window.StatusCheckedNothing.back(), Empty);
    }
}

TEST_F(TCalculateTest, NothingIsCalculatedWithoutConfirmedValidLoads)
{
    const TLoadValues Before = Loaded();
    struct TCase
    {
        const char* Name;
        bool Confirm;
        bool Invalid;
        bool Throws;
        bool ReportFolderBlocked;
        std::vector<std::string> Expected;
        bool LoadsTaken;
    };
    const TCase Cases[] = {
        {"cancelled", false, false, false, false, {"AskLoads"}, false},
        {"refused input", true, true, false, false, {"AskLoads", "Error"}, true},
        {"a calculation that throws", true, false, true, false,
         {"AskLoads", "UpdateGeometry", "CheckGeometry", "Calculate", "Error"}, true},
        {"a report folder that cannot be made", true, false, false, true,
         {"AskLoads", "UpdateGeometry", "CheckGeometry", "Calculate", "Error"}, true},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        auto& Loads = dynamic_cast<TBeamLoads&>(*Session->Connection().Loads);
        Loads.Nd = Before.Nd, Loads.Vd = Before.Vd, Loads.Md = Before.Md;
        Loads.Nk = Before.Nk, Loads.Vk = Before.Vk, Loads.Mk = Before.Mk;
        Window.LoadsAnswer = Case.Confirm ? std::optional<TLoadValues>(Answer) : std::nullopt;
        TLoggedEC3::Throw = Case.Throws;
        Session->Connection().Category = 0;
        if (Case.Invalid)
            Beam(Session->Connection()).Beam->Height = 0; // the profile's check refuses it
        else
            Beam(Session->Connection()).Beam->Height = 270;
        fs::remove_all(Folder / "VedoNotes");
        if (Case.ReportFolderBlocked)
            std::ofstream(Folder / "VedoNotes") << "a file where the folder should be";
        Window.Log.clear();
        Window.Errors.clear();
        Window.Reports.clear();
        Session->Calculate();
        EXPECT_EQ(Window.Log, Case.Expected);
        EXPECT_EQ(Loaded(), Case.LoadsTaken ? Answer : Before);
        EXPECT_TRUE(Window.Reports.empty());
        if (Case.ReportFolderBlocked) {
            ASSERT_EQ(Window.Errors.size(), 1u);
            EXPECT_EQ(Window.Errors[0].rfind("[9208] " + (Folder / "VedoNotes").string(), 0), 0u) << Window.Errors[0];
        }
        fs::remove_all(Folder / "VedoNotes");
    }
}

TEST_F(TCalculateTest, TheGeometryCommandDerivesTheGeometryFirst)
{
    Session->GeometryCommand();
    ASSERT_EQ(Window.Log.size(), 3u);
    EXPECT_EQ(Window.Log[0], "UpdateGeometry");
    EXPECT_EQ(Window.Log[1], "CheckGeometry");
    EXPECT_EQ(Window.Log[2].rfind("ShowGeometryMessages ", 0), 0u);
}

TEST_F(TCalculateTest, OnlyTheMenuOpenDerivesTheGeometry)
{
    const fs::path File = SaveAs("p.qrn");
    Session->ShutDown();
    Start({File.string()});
    EXPECT_EQ(std::count(StartLog.begin(), StartLog.end(), "UpdateGeometry"), 0);
    Window.OpenAnswer = File;
    ASSERT_TRUE(Session->OpenCommand());
    EXPECT_EQ(std::count(Window.Log.begin(), Window.Log.end(), "UpdateGeometry"), 1);
}

} // namespace

namespace {

// A report that breaks off leaves the folder as it found it: the Note.html there may be the
// one another program has just shown.
TEST_F(TCalculateTest, AFailedReportRemovesNothingButItsOwnTemporary)
{
    Switches(true);
    const fs::path Notes = Folder / "VedoNotes";
    for (bool Status : {false, true}) {
        SCOPED_TRACE(Status ? "from the status dialog" : "a passed connection");
        Ratio = Status ? 2.0 : 0.5;
        Window.StatusPresses = 1;
        std::ofstream(Notes / "Note.html", std::ios::binary | std::ios::trunc) << "another program's report";
        std::ofstream(Notes / "QuorlinDraw.bmp", std::ios::binary | std::ios::trunc) << "its drawing";
        Window.DrawingFails = true;
        Window.Errors.clear();
        Window.Reports.clear();
        Session->Calculate();
        EXPECT_EQ(Window.Errors, (std::vector<std::string>{"the drawing cannot be saved"}));
        EXPECT_TRUE(Window.Reports.empty());
        EXPECT_EQ(ReadText(Notes / "Note.html"), "another program's report");
        EXPECT_EQ(ReadText(Notes / "QuorlinDraw.bmp"), "its drawing");
        for (const auto& Entry : fs::directory_iterator(Notes))
            EXPECT_NE(Entry.path().filename().string()[0], '.') << "a temporary is left: " << Entry.path();
    }
}

} // namespace
