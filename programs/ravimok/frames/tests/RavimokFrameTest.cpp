// Ravimok's input frame driven offscreen over a bound plate joint: every field read back
// against the joint, the joint type hiding and showing its inputs with their values kept, the
// only-external-welds box, the element thickness, and the pictures.
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

#include "BoltsGroup.h"
#include "BoltsWeldsFrame.h"
#include "DialogStrings.h"
#include "FrameDrive.h"
#include "IndexLabel.h"
#include "MaterialUserFrame.h"
#include "NumEdit.h"
#include "PlateFrame.h"
#include "Ravimok.h"
#include "RavimokDraw.h"
#include "RavimokFrame.h"
#include "Stream.h"
#include "UiFixture.h"

using namespace ravimok;
using uitest::Leave;

namespace {

class RavimokFrameTest : public uitest::TUiFixture
{
protected:
    void SetUp() override
    {
        TUiFixture::SetUp();
        J = std::make_unique<TRavimokPN90>();
        Frame = std::make_unique<TRavimokFrame>();
        Frame->SetConnection(J.get());
        Frame->ShowConnection();
        Frame->show();
    }
    void TearDown() override
    {
        Frame.reset();
        TUiFixture::TearDown();
    }
    static std::vector<uint8_t> Snapshot(TRavimok& Joint)
    {
        TMemoryStream S;
        Joint.WriteTo(S);
        return S.Bytes();
    }
    void Rebind()
    {
        Frame->SetConnection(J.get());
        Frame->ShowConnection();
    }

