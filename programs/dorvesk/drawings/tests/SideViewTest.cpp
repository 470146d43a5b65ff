// The end views of fixture A, hand-computed: the left view at X = -237.5 (its plate from -305
// to -170, b_p = 135), the second picture centred on R0 = X - 150 - 135 = -522.5, the plate
// from -105 to 255, rows at 215, 135 and -45, w1 = 70; the projections dimensioned at
// x_d = X + 67.5 + 37.5 = -132.5 and the rows at x_b = R0 + 67.5 + 37.5 = -417.5.
#include <cmath>
#include <numbers>

#include "DorveskFixture.h"

using namespace dorvesk;
using namespace dorvesk::test;

namespace {

class DorveskSideView : public TDorveskFixture
{
protected:
    std::vector<TRow> Only(const std::string& Kind)
    {
        std::vector<TRow> R;
        for (const auto& Row : Describe(*S))
            if (Row.Kind == Kind) R.push_back(Row);
        return R;
    }
};

TEST_F(DorveskSideView, LeftBeamWithTheBoltLayout)
{
    DrawSideView(0, *S, *J, -237.5, 50);
    const auto Lines = ElementsOf<TDrawPolyline>(*S);
    ASSERT_GE(Lines.size(), 3u);
    EXPECT_EQ(Lines[0]->Xs, (std::vector<double>{-305, -305, -170, -170, -305}));
    EXPECT_EQ(Lines[0]->Ys, (std::vector<double>{-105, 255, 255, -105, -105}));
    ExpectRows({Describe(*S)[1], Describe(*S)[2]},
               {{"polyline", -590, -105, -455, 255}, {"polyline", -305, -85, -170, 185}});
    ExpectRows(Only("dim"), {
                                {"dim", -132.5, 255, -132.5, 185},   // D = Ep1
                                {"dim", -132.5, -85, -132.5, -105},  // E = Ep2
                                {"dim", -557.5, 280, -487.5, 280},   // w1
                                {"dim", -590, 280, -557.5, 280},     // edge
                                {"dim", -487.5, 280, -455, 280},     // edge
                                {"dim", -590, 330, -455, 330},       // plate width
                                {"dim", -417.5, 255, -417.5, 215},   // a1
                                {"dim", -417.5, 215, -417.5, 135},   // spacings
                                {"dim", -417.5, 135, -417.5, -45},
                                {"dim", -417.5, -45, -417.5, -105},  // the rest below the last row
                                {"dim", -615, 255, -615, -105},      // plate height
                            });
    const auto Label = Only("label");
    ASSERT_EQ(Label.size(), 1u);
    ExpectRows(Label, {{"label", -557.5, -45, -557.5, -155, "M10 - " + J->Bolts->Bolt->Name}});
    // Two heads on the plate and two on the second picture in each row.
    const auto Ends = Only("end");
    ASSERT_EQ(Ends.size(), 12u);
    EXPECT_NEAR(Ends[0].X1, -272.5, 1e-9);
    EXPECT_NEAR(Ends[2].X1, -557.5, 1e-9);
    EXPECT_NEAR(Ends[4].Y1, 135, 1e-9);
    // Flange welds: symbols at the flange edge, strips above and below the flange.
    const auto Fillets = Only("fillet");
    ASSERT_EQ(Fillets.size(), 3u);
    ExpectRows(Fillets, {{"fillet", -305, 185 + 3.5, 7, 0}, {"fillet", -305, -85 - 3.5, 7, 0},
                         {"fillet", -237.5 - (5 + 6.6) / 2, 50, 5, 0}});
}

TEST_F(DorveskSideView, RightBeamHasNoSecondPictureNorLayout)
{
    DrawSideView(1, *S, *J, 337.5, 50);
    EXPECT_TRUE(Only("label").empty());
    EXPECT_EQ(Only("end").size(), 6u);
    ExpectRows(Only("dim"), {{"dim", 442.5, 255, 442.5, 185}, {"dim", 442.5, -85, 442.5, -105}});
    // The plate and the section, then the eight weld strips.
    EXPECT_EQ(Contours(*S, true).size(), 10u);
}

// The cases of the layout and of the section, each against what changes.
TEST_F(DorveskSideView, LayoutCases)
{
    {
        SCOPED_TRACE("one row of four");
        J->Bolts->BoltsInRow.SetItem(1, 4);
        Fresh();
        DrawSideView(0, *S, *J, -237.5, 50);
        // w1, both w2 and both edges tile the plate width at y 280.
        std::vector<TRow> Top;
        for (const auto& R : Only("dim"))
            if (R.Y1 == 280) Top.push_back(R);
        ExpectRows(Top, {{"dim", -557.5, 280, -487.5, 280},
                         {"dim", -587.5, 280, -557.5, 280},
                         {"dim", -487.5, 280, -457.5, 280},
                         {"dim", -590, 280, -587.5, 280},
                         {"dim", -457.5, 280, -455, 280}});
        const auto Ends = Only("end");
        ASSERT_EQ(Ends.size(), 16u);
        // Only the middle row has the outer heads.
        EXPECT_NEAR(Ends[8].X1, -237.5 - 35 - 30, 1e-9);
        EXPECT_NEAR(Ends[8].Y1, 135, 1e-9);
        J->Bolts->BoltsInRow.SetItem(1, 2);
    }
    {
        SCOPED_TRACE("no projection above, a negative one below");
        J->Ep1 = 0;
        J->Ep2 = -5;
        Fresh();
        DrawSideView(0, *S, *J, -237.5, 50);
        for (const auto& R : Only("dim")) EXPECT_NE(R.X1, -132.5);
        J->Ep1 = 70;
        J->Ep2 = 20;
    }
    {
        SCOPED_TRACE("M20");
        J->Bolts->Bolt->SetDiameter(20);
        Fresh();
        DrawSideView(0, *S, *J, -237.5, 50);
        const auto Label = Only("label");
        ASSERT_EQ(Label.size(), 1u);
        EXPECT_EQ(Label[0].Text, "M20 - " + J->Bolts->Bolt->Name);
    }
    {
        SCOPED_TRACE("a beam sloping by 10 degrees");
        J->Angles[0] = 10;
        Fresh();
        DrawSideView(0, *S, *J, -237.5, 50);
        const auto Section = Describe(*S)[2];
        EXPECT_NEAR(Section.Y2 - Section.Y1, 270 / std::cos(10 * std::numbers::pi / 180), 1e-9);
        EXPECT_NEAR(270 / std::cos(10 * std::numbers::pi / 180) / 270, 1.0154, 1e-4);
        EXPECT_NEAR(Section.X2 - Section.X1, 135, 1e-9);
    }
    {
        SCOPED_TRACE("welded");
        J->Angles[0] = 0;
        J->JointKind = jkWelded;
        Fresh();
        DrawSideView(0, *S, *J, -237.5, 50);
        EXPECT_TRUE(Only("end").empty());
        EXPECT_TRUE(Only("label").empty());
        EXPECT_EQ(Only("dim").size(), 2u);
    }
}

// A lower bracket's flange weld symbol stands at the beam's flange edge (b = 135), not at the
// bracket's (b_f = 100); the bracket stands on its flange below the beam.
TEST_F(DorveskSideView, LowerBracketWeldSymbolAtTheBeamFlange)
{
    J->LowerFlangeElements[0] = feBracket;
    auto& Br = *J->LowerBrackets[0];
    Br.SetBf(100);
    Br.SetTf(10);
    DrawSideView(0, *S, *J, -237.5, 50);
    const auto Fillets = Only("fillet");
    ASSERT_EQ(Fillets.size(), 5u);
    const double B = -85 - 150; // bottom - H, no slope so cos theta' = cos atan(150 / 250)
    const double ct = std::cos(std::atan(150.0 / 250.0));
    EXPECT_NEAR(Fillets[3].X1, -237.5 - 67.5, 1e-9);
    EXPECT_NEAR(Fillets[3].Y1, B + 10 / ct + J->Welds[0]->awbfl / 2, 1e-9);
}

// Fault: no bolt rows (a state the invariant forbids but a caller could leave) draws no heads,
// no row dimensions and no callout, and a spacing missing from the list is never read.
TEST_F(DorveskSideView, NoRowsDrawNoBolts)
{
    J->Bolts->Rows = 0;
    J->Bolts->RowSpacings.SetCount(0);
    J->Bolts->BoltsInRow.SetCount(0);
    DrawSideView(0, *S, *J, -237.5, 50);
    EXPECT_TRUE(Only("end").empty());
    EXPECT_TRUE(Only("label").empty());
    for (const auto& R : Only("dim")) EXPECT_NE(R.X1, -615) << "no plate height without rows";
    Fresh();
    DrawFrontView(*S, *J, 50, 50);
    EXPECT_TRUE(ElementsOf<TDrawBolt>(*S).empty());

    J->Bolts->Rows = 3;
    J->Bolts->RowSpacings.SetCount(1);
    J->Bolts->RowSpacings.SetItem(0, 80);
    J->Bolts->BoltsInRow.SetCount(3);
    Fresh();
    DrawSideView(1, *S, *J, 337.5, 50);
    EXPECT_EQ(Only("end").size(), 4u);
}

// The fill pass: plates, the section, the eight weld strips, each over its outline.
TEST_F(DorveskSideView, FillRepeatsTheOutlines)
{
    J->UpperFlangeElements[0] = feStiffener;
    J->LowerFlangeElements[0] = feBracket;
    FillSideView(0, *S, *J, -237.5, 50);
    const auto F = Fills(*S, true);
    EXPECT_EQ(F.size(), S->Elements().size());
    ASSERT_GE(F.size(), 11u);
    EXPECT_EQ(F[0]->Color, 4);
    EXPECT_EQ(F[1]->Color, 4);
    EXPECT_EQ(F[2]->Color, 3);
    for (size_t k = 3; k < 11; ++k) EXPECT_EQ(F[k]->Color, 5) << k;
    Sheet Outline(670, 400);
    DrawSideView(0, Outline, *J, -237.5, 50);
    ExpectFillMatchesOutline(F, Contours(Outline, true));
}

} // namespace
