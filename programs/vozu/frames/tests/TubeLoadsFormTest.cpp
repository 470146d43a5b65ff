// The tube loads dialog: the rows each joint type offers, the labels, the kN and kNm of the
// fields, what an exit stores, Enter before OK, and Cancel.
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <array>
#include <cstring>
#include <functional>

#include "IndexLabel.h"
#include "NumEdit.h"
#include "Tube.h"
#include "TubeLoadsForm.h"
#include "FrameDrive.h"
#include "UiFixture.h"

using namespace ui;
using uitest::TUiFixture;

namespace {

class TubeLoadsForm : public TUiFixture
{
protected:
    int Run(QDialog& Form, const std::function<void()>& Script) { return uitest::RunModal(Fake, Form, Script); }
    static void Type(TNumEdit* Field, const char* Text) { uitest::TypeOver(Field, Text); }
    static bool Leave(TNumEdit* Field, const QString& Text)
    {
        Field->setText(Text);
        return Field->Commit();
    }
    // The form laid out and filled as the calculate command does it.
    static void Open(TTubeLoadsForm& Form, const TTube& Joint)
    {
        Form.SetJointType(Joint.JointType);
        const uint16_t Picture = TTubeLoadsForm::LoadsPicture(Joint.JointType);
        Form.SetLoads(Joint.TubeLoads(), 0, Picture, Picture, ",Ed");
        Form.show();
    }
};

} // namespace

TEST_F(TubeLoadsForm, RowsByJointType)
{
    struct TRow
    {
        uint8_t Type;
        bool Brace1, Brace2, Brace3, End01;
        uint16_t Picture;
    };
    const TRow Rows[] = {
        {jtK, true, true, false, true, 887},  {jtX, true, true, false, true, 885},
        {jtN, false, true, true, true, 886},  {jtY, false, true, false, true, 884},
        {jtT, false, false, true, true, 883}, {jtKWithPost, true, true, true, true, 888},
        {jtSingle, false, false, true, false, 882},
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(int(Row.Type));
        TTubeEC3 J;
        J.JointType = Row.Type;
        TTubeLoadsForm Form;
        Open(Form, J);
        EXPECT_EQ(Form.N1NumEdit->isVisible(), Row.Brace1);
        EXPECT_EQ(Form.M1NumEdit->isVisible(), Row.Brace1);
        EXPECT_EQ(Form.N2NumEdit->isVisible(), Row.Brace2);
        EXPECT_EQ(Form.M2UnitLabel->isVisible(), Row.Brace2);
        EXPECT_EQ(Form.N3NumEdit->isVisible(), Row.Brace3);
        EXPECT_EQ(Form.M3IndexLabel->isVisible(), Row.Brace3);
        // The chord-end rows are always there; N01 and M01 go only for type 6, V01 stays.
        EXPECT_EQ(Form.NdLNumEdit->isVisible(), Row.End01);
        EXPECT_EQ(Form.MdLNumEdit->isVisible(), Row.End01);
        EXPECT_TRUE(Form.VdLNumEdit->isVisible());
        for (TNumEdit* E : {Form.NdNumEdit, Form.VdNumEdit, Form.MdNumEdit})
            EXPECT_TRUE(E->isVisible());
        EXPECT_FALSE(Form.CharacGroupBox->isVisible());
        EXPECT_EQ(Form.DesignPictureShown, Row.Picture);
        EXPECT_EQ(Form.CharacteristicPictureShown, Row.Picture);
        // Brace 1 of an X joint points down: its panel sits lower.
        EXPECT_EQ(Form.Diag1Panel->y(), Row.Type == jtX ? 222 : 92);
    }
    // A second call with the same type lays nothing out again; another type does.
    TTubeLoadsForm Form;
    Form.SetJointType(jtT);
    Form.N1NumEdit->parentWidget()->setVisible(true);
    Form.SetJointType(jtT);
    EXPECT_FALSE(Form.Diag1Panel->isHidden());
    Form.SetJointType(jtY);
    EXPECT_TRUE(Form.Diag1Panel->isHidden());
}

