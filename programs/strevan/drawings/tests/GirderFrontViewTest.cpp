#include <functional>

#include "MirroredSections.h"
#include "StrevanFixture.h"

using namespace strevan;
using namespace strevan::test;

namespace {

class GirderFront : public TStrevanFixture
{
protected:
    std::vector<TRow> Front(double& X, double& Y)
    {
        Fresh();
        X = 50, Y = 50;
        DrawGirderFrontView(X, Y, *S, *C);
        return Describe(*S);
    }
};

// The default joint, by hand: xw = 50 + (135 + 6.6)/2 = 120.8, xb = 140.8, beam top 320,
// axis 185, E = max(64.2 - 20 + 50, 70 + 50, 80 - 20 + 50) = 120, xe = 260.8, detail at
// xd = 310.8; angles 80 wide from 250 down to 120, bolts 35 and 95 below their top, 35 in
// from the free end.
TEST_F(GirderFront, DefaultJointByHand)
{
    double X, Y;
    const auto Rows = Front(X, Y);
    EXPECT_NEAR(X, 490.8, 1e-9); // xd + 80 + 50 + 50
    EXPECT_NEAR(Y, 420, 1e-9);   // 50 + 270 + 100
    const std::string Label = ui::draw2d::BoltLabel(*C->AngleBeamBolts->Bolt);
    ExpectRows(Rows, {
                         {"polyline", 50, 50, 185, 320},          // the girder's I section
                         {"dashed", 130.8, 185, 270.8, 185},      // centre line
                         {"polyline", 140.8, 50, 265.8, 320},     // the notched beam, break to 265.8
                         {"mark", 240.8, 304.8, 240.8, 304.8, "2"},
                         {"line", 210.8, 309.8, 260.8, 309.8},    // the notch (20) takes the top flange
                         {"line", 140.8, 60.2, 260.8, 60.2},
                         {"bolt", 130.8, 215, 16.6, 0},           // through the girder web: tw + ta
                         {"bolt", 130.8, 155, 16.6, 0},
                         {"polyline", 120.8, 120, 200.8, 250},    // the angle in place
                         {"label", 192.8, 133, 192.8, 12.5, "L80x80x10"},
                         {"polyline", 310.8, 120, 390.8, 250},    // the detached angle
                         {"line", 320.8, 250, 320.8, 120},
                         {"end", 165.8, 215, 165.8, 215},         // in place, then its twin
                         {"end", 355.8, 215, 355.8, 215},
                         {"end", 165.8, 155, 165.8, 155},
                         {"end", 355.8, 155, 355.8, 155},
                         {"label", 355.8, 215, 355.8, 285, Label}, // to 185 + (270 - 70)/2
                         {"dim", 285.8, 320, 285.8, 250},         // dA at xe + 25
                         {"dim", 428.3, 250, 428.3, 215},
                         {"dim", 428.3, 215, 428.3, 155},
                         {"dim", 428.3, 155, 428.3, 120},
                         {"dim", 355.8, 95, 390.8, 95},
                         {"dim", 310.8, 95, 355.8, 95},
                         {"line", 130.8, 250, 130.8, 120},        // the support-side leg
                     });
    auto Lines = ElementsOf<TDrawLine>(*S);
    EXPECT_EQ(Lines[0]->Color, 0x00808080);
    EXPECT_EQ(Lines[0]->Style, 3);
}

// Where the front sends the other views, and where the beam end lies, by element type, arm
// and girder. Hand numbers on the default joint (xw 120.8, xb 140.8, the side view at
// xd + detail + 50 + 50, the plan 100 above the girder).
TEST_F(GirderFront, ReturnedOriginsAndBeamEnd)
{
    struct TCase
    {
        const char* Name;
        std::function<void(TBeamToGirderColumn&)> Set;
        double X, Y, xb;
    };
    const std::vector<TCase> Cases{
        {"angles, arm 0", [](auto&) {}, 490.8, 420, 140.8},
        // No notch: E = max(94.2, 50, 110) = 110.
        {"angles, no notch", [](auto& c) { c.Notch->TopDepth = 0; }, 480.8, 420, 140.8},
        // Arm 1 puts the 150 leg on the beam: E = 150 - 20 + 50 = 180, detail 150.
        {"angles, arm 1",
         [](auto& c) {
             c.AngleArm = 1;
             c.Angle->Height = 150;
         },
         140.8 + 180 + 50 + 150 + 50 + 50, 420, 140.8},
        // Welded beam side: E = max(110, 80 + 50 + 4) = 134.
        {"plate welded",
         [](auto& c) {
             c.ConnectionType = 0;
             c.PlateWelded = true;
             c.PlateBeamWeld->Throat = 4;
         },
         140.8 + 134 + 50 + 80 + 50 + 50, 420, 140.8},
        // E = max(94.2, 120, 100 - 20 + 50) = 130.
        {"stiffener",
         [](auto& c) {
             c.ConnectionType = 2;
             c.Stiffener->Length = 100;
         },
         140.8 + 130 + 50 + 100 + 50 + 50, 420, 140.8},
        // No element: E = max(94.2, 120, 30) = 120, no detail.
        {"type 10", [](auto& c) { c.ConnectionType = 10; }, 140.8 + 120 + 50 + 50, 420, 140.8},
        {"angles, arm 5", [](auto& c) { c.AngleArm = 5; }, 140.8 + 120 + 50 + 50, 420, 140.8},
        // A beam 400 deep raises the girder by 130: the plan at 50 + 130 + 270 + 100.
        {"deep beam", [](auto& c) { c.Beam->Height = 400; }, 490.8, 550, 140.8},
        // Channel girders: the web face tw (position 0) or b (position 1) from the origin.
        {"channel inside",
         [](auto& c) {
             c.Support->Family = 1;
             c.ChannelPosition = 0;
         },
         490.8 - 64.2, 420, 76.6},
        {"channel outside",
         [](auto& c) {
             c.Support->Family = 1;
             c.ChannelPosition = 1;
         },
         490.8 + 64.2, 420, 205},
        // A girder of another family: the beam end at the origin's abscissa.
        {"tube girder", [](auto& c) { c.Support->Family = 4; }, 490.8 - 90.8, 420, 50},
    };
    for (const auto& K : Cases) {
        SCOPED_TRACE(K.Name);
        C = std::make_unique<TBeamToGirderColumnPN90>();
        K.Set(*C);
        double X, Y;
        Front(X, Y);
        EXPECT_NEAR(X, K.X, 1e-9);
        EXPECT_NEAR(Y, K.Y, 1e-9);
        auto Lines = ElementsOf<TDrawLine>(*S);
        ASSERT_FALSE(Lines.empty());
        EXPECT_NEAR(Lines[0]->X1, K.xb - 10, 1e-9); // the centre line starts 10 before the end
        double Fx = X, Fy = Y;
        Fresh();
        Fx = 50, Fy = 50;
        FillGirderFrontView(Fx, Fy, *S, *C);
        EXPECT_EQ(Fx, X);
        EXPECT_EQ(Fy, Y);
    }
}

// The girder section by family and position: the inner channel helper for position 0, the
// outer one for 1, nothing for another family.
TEST_F(GirderFront, GirderSectionByFamily)
{
    struct TCase
    {
        uint8_t Family, Position;
        size_t Points;
        double FirstX; // the first point: (X, Y) of either channel is its web's back corner
    };
    for (const TCase& K : {TCase{0, 0, 25, 50}, TCase{1, 0, 13, 50}, TCase{1, 1, 13, 50}, TCase{4, 0, 0, 0}}) {
        SCOPED_TRACE(int(K.Family) * 10 + K.Position);
        C->Support->Family = K.Family;
        C->ChannelPosition = K.Position;
        double X, Y;
        Front(X, Y);
        const auto* First = dynamic_cast<const TDrawPolyline*>(S->Elements()[0].get());
        if (!K.Points) {
            EXPECT_EQ(First, nullptr); // the centre line comes first
            continue;
        }
        ASSERT_NE(First, nullptr);
        EXPECT_EQ(First->Xs.size(), K.Points);
        Sheet Expected(100, 100);
        if (K.Family == 0)
            Expected.DrawISectionV(1, 50, 50, 270, 135, 10.2, 10.2, 6.6, 15);
        else if (K.Position == 0)
            DrawChannelSectionIn(Expected, 1, 50, 50, 270, 135, 10.2, 6.6, 15, 0);
        else
            Expected.DrawChannelSection(1, 50, 50, 270, 135, 10.2, 6.6, 15, 0);
        const auto* E = dynamic_cast<const TDrawPolyline*>(Expected.Elements()[0].get());
        EXPECT_EQ(First->Xs, E->Xs);
        EXPECT_EQ(First->Ys, E->Ys);
    }
}

// Without a notch the beam is a plain rectangle with its break; a notch no deeper than the
// flange keeps the full flange line; a T beam has no bottom flange line.
TEST_F(GirderFront, BeamOutlineAndFlangeLines)
{
    struct TCase
    {
        double Top, Bottom;
        uint8_t Family;
        double TopStart, BottomStart; // NaN: no line
    };
    const double None = std::nan("");
    const std::vector<TCase> Cases{
        {0, 0, 0, 140.8, 140.8},
        {10, 0, 0, 140.8, 140.8},   // 10 < tf 10.2
        {20, 30, 0, 210.8, 210.8},  // both flanges gone over the notch length 70
        {20, 0, 3, 210.8, None},
    };
    for (const auto& K : Cases) {
        SCOPED_TRACE(K.Top * 100 + K.Bottom + K.Family * 1000);
        C->Notch->TopDepth = K.Top;
        C->Notch->BottomDepth = K.Bottom;
        C->Beam->Family = K.Family;
        double X, Y;
        Front(X, Y);
        const auto* Beam = dynamic_cast<const TDrawPolyline*>(S->Elements()[2].get());
        ASSERT_NE(Beam, nullptr);
        ASSERT_EQ(Beam->Xs.size(), 13u);
        // E = max(94.2, lc + 50, 80 - 20 + 50).
        const double lc = K.Top + K.Bottom > 0 ? 70 : 0, xe = 140.8 + std::max(110.0, lc + 50);
        const std::vector<double> Xs{140.8, 140.8 + lc, 140.8 + lc, xe, xe, xe + 5, xe - 5,
                                     xe, xe, 140.8 + lc, 140.8 + lc, 140.8, 140.8};
        const std::vector<double> Ys{320 - K.Top, 320 - K.Top, 320, 320, 190, 190, 180,
                                     180, 50, 50, 50 + K.Bottom, 50 + K.Bottom, 320 - K.Top};
        for (size_t i = 0; i < 13; ++i) {
            EXPECT_NEAR(Beam->Xs[i], Xs[i], 1e-9) << i;
            EXPECT_NEAR(Beam->Ys[i], Ys[i], 1e-9) << i;
        }
        auto Lines = ElementsOf<TDrawLine>(*S);
        // After the centre line: the top flange line, then the bottom one.
        EXPECT_NEAR(Lines[1]->X1, K.TopStart, 1e-9);
        EXPECT_NEAR(Lines[1]->Y1, 309.8, 1e-9);
        if (std::isnan(K.BottomStart))
            EXPECT_NE(Lines[2]->Y1, 60.2);
        else {
            EXPECT_NEAR(Lines[2]->X1, K.BottomStart, 1e-9);
            EXPECT_NEAR(Lines[2]->Y1, 60.2, 1e-9);
        }
    }
}

// The fin plate: the support weld's symbol by its kind (fillet, butt, none), no dimension of
// its distance from the beam top, only the two chains.
TEST_F(GirderFront, FinPlateWeldSymbolByKind)
{
    C->ConnectionType = 0;
    struct TCase
    {
        uint8_t Kind;
        size_t Fillets, Butts;
    };
    for (const TCase& K : {TCase{0, 1, 0}, TCase{1, 0, 1}, TCase{2, 0, 0}}) {
        SCOPED_TRACE(int(K.Kind));
        C->PlateSupportWeld->Kind = K.Kind;
        double X, Y;
        Front(X, Y);
        EXPECT_EQ(ElementsOf<TDrawLeaderFillet>(*S).size(), K.Fillets);
        EXPECT_EQ(ElementsOf<TDrawLeaderButt>(*S).size(), K.Butts);
        // The symbol on the detached plate's strip: xd + 2.5, 250 - 130/4.
        for (const auto* F : ElementsOf<TDrawLeaderFillet>(*S)) {
            EXPECT_NEAR(F->X, 313.3, 1e-9);
            EXPECT_NEAR(F->Y, 217.5, 1e-9);
        }
        // Rows 2: the row chain has three members, the column chain two; nothing else.
        const auto Spans = Chains(*S);
        ASSERT_EQ(Spans.size(), 2u);
        EXPECT_NEAR(Spans[0].first, 130, 1e-9);
        EXPECT_EQ(Spans[0].second, 3u);
        EXPECT_NEAR(Spans[1].first, 80, 1e-9);
        EXPECT_EQ(Spans[1].second, 2u);
    }
}

// The stiffener: snipped outlines in place and detached, bolts counted from the beam end
// and from the notched top edge (300), the row chain from under the top flange (309.8) to
// the stiffener's bottom (309.8 - 249.6), the column chain from the detail's edge without a
// closing dimension.
TEST_F(GirderFront, StiffenerBoltedByHand)
{
    C->ConnectionType = 2;
    double X, Y;
    const auto Rows = Front(X, Y);
    EXPECT_NEAR(X, 490.8, 1e-9); // E = 120, lS = 80
    const std::vector<TRow> Element(Rows.begin() + 6, Rows.end());
    const std::string Label = ui::draw2d::BoltLabel(*C->StiffenerBolts->Bolt);
    // The 7-point outlines read as "end" rows: their centres.
    ExpectRows(Element, {
                            {"end", 160.8, 185, 160.8, 185},
                            {"end", 350.8, 185, 350.8, 185},
                            {"end", 170.8, 265, 170.8, 265},
                            {"end", 360.8, 265, 360.8, 265},
                            {"end", 170.8, 175, 170.8, 175},
                            {"end", 360.8, 175, 360.8, 175},
                            {"end", 170.8, 85, 170.8, 85},
                            {"end", 360.8, 85, 360.8, 85},
                            {"label", 360.8, 265, 360.8, 345, Label},
                            {"dim", 428.3, 309.8, 428.3, 265},
                            {"dim", 428.3, 265, 428.3, 175},
                            {"dim", 428.3, 175, 428.3, 85},
                            {"dim", 428.3, 85, 428.3, 60.2},
                            {"dim", 310.8, 325, 360.8, 325},
                        });
    const auto* Outline = dynamic_cast<const TDrawPolyline*>(S->Elements()[6].get());
    ASSERT_NE(Outline, nullptr);
    EXPECT_EQ(Outline->Xs, (std::vector<double>{120.8, 145.8, 200.8, 200.8, 145.8, 120.8, 120.8}));
    EXPECT_NEAR(Outline->Ys[0], 284.8, 1e-9);
    EXPECT_NEAR(Outline->Ys[5], 85.2, 1e-9);
}

// The welded stiffener follows the notched beam: the end strip runs from the notched top
// edge (300) down to the bottom (50), 250 long, not the full 270; the detached strips repeat
// them from xd + s, the leader between the top and the end strips.
TEST_F(GirderFront, StiffenerWeldsFollowTheNotch)
{
    C->ConnectionType = 2;
    C->StiffenerWelded = true;
    C->StiffenerWeld->Throat = 4;
    double X, Y;
    const auto Rows = Front(X, Y);
    const std::vector<TRow> Element(Rows.begin() + 8, Rows.end());
    ExpectRows(Element, {
                            {"polyline", 140.8, 300, 200.8, 304},
                            {"polyline", 136.8, 50, 140.8, 300},
                            {"polyline", 140.8, 46, 200.8, 50},
                            {"polyline", 330.8, 300, 390.8, 304},
                            {"fillet", 350.8, 302, 4, 1},
                            {"polyline", 326.8, 50, 330.8, 300},
                            {"polyline", 330.8, 46, 390.8, 50},
                        });
}

} // namespace
