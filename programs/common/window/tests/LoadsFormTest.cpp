// The loads dialogs: what the fields show, what OK (button or Enter) takes over, what a bad
// field or Cancel does, and the groups and heights by category; the dialog of two-member
// joints beside them.
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <functional>

#include "DialogStrings.h"
#include "Global.h"
#include "IndexLabel.h"
#include "Loads.h"
#include "LoadsForm.h"
#include "MainForm.h"
#include "NumEdit.h"
#include "FrameDrive.h"
#include "UiFixture.h"

using namespace ui;
using uitest::TUiFixture;

namespace {

class TLoadsFormTest : public TUiFixture
{
protected:
    int Run(QDialog& Form, const std::function<void()>& Script) { return uitest::RunModal(Fake, Form, Script); }
    static void Type(TNumEdit* Field, const char* Text) { uitest::TypeOver(Field, Text); }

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

namespace {

// The loads dialog of two-member joints: the left member's fields beside the inherited right
// member's, their kN and kNm, what OK takes over and what a plain beam load leaves.
class TMendritLoadsFormTest : public TLoadsFormTest
{
protected:
    // The next field a tab reaches from Field.
    static QWidget* NextTab(QWidget* Field)
    {
        QWidget* W = Field->nextInFocusChain();
        while (W != Field && !(W->focusPolicy() & Qt::TabFocus))
            W = W->nextInFocusChain();
        return W;
    }
    static bool Leave(TNumEdit* Field, const QString& Text)
    {
        Field->setText(Text);
        return Field->Commit();
    }

