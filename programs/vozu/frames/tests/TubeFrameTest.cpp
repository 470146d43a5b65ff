// The three input frames of the tube joint driven offscreen over a bound joint: every field
// read back against the joint, the joint types and their leading parameters, the overlap
// rules, the chord families, the brace shapes, the plate thickness reaching the gaps, the
// refused angles, the section take-over, the hints, the owner-drawn lists and the pictures.
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <gtest/gtest.h>
#include <memory>

#include "BarsFrame.h"
#include "ChordFrame.h"
#include "DialogStrings.h"
#include "FrameDrive.h"
#include "IndexLabel.h"
#include "MainFrameParts.h"
#include "NumEdit.h"
#include "PlateFrame.h"
#include "Stream.h"
#include "SteelMaterial.h"
#include "Tube.h"
#include "TubeFrame.h"
#include "TubeFrameParts.h"
#include "UiFixture.h"

using namespace vozu;
using uitest::Leave;

namespace {

class TubeFrameTest : public uitest::TUiFixture
{
protected:
    void SetUp() override
    {
        TUiFixture::SetUp();
        ui::DialogLibrary = Module("VedoDlgEN");
        J = std::make_unique<TTubeEC3>();
        F = std::make_unique<TTubeFrame>();
        F->ApplyLanguage(1);
        Rebind();
        F->show();
    }
    void TearDown() override
    {
        F.reset();
        TUiFixture::TearDown();
    }
    void Rebind()
    {
        F->SetConnection(J.get());
        F->ShowConnection();
    }
    static std::vector<uint8_t> Snapshot(TTube& Joint)
    {
        TMemoryStream S;
        Joint.Archive(1, S);
        return S.Bytes();
    }
    // The user picks a joint type in the list.
    void PickType(uint8_t Type)
    {
        F->TypeComboBox->setCurrentIndex(Type);
        emit F->TypeComboBox->activated(Type);
    }
    // The user picks a position in a list.
    static void Pick(QComboBox* List, int Row)
    {
        List->setCurrentIndex(Row);
        emit List->activated(Row);
    }
    static ui::TEditedSection Section(const char* Name, uint8_t Series, double H, double Tw, double B, double Tf)
    {
        ui::TEditedSection S;
        S.Name = Name;
        S.Series = Series;
        S.H = H;
        S.Tw = Tw;
        S.Bf = B;
        S.Tf = Tf;
        return S;
    }
    void Browse(QPushButton* Button, const ui::TEditedSection& S)
    {
        Fake.ExecScript = uitest::AcceptSection(S);
        Button->click();
    }
    size_t Messages() const { return Fake.Boxes.size(); }
    TChordFrame& Chord() { return *F->ChordFrame; }
    TBarsFrame& Bars() { return *F->BarsFrame; }

