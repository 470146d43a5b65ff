#include <algorithm>

#include "DrawingFixture.h"

using namespace quorlin;
using namespace quorlin::test;

namespace {

class DrawConnectionSheet : public TDrawingFixture
{
};

// A girder joint (a Strevan project) leaves the sheet empty: no views, no margins, no title.
TEST_F(DrawConnectionSheet, OtherKindDrawsNothing)
{
    C->SupportPosition = 1;
    DrawConnection(*S, *C);
    EXPECT_TRUE(S->Elements().empty());
    EXPECT_TRUE(S->Settings.IsEmpty());
}

// Hand-computed origins: side view at 50 + hc + G + 150 + P + 0.5 bc; the default joint
// gives G = 130, P = 80: 747.5; with cover plates 150 long the stub is 200: 817.5.
TEST_F(DrawConnectionSheet, OriginsFollowTheViewsStub)
{
    auto O = SheetOrigins(*C);
    EXPECT_DOUBLE_EQ(O.SideX, 747.5);
    EXPECT_DOUBLE_EQ(O.PlanY, 470);
    EXPECT_FALSE(O.LowerPlan);

    C->ConnectionType = 10;
    C->UpperCoverPlate->Length = 150;
    C->LowerCoverPlate->Length = 150;
    O = SheetOrigins(*C);
    EXPECT_DOUBLE_EQ(O.SideX, 817.5);
    EXPECT_TRUE(O.LowerPlan);
    EXPECT_DOUBLE_EQ(O.LowerPlanY, -135); // max(bc, bb)
    const double t = C->UpperCoverPlate->Thickness + C->LowerCoverPlate->Thickness;
    EXPECT_DOUBLE_EQ(O.PlanY, 50 + 370 + t + 50 + t);
}

// The lower plan of a web joint sits below by its own reach: T 11 with L100x100x10 on an
// IPE200 beam gives max(hc, bb, 2 * 100 + twb).
TEST_F(DrawConnectionSheet, LowerWebPlanClearsTheFront)
{
    C->SupportPosition = spColumnWeb;
    C->ConnectionType = 11;
    C->Support->Height = 160;
    C->Beam->Height = 200;
    C->Beam->FlangeWidth = 100;
    C->Beam->WebThickness = 5.6;
    C->Angle->Height = 100;
    C->Angle->FlangeWidth = 100;
    C->Beam->FlangeThickness = 8.5;
    C->Support->FlangeWidth = 82;
    C->Support->WebThickness = 5;
    C->Support->FlangeThickness = 7.4;
    C->Angle->FlangeThickness = 10;
    C->AngleArm = 0;
    const auto O = SheetOrigins(*C);
    EXPECT_DOUBLE_EQ(O.LowerPlanY, -205.6);
    // The plan shifts up by -W = 102.8 - 80 = 22.8, so its axis lies at -102.8 and the angles
    // reach -102.8 + 2.8 + 100 = 0: below the front band's lower break at y 40.
    DrawWebPlanView(1, *S, *C, O.LowerPlanX, O.LowerPlanY);
    double Top = -1e300;
    for (const auto* P : Contours(*S)) Top = std::max(Top, P->GetMaxY());
    EXPECT_NEAR(Top, 0, 1e-9);
}

// Margins 25 outside the extents (40 above), title at ((MaxX - MinX) / 2, MaxY + 30), all
// after the views; with IsSolid the fill polygons come first.
TEST_F(DrawConnectionSheet, MarginsTitleAndPasses)
{
    for (bool Solid : {true, false}) {
        DrawColors->IsSolid = Solid;
        S = std::make_unique<Sheet>(670, 400);
        DrawConnection(*S, *C);
        ExpectSheetFrame(*S, 40, 30, C->CategoryText());
        const auto& L = S->Elements();
        size_t FirstOutline = L.size();
        size_t LastFill = 0, Fills = 0;
        for (size_t i = 0; i < L.size(); ++i) {
            const bool Polygon = Is<TDrawPolygon>(L[i].get());
            const auto Color = L[i]->Color;
            if (Polygon && Color != DrawColors->BoltsColor) {
                ++Fills;
                LastFill = i;
            } else if (FirstOutline == L.size())
                FirstOutline = i;
        }
        if (Solid) {
            EXPECT_GT(Fills, 0u);
            EXPECT_LT(LastFill, FirstOutline);
        } else
            EXPECT_EQ(Fills, 0u);
    }
}

} // namespace