    TMendritLoads TwoLoads = [] {
        TMendritLoads L;
        L.NdL = 2000; // 2 kN
        L.VdL = 30000;
        L.MdL = 4500000; // 4.5 kNm
        L.NkL = 1500;
        L.VkL = 25000;
        L.MkL = 3000000;
        L.Nd = 1000;
        L.Vd = 20000;
        L.Md = 3500000;
        L.Nk = 800;
        L.Vk = 15000;
        L.Mk = 2000000;
        return L;
    }();
};

} // namespace

TEST_F(TMendritLoadsFormTest, FieldsShowBothMembersInKilonewtons)
{
    TMendritLoadsForm Form;
    Form.SetLoads(TwoLoads, 1, 584, 583, "Ed");
    struct TCase
    {
        TNumEdit* Edit;
        const char* Text;
    };
    const TCase Cases[] = {{Form.NdLNumEdit, "2"}, {Form.VdLNumEdit, "30"}, {Form.MdLNumEdit, "4.5"},
                           {Form.NkLNumEdit, "1.5"}, {Form.VkLNumEdit, "25"}, {Form.MkLNumEdit, "3"},
                           {Form.NdNumEdit, "1"},   {Form.VdNumEdit, "20"},  {Form.MdNumEdit, "3.5"},
                           {Form.NkNumEdit, "0.8"}, {Form.VkNumEdit, "15"},  {Form.MkNumEdit, "2"}};
    for (const TCase& Case : Cases)
        EXPECT_EQ(Case.Edit->text().toStdString(), Case.Text)
            << Case.Edit->objectName().toStdString();
    // "Ed" in every design label, the characteristic labels fixed.
    EXPECT_EQ(Form.NdLIndexLabel->Caption(), "N{EdL} =");
    EXPECT_EQ(Form.VdLIndexLabel->Caption(), "V{EdL} =");
    EXPECT_EQ(Form.MdLIndexLabel->Caption(), "M{EdL} =");
    EXPECT_EQ(Form.NdIndexLabel->Caption(), "N{EdP} =");
    EXPECT_EQ(Form.VdIndexLabel->Caption(), "V{EdP} =");
    EXPECT_EQ(Form.MdIndexLabel->Caption(), "M{EdP} =");
    EXPECT_EQ(Form.NkLIndexLabel->Caption(), "N{kL} =");
    EXPECT_EQ(Form.MkIndexLabel->Caption(), "M{kP} =");
    EXPECT_EQ(Form.MdLUnitLabel->text(), "[kNm]");
    EXPECT_EQ(Form.VkLUnitLabel->text(), "[kN]");
    // The picture order of SetLoads: characteristic first, then design.
    EXPECT_EQ(Form.DesignPictureShown, 583);
    EXPECT_EQ(Form.CharacteristicPictureShown, 584);
    // Left of the picture the left member, right of it the right member.
    EXPECT_LT(Form.NdLNumEdit->x(), Form.Image2->x());
    EXPECT_GT(Form.NdNumEdit->x(), Form.Image2->x() + Form.Image2->width());
    Form.show();
    EXPECT_EQ(Form.size(), QSize(606, 279));
}

// The picture's place ends before the right member's labels and after the left member's
// units; a picture wider than the place (the splice's, 225 wide) is shown smaller and whole,
// a narrower one (the beam-to-beam joint's) as it is.
TEST_F(TMendritLoadsFormTest, ThePicturesStandBetweenTheMembersLabels)
{
    BitmapLib = Module("VedoBmp");
    TMendritLoadsForm Form;
    for (auto [Design, Characteristic] : {std::pair{583, 584}, std::pair{1549, 1550}})
    {
        SCOPED_TRACE(Design);
        Form.SetLoads(TwoLoads, 1, uint16_t(Characteristic), uint16_t(Design), "d");
        const QPixmap Native = ui::LoadBitmap(BitmapLib.get(), uint16_t(Design));
        ASSERT_FALSE(Native.isNull());
        for (QLabel* Image : {Form.Image2, Form.LoadsImage})
        {
            auto* Group = qobject_cast<QGroupBox*>(Image->parentWidget());
            ASSERT_NE(Group, nullptr);
            for (TIndexLabel* Label : Group->findChildren<TIndexLabel*>())
                EXPECT_FALSE(Image->geometry().intersects(Label->geometry()))
                    << Label->objectName().toStdString();
            for (QLabel* Unit : {Form.NdLUnitLabel, Form.NkLUnitLabel})
                if (Unit->parentWidget() == Group) {
                    EXPECT_FALSE(Image->geometry().intersects(Unit->geometry()));
                }
            EXPECT_LE(Image->pixmap().width(), Image->width());
            EXPECT_LE(Image->pixmap().height(), Image->height());
        }
        if (Native.width() <= Form.Image2->width())
        {
            EXPECT_EQ(Form.Image2->pixmap().size(), Native.size());
        }
        else
        {
            EXPECT_EQ(Form.Image2->pixmap().width(), Form.Image2->width());
        }
    }
}

// 12.5 kN into N_dL is 12 500 N, 3 kNm into M_dL 3 000 000 N·mm; the stored value typed again
// changes nothing, and the loads object is not touched while the dialog is open.
TEST_F(TMendritLoadsFormTest, ExitsStoreNewtonsAndNewtonMillimetres)
{
    TMendritLoadsForm Form;
    Form.SetLoads(TwoLoads, 1, 584, 583, "d");
    EXPECT_TRUE(Leave(Form.NdLNumEdit, "12.5"));
    EXPECT_EQ(Form.NdL, 12500.0);
    EXPECT_TRUE(Leave(Form.MdLNumEdit, "3"));
    EXPECT_EQ(Form.MdL, 3000000.0);
    EXPECT_TRUE(Leave(Form.VkLNumEdit, "-7,5"));
    EXPECT_EQ(Form.VkL, -7500.0);
    EXPECT_TRUE(Leave(Form.MkLNumEdit, "3"));
    EXPECT_EQ(Form.MkL, 3000000.0);
    EXPECT_EQ(TwoLoads.NdL, 2000.0);
    for (const char* Bad : {"abc", "inf", "nan", "0x10", "1e3"})
    {
        EXPECT_FALSE(Leave(Form.NkLNumEdit, Bad)) << Bad;
        EXPECT_EQ(Form.NkL, 1500.0) << Bad;
    }
    EXPECT_EQ(Fake.Boxes.size(), 5u);

    TMendritLoads Zero;
    Zero.NdL = 0;
    Form.SetLoads(Zero, 1, 584, 583, "d");
    EXPECT_TRUE(Leave(Form.NdLNumEdit, "0"));
    EXPECT_EQ(Form.NdL, 0.0);
    EXPECT_FALSE(std::signbit(Form.NdL));
}

// Categories A and C show the design group only, the dialog shorter; the characteristic
// values go back as they came. The twelve forces, and no case name, reach the loads.
TEST_F(TMendritLoadsFormTest, CategoriesWithoutCharacteristicLoads)
{
    for (uint8_t Category : {uint8_t(0), uint8_t(2)})
    {
        SCOPED_TRACE(int(Category));
        TMendritLoadsForm Form;
        Form.SetLoads(TwoLoads, Category, 584, 583, "d");
        Form.show();
        EXPECT_FALSE(Form.CharacGroupBox->isVisible());
        EXPECT_LT(Form.height(), 279);
        TMendritLoads Out;
        Out.NdCaseName = "Case 7";
        Form.StoreInto(Out);
        EXPECT_EQ(Out.NkL, 1500.0);
        EXPECT_EQ(Out.VkL, 25000.0);
        EXPECT_EQ(Out.MkL, 3000000.0);
        EXPECT_EQ(Out.Mk, 2000000.0);
        EXPECT_EQ(Out.NdL, 2000.0);
        EXPECT_EQ(Out.Md, 3500000.0);
        EXPECT_EQ(Out.NdCaseName, "Case 7");
    }
}

// A plain beam load has no left member: its fields show and keep 0.
TEST_F(TMendritLoadsFormTest, PlainBeamLoadsLeaveTheLeftMemberAtZero)
{
    TBeamLoads Beam;
    Beam.Nd = 9000;
    TMendritLoadsForm Form;
    Form.SetLoads(TwoLoads, 1, 584, 583, "d");
    Form.SetLoads(Beam, 1, 584, 583, "d");
    for (TNumEdit* Edit : {Form.NdLNumEdit, Form.VdLNumEdit, Form.MdLNumEdit, Form.NkLNumEdit, Form.VkLNumEdit,
                           Form.MkLNumEdit})
        EXPECT_EQ(Edit->text(), "0");
    EXPECT_EQ(Form.NdNumEdit->text(), "9");
    EXPECT_EQ(Form.NdL, 0.0);
    TBeamLoads Out;
    Form.StoreInto(Out);
    EXPECT_EQ(Out.Nd, 9000.0);
}

// Enter with a focused left field commits it before OK; the tab order runs left, then right.
TEST_F(TMendritLoadsFormTest, EnterCommitsTheFocusedFieldAndCancelLeavesTheLoads)
{
    TMendritLoadsForm Form;
    Form.SetLoads(TwoLoads, 1, 584, 583, "d");
    const int Result = Run(Form, [&] {
        Type(Form.NdLNumEdit, "7.5");
        QTest::keyClick(Form.NdLNumEdit, Qt::Key_Return);
    });
    ASSERT_EQ(Result, QDialog::Accepted);
    TMendritLoads Out;
    Form.StoreInto(Out);
    EXPECT_EQ(Out.NdL, 7500.0);
    EXPECT_TRUE(Fake.Boxes.empty());
    EXPECT_EQ(NextTab(Form.NdLNumEdit), Form.VdLNumEdit);
    EXPECT_EQ(NextTab(Form.MdLNumEdit), Form.NdNumEdit);
    EXPECT_EQ(NextTab(Form.MdNumEdit), Form.NkLNumEdit);
    EXPECT_EQ(NextTab(Form.MkLNumEdit), Form.NkNumEdit);

    TMendritLoadsForm Other;
    Other.SetLoads(TwoLoads, 1, 584, 583, "d");
    EXPECT_EQ(Run(Other, [&] {
                  Type(Other.NdLNumEdit, "77");
                  Other.CancelBitBtn->click();
              }),
              QDialog::Rejected);
    EXPECT_EQ(TwoLoads.NdL, 2000.0);
}

// A connection the loads part is handed and does not look at.
class TAnyConnection : public TConnection
{
public:
    TAnyConnection() : TConnection(std::make_unique<TLoads>()) {}
    std::unique_ptr<TConnection> Create() const override { return std::make_unique<TAnyConnection>(); }
    void Calculate() override {}
    void UpdateGeometry() override {}
};

// The axial loads dialog a program of axial members takes in place of the beam loads dialog:
// the plain form, filled from the request; OK gives back the typed N and the other forces of
// the request untouched, Cancel nothing.
TEST_F(TLoadsFormTest, TheAxialPartAsksOnlyForTheAxialForces)
{
    TLoadsRequest Request;
    Request.Loads = {2000, 30000, 4000000, 1500, 25000, 3000000};
    Request.Category = 1;
    Request.DesignPictureId = 562;
    Request.CharacteristicPictureId = 561;
    Request.Subscript = "Ed";
    const char* Typed = "7";
    bool Beam = true;
    Fake.ExecScript = [&](QDialog& Dialog) {
        auto* Loads = qobject_cast<TLoadsForm*>(&Dialog);
        EXPECT_NE(Loads, nullptr);
        if (!Loads)
            return int(QDialog::Rejected);
        Beam = qobject_cast<TBeamLoadsForm*>(&Dialog) != nullptr;
        EXPECT_EQ(Loads->DesignPictureShown, 562);
        EXPECT_EQ(Loads->CharacteristicPictureShown, 561);
        EXPECT_TRUE(Loads->NdIndexLabel->Caption().contains("Ed"));
        if (!Typed)
            return int(QDialog::Rejected);
        QApplication::setActiveWindow(&Dialog);
        Type(Loads->NdNumEdit, Typed);
        QTest::keyClick(Loads->NdNumEdit, Qt::Key_Return);
        return Dialog.result();
    };
    TAnyConnection Joint;
    const std::optional<TLoadValues> Confirmed = AskAxialLoads(nullptr, Request, Joint, 0);
    EXPECT_FALSE(Beam);
    ASSERT_TRUE(Confirmed.has_value());
    EXPECT_EQ(*Confirmed, (TLoadValues{7000, 30000, 4000000, 1500, 25000, 3000000}));
    Typed = nullptr;
    EXPECT_FALSE(AskAxialLoads(nullptr, Request, Joint, 0).has_value());
}

// The forces of each loads class as the dialog sees them, and back: a shear connection's V
// travels with its N, and what a class has no field for stays 0 or as the request gave it.
TEST_F(TLoadsFormTest, ShearLoadsCarryTheirShearForcesThroughTheDialog)
{
    const TLoadValues Typed{2000, 30000, 4000000, 1500, 25000, 3000000};
    TShearLoads Shear;
    StoreLoadValues(Shear, Typed);
    EXPECT_EQ(Shear.Vd, 30000.0);
    EXPECT_EQ(Shear.Vk, 25000.0);
    EXPECT_EQ(LoadValuesOf(Shear), (TLoadValues{2000, 30000, 0, 1500, 25000, 0}));
    TBeamLoads Beam;
    StoreLoadValues(Beam, Typed);
    EXPECT_EQ(LoadValuesOf(Beam), Typed);
    TLoads Axial;
    StoreLoadValues(Axial, Typed);
    EXPECT_EQ(LoadValuesOf(Axial), (TLoadValues{2000, 0, 0, 1500, 0, 0}));

    // A dialog over a shear-loads object: N typed, V as the object held it, M as requested.
    TLoadsRequest Request;
    Request.Loads = Typed;
    Request.Category = 1;
    Fake.ExecScript = [&](QDialog& Dialog) {
        auto* Loads = qobject_cast<TLoadsForm*>(&Dialog);
        if (!Loads)
            return int(QDialog::Rejected);
        QApplication::setActiveWindow(&Dialog);
        Type(Loads->NdNumEdit, "7");
        QTest::keyClick(Loads->NdNumEdit, Qt::Key_Return);
        return Dialog.result();
    };
    TLoadsForm Form;
    TShearLoads Scratch;
    const std::optional<TLoadValues> Confirmed = RunLoadsForm(Form, Request, 0, Scratch);
    ASSERT_TRUE(Confirmed.has_value());
    EXPECT_EQ(*Confirmed, (TLoadValues{7000, 30000, 4000000, 1500, 25000, 3000000}));
    EXPECT_EQ(Scratch.Nd, 7000.0);
    EXPECT_EQ(Scratch.Vd, 30000.0);
}
