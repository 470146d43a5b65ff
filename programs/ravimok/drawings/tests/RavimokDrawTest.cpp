// The plate-joint sheet read back from its element list: the default splice row by row, the
// counts of a larger bolt group, break marks, the front joint's face width and plates, the
// fill switch and colours, the bolt label's rounding, and the groups no file gives.
//
// Unless a test says otherwise: the PN-90 defaults, plate 270 x 130 x 10, element 10 thick,
// lap 70, one plate, bolted 2 x 1 with the default M10 "4.6" (s 16), e1 = e2 = 35, p1 = 60.
// So W = 230, S = 120, b_m = 2.5; the side view at (805, 115), the plan view at (50, 280);
// in the front view the plate from x 50 and the detail from x 420 (50 + 270 + 100), both
// from y 50 to 180.
#include "DrawingProbe.h"

#include <limits>
#include <memory>
#include <stdexcept>

#include "RavimokDraw.h"

using namespace sheettest;
using namespace ravimok;

namespace {

class RavimokDrawTest : public TSheetFixture
{
protected:
    std::unique_ptr<TRavimokPN90> C;

    void SetUp() override
    {
        TSheetFixture::SetUp();
        DrawColors->IsSolid = false;
        DrawColors->DimensionsColor = 0x000007;
        C = std::make_unique<TRavimokPN90>();
    }
    void Fresh() { S = std::make_unique<Sheet>(670, 400); }
    void Compose()
    {
        Fresh();
        C->UpdateGeometry();
        DrawConnection(*S, *C);
    }
    size_t Count(const std::string& Kind) const
    {
        size_t n = 0;
        for (const TRow& R : Describe(*S)) n += R.Kind == Kind;
        return n;
    }
    size_t SideBolts(uint8_t Orientation) const
    {
        size_t n = 0;
        for (auto* B : ElementsOf<TDrawBolt>(*S)) n += B->Orientation == Orientation;
        return n;
    }
};

TEST_F(RavimokDrawTest, DefaultSpliceSheetRowByRow)
{
    EXPECT_EQ(ElementWidth(*C), 230);
    EXPECT_EQ(SpliceElementLength(*C), 120);
    EXPECT_EQ(EdgeBreak(*C), 2.5);
    EXPECT_EQ(SideX(*C), 805); // 2 * 270 + 250 + 10 / 2 + 10
    EXPECT_EQ(SideY(*C), 115);
    EXPECT_EQ(PlanX(*C), 50);
    EXPECT_EQ(PlanY(*C), 280);

    Compose();
    const auto Rows = Describe(*S);
    ASSERT_EQ(Rows.size(), 27u); // 22 of the views, the frame and the title
    ExpectRows({Rows.begin(), Rows.begin() + 23},
               {
                   // Front view: the element with its marks of 10 (left edge and both long
                   // edges), the plate, the detail and its two dimensions.
                   {"polyline", -10, -10, 120, 240},
                   {"polyline", 50, 50, 320, 180},
                   {"polyline", 420, 50, 690, 180},
                   {"dim", 420, 230, 690, 230},
                   {"dim", 715, 50, 715, 180},
                   // Rows at 180 - 35 and 180 - 95, in the plate and in the detail.
                   {"end", 85, 145, 85, 145},
                   {"end", 455, 145, 455, 145},
                   {"end", 85, 85, 85, 85},
                   {"end", 455, 85, 455, 85},
                   {"dim", 395, 180, 395, 145},
                   {"dim", 395, 145, 395, 85},
                   {"dim", 395, 85, 395, 50},
                   {"dim", 420, 205, 455, 205},
                   {"dim", 455, 205, 690, 205},
                   {"label", 455, 85, 455, 0, "M10 - 4.6"},
                   // Side view: a bolt a row first (clamp 20 from the element's far face),
                   // then the element with marks of 2.5 and the plate.
                   {"bolt", 810, 145, 20, 0},
                   {"bolt", 810, 85, 20, 0},
                   {"polyline", 800, -2.5, 810, 232.5},
                   {"polyline", 790, 50, 800, 180},
                   // Plan view: the bolt of the column, the plate, the element from x 0 with
                   // its mark on the left edge.
                   {"bolt", 85, 280, 20, 2},
                   {"polyline", 50, 280, 320, 290},
                   {"polyline", -2.5, 290, 120, 300},
                   // The frame follows.
                   {"line", Rows[22].X1, Rows[22].Y1, Rows[22].X2, Rows[22].Y2},
               });

    // The frame 15 outside everything drawn, the title 10 above it at half the drawn width
    // measured from x = 0: kept although the marks reach x = -10, so it is not centred.
    const TBox V = ViewsBox(*S, S->Elements().size() - 5);
    EXPECT_EQ(V.MinX, -10);
    ExpectSheetFrame(*S, 15, 10, C->CategoryText(), 15);
    EXPECT_TRUE(AllFinite(*S));
}

TEST_F(RavimokDrawTest, TwoRowsThreeColumnsCountBoltsAndChains)
{
    C->Bolts->Rows = 2;
    C->Bolts->Cols = 3;
    Compose();
    EXPECT_EQ(Count("end"), 12u);
    EXPECT_EQ(SideBolts(0), 2u);
    EXPECT_EQ(SideBolts(2), 3u);
    // The detail's l_p and h_p, then the vertical chain in 3 parts and the horizontal in 4.
    EXPECT_EQ(Chains(*S), (std::vector<std::pair<double, size_t>>{{270, 1}, {130, 1}, {130, 3}, {270, 4}}));
    for (auto* D : ElementsOf<TDrawDimension>(*S)) EXPECT_EQ(D->Color, 7);
}

TEST_F(RavimokDrawTest, BreakMarksFollowTheElementThickness)
{
    C->Fastening = fsWelded; // no bolts before the side view's element
    for (auto [t2, m] : {std::pair{60.0, 10.0}, {20.0, 5.0}, {10.0, 2.5}}) {
        SCOPED_TRACE(t2);
        C->ElementThickness = t2;
        EXPECT_EQ(EdgeBreak(*C), m);
        Fresh();
        DrawSideView(*S, *C, 0, 0);
        const auto Rows = Describe(*S);
        EXPECT_DOUBLE_EQ(Rows[0].Y2, 115 + m); // W / 2 and the mark
        Fresh();
        DrawFrontView(*S, *C, 0, 0);
        EXPECT_DOUBLE_EQ(Describe(*S)[0].X1, -10); // seen face-on: always 10
    }
}

TEST_F(RavimokDrawTest, FrontJointFaceWidthAndPlates)
{
    struct TCase
    {
        bool OneSided;
        uint8_t Kind;
        double f;
        std::vector<std::pair<double, double>> Plates; // x from the face's left edge
    };
    // f: 2 tp + 100 + 4 aw, 3 tp + 100, tp + 100 + 2 aw, tp + 100 with tp 10 and aw 5.
    const TCase Cases[] = {
        {false, 0, 140, {{55, 65}, {75, 85}}},
        {false, 1, 130, {{50, 60}, {70, 80}}},
        {true, 0, 120, {{55, 65}}},
        {true, 1, 110, {{50, 60}}},
    };
    C->JointType = jtFront;
    C->FrontWeld->Throat = 5;
    for (const TCase& K : Cases) {
        SCOPED_TRACE(K.f);
        C->OneSided = K.OneSided;
        C->FrontWeld->Kind = K.Kind;
        EXPECT_EQ(FrontFaceWidth(*C), K.f);
        Fresh();
        DrawSideView(*S, *C, 0, 0);
        const auto Rows = Describe(*S);
        ASSERT_EQ(Rows.size(), 1 + K.Plates.size());
        // Marks of 10 on all four edges.
        ExpectRows({Rows[0]}, {{"polyline", -10, -125, K.f + 10, 125}});
        for (size_t i = 0; i < K.Plates.size(); ++i)
            ExpectRows({Rows[1 + i]}, {{"polyline", K.Plates[i].first, -65, K.Plates[i].second, 65}});

        // The plan view places them alike across f, beside the element edge-on.
        Fresh();
        DrawPlanView(*S, *C, 0, 0);
        const auto Plan = Describe(*S);
        ASSERT_EQ(Plan.size(), 1 + K.Plates.size());
        ExpectRows({Plan[0]}, {{"polyline", 0, -2.5, 10, K.f + 2.5}});
        for (size_t i = 0; i < K.Plates.size(); ++i)
            ExpectRows({Plan[1 + i]}, {{"polyline", 10, K.Plates[i].first, 280, K.Plates[i].second}});

        // The weld leader at the detail's weld, to the left: x4 = 10 + 270 + 100.
        Fresh();
        DrawFrontView(*S, *C, 0, 0);
        ExpectRows({Describe(*S).back()}, {{K.Kind == 0 ? "fillet" : "butt", 382.5, 115, 5, 0}});
    }
}

TEST_F(RavimokDrawTest, WeldedSpliceDrawsTheWeldsTwiceAndOneLeader)
{
    C->Fastening = fsWelded;
    C->SpliceWelds->Throat = 4;
    Fresh();
    DrawFrontView(*S, *C, 0, 0);
    const auto Rows = Describe(*S);
    ASSERT_EQ(Rows.size(), 12u);
    ExpectRows({Rows.begin() + 5, Rows.end()}, {
                                                    {"polyline", 46, 50, 50, 180},
                                                    {"polyline", 50, 46, 120, 50},
                                                    {"polyline", 50, 180, 120, 184},
                                                    {"polyline", 416, 50, 420, 180},
                                                    {"polyline", 420, 46, 490, 50},
                                                    {"polyline", 420, 180, 490, 184},
                                                    {"fillet", 455, 182, 4, 1},
                                                });
}

TEST_F(RavimokDrawTest, FillSwitchAndColours)
{
    Compose();
    for (auto* P : ElementsOf<TDrawPolygon>(*S)) EXPECT_TRUE(IsHexagon(*P)) << "only bolt ends fill when off";

    DrawColors->IsSolid = true;
    C->Fastening = fsWelded;
    Compose();
    auto* First = dynamic_cast<const TDrawPolygon*>(S->Elements().front().get());
    ASSERT_NE(First, nullptr);
    EXPECT_EQ(First->Color, 2); // the main colour
    std::vector<TColor> Colours;
    for (auto* P : ElementsOf<TDrawPolygon>(*S)) Colours.push_back(P->Color);
    // Front: element, plate, detail, three welds twice; side: element, plate; plan: plate,
    // element.
    EXPECT_EQ(Colours, (std::vector<TColor>{2, 4, 4, 5, 5, 5, 5, 5, 5, 2, 4, 4, 2}));
    for (auto* P : ElementsOf<TDrawPolyline>(*S)) {
        EXPECT_EQ(P->Color, 1);
        EXPECT_EQ(P->Style, 0);
    }
}

TEST_F(RavimokDrawTest, BoltLabelRoundsHalvesToEven)
{
    for (auto [d, Text] : {std::pair{22.5, "M22 - 4.6"}, {23.5, "M24 - 4.6"}}) {
        C->Bolts->Bolt->Diameter = d;
        Compose();
        const auto Labels = ElementsOf<TDrawLeaderWithText>(*S);
        ASSERT_EQ(Labels.size(), 1u);
        EXPECT_EQ(Labels[0]->Text, Text);
    }
}

TEST_F(RavimokDrawTest, NoRowsDrawNoBoltAndNoChainAndNothingWraps)
{
    for (int Case = 0; Case < 2; ++Case) {
        SCOPED_TRACE(Case);
        C = std::make_unique<TRavimokPN90>();
        // Never read from a file; set here to show the counts do not wrap.
        if (Case == 0) C->Bolts->Rows = 0;
        if (Case == 1) C->Bolts->Cols = 0;
        Compose();
        EXPECT_EQ(Count("end"), 0u);
        EXPECT_TRUE(ElementsOf<TDrawBolt>(*S).empty());
        EXPECT_TRUE(ElementsOf<TDrawLeaderWithText>(*S).empty());
        EXPECT_EQ(ElementsOf<TDrawDimension>(*S).size(), 2u); // the detail's l_p and h_p
        EXPECT_TRUE(AllFinite(*S));
    }
}

TEST_F(RavimokDrawTest, NonFiniteSizeRaisesAndTheListIsUnchanged)
{
    C->Bolts->Bolt->HeadHeight = std::numeric_limits<double>::quiet_NaN(); // read only in the side view
    Fresh();
    EXPECT_THROW(DrawConnection(*S, *C), std::invalid_argument);
    EXPECT_TRUE(S->Elements().empty());
}

} // namespace
