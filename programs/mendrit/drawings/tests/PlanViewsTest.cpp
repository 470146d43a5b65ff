#include <functional>

#include "MendritFixture.h"

using namespace mendrit;
using namespace mendrit::test;

namespace {

class PlanViews : public TMendritFixture
{
protected:
    std::vector<TRow> Plan(uint8_t Side) { return Rows(DrawPlanView, Side); }
    static std::vector<const TDrawLine*> Dashed(const Sheet& S)
    {
        std::vector<const TDrawLine*> Found;
        for (const auto* L : ElementsOf<TDrawLine>(S))
            if (L->Style == 1) Found.push_back(L);
        return Found;
    }
};

// The upper plan of the default splice at (0, 0), hand-computed: stub e 180, so the beams
// from the gap edges -/+5 to -/+185 (break tips 10 further) across b 135; the webs' faces
// at y -/+3.3 ending on the break diagonals (185 -/+ 3.3); the web plates as hidden lines 10
// thick outside the faces over L_pw 270; the flange plate 270 x 130 over the joint and its
// detail from x_d0 = 5 + 180 + 150 = 335, centre X_d 470; the bolts (a1 35, a 60, a2 70)
// at y -/+35, twice per half; the chains at the detail: rows 25 above (35, 60), the columns
// 25 left (70) and 37.5 right; labels down to 50 below the plate; the overall length 62.5
// above the plate and the width 75 right of it.
TEST_F(PlanViews, DefaultUpperPlan)
{
    const auto Rows = Plan(0);
    EXPECT_EQ(S->Elements().size(), 52u);
    ExpectRows(Rows, {
                         {"polyline", -195, -67.5, -5, 67.5},
                         {"dashed", -5, -3.3, -181.7, -3.3},
                         {"dashed", -5, 3.3, -188.3, 3.3},
                         {"polyline", 5, -67.5, 195, 67.5},
                         {"dashed", 5, -3.3, 181.7, -3.3},
                         {"dashed", 5, 3.3, 188.3, 3.3},
                         {"polyline", -135, -13.3, 135, -3.3},
                         {"polyline", -135, 3.3, 135, 13.3},
                         {"polyline", -135, -65, 135, 65},
                         {"polyline", 335, -65, 605, 65},
                         {"dim", 335, 127.5, 605, 127.5},
                         {"dim", 335, 90, 370, 90},
                         {"dim", 370, 90, 430, 90},
                         {"dim", 310, 35, 310, -35},
                         {"end", -100, 35, -100, 35},
                         {"end", -100, -35, -100, -35},
                         {"end", 370, 35, 370, 35},
                         {"end", 370, -35, 370, -35},
                         {"end", -40, 35, -40, 35},
                         {"end", -40, -35, -40, -35},
                         {"end", 430, 35, 430, 35},
                         {"end", 430, -35, 430, -35},
                         {"label", 370, -35, 370, -115, "M10 - 4.6"},
                         {"dim", 680, 65, 680, -65},
                         {"dim", 570, 90, 605, 90},
                         {"dim", 510, 90, 570, 90},
                         {"dim", 642.5, 35, 642.5, -35},
                         {"end", 100, 35, 100, 35},
                         {"end", 100, -35, 100, -35},
                         {"end", 570, 35, 570, 35},
                         {"end", 570, -35, 570, -35},
                         {"end", 40, 35, 40, 35},
                         {"end", 40, -35, 40, -35},
                         {"end", 510, 35, 510, 35},
                         {"end", 510, -35, 510, -35},
                         {"label", 570, -35, 570, -115, "M10 - 4.6"},
                     });
    // The hidden web plate on -y is an open dashed four-point line, the one on +y a dashed
    // rectangle (the left beam is an I section).
    const auto* Minus = dynamic_cast<const TDrawPolyline*>(S->Elements()[6].get());
    const auto* Plus = dynamic_cast<const TDrawPolyline*>(S->Elements()[7].get());
    ASSERT_TRUE(Minus && Plus);
    EXPECT_EQ(Minus->Xs.size(), 4u);
    EXPECT_EQ(Minus->Style, 1);
    EXPECT_EQ(Plus->Xs.size(), 5u);
    EXPECT_EQ(Plus->Style, 1);
    const auto Labels = ElementsOf<TDrawLeaderWithText>(*S);
    ASSERT_EQ(Labels.size(), 2u);
    EXPECT_EQ(Labels[0]->Side, 0);
    EXPECT_EQ(Labels[1]->Side, 1);
    ExpectFillUnderOutline(FillPlanView, 0);
    // The fill: beams, web plates, flange plate and detail, nothing else.
    Sheet Filled(670, 400);
    FillPlanView(0, Filled, *M, 0, 0);
    std::vector<TColor> Colours;
    for (const auto& E : Filled.Elements())
        Colours.push_back(E->Color);
    EXPECT_EQ(Colours, (std::vector<TColor>{3, 3, 4, 4, 4, 4}));
}

// Plan variants, each by what it changes.
TEST_F(PlanViews, Variants)
{
    RunVariants(DrawPlanView, FillPlanView, {
        // Throat 5: strips from the plate's end -135 to the gap edge -5 and across the end,
        // then the same at the detail (335 .. 465); the leader at the end strip's middle.
        {"welded left half", 0, [](TMendrit& m) { m.UpperJoint[0] = jtWelded; },
         [](const Sheet& S) {
             const auto C = Contours(S, true);
             ASSERT_EQ(C.size(), 6u + 6u);
             const double Strips[6][4] = {{-135, 65, -5, 70},  {-135, -70, -5, -65}, {-140, -65, -135, 65},
                                          {335, 65, 465, 70},  {335, -70, 465, -65}, {330, -65, 335, 65}};
             for (int k = 0; k < 6; ++k) {
                 EXPECT_DOUBLE_EQ(C[6 + k]->GetMinX(), Strips[k][0]) << k;
                 EXPECT_DOUBLE_EQ(C[6 + k]->GetMinY(), Strips[k][1]) << k;
                 EXPECT_DOUBLE_EQ(C[6 + k]->GetMaxX(), Strips[k][2]) << k;
                 EXPECT_DOUBLE_EQ(C[6 + k]->GetMaxY(), Strips[k][3]) << k;
             }
             const auto F = ElementsOf<TDrawLeaderFillet>(S);
             ASSERT_EQ(F.size(), 1u);
             EXPECT_DOUBLE_EQ(F[0]->X, 332.5);
             EXPECT_DOUBLE_EQ(F[0]->Y, 0);
             EXPECT_EQ(F[0]->Side, 0);
             // Only the right half's row chain at y_u + 25.
             int RowChain = 0;
             for (const auto* D : ElementsOf<TDrawDimension>(S))
                 RowChain += D->Y1 == 90 && D->Y2 == 90;
             EXPECT_EQ(RowChain, 2);
             EXPECT_EQ(ElementsOf<TDrawLeaderWithText>(S).size(), 1u);
         }},
        {"no flange plates", 0, [](TMendrit& m) { m.FlangePlates = false; },
         [](const Sheet& S) { EXPECT_EQ(S.Elements().size(), 8u); }},
        {"one-sided web plate", 0, [](TMendrit& m) { m.OneSidedWebPlate = true; },
         [](const Sheet& S) {
             EXPECT_EQ(S.Elements().size(), 51u);
             const auto* Minus = dynamic_cast<const TDrawPolyline*>(S.Elements()[6].get());
             ASSERT_NE(Minus, nullptr);
             EXPECT_EQ(Minus->Xs.size(), 4u);
             EXPECT_DOUBLE_EQ(Minus->GetMaxY(), -3.3);
             EXPECT_DOUBLE_EQ(dynamic_cast<const TDrawPoints&>(*S.Elements()[7]).GetMinY(), -65); // the flange plate
         }},
        // The lower plan takes the lower plate: 300 long, welded on the right, two columns.
        {"lower plan", 1,
         [](TMendrit& m) {
             m.LowerPlate->Length = 300;
             m.LowerJoint[1] = jtWelded;
             m.LowerWelds[1]->Throat = 4;
             m.LowerBolts[0]->Cols = 2;
             m.UpperJoint[0] = jtWelded; // the upper plate's kinds do not reach this plan
         },
         [](const Sheet& S) {
             const auto C = Contours(S, true);
             ASSERT_EQ(C.size(), 6u + 6u);
             // e = (300 - 10)/2 + 50 = 195: the detail from 5 + 195 + 150 = 350.
             EXPECT_DOUBLE_EQ(C[5]->GetMinX(), 350);
             EXPECT_DOUBLE_EQ(C[5]->GetMaxX(), 650);
             EXPECT_DOUBLE_EQ(C[6]->GetMinX(), 5); // the right half's strips from the gap edge
             EXPECT_DOUBLE_EQ(C[6]->GetMaxY(), 69);
             EXPECT_EQ(ElementsOf<TDrawLeaderFillet>(S).size(), 1u);
             EXPECT_EQ(ElementsOf<TDrawLeaderFillet>(S)[0]->Side, 1);
             int Ends = 0;
             for (const auto* P : ElementsOf<TDrawPolyline>(S))
                 Ends += IsHexagon(*P, true);
             EXPECT_EQ(Ends, 16); // 2 columns x 2 sides of the web x 2 rows, twice
             // The column chain about the centre line: 70, then a3 30 outwards on each side.
             std::vector<std::pair<double, double>> Across;
             for (const auto* D : ElementsOf<TDrawDimension>(S))
                 if (D->X1 == D->X2 && D->X1 == 500 - 150 - 25) Across.emplace_back(D->Y1, D->Y2);
             EXPECT_EQ(Across, (std::vector<std::pair<double, double>>{{35, -35}, {65, 35}, {-35, -65}}));
         }},
    });
}

// The web line of the plates is the left beam's web centre in both passes. A left channel
// (UPE-like, b 80, tw 6) with a right IPE200: y_w = (80 - 6)/2 = 37, the plate from the
// flange tips y -40 up by 130, the web plates on both faces of the channel's web (24 .. 34,
// solid 40 .. 50); the left half's bolts a2 70 above the plate's lower edge (y 30), the right
// half's in the I pattern about the plate's centre line 25 (y 60 and -10); the right I's web
// faces at -/+2.8. A left IPE200 with a right channel (b 100, tw 6): y_w = 0, and the
// channel's hidden web line on its own inner web face 100/2 - 6, ending at x_eR - tw/2.
TEST_F(PlanViews, WebLineFollowsTheLeftBeamInBothPasses)
{
    SetSection(*M->Beams[0], 1, 200, 80, 6, 11, 13, 6.5);
    SetSection(*M->Beams[1], 0, 200, 100, 5.6, 8.5, 12);
    Plan(0);
    const auto C = Contours(*S, true);
    ASSERT_EQ(C.size(), 6u);
    EXPECT_DOUBLE_EQ(C[2]->GetMinY(), 24);
    EXPECT_DOUBLE_EQ(C[2]->GetMaxY(), 34);
    EXPECT_DOUBLE_EQ(C[3]->GetMinY(), 40);
    EXPECT_DOUBLE_EQ(C[3]->GetMaxY(), 50);
    EXPECT_EQ(dynamic_cast<const TDrawPolyline&>(*C[3]).Style, 0); // solid for a channel
    EXPECT_DOUBLE_EQ(C[4]->GetMinY(), -40);
    EXPECT_DOUBLE_EQ(C[4]->GetMaxY(), 90);
    const auto D = Dashed(*S);
    ASSERT_EQ(D.size(), 3u);
    EXPECT_DOUBLE_EQ(D[0]->Y1, 40 - 6); // the left channel's inner web face
    EXPECT_DOUBLE_EQ(D[1]->Y1, -2.8);
    EXPECT_DOUBLE_EQ(D[2]->Y1, 2.8);
    int Left = 0, Right = 0;
    for (const auto* P : ElementsOf<TDrawPolyline>(*S))
        if (IsHexagon(*P, true)) {
            const TPoint2 c = Centre(*P);
            const bool LeftHalf = c.X < 0 ? c.X < -5 : (c.X > 335 && c.X < 470);
            if (LeftHalf) {
                ++Left;
                EXPECT_NEAR(c.Y, 30, 1e-9) << c.X;
            } else {
                ++Right;
                EXPECT_TRUE(std::abs(c.Y - 60) < 1e-9 || std::abs(c.Y + 10) < 1e-9) << c.X << " " << c.Y;
            }
        }
    EXPECT_EQ(Left, 4);
    EXPECT_EQ(Right, 8);
    ExpectFillUnderOutline(FillPlanView, 0);

    SetSection(*M->Beams[0], 0, 200, 100, 5.6, 8.5, 12);
    SetSection(*M->Beams[1], 1, 200, 100, 6, 11, 13, 6.5);
    Plan(0);
    const auto C2 = Contours(*S, true);
    ASSERT_EQ(C2.size(), 6u);
    EXPECT_DOUBLE_EQ(C2[2]->GetMaxY(), -2.8);
    EXPECT_DOUBLE_EQ(C2[4]->GetMinY(), -65);
    const auto D2 = Dashed(*S);
    ASSERT_EQ(D2.size(), 3u);
    EXPECT_DOUBLE_EQ(D2[2]->Y1, 50 - 6);
    EXPECT_DOUBLE_EQ(D2[2]->X2, 5 + 180 - 3);
    ExpectFillUnderOutline(FillPlanView, 0);
}

// Zero rows or columns in a flange group: no bolt, chain or label of that half.
TEST_F(PlanViews, EmptyGroups)
{
    M->UpperBolts[0]->Rows = 0;
    M->UpperBolts[1]->Cols = 0;
    Plan(0);
    EXPECT_EQ(S->Elements().size(), 12u); // beams, webs, web plates, plates, length, width
    EXPECT_TRUE(AllFinite(*S));
}

} // namespace
