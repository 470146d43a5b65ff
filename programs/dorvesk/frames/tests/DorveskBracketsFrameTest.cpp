// The flange-element page of the beam-to-beam joint driven offscreen: which frames show for
// the sides' elements, the left frames copying every value into the right elements of a
// symmetric joint (the steel and a cut bracket's whole section included), and the layout.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

#include "Beam2Beam.h"
#include "DialogStrings.h"
#include "DorveskBracketsFrame.h"
#include "FlangeElementFrames.h"
#include "MainFrameParts.h"
#include "FrameDrive.h"
#include "IndexLabel.h"
#include "MaterialUserFrame.h"
#include "NumEdit.h"
#include "Profile.h"
#include "SteelMaterial.h"
#include "UiFixture.h"

using namespace dorvesk;

namespace {

class BracketsFrame : public uitest::TUiFixture
{
protected:
    void SetUp() override
    {
        TUiFixture::SetUp();
        ui::DialogLibrary = Module("VedoDlgPL.dll");
        J = std::make_unique<TBeam2BeamEC3>();
        F = std::make_unique<TBracketsFrame>();
        F->ApplyLanguage(0);
        F->SetBrackets(J.get());
        F->SetSymmetricLayout(J->Symmetric);
        F->UpdateControls();
    }
    void TearDown() override
    {
        F.reset();
        J.reset();
        TUiFixture::TearDown();
    }
    static bool Shown(const QWidget* W) { return !W->isHidden(); }
    std::unique_ptr<TBeam2BeamEC3> J;
    std::unique_ptr<TBracketsFrame> F;
};

TEST_F(BracketsFrame, FramesFollowTheSidesElements)
{
    EXPECT_FALSE(Shown(F->BracketsUpGroupBox));
    EXPECT_FALSE(Shown(F->BracketsLowGroupBox));
    J->LowerFlangeElements[0] = 1;
    J->LowerFlangeElements[1] = 1;
    F->UpdateVisibility();
    EXPECT_FALSE(Shown(F->BracketsUpGroupBox));
    EXPECT_TRUE(Shown(F->BracketsLowGroupBox));
    EXPECT_TRUE(Shown(F->StiffLeftLowFrame));
    EXPECT_FALSE(Shown(F->BracketLeftLowFrame));
    EXPECT_FALSE(Shown(F->StiffRightLowFrame)); // symmetric: the right side is not shown
    J->SetSymmetric(false);
    J->UpperFlangeElements[1] = 2;
    F->SetSymmetricLayout(false);
    EXPECT_TRUE(Shown(F->StiffRightLowFrame));
    EXPECT_TRUE(Shown(F->BracketsUpGroupBox));
    EXPECT_TRUE(Shown(F->BracketRightUpFrame));
    EXPECT_FALSE(Shown(F->BracketLeftUpFrame));
    EXPECT_TRUE(Shown(F->SideRightLowLabel));
    // The right lower stiffener's labels carry "sl" like the left one's.
    EXPECT_EQ(F->StiffRightLowFrame->cIndexLabel->Caption(), "c{sl} =");
    EXPECT_EQ(F->StiffRightLowFrame->hpIndexLabel->Caption(), "h{sl} =");
    EXPECT_EQ(F->StiffLeftLowFrame->hpIndexLabel->Caption(), "h{sl} =");
}

TEST_F(BracketsFrame, SymmetricLeftEditsCopyEveryValueToTheRight)
{
    ASSERT_TRUE(J->Symmetric);
    ASSERT_TRUE(uitest::Leave(F->StiffLeftUpFrame->LengthNumEdit, "111"));
    ASSERT_TRUE(uitest::Leave(F->StiffLeftUpFrame->CutNumEdit, "15"));
    ASSERT_TRUE(uitest::Leave(F->BracketLeftLowFrame->bfNumEdit, "180"));
    EXPECT_EQ(J->UpperStiffeners[1]->Length, 111);
    EXPECT_EQ(J->UpperStiffeners[1]->c, 15);
    EXPECT_EQ(J->LowerBrackets[1]->bf, 180);
    EXPECT_EQ(F->StiffRightUpFrame->LengthNumEdit->text(), "111");
    EXPECT_EQ(F->BracketRightLowFrame->bfNumEdit->text(), "180");

    // The steel of the left upper stiffener goes to the right one.
    QComboBox* Grades = F->StiffLeftUpFrame->MaterialUserFrame->MaterialComboBox;
    const int S355 = Grades->findText("355", Qt::MatchContains);
    ASSERT_GE(S355, 0);
    Grades->setCurrentIndex(S355);
    emit Grades->activated(S355);
    EXPECT_NE(J->UpperStiffeners[0]->Material->GradeName.find("355"), std::string::npos);
    EXPECT_EQ(J->UpperStiffeners[1]->Material->GradeName, J->UpperStiffeners[0]->Material->GradeName);
    EXPECT_EQ(J->UpperStiffeners[1]->Material->Grade, J->UpperStiffeners[0]->Material->Grade);

    // Cut to welded on the left: the right bracket is welded too and enables its edits.
    J->UpperFlangeElements = {2, 2};
    QComboBox* Kind = F->BracketLeftUpFrame->TypeComboBox;
    Kind->setCurrentIndex(1);
    emit Kind->activated(1);
    EXPECT_EQ(J->UpperBrackets[0]->BracketType, 1);
    EXPECT_EQ(J->UpperBrackets[1]->BracketType, 1);
    EXPECT_EQ(F->BracketRightUpFrame->TypeComboBox->currentIndex(), 1);
    EXPECT_TRUE(F->BracketRightUpFrame->tfNumEdit->isEnabled());
    EXPECT_TRUE(F->BracketRightUpFrame->ThickNumEdit->isEnabled());

    // Not symmetric: a left chamfer leaves the right stiffener alone.
    J->SetSymmetric(false);
    F->SetSymmetricLayout(false);
    ASSERT_TRUE(uitest::Leave(F->StiffLeftUpFrame->CutNumEdit, "12"));
    EXPECT_EQ(J->UpperStiffeners[0]->c, 12);
    EXPECT_EQ(J->UpperStiffeners[1]->c, 15);
}

TEST_F(BracketsFrame, ACutBracketsSectionGoesAcrossWhole)
{
    ui::TEditedSection Hea;
    Hea.Name = "HEA200";
    Hea.Series = J->UpperBrackets[0]->Section->Series;
    Hea.H = 190;
    Hea.Tw = 6.5;
    Hea.Bf = 200;
    Hea.Tf = 10;
    Hea.R = 18;
    Fake.ExecScript = uitest::AcceptSection(Hea);
    F->BracketLeftUpFrame->ProfileBitBtn->click();
    const TProfile& Left = *J->UpperBrackets[0]->Section;
    const TProfile& Right = *J->UpperBrackets[1]->Section;
    EXPECT_EQ(Left.Height, 190);
    EXPECT_EQ(Right.Height, 190);
    EXPECT_EQ(Right.WebThickness, 6.5);
    EXPECT_EQ(Right.FlangeWidth, 200);
    EXPECT_EQ(Right.FlangeThickness, 10);
    EXPECT_EQ(Right.RootRadius, 18);
    EXPECT_EQ(Right.Name, Left.Name);
    EXPECT_EQ(Right.Material->Grade, Left.Material->Grade);
    EXPECT_EQ(J->UpperBrackets[1]->bf, 200);
    EXPECT_EQ(F->BracketRightUpFrame->ProfileBitBtn->text(), F->BracketLeftUpFrame->ProfileBitBtn->text());
    // Cancel changes nothing.
    Fake.ExecScript = nullptr;
    F->BracketLeftUpFrame->ProfileBitBtn->click();
    EXPECT_EQ(J->UpperBrackets[1]->Section->Height, 190);
}

TEST_F(BracketsFrame, LayoutOfTheLeftFrames)
{
    const int Client = F->BracketsUpGroupBox->contentsRect().width();
    EXPECT_EQ(F->StiffLeftUpFrame->width(), 350);
    EXPECT_EQ(F->StiffLeftUpFrame->x(), int(std::lround((Client - 350) / 2.0)));
    EXPECT_EQ(F->BracketLeftLowFrame->x(), int(std::lround((Client - 350) / 2.0)));
    EXPECT_EQ(F->StiffLeftUpFrame->PictureId, 1683);
    EXPECT_EQ(F->BracketLeftLowFrame->PictureId, 1273);
    EXPECT_FALSE(Shown(F->BevelUp));
    EXPECT_EQ(F->SideLeftUpLabel->text(), ui::LoadDialogString(230));
    J->SetSymmetric(false);
    F->SetSymmetricLayout(false);
    EXPECT_EQ(F->StiffLeftUpFrame->width(), 207);
    EXPECT_EQ(F->StiffLeftUpFrame->x(), 4);
    EXPECT_EQ(F->StiffLeftLowFrame->PictureId, 1680);
    EXPECT_EQ(F->BracketLeftUpFrame->PictureId, 1270);
    EXPECT_TRUE(Shown(F->BevelLow));
    EXPECT_EQ(F->SideLeftLowLabel->text(), ui::LoadDialogString(76));
}

} // namespace
