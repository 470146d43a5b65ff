// The base dialog and frame: captions from the dialog strings, the skin walk, help and the
// commit of the focused field on OK.
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <vector>

#include "ASLink.h"
#include "BuildSettings.h"
#include "IndexLabel.h"
#include "NumEdit.h"
#include "UiFixture.h"
#include "VedoBaseForm.h"
#include "VedoFrame.h"

using namespace ui;
using uitest::TUiFixture;

namespace {

class TCountingFrame : public TVedoFrame
{
public:
    using TVedoFrame::TVedoFrame;
    void SetSkinStyle(int Style) override
    {
        ++Calls;
        TVedoFrame::SetSkinStyle(Style);
    }
    int Calls = 0;
};

class TTestForm : public TVedoBaseForm
{
public:
    using TVedoBaseForm::TVedoBaseForm;
};

// What a case put into the form, for the checks.
struct TPlaced
{
    std::vector<TIndexLabel*> Labels;
    std::vector<TCountingFrame*> Frames;
};

struct TSkinCase
{
    const char* Name;
    std::function<void(QWidget& Client, TPlaced& Placed)> Build;
};

const TSkinCase SkinCases[] = {
    {"label in a group box in a panel",
     [](QWidget& Client, TPlaced& P) {
         auto* Panel = new QFrame(&Client);
         auto* Box = new QGroupBox(Panel);
         P.Labels.push_back(new TIndexLabel(Box));
     }},
    {"frame directly in a panel",
     [](QWidget& Client, TPlaced& P) {
         auto* Panel = new QFrame(&Client);
         auto* Frame = new TCountingFrame(Panel);
         P.Frames.push_back(Frame);
         P.Labels.push_back(new TIndexLabel(Frame));
     }},
    {"frame directly in a group box, label in its panel",
     [](QWidget& Client, TPlaced& P) {
         auto* Box = new QGroupBox(&Client);
         auto* Frame = new TCountingFrame(Box);
         P.Frames.push_back(Frame);
         auto* Panel = new QFrame(Frame);
         P.Labels.push_back(new TIndexLabel(Panel));
     }},
    {"frame in a frame",
     [](QWidget& Client, TPlaced& P) {
         auto* Outer = new TCountingFrame(&Client);
         auto* Inner = new TCountingFrame(Outer);
         P.Frames.push_back(Outer);
         P.Frames.push_back(Inner);
         P.Labels.push_back(new TIndexLabel(Outer));
         P.Labels.push_back(new TIndexLabel(Inner));
     }},
    {"no labels",
     [](QWidget& Client, TPlaced&) { new QGroupBox(new QFrame(&Client)); }},
};

} // namespace

class TBaseFormTest : public TUiFixture
{
};

TEST_F(TBaseFormTest, SkinWalkReachesEveryLabelAndCallsEachFrameOnce)
{
    for (const auto& Case : SkinCases)
    {
        SCOPED_TRACE(Case.Name);
        TTestForm Form;
        TPlaced Placed;
        Case.Build(*Form.ClientPanel, Placed);
        Form.SetSkinStyle(2);
        EXPECT_EQ(Form.SkinStyle, 2);
        for (auto* Label : Placed.Labels)
            EXPECT_EQ(Label->SkinStyle(), 2);
        for (auto* Frame : Placed.Frames)
        {
            EXPECT_EQ(Frame->Calls, 1);
            EXPECT_EQ(Frame->SkinStyle, 2);
        }
    }
}

TEST_F(TBaseFormTest, FrameWalksItsOwnLabels)
{
    TCountingFrame Frame;
    auto* Label = new TIndexLabel(new QGroupBox(new QFrame(&Frame)));
    Frame.SetSkinStyle(3);
    EXPECT_EQ(Frame.SkinStyle, 3);
    EXPECT_EQ(Label->SkinStyle(), 3);
    Frame.ApplyLanguage(1);
    EXPECT_EQ(Frame.Language, 1);
}

TEST_F(TBaseFormTest, CancelCaptionFollowsTheDialogLibrary)
{
    TTestForm Form;
    EXPECT_EQ(Form.CancelBitBtn->text(), "Anuluj"); // the form's own caption until captioned
    Form.ApplyLanguage(0);
    EXPECT_EQ(Form.CancelBitBtn->text(), ""); // no library: empty captions
    ui::DialogLibrary = Module("VedoDlgPL");
    Form.ApplyLanguage(0);
    EXPECT_EQ(Form.CancelBitBtn->text(), "Anuluj");
    ui::DialogLibrary = Module("VedoDlgEN");
    Form.ApplyLanguage(1);
    EXPECT_EQ(Form.CancelBitBtn->text(), "Cancel");
}

