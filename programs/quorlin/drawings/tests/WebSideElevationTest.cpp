#include <algorithm>

#include "DrawingFixture.h"

using namespace quorlin;
using namespace quorlin::test;

namespace {

class WebSideElevation : public TDrawingFixture
{
protected:
    void SetUp() override
    {
        TDrawingFixture::SetUp();
        C->SupportPosition = spColumnWeb;
        C->ConnectionType = 1;
        C->AngleArm = 0;
        C->Angle->Family = 2;
        C->Angle->Height = 100;
        C->Angle->FlangeWidth = 100;
        C->Angle->FlangeThickness = 10;
        C->Angle->Name = "L100x100x10";
        C->Support->Name = "IPE270";
        C->Beam->Name = "IPE270";
        C->AngleLength = 130;
        C->AngleOffset = 70;
        C->AngleSupportWelded = false;
        C->AngleBeamWelded = false;
        auto& G = *C->AngleSupportBolts;
        G.Rows = 2;
        G.Cols = 1;
        G.EndDistance = 35;
        G.RowSpacing = 60;
        G.EdgeDistance = 50;
        C->AngleBeamBolts->Rows = 2;
        C->AngleBeamBolts->EndDistance = 35;
        C->AngleBeamBolts->RowSpacing = 60;
    }

