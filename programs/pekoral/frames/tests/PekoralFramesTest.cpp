// Pekoral's input frames driven offscreen over a bound truss joint: every field read back
// against the joint, the edits with good and bad input, the layout rules of the bar and the
// chord, the centring of the bolt columns and the pictures.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "BarConnectionFrame.h"
#include "BarFilletWelds.h"
#include "BarFrame.h"
#include "DialogStrings.h"
#include "Global.h"
#include "IndexLabel.h"
#include "MainElementFrame.h"
#include "MainFrameParts.h"
#include "NumEdit.h"
#include "Pekoral.h"
#include "PekoralPictures.h"
#include "PlateFrame.h"
#include "PlateTrussFrame.h"
#include "SectionBrowserForm.h"
#include "Stream.h"
#include "FrameDrive.h"
#include "UiFixture.h"
#include "Unit.h"

using namespace pekoral;

namespace {

// Catalogue rows (name, series, h, tw, b, tf, b2, tf2, r, r1) of the sections the dialog
// gives back.
const ui::TEditedSection L80x80x10{"L80x80x10", 27, 80, 10, 80, 10, 80, 10, 10, 5};
const ui::TEditedSection L200x200x20{"L200x200x20", 27, 200, 20, 200, 20, 200, 20, 18, 9};
const ui::TEditedSection L100x50x8{"L100x50x8", 28, 100, 8, 50, 8, 50, 8, 9, 4.5};
const ui::TEditedSection LW100x100x10{"LS100x100x10", 29, 100, 10, 100, 10, 100, 10, 0, 0};
const ui::TEditedSection LW120x80x10{"LS120x80x10", 29, 120, 10, 80, 10, 80, 10, 0, 0};
const ui::TEditedSection LL80x80x8{"2L80x80x8", 30, 80, 8, 80, 8, 80, 8, 10, 5};
const ui::TEditedSection UPN200{"UPN200", 33, 200, 8.5, 75, 11.5, 75, 11.5, 11.5, 6};
const ui::TEditedSection UU200{"2UPN200", 39, 200, 8.5, 75, 11.5, 75, 11.5, 11.5, 6};
const ui::TEditedSection RO139{"RO139.7x8", 45, 139.7, 8, 139.7, 8, 139.7, 8, 0, 0};
const ui::TEditedSection RK120{"RK120x8", 47, 120, 8, 120, 8, 120, 8, 12, 0};
const ui::TEditedSection HEA200{"HEA200", 10, 190, 6.5, 200, 10, 200, 10, 18, 0};

class PekoralFrames : public uitest::TUiFixture
{
protected:
    void SetUp() override
    {
        TUiFixture::SetUp();
        C = std::make_unique<TPekoralPN90>();
        F = std::make_unique<TBarConnectionFrame>();
    }
    void TearDown() override
    {
        F.reset();
        Units.reset();
        TUiFixture::TearDown();
    }
    void Show(TPekoral& Joint)
    {
        F->SetConnection(&Joint);
        F->ShowConnection();
    }
    TBarFrame& Bar() const { return *F->BarFrame; }
    TTrussBoltsWeldsFrame& BarJoint() const { return *F->BarFrame->TrussBoltsWeldsFrame; }
    TBarPlateFrame& Gusset() const { return *F->PlateTrussFrame->BarPlateFrame; }
    TPlateBoltsWeldsFrame& GussetJoint() const { return *F->PlateTrussFrame->PlateBoltsWeldsFrame; }
    TMainElementConstructionFrame& Chord() const { return *F->MainElementConstructionFrame; }

    static bool Leave(ui::TNumEdit* Edit, const QString& Text) { return uitest::Leave(Edit, Text); }
    static std::vector<uint8_t> Snapshot(TPekoral& Joint)
    {
        TMemoryStream S;
        Joint.WriteTo(S);
        return S.Bytes();
    }
    // The section dialog answers with Section.
    void Answer(const ui::TEditedSection& Section) { Fake.ExecScript = uitest::AcceptSection(Section); }
    void ChooseBar(const ui::TEditedSection& Section)
    {
        Answer(Section);
        Bar().ProfilBarBitBtn->click();
    }
    void ChooseChord(const ui::TEditedSection& Section)
    {
        Answer(Section);
        Chord().ProfileBitBtn->click();
    }