    std::unique_ptr<TRavimokPN90> J;
    std::unique_ptr<TRavimokFrame> Frame;
};

TEST_F(RavimokFrameTest, ShowsEveryFieldOfTheJointAndWritesNothing)
{
    J->JointType = jtFront;
    J->OneSided = false;
    J->SpliceLength = 85;
    J->ElementThickness = 14;
    J->OnlyExternalWelds = true;
    J->FrontWeld->Kind = 0;
    J->FrontWeld->Throat = 6;
    J->Plate->SetPlateHeight(160);
    J->Plate->SetPlateLength(240);
    J->Plate->SetPlateThickness(12);
    const auto Before = Snapshot(*J);
    Rebind();
    EXPECT_EQ(Snapshot(*J), Before);

    EXPECT_TRUE(Frame->FrontSpeedButton->isChecked());
    EXPECT_FALSE(Frame->SpliceSpeedButton->isChecked());
    EXPECT_FALSE(Frame->OneSidedCheckBox->isChecked());
    EXPECT_DOUBLE_EQ(Frame->lsNumEdit->GetValue(), 85);
    EXPECT_DOUBLE_EQ(Frame->t2NumEdit->GetValue(), 14);
    EXPECT_DOUBLE_EQ(Frame->awNumEdit->GetValue(), 6);
    EXPECT_TRUE(Frame->FilletRadioButton->isChecked());
    EXPECT_TRUE(Frame->OnlyExternalWeldsCheckBox->isChecked());
    EXPECT_DOUBLE_EQ(Frame->PlateFrame->HeightNumEdit->GetValue(), 160);
    EXPECT_DOUBLE_EQ(Frame->PlateFrame->LengthNumEdit->GetValue(), 240);
    EXPECT_DOUBLE_EQ(Frame->PlateFrame->ThickNumEdit->GetValue(), 12);
    EXPECT_EQ(Frame->ElementImageId, 1227);
    EXPECT_EQ(Frame->PlatesImageId, 1233);
    EXPECT_EQ(Frame->WeldsImageId, 1225);
    EXPECT_EQ(Frame->LengthSpliceImageId, 1234);

    J->FrontWeld->Kind = 1;
    Rebind();
    EXPECT_TRUE(Frame->ButtRadioButton->isChecked());
    EXPECT_EQ(Frame->WeldsImageId, 1224);
}

TEST_F(RavimokFrameTest, FrontJointHidesTheSpliceInputsAndTheSpliceShowsThemWithTheirValues)
{
    ASSERT_TRUE(Leave(Frame->lsNumEdit, "95"));
    ASSERT_TRUE(Leave(Frame->BoltsWeldsFrame->RowsNumEdit, "3"));
    const int Rows = J->Bolts->Rows;

    Frame->FrontSpeedButton->click();
    EXPECT_EQ(J->JointType, jtFront);
    EXPECT_FALSE(Frame->BoltsWeldsFrame->isVisible());
    EXPECT_FALSE(Frame->lsNumEdit->isVisible());
    EXPECT_FALSE(Frame->lsIndexLabel->isVisible());
    EXPECT_FALSE(Frame->SpliceLabel->isVisible());
    EXPECT_FALSE(Frame->LengthSpliceImage->isVisible());
    EXPECT_TRUE(Frame->WeldsPanel->isVisible());
    EXPECT_EQ(Frame->ElementImageId, 1227);
    EXPECT_EQ(Frame->PlatesImageId, 1232);

    Frame->SpliceSpeedButton->click();
    EXPECT_EQ(J->JointType, jtSplice);
    EXPECT_TRUE(Frame->BoltsWeldsFrame->isVisible());
    EXPECT_TRUE(Frame->lsNumEdit->isVisible());
    EXPECT_FALSE(Frame->WeldsPanel->isVisible());
    EXPECT_EQ(Frame->lsNumEdit->text(), "95");
    EXPECT_DOUBLE_EQ(J->SpliceLength, 95);
    EXPECT_EQ(J->Bolts->Rows, Rows);
    EXPECT_EQ(Frame->BoltsWeldsFrame->RowsNumEdit->text(), QString::number(Rows));
    EXPECT_EQ(Frame->ElementImageId, 1226);
    EXPECT_EQ(Frame->PlatesImageId, 1230);
}

TEST_F(RavimokFrameTest, OnlyExternalWeldsBoxShowsForAFrontJointWithTwoFilletWeldedPlates)
{
    // Front joint, one plate, fillet weld: no box.
    Frame->FrontSpeedButton->click();
    EXPECT_FALSE(Frame->OnlyExternalWeldsCheckBox->isVisible());
    // Two plates: the box.
    Frame->OneSidedCheckBox->click();
    EXPECT_FALSE(J->OneSided);
    EXPECT_EQ(Frame->PlatesImageId, 1233);
    EXPECT_TRUE(Frame->OnlyExternalWeldsCheckBox->isVisible());
    Frame->OnlyExternalWeldsCheckBox->click();
    EXPECT_TRUE(J->OnlyExternalWelds);
    // A butt weld hides it.
    Frame->ButtRadioButton->click();
    EXPECT_EQ(J->FrontWeld->Kind, 1);
    EXPECT_EQ(Frame->WeldsImageId, 1224);
    EXPECT_FALSE(Frame->OnlyExternalWeldsCheckBox->isVisible());
    // Back to a fillet weld, one plate then two again: hidden, then shown.
    Frame->FilletRadioButton->click();
    EXPECT_EQ(J->FrontWeld->Kind, 0);
    EXPECT_EQ(Frame->WeldsImageId, 1225);
    Frame->OneSidedCheckBox->click();
    EXPECT_FALSE(Frame->OnlyExternalWeldsCheckBox->isVisible());
    Frame->OneSidedCheckBox->click();
    EXPECT_TRUE(Frame->OnlyExternalWeldsCheckBox->isVisible());
    // The splice never shows it.
    Frame->SpliceSpeedButton->click();
    EXPECT_FALSE(Frame->OnlyExternalWeldsCheckBox->isVisible());
    EXPECT_EQ(Frame->PlatesImageId, 1231);
}

TEST_F(RavimokFrameTest, ElementThicknessIsEditedAndDrawn)
{
    ASSERT_TRUE(Frame->t2NumEdit->isEnabled());
    ASSERT_TRUE(Leave(Frame->t2NumEdit, "12"));
    EXPECT_DOUBLE_EQ(J->ElementThickness, 12);
    // The element's break mark in the drawing is a quarter of t2.
    EXPECT_DOUBLE_EQ(EdgeBreak(*J), 3);
}

TEST_F(RavimokFrameTest, NumbersAtOrBelowZeroAndTextsAreRefused)
{
    const auto Before = Snapshot(*J);
    for (ui::TNumEdit* Edit : {Frame->t2NumEdit, Frame->lsNumEdit, Frame->awNumEdit})
        for (const char* Text : {"0", "-3", "abc"})
            EXPECT_FALSE(Leave(Edit, Text)) << Edit->objectName().toStdString() << " " << Text;
    EXPECT_EQ(Snapshot(*J), Before);
}

TEST_F(RavimokFrameTest, FrontWeldThroatAndLapLengthAreStored)
{
    ASSERT_TRUE(Leave(Frame->awNumEdit, "7"));
    EXPECT_DOUBLE_EQ(J->FrontWeld->Throat, 7);
    ASSERT_TRUE(Leave(Frame->lsNumEdit, "110"));
    EXPECT_DOUBLE_EQ(J->SpliceLength, 110);
}

TEST_F(RavimokFrameTest, EqualRowSpacingFollowsThePlateHeight)
{
    ASSERT_TRUE(Leave(Frame->BoltsWeldsFrame->RowsNumEdit, "3"));
    if (!Frame->BoltsWeldsFrame->IsEqualSpacingVCheckBox->isChecked())
        Frame->BoltsWeldsFrame->IsEqualSpacingVCheckBox->click();
    ASSERT_TRUE(Leave(Frame->PlateFrame->HeightNumEdit, "200"));
    const TBoltsGroup& G = *J->Bolts;
    EXPECT_DOUBLE_EQ(G.RowSpacing, (200 - 2 * G.EndDistance) / (G.Rows - 1));
}

TEST_F(RavimokFrameTest, CodeAndCategoryReachTheBoltsFrame)
{
    Frame->SetCode(1);
    EXPECT_EQ(Frame->BoltsWeldsFrame->Code, 1);
    Frame->SetCategory(2);
    EXPECT_EQ(Frame->BoltsWeldsFrame->Category, 2);
}

} // namespace

