// The four connecting-element frames over a PN-90 connection on a column: what each control
// writes into the model, what the frames show from it, and the picture tables.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <memory>

#include "AngleFrame.h"
#include "BeamToGirderColumn.h"
#include "BoltsWeldsFrame.h"
#include "ColumnStiffenersFrame.h"
#include "CoverPlatesFrame.h"
#include "FinPlateFrame.h"
#include "FramePictures.h"
#include "IndexLabel.h"
#include "MaterialUserFrame.h"
#include "NumEdit.h"
#include "PlateFrame.h"
#include "SteelMaterial.h"
#include "UiFixture.h"

using namespace quorlin;

namespace {

class ElementFrames : public uitest::TUiFixture
{
protected:
    void SetUp() override
    {
        TUiFixture::SetUp();
        C = std::make_unique<TBeamToGirderColumnPN90>();
        C->SupportPosition = spColumnFlange;
    }
    // Types Text into Edit and leaves it as the focus change does; false after a refusal.
    static bool Leave(ui::TNumEdit* Edit, const QString& Text)
    {
        Edit->setText(Text);
        return Edit->Commit();
    }
    std::unique_ptr<TBeamToGirderColumnPN90> C;
};

// ---- Angle frame ---------------------------------------------------------------------------

TEST_F(ElementFrames, AngleCentringKeepsOrRecentresTheOffset)
{
    TToAnglesFrame F;
    F.SetConnection(C.get());
    F.ShowBoltsGroups();
    C->Beam->Height = 300;
    C->AngleLength = 130;

    // Unchecking enables the edit and leaves d_a as it is.
    C->AngleOffset = 42;
    F.CentralCheckBox->setChecked(false);
    EXPECT_TRUE(F.DistDAngleNumEdit->isEnabled());
    EXPECT_DOUBLE_EQ(C->AngleOffset, 42);
    // A typed distance goes in on every change, negative ones too (the checks report them).
    F.DistDAngleNumEdit->setText("-5");
    EXPECT_DOUBLE_EQ(C->AngleOffset, -5);
    // Checking recentres at once: (300 - 130) / 2 = 85.
    F.CentralCheckBox->setChecked(true);
    EXPECT_FALSE(F.DistDAngleNumEdit->isEnabled());
    EXPECT_DOUBLE_EQ(C->AngleOffset, 85);
    EXPECT_EQ(F.DistDAngleNumEdit->text(), "85");
}

TEST_F(ElementFrames, LeavingTheAngleLengthRecentresAndRespacesBothGroups)
{
    TToAnglesFrame F;
    F.SetConnection(C.get());
    C->Beam->Height = 300;
    for (TBoltsGroup* G : {C->AngleSupportBolts.get(), C->AngleBeamBolts.get()})
    {
        G->Rows = 3;
        G->EndDistance = 30;
        G->IsEqualSpacingV = true;
    }
    F.ShowBoltsGroups();
    ASSERT_TRUE(Leave(F.AngleLengthNumEdit, "200"));
    EXPECT_DOUBLE_EQ(C->AngleLength, 200);
    EXPECT_DOUBLE_EQ(C->AngleOffset, 50); // (300 - 200) / 2
    // (200 - 2 * 30) / (3 - 1) = 70 on both joints.
    EXPECT_DOUBLE_EQ(C->AngleSupportBolts->RowSpacing, 70);
    EXPECT_DOUBLE_EQ(C->AngleBeamBolts->RowSpacing, 70);
}

TEST_F(ElementFrames, ZeroOrTextInAPositiveEditIsRefusedAndTheModelKeepsItsValue)
{
    TToAnglesFrame F;
    F.SetConnection(C.get());
    F.ShowBoltsGroups();
    ASSERT_DOUBLE_EQ(C->AngleLength, 130);
    // "0" gives one box naming the field, a text that is no number the edit's one box; either
    // leaves the field showing the model's value, selected for the correction.
    for (const char* Bad : {"0", "abc"})
    {
        Fake.Boxes.clear();
        EXPECT_FALSE(Leave(F.AngleLengthNumEdit, Bad)) << Bad;
        EXPECT_EQ(Fake.Boxes.size(), 1u) << Bad;
        EXPECT_DOUBLE_EQ(C->AngleLength, 130) << Bad;
        EXPECT_EQ(F.AngleLengthNumEdit->text(), "130") << Bad;
        EXPECT_EQ(F.AngleLengthNumEdit->selectedText(), "130") << Bad;
    }
    Fake.Boxes.clear();
    EXPECT_FALSE(Leave(F.AngleLengthNumEdit, "0"));
    ASSERT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_TRUE(Fake.Boxes[0].Text.contains("l_a")) << Fake.Boxes[0].Text.toStdString();
}

TEST_F(ElementFrames, SectionPositionGroupOnlyForUnequalAngles)
{
    struct TCase
    {
        uint8_t Series;
        double H, B;
        bool Shown;
    } Cases[] = {
        {28, 100, 50, true},  // unequal angles
        {27, 80, 80, false},  // equal angles
        {29, 80, 80, false},  // user angle with equal legs
        {29, 100, 65, true},  // user angle with unequal legs
    };
    TToAnglesFrame F;
    F.SetConnection(C.get());
    for (const TCase& Case : Cases)
    {
        C->Angle->Series = Case.Series;
        C->Angle->Height = Case.H;
        C->Angle->FlangeWidth = Case.B;
        F.ShowBoltsGroups();
        EXPECT_EQ(!F.SectionPositionGroupBox->isHidden(), Case.Shown) << int(Case.Series);
    }
}

TEST_F(ElementFrames, AngleFrameShowsTheModelAndWritesItsChoices)
{
    // The support joint's a2 is the model's 35, not a fixed 40.
    C->AngleSupportBolts->EdgeDistance = 35;
    C->AngleArm = 1;
    C->SingleAngle = true;
    TToAnglesFrame F;
    F.SetConnection(C.get());
    F.ShowBoltsGroups();
    EXPECT_EQ(F.MainAngleBoltsWeldsFrame->a2NumEdit->text(), "35");
    EXPECT_TRUE(F.LongArmRadioButton->isChecked());
    EXPECT_TRUE(F.OneSidedCheckBox->isChecked());
    EXPECT_EQ(F.LongArmImageId, 670);
    EXPECT_EQ(F.ShortArmImageId, 671);
    // One angle on the flange of an I column with an I beam.
    EXPECT_EQ(F.MainAngleBoltsWeldsFrame->PicturePN90, 667);

    F.ShortArmRadioButton->setChecked(true);
    EXPECT_EQ(C->AngleArm, 0);
    F.OneSidedCheckBox->setChecked(false);
    EXPECT_FALSE(C->SingleAngle);
    EXPECT_EQ(F.LongArmImageId, 372);
    EXPECT_EQ(F.MainAngleBoltsWeldsFrame->PicturePN90, 240);
    EXPECT_EQ(F.MainAngleBoltsWeldsFrame->aIndexLabel->Caption(), "a{ca} =");
    EXPECT_EQ(F.AngleBeamBoltsWeldsFrame->aIndexLabel->Caption(), "a{ab} =");
    // The web side (position 4) takes the web pictures.
    C->SupportPosition = spColumnWeb;
    F.SetSupportSide(1);
    EXPECT_EQ(F.MainAngleBoltsWeldsFrame->PicturePN90, 716);
    EXPECT_EQ(F.AngleBeamBoltsWeldsFrame->PictureWelds, 724);
}

TEST_F(ElementFrames, OnAGirderTheFramesTakeTheGirderVariants)
{
    C->SupportPosition = spGirderWeb;
    C->Support->Family = 0;
    C->Beam->Family = 0;
    TToAnglesFrame Angles;
    Angles.SetConnection(C.get());
    Angles.ShowBoltsGroups();
    EXPECT_EQ(Angles.MainAngleBoltsWeldsFrame->GroupCaptionId, 48);
    EXPECT_EQ(Angles.MainAngleBoltsWeldsFrame->aIndexLabel->Caption(), "a{ga} =");
    EXPECT_EQ(Angles.MainAngleBoltsWeldsFrame->PicturePN90, 241);
    EXPECT_EQ(Angles.AngleBeamBoltsWeldsFrame->PicturePN90, 239);
    // A channel girder with its web outside.
    C->Support->Family = 1;
    C->ChannelPosition = 1;
    Angles.RefreshPictures();
    EXPECT_EQ(Angles.MainAngleBoltsWeldsFrame->PicturePN90, 996);
    EXPECT_EQ(Angles.AngleBeamBoltsWeldsFrame->PicturePN90, 997);

    TToPlateFrame Plate;
    Plate.SetConnection(C.get());
    Plate.ShowBoltsGroups();
    EXPECT_EQ(Plate.acpIndexLabel->Caption(), "a{gp} =");
    EXPECT_EQ(Plate.MainToPlateImageId, 2066); // double fillet on a channel girder
}

TEST_F(ElementFrames, AngleBrowserClosedWithoutOkChangesNothing)
{
    TToAnglesFrame F;
    F.SetConnection(C.get());
    F.ShowBoltsGroups();
    const std::string Name = C->Angle->Name;
    const QString Caption = F.AngleProfileBitBtn->text();
    F.AngleProfileBitBtn->click();
    EXPECT_EQ(Fake.ExecCount, 1);
    EXPECT_EQ(C->Angle->Name, Name);
    EXPECT_EQ(F.AngleProfileBitBtn->text(), Caption);
    // The hint names the angle and leaves out the web thickness.
    EXPECT_TRUE(F.AngleProfileHint().contains(QString::fromStdString(Name)));
    EXPECT_FALSE(F.AngleProfileHint().contains("tw= "));
}

// ---- Fin-plate frame -----------------------------------------------------------------------

TEST_F(ElementFrames, ExternalWeldsBoxOnlyForADoubleFilletPlate)
{
    TToPlateFrame F;
    F.SetConnection(C.get());
    F.ShowBoltsGroups();
    EXPECT_FALSE(F.OnlyExternalWeldsCheckBox->isHidden()); // double, fillet
    F.PlateOneSidedCheckBox->setChecked(true);
    EXPECT_TRUE(C->SinglePlate);
    EXPECT_TRUE(F.OnlyExternalWeldsCheckBox->isHidden());
    F.PlateOneSidedCheckBox->setChecked(false);
    F.ButtRadioButton->setChecked(true);
    EXPECT_EQ(C->PlateSupportWeld->Kind, 1);
    EXPECT_TRUE(F.OnlyExternalWeldsCheckBox->isHidden());
    F.FilletRadioButton->setChecked(true);
    EXPECT_EQ(C->PlateSupportWeld->Kind, 0);
    EXPECT_FALSE(F.OnlyExternalWeldsCheckBox->isHidden());
    // Single again, then fillet: the box stays hidden.
    F.PlateOneSidedCheckBox->setChecked(true);
    F.ButtRadioButton->setChecked(true);
    F.FilletRadioButton->setChecked(true);
    EXPECT_TRUE(F.OnlyExternalWeldsCheckBox->isHidden());
}

TEST_F(ElementFrames, FinPlateOnARoundHollowColumnShowsItsWeldPictures)
{
    C->Support->Family = 5;
    TToPlateFrame F;
    F.SetConnection(C.get());
    F.ShowBoltsGroups();
    EXPECT_EQ(F.MainToPlateImageId, 2022);
    F.OnlyExternalWeldsCheckBox->setChecked(true);
    EXPECT_TRUE(C->OnlyExternalWelds);
    EXPECT_EQ(F.MainToPlateImageId, 2023);
    // The plate-to-beam joint on a hollow column flange.
    EXPECT_EQ(F.BoltsWeldsFrame->PicturePN90, 2039);
    EXPECT_EQ(F.BoltsWeldsFrame->PictureEC3, 2047);
    EXPECT_EQ(F.BoltsWeldsFrame->PictureWelds, 2057);
}

TEST_F(ElementFrames, FinPlateEditsWriteTheModel)
{
    C->Beam->Height = 300;
    C->Plate->Height = 160;
    C->PlateBolts->Rows = 3;
    C->PlateBolts->EndDistance = 30;
    C->PlateBolts->IsEqualSpacingV = true;
    TToPlateFrame F;
    F.SetConnection(C.get());
    F.ShowBoltsGroups();
    EXPECT_EQ(F.acpIndexLabel->Caption(), "a{cp} =");
    F.WeldsColumnPlateNumEdit->setText("7");
    EXPECT_DOUBLE_EQ(C->PlateSupportWeld->Throat, 7);
    // A new plate height recentres the plate and re-spaces the bolts: (300 - 200) / 2 = 50,
    // (200 - 60) / 2 = 70.
    ASSERT_TRUE(Leave(F.DimPlateFrame->HeightNumEdit, "200"));
    EXPECT_DOUBLE_EQ(C->Plate->Height, 200);
    EXPECT_DOUBLE_EQ(C->PlateOffset, 50);
    EXPECT_DOUBLE_EQ(C->PlateBolts->RowSpacing, 70);
    F.CentralCheckBox->setChecked(false);
    F.DistDPlateNumEdit->setText("40");
    EXPECT_DOUBLE_EQ(C->PlateOffset, 40);
}

// ---- Cover-plate frame ---------------------------------------------------------------------

TEST_F(ElementFrames, CoverPlateFramesByPosition)
{
    struct TCase
    {
        uint8_t Position;
        const char* Label;
        const char* Throat;
        uint16_t Welds;
        uint16_t FilletPicture, ButtPicture;
    } Cases[] = {
        {0, "a{cpu} =", "a{pub} =", 2055, 2027, 2029},
        {1, "a{cpd} =", "a{pdb} =", 2056, 2028, 2030},
    };
    for (const TCase& Case : Cases)
    {
        TBracketFrame F;
        F.SetConnection(Case.Position, C.get());
        F.ShowBoltsGroups();
        EXPECT_EQ(F.acfIndexLabel->Caption(), Case.Label);
        EXPECT_EQ(F.BoltsWeldsFrame->aIndexLabel->Caption(), Case.Throat);
        EXPECT_EQ(F.BoltsWeldsFrame->PictureWelds, Case.Welds);
        EXPECT_EQ(F.BoltsWeldsFrame->PicturePN90, 2041);
        EXPECT_TRUE(F.BoltsWeldsFrame->IsEqualSpacingVCheckBox->isHidden());
        EXPECT_TRUE(F.BoltsWeldsFrame->IsFullPinnedCheckBox->isHidden());
        EXPECT_EQ(F.WeldsImageId, Case.FilletPicture);
        F.ButtRadioButton->setChecked(true);
        EXPECT_EQ(F.SupportWeld()->Kind, 1);
        EXPECT_EQ(F.WeldsImageId, Case.ButtPicture);
        ASSERT_TRUE(Leave(F.acpNumEdit, "6"));
        EXPECT_DOUBLE_EQ(F.SupportWeld()->Throat, 6);
        // The plate's own edits show the model, not fixed numbers.
        EXPECT_EQ(F.PlateFrame->LengthNumEdit->text().toDouble(), F.CoverPlate()->Length);
    }
    EXPECT_EQ(C->UpperCoverSupportWeld->Throat, 6);
    EXPECT_EQ(C->LowerCoverSupportWeld->Kind, 1);
}

// ---- Stiffener frame -----------------------------------------------------------------------

TEST_F(ElementFrames, StiffenerTypeSetsTheFlagsAndControls)
{
    TColumnWebStiffFrame F;
    F.SetConnection(C.get());
    struct TCase
    {
        int Index;
        bool Upper, Lower;
    } Cases[] = {{1, true, false}, {2, false, true}, {0, true, true}};
    for (const TCase& Case : Cases)
    {
        F.TypeComboBox->setCurrentIndex(Case.Index);
        EXPECT_EQ(C->UpperWebStiffener, Case.Upper) << Case.Index;
        EXPECT_EQ(C->LowerWebStiffener, Case.Lower) << Case.Index;
        EXPECT_EQ(!F.tsuNumEdit->isHidden(), Case.Upper) << Case.Index;
        EXPECT_EQ(!F.tsdNumEdit->isHidden(), Case.Lower) << Case.Index;
        EXPECT_EQ(F.StiffenersImageId, 2063 + Case.Index);
    }
    ASSERT_TRUE(Leave(F.tsuNumEdit, "12"));
    ASSERT_TRUE(Leave(F.tsdNumEdit, "14"));
    EXPECT_DOUBLE_EQ(C->UpperWebStiffenerPlate->Thickness, 12);
    EXPECT_DOUBLE_EQ(C->LowerWebStiffenerPlate->Thickness, 14);
    EXPECT_FALSE(Leave(F.tsdNumEdit, "0"));
    EXPECT_DOUBLE_EQ(C->LowerWebStiffenerPlate->Thickness, 14);
}

TEST_F(ElementFrames, StiffenerFrameShowsAnOpenedConnection)
{
    TColumnWebStiffFrame F;
    F.SetConnection(C.get());
    // As a project opened behind the frame leaves it: lower only, own thicknesses and grade.
    C->UpperWebStiffener = false;
    C->LowerWebStiffener = true;
    C->UpperWebStiffenerPlate->Thickness = 16;
    C->LowerWebStiffenerPlate->Thickness = 18;
    C->UpperWebStiffenerPlate->Material->SetGrade(12);
    F.ShowConnection();
    EXPECT_EQ(F.TypeComboBox->currentIndex(), 2);
    EXPECT_EQ(F.tsuNumEdit->text(), "16");
    EXPECT_EQ(F.tsdNumEdit->text(), "18");
    EXPECT_TRUE(F.tsuNumEdit->isHidden());
    // One grade for both plates.
    EXPECT_EQ(C->LowerWebStiffenerPlate->Material->Grade, 12);
    EXPECT_EQ(C->LowerWebStiffenerPlate->Material->GradeName, C->UpperWebStiffenerPlate->Material->GradeName);
    // Showing writes no flag.
    EXPECT_FALSE(C->UpperWebStiffener);
}

} // namespace
