#include <algorithm>

#include "DrawingProbe.h"

using namespace quorlin;
using namespace quorlin::test;

namespace {

class DrawConnectionSheet : public TDrawingFixture
{
};

TEST_F(DrawConnectionSheet, BoltLabelRoundsHalfToEven)
{
    auto& B = *C->PlateBolts->Bolt;
    B.Name = "8.8";
    for (auto [D, Text] :
         {std::pair{20.5, "M20 - 8.8"}, std::pair{21.5, "M22 - 8.8"}, std::pair{16.0, "M16 - 8.8"}}) {
        B.Diameter = D;
        EXPECT_EQ(BoltLabel(B), Text);
    }
}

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
    const auto O = SheetOrigins(*C);
    EXPECT_DOUBLE_EQ(O.LowerPlanY, -205.6);
}

// Margins 25 outside the extents (40 above), title at ((MaxX - MinX) / 2, MaxY + 30), all
// after the views; with IsSolid the fill polygons come first.
TEST_F(DrawConnectionSheet, MarginsTitleAndPasses)
{
    for (bool Solid : {true, false}) {
        DrawColors->IsSolid = Solid;
        S = std::make_unique<Sheet>(670, 400);
        DrawConnection(*S, *C);
        const auto& L = S->Elements();
        ASSERT_GE(L.size(), 5u);
        // The extents of the views: every element before the margins except the framed
        // labels, which never grow them.
        struct
        {
            double MinX = 1e300, MaxX = -1e300, MinY = 1e300, MaxY = -1e300;
        } V;
        for (size_t i = 0; i + 5 < L.size(); ++i)
            if (!Is<TDrawRectText>(L[i].get())) {
                V.MinX = std::min(V.MinX, L[i]->GetMinX());
                V.MaxX = std::max(V.MaxX, L[i]->GetMaxX());
                V.MinY = std::min(V.MinY, L[i]->GetMinY());
                V.MaxY = std::max(V.MaxY, L[i]->GetMaxY());
            }
        auto* Title = dynamic_cast<const TDrawText*>(L.back().get());
        ASSERT_NE(Title, nullptr);
        EXPECT_EQ(Title->Color, 6);
        EXPECT_DOUBLE_EQ(Title->X, (V.MaxX - V.MinX) * 0.5);
        EXPECT_DOUBLE_EQ(Title->Y, V.MaxY + 30);
        EXPECT_EQ(Title->Text, C->CategoryText());
        struct TMargin
        {
            double X1, Y1, X2, Y2;
        };
        const std::vector<TMargin> Margins{{V.MinX - 25, V.MinY - 25, V.MinX - 25, V.MaxY + 25},
                                           {V.MaxX + 25, V.MinY - 25, V.MaxX + 25, V.MaxY + 25},
                                           {V.MinX - 25, V.MinY - 25, V.MaxX + 25, V.MinY - 25},
                                           {V.MinX - 25, V.MaxY + 40, V.MaxX + 25, V.MaxY + 40}};
        for (size_t i = 0; i < 4; ++i) {
            auto* M = dynamic_cast<const TDrawLine*>(L[L.size() - 5 + i].get());
            ASSERT_NE(M, nullptr);
            EXPECT_EQ(M->Color, 0xFFFFFF);
            EXPECT_EQ(M->Style, 0);
            EXPECT_DOUBLE_EQ(M->GetMinX(), std::min(Margins[i].X1, Margins[i].X2)) << i;
            EXPECT_DOUBLE_EQ(M->GetMaxX(), std::max(Margins[i].X1, Margins[i].X2)) << i;
            EXPECT_DOUBLE_EQ(M->GetMinY(), std::min(Margins[i].Y1, Margins[i].Y2)) << i;
            EXPECT_DOUBLE_EQ(M->GetMaxY(), std::max(Margins[i].Y1, Margins[i].Y2)) << i;
        }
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

// A sweep over the joint configurations, checked by invariants: every coordinate finite and,
// with IsSolid, every fill polygon (other than bolt hexagon fills) before the first outline
// element; without it no polygon in a part colour.
TEST_F(DrawConnectionSheet, ConfigurationSweep)
{
    C->Angle->Height = 100;
    C->Angle->FlangeWidth = 80;
    C->Angle->FlangeThickness = 10;
    C->Angle->Name = "L100x80x10";
    C->Support->Name = "IPE270";
    C->Beam->Name = "IPE270";
    for (uint8_t Kind : {3, 4})
        for (uint8_t T : {0, 1, 6, 10, 11})
            for (uint8_t Arm : {0, 1, 2})
                for (bool Single : {false, true})
                    for (bool Welded : {false, true})
                        for (uint8_t Family : {0, 4, 5})
                            for (bool Solid : {true, false}) {
                                C->SupportPosition = Kind;
                                C->ConnectionType = T;
                                C->AngleArm = Arm;
                                C->SingleAngle = C->SinglePlate = Single;
                                C->PlateWelded = C->AngleBeamWelded = C->AngleSupportWelded = Welded;
                                C->UpperCoverWelded = C->LowerCoverWelded = Welded;
                                C->Support->Family = Kind == 3 ? Family : 0;
                                DrawColors->IsSolid = Solid;
                                Sheet Form(670, 400);
                                DrawConnection(Form, *C);
                                SCOPED_TRACE(testing::Message()
                                             << int(Kind) << " T" << int(T) << " arm" << int(Arm) << Single
                                             << Welded << " F" << int(Family) << Solid);
                                ASSERT_TRUE(AllFinite(Form));
                                ASSERT_FALSE(Form.Elements().empty());
                                size_t FirstOutline = Form.Elements().size(), LastFill = 0;
                                bool AnyFill = false;
                                for (size_t i = 0; i < Form.Elements().size(); ++i) {
                                    const auto* E = Form.Elements()[i].get();
                                    // Fill-pass polygons: every polygon but the bolt hexagons' fills
                                    // (a box column's hole is white).
                                    const bool FillPass =
                                        Is<TDrawPolygon>(E) && E->Color != DrawColors->BoltsColor;
                                    if (Is<TDrawPolygon>(E) && E->Color >= 2 && E->Color <= 5) AnyFill = true;
                                    if (FillPass)
                                        LastFill = i;
                                    else if (FirstOutline == Form.Elements().size())
                                        FirstOutline = i;
                                }
                                if (Solid)
                                    EXPECT_LT(LastFill, FirstOutline);
                                else
                                    EXPECT_FALSE(AnyFill);
                            }
}

} // namespace
