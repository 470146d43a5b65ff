// The shared main window takes each window part and profile hook a later program sets: the
// start without a connection, the frame's help page, the program's loads dialog, the second
// frame, the colour hook, the fixed code and the hidden report folder. Quorlin's profile
// and parts underneath, so only the hook under test differs from a real program.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ConnectionFrame.h"
#include "DialogStrings.h"
#include "EditColor.h"
#include "LoadsForm.h"
#include "MainForm.h"
#include "MainWindowFixture.h"
#include "PrefPages.h"
#include "PreferencesForm.h"
#include "QuorlinProfile.h"
#include "StatusForm.h"

namespace fs = std::filesystem;

namespace {

class THelpFrame : public ui::TConnectionFrame
{
public:
    using TConnectionFrame::TConnectionFrame;
    int HelpContext() const override { return Context; }
    int Context = 0;
};

class TWindowHooksTest : public uitest::TMainWindowFixture
{
protected:
    void SetUp() override
    {
        TMainWindowFixture::SetUp();
        std::ofstream(Root / "Vedo.ini") << "[Calculate]\nCode=1\n";
        Fake.ExecScript = [this](QDialog& Dialog) { return Script ? Script(Dialog) : int(QDialog::Rejected); };
    }
    ui::TMainForm& Start(const std::vector<std::string>& Arguments = {})
    {
        Form = std::make_unique<ui::TMainForm>(Profile, Parts, Options);
        EXPECT_EQ(Form->StartUp(Arguments), 0);
        Form->show();
        return *Form;
    }

