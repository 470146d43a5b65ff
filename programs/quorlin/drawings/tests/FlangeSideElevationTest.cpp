#include "DrawingFixture.h"

using namespace quorlin;
using namespace quorlin::test;

namespace {

class FlangeSideElevation : public TDrawingFixture
{
protected:
    void Angles(bool Single)
    {
        C->ConnectionType = 1;
        C->AngleArm = 0;
        C->SingleAngle = Single;
        C->Angle->Family = 2;
        C->Angle->Height = 100;
        C->Angle->FlangeWidth = 100;
        C->Angle->FlangeThickness = 10;
        C->Angle->Name = "L100x100x10";
        C->Support->Name = "IPE270";
        C->Beam->Name = "IPE270";
        C->AngleSupportWelded = false;
        C->AngleBeamWelded = false;
    }
};

// Two L100x100x10 on IPE270: W = 67.5 - max(3.3 + 100, 67.5) = -35.8, so the band starts
// 35.8 right of X0; one-sided angles draw one angle and clamp web + leg.
TEST_F(FlangeSideElevation, AnglesShiftTheViewAndClampTheWeb)
{
    for (bool Single : {false, true}) {
        Angles(Single);
        S = std::make_unique<Sheet>(670, 400);
        DrawSideView(*S, *C, 700, 50);
        auto* Band = dynamic_cast<const TDrawPolyline*>(S->Elements().at(0).get());
        ASSERT_NE(Band, nullptr);
        ASSERT_EQ(Band->Xs.size(), 13u);
        EXPECT_NEAR(Band->Xs[0], 735.8, 1e-9);
        auto Labels = ElementsOf<TDrawLeaderWithText>(*S);
        EXPECT_EQ(Labels.size(), 1u); // the bolt label once, at the left angle
        auto Texts = ElementsOf<TDrawText>(*S);
        ASSERT_EQ(Texts.size(), 2u);
        EXPECT_EQ(Texts[0]->Text, "1 - IPE270");
        const auto& G = *C->AngleBeamBolts;
        auto Bolts = ElementsOf<TDrawBolt>(*S);
        ASSERT_EQ(Bolts.size(), size_t(G.Rows));
        EXPECT_DOUBLE_EQ(Bolts[0]->Grip, Single ? 6.6 + 10 : 2 * 10 + 6.6);
        // Angle outlines (5-point, 100 wide) in place and on the detail, per angle.
        size_t Legs = 0;
        for (auto* P : ElementsOf<TDrawPolyline>(*S))
            if (Is<TDrawPolyline>(P) && P->Xs.size() == 5 && P->GetMaxX() - P->GetMinX() == 100) ++Legs;
        EXPECT_EQ(Legs, Single ? 2u : 4u);
        // Bolt ends: rows x cols per angle, in place and on the detail.
        const auto& SG = *C->AngleSupportBolts;
        size_t Ends = 0;
        for (auto* P : ElementsOf<TDrawPolyline>(*S))
            if (Is<TDrawPolyline>(P) && IsHexagon(*P)) ++Ends;
        EXPECT_EQ(Ends, size_t(SG.Rows) * SG.Cols * 2 * (Single ? 1 : 2));
        EXPECT_TRUE(AllFinite(*S));
    }
}

// The fill pass repeats the outline's closed contours other than bolt hexagons.
TEST_F(FlangeSideElevation, FillMatchesOutline)
{
    for (uint8_t T : {0, 1, 10, 11})
        for (bool Welded : {false, true})
            for (bool Single : {false, true}) {
                Angles(Single);
                C->ConnectionType = T;
                C->SinglePlate = Single;
                C->AngleSupportWelded = Welded;
                Sheet Fill(670, 400), Outline(670, 400);
                FillSideView(Fill, *C, 700, 50);
                DrawSideView(Outline, *C, 700, 50);
                SCOPED_TRACE(testing::Message() << int(T) << Welded << Single);
                EXPECT_EQ(Fills(Fill).size(), Fill.Elements().size());
                ExpectFillMatchesOutline(Fills(Fill), Contours(Outline));
                EXPECT_TRUE(AllFinite(Outline));
            }
}

} // namespace