TEST_F(TubeLoadsForm, ANewJointAndTheLabels)
{
    TTubeEC3 J;
    TTubeLoadsForm Form;
    Open(Form, J);
    EXPECT_EQ(Form.N1NumEdit->text(), "-100");
    EXPECT_EQ(Form.N2NumEdit->text(), "100");
    EXPECT_EQ(Form.N3NumEdit->text(), "100");
    for (TNumEdit* M : {Form.M1NumEdit, Form.M2NumEdit, Form.M3NumEdit})
        EXPECT_EQ(M->text(), "0");
    EXPECT_EQ(Form.N1IndexLabel->Caption(), "N{1,Ed} =");
    EXPECT_EQ(Form.M2IndexLabel->Caption(), "M{2,Ed} =");
    EXPECT_EQ(Form.N3IndexLabel->Caption(), "N{3,Ed} =");
    EXPECT_EQ(Form.NdLIndexLabel->Caption(), "N{01,Ed} =");
    EXPECT_EQ(Form.VdLIndexLabel->Caption(), "V{01,Ed} =");
    EXPECT_EQ(Form.MdIndexLabel->Caption(), "M{02,Ed} =");
    EXPECT_EQ(Form.M1UnitLabel->text(), "[kNm]");
    EXPECT_EQ(Form.N3UnitLabel->text(), "[kN]");
}

// Forces store N, moments N·mm; the value the field shows typed again changes nothing; bad
// text keeps the stored value.
TEST_F(TubeLoadsForm, ExitsStoreInternalUnits)
{
    TTubeEC3 J;
    J.TubeLoads().N1 = 1000; // 1 kN
    TTubeLoadsForm Form;
    Open(Form, J);
    EXPECT_TRUE(Leave(Form.N1NumEdit, "1000"));
    EXPECT_EQ(Form.N1, 1000000.0);
    EXPECT_TRUE(Leave(Form.M2NumEdit, "12,5"));
    EXPECT_EQ(Form.M2, 12500000.0);
    EXPECT_TRUE(Leave(Form.N3NumEdit, "-7.5"));
    EXPECT_EQ(Form.N3, -7500.0);
    EXPECT_TRUE(Leave(Form.M3NumEdit, "0"));
    EXPECT_EQ(Form.M3, 0.0);
    EXPECT_FALSE(Leave(Form.N2NumEdit, "abc"));
    EXPECT_EQ(Form.N2, 100000.0);
    EXPECT_EQ(J.TubeLoads().N1, 1000.0) << "the joint is untouched while the dialog is open";

    TTubeLoads Out;
    Form.StoreInto(Out);
    EXPECT_EQ(Out.N1, 1000000.0);
    EXPECT_EQ(Out.M2, 12500000.0);
    EXPECT_EQ(Out.N3, -7500.0);
    EXPECT_EQ(Out.N2, 100000.0);
}

TEST_F(TubeLoadsForm, EnterCommitsAndCancelChangesNothing)
{
    TTubeEC3 J;
    TTubeLoadsForm Form;
    Open(Form, J);
    const int Result = Run(Form, [&] {
        Type(Form.M1NumEdit, "4");
        QTest::keyClick(Form.M1NumEdit, Qt::Key_Return);
    });
    ASSERT_EQ(Result, QDialog::Accepted);
    Form.StoreInto(J.TubeLoads());
    EXPECT_EQ(J.TubeLoads().M1, 4000000.0);

    // Cancel: whatever was typed, the loads keep every bit.
    TTubeEC3 K;
    K.TubeLoads().N2 = 123456.789;
    auto Forces = [](const TTubeLoads& L) {
        return std::array<double, 8>{L.N1, L.M1, L.N2, L.M2, L.N3, L.M3, L.MemberForces(0).Design.N,
                                     L.MemberForces(1).Design.M};
    };
    const auto Before = Forces(K.TubeLoads());
    TTubeLoadsForm Other;
    Open(Other, K);
    const int Cancelled = Run(Other, [&] {
        Type(Other.N2NumEdit, "5");
        Other.N2NumEdit->Commit();
        Other.reject();
    });
    EXPECT_EQ(Cancelled, QDialog::Rejected);
    EXPECT_EQ(std::memcmp(Before.data(), Forces(K.TubeLoads()).data(), sizeof(double) * Before.size()), 0);
}