    TProgramProfile Profile = quorlin::QuorlinProfile();
    ui::TWindowParts Parts = quorlin::QuorlinWindowParts();
    std::function<int(QDialog&)> Script;
};

TEST_F(TWindowHooksTest, AConnectionThatCannotBeMadeOpensTheWindowWithTheJointCommandsDisabled)
{
    Profile.Codes[CodeEC3].NewConnection = []() -> std::unique_ptr<TConnection> {
        throw std::runtime_error("class not registered: Server.Joint (ComRegistry.ini)");
    };
    ui::TMainForm& F = Start();
    EXPECT_TRUE(F.isVisible());
    ASSERT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_TRUE(Fake.Boxes[0].Text.contains("class not registered"));
    for (QPushButton* Joint : {F.CalculateBitBtn, F.GeometryBitBtn, F.DrawBitBtn, F.OpenGLBitBtn})
        EXPECT_FALSE(Joint->isEnabled()) << Joint->objectName().toStdString();
    for (QAction* Joint : {F.OpenItem, F.SaveItem, F.SaveAsItem, F.CodeItem})
        EXPECT_FALSE(Joint->isEnabled()) << Joint->objectName().toStdString();
    EXPECT_TRUE(F.CancelBitBtn->isEnabled());
    EXPECT_TRUE(F.LanguagesItem->isEnabled());
    EXPECT_FALSE(F.Frame()->isVisible());
    EXPECT_FALSE(F.NoConnectionLabel->isVisible()); // the profile names no status text
    // Triggered anyway (a shortcut), the commands do nothing and say nothing.
    F.CalculateBitBtnClick();
    F.SaveItemClick();
    F.DrawBitBtnClick();
    EXPECT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_EQ(Fake.ExecCount, 0);
}

TEST_F(TWindowHooksTest, WithoutAConnectionTheProgramsOwnMessageAndStatusTextShow)
{
    Profile.Codes[CodeEC3].NewConnection = []() -> std::unique_ptr<TConnection> {
        throw std::runtime_error("not registered");
    };
    Profile.NoConnectionMessage = [](const std::exception& Error) { return std::string("Own: ") + Error.what(); };
    Profile.NoConnectionStatusId = 17;
    ui::TMainForm& F = Start();
    ASSERT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_EQ(Fake.Boxes[0].Text, "Own: not registered");
    EXPECT_TRUE(F.NoConnectionLabel->isVisible());
    EXPECT_EQ(F.NoConnectionLabel->text(), ui::LoadDialogString(17));
}

TEST_F(TWindowHooksTest, TheHelpButtonAsksTheFrameFirst)
{
    THelpFrame* Frame = nullptr;
    Parts.NewFrame = [&](QWidget* Parent) { return Frame = new THelpFrame(Parent); };
    ui::TMainForm& F = Start();
    ASSERT_NE(Frame, nullptr);
    F.HelpBitBtn->click();
    Frame->Context = 9876;
    F.HelpBitBtn->click();
    ASSERT_EQ(Fake.HelpCalls.size(), 2u);
    EXPECT_EQ(Fake.HelpCalls[0].Context, F.Session().MainHelpContext()); // 0: the program's table
    EXPECT_EQ(Fake.HelpCalls[1].Context, 9876);
}

TEST_F(TWindowHooksTest, TheProgramsLoadsDialogAndSecondFrameAreUsed)
{
    std::vector<TLoadsRequest> Asked;
    Parts.AskLoads = [&](QWidget*, const TLoadsRequest& Request, TConnection&, int) -> std::optional<TLoadValues> {
        Asked.push_back(Request);
        return std::nullopt; // cancelled: the command ends
    };
    std::vector<TConnection*> Bound;
    Parts.BindSecondFrame = [&](TConnection& C) { Bound.push_back(&C); };
    int ColourChanges = 0;
    Parts.AfterColoursChanged = [&] { ++ColourChanges; };
    ui::TMainForm& F = Start();
    ASSERT_EQ(Bound.size(), 1u);
    EXPECT_EQ(Bound.back(), &F.Session().Connection());

    F.CalculateBitBtnClick();
    ASSERT_EQ(Asked.size(), 1u);
    EXPECT_EQ(Asked[0].Subscript, "Ed");
    EXPECT_EQ(Fake.ExecCount, 0); // the beam loads dialog never opened

    ASSERT_TRUE(F.Session().SwitchCode(CodePN90));
    ASSERT_EQ(Bound.size(), 2u);
    EXPECT_EQ(Bound.back(), &F.Session().Connection());

    Script = [](QDialog&) { return int(QDialog::Accepted); };
    F.DrawColorsItemClick();
    EXPECT_EQ(ColourChanges, 1);
    Script = nullptr;
    F.DrawColorsItemClick(); // cancelled
    EXPECT_EQ(ColourChanges, 1);
}

TEST_F(TWindowHooksTest, AFixedCodeDisablesTheCodeChoiceAndAFixedFolderHidesIt)
{
    Profile.FixedCode = CodeEC3;
    Profile.ReportFolderChoice = false;
    ui::TMainForm& F = Start();
    bool CodeChoice = true, FolderShown = true;
    Script = [&](QDialog& Dialog) {
        if (auto* Preferences = qobject_cast<ui::TPreferencesForm*>(&Dialog)) {
            CodeChoice = Preferences->CodeFrame->CodeComboBox->isEnabled();
            FolderShown = Preferences->NoteFrame->NoteFileEdit->isVisible() ||
                          Preferences->NoteFrame->NoteFileBitBtn->isVisible();
        }
        return int(QDialog::Rejected);
    };
    F.CodeItemClick();
    EXPECT_FALSE(CodeChoice);
    F.NoteItemClick();
    EXPECT_FALSE(FolderShown);
}

TEST_F(TWindowHooksTest, AnIncompleteCalculationShowsItsReasonWithoutAVerdict)
{
    Profile.IncompleteReason = [](const TConnection&) -> std::optional<std::string> {
        return std::string("the column web in compression");
    };
    Parts.AskLoads = [](QWidget*, const TLoadsRequest& Request, TConnection&, int) -> std::optional<TLoadValues> {
        return Request.Loads;
    };
    ui::TMainForm& F = Start();
    QString Headline, Line;
    bool Picture = true;
    Script = [&](QDialog& Dialog) {
        if (auto* Status = qobject_cast<ui::TStatusForm*>(&Dialog)) {
            Headline = Status->WrongConnectionLabel->text();
            Line = Status->RatioLabel->text();
            Picture = !Status->StatusImage->pixmap().isNull();
        }
        return int(QDialog::Rejected);
    };
    F.CalculateBitBtnClick();
    EXPECT_EQ(Headline, ui::LoadDialogString(9410));
    EXPECT_TRUE(Line.contains("the column web in compression")) << Line.toStdString();
    EXPECT_FALSE(Picture);
}

} // namespace
