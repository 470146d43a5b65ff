// The bolts-and-welds frame and its bolt frame, driven offscreen against bound objects: the
// field exits, the centring of the rows, what each code and category shows, the class choice,
// the hints, the languages and the coefficient and user-bolt dialogs through the fake Exec.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <memory>

#include "Bolt.h"
#include "BoltsGroup.h"
#include "BoltsWeldsFrame.h"
#include "DiameterClassBoltFrame.h"
#include "HintWindow.h"
#include "HoleTypesForm.h"
#include "IndexLabel.h"
#include "NumEdit.h"
#include "SurfacesForm.h"
#include "UiFixture.h"
#include "Unit.h"
#include "UserBoltForm.h"
#include "Weld.h"

using namespace ui;
using uitest::TUiFixture;

namespace {

class BoltsWeldsFrame : public TUiFixture
{
protected:
    void SetUp() override
    {
        TUiFixture::SetUp();
        Units = std::make_unique<TUnit>(); // mm with two decimals
        Group = std::make_unique<TBoltsGroupPN90>();
    }
    void TearDown() override
    {
        Frame.reset();
        Units.reset();
        TUiFixture::TearDown();
    }
    // A frame bound to the group, the weld and the lengths of the fixture, shown.
    TBoltsWeldsFrame& Bound()
    {
        Frame = std::make_unique<TBoltsWeldsFrame>();
        Frame->BindJoint(&Kind, Group.get(), &Weld, &Span, &Spare, &TB, &TA, 436, 646, 9100, 0);
        Frame->ShowBoltsGroup();
        return *Frame;
    }
    // Types Text into Edit and leaves it as the OK button does.
    static bool Type(TNumEdit* Edit, const QString& Text)
    {
        Edit->setText(Text);
        return Edit->Commit();
    }

