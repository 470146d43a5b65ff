// The loads dialogs: what the fields show, what OK (button or Enter) takes over, what a bad
// field or Cancel does, and the groups and heights by category.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "IndexLabel.h"
#include "Loads.h"
#include "LoadsForm.h"
#include "NumEdit.h"
#include "UiFixture.h"

using namespace ui;
using uitest::TUiFixture;

namespace {

class TLoadsFormTest : public TUiFixture
{
protected:
    // Shows Form as the calculate command does, runs Script on it and gives the result.
    int Run(QDialog& Form, const std::function<void()>& Script)
    {
        Fake.ExecScript = [&](QDialog& Dialog) {
            QApplication::setActiveWindow(&Dialog);
            Script();
            return Dialog.result();
        };
        return CurrentServices().Exec(Form);
    }
    static void Type(TNumEdit* Field, const char* Text)
    {
        Field->setFocus();
        Field->selectAll();
        QTest::keyClicks(Field, Text);
    }

    TBeamLoads Loads = [] {
        TBeamLoads L;
        L.Nd = 1000; // shows as 1 kN
        L.Vd = 20000;
        L.Md = 3500000; // 3.5 kNm
        L.Nk = 800;
        L.Vk = 15000;
        L.Mk = 2000000;
        return L;
    }();
};

} // namespace

TEST_F(TLoadsFormTest, FieldsShowKilonewtonsAndTheSubscript)
{
    TBeamLoadsForm Form;
    Form.SetLoads(Loads, 1, 578, 577, "Ed");
    EXPECT_EQ(Form.NdNumEdit->text(), "1");
    EXPECT_EQ(Form.VdNumEdit->text(), "20");
    EXPECT_EQ(Form.MdNumEdit->text(), "3.5");
    EXPECT_EQ(Form.NkNumEdit->text(), "0.8");
    EXPECT_EQ(Form.VkNumEdit->text(), "15");
    EXPECT_EQ(Form.MkNumEdit->text(), "2");
    EXPECT_EQ(Form.NdIndexLabel->Caption(), "N{Ed} =");
    EXPECT_EQ(Form.VdIndexLabel->Caption(), "V{Ed} =");
    EXPECT_EQ(Form.MdIndexLabel->Caption(), "M{Ed} =");
    EXPECT_EQ(Form.NkIndexLabel->Caption(), "N{k} =");
    EXPECT_EQ(Form.MdUnitLabel->text(), "[kNm]");

    Form.SetLoads(Loads, 1, 576, 575, "d");
    EXPECT_EQ(Form.NdIndexLabel->Caption(), "N{d} =");
}

TEST_F(TLoadsFormTest, EnterTakesOverTheTypedForces)
{
    TBeamLoadsForm Form;
    Form.SetLoads(Loads, 4, 576, 575, "d");
    const int Result = Run(Form, [&] {
        Type(Form.MdNumEdit, "12.5");
        Type(Form.NdNumEdit, "1000"); // still focused when Enter comes
        QTest::keyClick(Form.NdNumEdit, Qt::Key_Return);
    });
    ASSERT_EQ(Result, QDialog::Accepted);
    TBeamLoads Out;
    Form.StoreInto(Out);
    EXPECT_EQ(Out.Nd, 1000000.0);   // 1000 kN
    EXPECT_EQ(Out.Md, 12500000.0);  // 12.5 kNm in N·mm
    EXPECT_EQ(Out.Vd, 20000.0);     // untouched fields return as they came
    EXPECT_EQ(Out.Nk, 800.0);
    EXPECT_EQ(Out.Vk, 15000.0);
    EXPECT_EQ(Out.Mk, 2000000.0);
    EXPECT_TRUE(Fake.Boxes.empty());
}

TEST_F(TLoadsFormTest, SignedForcesAndTheDecimalCommaAreTakenAsTyped)
{
    // Typed over the selected value, as a tab into the field leaves it.
    TBeamLoadsForm Form;
    Form.SetLoads(Loads, 4, 576, 575, "d");
    const int Result = Run(Form, [&] {
        Type(Form.NdNumEdit, "-50");
        Type(Form.MdNumEdit, "-12,5");
        Type(Form.VdNumEdit, "60,25");
        QTest::keyClick(Form.VdNumEdit, Qt::Key_Return);
    });
    ASSERT_EQ(Result, QDialog::Accepted);
    TBeamLoads Out;
    Form.StoreInto(Out);
    EXPECT_EQ(Out.Nd, -50000.0);     // -50 kN
    EXPECT_EQ(Out.Md, -12500000.0);  // -12.5 kNm in N·mm
    EXPECT_EQ(Out.Vd, 60250.0);      // 60.25 kN
    EXPECT_EQ(Form.MdNumEdit->text(), "-12.5");
    EXPECT_TRUE(Fake.Boxes.empty());
}

