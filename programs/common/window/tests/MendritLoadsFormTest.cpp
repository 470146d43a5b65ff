// The loads dialog of two-member joints: the left member's fields beside the inherited right
// member's, their kN and kNm, what OK takes over and what a plain beam load leaves.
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

class TMendritLoadsFormTest : public TUiFixture
{
protected:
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

    TMendritLoads Loads = [] {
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
    Form.SetLoads(Loads, 1, 584, 583, "Ed");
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
    EXPECT_EQ(Form.Image2->width(), 225);
    Form.show();
    EXPECT_EQ(Form.size(), QSize(606, 279));
}

// 12.5 kN into N_dL is 12 500 N, 3 kNm into M_dL 3 000 000 N·mm; the stored value typed again
// changes nothing, and the loads object is not touched while the dialog is open.
TEST_F(TMendritLoadsFormTest, ExitsStoreNewtonsAndNewtonMillimetres)
{
    TMendritLoadsForm Form;
    Form.SetLoads(Loads, 1, 584, 583, "d");
    EXPECT_TRUE(Leave(Form.NdLNumEdit, "12.5"));
    EXPECT_EQ(Form.NdL, 12500.0);
    EXPECT_TRUE(Leave(Form.MdLNumEdit, "3"));
    EXPECT_EQ(Form.MdL, 3000000.0);
    EXPECT_TRUE(Leave(Form.VkLNumEdit, "-7,5"));
    EXPECT_EQ(Form.VkL, -7500.0);
    EXPECT_TRUE(Leave(Form.MkLNumEdit, "3"));
    EXPECT_EQ(Form.MkL, 3000000.0);
    EXPECT_EQ(Loads.NdL, 2000.0);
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
        Form.SetLoads(Loads, Category, 584, 583, "d");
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
    Form.SetLoads(Loads, 1, 584, 583, "d");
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
    Form.SetLoads(Loads, 1, 584, 583, "d");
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
    Other.SetLoads(Loads, 1, 584, 583, "d");
    EXPECT_EQ(Run(Other, [&] {
                  Type(Other.NdLNumEdit, "77");
                  Other.CancelBitBtn->click();
              }),
              QDialog::Rejected);
    EXPECT_EQ(Loads.NdL, 2000.0);
}