// Every picture the frame and the loads dialog name is drawn by the bitmap module.
TEST_F(RavimokFrameTest, EveryPictureOfTheWindowIsDrawn)
{
    BitmapLib = Module("VedoBmp");
    ASSERT_TRUE(BitmapLib);
    for (uint16_t Id : {1218, 1219, 1220, 1221, 1222, 1223, 1224, 1225, 1226, 1227, 1230, 1231, 1232, 1233, 1234,
                        1237, 1238, 1241, 1242, 1245, 1246, 1249, 1250, 379})
        ExpectPictureDrawn(Id);
}

// Pictures that stand for different things look different: the butt weld and the fillet weld
// of the front joint, and the loads dialog's sketches of the two joint types and of the design
// and characteristic forces. Each loads sketch is the report's picture of the same forces.
TEST_F(RavimokFrameTest, PicturesOfDifferentThingsDiffer)
{
    BitmapLib = Module("VedoBmp");
    ASSERT_TRUE(BitmapLib);
    const auto Image = [](uint16_t Id) { return ui::LoadBitmap(BitmapLib.get(), Id).toImage(); };
    EXPECT_NE(Image(1224), Image(1225));
    // Loads dialog, characteristic then design: PN-90 splice 1237/1238, front 1242/1241; EN
    // splice 1245/1246, front 1250/1249. The report: PN-90 splice 1240/1239, front 1243/1244;
    // EN splice 1248/1247, front 1251/1252.
    struct TPair
    {
        uint16_t Splice, Front, Report;
    };
    const TPair Characteristic[] = {{1237, 1242, 1243}, {1245, 1250, 1251}};
    const TPair Design[] = {{1238, 1241, 1244}, {1246, 1249, 1252}};
    for (int Code = 0; Code < 2; ++Code)
    {
        SCOPED_TRACE(Code);
        EXPECT_NE(Image(Characteristic[Code].Splice), Image(Characteristic[Code].Front));
        EXPECT_NE(Image(Design[Code].Splice), Image(Design[Code].Front));
        EXPECT_NE(Image(Characteristic[Code].Front), Image(Design[Code].Front));
        EXPECT_EQ(Image(Characteristic[Code].Front), Image(Characteristic[Code].Report));
        EXPECT_EQ(Image(Design[Code].Front), Image(Design[Code].Report));
    }
    EXPECT_EQ(Image(1245), Image(1248));
    EXPECT_EQ(Image(1246), Image(1247));
}
