#include <algorithm>
#include <functional>

#include "MendritFixture.h"

using namespace mendrit;
using namespace mendrit::test;

namespace {

class FrontView : public TMendritFixture
{
};

// The default splice at (0, 0), hand-computed: stub e = (270 - 10)/2 + 50 = 180; the web
// plate's top y_t = 135 - 70 = 65; the flange bolts a1 = 35 and a = 60 in from each plate end
// (x -100, -40 and 100, 40), grip tf 10.2 + t 10; the names 75 and 42 above Y + 135 + 10.
// The plates sit on the left beam and the right axis starts at the middle of the gap, the
// left one at the left beam's end.
TEST_F(FrontView, DefaultSpliceElementByElement)
{
    Fresh();
    DrawFrontView(*S, *M, 0, 0);
    EXPECT_EQ(S->Elements().size(), 39u);
    ExpectRows(Describe(*S, true),
               {
                   {"mark", 135, 114.6, 135, 114.6, "2"},
                   {"polyline", 5, -135, 195, 135}, // the break's tip 10 beyond the end at 185
                   {"line", 5, 124.8, 185, 124.8},
                   {"line", 5, -124.8, 185, -124.8},
                   {"dashed", 0, 0, 235, 0},
                   {"mark", -160, 114.6, -160, 114.6, "1"},
                   {"polyline", -195, -135, -5, 135},
                   {"line", -5, 124.8, -185, 124.8},
                   {"line", -5, -124.8, -185, -124.8},
                   {"dashed", -5, 0, -235, 0},
                   {"polyline", -135, -65, 135, 65},
                   {"end", -100, 30, -100, 30},
                   {"end", -40, 30, -40, 30},
                   {"end", -100, -30, -100, -30},
                   {"end", -40, -30, -40, -30},
                   {"end", 100, 30, 100, 30},
                   {"end", 40, 30, 40, 30},
                   {"end", 100, -30, 100, -30},
                   {"end", 40, -30, 40, -30},
                   {"polyline", -135, 135, 135, 145},
                   {"bolt", -100, 145, 20.2, 1},
                   {"bolt", -40, 145, 20.2, 1},
                   {"bolt", 100, 145, 20.2, 1},
                   {"bolt", 40, 145, 20.2, 1},
                   {"polyline", -135, -145, 135, -135},
                   {"bolt", -100, -145, 20.2, 2},
                   {"bolt", -40, -145, 20.2, 2},
                   {"bolt", 100, -145, 20.2, 2},
                   {"bolt", 40, -145, 20.2, 2},
                   {"text", -50, 220, -50, 220, "1 - IPE270"},
                   {"text", -50, 187, -50, 187, "2 - IPE270"},
               });
    // The axes are grey dash-dot lines, the marks framed in the border colour on cyan.
    for (const auto* L : ElementsOf<TDrawLine>(*S))
        if (L->Style != 0) {
            EXPECT_EQ(L->Style, 3);
            EXPECT_EQ(L->Color, 0x808080);
        }
    for (const auto* R : ElementsOf<TDrawRectText>(*S)) {
        EXPECT_EQ(R->Color, 1);
        EXPECT_EQ(R->FillColor, 0x00FFFF00);
    }
    // The break of the left end leans as the right one's mirror.
    const auto Contour = Contours(*S, true);
    ASSERT_EQ(Contour.size(), 5u);
    const std::vector<double> RightX{5, 185, 185, 195, 175, 185, 185, 5, 5}, LeftX{-5, -185, -185, -195, -175, -185, -185, -5, -5};
    const std::vector<double> BeamY{135, 135, 10, 10, -10, -10, -135, -135, 135};
    EXPECT_EQ(Contour[0]->Xs, RightX);
    EXPECT_EQ(Contour[1]->Xs, LeftX);
    EXPECT_EQ(Contour[0]->Ys, BeamY);
    EXPECT_EQ(Contour[1]->Ys, BeamY);
}

// The fill pass: both beam ends (right first), the web plate, the strips of welded web halves
// (left first) and the flange plates, each the same points as its outline; no bolts, axes,
// numbers or texts.
TEST_F(FrontView, FillRepeatsTheOutlinesInTheirOrder)
{
    M->WebJoint = {jtWelded, jtWelded};
    Fresh();
    FillFrontView(*S, *M, 0, 0);
    std::vector<TColor> Colours;
    for (const auto& E : S->Elements()) {
        ASSERT_TRUE(Is<TDrawPolygon>(E.get()));
        Colours.push_back(E->Color);
    }
    EXPECT_EQ(Colours, (std::vector<TColor>{3, 3, 4, 5, 5, 5, 5, 5, 5, 4, 4}));
    Sheet Outlined(670, 400);
    DrawFrontView(Outlined, *M, 0, 0);
    ExpectFillMatchesOutline(Fills(*S, true), Contours(Outlined, true));
}

// Variants, each by what it changes: the right beam about Y with its own height while the
// plates stay on the left beam's; a welded web half; no flange plates; a welded flange half.
TEST_F(FrontView, Variants)
{
    struct TCase
    {
        const char* Name;
        std::function<void(TMendrit&)> Set;
        std::function<void(const Sheet&)> Check;
    };
    const auto Bolts = [](const Sheet& S, int Orientation) {
        std::vector<double> X;
        for (const auto* B : ElementsOf<TDrawBolt>(S))
            if (B->Orientation == Orientation) X.push_back(B->X);
        return X;
    };
    const std::vector<TCase> Cases{
        {"left IPE300, right IPE270",
         [](TMendrit& m) {
             SetSection(*m.Beams[0], 0, 300, 150, 7.1, 10.7, 15);
             m.Beams[0]->Name = "IPE300";
         },
         [](const Sheet& S) {
             const auto C = Contours(S, true);
             ASSERT_GE(C.size(), 4u);
             EXPECT_DOUBLE_EQ(C[0]->GetMaxY(), 135); // right beam about Y with its own height
             EXPECT_DOUBLE_EQ(C[0]->GetMinY(), -135);
             EXPECT_DOUBLE_EQ(C[1]->GetMaxY(), 150);
             EXPECT_DOUBLE_EQ(C[2]->GetMaxY(), 150 - 70); // the web plate from the left beam's top
             EXPECT_DOUBLE_EQ(C[3]->GetMinY(), 150);      // the upper plate on the left beam
             EXPECT_DOUBLE_EQ(C[4]->GetMaxY(), -150);
             for (const auto* B : ElementsOf<TDrawBolt>(S)) {
                 EXPECT_DOUBLE_EQ(std::abs(B->Y), 160);
                 EXPECT_DOUBLE_EQ(B->Grip, 10.7 + 10); // the left beam's flange on both halves
             }
             const auto T = ElementsOf<TDrawText>(S);
             ASSERT_EQ(T.size(), 2u);
             EXPECT_EQ(T[0]->Text, "1 - IPE300");
             EXPECT_DOUBLE_EQ(T[0]->Y, 150 + 10 + 75);
         }},
        {"welded left web half",
         [](TMendrit& m) { m.WebJoint[0] = jtWelded; },
         [](const Sheet& S) {
             const auto C = Contours(S, true);
             ASSERT_EQ(C.size(), 8u);
             // Top, bottom and end strips of the throat 5 beside the plate's left half.
             const double Expected[3][4] = {{-135, 65, -5, 70}, {-135, -70, -5, -65}, {-140, -65, -135, 65}};
             for (int k = 0; k < 3; ++k) {
                 EXPECT_DOUBLE_EQ(C[3 + k]->GetMinX(), Expected[k][0]) << k;
                 EXPECT_DOUBLE_EQ(C[3 + k]->GetMinY(), Expected[k][1]) << k;
                 EXPECT_DOUBLE_EQ(C[3 + k]->GetMaxX(), Expected[k][2]) << k;
                 EXPECT_DOUBLE_EQ(C[3 + k]->GetMaxY(), Expected[k][3]) << k;
             }
             for (const auto* P : ElementsOf<TDrawPolyline>(S))
                 if (IsHexagon(*P, true)) {
                     EXPECT_GT(Centre(*P).X, 0);
                 }
             EXPECT_TRUE(ElementsOf<TDrawLeaderFillet>(S).empty());
         }},
        {"no flange plates",
         [](TMendrit& m) { m.FlangePlates = false; },
         [](const Sheet& S) {
             EXPECT_EQ(Contours(S, true).size(), 3u);
             EXPECT_TRUE(ElementsOf<TDrawBolt>(S).empty());
             const auto T = ElementsOf<TDrawText>(S);
             ASSERT_EQ(T.size(), 2u);
             EXPECT_DOUBLE_EQ(T[0]->Y, 220); // the upper plate's thickness is kept
             EXPECT_DOUBLE_EQ(T[1]->Y, 187);
             // The stub follows the web plate alone: e = 180 either way with equal plates.
             EXPECT_DOUBLE_EQ(Contours(S, true)[0]->GetMaxX(), 195);
         }},
        {"welded upper flange half on the right",
         [](TMendrit& m) { m.UpperJoint[1] = jtWelded; },
         [&](const Sheet& S) {
             EXPECT_EQ(Bolts(S, 1), (std::vector<double>{-100, -40}));
             EXPECT_EQ(Bolts(S, 2), (std::vector<double>{-100, -40, 100, 40}));
             EXPECT_EQ(Contours(S, true).size(), 5u); // no strips in this view
         }},
    };
    for (const auto& K : Cases) {
        SCOPED_TRACE(K.Name);
        M = std::make_unique<TMendritPN90>();
        K.Set(*M);
        Fresh();
        DrawFrontView(*S, *M, 0, 0);
        EXPECT_TRUE(AllFinite(*S));
        K.Check(*S);
    }
}

// The stub grows with the longest plate when the flange plates are present, so every plate
// lies between the broken ends: a 400 long upper plate gives e = 245, without flange plates
// the web plate's 180 again.
TEST_F(FrontView, StubFollowsTheLongestPlate)
{
    M->UpperPlate->Length = 400;
    EXPECT_DOUBLE_EQ(StubLength(*M), 245);
    M->FlangePlates = false;
    EXPECT_DOUBLE_EQ(StubLength(*M), 180);
}

} // namespace