    std::unique_ptr<TTubeEC3> J;
    std::unique_ptr<TTubeFrame> F;
};

// The default K joint with e0 leading: every field shows the joint, g 22.72, and showing
// writes nothing.
TEST_F(TubeFrameTest, ShowsTheDefaultKJointAndWritesNothing)
{
    const auto Before = Snapshot(*J);
    Rebind();
    EXPECT_EQ(Snapshot(*J), Before);
    EXPECT_EQ(F->TypeComboBox->currentIndex(), jtK);
    EXPECT_TRUE(F->e0EccentrityRadioButton()->isChecked());
    EXPECT_TRUE(IsLeading(F->e0NumEdit));
    EXPECT_EQ(F->e0NumEdit->text(), "0");
    EXPECT_NEAR(Bars().gNumEdit->GetValue(), 22.7208, 5e-5);
    EXPECT_NEAR(Bars().g1NumEdit->GetValue(), J->Gap1, 1e-9);
    EXPECT_NEAR(Bars().g2NumEdit->GetValue(), J->Gap2, 1e-9);
    EXPECT_EQ(Bars().Q1NumEdit->text(), "45");
    EXPECT_EQ(Bars().Q2NumEdit->text(), "45");
    EXPECT_FALSE(IsLeading(Bars().gNumEdit));
    EXPECT_FALSE(IsLeading(Bars().Q1NumEdit));
    EXPECT_EQ(Chord().ChordSectionBitBtn->text(), "R150x100x4 " + ui::GradeName(*J->Chord));
    EXPECT_EQ(Bars().DiagonalLeftUpBitBtn->text(), "R90x50x5 " + ui::GradeName(*J->Braces[1]));
    EXPECT_EQ(Chord().HorizontalBracketFrame->ThickNumEdit->text(), "10");
    EXPECT_EQ(Chord().BracketHorizontalCheckBox->isChecked(), J->HorizontalReinforcement);
    EXPECT_TRUE(Chord().BracketHorizontalCheckBox->isVisibleTo(&Chord()));
    EXPECT_FALSE(Chord().StiffenersGroupBox->isVisibleTo(&Chord())); // an RHS chord
    EXPECT_FALSE(Chord().ColumnGroupBox->isVisibleTo(&Chord()));     // K has no post
    // The captions that stay literal in both languages.
    EXPECT_EQ(Bars().OverlapBarsGroupBox->title(), QString::fromUtf8("Nachodzenie pretów"));
    EXPECT_EQ(Bars().DirectlyRadioButton->text(), "Bezposrednie");
    EXPECT_EQ(Bars().VerticalCrossGroupBox->title(), "Blacha poprzeczna");
    EXPECT_EQ(Bars().CrossPlateRadioButton->text(), "Do blachy poprzecznej");
    EXPECT_EQ(F->LeadParametersGroupBox->title(), "Leading parameter");
    EXPECT_EQ(Bars().DiagLeftGroupBox->title(), "Brace 1");
    EXPECT_TRUE(Fake.Boxes.empty());
}

TEST_F(TubeFrameTest, TypesAndTheirLeadingParameters)
{
    {
        SCOPED_TRACE("T: no tabs, no braces frame; the post's box is the only stiffener of an I chord");
        J->Chord->SetSeries(2);
        ui::TEditedSection I = Section("IPE240", 2, 240, 6.2, 120, 9.8);
        TakeOverSection(*J->Chord, I);
        Rebind();
        PickType(jtT);
        EXPECT_EQ(J->JointType, jtT);
        EXPECT_FALSE(F->MainTabControl->isVisibleTo(F.get()));
        EXPECT_NE(F->Pages->currentWidget(), &Bars());
        EXPECT_EQ(F->Pages->currentWidget(), &Chord());
        EXPECT_TRUE(Chord().ColumnGroupBox->isVisibleTo(&Chord()));
        EXPECT_TRUE(Chord().StiffenersGroupBox->isVisibleTo(&Chord()));
        EXPECT_FALSE(Chord().tsExistCheckBox[0]->isVisibleTo(F.get()));
        EXPECT_FALSE(Chord().tsExistCheckBox[1]->isVisibleTo(F.get()));
        EXPECT_TRUE(Chord().tsExistCheckBox[2]->isVisibleTo(F.get()));
        EXPECT_FALSE(F->LeadParametersGroupBox->isVisibleTo(F.get()));
    }
    struct TCase
    {
        const char* Name;
        uint8_t From, Lead, To, Expected;
    };
    const TCase Cases[] = {
        {"K with g leading to N", jtK, lpGap, jtN, lpEccentricity},
        {"N with g2 leading to K", jtN, lpGap2, jtK, lpEccentricity},
        {"K with theta1 leading to N (offered by K, not by N)", jtK, lpAngle1, jtN, lpEccentricity},
        {"type 5 with g1 leading to K", jtKWithPost, lpGap1, jtK, lpEccentricity},
        {"K with theta2 leading to N keeps it", jtK, lpAngle2, jtN, lpAngle2},
        {"X keeps the stored value", jtK, lpGap, jtX, lpGap},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        J = std::make_unique<TTubeEC3>();
        J->JointType = Case.From;
        J->LeadParameter = Case.Lead;
        Rebind();
        PickType(Case.To);
        EXPECT_EQ(J->LeadParameter, Case.Expected);
        EXPECT_TRUE(F->LeadRadioButton[Case.Expected]->isChecked());
        if (Case.To == jtX) {
            EXPECT_FALSE(F->LeadParametersGroupBox->isVisibleTo(F.get()));
            EXPECT_TRUE(IsLeading(Bars().Q1NumEdit));
            EXPECT_TRUE(IsLeading(Bars().Q2NumEdit));
            EXPECT_EQ(Bars().DiagLeftGroupBox->parentWidget(), &Bars());
            EXPECT_GT(Bars().DiagLeftGroupBox->y(), Bars().DiagRightGroupBox->y() - 1);
        } else {
            // Exactly the leading edit is open among the shown ones.
            EXPECT_EQ(IsLeading(F->e0NumEdit), Case.Expected == lpEccentricity);
            EXPECT_EQ(IsLeading(Bars().Q2NumEdit), Case.Expected == lpAngle2);
            EXPECT_EQ(IsLeading(Bars().g2NumEdit), Case.Expected == lpGap2);
        }
    }
    EXPECT_TRUE(Fake.Boxes.empty());
}

TEST_F(TubeFrameTest, TheRadiosEnableTheLeadingEdit)
{
    F->gSpaceRadioButton()->setChecked(true);
    EXPECT_EQ(J->LeadParameter, lpGap);
    EXPECT_FALSE(IsLeading(F->e0NumEdit));
    EXPECT_TRUE(IsLeading(Bars().gNumEdit));
    // e0 is not the leading parameter: its exit writes nothing.
    EXPECT_TRUE(Leave(F->e0NumEdit, "10"));
    EXPECT_DOUBLE_EQ(J->Eccentricity, 0);
    F->AngleQ1RadioButton()->setChecked(true);
    EXPECT_EQ(J->LeadParameter, lpAngle1);
    EXPECT_TRUE(IsLeading(Bars().Q1NumEdit));
    EXPECT_FALSE(IsLeading(Bars().gNumEdit));
    F->e0EccentrityRadioButton()->setChecked(true);
    // e0 = 10 moves the braces apart: the gaps follow at once.
    ASSERT_TRUE(Leave(F->e0NumEdit, "10"));
    EXPECT_DOUBLE_EQ(J->Eccentricity, 10);
    EXPECT_NEAR(Bars().gNumEdit->GetValue(), J->Gap, 1e-9);
    EXPECT_GT(J->Gap, 22.7208 + 1);
    // Letters are refused with the field's message; the value stays.
    EXPECT_FALSE(Leave(F->e0NumEdit, "abc"));
    EXPECT_EQ(Messages(), 1u);
    EXPECT_DOUBLE_EQ(J->Eccentricity, 10);
    EXPECT_EQ(F->e0NumEdit->text(), "10");
}

TEST_F(TubeFrameTest, KOverlapRule)
{
    F->gSpaceRadioButton()->setChecked(true);
    ASSERT_TRUE(Leave(Bars().gNumEdit, "-10"));
    EXPECT_DOUBLE_EQ(J->Gap, -10);
    EXPECT_TRUE(Bars().DirectlyRadioButton->isEnabled());
    EXPECT_TRUE(Bars().DirectlyRadioButton->isChecked());
    EXPECT_TRUE(Bars().OverlapBarGroupBox->isVisibleTo(&Bars()));
    // Equal braces: brace 2 overlaps.
    EXPECT_TRUE(Bars().OverlapDiag2RadioButton->isChecked());
    EXPECT_TRUE(J->Brace2Overlaps);
    EXPECT_FALSE(J->Brace1Overlaps);
    // The user picks brace 1.
    Bars().OverlapDiag1RadioButton->setChecked(true);
    EXPECT_TRUE(J->Brace1Overlaps);
    EXPECT_FALSE(J->Brace2Overlaps);
    // A gap again: the groups go, the radios are unselected and disabled, the flags stay.
    ASSERT_TRUE(Leave(Bars().gNumEdit, "5"));
    EXPECT_FALSE(Bars().OverlapBarGroupBox->isVisibleTo(&Bars()));
    EXPECT_FALSE(Bars().VerticalCrossGroupBox->isVisibleTo(&Bars()));
    EXPECT_FALSE(Bars().DirectlyRadioButton->isEnabled());
    EXPECT_FALSE(Bars().DirectlyRadioButton->isChecked());
    EXPECT_FALSE(Bars().OverlapDiag1RadioButton->isChecked());
    EXPECT_FALSE(Bars().OverlapDiag1RadioButton->isEnabled());
    EXPECT_TRUE(J->Brace1Overlaps);
    EXPECT_FALSE(J->ToCrossPlate);
    // Overlapping again keeps the brace the joint names.
    ASSERT_TRUE(Leave(Bars().gNumEdit, "-4"));
    EXPECT_TRUE(Bars().OverlapDiag1RadioButton->isChecked());
    EXPECT_TRUE(J->Brace1Overlaps);
    EXPECT_FALSE(Bars().CrossPlateRadioButton->isVisibleTo(&Bars()));
    EXPECT_TRUE(Fake.Boxes.empty());
}

TEST_F(TubeFrameTest, AFileWithANegativeGapShowsThePreselectedBrace)
{
    J->SetLeadParameter(lpGap);
    J->SetGap(-10);
    J->Brace1Overlaps = J->Brace2Overlaps = false;
    Rebind();
    EXPECT_TRUE(Bars().OverlapDiag2RadioButton->isChecked());
    EXPECT_TRUE(J->Brace2Overlaps);
    EXPECT_TRUE(Bars().DirectlyRadioButton->isChecked());
}

TEST_F(TubeFrameTest, NOverlapRule)
{
    PickType(jtN);
    F->g2SpaceRadioButton()->setChecked(true);
    EXPECT_TRUE(IsLeading(Bars().g2NumEdit));
    ASSERT_TRUE(Leave(Bars().g2NumEdit, "10"));
    EXPECT_FALSE(Bars().DirectlyRadioButton->isEnabled());
    ASSERT_TRUE(Leave(Bars().g2NumEdit, "-33.64"));
    EXPECT_DOUBLE_EQ(J->Gap2, -33.64);
    EXPECT_TRUE(Bars().DirectlyRadioButton->isEnabled());
    EXPECT_TRUE(Bars().DirectlyRadioButton->isChecked());
    EXPECT_FALSE(Bars().OverlapBarGroupBox->isVisibleTo(&Bars()));
    ASSERT_TRUE(Leave(Bars().g2NumEdit, "12"));
    EXPECT_FALSE(Bars().DirectlyRadioButton->isEnabled());
    EXPECT_FALSE(Bars().DirectlyRadioButton->isChecked());
}

TEST_F(TubeFrameTest, ChordFamilies)
{
    J->HorizontalReinforcement = J->VerticalReinforcement = true;
    J->UpdateGeometry();
    Rebind();
    EXPECT_TRUE(Chord().BracketHorizontalCheckBox->isChecked());
    EXPECT_TRUE(Chord().BracketHorizontalGroupBox->isVisibleTo(&Chord()));
    const auto Before = Snapshot(*J);
    Fake.ExecScript = nullptr; // cancelled: nothing changes
    Chord().ChordSectionBitBtn->click();
    EXPECT_EQ(Snapshot(*J), Before);

    Browse(Chord().ChordSectionBitBtn, Section("RO 168.3x8", 45, 168.3, 8, 168.3, 8));
    EXPECT_EQ(J->Chord->Family, sfRoundTube);
    EXPECT_FALSE(J->HorizontalReinforcement);
    EXPECT_FALSE(J->VerticalReinforcement);
    EXPECT_FALSE(Chord().BracketHorizontalCheckBox->isChecked());
    EXPECT_FALSE(Chord().BracketHorizontalCheckBox->isVisibleTo(&Chord()));
    EXPECT_FALSE(Chord().BracketVerticalCheckBox->isVisibleTo(&Chord()));
    EXPECT_FALSE(Chord().PosChordComboBox->isVisibleTo(&Chord()));
    EXPECT_FALSE(Chord().StiffenersGroupBox->isVisibleTo(&Chord()));
    EXPECT_EQ(Chord().ChordSectionBitBtn->text(), "RO 168.3x8 " + ui::GradeName(*J->Chord));
    // The gaps of the new chord, shown at once.
    EXPECT_NEAR(Bars().gNumEdit->GetValue(), J->Gap, 1e-9);

    Browse(Chord().ChordSectionBitBtn, Section("HEB200", 6, 200, 9, 200, 15));
    EXPECT_EQ(J->Chord->Family, sfIH);
    EXPECT_TRUE(Chord().StiffenersGroupBox->isVisibleTo(&Chord()));
    // The steel takes the band of the thinner plate.
    EXPECT_DOUBLE_EQ(J->Chord->Material->Thickness, 9);
    // K offers ts1 and ts2; the weld row shows while one of them is ticked.
    EXPECT_FALSE(Chord().awNumEdit->isVisibleTo(&Chord()));
    Chord().tsExistCheckBox[0]->setChecked(true);
    Chord().tsExistCheckBox[1]->setChecked(true);
    EXPECT_TRUE(J->StiffenerExists[1]);
    EXPECT_TRUE(J->StiffenerExists[0]);
    EXPECT_TRUE(Chord().awNumEdit->isVisibleTo(&Chord()));
    Chord().tsExistCheckBox[0]->setChecked(false);
    EXPECT_TRUE(Chord().awNumEdit->isVisibleTo(&Chord()));
    Chord().tsExistCheckBox[1]->setChecked(false);
    EXPECT_FALSE(Chord().awNumEdit->isVisibleTo(&Chord()));
    EXPECT_FALSE(J->StiffenerExists[0]);
    // A thickness of 0 is refused at the edit.
    Chord().tsExistCheckBox[1]->setChecked(true);
    EXPECT_FALSE(Leave(Chord().tsNumEdit[1], "0"));
    EXPECT_DOUBLE_EQ(J->StiffenerThickness[0], 10);
    ASSERT_TRUE(Leave(Chord().tsNumEdit[1], "12"));
    EXPECT_DOUBLE_EQ(J->StiffenerThickness[0], 12);
    // T unticks the box it does not offer, which clears the flag.
    PickType(jtT);
    EXPECT_FALSE(J->StiffenerExists[0]);
    EXPECT_FALSE(Chord().tsExistCheckBox[1]->isChecked());
}

// A turned RHS brace replaced by a CHS: the position byte stays, its selector goes, and the
// derivation uses d (the same gaps as an upright CHS brace).
TEST_F(TubeFrameTest, BraceShapes)
{
    Pick(Bars().PosDiagRightUpperComboBox, 1);
    EXPECT_EQ(J->Brace2Position, 1);
    const double TurnedGap = J->Gap;
    EXPECT_NEAR(Bars().gNumEdit->GetValue(), TurnedGap, 1e-9);
    Browse(Bars().DiagonalRightUpBitBtn, Section("RO 76.1x4", 45, 76.1, 4, 76.1, 4));
    EXPECT_EQ(J->Brace2Position, 1);
    EXPECT_FALSE(Bars().PosDiagRightUpperComboBox->isVisibleTo(&Bars()));
    EXPECT_FALSE(Bars().DiagUpRightPosLabel->isVisibleTo(&Bars()));
    EXPECT_TRUE(Bars().PosDiagLeftUpperComboBox->isVisibleTo(&Bars()));
    TTubeEC3 Upright;
    TakeOverSection(*Upright.Braces[0], Section("RO 76.1x4", 45, 76.1, 4, 76.1, 4));
    Upright.UpdateGeometry();
    EXPECT_NEAR(J->Gap, Upright.Gap, 1e-9);
    EXPECT_NEAR(J->Gap2, Upright.Gap2, 1e-9);
    EXPECT_NEAR(Bars().g2NumEdit->GetValue(), J->Gap2, 1e-9);
}

// A new thickness of the plate on the chord face lifts the braces: g1 and g2 grow by 10 at
// once (10/tan 45° each), from 21.3604 to 31.3604.
TEST_F(TubeFrameTest, PlateThicknessReachesTheGaps)
{
    Chord().BracketHorizontalCheckBox->setChecked(true);
    EXPECT_TRUE(J->HorizontalReinforcement);
    EXPECT_NEAR(J->Gap1, 21.3604, 5e-5);
    EXPECT_NEAR(Bars().g1NumEdit->GetValue(), 21.3604, 5e-5);
    ASSERT_TRUE(Leave(Chord().HorizontalBracketFrame->ThickNumEdit, "20"));
    EXPECT_DOUBLE_EQ(J->HorizontalPlate->Thickness, 20);
    EXPECT_NEAR(J->Gap1, 31.3604, 5e-5);
    EXPECT_NEAR(J->Gap2, 31.3604, 5e-5);
    EXPECT_NEAR(Bars().g1NumEdit->GetValue(), 31.3604, 5e-5);
    EXPECT_NEAR(Bars().g2NumEdit->GetValue(), 31.3604, 5e-5);
    EXPECT_NEAR(Bars().gNumEdit->GetValue(), 62.7208, 5e-5);
}

TEST_F(TubeFrameTest, RefusedAnglesLeaveTheJoint)
{
    F->AngleQ1RadioButton()->setChecked(true);
    const auto Before = Snapshot(*J);
    for (const char* Text : {"0", "180", "-5"}) {
        SCOPED_TRACE(Text);
        const size_t Shown = Messages();
        EXPECT_FALSE(Leave(Bars().Q1NumEdit, Text));
        ASSERT_EQ(Messages(), Shown + 1);
        EXPECT_EQ(Fake.Boxes.back().Text, ui::LoadDialogString(msgAngleOutOfRange));
        EXPECT_EQ(Bars().Q1NumEdit->text(), "45");
        EXPECT_EQ(Snapshot(*J), Before);
    }
    ASSERT_TRUE(Leave(Bars().Q1NumEdit, "60"));
    EXPECT_DOUBLE_EQ(J->Angles[1], 60);
    EXPECT_NEAR(F->e0NumEdit->GetValue(), J->Eccentricity, 1e-9);

    // Both angles 90 under g leading cannot fix the node.
    J = std::make_unique<TTubeEC3>();
    J->SetAngle1(90);
    Rebind();
    F->gSpaceRadioButton()->setChecked(true);
    const auto Kept = Snapshot(*J);
    const size_t Shown = Messages();
    EXPECT_FALSE(Leave(Bars().Q2NumEdit, "90"));
    ASSERT_EQ(Messages(), Shown + 1);
    EXPECT_EQ(Fake.Boxes.back().Text, ui::LoadDialogString(msgNodeUndetermined));
    EXPECT_EQ(Snapshot(*J), Kept);
    EXPECT_EQ(Bars().Q2NumEdit->text(), "45");
}

// A stored node that the angles cannot fix: ShowConnection shows one message and the stored
// values stay.
TEST_F(TubeFrameTest, ARefusedDerivationOnShowIsOneMessage)
{
    J->SetAngle1(90);
    J->Angles[0] = 90;
    J->LeadParameter = lpGap;
    J->Gap = 5; // a gap: the overlap rule has nothing to preselect
    J->Eccentricity = 7;
    const auto Before = Snapshot(*J);
    Rebind();
    ASSERT_EQ(Messages(), 1u);
    EXPECT_EQ(Fake.Boxes[0].Text, ui::LoadDialogString(msgNodeUndetermined));
    const auto After = Snapshot(*J);
    ASSERT_EQ(After.size(), Before.size());
    for (size_t I = 0; I < After.size(); ++I)
        EXPECT_EQ(After[I], Before[I]) << "byte " << I;
    EXPECT_EQ(F->e0NumEdit->text(), "7");
}

// The rolled tube the browser gives with another web thickness has one wall.
TEST_F(TubeFrameTest, TakeOverOfARolledTube)
{
    Browse(Chord().ChordSectionBitBtn, Section("RO 88.9x4", 45, 88.9, 3.2, 88.9, 4));
    EXPECT_EQ(J->Chord->Name, "RO 88.9x4");
    EXPECT_DOUBLE_EQ(J->Chord->WebThickness, 4);
    EXPECT_DOUBLE_EQ(J->Chord->FlangeThickness, 4);
    EXPECT_DOUBLE_EQ(J->Chord->Material->Thickness, 4);
    // The post's browser offers no I sections; a welded box keeps its two walls.
    PickType(jtN);
    Browse(Chord().ColumnBitBtn, Section("Box", 49, 100, 6, 80, 8));
    EXPECT_DOUBLE_EQ(J->Braces[2]->WebThickness, 6);
    EXPECT_DOUBLE_EQ(J->Braces[2]->Material->Thickness, 6);
    EXPECT_EQ(Chord().ColumnBitBtn->text().left(3), "Box");
}

TEST_F(TubeFrameTest, Hints)
{
    const QStringList RHS = Chord().ChordHint().split('\n');
    // Name, h0, b0, t0, the grade and two EN strengths.
    ASSERT_EQ(RHS.size(), 7);
    EXPECT_EQ(RHS[0], "Section R150x100x4");
    EXPECT_EQ(RHS[1], "h0= 150");
    EXPECT_EQ(RHS[3], "t0= 4");
    EXPECT_EQ(RHS[4], "Stal " + ui::GradeName(*J->Chord));
    EXPECT_TRUE(RHS[5].startsWith("fu= "));
    EXPECT_TRUE(RHS[6].startsWith("fy= "));
    TakeOverSection(*J->Braces[0], Section("RO 76.1x4", 45, 76.1, 4, 76.1, 4));
    const QStringList CHS = Bars().Brace2Hint().split('\n');
    ASSERT_EQ(CHS.size(), 6);
    EXPECT_EQ(CHS[1], "d2= 76.1");
    EXPECT_EQ(CHS[2], "t2= 4");
    EXPECT_TRUE(Bars().Brace1Hint().split('\n')[1].startsWith("h1= "));
    // A PN-90 steel names three strengths.
    J->Chord->Material = std::make_unique<TSteelMaterialPN90>();
    const QStringList PN90 = Chord().ChordHint().split('\n');
    ASSERT_EQ(PN90.size(), 8);
    EXPECT_TRUE(PN90[5].startsWith("fd= "));
    EXPECT_TRUE(PN90[7].startsWith("Rm= "));
}

TEST_F(TubeFrameTest, OwnerDrawnListsAndPictures)
{
    BitmapLib = Module("VedoBmp");
    QImage Canvas(200, 200, QImage::Format_ARGB32);
    QPainter Painter(&Canvas);
    QStyleOptionViewItem Option;
    Option.rect = QRect(0, 0, 120, 84);
    const auto Drawn = [&](TPictureComboBox* List, int Row) {
        List->Delegate()->paint(&Painter, Option, List->model()->index(Row, 0));
        return List->Delegate()->LastDrawnId;
    };
    EXPECT_EQ(Drawn(F->TypeComboBox, 3), 864);
    EXPECT_EQ(Drawn(F->TypeComboBox, 0), 867);
    EXPECT_EQ(Drawn(Chord().PosChordComboBox, 1), 1202);
    EXPECT_EQ(Drawn(Chord().PosColumnComboBox, 1), 1201);
    EXPECT_EQ(Drawn(Bars().PosDiagRightUpperComboBox, 0), 1204);
    EXPECT_EQ(Drawn(Bars().PosDiagLeftUpperComboBox, 0), 1203);
    PickType(jtX);
    EXPECT_EQ(Drawn(Bars().PosDiagLeftUpperComboBox, 0), 1204);
    EXPECT_EQ(Bars().DiagLeftUpImageId, 923);
    PickType(jtN);
    EXPECT_EQ(F->e0ImageId, 911);
    EXPECT_EQ(Chord().ChordImageId, 916);
    EXPECT_EQ(Chord().ColumnImageId, 920);
    EXPECT_EQ(Bars().DirectlyImageId, 1210);
    Painter.end();
    for (int Id : {869, 870, 871, 872, 863, 864, 865, 866, 867, 379, 439})
        ExpectPictureDrawn(uint16_t(Id));
    for (int Id = 909; Id <= 930; ++Id)
        ExpectPictureDrawn(uint16_t(Id));
    for (int Id = 1201; Id <= 1211; ++Id)
        ExpectPictureDrawn(uint16_t(Id));
}

TEST_F(TubeFrameTest, HelpContextByTab)
{
    EXPECT_EQ(F->HelpContext(), 871);
    F->MainTabControl->setCurrentIndex(1);
    EXPECT_EQ(F->Pages->currentWidget(), &Bars());
    EXPECT_EQ(F->HelpContext(), 872);
    PickType(jtT);
    EXPECT_EQ(F->HelpContext(), 871);
}

} // namespace
