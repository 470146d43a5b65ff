#include <functional>

#include "MirroredSections.h"
#include "StrevanFixture.h"

using namespace strevan;
using namespace strevan::test;

namespace {

class GirderSide : public TStrevanFixture
{
protected:
    // At the default front's return, (490.8, 50).
    std::vector<TRow> Side()
    {
        Fresh();
        DrawGirderSideView(*S, *C, 490.8, 50);
        return Describe(*S);
    }
};

// The default joint, by hand: W = max(135 + 100, 2 * 80 + 6.6 + 100) = 266.6, the beam web
// on xa = 490.8 + 133.3 = 624.1; the top notch (20 >= tf) leaves a T standing on its bottom
// flange, 250 high from (556.6, 50); the angles' girder legs 80 from the web faces at
// 620.8 and 627.4, from 250 down to 120; the detached web plane xd = 490.8 + 266.6 + 100 + 80.
TEST_F(GirderSide, DefaultJointByHand)
{
    const auto Rows = Side();
    const std::string Label = ui::draw2d::BoltLabel(*C->AngleSupportBolts->Bolt);
    ExpectRows(Rows, {
                         {"polyline", 485.8, 50, 762.4, 320}, // the band with its breaks
                         {"line", 490.8, 60.2, 757.4, 60.2},
                         {"line", 490.8, 309.8, 757.4, 309.8},
                         {"polyline", 556.6, 50, 691.6, 300}, // the beam in section
                         {"polyline", 540.8, 120, 620.8, 250}, // left angle
                         {"line", 610.8, 250, 610.8, 120},
                         {"polyline", 854.1, 120, 934.1, 250}, // detached
                         {"line", 924.1, 250, 924.1, 120},
                         {"end", 575.8, 215, 575.8, 215},
                         {"end", 889.1, 215, 889.1, 215},
                         {"end", 575.8, 155, 575.8, 155},
                         {"end", 889.1, 155, 889.1, 155},
                         {"label", 889.1, 155, 889.1, 82.5, Label}, // from the last row
                         {"dim", 829.1, 250, 829.1, 215},
                         {"dim", 829.1, 215, 829.1, 155},
                         {"dim", 829.1, 155, 829.1, 120},
                         {"dim", 854.1, 275, 889.1, 275},
                         {"dim", 889.1, 275, 934.1, 275},
                         {"polyline", 627.4, 120, 707.4, 250}, // right angle
                         {"line", 637.4, 250, 637.4, 120},
                         {"polyline", 940.7, 120, 1020.7, 250},
                         {"line", 950.7, 250, 950.7, 120},
                         {"end", 672.4, 215, 672.4, 215},
                         {"end", 985.7, 215, 985.7, 215},
                         {"end", 672.4, 155, 672.4, 155},
                         {"end", 985.7, 155, 985.7, 155},
                         {"dim", 1058.2, 250, 1058.2, 215},
                         {"dim", 1058.2, 215, 1058.2, 155},
                         {"dim", 1058.2, 155, 1058.2, 120},
                         {"dim", 985.7, 275, 1020.7, 275},
                         {"dim", 940.7, 275, 985.7, 275},
                         {"bolt", 637.4, 215, 26.6, 0}, // beam side: 2 ta + twb
                         {"bolt", 637.4, 155, 26.6, 0},
                     });
    Sheet Expected(100, 100);
    DrawTSectionFlipped(Expected, 1, 556.6, 50, 250, 135, 10.2, 6.6, 15, 0);
    const auto* Got = dynamic_cast<const TDrawPoints*>(S->Elements()[3].get());
    const auto* Want = dynamic_cast<const TDrawPoints*>(Expected.Elements()[0].get());
    EXPECT_EQ(Got->Xs, Want->Xs);
    EXPECT_EQ(Got->Ys, Want->Ys);
}

// The beam's section by its shape and notch: the helper and its arguments, drawn into a
// scratch sheet, must equal what the view adds. A notch of no length (1e-12) cuts nothing.
TEST_F(GirderSide, BeamSectionByNotch)
{
    using TDraw = std::function<void(Sheet&)>;
    struct TCase
    {
        const char* Name;
        uint8_t Family, Series;
        double Top, Bottom, Length;
        TDraw Expected;
    };
    const std::vector<TCase> Cases{
        {"I, no notch", 0, 2, 0, 0, 0,
         [](Sheet& s) { s.DrawISectionV(1, 556.6, 50, 270, 135, 10.2, 10.2, 6.6, 15); }},
        {"I, shallow notches", 0, 2, 5, 4, 70,
         [](Sheet& s) { s.DrawISectionV(1, 556.6, 54, 261, 135, 5.2, 6.2, 6.6, 15); }},
        {"tapered I", 0, 1, 5, 0, 70,
         [](Sheet& s) { s.DrawITaperedV(1, 556.6, 50, 265, 135, 5.2, 10.2, 6.6, 15, 0); }},
        {"I, top notch", 0, 2, 20, 0, 70,
         [](Sheet& s) { DrawTSectionFlipped(s, 1, 556.6, 50, 250, 135, 10.2, 6.6, 15, 0); }},
        {"I, bottom notch", 0, 2, 0, 20, 70,
         [](Sheet& s) { s.DrawTSection(1, 556.6, 70, 250, 135, 10.2, 6.6, 15, 0); }},
        {"I, both notched", 0, 2, 20, 30, 70,
         [](Sheet& s) { s.AddPolyline({620.8, 620.8, 627.4, 627.4, 620.8}, {80, 300, 300, 80, 80}, 1, 0); }},
        {"I, notch of no length", 0, 2, 20, 0, 1e-12,
         [](Sheet& s) { s.DrawISectionV(1, 556.6, 50, 270, 135, 10.2, 10.2, 6.6, 15); }},
        {"channel, notched", 1, 2, 20, 20, 70,
         [](Sheet& s) { s.DrawChannelSection(1, 492.4, 50, 270, 135, 10.2, 6.6, 15, 0); }},
        {"T, bottom notch", 3, 2, 0, 20, 70,
         [](Sheet& s) { s.DrawTSection(1, 556.6, 70, 250, 135, 10.2, 6.6, 15, 0); }},
        {"T, top notch", 3, 2, 20, 0, 70,
         [](Sheet& s) { s.AddPolyline({620.8, 620.8, 627.4, 627.4, 620.8}, {50, 300, 300, 50, 50}, 1, 0); }},
    };
    for (const auto& K : Cases) {
        SCOPED_TRACE(K.Name);
        C->Beam->Family = K.Family;
        C->Beam->Series = K.Series;
        C->Notch->TopDepth = K.Top;
        C->Notch->BottomDepth = K.Bottom;
        C->Notch->CutLength = K.Length;
        Side();
        Sheet Expected(100, 100);
        K.Expected(Expected);
        const auto* Got = dynamic_cast<const TDrawPoints*>(S->Elements()[3].get());
        const auto* Want = dynamic_cast<const TDrawPoints*>(Expected.Elements()[0].get());
        ASSERT_NE(Got, nullptr);
        ASSERT_EQ(Got->Xs.size(), Want->Xs.size());
        for (size_t i = 0; i < Got->Xs.size(); ++i) {
            EXPECT_NEAR(Got->Xs[i], Want->Xs[i], 1e-9) << i;
            EXPECT_NEAR(Got->Ys[i], Want->Ys[i], 1e-9) << i;
        }
    }
    // Another shape has no section: the left angle follows the flange lines.
    C->Beam->Family = 4;
    Side();
    EXPECT_NEAR(Contours(*S)[1]->GetMinX(), 540.8, 1e-9);
}

// The band width: never below bb + 100, otherwise by the element. An L150x90 angle (ha 150,
// ba 90), support welds 4, plates and stiffener 150 thick; twb 6.6.
TEST_F(GirderSide, BandWidthByElement)
{
    struct TCase
    {
        const char* Name;
        std::function<void(TBeamToGirderColumn&)> Set;
        double W;
    };
    const auto Angles = [](uint8_t Arm, bool Single, bool Welded) {
        return [=](TBeamToGirderColumn& c) {
            c.Angle->Height = 150;
            c.Angle->FlangeWidth = 90;
            c.AngleArm = Arm;
            c.SingleAngle = Single;
            c.AngleSupportWelded = Welded;
            c.AngleSupportWeld->Throat = 4;
        };
    };
    const std::vector<TCase> Cases{
        {"arm 0, one angle", Angles(0, true, false), 256.6},     // 6.6 + 150 + 100
        {"arm 0, one welded", Angles(0, true, true), 260.6},     // + 4
        {"arm 0, two angles", Angles(0, false, false), 406.6},   // 2 * 150 + 6.6 + 100
        {"arm 0, two welded", Angles(0, false, true), 414.6},    // 2 * (150 + 4 + 50) + 6.6
        {"arm 1, one angle", Angles(1, true, false), 286.6},     // 2 * 90 + 6.6 + 100
        {"arm 1, two welded", Angles(1, false, true), 294.6},    // 2 * (90 + 4 + 50) + 6.6
        {"small angles", [](auto&) {}, 266.6},
        {"one thick plate",
         [](auto& c) {
             c.ConnectionType = 0;
             c.SinglePlate = true;
             c.Plate->Thickness = 150;
         },
         256.6},
        {"two thick plates",
         [](auto& c) {
             c.ConnectionType = 0;
             c.Plate->Thickness = 150;
         },
         406.6},
        {"two thin plates", [](auto& c) { c.ConnectionType = 0; }, 235},
        {"thick stiffener",
         [](auto& c) {
             c.ConnectionType = 2;
             c.Stiffener->Thickness = 150;
         },
         256.6},
        {"type 11", [](auto& c) { c.ConnectionType = 11; }, 235},
        {"arm 3", [](auto& c) { c.AngleArm = 3; }, 235},
    };
    for (const auto& K : Cases) {
        SCOPED_TRACE(K.Name);
        C = std::make_unique<TBeamToGirderColumnPN90>();
        K.Set(*C);
        EXPECT_NEAR(SideBandWidth(*C), K.W, 1e-9);
        Side();
        const auto* Band = Contours(*S)[0];
        EXPECT_NEAR(Band->GetMaxX() - Band->GetMinX(), K.W + 10, 1e-9); // breaks 5 beyond
    }
}

// The girder's flange lines are dashed only for a channel whose web faces the beam.
TEST_F(GirderSide, FlangeLinesDashedForOuterChannelOnly)
{
    struct TCase
    {
        uint8_t Family, Position, Style;
    };
    for (const TCase& K : {TCase{0, 1, 0}, TCase{1, 0, 0}, TCase{1, 1, 1}}) {
        C->Support->Family = K.Family;
        C->ChannelPosition = K.Position;
        Side();
        const auto Lines = ElementsOf<TDrawLine>(*S);
        EXPECT_EQ(Lines[0]->Style, K.Style);
        EXPECT_EQ(Lines[1]->Style, K.Style);
    }
}

// One-sided angles: the left angle and its copy only, the beam-side heads on the web's right
// face with grip twb + ta; an arm outside 0 and 1 draws no angle but still the beam-side
// bolts; a deep beam raises the band so that the beam bottom lies at Y.
TEST_F(GirderSide, OneSidedUnknownArmAndDeepBeam)
{
    C->SingleAngle = true;
    Side();
    EXPECT_EQ(Contours(*S).size(), 4u); // band, section, angle, copy
    auto Bolts = ElementsOf<TDrawBolt>(*S);
    ASSERT_EQ(Bolts.size(), 2u);
    EXPECT_NEAR(Bolts[0]->X, 611.6, 1e-9); // W = 235: xa = 608.3, + 3.3
    EXPECT_NEAR(Bolts[0]->Grip, 16.6, 1e-9);

    C->SingleAngle = false;
    C->AngleArm = 2;
    Side();
    EXPECT_EQ(Contours(*S).size(), 2u);
    Bolts = ElementsOf<TDrawBolt>(*S);
    ASSERT_EQ(Bolts.size(), 2u);
    EXPECT_NEAR(Bolts[0]->Grip, 26.6, 1e-9);
    EXPECT_TRUE(ElementsOf<TDrawDimension>(*S).empty());

    C->AngleArm = 0;
    C->Beam->Height = 400;
    Side();
    EXPECT_NEAR(Contours(*S)[0]->GetMinY(), 180, 1e-9); // band raised by 130
    EXPECT_NEAR(Contours(*S)[1]->GetMinY(), 50, 1e-9);
}

// Fin plates and the stiffener: their rectangles end-on, one bolt per row; the stiffener
// hangs from the top flange (309.8), its bolt rows measured from the notched top edge (300).
TEST_F(GirderSide, PlatesAndStiffener)
{
    C->ConnectionType = 0;
    C->SinglePlate = true;
    auto Rows = Side();
    // W = 235, xa = 608.3: the plate left of the web, bolts on the web's right face.
    ExpectRows({Rows.begin() + 4, Rows.end()}, {
                                                   {"polyline", 595, 120, 605, 250},
                                                   {"bolt", 611.6, 215, 16.6, 0},
                                                   {"bolt", 611.6, 155, 16.6, 0},
                                               });
    C->ConnectionType = 2;
    Rows = Side();
    // W = 235 again; the stiffener 10 thick and 249.6 high; rows 35, 125, 215 below 300.
    ExpectRows({Rows.begin() + 4, Rows.end()}, {
                                                   {"polyline", 595, 60.2, 605, 309.8},
                                                   {"bolt", 611.6, 265, 16.6, 0},
                                                   {"bolt", 611.6, 175, 16.6, 0},
                                                   {"bolt", 611.6, 85, 16.6, 0},
                                               });
}

} // namespace
