// The three views of the girder-web connection, by hand for the default connection and by
// invariants over the variants of girder, beam, notch, level, welds and plate gaps.
#include <cmath>

#include "LumavetFixture.h"
#include "MirroredSections.h"

using namespace lumavet;
using namespace lumavet::test;

namespace {

class GirderViews : public TLumavetFixture
{
};

// Hand-computed for the defaults: the front view at (50, 50); the plate's outer face
// x = 50 + 135/2 + 6.6/2 + 15 = 135.8; Ya = 50 + 270 - 0 - 202/2 = 219; L_f = max(70 + 50,
// (135 - 6.6)/2 - 15 + 50) = 120; the plate 148 ... 290 (Ya -+ 101 +- 30), the rows
// 290 - 35 = 255 and 255 - 72 = 183, the grip 6.6 + 15 = 21.6. The top notch (20 > t_f 9.5)
// starts the top flange line at X + l_c, the bottom one at X.
TEST_F(GirderViews, FrontViewByHand)
{
    const auto Rows = View(DrawGirderFrontView, 50, 50);
    ExpectRows(Rows, {
                         {"polyline", 50, 50, 185, 320},          // the girder in section
                         {"dashed", 125.8, 219, 265.8, 219},      // the beam axis
                         {"polyline", 135.8, 118, 260.8, 320},    // the beam with its notch and break
                         {"mark", 218.3, 305.5, 218.3, 305.5, "2"}, // X + l_c + 12.5, y_t - t_f - 5
                         {"line", 205.8, 310.5, 255.8, 310.5},    // under the top flange, from the notch
                         {"line", 135.8, 127.5, 255.8, 127.5},    // over the bottom flange
                         {"polyline", 120.8, 148, 135.8, 290},    // the plate edge-on
                         {"bolt", 135.8, 255, 21.6, 0},
                         {"bolt", 135.8, 183, 21.6, 0},
                     });
    EXPECT_TRUE(HasOutline(*S, [](Sheet& R) { R.DrawISectionV(1, 50, 50, 270, 135, 10.2, 10.2, 6.6, 15); }));
    EXPECT_TRUE(HasOutline(*S, [](Sheet& R) {
        R.AddPolyline({135.8, 205.8, 205.8, 255.8, 255.8, 260.8, 250.8, 255.8, 255.8, 205.8, 205.8, 135.8, 135.8},
                      {300, 300, 320, 320, 224, 224, 214, 214, 118, 118, 118, 118, 300}, 1, 0);
    }));
    // The cursor is left on the girder web's face and the beam axis.
    double X = 50, Y = 50;
    DrawGirderFrontView(X, Y, *S, *C);
    EXPECT_NEAR(X, 120.8, 1e-9);
    EXPECT_NEAR(Y, 219, 1e-9);
}

// The side view at (335, 50): no lift (270 - 0 - 202 >= 0); L_g = max(200, 202) = 202, so
// Xc = 436, x_R = 537, X_det = 537 + 100 + 50 = 687. The notch (c1 20 >= t_f, c2 0) leaves
// the T standing on its bottom flange, h_s = 182 from (385, 118). The web welds reach
// Ya -+ 71 (e_p 30 > t_f + r 21.5). Gap dimensions at 335 - 37.5; the detail's chains at
// y 315 and 352.5, the plate height at x 599.5, the row chain at x 762; the label from the
// detail's lowest left bolt (657, 183) to 290 - 142 - 37.5.
TEST_F(GirderViews, SideViewByHand)
{
    const auto Rows = View(DrawGirderSideView, 335, 50);
    const std::string Label = BoltLabel(*C->Bolts->Bolt);
    EXPECT_EQ(Label.substr(0, 6), "M10 - ");
    ExpectRows(Rows, {
                         {"polyline", 330, 50, 542, 320}, // the girder band with its breaks
                         {"line", 335, 60.2, 537, 60.2},
                         {"line", 335, 309.8, 537, 309.8},
                         {"polyline", 386, 148, 486, 290}, // the plate face-on
                         {"polyline", 637, 148, 737, 290}, // the plate detail
                         {"polyline", 385, 118, 487, 300}, // the beam's flipped T
                         {"dim", 297.5, 320, 297.5, 290},
                         {"dim", 297.5, 148, 297.5, 118},
                         {"polyline", 427.9, 148, 432.9, 290}, // web welds
                         {"polyline", 439.1, 148, 444.1, 290},
                         {"fillet", 441.6, 219, 5, 1},
                         {"end", 406, 255, 406, 255},
                         {"end", 466, 255, 466, 255},
                         {"end", 657, 255, 657, 255},
                         {"end", 717, 255, 717, 255},
                         {"end", 406, 183, 406, 183},
                         {"end", 466, 183, 466, 183},
                         {"end", 657, 183, 657, 183},
                         {"end", 717, 183, 717, 183},
                         {"dim", 657, 315, 717, 315},
                         {"dim", 637, 315, 657, 315},
                         {"dim", 717, 315, 737, 315},
                         {"dim", 637, 352.5, 737, 352.5},
                         {"dim", 599.5, 290, 599.5, 148},
                         {"dim", 762, 290, 762, 255},
                         {"dim", 762, 255, 762, 183},
                         {"dim", 762, 183, 762, 148},
                         {"label", 657, 183, 657, 110.5, Label},
                     });
    EXPECT_TRUE(
        HasOutline(*S, [](Sheet& R) { DrawTSectionFlipped(R, 1, 385, 118, 182, 102, 9.5, 6.2, 12, 0); }));
    // The row chain 35, 72, 35 sums to h_p.
    const auto Spans = DetailChains(*S, 297.5);
    ASSERT_FALSE(Spans.empty());
    EXPECT_NEAR(Spans.back().first, 142, 1e-9);
    EXPECT_EQ(Spans.back().second, 3u);
}

// The plan at (50, 420): the band 135 wide and 202 long, "1" at (55, 617); the girder web's
// faces at 50 + 67.5 -+ 3.3 ending on the breaks; the beam axis at 420 + max(100, 101) = 521;
// L_v = max(70 + 50, 99.2) = 120 with the web alone over the notch's 70; the plate at
// 120.8 ... 135.8 across 521 -+ 50; the bolts at 521 -+ 30; the texts at 120.8 + 120 + 100.
TEST_F(GirderViews, PlanViewByHand)
{
    const auto Rows = View(DrawGirderPlanView, 50, 420);
    ExpectRows(Rows, {
                         {"polyline", 50, 415, 185, 627},
                         {"mark", 55, 617, 55, 617, "1"},
                         {"dashed", 114.2, 423.3, 114.2, 625.3},
                         {"dashed", 120.8, 416.7, 120.8, 618.7},
                         {"polyline", 135.8, 470, 260.8, 572},
                         {"dashed", 135.8, 517.9, 252.7, 517.9},
                         {"dashed", 135.8, 524.1, 258.9, 524.1},
                         {"polyline", 120.8, 471, 135.8, 571},
                         {"bolt", 135.8, 551, 21.6, 0},
                         {"bolt", 135.8, 491, 21.6, 0},
                         {"text", 340.8, 521, 340.8, 521, "1 - IPE270"},
                         {"text", 340.8, 481, 340.8, 481, "2 - IPEo200"},
                     });
    const auto* Beam = dynamic_cast<const TDrawPoints*>(S->Elements()[4].get());
    ASSERT_NE(Beam, nullptr);
    ASSERT_EQ(Beam->Xs.size(), 13u);
    EXPECT_NEAR(Beam->Xs[2] - Beam->Xs[0], 70, 1e-9); // the web alone over the notch
    EXPECT_NEAR(Beam->Ys[2] - Beam->Ys[0], 6.2, 1e-9);
}

// The variants, each through the whole sheet with IsSolid: every closed outline of a member,
// plate or weld has a fill twin with identical points, 4 n hexagons in the side view, every
// chain tiles its span and the row chain sums to h_p, every coordinate finite. Each case adds
// its own check over the outline-only sheet.
struct TVariant
{
    const char* Name;
    std::function<void(TLumavetColumn&)> Set;
    std::function<void(const Sheet&, const TLumavetColumn&)> Check;
};

double Count(const std::vector<TRow>& Rows, const std::string& Kind)
{
    return double(RowsOf(Rows, Kind).size());
}

TEST_F(GirderViews, VariantsKeepTheirInvariants)
{
    const auto ChannelGirder = [](TLumavetColumn& K, uint8_t Position) {
        TLumavetFixture::Section(*K.MainProfile, 1, 270, 95, 9, 13.5, 15);
        K.MainProfile->Name = "UPE270";
        K.ChannelPosition = Position;
    };
    const std::vector<TVariant> Cases{
        {"defaults", [](TLumavetColumn&) {}, [](const Sheet&, const TLumavetColumn&) {}},
        {"no notch",
         [](TLumavetColumn& K) {
             K.CutBeam->TopDepth = 0;
             K.CutBeam->CutLength = 0;
         },
         [](const Sheet& F, const TLumavetColumn&) {
             // A plain beam with its break, L_f = max(0 + 50, 99.2): the notch's corners coincide
             // with the end's.
             EXPECT_TRUE(HasOutline(F, [](Sheet& R) {
                 R.AddPolyline({135.8, 135.8, 135.8, 235, 235, 240, 230, 235, 235, 135.8, 135.8, 135.8, 135.8},
                               {320, 320, 320, 320, 224, 224, 214, 214, 118, 118, 118, 118, 320}, 1, 0);
             }));
             const auto Lines = RowsOf(ViewRows(F), "line");
             EXPECT_NEAR(Lines[0].X1, 135.8, 1e-9); // both flange lines from the plate
             EXPECT_NEAR(Lines[1].X1, 135.8, 1e-9);
             EXPECT_TRUE(HasOutline(F, [](Sheet& R) { R.DrawISectionV(1, 385, 118, 202, 102, 9.5, 9.5, 6.2, 12); }));
         }},
        {"both notches deeper than their flanges",
         [](TLumavetColumn& K) { K.CutBeam->BottomDepth = 15; },
         [](const Sheet& F, const TLumavetColumn&) {
             EXPECT_TRUE(HasOutline(F, [](Sheet& R) {
                 R.AddPolyline({432.9, 432.9, 439.1, 439.1, 432.9}, {133, 300, 300, 133, 133}, 1, 0);
             }));
             const auto Lines = RowsOf(ViewRows(F), "line");
             EXPECT_NEAR(Lines[1].X1, 205.8, 1e-9); // the bottom flange line from the notch's end
         }},
        {"channel girder, flanges towards the beam",
         [&](TLumavetColumn& K) { ChannelGirder(K, 0); },
         [](const Sheet& F, const TLumavetColumn&) {
             EXPECT_TRUE(HasOutline(F, [](Sheet& R) { DrawChannelSectionIn(R, 1, 50, 50, 270, 95, 13.5, 9, 15, 0); }));
             const auto Rows = ViewRows(F);
             // The plate against the web's inner face: 50 + 9 ... 50 + 9 + 15.
             bool Plate = false;
             for (const auto& R : RowsOf(Rows, "polyline"))
                 Plate = Plate || (std::abs(R.X1 - 59) < 1e-9 && std::abs(R.X2 - 74) < 1e-9);
             EXPECT_TRUE(Plate);
             const auto Dashed = RowsOf(Rows, "dashed");
             bool Hidden = false;
             for (const auto& R : Dashed)
                 Hidden = Hidden || (std::abs(R.X1 - 59) < 1e-9 && std::abs(R.X2 - 59) < 1e-9 && R.Y1 == 420);
             EXPECT_TRUE(Hidden);
             // The side view's flange lines are solid.
             EXPECT_EQ(RowsOf(Rows, "line").size(), 4u);
         }},
        {"channel girder, flanges away from the beam",
         [&](TLumavetColumn& K) { ChannelGirder(K, 1); },
         [](const Sheet& F, const TLumavetColumn&) {
             EXPECT_TRUE(HasOutline(F, [](Sheet& R) { R.DrawChannelSection(1, 50, 50, 270, 95, 13.5, 9, 15, 0); }));
             const auto Rows = ViewRows(F);
             bool Hidden = false;
             int FlangeLines = 0;
             for (const auto& R : RowsOf(Rows, "dashed")) {
                 Hidden = Hidden || (std::abs(R.X1 - 136) < 1e-9 && std::abs(R.X2 - 136) < 1e-9);
                 if (R.Y1 == R.Y2 && (std::abs(R.Y1 - 63.5) < 1e-9 || std::abs(R.Y1 - 306.5) < 1e-9)) ++FlangeLines;
             }
             EXPECT_TRUE(Hidden);
             EXPECT_EQ(FlangeLines, 2);
         }},
        {"a deeper beam lifts the side view",
         [](TLumavetColumn& K) {
             TLumavetFixture::Section(*K.BeamProfile, 0, 300, 150, 7.1, 10.7, 15);
             K.BeamProfile->Name = "IPE300";
             K.UpdateGeometry();
         },
         [](const Sheet& F, const TLumavetColumn&) {
             // The side view's origin is (50 + 135 + 150, 50 + 270 - 300) = (335, 20), lifted by 30.
             bool Band = false;
             for (const auto* P : Contours(F, true))
                 Band = Band || (P->Xs.size() == 13 && P->Xs[0] == 335 && std::abs(P->Ys[0] - 50) < 1e-9);
             EXPECT_TRUE(Band);
         }},
        {"T beam",
         [](TLumavetColumn& K) {
             TLumavetFixture::Section(*K.BeamProfile, 3, 100, 100, 11, 11, 11);
             K.BeamProfile->Name = "T100";
             K.Ep1 = K.Ep2 = 5;
             K.Bolts->RowSpacing = 40; // two rows inside the plate 90 high
             K.CutBeam->TopDepth = 0;
             K.ShearWelds->FlangeWelds = true;
             K.UpdateGeometry();
         },
         [](const Sheet& F, const TLumavetColumn&) {
             const auto Rows = ViewRows(F);
             EXPECT_EQ(RowsOf(Rows, "line").size(), 3u); // one flange line, two girder flange lines
             const auto Leaders = RowsOf(Rows, "fillet");
             ASSERT_EQ(Leaders.size(), 2u); // the web welds' and the top flange weld's
             EXPECT_EQ(Leaders[1].Y2, 1);
         }},
        {"flange welds on an I beam",
         [](TLumavetColumn& K) {
             K.Ep1 = K.Ep2 = 5;
             K.CutBeam->TopDepth = 0;
             K.ShearWelds->FlangeWelds = true;
             K.UpdateGeometry();
         },
         [](const Sheet& F, const TLumavetColumn&) {
             const auto Leaders = RowsOf(ViewRows(F), "fillet");
             ASSERT_EQ(Leaders.size(), 3u);
             // L_w = min(100, 102) = 100 about Xc = 436; top under the flange at 310.5, bottom over 127.5.
             EXPECT_NEAR(Leaders[1].X1, 486, 1e-9);
             EXPECT_NEAR(Leaders[1].Y1, 307.5, 1e-9);
             EXPECT_NEAR(Leaders[2].X1, 386, 1e-9);
             EXPECT_NEAR(Leaders[2].Y1, 130.5, 1e-9);
             EXPECT_EQ(Leaders[2].Y2, 0);
         }},
        {"flange welds on, the top notch takes the flange",
         [](TLumavetColumn& K) {
             K.Ep1 = K.Ep2 = 5;
             K.ShearWelds->FlangeWelds = true;
             K.UpdateGeometry();
         },
         [](const Sheet& F, const TLumavetColumn&) {
             const auto Leaders = RowsOf(ViewRows(F), "fillet");
             ASSERT_EQ(Leaders.size(), 2u);
             EXPECT_EQ(Leaders[1].Y2, 0); // the bottom one only
         }},
        {"flange welds off", [](TLumavetColumn& K) { K.ShearWelds->FlangeWelds = false; },
         [](const Sheet& F, const TLumavetColumn&) { EXPECT_EQ(RowsOf(ViewRows(F), "fillet").size(), 1u); }},
        {"no top gap",
         [](TLumavetColumn& K) {
             K.Ep1 = 0;
             K.UpdateGeometry();
         },
         [](const Sheet& F, const TLumavetColumn&) {
             int Gaps = 0;
             for (const auto& R : RowsOf(ViewRows(F), "dim"))
                 if (R.X1 == 297.5) ++Gaps;
             EXPECT_EQ(Gaps, 1);
         }},
        {"three rows",
         [](TLumavetColumn& K) {
             K.Bolts->SetRows(3);
             K.Bolts->RowSpacing = 36;
         },
         [](const Sheet& F, const TLumavetColumn&) {
             EXPECT_EQ(RowsOf(ViewRows(F), "bolt").size(), 5u); // three in the front, two in the plan
         }},
        {"tapered girder and beam",
         [](TLumavetColumn& K) {
             K.MainProfile->Series = 0;
             K.MainProfile->ToeRadius = 6;
             K.BeamProfile->Series = 0;
             K.BeamProfile->ToeRadius = 5;
             K.CutBeam->TopDepth = 0;
         },
         [](const Sheet& F, const TLumavetColumn&) {
             EXPECT_TRUE(
                 HasOutline(F, [](Sheet& R) { R.DrawITaperedV(1, 50, 50, 270, 135, 10.2, 10.2, 6.6, 15, 6); }));
             EXPECT_TRUE(
                 HasOutline(F, [](Sheet& R) { R.DrawITaperedV(1, 385, 118, 202, 102, 9.5, 9.5, 6.2, 12, 5); }));
         }},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        C = std::make_unique<TLumavetColumnPN90>();
        Case.Set(*C);
        DrawColors->IsSolid = true;
        Fresh();
        DrawConnection(*S, *C);
        ExpectFillMatchesOutline(Fills(*S, true), Contours(*S, true));
        EXPECT_TRUE(AllFinite(*S));
        const auto Spans = DetailChains(*S, 50 + C->MainProfile->FlangeWidth + 150 - 37.5);
        ASSERT_FALSE(Spans.empty());
        EXPECT_NEAR(Spans.back().first, C->Plate->Height, 1e-9);
        EXPECT_EQ(Spans.back().second, size_t(C->Bolts->Rows) + 1);
        // The side view alone: 4 n hexagons.
        const auto Side = View(DrawGirderSideView, 335, 50 + 270 - std::max(C->BeamProfile->Height, 270.0));
        EXPECT_EQ(Count(Side, "end"), 4.0 * C->Bolts->Rows);
        DrawColors->IsSolid = false;
        Fresh();
        DrawConnection(*S, *C);
        EXPECT_TRUE(Fills(*S, true).empty());
        Case.Check(*S, *C);
    }
}

// A channel beam: its section is outlined where it is filled, (Xc - b + tw/2, Ya - h/2), web
// on the axis, whatever the notch; without IsSolid it still shows. A UPE200: h 200, b 80,
// tw 6, tf 11, r 13; L_g = max(200, 180), so Xc = 335 + 100 = 435; Ya = 50 + 270 - 100 = 220.
TEST_F(GirderViews, ChannelBeamIsOutlinedInTheSideView)
{
    Section(*C->BeamProfile, 1, 200, 80, 6, 11, 13);
    C->BeamProfile->Name = "UPE200";
    C->UpdateGeometry();
    const auto Outline = [](Sheet& R) { R.DrawChannelSection(1, 435 - 80 + 3, 120, 200, 80, 11, 6, 13, 0); };
    DrawColors->IsSolid = false;
    View(DrawGirderSideView, 335, 50);
    EXPECT_TRUE(HasOutline(*S, Outline));
    Fresh();
    double X = 335, Y = 50;
    FillGirderSideView(X, Y, *S, *C);
    X = 335, Y = 50;
    DrawGirderSideView(X, Y, *S, *C);
    Sheet R;
    Outline(R);
    const auto* Want = dynamic_cast<const TDrawPoints*>(R.Elements().back().get());
    ASSERT_EQ(Want->Xs.size(), 13u);
    const auto Filled = Fills(*S, true);
    bool Twin = false;
    for (const auto* P : Filled)
        Twin = Twin || SamePoints(*P, *Want);
    EXPECT_TRUE(Twin);
}

// The girder and the beam of another family: no girder (the cursor stays), no beam; the rest
// draws with finite coordinates. The plan's fill pass steps over the plate all the same.
TEST_F(GirderViews, OtherFamiliesDrawNothingOfThemselves)
{
    C->MainProfile->Family = 5;
    C->BeamProfile->Family = 5;
    double X = 50, Y = 50;
    DrawGirderFrontView(X, Y, *S, *C);
    EXPECT_NEAR(X, 50 - 15, 1e-9); // the plate's face: the cursor less t_p
    EXPECT_NEAR(Y, 219, 1e-9);
    const auto Front = Describe(*S, true);
    EXPECT_EQ(Front[0].Kind, "dashed"); // the axis first: no girder section
    double PX = 50, PY = 420, FX = 50, FY = 420;
    DrawGirderPlanView(PX, PY, *S, *C);
    FillGirderPlanView(FX, FY, *S, *C);
    EXPECT_NEAR(PX, 50 - 15, 1e-9);
    EXPECT_NEAR(FX, 50, 1e-9); // + t_p, then - t_p
    X = 335, Y = 50;
    DrawGirderSideView(X, Y, *S, *C);
    EXPECT_TRUE(AllFinite(*S));
}

} // namespace
