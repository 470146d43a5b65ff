// The views of the column-flange (17) and column-web (18) connections, by hand for the
// default connection set to each type and by invariants over the variants.
#include <cmath>

#include "LumavetFixture.h"

using namespace lumavet;
using namespace lumavet::test;

namespace {

class ColumnViews : public TLumavetFixture
{
protected:
    void SetUp() override
    {
        TLumavetFixture::SetUp();
        C->SupportPosition = ctColumnFlange;
    }
};

// The chains of a side view, its gap dimensions (the leftmost vertical ones) left out.
std::vector<std::pair<double, size_t>> SideChains(const Sheet& S)
{
    double Left = 1e300;
    for (const auto* D : ElementsOf<TDrawDimension>(S))
        if (D->X1 == D->X2) Left = std::min(Left, D->X1);
    return DetailChains(S, Left);
}

// Type 17 by hand (IPE270 column: h 270, b 135, tf 10.2, tw 6.6): the column band 270 wide
// and 202 + 100 long from (50, 50), its inner flange faces at 50 + 10.2 and 320 - 10.2, its
// axis at 185 from 0 to 402, "1" at (50 + 20.4, 50 + 297); Ya = 50 + 50 + 101 = 201, the
// plate 320 ... 335 over 130 ... 272, the beam 100 long from 335 with its flange lines at
// 302 - 9.5 and 100 + 9.5, "2" at (385, 287.5), the beam axis from 320 - 135 - 50 to 485,
// the rows at 237 and 165 with the grip 10.2 + 15.
TEST_F(ColumnViews, FlangeFrontViewByHand)
{
    ExpectRows(View(DrawFlangeFrontView, 50, 50), {
                                                      {"polyline", 50, 45, 320, 357},
                                                      {"line", 60.2, 50, 60.2, 352},
                                                      {"line", 309.8, 50, 309.8, 352},
                                                      {"dashed", 185, 0, 185, 402},
                                                      {"mark", 70.4, 347, 70.4, 347, "1"},
                                                      {"polyline", 320, 130, 335, 272},
                                                      {"polyline", 335, 100, 440, 302},
                                                      {"line", 335, 292.5, 435, 292.5},
                                                      {"line", 335, 109.5, 435, 109.5},
                                                      {"mark", 385, 287.5, 385, 287.5, "2"},
                                                      {"dashed", 135, 201, 485, 201},
                                                      {"bolt", 335, 237, 25.2, 0},
                                                      {"bolt", 335, 165, 25.2, 0},
                                                  });
    const auto* Beam = dynamic_cast<const TDrawPoints*>(S->Elements()[6].get());
    ASSERT_NE(Beam, nullptr);
    EXPECT_EQ(Beam->Xs.size(), 9u);
}

// The side view at (520, 50): W = max(135, 100, 102) = 135, no shift; Xc = 587.5, x_R = 655,
// X_det = 805; the web behind the flange at 587.5 -+ 3.3, dashed, ending on the breaks; the
// beam's I section from (536.5, 100); gap dimensions at 587.5 - 50 - 50 = 487.5.
TEST_F(ColumnViews, FlangeSideViewByHand)
{
    const auto Rows = View(DrawFlangeSideView, 520, 50);
    const std::string Label = BoltLabel(*C->Bolts->Bolt);
    ExpectRows(Rows, {
                         {"polyline", 520, 45, 655, 357},
                         {"dashed", 584.2, 53.3, 584.2, 355.3},
                         {"dashed", 590.8, 46.7, 590.8, 348.7},
                         {"polyline", 537.5, 130, 637.5, 272},
                         {"polyline", 755, 130, 855, 272},
                         {"polyline", 536.5, 100, 638.5, 302},
                         {"dim", 487.5, 302, 487.5, 272},
                         {"dim", 487.5, 130, 487.5, 100},
                         {"polyline", 579.4, 130, 584.4, 272},
                         {"polyline", 590.6, 130, 595.6, 272},
                         {"fillet", 593.1, 201, 5, 1},
                         {"end", 557.5, 237, 557.5, 237},
                         {"end", 617.5, 237, 617.5, 237},
                         {"end", 775, 237, 775, 237},
                         {"end", 835, 237, 835, 237},
                         {"end", 557.5, 165, 557.5, 165},
                         {"end", 617.5, 165, 617.5, 165},
                         {"end", 775, 165, 775, 165},
                         {"end", 835, 165, 835, 165},
                         {"dim", 775, 297, 835, 297},
                         {"dim", 755, 297, 775, 297},
                         {"dim", 835, 297, 855, 297},
                         {"dim", 755, 334.5, 855, 334.5},
                         {"dim", 717.5, 272, 717.5, 130},
                         {"dim", 880, 272, 880, 237},
                         {"dim", 880, 237, 880, 165},
                         {"dim", 880, 165, 880, 130},
                         {"label", 775, 165, 775, 92.5, Label},
                     });
    EXPECT_TRUE(HasOutline(*S, [](Sheet& R) { R.DrawISectionV(1, 536.5, 100, 202, 102, 9.5, 9.5, 6.2, 12); }));
}

// The plan at (50, 402): no lift (135/2 >= 102/2); the column with its web horizontal, the
// beam axis at 402 + 67.5, the beam 100 long from 335, the plate at 320 ... 335, the bolts
// at 469.5 -+ 30 with the grip 25.2, the texts at (320 + 200, 469.5) and 40 lower.
TEST_F(ColumnViews, FlangePlanViewByHand)
{
    ExpectRows(View(DrawFlangePlanView, 50, 402), {
                                                      {"polyline", 50, 402, 320, 537},
                                                      {"polyline", 335, 418.5, 440, 520.5},
                                                      {"dashed", 335, 466.4, 431.9, 466.4},
                                                      {"dashed", 335, 472.6, 438.1, 472.6},
                                                      {"polyline", 320, 419.5, 335, 519.5},
                                                      {"bolt", 335, 499.5, 25.2, 0},
                                                      {"bolt", 335, 439.5, 25.2, 0},
                                                      {"text", 520, 469.5, 520, 469.5, "1 - IPE270"},
                                                      {"text", 520, 429.5, 520, 429.5, "2 - IPEo200"},
                                                  });
    EXPECT_TRUE(HasOutline(*S, [](Sheet& R) { R.DrawISectionH(1, 50, 402, 270, 135, 10.2, 6.6, 15); }));
    const auto* Beam = dynamic_cast<const TDrawPoints*>(S->Elements()[1].get());
    ASSERT_NE(Beam, nullptr);
    EXPECT_EQ(Beam->Xs.size(), 10u);
}

// Type 18 by hand: the column seen at its flange (b 135) from (50, 50), its web faces at
// 50 + 64.2 and 50 + 70.8 ending on the breaks; the plate from the web face 120.8; the beam
// from 135.8, L_b = 64.2 - 15 + 50 = 99.2; "2" at (135.8 + 67.5 + 12.5, 287.5); the grip
// 6.6 + 15; no axes.
TEST_F(ColumnViews, WebFrontViewByHand)
{
    C->SupportPosition = ctColumnWeb;
    ExpectRows(View(DrawWebFrontView, 50, 50), {
                                                   {"polyline", 50, 45, 185, 357},
                                                   {"mark", 55, 347, 55, 347, "1"},
                                                   {"line", 114.2, 53.3, 114.2, 355.3},
                                                   {"line", 120.8, 46.7, 120.8, 348.7},
                                                   {"polyline", 120.8, 130, 135.8, 272},
                                                   {"polyline", 135.8, 100, 240, 302},
                                                   {"mark", 215.8, 287.5, 215.8, 287.5, "2"},
                                                   {"line", 135.8, 292.5, 235, 292.5},
                                                   {"line", 135.8, 109.5, 235, 109.5},
                                                   {"bolt", 135.8, 237, 21.6, 0},
                                                   {"bolt", 135.8, 165, 21.6, 0},
                                               });
}

// The side view at (285, 50): X = 285 + 3.3 + 15 = 303.3; W = max(270, 100, 102) = 270, no
// shift; the band 270 wide with the inner flange faces; Xc = 438.3, x_R = 573.3,
// X_det = 723.3; gap dimensions at 438.3 - 100 = 338.3.
TEST_F(ColumnViews, WebSideViewByHand)
{
    C->SupportPosition = ctColumnWeb;
    const auto Rows = View(DrawWebSideView, 285, 50);
    ASSERT_EQ(Rows.size(), 28u);
    ExpectRows(std::vector<TRow>(Rows.begin(), Rows.begin() + 9),
               {
                   {"polyline", 303.3, 45, 573.3, 357},
                   {"line", 313.5, 50, 313.5, 352},
                   {"line", 563.1, 50, 563.1, 352},
                   {"polyline", 388.3, 130, 488.3, 272},
                   {"polyline", 673.3, 130, 773.3, 272},
                   {"polyline", 387.3, 100, 489.3, 302},
                   {"dim", 338.3, 302, 338.3, 272},
                   {"dim", 338.3, 130, 338.3, 100},
                   {"polyline", 430.2, 130, 435.2, 272},
               });
    const auto Ends = RowsOf(Rows, "end");
    ASSERT_EQ(Ends.size(), 8u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(Ends[i].X1, (std::vector<double>{408.3, 468.3, 693.3, 753.3})[i], 1e-9);
    EXPECT_NEAR(RowsOf(Rows, "label")[0].X1, 693.3, 1e-9);
}

// The plan at (50, 402): the column always with parallel flanges, web upright; the beam axis
// at 402 + 135; L_p = 67.5 + 50; the plate from 120.8; the texts with two blanks before the
// dash in the text colour at (120.8 + 135 + 100, 537) and 50 lower.
TEST_F(ColumnViews, WebPlanViewByHand)
{
    C->SupportPosition = ctColumnWeb;
    ExpectRows(View(DrawWebPlanView, 50, 402), {
                                                   {"polyline", 50, 402, 185, 672},
                                                   {"polyline", 135.8, 486, 258.3, 588},
                                                   {"dashed", 135.8, 533.9, 250.2, 533.9},
                                                   {"dashed", 135.8, 540.1, 256.4, 540.1},
                                                   {"polyline", 120.8, 487, 135.8, 587},
                                                   {"bolt", 135.8, 567, 21.6, 0},
                                                   {"bolt", 135.8, 507, 21.6, 0},
                                                   {"text", 355.8, 537, 355.8, 537, "1  - IPE270"},
                                                   {"text", 355.8, 487, 355.8, 487, "2  - IPEo200"},
                                               });
    for (const auto* T : ElementsOf<TDrawText>(*S))
        EXPECT_EQ(T->Color, DrawColors->TextColor);
    EXPECT_TRUE(
        HasOutline(*S, [](Sheet& R) { R.DrawISectionV(1, 50, 402, 270, 135, 10.2, 10.2, 6.6, 15); }));
}

// The variants of both types through the whole sheet with IsSolid: the fill polygons repeat
// the outlines (but for the kept parallel fill of a tapered beam in the web view), 4 n
// hexagons in the side view, the detail's chains tile and the row chain sums to h_p, all
// coordinates finite; each case's own check runs on its outline-only sheet.
struct TColumnVariant
{
    const char* Name;
    uint8_t Type;
    std::function<void(TLumavetColumn&)> Set;
    std::function<void(const Sheet&)> Check;
    bool FillTwins = true;
};

TEST_F(ColumnViews, VariantsKeepTheirInvariants)
{
    const auto SideOrigin = [](const TLumavetColumn& K) {
        const TProfile& M = *K.MainProfile;
        return K.SupportPosition == ctColumnFlange ? 50 + M.Height + 200 : 50 + M.FlangeWidth + 100;
    };
    const auto Band = [](const Sheet& F, double X0, double Y0) {
        for (const auto* P : Contours(F, true))
            if (P->Xs.size() == 13 && std::abs(P->Xs[0] - X0) < 1e-9 && std::abs(P->Ys[0] - Y0) < 1e-9) return true;
        return false;
    };
    const auto TBeam = [](TLumavetColumn& K) {
        TLumavetFixture::Section(*K.BeamProfile, 3, 100, 100, 11, 11, 11);
        K.BeamProfile->Name = "T100";
        K.Ep1 = K.Ep2 = 5;
        K.Bolts->RowSpacing = 40;
        K.ShearWelds->FlangeWelds = true;
        K.UpdateGeometry();
    };
    const auto TChecks = [](const Sheet& F) {
        const auto Rows = ViewRows(F);
        // The front view's one beam flange line; the top flange weld's leader but no bottom one.
        const auto Leaders = RowsOf(Rows, "fillet");
        ASSERT_EQ(Leaders.size(), 2u);
        EXPECT_EQ(Leaders[1].Y2, 1);
    };
    const auto TopWeldOnly = [](TLumavetColumn& K) {
        K.Ep1 = 5; // e_p2 30 >= t_f 9.5
        K.ShearWelds->FlangeWelds = true;
        K.UpdateGeometry();
    };
    const auto TopWeldChecks = [](const Sheet& F) {
        const auto Leaders = RowsOf(ViewRows(F), "fillet");
        ASSERT_EQ(Leaders.size(), 2u);
        EXPECT_EQ(Leaders[1].Y2, 1);
        EXPECT_NEAR(Leaders[1].Y1, 201 + 101 - 9.5 - 3, 1e-9);
    };
    // 30 - 6.2 - 2 * 12 < 0: no room beside the web and its root radii; only the web welds'
    // leader, and their two strips in the side view.
    const auto NoRoomForFlangeWelds = [](TLumavetColumn& K) {
        K.Plate->Length = 30;
        K.Bolts->ColumnSpacing = 16; // the bolts inside the plate
        K.Ep1 = K.Ep2 = 5;
        K.ShearWelds->FlangeWelds = true;
        K.UpdateGeometry();
    };
    const auto OnlyTheWebWelds = [](const Sheet& F) {
        const auto Leaders = RowsOf(ViewRows(F), "fillet");
        ASSERT_EQ(Leaders.size(), 1u);
        EXPECT_EQ(Leaders[0].X2, 5); // a_w
    };
    const auto Channel = [](TLumavetColumn& K) {
        TLumavetFixture::Section(*K.BeamProfile, 1, 200, 80, 6, 11, 13);
        K.BeamProfile->Name = "UPE200";
        K.UpdateGeometry();
    };
    const auto TaperedBeam = [](TLumavetColumn& K) {
        K.BeamProfile->Series = 0;
        K.BeamProfile->ToeRadius = 5;
    };
    const auto TaperedColumn = [](TLumavetColumn& K) {
        K.MainProfile->Series = 0;
        K.MainProfile->ToeRadius = 6;
    };
    const std::vector<TColumnVariant> Cases{
        {"flange: defaults", ctColumnFlange, [](TLumavetColumn&) {}, [](const Sheet&) {}},
        {"flange: a plate wider than the flange", ctColumnFlange,
         [](TLumavetColumn& K) { K.Plate->Length = 200; },
         [&](const Sheet& F) {
             // Side view shifted by (200 - 135)/2, plan lifted as much.
             EXPECT_TRUE(Band(F, 520 + 32.5, 50));
             EXPECT_TRUE(HasOutline(F, [](Sheet& R) { R.DrawISectionH(1, 50, 434.5, 270, 135, 10.2, 6.6, 15); }));
         }},
        {"flange: T beam", ctColumnFlange, TBeam,
         [&](const Sheet& F) {
             TChecks(F);
             EXPECT_EQ(RowsOf(ViewRows(F), "line").size(), 3u); // two inner flange faces, one beam flange line
         }},
        {"flange: top flange weld only", ctColumnFlange, TopWeldOnly, TopWeldChecks},
        {"flange: a plate too narrow for a flange weld", ctColumnFlange, NoRoomForFlangeWelds, OnlyTheWebWelds},
        {"flange: tapered beam", ctColumnFlange, TaperedBeam,
         [](const Sheet& F) {
             EXPECT_TRUE(
                 HasOutline(F, [](Sheet& R) { R.DrawITaperedV(1, 536.5, 100, 202, 102, 9.5, 9.5, 6.2, 12, 5); }));
         }},
        {"flange: tapered column", ctColumnFlange, TaperedColumn,
         [](const Sheet& F) {
             EXPECT_TRUE(
                 HasOutline(F, [](Sheet& R) { R.DrawITaperedH(1, 50, 402, 270, 135, 10.2, 6.6, 15, 6); }));
         }},
        {"flange: channel beam", ctColumnFlange, Channel,
         [](const Sheet& F) {
             // The front view's beam only: column, plate and beam in the front; band, two plates
             // and two web welds in the side view; column and plate in the plan.
             EXPECT_EQ(Contours(F, true).size(), 3u + 5u + 2u);
         }},
        {"web: defaults", ctColumnWeb, [](TLumavetColumn&) {}, [](const Sheet&) {}},
        {"web: a plate wider than the column is deep", ctColumnWeb,
         [](TLumavetColumn& K) { K.Plate->Length = 300; },
         [&](const Sheet& F) {
             EXPECT_TRUE(Band(F, 303.3 + 15, 50));
             EXPECT_TRUE(HasOutline(
                 F, [](Sheet& R) { R.DrawISectionV(1, 50, 417, 270, 135, 10.2, 10.2, 6.6, 15); }));
         }},
        {"web: T beam", ctColumnWeb, TBeam,
         [&](const Sheet& F) {
             TChecks(F);
             EXPECT_EQ(RowsOf(ViewRows(F), "line").size(), 2u + 2u + 1u); // web faces, flange faces, one beam line
         }},
        {"web: top flange weld only", ctColumnWeb, TopWeldOnly, TopWeldChecks},
        {"web: a plate too narrow for a flange weld", ctColumnWeb, NoRoomForFlangeWelds, OnlyTheWebWelds},
        {"web: tapered beam, filled parallel", ctColumnWeb, TaperedBeam,
         [](const Sheet& F) {
             EXPECT_TRUE(
                 HasOutline(F, [](Sheet& R) { R.DrawITaperedV(1, 387.3, 100, 202, 102, 9.5, 9.5, 6.2, 12, 5); }));
         },
         false},
        {"web: tapered column, parallel in the plan", ctColumnWeb, TaperedColumn,
         [](const Sheet& F) {
             EXPECT_TRUE(HasOutline(
                 F, [](Sheet& R) { R.DrawISectionV(1, 50, 402, 270, 135, 10.2, 10.2, 6.6, 15); }));
         }},
        {"web: channel beam", ctColumnWeb, Channel,
         [](const Sheet& F) { EXPECT_EQ(Contours(F, true).size(), 3u + 5u + 2u); }},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        C = std::make_unique<TLumavetColumnPN90>();
        C->SupportPosition = Case.Type;
        Case.Set(*C);
        DrawColors->IsSolid = true;
        Fresh();
        DrawConnection(*S, *C);
        if (Case.FillTwins) ExpectFillMatchesOutline(Fills(*S, true), Contours(*S, true));
        EXPECT_TRUE(AllFinite(*S));
        const TViewRoutine Side = Case.Type == ctColumnFlange ? DrawFlangeSideView : DrawWebSideView;
        const auto SideRows = View(Side, SideOrigin(*C), 50);
        EXPECT_EQ(RowsOf(SideRows, "end").size(), 4u * C->Bolts->Rows);
        const auto Spans = SideChains(*S);
        ASSERT_FALSE(Spans.empty());
        EXPECT_NEAR(Spans.back().first, C->Plate->Height, 1e-9);
        EXPECT_EQ(Spans.back().second, size_t(C->Bolts->Rows) + 1);
        DrawColors->IsSolid = false;
        Fresh();
        DrawConnection(*S, *C);
        EXPECT_TRUE(Fills(*S, true).empty());
        Case.Check(*S);
    }
}

// The kept parallel fill of a tapered beam in the web view: the fill is FillISectionV's.
TEST_F(ColumnViews, TaperedBeamIsFilledParallelOnTheColumnWeb)
{
    C->SupportPosition = ctColumnWeb;
    C->BeamProfile->Series = 1;
    C->BeamProfile->ToeRadius = 5;
    View(FillWebSideView, 285, 50);
    Sheet R;
    R.FillISectionV(3, 387.3, 100, 202, 102, 9.5, 9.5, 6.2, 12);
    const auto* Want = dynamic_cast<const TDrawPoints*>(R.Elements().back().get());
    bool Found = false;
    for (const auto* P : Fills(*S, true))
        Found = Found || (SameList(P->Xs, Want->Xs) && SameList(P->Ys, Want->Ys) && P->Color == 3);
    EXPECT_TRUE(Found);
}

} // namespace