TEST_F(TLoadsFormTest, BadTextKeepsTheDialogOpenOnTheField)
{
    struct TCase
    {
        const char* Text;
    };
    // Typed or pasted: the field refuses each whole, with one message, and shows the force
    // it had again.
    const TCase Cases[] = {{"abc"}, {"inf"}, {"nan"}, {"1e9"}, {"--5"}, {"1,5,"}};
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Text);
        Fake.Boxes.clear();
        TBeamLoadsForm Form;
        Form.SetLoads(Loads, 0, 576, 575, "d");
        bool StillOpen = false;
        bool FocusedAndSelected = false;
        const int Result = Run(Form, [&] {
            Form.VdNumEdit->setFocus();
            Form.VdNumEdit->setText(Case.Text);
            Form.OKBitBtn->click();
            StillOpen = Form.isVisible() && Form.result() != QDialog::Accepted;
            FocusedAndSelected = Form.VdNumEdit->hasFocus() && Form.VdNumEdit->selectedText() == "20";
        });
        EXPECT_NE(Result, QDialog::Accepted);
        EXPECT_TRUE(StillOpen);
        EXPECT_TRUE(FocusedAndSelected);
        EXPECT_EQ(Fake.Boxes.size(), 1u);
        EXPECT_EQ(Form.Vd, 20000.0);
    }
}

TEST_F(TLoadsFormTest, CancelChangesNothing)
{
    TBeamLoadsForm Form;
    Form.SetLoads(Loads, 1, 576, 575, "d");
    const int Result = Run(Form, [&] {
        Type(Form.NdNumEdit, "77");
        Form.CancelBitBtn->click();
    });
    EXPECT_EQ(Result, QDialog::Rejected);
    // The caller copies nothing after Cancel; the connection's loads stay as they were.
    EXPECT_EQ(Loads.Nd, 1000.0);
}

TEST_F(TLoadsFormTest, CharacteristicGroupOnlyForCategoriesBAndE)
{
    struct TCase
    {
        uint8_t Category;
        bool Shown;
    };
    const TCase Cases[] = {{0, false}, {1, true}, {2, false}, {3, false}, {4, true}, {5, false}};
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(int(Case.Category));
        TBeamLoadsForm Form;
        Form.SetLoads(Loads, Case.Category, 576, 575, "d");
        Form.show();
        EXPECT_EQ(Form.CharacGroupBox->isVisible(), Case.Shown);
        const int DesignBottom = Form.DesignGroupBox->y() + Form.DesignGroupBox->height();
        // Full size 429 x 264; without the lower group: design group + bottom panel + 4.
        EXPECT_EQ(Form.size(), QSize(429, Case.Shown ? 264 : DesignBottom + 37 + 4));
        // Hidden values travel back unchanged.
        TBeamLoads Out;
        Form.StoreInto(Out);
        EXPECT_EQ(Out.Nk, 800.0);
        EXPECT_EQ(Out.Mk, 2000000.0);
    }
    TLoadsForm Axial;
    Axial.SetLoads(Loads, 4, 576, 575, "d");
    Axial.show();
    EXPECT_EQ(Axial.size(), QSize(355, 317));
}

TEST_F(TLoadsFormTest, ReopeningShowsTheLastConfirmedForces)
{
    TBeamLoads Connection = Loads;
    {
        TBeamLoadsForm First;
        First.SetLoads(Connection, 0, 576, 575, "d");
        ASSERT_EQ(Run(First, [&] {
                      Type(First.VdNumEdit, "42");
                      QTest::keyClick(First.VdNumEdit, Qt::Key_Return);
                  }),
                  QDialog::Accepted);
        First.StoreInto(Connection);
    }
    TBeamLoadsForm Second;
    Second.SetLoads(Connection, 0, 576, 575, "d");
    EXPECT_EQ(Second.VdNumEdit->text(), "42");
    EXPECT_EQ(Connection.Vd, 42000.0);
}

TEST_F(TLoadsFormTest, CaptionsAndPicturesFromTheLibraries)
{
    ui::DialogLibrary = Module("VedoDlgEN");
    BitmapLib = Module("VedoBmp");
    TBeamLoadsForm Form;
    Form.SetLoads(Loads, 1, 576, 575, "d");
    EXPECT_EQ(Form.windowTitle(), LoadDialogString(88));
    EXPECT_EQ(Form.CancelBitBtn->text(), "Cancel");
    EXPECT_EQ(Form.DesignGroupBox->title(), LoadDialogString(182));
    EXPECT_EQ(Form.CharacGroupBox->title(), LoadDialogString(183));
    EXPECT_FALSE(Form.DesignGroupBox->title().isEmpty());
    EXPECT_FALSE(Form.CharacGroupBox->title().isEmpty());
    EXPECT_FALSE(Form.Image2->pixmap().isNull());
    EXPECT_FALSE(Form.LoadsImage->pixmap().isNull());
    EXPECT_TRUE(Fake.Warnings.isEmpty());
}