TEST_F(TBaseFormTest, LayoutOfTheBottomPanel)
{
    BitmapLib = Module("VedoBmp");
    TTestForm Form;
    EXPECT_EQ(Form.BottomPanel->height(), 37);
    EXPECT_EQ(Form.HelpBitBtn->size(), QSize(29, 29));
    EXPECT_FALSE(Form.HelpBitBtn->icon().isNull()); // glyph 646
    EXPECT_EQ(Form.font().pointSize(), 8);
    EXPECT_EQ(Form.wwwLink->URLType(), utHttp);
    EXPECT_EQ(Form.wwwLink->isVisibleTo(&Form), !MakerWebAddress().isEmpty()); // empty: hidden
    EXPECT_TRUE(Fake.Warnings.isEmpty());
}

TEST_F(TBaseFormTest, HelpButtonOpensItsContext)
{
    ui::HelpFile = "/opt/vedo/help/index.html";
    TTestForm Form;
    Form.HelpContextId = 181;
    Form.HelpBitBtn->click();
    ASSERT_EQ(Fake.HelpCalls.size(), 1u);
    EXPECT_EQ(Fake.HelpCalls[0].Window, &Form);
    EXPECT_EQ(Fake.HelpCalls[0].File, "/opt/vedo/help/index.html");
    EXPECT_EQ(Fake.HelpCalls[0].Command, 15);
    EXPECT_EQ(Fake.HelpCalls[0].Context, 181);

    Form.HelpContextId = 0;
    Form.HelpBitBtn->click();
    EXPECT_EQ(Fake.HelpCalls.size(), 1u);
}

namespace {

// A dialog with one number bound to a double, read when the field is left.
class TBoundForm : public TVedoBaseForm
{
public:
    TBoundForm()
    {
        Edit = new TNumEdit(ClientPanel);
        Edit->NumType = ntReal;
        Edit->OnExit = [this] { Bound = Edit->GetValue(); };
    }
    TNumEdit* Edit = nullptr;
    double Bound = 1.0;
};

} // namespace

TEST_F(TBaseFormTest, EnterOnOkCommitsTheFocusedNumber)
{
    TBoundForm Form;
    Fake.ExecScript = [&](QDialog& Dialog) {
        QApplication::setActiveWindow(&Dialog);
        Form.Edit->setFocus();
        Form.Edit->selectAll();
        QTest::keyClicks(Form.Edit, "2.5");
        QTest::keyClick(Form.Edit, Qt::Key_Return);
        return Dialog.result();
    };
    EXPECT_EQ(CurrentServices().Exec(Form), QDialog::Accepted);
    EXPECT_EQ(Form.Bound, 2.5);
    EXPECT_TRUE(Fake.Boxes.empty());
}

TEST_F(TBaseFormTest, OkWithBadTextStaysOpenWithOneMessage)
{
    TBoundForm Form;
    Fake.ExecScript = [&](QDialog& Dialog) {
        QApplication::setActiveWindow(&Dialog);
        Form.Edit->setFocus();
        Form.Edit->setText("1.5."); // nothing said while typed
        Form.OKBitBtn->click();     // the one message, on leaving
        QApplication::processEvents();
        return Dialog.result();
    };
    EXPECT_EQ(CurrentServices().Exec(Form), QDialog::Rejected);
    EXPECT_EQ(Form.Bound, 1.0);
    EXPECT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_EQ(Form.Edit->text(), "1"); // the value it showed, not the refused text
}

TEST_F(TBaseFormTest, OkClickAfterAFailedExitStaysOpenWithOneMessage)
{
    // A click on OK takes the focus first: the field's exit fails there (one posted box),
    // and the click that follows must not close the dialog nor show a second box.
    TBoundForm Form;
    Fake.ExecScript = [&](QDialog& Dialog) {
        QApplication::setActiveWindow(&Dialog);
        Form.Edit->setFocus();
        Form.Edit->setText("-");
        Form.OKBitBtn->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        Form.OKBitBtn->click();
        QApplication::processEvents();
        return Dialog.result();
    };
    EXPECT_EQ(CurrentServices().Exec(Form), QDialog::Rejected);
    EXPECT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_EQ(Form.Bound, 1.0);
}