    uint8_t Kind = 0;
    std::unique_ptr<TBoltsGroup> Group;
    TFilletWeldPN90 Weld;
    double Span = 200;
    double Spare = 300;
    double TA = 8;
    double TB = 12;
    std::unique_ptr<TBoltsWeldsFrame> Frame;
};

TEST_F(BoltsWeldsFrame, BindJointKeepsItsArgumentOrder)
{
    // ThickB comes before ThickA, PictureWelds before PictureEC3: a swap would still compile.
    BitmapLib = Module("VedoBmp");
    TBoltsWeldsFrame F;
    F.BindJoint(&Kind, Group.get(), &Weld, &Span, &Spare, &TB, &TA, 436, 646, 9100, 7);
    EXPECT_EQ(F.ThickB, &TB);
    EXPECT_EQ(F.ThickA, &TA);
    EXPECT_EQ(F.SpanLength, &Span);
    EXPECT_EQ(F.Spare, &Spare);
    EXPECT_EQ(F.PicturePN90, 436);
    EXPECT_EQ(F.PictureWelds, 646);
    EXPECT_EQ(F.PictureEC3, 9100);
    EXPECT_EQ(F.Reserved, 7);
    EXPECT_EQ(F.BoltsImageId(), 436);
    EXPECT_EQ(F.WeldsImageId(), 646);
    EXPECT_FALSE(F.BoltsImage->pixmap().isNull());
    EXPECT_FALSE(F.MikroBitBtn->icon().isNull());
    EXPECT_FALSE(F.CoeffsBitBtn->icon().isNull());
    EXPECT_EQ(F.DiameterClassBoltFrame->Bolt, Group->Bolt.get());
    EXPECT_TRUE(F.ArrayRadioGroup->isHidden());
    EXPECT_TRUE(F.CentralCheckBox->isHidden());
}

TEST_F(BoltsWeldsFrame, ShowBoltsGroupFillsTheFieldsFromTheBoundObjects)
{
    Group->Rows = 3;
    Group->Cols = 2;
    Group->RowSpacing = 61.5;
    Group->EndDistance = 41.5;
    Group->EdgeDistance = 32;
    Group->ColumnSpacing = 75;
    Group->IsFullPinned = true;
    Group->IsEqualSpacingV = false;
    Group->Bolt->SlipCoeff->Value = 0.45;
    Group->Bolt->HoleCoeff->Value = 0.7;
    Weld.Throat = 6.5;
    TBoltsWeldsFrame& F = Bound();
    EXPECT_EQ(F.RowsNumEdit->text(), "3");
    EXPECT_EQ(F.ColsNumEdit->text(), "2");
    EXPECT_EQ(F.aNumEdit->text(), "61.5");
    EXPECT_EQ(F.a1NumEdit->text(), "41.5");
    EXPECT_EQ(F.a2NumEdit->text(), "32");
    EXPECT_EQ(F.a3NumEdit->text(), "75");
    EXPECT_FALSE(F.a3NumEdit->isHidden());
    EXPECT_EQ(F.aWeldsNumEdit->text(), "6.5");
    EXPECT_TRUE(F.IsFullPinnedCheckBox->isChecked());
    // The switch turned off from the object runs its handler: a is the user's again.
    EXPECT_FALSE(F.IsEqualSpacingVCheckBox->isChecked());
    EXPECT_TRUE(F.aNumEdit->isEnabled());
    EXPECT_EQ(Group->RowSpacing, 61.5);
    EXPECT_EQ(F.MikroBitBtn->text(), "0.45");
    EXPECT_EQ(F.CoeffsBitBtn->text(), "0.7");
}

TEST_F(BoltsWeldsFrame, RowsDecideTheSpacingAndTheCentringSwitch)
{
    struct TCase
    {
        const char* Rows;
        bool Shown;   // a, its label and the switch
        bool Checked; // the switch afterwards
    };
    // Down to one row and back up: the switch goes off with one row and stays off.
    const TCase Cases[] = {{"1", false, false}, {"2", true, false}, {"4", true, false}};
    TBoltsWeldsFrame& F = Bound();
    ASSERT_TRUE(F.IsEqualSpacingVCheckBox->isChecked());
    for (const TCase& T : Cases)
    {
        SCOPED_TRACE(T.Rows);
        ASSERT_TRUE(Type(F.RowsNumEdit, T.Rows));
        EXPECT_EQ(Group->Rows, QString(T.Rows).toInt());
        EXPECT_EQ(!F.aNumEdit->isHidden(), T.Shown);
        EXPECT_EQ(!F.aLabel->isHidden(), T.Shown);
        EXPECT_EQ(!F.IsEqualSpacingVCheckBox->isHidden(), T.Shown);
        EXPECT_EQ(F.IsEqualSpacingVCheckBox->isChecked(), T.Checked);
        EXPECT_EQ(Group->IsEqualSpacingV, T.Checked);
        EXPECT_TRUE(F.aNumEdit->isEnabled());
    }
    EXPECT_TRUE(Fake.Boxes.empty());
}

TEST_F(BoltsWeldsFrame, CentringSpreadsTheRowsOverTheSpan)
{
    TBoltsWeldsFrame& F = Bound();
    F.IsEqualSpacingVCheckBox->setChecked(false);
    ASSERT_TRUE(Type(F.RowsNumEdit, "3"));
    ASSERT_TRUE(Type(F.a1NumEdit, "40"));
    F.IsEqualSpacingVCheckBox->setChecked(true);
    // (200 - 2 * 40) / (3 - 1) = 60.
    EXPECT_DOUBLE_EQ(Group->RowSpacing, 60);
    EXPECT_EQ(F.aNumEdit->text(), "60");
    EXPECT_FALSE(F.aNumEdit->isEnabled());
    // Four rows: 120 / 3 = 40, in real division.
    ASSERT_TRUE(Type(F.RowsNumEdit, "4"));
    EXPECT_DOUBLE_EQ(Group->RowSpacing, 40);
    // Off: the spacing is the user's and no longer follows a1.
    F.IsEqualSpacingVCheckBox->setChecked(false);
    ASSERT_TRUE(Type(F.a1NumEdit, "30"));
    EXPECT_DOUBLE_EQ(Group->RowSpacing, 40);
    ASSERT_TRUE(Type(F.aNumEdit, "45.5"));
    EXPECT_DOUBLE_EQ(Group->RowSpacing, 45.5);
}

TEST_F(BoltsWeldsFrame, OneRowWithHiddenCentringKeepsTheSpacingFinite)
{
    Group->RowSpacing = 55;
    Group->IsEqualSpacingV = true;
    Frame = std::make_unique<TBoltsWeldsFrame>();
    Frame->HideVerticalCentring = true;
    Frame->BindJoint(&Kind, Group.get(), &Weld, &Span, &Spare, &TB, &TA, 0, 0, 0, 0);
    Frame->ShowBoltsGroup();
    ASSERT_TRUE(Type(Frame->RowsNumEdit, "1"));
    ASSERT_TRUE(Type(Frame->a1NumEdit, "35"));
    EXPECT_EQ(Group->Rows, 1);
    EXPECT_TRUE(Group->IsEqualSpacingV);
    EXPECT_EQ(Group->RowSpacing, 55);
}

TEST_F(BoltsWeldsFrame, RefusedValuesLeaveTheBoundObjects)
{
    TBoltsWeldsFrame& F = Bound();
    DialogLibrary = Module("VedoDlgEN");
    struct TCase
    {
        TNumEdit* Edit;
        const char* Text;
        const char* Message;
    };
    const TCase Cases[] = {{F.RowsNumEdit, "0", "The value must be greater than zero: w"},
                           {F.ColsNumEdit, "0", "The value must be greater than zero: k"},
                           {F.aWeldsNumEdit, "0", "The value must be greater than zero: a"},
                           // Rows is a Word: more would wrap round.
                           {F.RowsNumEdit, "65536", "w > 65535"}};
    for (const TCase& T : Cases)
    {
        SCOPED_TRACE(T.Message);
        Fake.Boxes.clear();
        EXPECT_FALSE(Type(T.Edit, T.Text));
        ASSERT_EQ(Fake.Boxes.size(), 1u);
        EXPECT_EQ(Fake.Boxes[0].Text, T.Message);
    }
    EXPECT_EQ(Group->Rows, 2);
    EXPECT_EQ(Group->Cols, 1);
    EXPECT_EQ(Weld.Throat, 5);

    // The values that are taken go straight into the objects.
    Fake.Boxes.clear();
    ASSERT_TRUE(Type(F.ColsNumEdit, "2"));
    EXPECT_FALSE(F.a3NumEdit->isHidden());
    ASSERT_TRUE(Type(F.a3NumEdit, "70"));
    ASSERT_TRUE(Type(F.a2NumEdit, "0"));
    ASSERT_TRUE(Type(F.aWeldsNumEdit, "4.5"));
    EXPECT_EQ(Group->Cols, 2);
    EXPECT_EQ(Group->ColumnSpacing, 70);
    EXPECT_EQ(Group->EdgeDistance, 0);
    EXPECT_EQ(Weld.Throat, 4.5);
    F.IsFullPinnedCheckBox->setChecked(true);
    EXPECT_TRUE(Group->IsFullPinned);
    EXPECT_TRUE(Fake.Boxes.empty());
}

TEST_F(BoltsWeldsFrame, JointKindSwitchesThePanelsAndIsWrittenThrough)
{
    Kind = 1;
    TBoltsWeldsFrame& F = Bound();
    EXPECT_TRUE(F.WeldedRadioButton->isChecked());
    EXPECT_TRUE(F.BoltsPanel->isHidden());
    EXPECT_FALSE(F.WeldsPanel->isHidden());
    F.BoltedRadioButton->setChecked(true);
    EXPECT_EQ(Kind, 0);
    EXPECT_FALSE(F.BoltsPanel->isHidden());
    EXPECT_TRUE(F.WeldsPanel->isHidden());
    F.SetJointKind(1);
    EXPECT_EQ(Kind, 1);
    EXPECT_TRUE(F.WeldedRadioButton->isChecked());
}

TEST_F(BoltsWeldsFrame, CategoryShowsTheCoefficientButtons)
{
    struct TCase
    {
        uint8_t Category;
        bool Shown;
    };
    const TCase Cases[] = {{1, true}, {0, false}, {2, true}, {3, false}, {4, true}, {5, true}};
    TBoltsWeldsFrame& F = Bound();
    for (const TCase& T : Cases)
    {
        SCOPED_TRACE(int(T.Category));
        F.SetCategory(T.Category);
        for (QWidget* W : {static_cast<QWidget*>(F.MikroBitBtn), static_cast<QWidget*>(F.FrictionCoeffLabel),
                           static_cast<QWidget*>(F.CoeffsBitBtn), static_cast<QWidget*>(F.CoeffLabel)})
            EXPECT_EQ(!W->isHidden(), T.Shown);
    }
}

TEST_F(BoltsWeldsFrame, CodeRelabelsTheSpacingsAndSwitchesThePicture)
{
    BitmapLib = Module("VedoBmp");
    TBoltsWeldsFrame& F = Bound();
    EXPECT_EQ(F.BoltsImageId(), 436);
    F.SetCode(1);
    EXPECT_EQ(F.aLabel->Caption(), "p{1} =");
    EXPECT_EQ(F.a1IndexLabel->Caption(), "e{1} =");
    EXPECT_EQ(F.a2IndexLabel->Caption(), "e{2} =");
    EXPECT_EQ(F.a3IndexLabel->Caption(), "p{2} =");
    EXPECT_EQ(F.BoltsImageId(), 9100);
    // A new PN-90 picture waits for code 0; a new EN one is shown at once.
    F.SetPicturePN90(9101);
    EXPECT_EQ(F.BoltsImageId(), 9100);
    F.SetPictureEC3(9102);
    EXPECT_EQ(F.BoltsImageId(), 9102);
    F.SetCode(0);
    EXPECT_EQ(F.aLabel->Caption(), "a =");
    EXPECT_EQ(F.a1IndexLabel->Caption(), "a{1} =");
    EXPECT_EQ(F.a2IndexLabel->Caption(), "a{2} =");
    EXPECT_EQ(F.a3IndexLabel->Caption(), "a{3} =");
    EXPECT_EQ(F.BoltsImageId(), 9101);
    F.SetPictureWelds(9103);
    EXPECT_EQ(F.WeldsImageId(), 9103);
}

TEST_F(BoltsWeldsFrame, HintsGiveTheDetailingLimitsOfTheCode)
{
    TBoltsWeldsFrame& F = Bound();
    Group->Bolt->SetDiameter(20);
    // PN-90, d = 20: 1.5 d = 30, 2.5 d = 50.
    EXPECT_EQ(F.a1Hint().toStdString(), "a1 > 1.5*d = 30.00[mm]");
    EXPECT_EQ(F.aHint().toStdString(), "a > 2.5*d = 50.00[mm]");
    EXPECT_EQ(F.a2Hint().toStdString(), "a2 > 1.5*d = 30.00[mm]");
    EXPECT_EQ(F.a3Hint().toStdString(), "a3 > 2.5*d = 50.00[mm]");
    // EN, d0 = 20 + 2 = 22: 1.2 d0 = 26.4, along the force 2.2 d0 = 48.4, across it 2.4 d0 = 52.8.
    auto EC3 = std::make_unique<TBoltsGroupEC3>();
    EC3->Bolt->SetDiameter(20);
    F.BindJoint(&Kind, EC3.get(), &Weld, &Span, &Spare, &TB, &TA, 0, 0, 0, 0);
    F.SetCode(1);
    EXPECT_EQ(F.a1Hint().toStdString(), "e1 > 1.2*d0 = 26.40[mm]");
    EXPECT_EQ(F.aHint().toStdString(), "p1 > 2.2*d0 = 48.40[mm]");
    EXPECT_EQ(F.a2Hint().toStdString(), "e2 > 1.2*d0 = 26.40[mm]");
    EXPECT_EQ(F.a3Hint().toStdString(), "p2 > 2.4*d0 = 52.80[mm]");
    EXPECT_EQ(F.aWeldsHint().toStdString(), "3[mm] < a");
}

TEST_F(BoltsWeldsFrame, ThroatHintShowsTheBoundsOfTheThroatCheck)
{
    struct TCase
    {
        double TA, TB;
        const char* Bounds;
    };
    // (8, 12): 0.2*12 = 2.4, 0.7*8 = 5.6; (30, 30): 6 and 16 (cap); (60, 60): 10 (cap), 16.
    const TCase Cases[] = {{8, 12, "2.40[mm] <= a <= 5.60[mm]"},
                           {30, 30, "6.00[mm] <= a <= 16.00[mm]"},
                           {60, 60, "10.00[mm] <= a <= 16.00[mm]"}};
    TBoltsWeldsFrame& F = Bound();
    for (const TCase& T : Cases)
    {
        TA = T.TA;
        TB = T.TB;
        EXPECT_EQ(F.aWeldsHint().toStdString(),
                  std::string("min(0.2*tmax; 10[mm]) <= a <= min(0.7*tmin; 16[mm]): ") + T.Bounds);
    }
    // The hint window asks the field when the mouse rests on it.
    TglHintWindow& Hint = TglHintWindow::Install();
    F.show();
    F.SetJointKind(1);
    ASSERT_TRUE(Hint.ShowHintFor(F.aWeldsNumEdit, QPoint(10, 10)));
    EXPECT_EQ(Hint.Box().Hint(), F.aWeldsHint());
    Hint.HideHint();
}

TEST_F(BoltsWeldsFrame, LanguageRecaptionsEveryTime)
{
    TBoltsWeldsFrame& F = Bound();
    auto Captions = [&F] {
        return QStringList{F.RowsNumberLabel->text(),
                           F.ColumnsNumberLabel->text(),
                           F.BeamToElementGroupBox->title(),
                           F.BoltedRadioButton->text(),
                           F.WeldedRadioButton->text(),
                           F.ThickLabel->text(),
                           F.FrictionCoeffLabel->text(),
                           F.CoeffLabel->text(),
                           F.DiameterClassBoltFrame->TypeLabel->text(),
                           F.DiameterClassBoltFrame->TittleDiamterLabel->text(),
                           F.DiameterClassBoltFrame->ShearPartLabel->text(),
                           F.DiameterClassBoltFrame->TypeBoltsComboBox->itemText(2),
                           F.DiameterClassBoltFrame->ShearPartComboBox->itemText(0),
                           F.DiameterClassBoltFrame->ShearPartComboBox->itemText(1)};
    };
    const QStringList English{"Number of rows", "Number of columns", "Connection to the element", "Bolted",
                              "Welded", "Weld throat", "Slip factor", "Hole type factor", "Standard",
                              "Diameter", "Shear plane", "User", "Through the shank",
                              "Through the thread"};
    const QStringList Polish{QString::fromUtf8("Liczba rzędów"),
                             "Liczba kolumn",
                             QString::fromUtf8("Połączenie z elementem"),
                             QString::fromUtf8("Połączenie śrubowe"),
                             QString::fromUtf8("Połączenie spawane"),
                             QString::fromUtf8("Grubość spoiny"),
                             QString::fromUtf8("Współczynnik tarcia"),
                             QString::fromUtf8("Współczynnik rodzaju otworu"),
                             "Norma",
                             QString::fromUtf8("Średnica"),
                             QString::fromUtf8("Płaszczyzna ścinania"),
                             QString::fromUtf8("Użytkownik"),
                             QString::fromUtf8("Przez trzpień"),
                             QString::fromUtf8("Przez część gwintowaną")};
    F.DiameterClassBoltFrame->ShearPartComboBox->setCurrentIndex(1);
    for (int Round = 0; Round < 2; ++Round)
    {
        DialogLibrary = Module("VedoDlgEN");
        F.ApplyLanguage(1);
        EXPECT_EQ(Captions(), English);
        DialogLibrary = Module("VedoDlgPL");
        F.ApplyLanguage(0);
        EXPECT_EQ(Captions(), Polish);
    }
    EXPECT_EQ(F.DiameterClassBoltFrame->ShearPartComboBox->currentIndex(), 1);
    // The group caption is the owner's to choose and survives the language.
    F.SetGroupCaption(20);
    EXPECT_EQ(F.BeamToElementGroupBox->title(), QString::fromUtf8("Połączenie śrubowe"));
    DialogLibrary = Module("VedoDlgEN");
    F.ApplyLanguage(1);
    EXPECT_EQ(F.BeamToElementGroupBox->title(), "Bolted");
}

TEST_F(BoltsWeldsFrame, HoleCoefficientDialogCopiesOnOkOnly)
{
    Group->Bolt->HoleCoeff->Value = 1;
    Group->Bolt->HoleCoeff->Method = 0;
    TBoltsWeldsFrame& F = Bound();
    F.SetCategory(1);
    EXPECT_EQ(F.CoeffsBitBtn->text(), "1");
    for (int Result : {QDialog::Rejected, QDialog::Accepted})
    {
        SCOPED_TRACE(Result);
        Fake.ExecScript = [Result](QDialog& D) {
            auto& Form = dynamic_cast<THoleTypesForm&>(D);
            Form.CodeRadioButton->setChecked(true);
            Form.MainListBox->setCurrentRow(1); // oversize or short slotted: 0.85
            Form.MainListBoxClick();
            return Result;
        };
        F.CoeffsBitBtn->click();
        const bool Ok = Result == QDialog::Accepted;
        EXPECT_EQ(Group->Bolt->HoleCoeff->Value, Ok ? 0.85 : 1.0);
        EXPECT_EQ(Group->Bolt->HoleCoeff->Method, Ok ? 1 : 0);
        EXPECT_EQ(F.CoeffsBitBtn->text(), Ok ? "0.85" : "1");
    }
    EXPECT_EQ(Fake.ExecCount, 2);
}

TEST_F(BoltsWeldsFrame, SlipCoefficientDialogCopiesOnOkOnly)
{
    Group->Bolt->SlipCoeff->Value = 0.3;
    Group->Bolt->SlipCoeff->Method = 0;
    TBoltsWeldsFrame& F = Bound();
    EXPECT_EQ(F.MikroBitBtn->text(), "0.3");
    double Chosen = 0;
    for (int Result : {QDialog::Rejected, QDialog::Accepted})
    {
        SCOPED_TRACE(Result);
        Fake.ExecScript = [Result, &Chosen](QDialog& D) {
            auto& Form = dynamic_cast<TSurfacesForm&>(D);
            EXPECT_FALSE(Form.IsEC3());
            EXPECT_EQ(Form.Mikro(), 0.3);
            Form.mikroNumEdit->setText("0.42");
            Form.mikroNumEdit->Commit();
            Chosen = Form.Mikro();
            return Result;
        };
        F.MikroBitBtn->click();
        const bool Ok = Result == QDialog::Accepted;
        EXPECT_EQ(Group->Bolt->SlipCoeff->Value, Ok ? 0.42 : 0.3);
        EXPECT_EQ(F.MikroBitBtn->text(), Ok ? "0.42" : "0.3");
    }
    EXPECT_EQ(Chosen, 0.42);
}

// --- the bolt frame ---

TEST_F(BoltsWeldsFrame, StandardChoiceWritesTheShownClass)
{
    struct TCase
    {
        const char* Start; // class name of a PN-90 bolt
        int Standard;      // item chosen in the standard list
        int ClassItem;     // then this class chosen (-1: none)
        const char* Shown;
        int ClassIndex;
    };
    const TCase Cases[] = {
        {"8.8", 1, -1, "8.8", 15},  // EN keeps 8.8
        {"3.6", 1, -1, "4.6", 10},  // EN has no 3.6: its first class
        {"4.6", 0, 8, "10.9", 8},   // the PN-90 list position is the class index
        {"4.6", 1, 6, "10.9", 16},  // the EN list starts at 10
        {"12.9", 1, -1, "4.6", 10},
    };
    for (const TCase& T : Cases)
    {
        SCOPED_TRACE(T.Shown);
        TBoltPN90 Bolt;
        Bolt.SetBoltClass(uint8_t(BoltClassNames(0).indexOf(T.Start)));
        ASSERT_EQ(Bolt.Name, T.Start);
        TDiameterClassBoltFrame F;
        int Notified = 0;
        F.ChangeNotification = [&Notified] { ++Notified; };
        F.SetBolt(&Bolt);
        EXPECT_EQ(F.TypeBoltsComboBox->currentIndex(), 0);
        EXPECT_EQ(F.BoltsClassComboBox->currentText(), T.Start);
        F.TypeBoltsComboBox->setCurrentIndex(T.Standard);
        F.TypeBoltsComboBoxChange();
        if (T.ClassItem >= 0)
        {
            F.BoltsClassComboBox->setCurrentIndex(T.ClassItem);
            F.BoltsClassComboBoxChange();
        }
        EXPECT_EQ(F.BoltsClassComboBox->currentText(), T.Shown);
        EXPECT_EQ(Bolt.ClassIndex, T.ClassIndex);
        EXPECT_EQ(Bolt.Name, T.Shown);
        EXPECT_EQ(Bolt.Rm, BoltClasses[T.ClassIndex].Rm);
        EXPECT_GE(Notified, 1);
    }
}

TEST_F(BoltsWeldsFrame, BoltFrameFollowsTheBolt)
{
    struct TCase
    {
        double D;
        int DiameterItem;
    };
    // 36 is not in the list: no selection.
    const TCase Cases[] = {{8, 0}, {20, 6}, {30, 8}, {36, -1}};
    TBoltPN90 Bolt;
    TDiameterClassBoltFrame F;
    F.SetBolt(&Bolt);
    for (const TCase& T : Cases)
    {
        Bolt.SetDiameter(T.D);
        F.UpdateControls();
        EXPECT_EQ(F.DiameterComboBox->currentIndex(), T.DiameterItem) << T.D;
    }
    // The user's diameter and shear plane go into the bolt.
    F.DiameterComboBox->setCurrentIndex(4);
    F.DiameterComboBoxChange();
    EXPECT_EQ(Bolt.Diameter, 16);
    F.ShearPartComboBox->setCurrentIndex(1);
    F.ShearPartComboBoxChange();
    EXPECT_EQ(Bolt.ShearPart, 1);

    // An EN class index shows the EN list; the user bolt hides the lists.
    Bolt.SetBoltClass(15);
    F.SetBolt(&Bolt);
    EXPECT_EQ(F.TypeBoltsComboBox->currentIndex(), 1);
    EXPECT_EQ(F.BoltsClassComboBox->count(), 7);
    EXPECT_EQ(F.BoltsClassComboBox->currentText(), "8.8");
    Bolt.SetBoltClass(UserBoltClass);
    F.UpdateControls();
    EXPECT_EQ(F.TypeBoltsComboBox->currentIndex(), 2);
    EXPECT_TRUE(F.DiameterComboBox->isHidden());
    EXPECT_TRUE(F.BoltsClassComboBox->isHidden());
    EXPECT_FALSE(F.UserBoltsBitBtn->isHidden());
}

TEST_F(BoltsWeldsFrame, ClassHintNamesTheStrengthsOfTheCode)
{
    TBoltPN90 PN;
    PN.SetBoltClass(8); // 10.9: Rm 1040, Re 940
    TBoltEC3 EN;
    EN.SetBoltClass(15); // 8.8: fub 800, fyb 640
    TDiameterClassBoltFrame F;
    F.SetBolt(&PN);
    EXPECT_EQ(F.ClassHint().toStdString(), "Re = 940.00[MPa]\nRm = 1040.00[MPa]");
    F.SetBolt(&EN);
    EXPECT_EQ(F.ClassHint().toStdString(), "fu = 800.00[MPa]\nfy = 640.00[MPa]");
}

TEST_F(BoltsWeldsFrame, UserBoltDialogFillsTheBoltOnOkOnly)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    TBoltPN90 Bolt;
    TDiameterClassBoltFrame F;
    F.UserDatabasePath = QDir(Dir.path()).filePath("UserProfiles.sqlite");
    F.SetBolt(&Bolt);
    F.TypeBoltsComboBox->setCurrentIndex(2);
    F.TypeBoltsComboBoxChange();
    EXPECT_EQ(Bolt.ClassIndex, UserBoltClass);
    EXPECT_FALSE(F.UserBoltsBitBtn->isHidden());

