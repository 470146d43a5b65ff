// The flange-side views of fixture A: X = 50, so the left plate runs from m = 30 to 50 and the
// right one to K = 70; without elements both beams are drawn 50 + 50 = 100 beyond them.
#include <cmath>
#include <numbers>

#include "DorveskFixture.h"

using namespace dorvesk;
using namespace dorvesk::test;

namespace {

class DorveskPlanView : public TDorveskFixture
{
};

TEST_F(DorveskPlanView, FixtureAUpperSide)
{
    DrawPlanView(0, *S, *J, 50, 440);
    ExpectRows(Describe(*S), {
                                 {"polyline", 30, 372.5, 50, 507.5},
                                 {"polyline", 50, 372.5, 70, 507.5},
                                 {"bolt", 70, 475, 40, 0},
                                 {"bolt", 70, 405, 40, 0},
                                 {"polyline", -80, 372.5, 30, 507.5},
                                 {"dashed", 30, 436.7, -66.7, 436.7},
                                 {"dashed", 30, 443.3, -73.3, 443.3},
                                 {"polyline", 70, 372.5, 180, 507.5},
                                 {"dashed", 70, 436.7, 166.7, 436.7},
                                 {"dashed", 70, 443.3, 173.3, 443.3},
                                 {"text", 220, 460, 220, 460, "1 - IPE270"},
                                 {"text", 220, 420, 220, 420, "2 - IPE270"},
                             });
    // The right beam's outline repeats its last point (ten points).
    const auto Lines = ElementsOf<TDrawPolyline>(*S);
    ASSERT_EQ(Lines[3]->Xs.size(), 10u);
    EXPECT_EQ(Lines[3]->Xs[8], Lines[3]->Xs[9]);
    EXPECT_EQ(Lines[3]->Ys[8], Lines[3]->Ys[9]);
    EXPECT_EQ(Lines[2]->Xs.size(), 9u);
}

TEST_F(DorveskPlanView, Cases)
{
    {
        SCOPED_TRACE("lower side: no legend");
        DrawPlanView(1, *S, *J, 50, -290);
        EXPECT_TRUE(ElementsOf<TDrawText>(*S).empty());
    }
    {
        SCOPED_TRACE("one row of four: four bolts");
        J->Bolts->BoltsInRow.SetItem(2, 4);
        Fresh();
        DrawPlanView(0, *S, *J, 50, 440);
        EXPECT_EQ(ElementsOf<TDrawBolt>(*S).size(), 4u);
        J->Bolts->BoltsInRow.SetItem(2, 2);
    }
    {
        SCOPED_TRACE("only a lower element of 300: 350 long in both views");
        J->LowerFlangeElements[0] = feStiffener;
        J->LowerStiffeners[0]->SetPlateLength(300);
        for (uint8_t Side : {0, 1}) {
            Fresh();
            DrawPlanView(Side, *S, *J, 50, 0);
            const auto Lines = ElementsOf<TDrawPolyline>(*S);
            EXPECT_DOUBLE_EQ(Lines[2]->Xs[1], 30 - 350) << int(Side);
            // The upper side shows no element; the lower one its stiffener of 300.
            EXPECT_EQ(Lines.size(), Side == 0 ? 4u : 5u);
            if (Side == 1) {
                EXPECT_DOUBLE_EQ(Lines[3]->GetMinX(), 30 - 300);
            }
        }
        J->LowerFlangeElements[0] = feNone;
    }
    {
        SCOPED_TRACE("welded: one plate, no bolts");
        J->JointKind = jkWelded;
        Fresh();
        DrawPlanView(0, *S, *J, 50, 0);
        const auto Lines = ElementsOf<TDrawPolyline>(*S);
        EXPECT_DOUBLE_EQ(Lines[0]->GetMinX(), 40);
        EXPECT_DOUBLE_EQ(Lines[0]->GetMaxX(), 60);
        EXPECT_TRUE(ElementsOf<TDrawBolt>(*S).empty());
        EXPECT_DOUBLE_EQ(Lines[1]->Xs[0], 40);
        EXPECT_DOUBLE_EQ(Lines[2]->Xs[0], 60);
        J->JointKind = jkBolted;
    }
    {
        SCOPED_TRACE("slopes shorten the elements only");
        J->Angles = {10, -10};
        J->UpperFlangeElements = {feBracket, feBracket};
        Fresh();
        DrawPlanView(0, *S, *J, 50, 0);
        const auto Lines = ElementsOf<TDrawPolyline>(*S);
        ASSERT_EQ(Lines.size(), 6u);
        const double c = std::cos(10 * std::numbers::pi / 180);
        EXPECT_DOUBLE_EQ(Lines[2]->Xs[1], 30 - 300); // the beam: 250 + 50, not projected
        EXPECT_NEAR(Lines[3]->GetMinX(), 30 - 250 * c, 1e-9);
        EXPECT_NEAR(Lines[5]->GetMaxX(), 70 + 250 * c, 1e-9);
        // The bracket's flange is b_f wide about the centre line.
        EXPECT_NEAR(Lines[3]->GetMaxY() - Lines[3]->GetMinY(), J->UpperBrackets[0]->bf, 1e-9);
    }
}

// A section that no catalogue holds prints an empty name, never a failure.
TEST_F(DorveskPlanView, UnnamedSectionPrintsAnEmptyName)
{
    J->Beams[1]->Name.clear();
    SetSection(*J->Beams[1], 0, 271.3, 133.1, 6.1, 9.9, 14);
    DrawPlanView(0, *S, *J, 50, 0);
    const auto Texts = ElementsOf<TDrawText>(*S);
    ASSERT_EQ(Texts.size(), 2u);
    EXPECT_EQ(Texts[1]->Text, "2 - ");
}

TEST_F(DorveskPlanView, FillRepeatsTheOutlines)
{
    J->UpperFlangeElements = {feStiffener, feBracket};
    FillPlanView(0, *S, *J, 50, 0);
    const auto F = Fills(*S);
    EXPECT_EQ(F.size(), S->Elements().size());
    ASSERT_EQ(F.size(), 6u);
    const TColor Want[6] = {4, 4, 3, 4, 3, 3};
    for (size_t k = 0; k < 6; ++k) EXPECT_EQ(F[k]->Color, Want[k]) << k;
    Sheet Outline(670, 400);
    DrawPlanView(0, Outline, *J, 50, 0);
    ExpectFillMatchesOutline(F, Contours(Outline));
}

} // namespace