namespace {

struct TSweepCase
{
    uint8_t Kind, T, Arm;
    bool Single, Welded;
    uint8_t ColumnFamily, BeamFamily;
};

// Bolt ends that the front elevation and the side view show (in place and on the detail):
// the beam-side group in the front, the support-side group of each angle in the side view.
std::pair<size_t, size_t> ExpectedEnds(const TBeamToGirderColumn& C)
{
    auto Count = [](const TBoltsGroup& G) { return size_t(G.Rows) * size_t(G.Cols); };
    size_t Front = 0, Side = 0;
    if (IsPlateType(C) && !C.PlateWelded) Front = 2 * Count(*C.PlateBolts);
    if (HasAngleLayout(C)) {
        if (!C.AngleBeamWelded) Front = 2 * Count(*C.AngleBeamBolts);
        if (!C.AngleSupportWelded) Side = 2 * (C.SingleAngle ? 1 : 2) * Count(*C.AngleSupportBolts);
    }
    return {Front, Side};
}

// A sweep over the joint configurations of both kinds, checked by invariants rather than
// restated formulas: every coordinate finite; each dimension chain tiles its span; the front
// elevation and the side view show the expected bolt ends, each inside a rectangular part;
// the side view starts right of everything the front elevation draws; with IsSolid every
// fill polygon comes before the first outline element and the fill polygons repeat, in
// order, the outline's closed contours; without it no polygon in a part's colour.
TEST_F(DrawConnectionSheet, ConfigurationSweep)
{
    C->Angle->Height = 100;
    C->Angle->FlangeWidth = 80;
    C->Angle->FlangeThickness = 10;
    C->Angle->Name = "L100x80x10";
    C->Support->Name = "IPE270";
    C->Beam->Name = "IPE270";
    C->AngleSupportBolts->Cols = 1;
    C->AngleBeamBolts->Cols = 1;
    C->UpperCoverBolts->Rows = C->LowerCoverBolts->Rows = 2;
    C->UpperCoverBolts->Cols = C->LowerCoverBolts->Cols = 1;
    std::vector<TSweepCase> Cases;
    for (uint8_t Kind : {3, 4})
        for (uint8_t T : {0, 1, 6, 10, 11})
            for (uint8_t Arm : {0, 1, 2})
                for (bool Single : {false, true})
                    for (bool Welded : {false, true})
                        for (uint8_t ColumnFamily : {0, 4, 5})
                            for (uint8_t BeamFamily : {0, 1, 3})
                                // The web joint's column is always an I.
                                if (Kind == 3 || ColumnFamily == 0)
                                    Cases.push_back({Kind, T, Arm, Single, Welded, ColumnFamily, BeamFamily});
    for (const auto& K : Cases)
        for (bool Solid : {true, false}) {
            C->SupportPosition = K.Kind;
            C->ConnectionType = K.T;
            C->AngleArm = K.Arm;
            C->SingleAngle = C->SinglePlate = K.Single;
            C->PlateWelded = C->AngleBeamWelded = C->AngleSupportWelded = K.Welded;
            C->UpperCoverWelded = C->LowerCoverWelded = K.Welded;
            C->Support->Family = K.ColumnFamily;
            C->Beam->Family = K.BeamFamily;
            DrawColors->IsSolid = Solid;
            SCOPED_TRACE(testing::Message() << "kind " << int(K.Kind) << " T" << int(K.T) << " arm " << int(K.Arm)
                                            << " single " << K.Single << " welded " << K.Welded << " column "
                                            << int(K.ColumnFamily) << " beam " << int(K.BeamFamily) << " solid "
                                            << Solid);
            Sheet Form(670, 400);
            DrawConnection(Form, *C);
            ASSERT_TRUE(AllFinite(Form));
            ASSERT_FALSE(Form.Elements().empty());
            const auto& L = Form.Elements();
            size_t FirstOutline = L.size(), LastFill = 0;
            bool AnyFill = false;
            for (size_t i = 0; i < L.size(); ++i) {
                const auto* E = L[i].get();
                // Fill-pass polygons: every polygon but the bolt hexagons' fills (a box
                // column's hole is white).
                const bool FillPass = Is<TDrawPolygon>(E) && E->Color != DrawColors->BoltsColor;
                if (Is<TDrawPolygon>(E) && E->Color >= 2 && E->Color <= 5) AnyFill = true;
                if (FillPass)
                    LastFill = i;
                else if (FirstOutline == L.size())
                    FirstOutline = i;
            }
            if (Solid) {
                EXPECT_LT(LastFill, FirstOutline);
                ExpectFillMatchesOutline(Fills(Form), Contours(Form));
            } else
                EXPECT_FALSE(AnyFill);
            if (!Solid) continue; // the rest does not depend on the fill pass

            Chains(Form);
            // Bolt ends of the front elevation and the side view lie within the column band's
            // height; the plans lie above and below it.
            const auto O = SheetOrigins(*C);
            const double V = BandHeight(*C);
            std::vector<TRow> Rects;
            size_t Front = 0, Side = 0;
            const auto Rows = Describe(Form);
            for (const auto& R : Rows)
                if (R.Kind == "polyline") Rects.push_back(R);
            for (const auto& R : Rows) {
                if (R.Kind != "end" || R.Y1 < O.FrontY || R.Y1 > O.FrontY + V) continue;
                ++(R.X1 < O.SideX ? Front : Side);
                EXPECT_TRUE(std::any_of(Rects.begin(), Rects.end(), [&](const TRow& P) {
                    return P.X1 < R.X1 && R.X1 < P.X2 && P.Y1 < R.Y1 && R.Y1 < P.Y2 && P.X2 - P.X1 < 300;
                })) << "bolt end at " << R.X1 << ", " << R.Y1 << " lies on no part";
            }
            const auto [FrontEnds, SideEnds] = ExpectedEnds(*C);
            EXPECT_EQ(Front, FrontEnds);
            EXPECT_EQ(Side, SideEnds);
            // The side view never lies over the front elevation's detail.
            Sheet FrontOnly(670, 400), SideOnly(670, 400);
            if (K.Kind == 3) {
                DrawFrontView(FrontOnly, *C, O.FrontX, O.FrontY);
                DrawSideView(SideOnly, *C, O.SideX, O.SideY);
            } else {
                DrawWebFrontView(FrontOnly, *C, O.FrontX, O.FrontY);
                DrawWebSideView(SideOnly, *C, O.SideX, O.SideY);
            }
            EXPECT_LT(FrontOnly.Settings.MaxX, SideOnly.Settings.MinX);
            // Their bolt chains close on the element's height and its length or leg.
            const double Sizes[] = {C->AngleLength, C->Plate->Height, C->Plate->Length, ElementProjection(*C),
                                    SupportLegOf(*C)};
            for (const Sheet* View : {&FrontOnly, &SideOnly})
                for (const auto& [Span, Members] : Chains(*View))
                    if (Members > 1) {
                        const double Length = Span; // clang 14 cannot capture a structured binding
                        EXPECT_TRUE(std::any_of(std::begin(Sizes), std::end(Sizes),
                                                [&](double Size) { return std::abs(Length - Size) < 1e-9; }))
                            << "a chain of " << Members << " spans " << Span;
                    }
        }
}

} // namespace
