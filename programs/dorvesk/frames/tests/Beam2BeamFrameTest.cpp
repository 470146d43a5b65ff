// The main input frame of the beam-to-beam joint driven offscreen: the tabs that follow the
// joint kind and the elements, the symmetric option driving the right beam, the angles with
// their bounds, the load type and automatic factors after an open, the category, and the row
// flags of the distribution-factor dialog.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>

#include "Beam2Beam.h"
#include "Beam2BeamFrame.h"
#include "Bolt.h"
#include "CoeffsForces.h"
#include "ColumnFrames.h"
#include "DialogStrings.h"
#include "DorveskBracketsFrame.h"
#include "DorveskWeldsFrame.h"
#include "FlangeElementFrames.h"
#include "FrameDrive.h"
#include "HalvunoBoltsFrame.h"
#include "IndexLabel.h"
#include "NumEdit.h"
#include "UiFixture.h"

using namespace dorvesk;

namespace {

class Beam2BeamFrame : public uitest::TUiFixture
{
protected:
    void SetUp() override
    {
        TUiFixture::SetUp();
        ui::DialogLibrary = Module("VedoDlgPL.dll");
        Bind(std::make_unique<TBeam2BeamPN90>());
    }
    void TearDown() override
    {
        F.reset();
        J.reset();
        TUiFixture::TearDown();
    }
    void Bind(std::unique_ptr<TBeam2Beam> Joint)
    {
        F.reset();
        J = std::move(Joint);
        F = std::make_unique<TBeam2BeamFrame>();
        F->ApplyLanguage(0);
        F->SetBeam2Beam(J.get());
        F->ShowConnection();
    }
    static void Activate(QComboBox* Combo, int Item)
    {
        Combo->setCurrentIndex(Item);
        emit Combo->activated(Item);
    }
    static QString S(uint16_t Id) { return ui::LoadDialogString(Id); }
    std::unique_ptr<TBeam2Beam> J;
    std::unique_ptr<TBeam2BeamFrame> F;
};

TEST_F(Beam2BeamFrame, TabsFollowTheJointKindAndTheElements)
{
    EXPECT_EQ(F->TabCaptions(), (QStringList{S(223), S(104), S(105)}));
    // Bolted to welded with the bolts tab selected: the tab goes, the plate is in front on 0.
    F->MainTabControl->setCurrentIndex(1);
    EXPECT_EQ(F->FrontPage(), F->HalvunoBoltsFrame);
    F->MainListBox->setCurrentRow(1);
    EXPECT_EQ(J->JointKind, 1);
    EXPECT_EQ(F->TabCaptions(), (QStringList{S(223), S(105)}));
    EXPECT_EQ(F->MainTabControl->currentIndex(), 0);
    EXPECT_EQ(F->FrontPage(), F->HalvunoPlateFrame);
    // Back keeps the selected tab.
    F->MainTabControl->setCurrentIndex(1);
    F->MainListBox->setCurrentRow(0);
    EXPECT_EQ(F->MainTabControl->tabText(F->MainTabControl->currentIndex()), S(105));
    EXPECT_EQ(F->FrontPage(), F->DorveskWeldsFrame);
    // Any element on either side adds the flange-element tab in second place.
    J->SetSymmetric(false);
    F->SetSymmetricView(false);
    Activate(F->Beams[1].Combo, 6);
    EXPECT_EQ(J->UpperFlangeElements[1], 0);
    EXPECT_EQ(J->LowerFlangeElements[1], 2);
    EXPECT_EQ(F->TabCaptions(), (QStringList{S(223), FlangeElementsCaption(), S(104), S(105)}));
    Activate(F->Beams[1].Combo, 0);
    EXPECT_EQ(F->TabCaptions(), (QStringList{S(223), S(104), S(105)}));
    EXPECT_TRUE(Fake.Boxes.empty());
}

TEST_F(Beam2BeamFrame, TheSymmetricLeftSideDrivesTheRight)
{
    ASSERT_TRUE(J->Symmetric);
    EXPECT_TRUE(F->Beams[1].Group->isHidden());
    EXPECT_EQ(F->Beams[0].Index->Caption(), " =");
    const double PlateBefore = J->EndPlate->Height;
    ASSERT_TRUE(uitest::Leave(F->Beams[0].AngleEdit, "10"));
    EXPECT_EQ(J->Angles[0], 10);
    EXPECT_EQ(J->Angles[1], 10);
    EXPECT_NE(J->EndPlate->Height, PlateBefore); // the left angle moves the plate
    Activate(F->Beams[0].Combo, 5);
    EXPECT_EQ(J->UpperFlangeElements[1], 2);
    EXPECT_EQ(J->LowerFlangeElements[1], 1);
    EXPECT_EQ(F->Beams[1].Combo->currentIndex(), 5);
    EXPECT_FALSE(F->BracketsFrame->BracketLeftUpFrame->isHidden());

    ui::TEditedSection Hea;
    Hea.Name = "HEA260";
    Hea.Series = J->Beams[0]->Series;
    Hea.H = 250;
    Hea.Tw = 7.5;
    Hea.Bf = 260;
    Hea.Tf = 12.5;
    Hea.R = 24;
    Fake.ExecScript = uitest::AcceptSection(Hea);
    F->Beams[0].Button->click();
    EXPECT_EQ(J->Beams[0]->Height, 250);
    EXPECT_EQ(J->Beams[1]->Height, 250);
    EXPECT_EQ(J->Beams[1]->FlangeThickness, 12.5);
    EXPECT_EQ(F->Beams[1].Button->text(), F->Beams[0].Button->text());

    // Off: the right group shows the values copied last; the left label has its index again.
    F->IsSymetricCheckBox->click();
    EXPECT_FALSE(J->Symmetric);
    EXPECT_FALSE(F->Beams[1].Group->isHidden());
    EXPECT_EQ(F->Beams[1].AngleEdit->text(), "10");
    EXPECT_EQ(F->Beams[1].Combo->currentIndex(), 5);
    EXPECT_EQ(F->Beams[0].Index->Caption(), "{1} =");
    EXPECT_EQ(F->Beams[0].Group->title(), S(68));
    // The right angle moves neither the plate nor the left beam.
    const double Plate = J->EndPlate->Height;
    ASSERT_TRUE(uitest::Leave(F->Beams[1].AngleEdit, "-20"));
    EXPECT_EQ(J->Angles[1], -20);
    EXPECT_EQ(J->Angles[0], 10);
    EXPECT_EQ(J->EndPlate->Height, Plate);
    // A welded joint that is not symmetric shows 1544.
    F->MainListBox->setCurrentRow(1);
    EXPECT_EQ(F->Beams[0].AngleImageId, 1544);
    EXPECT_EQ(F->Beams[1].AngleImageId, 1546);
    EXPECT_EQ(LeftComboPicture(false, 1, 3), 1510);
    EXPECT_EQ(LeftComboPicture(true, 1, 3), 1537);
    EXPECT_EQ(LeftComboPicture(true, 0, 3), 1528);
    EXPECT_EQ(RightComboPicture(8), 1524);
}

TEST_F(Beam2BeamFrame, AnglesAreBoundedBelowARightAngle)
{
    for (int Side : {0, 1}) {
        J->SetSymmetric(Side == 0);
        for (const char* Bad : {"90", "-95", "90.0001"}) {
            SCOPED_TRACE(Bad);
            const size_t Boxes = Fake.Boxes.size();
            EXPECT_FALSE(uitest::Leave(F->Beams[Side].AngleEdit, Bad));
            EXPECT_EQ(Fake.Boxes.size(), Boxes + 1);
            EXPECT_EQ(Fake.Boxes.back().Text, S(MsgBeamAngle));
            EXPECT_EQ(J->Angles[0], 0);
            EXPECT_EQ(J->Angles[1], 0);
            EXPECT_EQ(F->Beams[Side].AngleEdit->text(), "0");
        }
    }
    EXPECT_FALSE(uitest::Leave(F->Beams[0].AngleEdit, "abc"));
    EXPECT_EQ(J->Angles[0], 0);
}

TEST_F(Beam2BeamFrame, LoadTypeAndFactorsFollowTheJointAndHideForEN)
{
    auto Dynamic = std::make_unique<TBeam2BeamPN90>();
    dynamic_cast<TBoltPN90&>(*Dynamic->Bolts->Bolt).LoadType = 1;
    Dynamic->AutoDistributionFactors = false;
    Bind(std::move(Dynamic));
    EXPECT_TRUE(F->DynamicRadioButton->isChecked());
    EXPECT_FALSE(F->CoeffsLoadCheckBox->isChecked());
    EXPECT_TRUE(F->CoeffsLoadBitBtn->isEnabled());
    EXPECT_FALSE(F->LoadsTypeGroupBox->isHidden());
    F->StaticRadioButton->click();
    EXPECT_EQ(dynamic_cast<TBoltPN90&>(*J->Bolts->Bolt).LoadType, 0);
    F->CoeffsLoadCheckBox->click();
    EXPECT_TRUE(dynamic_cast<TBeam2BeamPN90&>(*J).AutoDistributionFactors);
    EXPECT_FALSE(F->CoeffsLoadBitBtn->isEnabled());

    Bind(std::make_unique<TBeam2BeamEC3>());
    EXPECT_TRUE(F->LoadsTypeGroupBox->isHidden());
}

TEST_F(Beam2BeamFrame, CategoryIsShownAsItsLetterAndWrittenBackAsItIs)
{
    J->Category = 4;
    F->ShowConnection();
    EXPECT_EQ(F->CategoryComboBox->currentText(), "E");
    EXPECT_EQ(J->Category, 4);
    Activate(F->CategoryComboBox, 2);
    EXPECT_EQ(J->Category, 5);
}

TEST_F(Beam2BeamFrame, FactorFlagsOfBothSides)
{
    // H_L 270, α 0, Ep1 70, a1 40, spacings 80 and 180, no stiffeners:
    // F1 = 70 > 40; F2 = 20 > 270 + 70 - 40 - 260 = 40 is false.
    J->Beams[0]->Height = 270;
    J->Beams[1]->Height = 270;
    J->Angles = {0, 0};
    J->Ep1 = 70;
    J->Ep2 = 20;
    J->Bolts->A1 = 40;
    J->Bolts->SetRowCount(3);
    J->Bolts->RowSpacings.SetItem(0, 80);
    J->Bolts->RowSpacings.SetItem(1, 180);
    auto Flags = FactorFlags(*J);
    EXPECT_TRUE(Flags[0]);
    EXPECT_FALSE(Flags[1]);
    EXPECT_TRUE(Flags[2]);
    EXPECT_FALSE(Flags[3]);
    // Kept as the dialog always chose its pictures: the right upper stiffener is taken off U
    // (70 - 40 = 30, not above 40) and the lower one added to D.
    J->SetSymmetric(false);
    J->UpperFlangeElements[1] = 1;
    J->UpperStiffeners[1]->Height = 40;
    J->LowerFlangeElements[1] = 1;
    J->LowerStiffeners[1]->Height = 100;
    Flags = FactorFlags(*J);
    EXPECT_TRUE(Flags[0]);
    EXPECT_FALSE(Flags[2]);
    // D = 120 > 270 + 30 - 40 - 260 = 0.
    EXPECT_TRUE(Flags[3]);
}

// The factors dialog replaces both sets only when confirmed; cancelled, both stay as they were.
TEST_F(Beam2BeamFrame, FactorDialogReplacesBothSetsOnOkOnly)
{
    F->CoeffsLoadCheckBox->click();
    ASSERT_TRUE(F->CoeffsLoadBitBtn->isEnabled());
    Fake.ExecScript = [](QDialog& Dialog) {
        auto& Form = dynamic_cast<halvuno::TCoeffsForcesForm&>(Dialog);
        uitest::Leave(Form.LeftCoeffsLoadFrame->wt1MNumEdit, "0.5");
        uitest::Leave(Form.RightCoeffsLoadFrame->wt1MNumEdit, "0.4");
        return int(QDialog::Rejected);
    };
    F->CoeffsLoadBitBtn->click();
    EXPECT_EQ(Fake.ExecCount, 1);
    auto& PN90 = dynamic_cast<TBeam2BeamPN90&>(*J);
    EXPECT_EQ(PN90.DistributionFactors[0]->omegat1M, 1);
    EXPECT_EQ(PN90.DistributionFactors[1]->omegat1M, 1);
    Fake.ExecScript = [](QDialog& Dialog) {
        auto& Form = dynamic_cast<halvuno::TCoeffsForcesForm&>(Dialog);
        EXPECT_FALSE(Form.MainTabControl->isHidden()); // the right side has its own tab
        uitest::Leave(Form.LeftCoeffsLoadFrame->wt1MNumEdit, "0,8");
        uitest::Leave(Form.RightCoeffsLoadFrame->wt1MNumEdit, "0.6");
        return int(QDialog::Accepted);
    };
    F->CoeffsLoadBitBtn->click();
    EXPECT_EQ(PN90.DistributionFactors[0]->omegat1M, 0.8);
    EXPECT_EQ(PN90.DistributionFactors[1]->omegat1M, 0.6);
    EXPECT_EQ(PN90.DistributionFactors[0]->omegar1M, 1);
    EXPECT_EQ(PN90.DistributionFactors[1]->omegar1M, 1);
}

// Every picture the joint's pages may show is drawn in the library and fits where it is shown:
// a missing one leaves an empty row or image, a large one overlaps the next row.
TEST_F(Beam2BeamFrame, EveryPictureThePagesMayShowIsDrawnAndFitsItsPlace)
{
    BitmapLib = Module("VedoBmp.dll");
    auto Fits = [](uint16_t Id, QSize Room) {
        ExpectPictureDrawn(Id);
        const QPixmap Image = ui::LoadBitmap(BitmapLib.get(), Id);
        EXPECT_LE(Image.width(), Room.width()) << Id;
        EXPECT_LE(Image.height(), Room.height()) << Id;
    };
    const int ComboWidth = F->Beams[0].Combo->width();
    for (uint8_t Kind : {0, 1}) {
        // The joint-kind rows: the picture at (2, 2), the caption from x 33.
        Fits(uint16_t(1503 + Kind), {31, 31});
        Fits(RightAnglePicture(Kind), F->Beams[1].AngleImage->size());
        for (bool Symmetric : {false, true})
            Fits(LeftAnglePicture(Symmetric, Kind), F->Beams[0].AngleImage->size());
        for (int Item = 0; Item < 9; ++Item) {
            Fits(RightComboPicture(Item), {ComboWidth - 4, 35});
            for (bool Symmetric : {false, true})
                Fits(LeftComboPicture(Symmetric, Kind, Item), {ComboWidth - 4, 35});
        }
    }
    for (uint8_t Type : {0, 1})
        for (uint8_t Upper : {0, 1, 2})
            for (uint8_t Lower : {0, 1, 2})
                Fits(WeldPicture(Type, Upper, Lower).value(), {140, 110});
    // The left beam's flange elements: apart (the sub-frame 207 wide) and symmetric (350 wide).
    for (uint16_t Id : {1679, 1680, 1270, 1271})
        Fits(Id, {207, 110});
    for (uint16_t Id : {1683, 1684, 1272, 1273})
        Fits(Id, {350 - 140, 110});
}

} // namespace
