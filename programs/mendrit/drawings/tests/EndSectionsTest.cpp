#include <functional>

#include "MendritFixture.h"

using namespace mendrit;
using namespace mendrit::test;

namespace {

class EndSections : public TMendritFixture
{
protected:
    std::vector<TRow> Side(uint8_t Side) { return Rows(DrawSideView, Side); }
    // The bolts of a sheet as (x, y, grip, orientation).
    static std::vector<TRow> BoltsOf(const Sheet& S)
    {
        std::vector<TRow> Found;
        for (const auto& R : Describe(S, true))
            if (R.Kind == "bolt") Found.push_back(R);
        return Found;
    }
};

// The left beam's section of the default splice at (0, 0): the IPE270 from (-67.5, -135); the
// web plates 10 thick on the faces x = -/+3.3 from y_t = 135 - 70 = 65 down by 130; the web
// bolts head on the +x plate at 3.3 + 10, grip 2 x 10 + 6.6, at y 65 - 35 and 65 - 95; the
// flange plates 130 wide about the web on the flanges, their bolts a2/2 = 35 either side of
// the web on the plates' outer faces with grip 10.2 + 10.
TEST_F(EndSections, DefaultLeftSection)
{
    ExpectRows(Side(0), {
                            {"polyline", -67.5, -135, 67.5, 135},
                            {"polyline", -13.3, -65, -3.3, 65},
                            {"polyline", 3.3, -65, 13.3, 65},
                            {"bolt", 13.3, 30, 26.6, 0},
                            {"bolt", 13.3, -30, 26.6, 0},
                            {"polyline", -65, 135, 65, 145},
                            {"polyline", -65, -145, 65, -135},
                            {"bolt", -35, 145, 20.2, 1},
                            {"bolt", 35, 145, 20.2, 1},
                            {"bolt", -35, -145, 20.2, 2},
                            {"bolt", 35, -145, 20.2, 2},
                        });
    EXPECT_EQ(S->Elements().size(), 11u);
    // The section is the shared I outline with parallel flanges, as the helper draws it.
    Sheet Own(670, 400);
    Own.DrawISectionV(1, -67.5, -135, 270, 135, 10.2, 10.2, 6.6, 15);
    const auto* Mine = dynamic_cast<const TDrawPoints*>(S->Elements()[0].get());
    const auto* Helper = dynamic_cast<const TDrawPoints*>(Own.Elements()[0].get());
    ASSERT_TRUE(Mine && Helper);
    EXPECT_EQ(Mine->Xs, Helper->Xs);
    EXPECT_EQ(Mine->Ys, Helper->Ys);
}

// Variants, each by what it changes.
TEST_F(EndSections, Variants)
{
    RunVariants(DrawSideView, FillSideView, {
        {"one-sided web plate", 0, [](TMendrit& m) { m.OneSidedWebPlate = true; },
         [](const Sheet& S) {
             const auto C = Contours(S, true);
             ASSERT_EQ(C.size(), 4u); // section, one web plate, two flange plates
             EXPECT_DOUBLE_EQ(C[1]->GetMinX(), -13.3);
             EXPECT_DOUBLE_EQ(C[1]->GetMaxX(), -3.3);
             const auto B = BoltsOf(S);
             ASSERT_EQ(B.size(), 6u);
             for (int i = 0; i < 2; ++i) { // the head on the bare web face
                 EXPECT_DOUBLE_EQ(B[i].X1, 3.3);
                 EXPECT_DOUBLE_EQ(B[i].X2, 16.6);
             }
         }},
        {"no flange plates, welded flange joints", 0,
         [](TMendrit& m) {
             m.FlangePlates = false;
             m.UpperJoint = {jtWelded, jtBolted};
         },
         [](const Sheet& S) {
             EXPECT_EQ(Contours(S, true).size(), 3u);
             EXPECT_EQ(BoltsOf(S).size(), 2u); // the web bolts alone
         }},
        {"welded web, right side", 1, [](TMendrit& m) { m.WebJoint[1] = jtWelded; },
         [](const Sheet& S) {
             EXPECT_EQ(Contours(S, true).size(), 5u);
             for (const auto& B : BoltsOf(S))
                 EXPECT_NE(B.Y2, 0); // flange bolts only
             EXPECT_EQ(BoltsOf(S).size(), 4u);
         }},
        {"welded upper flange plate", 0, [](TMendrit& m) { m.UpperJoint[0] = jtWelded; },
         [](const Sheet& S) {
             EXPECT_EQ(Contours(S, true).size(), 5u);
             for (const auto& B : BoltsOf(S))
                 EXPECT_NE(B.Y2, 1);
             EXPECT_TRUE(ElementsOf<TDrawLeaderFillet>(S).empty());
         }},
        {"I with two columns", 0,
         [](TMendrit& m) {
             m.UpperBolts[0]->Cols = 2;
             m.UpperBolts[0]->ColumnSpacing = 25;
         },
         [](const Sheet& S) {
             std::vector<double> X;
             for (const auto& B : BoltsOf(S))
                 if (B.Y2 == 1) X.push_back(B.X1);
             EXPECT_EQ(X, (std::vector<double>{-35, 35, -60, 60}));
         }},
        // UPE-like channel h 200, b 80, tw 6, tf 11: the web's centre x_w = 40 - 3 = 37, the
        // flange tips x_0 = 37 + 3 - 80 = -40; the upper plate from x_0 + d_pu 10, its bolts
        // a2 20 and a3 30 further: x -10 and 20, grip 11 + 10.
        {"channel", 0,
         [](TMendrit& m) {
             SetSection(*m.Beams[0], 1, 200, 80, 6, 11, 13, 6.5);
             m.UpperBolts[0]->Cols = 2;
             m.UpperBolts[0]->EdgeDistance = 20;
             m.UpperBolts[0]->ColumnSpacing = 30;
             m.UpperPlateOffset = 10;
         },
         [](const Sheet& S) {
             const auto C = Contours(S, true);
             ASSERT_EQ(C.size(), 5u);
             EXPECT_DOUBLE_EQ(C[0]->GetMinX(), -40);
             EXPECT_DOUBLE_EQ(C[0]->GetMaxX(), 40);
             EXPECT_DOUBLE_EQ(C[1]->GetMaxX(), 34); // -x plate on the web's face 37 - 3
             EXPECT_DOUBLE_EQ(C[2]->GetMinX(), 40);
             EXPECT_DOUBLE_EQ(C[3]->GetMinX(), -30);
             EXPECT_DOUBLE_EQ(C[3]->GetMaxX(), 100);
             EXPECT_DOUBLE_EQ(C[4]->GetMinX(), -40); // the lower plate with d_pd 0
             std::vector<double> Up, Down;
             for (const auto& B : BoltsOf(S)) {
                 if (B.Y2 == 1) Up.push_back(B.X1);
                 if (B.Y2 == 2) Down.push_back(B.X1);
                 if (B.Y2 == 1) {
                     EXPECT_DOUBLE_EQ(B.X2, 21);
                 }
             }
             EXPECT_EQ(Up, (std::vector<double>{-10, 20}));
             EXPECT_EQ(Down, (std::vector<double>{-40 + 70})); // one column, a2 70
         }},
        // The plates sit on the left beam on both sections: the right IPE300 shows them at
        // +/-135 inside its own outline; its bolts take its own flange 10.7.
        {"right IPE300", 1, [](TMendrit& m) { SetSection(*m.Beams[1], 0, 300, 150, 7.1, 10.7, 15); },
         [](const Sheet& S) {
             const auto C = Contours(S, true);
             ASSERT_EQ(C.size(), 5u);
             EXPECT_DOUBLE_EQ(C[0]->GetMaxY(), 150);
             EXPECT_DOUBLE_EQ(C[1]->GetMaxY(), 65);
             EXPECT_DOUBLE_EQ(C[1]->GetMaxX(), -3.3); // the left beam's web 6.6
             EXPECT_DOUBLE_EQ(C[3]->GetMinY(), 135);
             for (const auto& B : BoltsOf(S))
                 if (B.Y2 != 0) {
                     EXPECT_DOUBLE_EQ(B.X2, 20.7);
                 }
         }},
        // A family the views do not know (a T from a foreign file): no section, the bolts on
        // x_w = X, no flange plates.
        {"T section", 0, [](TMendrit& m) { m.Beams[0]->Family = sfT; },
         [](const Sheet& S) {
             EXPECT_EQ(Contours(S, true).size(), 2u);
             const auto B = BoltsOf(S);
             ASSERT_EQ(B.size(), 2u);
             EXPECT_DOUBLE_EQ(B[0].X1, 13.3);
         }},
    });
}

// Series 0 and 1 have tapered flanges: the section is the tapered helper's with r1.
TEST_F(EndSections, TaperedSeries)
{
    for (uint8_t Series : {0, 1}) {
        SCOPED_TRACE(int(Series));
        SetSection(*M->Beams[1], 0, 200, 90, 7.5, 11.3, 7.5, 4.5, Series);
        Side(1);
        Sheet Own(670, 400);
        Own.DrawITaperedV(1, -45, -100, 200, 90, 11.3, 11.3, 7.5, 7.5, 4.5);
        const auto* Mine = dynamic_cast<const TDrawPoints*>(S->Elements()[0].get());
        const auto* Helper = dynamic_cast<const TDrawPoints*>(Own.Elements()[0].get());
        ASSERT_TRUE(Mine && Helper);
        EXPECT_EQ(Mine->Xs, Helper->Xs);
        EXPECT_EQ(Mine->Ys, Helper->Ys);
        Sheet Filled(670, 400);
        FillSideView(1, Filled, *M, 0, 0);
        Sheet OwnFill(670, 400);
        OwnFill.FillITaperedV(3, -45, -100, 200, 90, 11.3, 11.3, 7.5, 7.5, 4.5);
        EXPECT_EQ(dynamic_cast<const TDrawPoints&>(*Filled.Elements()[0]).Xs,
                  dynamic_cast<const TDrawPoints&>(*OwnFill.Elements()[0]).Xs);
        EXPECT_EQ(Filled.Elements()[0]->Color, 3);
    }
}

} // namespace
