// The plan views of the flange joint and the web joint.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "DrawingFixture.h"

namespace quorlin::test {
namespace {

class PlanViewsTest : public TDrawingFixture
{
protected:
    // The outline or fill pass of either joint from above (0) or below (1) at (0, 0).
    void Plan(bool Web, bool Fill, uint8_t Side = 0)
    {
        if (Web)
            (Fill ? FillWebPlanView : DrawWebPlanView)(Side, *S, *C, 0, 0);
        else
            (Fill ? FillPlanView : DrawPlanView)(Side, *S, *C, 0, 0);
    }

    void CoverPlates(uint16_t Rows, uint16_t Cols)
    {
        C->ConnectionType = 10;
        for (TPlate* P : {C->UpperCoverPlate.get(), C->LowerCoverPlate.get()})
        {
            P->Length = 150;
            P->Height = 120;
        }
        for (TBoltsGroup* G : {C->UpperCoverBolts.get(), C->LowerCoverBolts.get()})
        {
            G->Rows = Rows;
            G->Cols = Cols;
            G->RowSpacing = 50;
            G->EndDistance = 30;
            G->EdgeDistance = 60;
            G->ColumnSpacing = 40;
        }
        C->UpperCoverWelded = C->LowerCoverWelded = false;
    }
};

// Fin plates on the flange: hc 270, bc 135 give ym 67.5, web faces 64.2 / 70.8, column face
// x 270, beam end 290 (s 20), stub end 420 (lp 80 + 50).
TEST_F(PlanViewsTest, FlangeFinPlatesElementByElement)
{
    Plan(false, false);
    const auto& E = S->Elements();
    ASSERT_EQ(E.size(), 7u);
    const auto* Band = dynamic_cast<const TDrawPolyline*>(E[1].get());
    ASSERT_NE(Band, nullptr);
    EXPECT_EQ(Band->Xs, (std::vector<double>{290, 290, 420, 420, 430, 410, 420, 420, 290, 290}));
    EXPECT_EQ(Band->Ys, (std::vector<double>{0, 135, 135, 77.5, 77.5, 57.5, 57.5, 0, 0, 0}));
    const auto* Lower = dynamic_cast<const TDrawLine*>(E[2].get());
    const auto* Upper = dynamic_cast<const TDrawLine*>(E[3].get());
    ASSERT_TRUE(Lower && Upper);
    EXPECT_EQ(Lower->Style, 1);
    EXPECT_DOUBLE_EQ(Lower->Y1, 64.2);
    EXPECT_DOUBLE_EQ(Lower->X2, 420 - 3.3); // ends on the break diagonal
    EXPECT_DOUBLE_EQ(Upper->X2, 420 + 3.3);
    const auto* PlusY = dynamic_cast<const TDrawPolyline*>(E[4].get());
    const auto* MinusY = dynamic_cast<const TDrawPolyline*>(E[5].get());
    ASSERT_TRUE(PlusY && MinusY);
    EXPECT_DOUBLE_EQ(PlusY->GetMinY(), 70.8);
    EXPECT_DOUBLE_EQ(PlusY->GetMaxY(), 80.8);
    EXPECT_DOUBLE_EQ(MinusY->GetMinY(), 54.2);
    EXPECT_DOUBLE_EQ(MinusY->GetMaxX(), 350);
    const auto* Bolt = dynamic_cast<const TDrawBolt*>(E[6].get());
    ASSERT_NE(Bolt, nullptr);
    EXPECT_EQ(Bolt->Orientation, 2);
    EXPECT_DOUBLE_EQ(Bolt->X, 350 - 35);
    EXPECT_DOUBLE_EQ(Bolt->Y, 54.2);
    EXPECT_DOUBLE_EQ(Bolt->Grip, 2 * 10 + 6.6);
}

// The web joint takes the web face as reference and mid-depth as the beam axis, and shifts
// up when the connection reaches past half the column depth.
TEST_F(PlanViewsTest, WebJointPlacesBeamOnTheWebFace)
{
    Plan(true, false);
    const auto* Band = dynamic_cast<const TDrawPolyline*>(S->Elements()[1].get());
    ASSERT_NE(Band, nullptr);
    // xw = 0.5 (135 + 6.6) = 70.8; xs = 90.8; ym = 135.
    EXPECT_DOUBLE_EQ(Band->Xs[0], 90.8);
    EXPECT_DOUBLE_EQ(Band->Ys[1], 135 + 67.5);

    // A 100 deep column against a 135 wide beam: W = 50 - 67.5 = -17.5 moves it up.
    S = std::make_unique<Sheet>(670, 400);
    C->Support->Height = 100;
    Plan(true, false);
    const auto* Column = dynamic_cast<const TDrawPolyline*>(S->Elements()[0].get());
    ASSERT_NE(Column, nullptr);
    EXPECT_DOUBLE_EQ(Column->GetMinY(), 17.5);
}

// Cover plates from below: the label carries the lower group's own bolt and the vertical
// chain is symmetric about the beam axis; no closing dimension along the beam.
TEST_F(PlanViewsTest, LowerCoverPlateLabelAndChains)
{
    CoverPlates(2, 2);
    C->UpperCoverBolts->Bolt->Diameter = 16;
    C->UpperCoverBolts->Bolt->Name = "10.9";
    C->LowerCoverBolts->Bolt->Diameter = 20.5; // half to even
    C->LowerCoverBolts->Bolt->Name = "8.8";
    for (bool Web : {false, true})
    {
        SCOPED_TRACE(Web ? "web" : "flange");
        S = std::make_unique<Sheet>(670, 400);
        Plan(Web, false, 1);
        const double ym = Web ? 135 : 67.5;
        const auto Labels = ElementsOf<TDrawLeaderWithText>(*S);
        ASSERT_EQ(Labels.size(), 1u);
        EXPECT_EQ(Labels[0]->Text, "M20 - 8.8");
        // From the outermost -y bolt of row 0: ym - 30 - 40.
        EXPECT_DOUBLE_EQ(Labels[0]->Y0, ym - 70);
        std::vector<double> Vertical, Horizontal;
        for (const auto* D : ElementsOf<TDrawDimension>(*S))
        {
            if (D->X1 == D->X2)
            {
                Vertical.push_back(D->Y1 - ym);
                Vertical.push_back(D->Y2 - ym);
            }
            else
                Horizontal.push_back(std::abs(D->X1 - D->X2));
        }
        EXPECT_EQ(Vertical, (std::vector<double>{30, -30, 70, 30, -30, -70}));
        EXPECT_EQ(Horizontal, (std::vector<double>{30, 50})); // A1 and one pitch, no rest
        // 2 rows x 2 column pairs, in place and on the detail: 16 hexagons.
        size_t Hexagons = 0;
        for (const auto* P : ElementsOf<TDrawPolyline>(*S))
            Hexagons += IsHexagon(*P) ? 1 : 0;
        EXPECT_EQ(Hexagons, 16u);
        EXPECT_TRUE(ElementsOf<TDrawLeaderFillet>(*S).size() == 1u); // the support weld
    }
}

// Bolt groups without rows or columns, and types or arms without a layout, draw no
// fastener and no connecting element, and nothing is non-finite.
TEST_F(PlanViewsTest, DegenerateInputDrawsNoFasteners)
{
    struct TCase
    {
        const char* Name;
        uint8_t Type, Arm;
        uint16_t Rows, Cols;
        size_t Elements; // flange joint, from above
    };
    // Column + band + 2 web faces = 4; cover plates add place, detail, weld strip, leader.
    const TCase Cases[] = {
        {"type 6", 6, 0, 2, 1, 4},
        {"angles arm 2", 1, 2, 2, 1, 4},
        {"angles arm 2 covers", 11, 2, 0, 2, 8},
        {"cover rows 0", 10, 0, 0, 2, 8 + 2},
        {"cover cols 0", 10, 0, 2, 0, 8 + 2},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        S = std::make_unique<Sheet>(670, 400);
        CoverPlates(Case.Rows, Case.Cols);
        C->ConnectionType = Case.Type;
        C->AngleArm = Case.Arm;
        C->PlateBolts->Cols = 0;
        Plan(false, false);
        EXPECT_EQ(S->Elements().size(), Case.Elements);
        EXPECT_TRUE(ElementsOf<TDrawBolt>(*S).empty());
        EXPECT_TRUE(ElementsOf<TDrawDimension>(*S).empty());
        EXPECT_TRUE(ElementsOf<TDrawLeaderWithText>(*S).empty());
        EXPECT_TRUE(AllFinite(*S));
    }
}

// A bolt end's hexagon: seven points, all at one distance from their centre.
bool IsBoltEnd(const TDrawPoints& P)
{
    if (P.Xs.size() != 7)
        return false;
    const TPoint2 M = Centre(P);
    const double R = std::hypot(P.Xs[0] - M.X, P.Ys[0] - M.Y);
    for (size_t k = 1; k < 7; ++k)
        if (std::abs(std::hypot(P.Xs[k] - M.X, P.Ys[k] - M.Y) - R) > 0.5)
            return false;
    return true;
}

using TPoints = std::pair<std::vector<double>, std::vector<double>>;

TPoints Open(const TDrawPoints& P)
{
    TPoints Q{P.Xs, P.Ys};
    if (Q.first.size() > 1 && Q.first.front() == Q.first.back() && Q.second.front() == Q.second.back())
    {
        Q.first.pop_back();
        Q.second.pop_back();
    }
    return Q;
}

// Over the configurations: the fill pass gives, in order, the outline pass's closed
// polylines other than bolt hexagons (a tube column has no fill), every fill is in a part's
// colour, the outline pass has no polygon in a part's colour, and all is finite.
TEST_F(PlanViewsTest, FillPassMatchesOutlinePass)
{
    for (bool Web : {false, true})
        for (uint8_t T : {0, 1, 10, 11})
            for (uint8_t Family : {0, 4, 5})
                for (bool One : {false, true})
                    for (bool Welded : {false, true})
                        for (uint8_t Side : {0, 1})
                        {
                            SCOPED_TRACE(std::string(Web ? "web" : "flange") + " T" + std::to_string(T) + " F" +
                                         std::to_string(Family) + " one " + std::to_string(One) + " welded " +
                                         std::to_string(Welded) + " side " + std::to_string(Side));
                            SetUp();
                            CoverPlates(2, 1);
                            C->ConnectionType = T;
                            C->Support->Family = Family;
                            C->SingleAngle = C->SinglePlate = One;
                            C->UpperCoverWelded = C->LowerCoverWelded = Welded;
                            C->AngleSupportWelded = C->AngleBeamWelded = false;
                            C->WebReinforcement = 1;
                            C->UpperWebStiffener = C->LowerWebStiffener = true;
                            Sheet Outline(670, 400), Fill(670, 400);
                            (Web ? DrawWebPlanView : DrawPlanView)(Side, Outline, *C, 0, 0);
                            (Web ? FillWebPlanView : FillPlanView)(Side, Fill, *C, 0, 0);
                            EXPECT_TRUE(AllFinite(Outline));
                            EXPECT_TRUE(AllFinite(Fill));
                            std::vector<TPoints> Closed, Filled;
                            const bool Tube = !Web && Family == 5;
                            for (const auto& E : Outline.Elements())
                            {
                                if (const auto* P = dynamic_cast<const TDrawPolygon*>(E.get()))
                                {
                                    EXPECT_EQ(P->Color, DrawColors->BoltsColor);
                                }
                                if (!Is<TDrawPolyline>(E.get()))
                                    continue;
                                const auto& P = static_cast<const TDrawPolyline&>(*E);
                                const bool IsClosed = P.Xs.front() == P.Xs.back() && P.Ys.front() == P.Ys.back();
                                if (IsClosed && !IsBoltEnd(P))
                                    Closed.push_back(Open(P));
                            }
                            if (Tube && !Closed.empty())
                                Closed.erase(Closed.begin());
                            for (const auto& E : Fill.Elements())
                            {
                                const auto* P = dynamic_cast<const TDrawPolygon*>(E.get());
                                ASSERT_NE(P, nullptr);
                                // The hole of a box column is the fixed white.
                                EXPECT_TRUE((P->Color >= 2 && P->Color <= 5) || P->Color == 0x00FFFFFF) << P->Color;
                                Filled.push_back(Open(*P));
                            }
                            if (!Tube)
                            {
                                EXPECT_GE(Filled.size(), 3u); // column, band, element at least
                                EXPECT_EQ(Filled, Closed);
                            }
                        }
}

} // namespace
} // namespace quorlin::test
