// The welds page of the beam-to-beam joint driven offscreen: the rows and the picture follow
// each side's elements, the left side writes both weld sets of a symmetric joint, the edits
// show the joint's throats, and the layout of one or two columns.
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include <vector>

#include "Beam2Beam.h"
#include "DialogStrings.h"
#include "DorveskWeldsFrame.h"
#include "FrameDrive.h"
#include "IndexLabel.h"
#include "JointParts.h"
#include "NumEdit.h"
#include "UiFixture.h"

using namespace dorvesk;

namespace {

// The throats in the order of the edits.
enum
{
    af,
    aw,
    asu,
    asl,
    afu,
    awu,
    afl,
    awl
};

class WeldsFrame : public uitest::TUiFixture
{
protected:
    void SetUp() override
    {
        TUiFixture::SetUp();
        ui::DialogLibrary = Module("VedoDlgPL.dll");
        J = std::make_unique<TBeam2BeamPN90>();
        F = std::make_unique<TDorveskWeldsFrame>();
        F->ApplyLanguage(0);
        F->SetWelds(J.get());
        F->UpdateControls();
    }
    void TearDown() override
    {
        F.reset();
        J.reset();
        TUiFixture::TearDown();
    }
    std::vector<bool> ShownEdits(int Side) const
    {
        std::vector<bool> Shown;
        for (ui::TNumEdit* Edit : F->Sides[Side].Edits)
            Shown.push_back(!Edit->isHidden());
        return Shown;
    }
    std::unique_ptr<TBeam2BeamPN90> J;
    std::unique_ptr<TDorveskWeldsFrame> F;
};

TEST_F(WeldsFrame, RowsAndPictureFollowTheSidesElements)
{
    J->Symmetric = false;
    F->SetSymmetricLayout(false);
    const std::vector<bool> OnlyBeam = {true, true, false, false, false, false, false, false};
    EXPECT_EQ(ShownEdits(0), OnlyBeam);
    EXPECT_EQ(ShownEdits(1), OnlyBeam);
    EXPECT_EQ(F->Sides[0].PictureId, 1565);
    J->LowerFlangeElements[0] = 2;
    F->UpdateWeldEdits(0);
    F->UpdateWeldPicture(0);
    EXPECT_EQ(ShownEdits(0), (std::vector<bool>{true, true, false, false, false, false, true, true}));
    EXPECT_EQ(F->Sides[0].PictureId, 1571);
    EXPECT_EQ(ShownEdits(1), OnlyBeam);
    J->UpperFlangeElements[1] = 1;
    J->LowerFlangeElements[1] = 1;
    J->Welds[1]->WeldsType = 1;
    F->UpdateWeldEdits(1);
    F->UpdateWeldPicture(1);
    EXPECT_EQ(ShownEdits(1), (std::vector<bool>{true, true, true, true, false, false, false, false}));
    EXPECT_EQ(F->Sides[1].PictureId, 1577);
    // A kind outside the table leaves the picture.
    J->UpperFlangeElements[1] = 7;
    F->UpdateWeldPicture(1);
    EXPECT_EQ(F->Sides[1].PictureId, 1577);
    // The whole table: fillet from 1565, butt from 1574, rows in their order.
    const uint8_t Pairs[9][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
    for (int Row = 0; Row < 9; ++Row) {
        EXPECT_EQ(WeldPicture(0, Pairs[Row][0], Pairs[Row][1]), 1565 + Row);
        EXPECT_EQ(WeldPicture(1, Pairs[Row][0], Pairs[Row][1]), 1574 + Row);
    }
    EXPECT_FALSE(WeldPicture(2, 0, 0));
    // The weld-kind boxes stay hidden.
    EXPECT_TRUE(F->Sides[0].KindGroupBox->isHidden());
}

TEST_F(WeldsFrame, TheLeftSideWritesBothSetsOfASymmetricJoint)
{
    ASSERT_TRUE(J->Symmetric);
    J->Welds[1]->awbwl = 9;
    ASSERT_TRUE(uitest::Leave(F->Sides[0].Edits[afl], "6"));
    EXPECT_EQ(J->Welds[0]->awbfl, 6);
    EXPECT_EQ(J->Welds[1]->awbfl, 6);
    EXPECT_EQ(F->Sides[1].Edits[afl]->text(), "6");
    EXPECT_EQ(J->Welds[0]->awbwl, 5);
    EXPECT_EQ(J->Welds[1]->awbwl, 9);
    // Each edit writes only its own throat.
    ASSERT_TRUE(uitest::Leave(F->Sides[0].Edits[afu], "4,5"));
    EXPECT_EQ(J->Welds[0]->awbfu, 4.5);
    EXPECT_EQ(J->Welds[0]->awsu, 5);
    EXPECT_EQ(J->Welds[0]->awbwu, 5);
    // The butt weld on the left: both sets and the right radio.
    F->Sides[0].Butt->click();
    EXPECT_EQ(J->Welds[0]->WeldsType, 1);
    EXPECT_EQ(J->Welds[1]->WeldsType, 1);
    EXPECT_TRUE(F->Sides[1].Butt->isChecked());
    EXPECT_EQ(F->Sides[0].PictureId, 1574);

    // Not symmetric: the left writes the left set, the right the right one.
    J->Symmetric = false;
    ASSERT_TRUE(uitest::Leave(F->Sides[0].Edits[aw], "8"));
    EXPECT_EQ(J->Welds[0]->aw, 8);
    EXPECT_EQ(J->Welds[1]->aw, 5);
    ASSERT_TRUE(uitest::Leave(F->Sides[1].Edits[af], "11"));
    EXPECT_EQ(J->Welds[1]->af, 11);
    EXPECT_EQ(J->Welds[0]->af, 7);
}

TEST_F(WeldsFrame, ThroatsAboveZeroOnly)
{
    for (const char* Bad : {"0", "-3", "abc", ""}) {
        SCOPED_TRACE(Bad);
        const size_t Boxes = Fake.Boxes.size();
        EXPECT_FALSE(uitest::Leave(F->Sides[0].Edits[af], Bad));
        EXPECT_EQ(Fake.Boxes.size(), Boxes + 1);
        EXPECT_EQ(J->Welds[0]->af, 7);
        EXPECT_EQ(J->Welds[1]->af, 7);
        EXPECT_EQ(F->Sides[0].Edits[af]->text(), "7");
    }
}

TEST_F(WeldsFrame, EditsShowTheJointsThroats)
{
    for (int S = 0; S < 2; ++S) {
        TSemiRigidWelds& W = *J->Welds[S];
        const double Base = 10 * (S + 1);
        W.af = Base + 1;
        W.aw = Base + 2;
        W.awsu = Base + 3;
        W.awsl = Base + 4;
        W.awbfu = Base + 5;
        W.awbwu = Base + 6;
        W.awbfl = Base + 7;
        W.awbwl = Base + 8;
    }
    F->UpdateControls();
    for (int S = 0; S < 2; ++S)
        for (int T = 0; T < TDorveskWeldsFrame::Throats; ++T)
            EXPECT_EQ(F->Sides[S].Edits[T]->text(), QString::number(10 * (S + 1) + T + 1)) << S << " " << T;
}

TEST_F(WeldsFrame, LayoutOfOneOrTwoColumns)
{
    // The group's client width 420 (and another one), the panels and edges as laid out.
    for (int Client : {420, 371}) {
        SCOPED_TRACE(Client);
        QGroupBox* G = F->ParametersGroupBox;
        G->resize(Client + (G->width() - G->contentsRect().width()), G->height());
        ASSERT_EQ(G->contentsRect().width(), Client);
        for (bool Symmetric : {true, false}) {
            J->Symmetric = Symmetric;
            F->SetSymmetricLayout(Symmetric);
            const int P = Symmetric ? Client - 5 : int(std::lround(Client / 2.0)) - 8;
            const TDorveskWeldsFrame::TSide& L = F->Sides[0];
            EXPECT_EQ(L.Panel->width(), P);
            EXPECT_EQ(L.Edits[af]->x(), int(std::lround(P / 2.0)));
            EXPECT_EQ(L.Labels[awu]->x(), int(std::lround(P / 2.0 - L.Labels[awu]->width())));
            EXPECT_EQ(L.Title->x(), int(std::lround((P - L.Title->width()) / 2.0)));
            EXPECT_EQ(L.Image->x(), int(std::lround((P - L.Image->width()) / 2.0)));
            EXPECT_EQ(L.Lines[0]->width(), P);
            EXPECT_EQ(F->Sides[1].Panel->isHidden(), Symmetric);
            EXPECT_EQ(F->CenterBevel->isHidden(), Symmetric);
            EXPECT_EQ(L.Title->text(), ui::LoadDialogString(Symmetric ? 230 : 76));
        }
    }
    // 420: 415 wide in one column; 202 in two, its edits at 101.
    QGroupBox* G = F->ParametersGroupBox;
    G->resize(420 + (G->width() - G->contentsRect().width()), G->height());
    F->SetSymmetricLayout(false);
    EXPECT_EQ(F->Sides[0].Panel->width(), 202);
    EXPECT_EQ(F->Sides[0].Edits[af]->x(), 101);
    J->Symmetric = true;
    F->SetSymmetricLayout(true);
    EXPECT_EQ(F->Sides[0].Panel->width(), 415);
    // The symmetric title again after a change of language.
    ui::DialogLibrary = Module("VedoDlgEN.dll");
    F->ApplyLanguage(1);
    EXPECT_EQ(F->Sides[0].Title->text(), "Both sides");
    EXPECT_EQ(F->Sides[1].Title->text(), "Right side");
    EXPECT_EQ(F->Sides[0].Butt->text(), "Butt weld");
}

} // namespace
