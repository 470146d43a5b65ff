#include <algorithm>

#include "DrawingFixture.h"

using namespace quorlin;
using namespace quorlin::test;

namespace {

class WebFrontView : public TDrawingFixture
{
protected:
    void SetUp() override
    {
        TDrawingFixture::SetUp();
        C->SupportPosition = spColumnWeb;
        C->Angle->Height = 100;
        C->Angle->FlangeWidth = 80;
        C->Angle->FlangeThickness = 10;
        C->Angle->Name = "L100x80x10";
        C->AngleLength = 130;
        C->AngleOffset = 70;
        C->AngleSupportWelded = false;
        C->AngleBeamWelded = false;
        C->AngleSupportBolts->Rows = 2;
        C->AngleBeamBolts->Rows = 2;
        C->AngleBeamBolts->Cols = 1;
    }
};

// The worked fin-plate joint on the web of an IPE270 column, hand-computed: band 50 .. 50 +
// bc = 185, centre xc = 117.5, V = 370; web faces at 50 + 0.5 (135 -+ 6.6) = 114.2 and
// xw = 120.8; beam end xs = 140.8, stub G = 80 + 50 -> xe = 270.8, detail xd = 320.8; beam
// top yt = 370, bottom 100, plate top yp = 300, bottom 170. Bolts A1 35, A 60, A2 35.
TEST_F(WebFrontView, WorkedFinPlateElementByElement)
{
    DrawWebFrontView(*S, *C, 50, 50);
    const std::string Bolt = BoltLabel(*C->PlateBolts->Bolt);
    ExpectRows(Describe(*S),
               {
                   {"polyline", 50, 40, 185, 430},          // band with its breaks
                   {"mark", 60, 410, 60, 410, "1"},         // Y0 + hb + 90, before the web lines
                   {"line", 114.2, 53.3, 114.2, 423.3},     // left web face, 0.5 twc up
                   {"line", 120.8, 46.7, 120.8, 416.7},     // right web face, 0.5 twc down
                   {"polyline", 140.8, 100, 280.8, 370},    // stub, break to xe + 10
                   {"mark", 240.8, 349.8, 240.8, 349.8, "2"}, // before the flange lines
                   {"line", 140.8, 359.8, 270.8, 359.8},
                   {"line", 140.8, 110.2, 270.8, 110.2},
                   {"polyline", 120.8, 170, 200.8, 300},    // plate in place
                   {"polyline", 120.8, 170, 125.8, 300},    // its support weld, throat 5
                   {"polyline", 320.8, 170, 400.8, 300},    // detail
                   {"polyline", 320.8, 170, 325.8, 300},
                   {"fillet", 323.3, 267.5, 5, 0},          // (xd + 0.5 aw, yp - 0.25 hp)
                   {"dim", 320.8, 107.5, 400.8, 107.5},     // length, 62.5 below the plate
                   {"dim", 475.8, 300, 475.8, 170},         // height at xd + lp + 75
                   {"end", 165.8, 265, 165.8, 265},         // xw + lp - A2, yp - A1
                   {"end", 165.8, 205, 165.8, 205},
                   {"end", 365.8, 265, 365.8, 265},
                   {"end", 365.8, 205, 365.8, 205},
                   {"label", 365.8, 265, 365.8, 335, Bolt}, // down to yt - 0.5 dp
                   {"dim", 438.3, 300, 438.3, 265},         // rows at xd + lp + 37.5: 35, 60, 35
                   {"dim", 438.3, 265, 438.3, 205},
                   {"dim", 438.3, 205, 438.3, 170},
                   {"dim", 365.8, 145, 400.8, 145},         // columns 25 below the plate: 35, 45
                   {"dim", 320.8, 145, 365.8, 145},
               });
    // The row chain closes on the plate's height, the column chain on its length.
    const auto Spans = Chains(*S);
    ASSERT_EQ(Spans.size(), 4u);
    EXPECT_NEAR(Spans[2].first, 130, 1e-9);
    EXPECT_NEAR(Spans[3].first, 80, 1e-9);
}

// Angles: the support bolts clamp the column web (grip twc + ta) at xw + ta, and the label's
// knee stays right of the band at max(xw + 0.5 bc + twc, xw + 0.9 L). xw = 120.8; a short
// beam leg (arm 0, L = 80) gives 120.8 + 67.5 + 6.6 = 194.9 > 192.8; a long one (arm 1,
// L = 100) gives xw + 90 = 210.8. da is dimensioned on the detail only for arm 1.
TEST_F(WebFrontView, AngleBoltsAndLabelKnee)
{
    struct
    {
        uint8_t Arm;
        double L, Knee;
    } const Cases[] = {{0, 80, 194.9}, {1, 100, 210.8}};
    C->ConnectionType = 1;
    for (const auto& K : Cases) {
        SCOPED_TRACE(int(K.Arm));
        C->AngleArm = K.Arm;
        S = std::make_unique<Sheet>(670, 400);
        DrawWebFrontView(*S, *C, 50, 50);
        auto Bolts = ElementsOf<TDrawBolt>(*S);
        ASSERT_EQ(Bolts.size(), 2u);
        EXPECT_NEAR(Bolts[0]->X, 130.8, 1e-9);
        EXPECT_DOUBLE_EQ(Bolts[0]->Y, 300 - 35);
        EXPECT_DOUBLE_EQ(Bolts[1]->Y, 300 - 35 - C->AngleSupportBolts->RowSpacing);
        EXPECT_NEAR(Bolts[0]->Grip, 6.6 + 10, 1e-9);
        auto Labels = ElementsOf<TDrawLeaderWithText>(*S);
        ASSERT_EQ(Labels.size(), 2u);
        EXPECT_EQ(Labels[0]->Text, "L100x80x10");
        EXPECT_NEAR(Labels[0]->X0, 120.8 + 0.9 * K.L, 1e-9);
        EXPECT_DOUBLE_EQ(Labels[0]->Y0, 300 - 0.9 * 130);
        EXPECT_NEAR(Labels[0]->X1, K.Knee, 1e-9);
        EXPECT_DOUBLE_EQ(Labels[0]->Y1, 100 - 37.5);
        // Beam-side bolts in place and on the detail, xd = 140.8 + L + 50 + 50.
        const double xd = 140.8 + K.L + 100;
        const auto& G = *C->AngleBeamBolts;
        size_t Ends = 0;
        for (const auto& R : Describe(*S))
            if (R.Kind == "end") {
                ++Ends;
                EXPECT_TRUE((R.X1 > 120.8 && R.X1 < 120.8 + K.L) || (R.X1 > xd && R.X1 < xd + K.L)) << R.X1;
                EXPECT_TRUE(R.Y1 < 300 && R.Y1 > 300 - 130) << R.Y1;
            }
        EXPECT_EQ(Ends, size_t(2 * G.Rows * G.Cols));
        // The chains at xd + L + 37.5 and ya - la - 25 close on the angle's height and leg.
        auto Dims = ElementsOf<TDrawDimension>(*S);
        const bool HasDa = !Dims.empty() && std::abs(Dims[0]->X1 - xd) < 1e-9 && Dims[0]->Y1 == 370 &&
                           Dims[0]->Y2 == 300;
        EXPECT_EQ(HasDa, K.Arm == 1);
        auto Spans = Chains(*S);
        ASSERT_GE(Spans.size(), 2u);
        EXPECT_NEAR(Spans[Spans.size() - 2].first, 130, 1e-9);
        EXPECT_NEAR(Spans.back().first, K.L, 1e-9);
    }
}

// Cover plates raise the band by tu + tl and the beam by tl while mark "1" stays at
// Y0 + hb + 90; no column-web stiffener is drawn on this joint even when chosen.
TEST_F(WebFrontView, CoverPlatesWithoutStiffeners)
{
    C->ConnectionType = 10;
    C->WebReinforcement = 1;
    C->UpperWebStiffener = C->LowerWebStiffener = true;
    C->UpperCoverWelded = C->LowerCoverWelded = false;
    C->UpperCoverBolts->Rows = 2;
    C->LowerCoverBolts->Rows = 3;
    const double tu = C->UpperCoverPlate->Thickness, tl = C->LowerCoverPlate->Thickness;
    const double lu = C->UpperCoverPlate->Length;
    DrawWebFrontView(*S, *C, 50, 50);
    const auto Rows = Describe(*S);
    ASSERT_GE(Rows.size(), 2u);
    EXPECT_DOUBLE_EQ(Rows[0].Y2, 50 + 370 + tu + tl + 10);
    EXPECT_EQ(Rows[1].Kind, "mark");
    EXPECT_DOUBLE_EQ(Rows[1].Y1, 50 + 270 + 90);
    // The upper cover plate from the web face xw = 120.8 on the beam top 370 + tl.
    const double yt = 370 + tl;
    EXPECT_TRUE(std::any_of(Rows.begin(), Rows.end(), [&](const TRow& R) {
        return R.Kind == "polyline" && std::abs(R.X1 - 120.8) < 1e-9 && std::abs(R.X2 - (120.8 + lu)) < 1e-9 &&
               R.Y1 == yt && R.Y2 == yt + tu;
    }));
    Sheet Fill(670, 400);
    FillWebFrontView(Fill, *C, 50, 50);
    // Band, stub, plate, weld, detail, weld, upper and lower cover plate: no stiffeners.
    EXPECT_EQ(Fill.Elements().size(), 8u);
    const auto& G = *C->UpperCoverBolts;
    auto Bolts = ElementsOf<TDrawBolt>(*S);
    const size_t CoverBolts = std::count_if(Bolts.begin(), Bolts.end(), [](auto* B) { return B->Orientation != 0; });
    EXPECT_EQ(CoverBolts, size_t(G.Rows + C->LowerCoverBolts->Rows));
}

// The fill pass repeats the outline's closed contours, in order, and adds nothing else;
// types, arms and welds the input frame does not offer stay finite and draw no element.
TEST_F(WebFrontView, FillMatchesOutline)
{
    for (uint8_t T : {0, 1, 6, 10, 11})
        for (uint8_t Arm : {0, 1, 2})
            for (bool Welded : {false, true}) {
                SCOPED_TRACE(testing::Message() << "T" << int(T) << " arm" << int(Arm) << " welded" << Welded);
                C->ConnectionType = T;
                C->AngleArm = Arm;
                C->PlateWelded = C->AngleBeamWelded = C->AngleSupportWelded = Welded;
                Sheet Fill(670, 400), Outline(670, 400);
                FillWebFrontView(Fill, *C, 50, 50);
                DrawWebFrontView(Outline, *C, 50, 50);
                EXPECT_EQ(Fills(Fill).size(), Fill.Elements().size());
                ExpectFillMatchesOutline(Fills(Fill), Contours(Outline));
                EXPECT_TRUE(AllFinite(Outline));
                Chains(Outline);
                const bool Element = T == 0 || T == 10 || ((T == 1 || T == 11) && Arm <= 1);
                // Band and stub, two cover plates for 10 and 11, and the element's contours.
                const size_t Bare = 2 + ((T == 10 || T == 11) ? 2 : 0);
                EXPECT_EQ(Fill.Elements().size() > Bare, Element);
            }
}

// A type outside the four, or angles with an arm outside the two: no connecting element,
// but the support bolts and the leg's thickness line, which need no arm, still draw.
TEST_F(WebFrontView, UnknownTypeAndArm)
{
    C->ConnectionType = 6;
    DrawWebFrontView(*S, *C, 50, 50);
    EXPECT_TRUE(AllFinite(*S));
    EXPECT_EQ(S->Elements().size(), 8u); // band, mark 1, two web lines, stub, mark 2, two flange lines

    S = std::make_unique<Sheet>(670, 400);
    C->ConnectionType = 1;
    C->AngleArm = 2;
    DrawWebFrontView(*S, *C, 50, 50);
    EXPECT_TRUE(AllFinite(*S));
    EXPECT_EQ(ElementsOf<TDrawBolt>(*S).size(), size_t(C->AngleSupportBolts->Rows));
    EXPECT_EQ(ElementsOf<TDrawLine>(*S).size(), 5u); // two web lines, two flange lines, the leg
    EXPECT_TRUE(ElementsOf<TDrawDimension>(*S).empty());
    EXPECT_TRUE(ElementsOf<TDrawLeaderWithText>(*S).empty());
    EXPECT_EQ(Contours(*S).size(), 2u); // band and stub
}

// A group with no rows or columns draws no bolt end, no label and no chain.
TEST_F(WebFrontView, EmptyBoltGroup)
{
    for (auto [Rows, Cols] : {std::pair{0, 1}, std::pair{2, 0}}) {
        S = std::make_unique<Sheet>(670, 400);
        C->PlateBolts->Rows = Rows;
        C->PlateBolts->Cols = Cols;
        DrawWebFrontView(*S, *C, 50, 50);
        EXPECT_TRUE(ElementsOf<TDrawLeaderWithText>(*S).empty());
        EXPECT_EQ(ElementsOf<TDrawDimension>(*S).size(), 2u); // the plate's length and height
        for (const auto& R : Describe(*S))
            EXPECT_NE(R.Kind, "end");
    }
}

} // namespace