    // The 5-point contours Ls wide and la high (the angles' support legs), in order.
    std::vector<TRow> Legs(double Ls) const
    {
        std::vector<TRow> Found;
        for (const auto& R : Describe(*S))
            if (R.Kind == "polyline" && std::abs(R.X2 - R.X1 - Ls) < 1e-9 && R.Y2 - R.Y1 == C->AngleLength)
                Found.push_back(R);
        return Found;
    }
};

// Two L100x100x10 on an IPE270 beam at the web of an IPE270 column, origin (700, 50),
// hand-computed: W = 135 - max(3.3 + 100, 67.5) = 31.7 >= 0, so the band stays at 700 ..
// 970, xm = 835; web faces 831.7 / 838.3; E = max(135, 67.5, 103.3) = 135, so the detail's
// centre xd = 835 + 100 + 135 + 100 + 3.3 = 1173.3 and its left toe 1070 = xm + 100 + E;
// angles 170 .. 300 (ya = 370 - 70, la 130); support bolts A1 35, A 60, A2 50 from the toe.
TEST_F(WebSideElevation, WorkedAnglesElementByElement)
{
    DrawWebSideView(*S, *C, 700, 50);
    auto Rows = Describe(*S);
    // The beam section (one contour) is checked by its extents; the rest element by element.
    ASSERT_GE(Rows.size(), 5u);
    ExpectRows({Rows.begin(), Rows.begin() + 5},
               {
                   {"polyline", 700, 40, 970, 430},       // band as deep as the column, breaks on xm
                   {"line", 710.2, 50, 710.2, 420},       // inner flange faces, solid
                   {"line", 959.8, 50, 959.8, 420},
                   {"text", 700, 520, 700, 520, "1 - IPE270"}, // yb + 0.5 V + 100
                   {"text", 700, 470, 700, 470, "2 - IPE270"},
               });
    EXPECT_EQ(Rows[5].Kind, "polyline");
    EXPECT_NEAR(Rows[5].X1, 767.5, 1e-9); // xm - 0.5 bb
    EXPECT_NEAR(Rows[5].X2, 902.5, 1e-9);
    const std::string Bolt = BoltLabel(*C->AngleSupportBolts->Bolt);
    std::vector<TRow> Rest(Rows.begin() + 6, Rows.end());
    ExpectRows(Rest, {
                         {"polyline", 731.7, 170, 831.7, 300}, // left angle in place
                         {"line", 821.7, 300, 821.7, 170},     // its thickness line wl - ta
                         {"polyline", 1070, 170, 1170, 300},   // and on the detail
                         {"line", 1160, 300, 1160, 170},
                         {"end", 781.7, 265, 781.7, 265}, // toe + A2, in place then on the detail
                         {"end", 781.7, 205, 781.7, 205},
                         {"end", 1120, 265, 1120, 265},
                         {"end", 1120, 205, 1120, 205},
                         {"label", 1120, 205, 1120, 132.5, Bolt}, // last row, down to ya - la - 37.5
                         {"dim", 1045, 300, 1045, 265},           // rows at the toe - 25: 35, 60, 35
                         {"dim", 1045, 265, 1045, 205},
                         {"dim", 1045, 205, 1045, 170},
                         {"dim", 1070, 325, 1120, 325}, // columns at ya + 25: A2, rest to the web
                         {"dim", 1120, 325, 1170, 325},
                         {"polyline", 838.3, 170, 938.3, 300}, // right angle
                         {"line", 848.3, 300, 848.3, 170},
                         {"polyline", 1176.6, 170, 1276.6, 300},
                         {"line", 1186.6, 300, 1186.6, 170},
                         {"end", 888.3, 265, 888.3, 265}, // toe - A2
                         {"end", 888.3, 205, 888.3, 205},
                         {"end", 1226.6, 265, 1226.6, 265},
                         {"end", 1226.6, 205, 1226.6, 205},
                         {"dim", 1314.1, 300, 1314.1, 265}, // at the detail's toe + 37.5
                         {"dim", 1314.1, 265, 1314.1, 205},
                         {"dim", 1314.1, 205, 1314.1, 170},
                         {"dim", 1226.6, 325, 1276.6, 325},
                         {"dim", 1176.6, 325, 1226.6, 325},
                         {"bolt", 848.3, 265, 26.6, 0}, // beam web bolts at wr + ta, grip 2 ta + twb
                         {"bolt", 848.3, 205, 26.6, 0},
                     });
    for (const auto& [Span, Members] : Chains(*S))
        EXPECT_TRUE(std::abs(Span - 130) < 1e-9 || std::abs(Span - 100) < 1e-9) << Span << " " << Members;
}

// The shift -W when the connection reaches past half the column depth, and the detail's
// left toe 100 + E right of the centre line for both arms (L100x100x10 on IPE270, or
// L120x80x10 for the long arm: Ls 80). Hand-computed:
//   hc 270, two-sided, arm 0: W = 31.7, no shift; E = max(135, 67.5, 103.3) = 135.
//   hc 160, two-sided: W = 80 - 103.3 = -23.3; E = 103.3.
//   hc 160, one-sided: the same shift (R is still the leg), E = max(80, 67.5) = 80.
//   hc 270, arm 1, Ls 80: W = 135 - 83.3 = 51.7; E = 135 (no arm-dependent term).
TEST_F(WebSideElevation, ShiftAndDetailPlace)
{
    struct
    {
        double hc;
        bool Single;
        uint8_t Arm;
        double ha, ba, Shift, ToeFromAxis;
    } const Cases[] = {
        {270, false, 0, 100, 100, 0, 235},
        {160, false, 0, 100, 100, 23.3, 203.3},
        {160, true, 0, 100, 100, 23.3, 180},
        {270, false, 1, 120, 80, 0, 235},
    };
    for (const auto& K : Cases) {
        SCOPED_TRACE(testing::Message() << K.hc << " single " << K.Single << " arm " << int(K.Arm));
        C->Support->Height = K.hc;
        C->SingleAngle = K.Single;
        C->AngleArm = K.Arm;
        C->Angle->Height = K.ha;
        C->Angle->FlangeWidth = K.ba;
        S = std::make_unique<Sheet>(670, 400);
        DrawWebSideView(*S, *C, 700, 50);
        const auto Band = Describe(*S).at(0);
        EXPECT_NEAR(Band.X1, 700 + K.Shift, 1e-9);
        EXPECT_NEAR(Band.X2, 700 + K.Shift + K.hc, 1e-9);
        const double xm = 700 + K.Shift + 0.5 * K.hc, Ls = K.Arm == 1 ? K.ba : K.ha;
        const auto L = Legs(Ls);
        ASSERT_EQ(L.size(), K.Single ? 2u : 4u);
        EXPECT_NEAR(L[1].X1, xm + K.ToeFromAxis, 1e-9);
        // One-sided: a single bolt per row clamping web and leg, head on the web face.
        auto Bolts = ElementsOf<TDrawBolt>(*S);
        ASSERT_EQ(Bolts.size(), 2u);
        EXPECT_NEAR(Bolts[0]->X, xm + 3.3 + (K.Single ? 0 : 10), 1e-9);
        EXPECT_NEAR(Bolts[0]->Grip, K.Single ? 16.6 : 26.6, 1e-9);
    }
}

// The beam in section by family, never tapered: an IPE of a tapered series is drawn by the
// parallel-flange helper (its outline has no more points than the parallel one), a channel
// with its web straddling xm and its flanges to the left (x from xm - bb + 0.5 twb), a beam
// without a helper gets no section while its fin plates still draw.
TEST_F(WebSideElevation, BeamSectionByFamily)
{
    C->ConnectionType = 0;
    struct
    {
        uint8_t Family, Series;
        double MinX, MaxX; // of the section, with xm = 835
        bool Drawn;
    } const Cases[] = {
        {0, 2, 767.5, 902.5, true},
        {1, 0, 835 - 135 + 3.3, 835 + 3.3, true},
        {3, 0, 767.5, 902.5, true},
        {2, 0, 0, 0, false},
    };
    for (const auto& K : Cases) {
        SCOPED_TRACE(int(K.Family));
        C->Beam->Family = K.Family;
        C->Beam->Series = K.Series;
        S = std::make_unique<Sheet>(670, 400);
        DrawWebSideView(*S, *C, 700, 50);
        const auto Rows = Describe(*S);
        // Band, two flange lines, two texts, then the section or straight the left plate.
        ASSERT_GE(Rows.size(), 7u);
        const TRow& R = Rows[5];
        if (K.Drawn) {
            EXPECT_NEAR(R.X1, K.MinX, 1e-9);
            EXPECT_NEAR(R.X2, K.MaxX, 1e-9);
        } else {
            // The left plate, tp 10 beside the web face wl = 831.7.
            EXPECT_NEAR(R.X1, 821.7, 1e-9);
            EXPECT_NEAR(R.X2, 831.7, 1e-9);
        }
    }
    // The tapered series gives the same element list as the parallel-flange one.
    C->Beam->Family = 0;
    C->Beam->Series = 0;
    S = std::make_unique<Sheet>(670, 400);
    DrawWebSideView(*S, *C, 700, 50);
    Sheet Flange(670, 400);
    C->Beam->Series = 2;
    DrawWebSideView(Flange, *C, 700, 50);
    const auto Tapered = ElementsOf<TDrawPolyline>(*S), Straight = ElementsOf<TDrawPolyline>(Flange);
    ASSERT_EQ(S->Elements().size(), Flange.Elements().size());
    ASSERT_EQ(Tapered.size(), Straight.size());
    for (size_t i = 0; i < Tapered.size(); ++i) EXPECT_EQ(Tapered[i]->Xs, Straight[i]->Xs) << i;
}

// Degenerate input: a type outside the four draws no element; angles with an unknown arm
// draw no leg (W counts no reach: 135 - 67.5 > 0) but the beam-web bolts, which need no arm;
// a group without rows or columns draws no bolt, no label and no chain.
TEST_F(WebSideElevation, DegenerateInput)
{
    struct
    {
        uint8_t T, Arm;
        int SupportRows, SupportCols, BeamRows;
        size_t Legs, Ends, SideBolts, Dims;
    } const Cases[] = {
        {6, 0, 2, 1, 2, 0, 0, 0, 0},
        {1, 2, 2, 1, 2, 0, 0, 2, 0},
        {1, 0, 0, 1, 2, 4, 0, 2, 0},
        {1, 0, 2, 0, 0, 4, 0, 0, 0},
        {1, 0, 2, 1, 2, 4, 8, 2, 10},
    };
    for (const auto& K : Cases) {
        SCOPED_TRACE(testing::Message() << "T" << int(K.T) << " arm " << int(K.Arm) << " " << K.SupportRows << "x"
                                        << K.SupportCols << " beam rows " << K.BeamRows);
        C->ConnectionType = K.T;
        C->AngleArm = K.Arm;
        C->AngleSupportBolts->Rows = K.SupportRows;
        C->AngleSupportBolts->Cols = K.SupportCols;
        C->AngleBeamBolts->Rows = K.BeamRows;
        S = std::make_unique<Sheet>(670, 400);
        DrawWebSideView(*S, *C, 700, 50);
        EXPECT_TRUE(AllFinite(*S));
        EXPECT_NEAR(Describe(*S).at(0).X1, 700, 1e-9);
        EXPECT_EQ(Legs(100).size(), K.Legs);
        const auto Rows = Describe(*S);
        EXPECT_EQ(size_t(std::count_if(Rows.begin(), Rows.end(), [](const TRow& R) { return R.Kind == "end"; })), K.Ends);
        EXPECT_EQ(ElementsOf<TDrawBolt>(*S).size(), K.SideBolts);
        EXPECT_EQ(ElementsOf<TDrawDimension>(*S).size(), K.Dims);
        EXPECT_EQ(ElementsOf<TDrawLeaderWithText>(*S).size(), K.Ends ? 1u : 0u);
    }
}

// The fill pass repeats the outline's closed contours in order, over types, arms, sides,
// welds and cover plates; types and arms without a layout draw no element but stay finite,
// and bolted cover plates get 2 Cols bolts each, symmetric about xm.
TEST_F(WebSideElevation, FillMatchesOutline)
{
    for (uint8_t T : {0, 1, 6, 10, 11})
        for (uint8_t Arm : {0, 1, 2})
            for (bool Single : {false, true})
                for (bool Welded : {false, true}) {
                    SCOPED_TRACE(testing::Message()
                                 << "T" << int(T) << " arm" << int(Arm) << " single" << Single << " welded" << Welded);
                    C->ConnectionType = T;
                    C->AngleArm = Arm;
                    C->SingleAngle = C->SinglePlate = Single;
                    C->PlateWelded = C->AngleSupportWelded = Welded;
                    C->UpperCoverWelded = C->LowerCoverWelded = Welded;
                    C->UpperCoverBolts->Cols = 2;
                    C->LowerCoverBolts->Cols = 1;
                    Sheet Fill(670, 400), Outline(670, 400);
                    FillWebSideView(Fill, *C, 700, 50);
                    DrawWebSideView(Outline, *C, 700, 50);
                    EXPECT_EQ(Fills(Fill).size(), Fill.Elements().size());
                    ExpectFillMatchesOutline(Fills(Fill), Contours(Outline));
                    EXPECT_TRUE(AllFinite(Outline));
                    Chains(Outline);
                    if ((T == 10 || T == 11) && !Welded) {
                        const double xm = Describe(Outline)[0].X1 + 135;
                        std::vector<double> Up, Low;
                        for (auto* B : ElementsOf<TDrawBolt>(Outline))
                            if (B->Orientation != 0) (B->Orientation == 1 ? Up : Low).push_back(B->X - xm);
                        EXPECT_EQ(Up.size(), 2u * C->UpperCoverBolts->Cols);
                        EXPECT_EQ(Low.size(), 2u * C->LowerCoverBolts->Cols);
                        for (const auto* Pairs : {&Up, &Low})
                            for (size_t k = 0; k + 1 < Pairs->size(); k += 2)
                                EXPECT_NEAR((*Pairs)[k], -(*Pairs)[k + 1], 1e-9);
                    }
                }
}

} // namespace
