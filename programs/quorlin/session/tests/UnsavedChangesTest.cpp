// Unsaved changes: what sets and clears them, the caption's mark, and the question before a
// project with changes is closed by another one.
#include "SessionFixture.h"

namespace {

bool Marked(const std::string& Caption) { return Caption.ends_with(" *"); }

TEST_F(TSessionTest, EveryModelChangeMarksTheProjectAndSaveOrOpenClearsIt)
{
    Start();
    EXPECT_FALSE(Session->RefreshModified());
    EXPECT_FALSE(Marked(Window.Caption)) << Window.Caption;

    // A field edit, and the same edit taken back: the bytes decide, not the keystrokes.
    Beam(Session->Connection()).Gap = 33;
    EXPECT_TRUE(Session->RefreshModified());
    EXPECT_EQ(Window.Caption, "Połączenie belka słup  PN-90/B-03200 *");
    Beam(Session->Connection()).Gap = 20;
    EXPECT_FALSE(Session->RefreshModified());
    EXPECT_EQ(Window.Caption, "Połączenie belka słup  PN-90/B-03200");

    // Saving clears the mark.
    Beam(Session->Connection()).Gap = 33;
    const fs::path File = SaveAs("a.qrn");
    EXPECT_FALSE(Session->IsModified());
    EXPECT_EQ(Window.Caption, "Połączenie belka słup  \"a.qrn\"  PN-90/B-03200");

    // Confirmed loads belong to the project, whatever the calculation makes of them.
    Window.LoadsAnswer = TLoadValues{1000, 20000, 0, 0, 0, 0};
    Session->Calculate();
    EXPECT_TRUE(Session->IsModified());
    EXPECT_TRUE(Marked(Window.Caption)) << Window.Caption;
    ASSERT_TRUE(Session->Save());
    EXPECT_FALSE(Marked(Window.Caption)) << Window.Caption;
    // A cancelled loads dialog changes nothing.
    Window.LoadsAnswer.reset();
    Session->Calculate();
    EXPECT_FALSE(Session->IsModified());

    // The code switch and the partial factors.
    ASSERT_TRUE(Session->SwitchCode(CodeEC3));
    EXPECT_TRUE(Session->IsModified());
    ASSERT_TRUE(Session->Save());
    TPartialFactors Factors = Session->CurrentFactors();
    Factors.GammaM2 = 1.3;
    ASSERT_TRUE(Session->ApplyCodeDialog(CodeEC3, Factors));
    EXPECT_TRUE(Session->IsModified());

    // Opening a file (here the saved one) starts without changes.
    ASSERT_TRUE(Session->OpenFile(File, true));
    EXPECT_FALSE(Session->IsModified());
    EXPECT_FALSE(Marked(Window.Caption)) << Window.Caption;
    EXPECT_TRUE(Window.SaveChangesQuestions.empty());
}

TEST_F(TSessionTest, OpeningAnotherProjectAsksToSaveTheChanges)
{
    Start();
    Beam(Session->Connection()).Gap = 44;
    const fs::path Other = SaveAs("other.qrn");
    Beam(Session->Connection()).Gap = 33;
    const fs::path Current = SaveAs("a.qrn");
    const std::vector<uint8_t> Saved = ReadBytes(Current);

    // Without changes Open asks nothing.
    Window.OpenAnswer = Current;
    Window.Log.clear();
    ASSERT_TRUE(Session->OpenCommand());
    EXPECT_EQ(std::count(Window.Log.begin(), Window.Log.end(), "AskSaveChanges"), 0);

    struct TCase
    {
        const char* Name;
        TSaveChangesAnswer Answer;
        bool Opens;        // the open dialog comes and the other project is read
        double SavedGap;   // what a.qrn holds afterwards
    };
    const TCase Cases[] = {
        {"Cancel", TSaveChangesAnswer::Cancel, false, 33},
        {"Discard", TSaveChangesAnswer::Discard, true, 33},
        {"Save", TSaveChangesAnswer::Save, true, 55},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        WriteBytes(Current, Saved);
        ASSERT_TRUE(Session->OpenFile(Current, false));
        Beam(Session->Connection()).Gap = 55;
        Window.Log.clear();
        Window.SaveChangesQuestions.clear();
        Window.SaveChangesAnswer = Case.Answer;
        Window.OpenAnswer = Other;

        EXPECT_EQ(Session->OpenCommand(), Case.Opens);
        EXPECT_EQ(Window.Log.front(), "CommitEdit"); // the field being edited counts
        ASSERT_EQ(Window.SaveChangesQuestions.size(), 1u);
        EXPECT_EQ(Window.SaveChangesQuestions[0].Text, "[9330] \"a.qrn\"");
        EXPECT_EQ(Window.SaveChangesQuestions[0].Save, "[9331]");
        EXPECT_EQ(Window.SaveChangesQuestions[0].Discard, "[9332]");
        EXPECT_EQ(Window.SaveChangesQuestions[0].Cancel, "[9333]");
        EXPECT_EQ(std::count(Window.Log.begin(), Window.Log.end(), "AskOpenFile"), Case.Opens ? 1 : 0);
        EXPECT_EQ(Session->CurrentFile(), Case.Opens ? Other : Current);
        EXPECT_EQ(Beam(Session->Connection()).Gap, Case.Opens ? 44 : 55); // Cancel keeps the edit
        EXPECT_EQ(Session->IsModified(), !Case.Opens);
        EXPECT_TRUE(Window.Errors.empty()) << Window.Errors.front();

        ASSERT_TRUE(Session->OpenFile(Current, false));
        EXPECT_EQ(Beam(Session->Connection()).Gap, Case.SavedGap);
    }

    // A new project with changes: the save dialog comes; cancelling it keeps everything.
    Session->ShutDown();
    Start();
    Beam(Session->Connection()).Gap = 55;
    Window.SaveChangesQuestions.clear();
    Window.SaveChangesAnswer = TSaveChangesAnswer::Save;
    Window.SaveAnswers = {std::nullopt};
    Window.Log.clear();
    EXPECT_FALSE(Session->OpenCommand());
    ASSERT_EQ(Window.SaveChangesQuestions.size(), 1u);
    EXPECT_EQ(Window.SaveChangesQuestions[0].Text, "[9338]");
    EXPECT_EQ(std::count(Window.Log.begin(), Window.Log.end(), "AskSaveFile"), 1);
    EXPECT_EQ(std::count(Window.Log.begin(), Window.Log.end(), "AskOpenFile"), 0);
    EXPECT_EQ(Beam(Session->Connection()).Gap, 55);
    EXPECT_TRUE(Session->IsModified());
}

} // namespace