    std::unique_ptr<TPekoralPN90> C;
    std::unique_ptr<TBarConnectionFrame> F;
};

// ---- reading back -------------------------------------------------------------------------

// A joint read from its bytes with every field away from the defaults: each field shows its
// value, and showing writes nothing.
TEST_F(PekoralFrames, EveryFieldShowsTheJoint)
{
    C->Dx = 130;
    C->Dz = 70;
    C->Alpha = 45;
    C->Diagonal->Position = 1;
    C->BarJointKind = jkWelds;
    C->BarWelds->L1 = 160;
    C->BarWelds->L2 = 110;
    C->BarWelds->HasCrossWeld = true;
    C->BarWelds->CrossThroat = 4;
    C->BarWelds->Throat = 6;
    C->BarBolts->SetRows(4);
    C->BarBolts->SetCols(2);
    C->BarBolts->RowSpacing = 65;
    C->BarBolts->EndDistance = 45;
    C->BarBolts->EdgeDistance = 30;
    C->BarBolts->ColumnSpacing = 40;
    C->Plate->SetPlateLength(300);
    C->Plate->SetPlateHeight(280);
    C->Plate->SetPlateThickness(12);
    C->Plate->SetCut1(20);
    C->Plate->SetCut2(30);
    C->Plate->SetCut3(40);
    C->Plate->SetCut4(50);
    C->PlateJointKind = jkBolts;
    C->PlateBolts->SetCols(3);
    C->PlateBolts->EdgeDistance = 40;
    C->PlateBolts->ColumnSpacing = 90;
    C->PlateBolts->SetEqualSpacingH(true);
    C->PlateWeld->Throat = 7;
    C->MainElement->Offset = 80;
    C->MainElement->Position = 1;
    C->Category = 1;
    TMemoryStream Bytes;
    C->WriteTo(Bytes);
    TPekoralPN90 Read;
    Bytes.Seek(0);
    Read.ReadFrom(Bytes);
    const auto Before = Snapshot(Read);
    Show(Read);
    EXPECT_EQ(Snapshot(Read), Before);
    EXPECT_TRUE(Fake.Boxes.empty());

    struct TCase
    {
        ui::TNumEdit* Edit;
        const char* Text;
    };
    const TCase Cases[] = {
        {Bar().DimaNumEdit, "130"},       {Bar().DimbNumEdit, "70"},          {Bar().AlfaNumEdit, "45"},
        {BarJoint().Length1NumEdit, "160"}, {BarJoint().Length2NumEdit, "110"}, {BarJoint().CrossThickNumEdit, "4"},
        {BarJoint().aWeldsNumEdit, "6"},  {BarJoint().RowsNumEdit, "4"},      {BarJoint().ColsNumEdit, "2"},
        {BarJoint().aNumEdit, "65"},      {BarJoint().a1NumEdit, "45"},       {BarJoint().a2NumEdit, "30"},
        {BarJoint().a3NumEdit, "40"},     {Gusset().LengthNumEdit, "300"},    {Gusset().HeightNumEdit, "280"},
        {Gusset().ThickNumEdit, "12"},    {Gusset().Cut1NumEdit, "20"},       {Gusset().Cut2NumEdit, "30"},
        {Gusset().Cut3NumEdit, "40"},     {Gusset().Cut4NumEdit, "50"},       {GussetJoint().ColsNumEdit, "3"},
        {GussetJoint().a2NumEdit, "40"},  {GussetJoint().a3NumEdit, "90"},    {GussetJoint().aWeldsNumEdit, "7"},
        {Chord().mNumEdit, "80"},         {Chord().PlateFrame->LengthNumEdit, "270"},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(Case.Edit->text().toStdString(), Case.Text) << Case.Edit->objectName().toStdString();
    EXPECT_EQ(F->CategoryComboBox->currentIndex(), 1);
    EXPECT_EQ(Bar().PosComboBox->currentIndex(), 1);
    EXPECT_TRUE(BarJoint().WeldedRadioButton->isChecked());
    EXPECT_TRUE(BarJoint().CrossWeldExistCheckBox->isChecked());
    EXPECT_TRUE(BarJoint().CrossThickNumEdit->isVisibleTo(&BarJoint()));
    EXPECT_TRUE(GussetJoint().BoltedRadioButton->isChecked());
    EXPECT_TRUE(GussetJoint().IsEqualSpacingHCheckBox->isChecked());
    EXPECT_FALSE(GussetJoint().a3NumEdit->isEnabled());
    EXPECT_TRUE(Chord().ProfileRadioButton->isChecked());
    EXPECT_EQ(Chord().PosComboBox->currentIndex(), 1);
    EXPECT_EQ(Bar().ProfilBarBitBtn->text(), "L80x80x10  St3SX");
    EXPECT_EQ(Chord().ProfileBitBtn->text(), "L80x80x10  St3SX");
    // The turned bar and chord angle show their turned pictures.
    EXPECT_EQ(Bar().BarImageId, 420);
    EXPECT_EQ(BarJoint().WeldsImageId(), 411);
    EXPECT_EQ(Chord().ChordImageId, 733);
    EXPECT_EQ(GussetJoint().WeldsImageId(), 758);
}

// ---- the edits -------------------------------------------------------------------------

// Each edit writes its field when left; a text the field cannot take, a minus where none is
// allowed, and 0 where the value must be positive are refused with one message and leave the
// joint as it was. A decimal comma reads as the point, as in every numeric field.
TEST_F(PekoralFrames, EditsWriteWhatTheyTakeAndRefuseTheRest)
{
    Show(*C);
    struct TCase
    {
        ui::TNumEdit* Edit;
        std::function<double()> Field;
        const char* Good;
        double Value;
        std::vector<const char*> Refused;
    };
    TBarFilletWelds& W = *C->BarWelds;
    const std::vector<TCase> Cases = {
        {Bar().DimaNumEdit, [&] { return C->Dx; }, "-12,5", -12.5, {"abc", "1e3", "inf", "nan", "0x10", "1.2.3"}},
        {Bar().DimbNumEdit, [&] { return C->Dz; }, "12,5", 12.5, {"0", "-5", "abc", "inf"}},
        {Bar().AlfaNumEdit, [&] { return C->Alpha; }, "45", 45, {"x45", "nan"}},
        {BarJoint().Length1NumEdit, [&] { return W.L1; }, "140", 140, {"0", "-1", "l"}},
        {BarJoint().Length2NumEdit, [&] { return W.L2; }, "90", 90, {"0", "-1"}},
        {BarJoint().CrossThickNumEdit, [&] { return W.CrossThroat; }, "4", 4, {"0", "-4"}},
        {BarJoint().RowsNumEdit, [&] { return double(C->BarBolts->Rows); }, "4", 4, {"0", "-2", "2.5"}},
        {Gusset().LengthNumEdit, [&] { return C->Plate->Length; }, "260", 260, {"0", "-260", "abc"}},
        {Gusset().HeightNumEdit, [&] { return C->Plate->Height; }, "240", 240, {"0", "-1"}},
        {Gusset().ThickNumEdit, [&] { return C->Plate->Thickness; }, "12", 12, {"0", "-12"}},
        {Gusset().Cut1NumEdit, [&] { return C->Plate->Cut1; }, "20", 20, {"-20", "abc"}},
        {GussetJoint().ColsNumEdit, [&] { return double(C->PlateBolts->Cols); }, "3", 3, {"0", "-3"}},
        {GussetJoint().aWeldsNumEdit, [&] { return C->PlateWeld->Throat; }, "6", 6, {"0", "-6"}},
        {Chord().mNumEdit, [&] { return C->MainElement->Offset; }, "90", 90, {"0", "-90", "9o"}},
    };
    for (const TCase& Case : Cases)
    {
        const std::string Name = Case.Edit->objectName().toStdString() + " " + Case.Good;
        EXPECT_TRUE(Leave(Case.Edit, Case.Good)) << Name;
        EXPECT_DOUBLE_EQ(Case.Field(), Case.Value) << Name;
        for (const char* Bad : Case.Refused)
        {
            const auto Before = Snapshot(*C);
            const size_t Boxes = Fake.Boxes.size();
            EXPECT_FALSE(Leave(Case.Edit, Bad)) << Name << " " << Bad;
            EXPECT_EQ(Fake.Boxes.size(), Boxes + 1) << Name << " " << Bad;
            EXPECT_EQ(Snapshot(*C), Before) << Name << " " << Bad;
            EXPECT_DOUBLE_EQ(Case.Field(), Case.Value) << Name << " " << Bad;
        }
    }
}

// The cut edits take 0 (an uncut corner) but no minus sign; cuts that would leave no convex
// outline are refused naming the rule: c2 = 150 and c3 = 120 along the 250 top edge, c1
// above h, and a shorter plate under the cuts it has.
TEST_F(PekoralFrames, CutsThatBreakTheOutlineAreRefused)
{
    Show(*C);
    ASSERT_DOUBLE_EQ(C->Plate->Length, 250);
    EXPECT_TRUE(Leave(Gusset().Cut2NumEdit, "150"));
    EXPECT_TRUE(Leave(Gusset().Cut1NumEdit, "0"));
    const auto Cuts = std::vector<double>{C->Plate->Cut1, C->Plate->Cut2, C->Plate->Cut3, C->Plate->Cut4};
    const auto Before = Snapshot(*C);
    EXPECT_FALSE(Leave(Gusset().Cut3NumEdit, "120"));
    ASSERT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_TRUE(Fake.Boxes[0].Text.contains("c2 + c3 = 270")) << Fake.Boxes[0].Text.toStdString();
    EXPECT_TRUE(Fake.Boxes[0].Text.contains("l = 250"));
    EXPECT_EQ(Snapshot(*C), Before);
    EXPECT_EQ((std::vector<double>{C->Plate->Cut1, C->Plate->Cut2, C->Plate->Cut3, C->Plate->Cut4}), Cuts);
    EXPECT_EQ(Gusset().Cut3NumEdit->text(), "0");
    EXPECT_FALSE(Leave(Gusset().Cut1NumEdit, "251"));
    EXPECT_FALSE(Leave(Gusset().Cut4NumEdit, "-1"));
    EXPECT_TRUE(Leave(Gusset().Cut3NumEdit, "100"));
    // 150 + 100 need the whole 250: a shorter plate is refused, a longer one taken.
    EXPECT_FALSE(Leave(Gusset().LengthNumEdit, "240"));
    EXPECT_DOUBLE_EQ(C->Plate->Length, 250);
    EXPECT_TRUE(Leave(Gusset().Cut4NumEdit, "200"));
    EXPECT_FALSE(Leave(Gusset().HeightNumEdit, "199"));
    EXPECT_DOUBLE_EQ(C->Plate->Height, 250);
    EXPECT_TRUE(Leave(Gusset().LengthNumEdit, "260"));
    EXPECT_EQ(Fake.Boxes.size(), 5u);
}

// ---- the bar ---------------------------------------------------------------------------

// The position list by the series: a rolled equal angle after an unequal one in position 3
// keeps two positions with position 1; a welded angle of equal legs two, of unequal legs four.
TEST_F(PekoralFrames, BarPositionsFollowTheSeries)
{
    Show(*C);
    ChooseBar(L100x50x8);
    ASSERT_EQ(Bar().PosComboBox->count(), 4);
    Bar().PosComboBox->setCurrentIndex(3);
    EXPECT_EQ(C->Diagonal->Position, 3);
    EXPECT_DOUBLE_EQ(Bar().SpanLength, 50); // the b leg lies on the gusset plate
    ChooseBar(L80x80x10);
    EXPECT_EQ(Bar().PosComboBox->count(), 2);
    EXPECT_EQ(Bar().PosComboBox->currentIndex(), 1);
    EXPECT_EQ(C->Diagonal->Position, 1);
    ChooseBar(LW100x100x10);
    EXPECT_EQ(Bar().PosComboBox->count(), 2);
    ChooseBar(L100x50x8);
    ChooseBar(LW120x80x10);
    EXPECT_EQ(Bar().PosComboBox->count(), 4);
    EXPECT_EQ(Bar().PosComboBox->Item0(), 422);
    ChooseBar(LL80x80x8);
    EXPECT_EQ(Bar().PosComboBox->Item0(), 426);
    EXPECT_EQ(Bar().PosComboBox->ItemPicture(1), 427);
}

// With centring on, 3 columns, a2 35 on a leg of 100 give a3 = (100 - 2*35)/2 = 15; one
// column clears the switch and hides the box.
TEST_F(PekoralFrames, BarColumnsAreCentredOverTheLeg)
{
    C->BarBolts->SetCols(3);
    SetRolledEqualAngle(*C->Diagonal->Profile, "L100x100x10", 100, 10, 12, 6);
    Show(*C);
    ASSERT_TRUE(BarJoint().IsEqualSpacingHCheckBox->isVisibleTo(&BarJoint()));
    BarJoint().IsEqualSpacingHCheckBox->setChecked(true);
    EXPECT_TRUE(C->BarBolts->IsEqualSpacingH());
    EXPECT_TRUE(Leave(BarJoint().a2NumEdit, "35"));
    EXPECT_DOUBLE_EQ(C->BarBolts->ColumnSpacing, 15);
    EXPECT_EQ(BarJoint().a3NumEdit->text(), "15");
    EXPECT_FALSE(BarJoint().a3NumEdit->isEnabled());
    EXPECT_TRUE(Leave(BarJoint().ColsNumEdit, "1"));
    EXPECT_FALSE(C->BarBolts->IsEqualSpacingH());
    EXPECT_FALSE(BarJoint().IsEqualSpacingHCheckBox->isChecked());
    EXPECT_FALSE(BarJoint().IsEqualSpacingHCheckBox->isVisibleTo(&BarJoint()));
    EXPECT_DOUBLE_EQ(C->BarBolts->ColumnSpacing, 15);
}

// Fault: a joint read with the centring switch on and one column. Leaving a2 must not share
// the span among no gaps: a3 stays finite and as it was.
TEST_F(PekoralFrames, OneCentredColumnKeepsItsSpacing)
{
    C->BarBolts->SetCols(1);
    C->BarBolts->SpareFlag = 1;
    C->BarBolts->ColumnSpacing = 60;
    Show(*C);
    EXPECT_TRUE(Leave(BarJoint().a2NumEdit, "30"));
    EXPECT_TRUE(std::isfinite(C->BarBolts->ColumnSpacing));
    EXPECT_DOUBLE_EQ(C->BarBolts->ColumnSpacing, 60);
    BarJoint().CentreColumns();
    EXPECT_DOUBLE_EQ(C->BarBolts->ColumnSpacing, 60);
}

// The hollow families are offered only while the bar is welded; one chosen hides the bolted
// choice and keeps the weld. The cross weld is offered for a single angle or channel only.
TEST_F(PekoralFrames, HollowBarsOnlyWeldedAndCrossWeldOnlyOnSingleSections)
{
    Show(*C);
    bool Hollow = true;
    Fake.ExecScript = [&](QDialog& Dialog) {
        auto& Form = dynamic_cast<ui::TJointEditProfileForm&>(Dialog);
        Hollow = Form.RProfilesSpeedButton->isEnabled() || Form.OProfilesSpeedButton->isEnabled();
        EXPECT_FALSE(Form.IProfilesSpeedButton->isEnabled());
        EXPECT_FALSE(Form.TProfilesSpeedButton->isEnabled());
        EXPECT_TRUE(Form.LLProfilesSpeedButton->isEnabled());
        return int(QDialog::Rejected);
    };
    const auto Before = Snapshot(*C);
    Bar().ProfilBarBitBtn->click();
    EXPECT_FALSE(Hollow);
    EXPECT_EQ(Snapshot(*C), Before); // cancelled: nothing changes
    BarJoint().WeldedRadioButton->setChecked(true);
    Bar().ProfilBarBitBtn->click();
    EXPECT_TRUE(Hollow);

    struct TCase
    {
        const ui::TEditedSection* Section;
        bool Cross;
        bool Bolted;
        uint16_t SectionImage;
    };
    const TCase Cases[] = {{&RO139, false, false, 432}, {&UPN200, true, true, 430}, {&RK120, false, false, 433},
                           {&UU200, false, true, 431}, {&LL80x80x8, false, true, 0}, {&L80x80x10, true, true, 0}};
    for (const TCase& Case : Cases)
    {
        const std::string Name = Case.Section->Name.toStdString();
        ChooseBar(*Case.Section);
        EXPECT_EQ(BarJoint().CrossWeldExistCheckBox->isVisibleTo(&BarJoint()), Case.Cross) << Name;
        EXPECT_EQ(BarJoint().CrossWeldsGroupBox->isVisibleTo(&BarJoint()), Case.Cross) << Name;
        EXPECT_EQ(BarJoint().BoltedRadioButton->isVisibleTo(&BarJoint()), Case.Bolted) << Name;
        EXPECT_EQ(C->BarJointKind, jkWelds) << Name;
        EXPECT_EQ(Bar().PosComboBox->isVisibleTo(&Bar()), Case.SectionImage == 0) << Name;
        if (Case.SectionImage)
        {
            EXPECT_EQ(Bar().SectionImageId, Case.SectionImage) << Name;
        }
    }
}

// Fault: a new bar section takes the strength band of its thicker element. St3SX: fd 215 up
// to 16 mm, 205 above (PN-90/B-03200 table 2): L200x200x20 gets 205, L80x80x10 keeps 215.
TEST_F(PekoralFrames, NewBarSectionTakesItsStrengthBand)
{
    Show(*C);
    auto& Steel = dynamic_cast<TSteelMaterialPN90&>(*C->Diagonal->Profile->Material);
    ChooseBar(L200x200x20);
    EXPECT_DOUBLE_EQ(Steel.Thickness, 20);
    EXPECT_DOUBLE_EQ(Steel.Fd, 205);
    EXPECT_EQ(Bar().ProfilBarBitBtn->text(), "L200x200x20  St3SX");
    EXPECT_DOUBLE_EQ(Bar().SpanLength, 200);
    ChooseBar(L80x80x10);
    EXPECT_DOUBLE_EQ(Steel.Thickness, 10);
    EXPECT_DOUBLE_EQ(Steel.Fd, 215);
}

// ---- the gusset plate and the chord -----------------------------------------------------

// With centring on, a new gusset length spreads the columns over it: 4 columns, a2 35 on 250
// give (250 - 70)/3 = 60, on 310 give 80.
TEST_F(PekoralFrames, NewGussetLengthRecentresItsColumns)
{
    Show(*C);
    ASSERT_EQ(C->PlateBolts->Cols, 4);
    GussetJoint().IsEqualSpacingHCheckBox->setChecked(true);
    EXPECT_DOUBLE_EQ(C->PlateBolts->ColumnSpacing, 60);
    EXPECT_TRUE(Leave(Gusset().LengthNumEdit, "310"));
    EXPECT_DOUBLE_EQ(C->PlateBolts->ColumnSpacing, 80);
    EXPECT_EQ(GussetJoint().a3NumEdit->text(), "80");
}

// A round hollow chord, offered only while the gusset is welded, selects the weld, hides the
// bolts and offers the butt weld, whose picture is then 752; a flat plate selects a fillet
// weld, hides the butt weld and shows the offset.
TEST_F(PekoralFrames, ChordDecidesTheGussetJoint)
{
    Show(*C);
    bool Offered = true;
    Fake.ExecScript = [&](QDialog& Dialog) {
        auto& Form = dynamic_cast<ui::TJointEditProfileForm&>(Dialog);
        Offered = Form.OProfilesSpeedButton->isEnabled() || Form.IProfilesSpeedButton->isEnabled();
        return int(QDialog::Rejected);
    };
    Chord().ProfileBitBtn->click();
    EXPECT_FALSE(Offered);
    GussetJoint().WeldedRadioButton->setChecked(true);
    Chord().ProfileBitBtn->click();
    EXPECT_TRUE(Offered);

    ChooseChord(RO139);
    EXPECT_EQ(C->PlateJointKind, jkWelds);
    EXPECT_FALSE(GussetJoint().BoltedRadioButton->isVisibleTo(&GussetJoint()));
    EXPECT_TRUE(GussetJoint().ButtRadioButton->isVisibleTo(&GussetJoint()));
    EXPECT_FALSE(Chord().mNumEdit->isVisibleTo(&Chord()));
    EXPECT_EQ(Chord().ChordImageId, 739);
    EXPECT_EQ(GussetJoint().WeldsImageId(), 751);
    GussetJoint().ButtRadioButton->setChecked(true);
    EXPECT_EQ(C->PlateWeld->Kind, 1);
    EXPECT_EQ(GussetJoint().WeldsImageId(), 752);
    // The chord's material takes the thickness of its thinner element.
    EXPECT_DOUBLE_EQ(C->MainElement->Profile->Material->Thickness, 8);

    Chord().PlateRadioButton->setChecked(true);
    EXPECT_EQ(C->MainElement->Kind, 1);
    EXPECT_EQ(C->PlateWeld->Kind, 0);
    EXPECT_TRUE(GussetJoint().FilletRadioButton->isChecked());
    EXPECT_FALSE(GussetJoint().ButtRadioButton->isVisibleTo(&GussetJoint()));
    EXPECT_TRUE(Chord().mNumEdit->isVisibleTo(&Chord()));
    EXPECT_TRUE(Chord().PlateGroupBox->isVisibleTo(&Chord()));
    EXPECT_FALSE(Chord().ProfileBitBtn->isVisibleTo(&Chord()));
    EXPECT_EQ(Chord().ChordImageId, 730);
    EXPECT_EQ(GussetJoint().WeldsImageId(), 416);
}

// Fault: a flat-plate chord after a welded-only one can be bolted (HEA200, welded, then a
// plate: the bolted choice shows, and choosing it stores a bolted gusset with picture 414);
// back on the section, the I chord takes the weld again.
TEST_F(PekoralFrames, FlatChordAfterAnIChordCanBeBolted)
{
    C->PlateJointKind = jkWelds;
    Show(*C);
    ChooseChord(HEA200);
    ASSERT_FALSE(GussetJoint().BoltedRadioButton->isVisibleTo(&GussetJoint()));
    Chord().PlateRadioButton->setChecked(true);
    EXPECT_TRUE(GussetJoint().BoltedRadioButton->isVisibleTo(&GussetJoint()));
    GussetJoint().BoltedRadioButton->setChecked(true);
    EXPECT_EQ(C->PlateJointKind, jkBolts);
    EXPECT_EQ(GussetJoint().BoltsImageId(), 414);
    Chord().ProfileRadioButton->setChecked(true);
    EXPECT_EQ(C->PlateJointKind, jkWelds);
    EXPECT_FALSE(GussetJoint().BoltedRadioButton->isVisibleTo(&GussetJoint()));
}

// Fault: the joined thickness follows the chord at once. L80x80x10 (10) against the 15 mm
// gusset: 0.2*15 = 3.00 <= a <= 0.7*10 = 7.00; a 20 mm flat plate: 0.2*20 = 4.00 <= a <=
// 0.7*15 = 10.50, without a save.
TEST_F(PekoralFrames, JoinedThicknessFollowsTheChord)
{
    Units = std::make_unique<TUnit>();
    C->PlateJointKind = jkWelds;
    Show(*C);
    EXPECT_TRUE(GussetJoint().aWeldsHint().endsWith("3.00[mm] <= a <= 7.00[mm]"))
        << GussetJoint().aWeldsHint().toStdString();
    Chord().PlateRadioButton->setChecked(true);
    EXPECT_TRUE(Leave(Chord().PlateFrame->ThickNumEdit, "20"));
    EXPECT_DOUBLE_EQ(C->MainElement->PlateThickness, 20);
    EXPECT_TRUE(GussetJoint().aWeldsHint().endsWith("4.00[mm] <= a <= 10.50[mm]"))
        << GussetJoint().aWeldsHint().toStdString();
    ChooseChord(UPN200);
    EXPECT_DOUBLE_EQ(C->MainElement->PlateThickness, 20); // still the plate: the section waits
    Chord().ProfileRadioButton->setChecked(true);
    EXPECT_DOUBLE_EQ(C->MainElement->PlateThickness, 8.5); // a channel's web
}

// A welded chord angle of equal legs offers two positions, of unequal legs four, whatever the
// bar's legs; the position turns the chord and gusset-weld pictures.
TEST_F(PekoralFrames, ChordPositionsFollowTheChordSection)
{
    Show(*C);
    ChooseBar(L100x50x8);
    ChooseChord(LW100x100x10);
    EXPECT_EQ(Chord().PosComboBox->count(), 2);
    ChooseChord(LW120x80x10);
    EXPECT_EQ(Chord().PosComboBox->count(), 4);
    Chord().PosComboBox->setCurrentIndex(3);
    EXPECT_EQ(C->MainElement->Position, 3);
    EXPECT_EQ(Chord().ChordImageId, 733);
    EXPECT_EQ(GussetJoint().WeldsImageId(), 758);
    ChooseChord(UPN200);
    EXPECT_FALSE(Chord().PosComboBox->isVisibleTo(&Chord()));
    EXPECT_TRUE(Chord().mNumEdit->isVisibleTo(&Chord()));
    EXPECT_EQ(GussetJoint().BoltsImageId(), 764);
}

// A section whose catalogue cannot be read behind the dialog: one message naming it, no
// dialog, nothing changed.
TEST_F(PekoralFrames, FailingCatalogueShowsOneMessage)
{
    C->MainElement->Profile->Name.clear();
    C->MainElement->Profile->Series = 38;
    Show(*C);
    const auto Before = Snapshot(*C);
    const size_t Boxes = Fake.Boxes.size();
    Chord().ProfileBitBtn->click();
    EXPECT_EQ(Fake.Boxes.size(), Boxes + 1);
    EXPECT_EQ(Fake.ExecCount, 0);
    EXPECT_EQ(Snapshot(*C), Before);
}

// ---- the tabs and the language --------------------------------------------------------

TEST_F(PekoralFrames, TabsGiveTheirHelpContext)
{
    Show(*C);
    EXPECT_EQ(F->HelpContext(), 501);
    F->MainTabControl->setCurrentIndex(1);
    EXPECT_EQ(F->HelpContext(), 502);
    F->MainTabControl->setCurrentIndex(2);
    EXPECT_EQ(F->HelpContext(), 503);
    EXPECT_EQ(F->MainTabControl->currentWidget(), &Chord());
    // A code switch binds another joint: the tab and its context stay.
    TPekoralEC3 EC3;
    Show(EC3);
    EXPECT_EQ(F->HelpContext(), 503);
    EXPECT_EQ(F->MainTabControl->currentIndex(), 2);
    EXPECT_EQ(Chord().Connection, &EC3);
}

TEST_F(PekoralFrames, CaptionsComeFromTheDialogStrings)
{
    ui::DialogLibrary = Module("VedoDlgEN");
    ASSERT_TRUE(ui::DialogLibrary);
    Show(*C);
    F->ApplyLanguage(1);
    EXPECT_EQ(F->MainTabControl->tabText(0), "Member");
    EXPECT_EQ(F->MainTabControl->tabText(2), "Chord");
    EXPECT_EQ(BarJoint().BeamToElementGroupBox->title(), "Bar to gusset plate joint");
    EXPECT_EQ(GussetJoint().BeamToElementGroupBox->title(), "Gusset plate to chord joint");
    EXPECT_EQ(BarJoint().CrossWeldExistCheckBox->text(), "Cross weld");
    EXPECT_EQ(GussetJoint().ButtRadioButton->text(), "Butt weld");
    EXPECT_EQ(Bar().BarGroupBox->title(), "Member [mm]");
    EXPECT_EQ(F->PlateTrussFrame->PlateParametersGroupBox->title(), "Plate parameters [mm]");
    EXPECT_TRUE(Leave(Gusset().Cut2NumEdit, "200"));
    EXPECT_FALSE(Leave(Gusset().Cut3NumEdit, "60"));
    ASSERT_FALSE(Fake.Boxes.empty());
    EXPECT_EQ(Fake.Boxes.back().Text, "The cuts along the top edge c2 + c3 = 260 are longer than the plate length l = 250.");
}

// ---- the pictures ----------------------------------------------------------------------

// One table over the bar's family and position, the chord's kind, family and position and
// the gusset weld type.
TEST(PekoralPictures, Tables)
{
    struct TBarCase
    {
        uint8_t Family, Position;
        TBarPictures Pictures;
    };
    const TBarCase Bars[] = {
        {sfAngle, 0, {418, 0, 402, 404, 408}},         {sfAngle, 2, {418, 0, 402, 404, 408}},
        {sfAngle, 1, {420, 0, 406, 407, 411}},         {sfDoubleAngle, 3, {420, 0, 406, 407, 411}},
        {sfChannel, 0, {419, 430, 403, 405, 409}},     {sfDoubleChannel, 0, {419, 431, 403, 405, 409}},
        {sfRoundTube, 0, {421, 432, 410, 410, 410}},   {sfRectangularTube, 0, {421, 433, 410, 410, 410}},
    };
    for (const TBarCase& Case : Bars)
        EXPECT_EQ(BarPictures(Case.Family, Case.Position), Case.Pictures) << int(Case.Family) << int(Case.Position);
    EXPECT_FALSE(BarPictures(sfIH, 0));
    EXPECT_FALSE(BarPictures(sfT, 0));

    struct TChordCase
    {
        uint8_t Kind, Family, Position, Weld;
        uint16_t Chord;
        TGussetPictures Gusset;
    };
    const TChordCase Chords[] = {
        {1, sfAngle, 0, 0, 730, {416, 414}},       {1, sfIH, 0, 1, 730, {417, 414}},
        {0, sfIH, 0, 0, 731, {749, 0}},            {0, sfIH, 0, 1, 731, {750, 0}},
        {0, sfChannel, 0, 0, 736, {761, 764}},     {0, sfAngle, 2, 0, 732, {757, 763}},
        {0, sfAngle, 3, 0, 733, {758, 763}},       {0, sfT, 0, 0, 738, {755, 0}},
        {0, sfT, 0, 1, 738, {756, 0}},             {0, sfRectangularTube, 0, 0, 740, {753, 0}},
        {0, sfRectangularTube, 0, 1, 740, {754, 0}}, {0, sfRoundTube, 0, 0, 739, {751, 0}},
        {0, sfRoundTube, 0, 1, 739, {752, 0}},     {0, sfDoubleAngle, 0, 0, 734, {759, 763}},
        {0, sfDoubleAngle, 1, 0, 735, {760, 763}}, {0, sfDoubleChannel, 0, 0, 737, {762, 764}},
        {0, sfChannel, 0, 1, 736, {761, 764}},
    };
    for (const TChordCase& Case : Chords)
    {
        EXPECT_EQ(ChordPicture(Case.Kind, Case.Family, Case.Position), Case.Chord) << int(Case.Family);
        EXPECT_EQ(GussetJointPictures(Case.Kind, Case.Family, Case.Position, Case.Weld), Case.Gusset)
            << int(Case.Kind) << " " << int(Case.Family) << " " << int(Case.Position) << " " << int(Case.Weld);
    }
    EXPECT_EQ(ChordPicture(0, sfAngle, 4), 0);

    struct TListCase
    {
        uint8_t Series;
        double H, B;
        uint8_t Position;
        TPositionList List;
    };
    const TListCase Lists[] = {
        {27, 80, 80, 3, {2, 1, 422}},   {27, 80, 80, 2, {2, 0, 422}},   {28, 100, 50, 3, {4, 3, 422}},
        {29, 100, 100, 2, {2, 0, 422}}, {29, 120, 80, 2, {4, 2, 422}},  {30, 80, 80, 1, {2, 1, 426}},
        {31, 100, 50, 2, {4, 2, 426}},  {32, 90, 90, 3, {2, 1, 426}},
    };
    for (const TListCase& Case : Lists)
        EXPECT_EQ(AnglePositions(Case.Series, Case.H, Case.B, Case.Position), Case.List) << int(Case.Series);
    EXPECT_FALSE(AnglePositions(33, 200, 75, 0));
}

// Every picture the frames ask for is in the bitmap module.
TEST_F(PekoralFrames, EveryPictureIsInTheModule)
{
    const auto Bitmaps = Module("VedoBmp");
    ASSERT_TRUE(Bitmaps);
    std::vector<uint32_t> Ids;
    for (uint32_t Id = 402; Id <= 433; ++Id)
        if (Id != 413)
            Ids.push_back(Id);
    for (uint32_t Id = 730; Id <= 764; ++Id)
        if (Id < 741 || Id > 746)
            if (Id != 748)
                Ids.push_back(Id);
    for (uint32_t Id : Ids)
        EXPECT_TRUE(Bitmaps->Picture(Id)) << Id;
}

} // namespace
