#include <string>

#include "DrawingFixture.h"

using namespace quorlin;
using namespace quorlin::test;

namespace {

class FlangeFrontView : public TDrawingFixture
{
};

// The worked fin-plate joint, hand-computed: column band X0 = 50 .. 50 + hc = 320, height
// V = hb + 100 = 370; beam top yt = 50 + 50 + 135 + 135 = 370, yu = 100; beam end xs = 340,
// stub G = lp + 50 = 130 -> xe = 470; detail xd = 520; plate top yp = yt - dp = 300.
TEST_F(FlangeFrontView, WorkedFinPlate)
{
    DrawFrontView(*S, *C, 50, 50);
    const auto& L = S->Elements();
    ASSERT_GE(L.size(), 5u);

    auto* Band = dynamic_cast<const TDrawPolyline*>(L[0].get());
    ASSERT_TRUE(Is<TDrawPolyline>(Band));
    EXPECT_EQ(Band->Xs, (std::vector<double>{50, 50, 175, 175, 195, 195, 320, 320, 195, 195, 175, 175, 50}));
    EXPECT_EQ(Band->Ys, (std::vector<double>{50, 420, 420, 430, 410, 420, 420, 50, 50, 40, 60, 50, 50}));
    EXPECT_EQ(Band->Color, 1);

    // Inner wall faces at X0 + tfc and xf - tfc, solid for an I column.
    for (int i : {1, 2}) {
        auto* Line = dynamic_cast<const TDrawLine*>(L[i].get());
        ASSERT_NE(Line, nullptr);
        EXPECT_EQ(Line->Style, 0);
    }
    EXPECT_DOUBLE_EQ(L[1]->GetMinX(), 60.2);
    EXPECT_DOUBLE_EQ(L[2]->GetMinX(), 309.8);

    auto* Stub = dynamic_cast<const TDrawPolyline*>(L[4].get());
    ASSERT_NE(Stub, nullptr);
    EXPECT_EQ(Stub->Xs, (std::vector<double>{340, 470, 470, 480, 460, 470, 470, 340, 340}));
    EXPECT_EQ(Stub->Ys, (std::vector<double>{370, 370, 245, 245, 225, 225, 100, 100, 370}));

    // The plate in place and on the detail: 320 .. 400 and 520 .. 600 x 170 .. 300.
    std::vector<const TDrawPolyline*> Plates;
    for (auto* P : ElementsOf<TDrawPolyline>(*S))
        if (Is<TDrawPolyline>(P) && P->Xs.size() == 5 && P->GetMaxY() == 300 && P->GetMinY() == 170 &&
            P->GetMaxX() - P->GetMinX() == 80)
            Plates.push_back(P);
    ASSERT_EQ(Plates.size(), 2u);
    EXPECT_EQ(Plates[0]->GetMinX(), 320);
    EXPECT_EQ(Plates[0]->GetMaxX(), 400);
    EXPECT_EQ(Plates[1]->GetMinX(), 520);
    EXPECT_EQ(Plates[1]->GetMaxX(), 600);

    // Bolt ends: in place first, then on the detail, row 0 first (yp - A1, then - A).
    std::vector<std::pair<double, double>> Ends;
    for (auto* P : ElementsOf<TDrawPolyline>(*S))
        if (Is<TDrawPolyline>(P) && IsHexagon(*P)) Ends.emplace_back(Centre(*P).X, Centre(*P).Y);
    ASSERT_EQ(Ends.size(), 4u);
    const std::vector<std::pair<double, double>> ExpectedEnds{{365, 265}, {365, 205}, {565, 265}, {565, 205}};
    for (size_t i = 0; i < Ends.size(); ++i) {
        EXPECT_NEAR(Ends[i].first, ExpectedEnds[i].first, 1e-9) << i;
        EXPECT_NEAR(Ends[i].second, ExpectedEnds[i].second, 1e-9) << i;
    }

    // Dimensions in order: plate length 80 at y 102.5, height 130 at x 675, the vertical
    // chain at x = 600 + 37.5 (35, 60, 35), the horizontal at y = 170 - 37.5 (35, 45).
    struct TDim
    {
        double X1, Y1, X2, Y2;
    };
    const std::vector<TDim> Expected{{520, 102.5, 600, 102.5}, {675, 300, 675, 170},
                                     {637.5, 300, 637.5, 265}, {637.5, 265, 637.5, 205},
                                     {637.5, 205, 637.5, 170}, {565, 132.5, 600, 132.5},
                                     {520, 132.5, 565, 132.5}};
    auto Dims = ElementsOf<TDrawDimension>(*S);
    ASSERT_EQ(Dims.size(), Expected.size());
    for (size_t i = 0; i < Dims.size(); ++i) {
        EXPECT_DOUBLE_EQ(Dims[i]->X1, Expected[i].X1) << i;
        EXPECT_DOUBLE_EQ(Dims[i]->Y1, Expected[i].Y1) << i;
        EXPECT_DOUBLE_EQ(Dims[i]->X2, Expected[i].X2) << i;
        EXPECT_DOUBLE_EQ(Dims[i]->Y2, Expected[i].Y2) << i;
    }

    auto Labels = ElementsOf<TDrawLeaderWithText>(*S);
    ASSERT_EQ(Labels.size(), 1u);
    EXPECT_EQ(Labels[0]->Text, BoltLabel(*C->PlateBolts->Bolt));
    EXPECT_DOUBLE_EQ(Labels[0]->X0, 565);
    EXPECT_DOUBLE_EQ(Labels[0]->Y0, 265);
    EXPECT_DOUBLE_EQ(Labels[0]->X1, 565);
    EXPECT_DOUBLE_EQ(Labels[0]->Y1, 335); // yt - 0.5 dp
    EXPECT_EQ(ElementsOf<TDrawLeaderFillet>(*S).size(), 1u);
}

TEST_F(FlangeFrontView, HollowColumnHasDashedWalls)
{
    C->Support->Family = 4;
    DrawFrontView(*S, *C, 50, 50);
    auto Lines = ElementsOf<TDrawLine>(*S);
    ASSERT_GE(Lines.size(), 2u);
    EXPECT_EQ(Lines[0]->Style, 1);
    EXPECT_EQ(Lines[1]->Style, 1);
}

// A group with no rows or no columns draws no bolt, no label and no chain (the loops would
// otherwise run Rows - 1 in unsigned arithmetic).
TEST_F(FlangeFrontView, EmptyBoltGroupDrawsNoBolts)
{
    for (auto [Rows, Cols] : {std::pair{0, 1}, std::pair{2, 0}}) {
        S = std::make_unique<Sheet>(670, 400);
        C->PlateBolts->Rows = Rows;
        C->PlateBolts->Cols = Cols;
        DrawFrontView(*S, *C, 50, 50);
        EXPECT_TRUE(ElementsOf<TDrawLeaderWithText>(*S).empty());
        EXPECT_EQ(ElementsOf<TDrawDimension>(*S).size(), 2u); // the plate's length and height only
        for (auto* P : ElementsOf<TDrawPolyline>(*S))
            EXPECT_FALSE(IsHexagon(*P));
    }
}

// Web angles: support bolts one per row from the column face, the long arm dimensions da.
TEST_F(FlangeFrontView, AnglesByArm)
{
    C->ConnectionType = 1;
    C->Angle->Height = 100;
    C->Angle->FlangeWidth = 80;
    C->Angle->FlangeThickness = 10;
    C->Angle->Name = "L100x80x10";
    C->AngleLength = 130;
    C->AngleOffset = 70;
    C->AngleSupportBolts->Rows = 2;
    C->AngleBeamBolts->Rows = 2;
    C->AngleBeamBolts->Cols = 1;
    for (uint8_t Arm : {0, 1}) {
        S = std::make_unique<Sheet>(670, 400);
        C->AngleArm = Arm;
        DrawFrontView(*S, *C, 50, 50);
        auto Bolts = ElementsOf<TDrawBolt>(*S);
        ASSERT_EQ(Bolts.size(), 2u);
        EXPECT_DOUBLE_EQ(Bolts[0]->X, 330); // xf + ta
        EXPECT_DOUBLE_EQ(Bolts[0]->Y, 300 - 35);
        EXPECT_DOUBLE_EQ(Bolts[0]->Grip, 10.2 + 10);
        // L = 80 (arm 0) or 100 (arm 1): stub xe = 340 + L + 50, detail xd = xe + 50.
        const double L = Arm == 0 ? 80 : 100, xd = 340 + L + 100;
        auto Dims = ElementsOf<TDrawDimension>(*S);
        const bool HasDa = !Dims.empty() && Dims[0]->X1 == xd && Dims[0]->Y1 == 370 && Dims[0]->Y2 == 300;
        EXPECT_EQ(HasDa, Arm == 1);
        auto Labels = ElementsOf<TDrawLeaderWithText>(*S);
        ASSERT_EQ(Labels.size(), 2u);
        EXPECT_EQ(Labels[0]->Text, "L100x80x10");
    }
}

// An arm or a type Quorlin does not offer: finite, no connecting element, but the steps for
// any arm (the support bolts and the leg's thickness line) still draw.
TEST_F(FlangeFrontView, UnknownTypeAndArm)
{
    C->ConnectionType = 6;
    DrawFrontView(*S, *C, 50, 50);
    EXPECT_TRUE(AllFinite(*S));
    EXPECT_EQ(S->Elements().size(), 8u); // band, two walls, mark 1, stub, two flange lines, mark 2
    EXPECT_TRUE(ElementsOf<TDrawDimension>(*S).empty());

    S = std::make_unique<Sheet>(670, 400);
    C->ConnectionType = 1;
    C->AngleArm = 2;
    DrawFrontView(*S, *C, 50, 50);
    EXPECT_TRUE(AllFinite(*S));
    EXPECT_EQ(ElementsOf<TDrawBolt>(*S).size(), size_t(C->AngleSupportBolts->Rows));
    EXPECT_TRUE(ElementsOf<TDrawDimension>(*S).empty());
    EXPECT_TRUE(ElementsOf<TDrawLeaderWithText>(*S).empty());
}

// The fill pass adds the outline pass's contours as polygons, in the same order, and nothing
// else; with cover plates and welds every fill branch runs.
TEST_F(FlangeFrontView, FillMatchesOutline)
{
    for (uint8_t T : {0, 1, 10, 11})
        for (bool Welded : {false, true}) {
            C->ConnectionType = T;
            C->PlateWelded = Welded;
            C->AngleBeamWelded = Welded;
            C->WebReinforcement = 1;
            C->UpperWebStiffener = true;
            C->LowerWebStiffener = true;
            Sheet Fill(670, 400), Outline(670, 400);
            FillFrontView(Fill, *C, 50, 50);
            DrawFrontView(Outline, *C, 50, 50);
            std::vector<const TDrawPoints*> Closed;
            for (auto* P : ElementsOf<TDrawPolyline>(Outline))
                if (Is<TDrawPolyline>(P) && !IsHexagon(*P)) Closed.push_back(P);
            const auto& F = Fill.Elements();
            ASSERT_EQ(F.size(), Closed.size()) << int(T) << Welded;
            for (size_t i = 0; i < F.size(); ++i) {
                auto* P = dynamic_cast<const TDrawPolygon*>(F[i].get());
                ASSERT_NE(P, nullptr);
                EXPECT_EQ(P->Xs, Closed[i]->Xs) << int(T) << Welded << i;
                EXPECT_EQ(P->Ys, Closed[i]->Ys) << int(T) << Welded << i;
            }
            EXPECT_TRUE(AllFinite(Outline));
        }
}

} // namespace