    for (int Result : {QDialog::Rejected, QDialog::Accepted})
    {
        Fake.ExecScript = [Result](QDialog& D) {
            auto& Form = dynamic_cast<TUserBoltForm&>(D);
            // The dialog starts from the bolt: d 10 and As 58 of the default bolt.
            EXPECT_EQ(Form.D, 10);
            EXPECT_EQ(Form.AreaS, 58);
            Form.D = 16;
            Form.AreaS = 157;
            Form.Re = 600;
            Form.Rm = 750;
            Form.BoltName = "M16 \"x\"";
            return Result;
        };
        const QImage Before = F.UserBoltGlyph().toImage();
        F.UserBoltsBitBtn->click();
        const bool Ok = Result == QDialog::Accepted;
        EXPECT_EQ(Bolt.Diameter, Ok ? 16 : 10);
        EXPECT_EQ(Bolt.AreaS, Ok ? 157 : 58);
        EXPECT_EQ(Bolt.Re, Ok ? 600 : 240);
        EXPECT_EQ(Bolt.Rm, Ok ? 750 : 400);
        EXPECT_EQ(Bolt.Name, Ok ? "M16 \"x\"" : "4.6");
        EXPECT_EQ(Bolt.ClassIndex, UserBoltClass);
        // The face is redrawn with the new name and diameter.
        EXPECT_EQ(F.UserBoltGlyph().toImage() != Before, Ok);
    }
    EXPECT_TRUE(Fake.Boxes.empty());
}

} // namespace
