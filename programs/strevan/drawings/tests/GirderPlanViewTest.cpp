#include <functional>

#include "StrevanFixture.h"

using namespace strevan;
using namespace strevan::test;

namespace {

class GirderPlan : public TStrevanFixture
{
protected:
    // At the default front's return, (50, 420).
    std::vector<TRow> Plan(double& X, double& Y)
    {
        Fresh();
        X = 50, Y = 420;
        DrawGirderPlanView(X, Y, *S, *C);
        return Describe(*S);
    }
};

// The default joint from above, by hand: Wp = 2 * 80 + 6.6 + 100 = 266.6, the beam axis
// Wp/2 above the band's bottom at 553.3, the web faces at 550 and 556.6; the beam end at
// xb = 50 + 70.8 + 20 = 140.8, E = max(94.2, 70 + 50, 80 - 20 + 50) = 120; the texts 200
// right of the break.
TEST_F(GirderPlan, DefaultJointByHand)
{
    double X, Y;
    const auto Rows = Plan(X, Y);
    EXPECT_NEAR(X, 360.8, 1e-9);
    EXPECT_NEAR(Y, 553.3, 1e-9);
    ExpectRows(Rows, {
                         {"polyline", 50, 415, 185, 691.6}, // the band, breaks +-5
                         {"mark", 55, 681.6, 55, 681.6, "1"},
                         {"dashed", 114.2, 423.3, 114.2, 689.9}, // the girder web's faces
                         {"dashed", 120.8, 416.7, 120.8, 683.3},
                         {"polyline", 140.8, 485.8, 265.8, 620.8}, // the beam
                         {"dashed", 140.8, 550, 257.5, 550},
                         {"dashed", 140.8, 556.6, 264.1, 556.6},
                         {"polyline", 120.8, 556.6, 200.8, 636.6}, // upper angle
                         {"bolt", 130.8, 601.6, 16.6, 0},
                         {"polyline", 120.8, 470, 200.8, 550}, // lower angle
                         {"bolt", 130.8, 505, 16.6, 0},
                         {"bolt", 165.8, 540, 26.6, 2}, // beam side, heads on the lower angle
                         {"text", 460.8, 553.3, 460.8, 553.3, "1 - IPE270"},
                         {"text", 460.8, 528.3, 460.8, 528.3, "2 - IPE270"},
                     });
    for (const auto* T : ElementsOf<TDrawText>(*S))
        EXPECT_EQ(T->Color, 1); // the border colour, not the text colour
    // The upper angle's 10 points: root r 10 and toes r1 5 cut.
    const auto* Upper = Contours(*S)[2];
    const std::vector<double> Xs{120.8, 120.8, 125.8, 130.8, 130.8, 140.8, 195.8, 200.8, 200.8, 120.8};
    const std::vector<double> Ys{556.6, 636.6, 636.6, 631.6, 576.6, 566.6, 566.6, 561.6, 556.6, 556.6};
    ASSERT_EQ(Upper->Xs.size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_NEAR(Upper->Xs[i], Xs[i], 1e-9) << i;
        EXPECT_NEAR(Upper->Ys[i], Ys[i], 1e-9) << i;
    }
}

// Only a top notch shows from above; a channel beam shows its flange below the web, the
// break at the flange's middle.
TEST_F(GirderPlan, NotchAndBeamShape)
{
    struct TCase
    {
        double Top, Bottom;
        uint8_t Family;
        double lc;
        size_t Points;
    };
    for (const TCase& K : {TCase{20, 0, 0, 70, 13}, TCase{0, 20, 0, 0, 13}, TCase{0, 0, 3, 0, 13},
                           TCase{20, 20, 1, 70, 11}}) {
        SCOPED_TRACE(K.Top * 10 + K.Bottom + K.Family);
        C->Notch->TopDepth = K.Top;
        C->Notch->BottomDepth = K.Bottom;
        C->Beam->Family = K.Family;
        double X, Y;
        Plan(X, Y);
        const auto* Beam = Contours(*S)[1];
        ASSERT_EQ(Beam->Xs.size(), K.Points);
        if (K.Points == 13)
            EXPECT_NEAR(Beam->Xs[2], 140.8 + K.lc, 1e-9);
        else {
            // ym = 553.3 + (6.6 - 135)/2 = 489.1; the flange from 556.6 down to 421.6.
            EXPECT_NEAR(Beam->Ys[3], 494.1, 1e-9);
            EXPECT_NEAR(Beam->Ys[7], 421.6, 1e-9);
            EXPECT_NEAR(Beam->Xs[8], 140.8 + K.lc, 1e-9);
        }
    }
}

// The band's length, the axis height and the beam's length by element, and the beam end by
// girder (its first point).
TEST_F(GirderPlan, SizesByElementAndGirder)
{
    struct TCase
    {
        const char* Name;
        std::function<void(TBeamToGirderColumn&)> Set;
        double Wp, Yoff, E, xb;
    };
    const std::vector<TCase> Cases{
        {"two angles", [](auto&) {}, 266.6, 133.3, 120, 140.8},
        // (135 + 6.6)/2 + 80 + 100; max(67.5 + 50, 80 + 50).
        {"one angle", [](auto& c) { c.SingleAngle = true; }, 250.8, 130, 120, 140.8},
        // Welded beam side: E = max(120, 80 + 50 + 5).
        {"welded angles", [](auto& c) { c.AngleBeamWelded = true; }, 266.6, 133.3, 135, 140.8},
        // max(235, 6.6 + 10 + 100); max(117.5, 70.8 + 10 + 50).
        {"one plate",
         [](auto& c) {
             c.ConnectionType = 0;
             c.SinglePlate = true;
         },
         235, 130.8, 120, 140.8},
        {"stiffener", [](auto& c) { c.ConnectionType = 2; }, 235, 117.5, 120, 140.8},
        {"type 11", [](auto& c) { c.ConnectionType = 11; }, 235, 117.5, 120, 140.8},
        {"arm 4", [](auto& c) { c.AngleArm = 4; }, 235, 117.5, 120, 140.8},
        {"channel inside",
         [](auto& c) {
             c.Support->Family = 1;
             c.ChannelPosition = 0;
         },
         266.6, 133.3, 120, 76.6},
        {"channel outside",
         [](auto& c) {
             c.Support->Family = 1;
             c.ChannelPosition = 1;
         },
         266.6, 133.3, 120, 205},
        {"tube girder", [](auto& c) { c.Support->Family = 5; }, 266.6, 133.3, 120, 50},
    };
    for (const auto& K : Cases) {
        SCOPED_TRACE(K.Name);
        C = std::make_unique<TBeamToGirderColumnPN90>();
        K.Set(*C);
        const TPlanSizes P = PlanSizes(*C);
        EXPECT_NEAR(P.Wp, K.Wp, 1e-9);
        EXPECT_NEAR(P.Yoff, K.Yoff, 1e-9);
        EXPECT_NEAR(P.E, K.E, 1e-9);
        double X, Y;
        Plan(X, Y);
        EXPECT_NEAR(Y, 420 + K.Yoff, 1e-9);
        EXPECT_NEAR(X, K.xb + K.E + 100, 1e-9);
        const auto* Beam = Contours(*S)[1];
        EXPECT_NEAR(Beam->Xs[0], K.xb, 1e-9);
        // One-sided elements lie below the axis only.
        if (C->SingleAngle || C->SinglePlate) {
            const auto Parts = Contours(*S);
            for (size_t i = 2; i < Parts.size(); ++i)
                EXPECT_LE(Parts[i]->GetMaxY(), Y + 1e-9);
        }
    }
}

// Plates and the stiffener lie against the web; the stiffener's bolts are counted from the
// beam end, the plates' from their free end.
TEST_F(GirderPlan, PlatesAndStiffener)
{
    C->ConnectionType = 0;
    double X, Y;
    auto Rows = Plan(X, Y);
    // Wp = max(235, 2 * 10 + 6.6 + 100) = 235: the axis at 537.5, web faces 534.2, 540.8.
    ExpectRows({Rows.begin() + 7, Rows.end() - 2}, {
                                                       {"polyline", 120.8, 540.8, 200.8, 550.8},
                                                       {"polyline", 120.8, 524.2, 200.8, 534.2},
                                                       {"bolt", 165.8, 524.2, 26.6, 2},
                                                   });
    C->ConnectionType = 2;
    Rows = Plan(X, Y);
    // Wp 235, axis 537.5, web face 534.2: the stiffener below it, its bolt 30 from xb.
    ExpectRows({Rows.begin() + 7, Rows.end() - 2}, {
                                                       {"polyline", 120.8, 524.2, 200.8, 534.2},
                                                       {"bolt", 170.8, 524.2, 16.6, 2},
                                                   });
}

} // namespace
