#include "MendritFixture.h"

using namespace mendrit;
using namespace mendrit::test;

namespace {

class WebPlateView : public TMendritFixture
{
};

// The default plate at (0, 0): 270 x 130, so y_t 65, y_b -65, x_l -135, x_r 135; the left
// half's column chain 25 above the plate (a2 35, a3 60), its row chain 25 left of it (a1 35,
// a 60 and 35 to the lower edge: 130 in all), the bolts row by row, the label from the lowest
// bolt of the first column to 50 below the plate; the overall height 75 right of the plate;
// the right half mirrored with its row chain 37.5 right of the plate.
TEST_F(WebPlateView, DefaultPlateElementByElement)
{
    Fresh();
    DrawWebPlateView(*S, *M, 0, 0);
    EXPECT_EQ(S->Elements().size(), 31u);
    ExpectRows(Describe(*S, true),
               {
                   {"polyline", -135, -65, 135, 65},
                   {"dim", -135, 127.5, 135, 127.5},
                   {"dim", -135, 90, -100, 90},
                   {"dim", -100, 90, -40, 90},
                   {"dim", -160, 65, -160, 30},
                   {"dim", -160, 30, -160, -30},
                   {"dim", -160, -30, -160, -65},
                   {"end", -100, 30, -100, 30},
                   {"end", -40, 30, -40, 30},
                   {"end", -100, -30, -100, -30},
                   {"end", -40, -30, -40, -30},
                   {"label", -100, -30, -100, -115, "M10 - 4.6"},
                   {"dim", 210, 65, 210, -65},
                   {"dim", 100, 90, 135, 90},
                   {"dim", 40, 90, 100, 90},
                   {"dim", 172.5, 65, 172.5, 30},
                   {"dim", 172.5, 30, 172.5, -30},
                   {"dim", 172.5, -30, 172.5, -65},
                   {"end", 100, 30, 100, 30},
                   {"end", 40, 30, 40, 30},
                   {"end", 100, -30, 100, -30},
                   {"end", 40, -30, 40, -30},
                   {"label", 100, -30, 100, -115, "M10 - 4.6"},
               });
    const auto Labels = ElementsOf<TDrawLeaderWithText>(*S);
    ASSERT_EQ(Labels.size(), 2u);
    EXPECT_EQ(Labels[0]->Side, 0); // turned left
    EXPECT_EQ(Labels[1]->Side, 1);
    // Each chain tiles its span: the length 270, the columns 95 from each end, the rows the
    // plate's height 130, the height 130.
    const auto Spans = Chains(*S);
    const std::vector<std::pair<double, size_t>> Expected{{270, 1}, {95, 2}, {130, 3}, {130, 1}, {95, 2}, {130, 3}};
    ASSERT_EQ(Spans.size(), Expected.size());
    for (size_t i = 0; i < Spans.size(); ++i) {
        EXPECT_DOUBLE_EQ(Spans[i].first, Expected[i].first) << i;
        EXPECT_EQ(Spans[i].second, Expected[i].second) << i;
    }
}

// Both halves welded (throat 5): the outline, the length, per half three strips ending at
// the beam ends x = -5 and 5 and a fillet-weld leader at the middle of the top strip
// (-/+67.5, 67.5), the height: 11 elements; the fill is the plate and the strips, left first,
// point for point as their outlines.
TEST_F(WebPlateView, WeldedHalves)
{
    M->WebJoint = {jtWelded, jtWelded};
    Fresh();
    DrawWebPlateView(*S, *M, 0, 0);
    ExpectRows(Describe(*S, true),
               {
                   {"polyline", -135, -65, 135, 65},
                   {"dim", -135, 127.5, 135, 127.5},
                   {"polyline", -135, 65, -5, 70},
                   {"polyline", -135, -70, -5, -65},
                   {"polyline", -140, -65, -135, 65},
                   {"fillet", -67.5, 67.5, 5, 0},
                   {"dim", 210, 65, 210, -65},
                   {"polyline", 5, 65, 135, 70},
                   {"polyline", 5, -70, 135, -65},
                   {"polyline", 135, -65, 140, 65},
                   {"fillet", 67.5, 67.5, 5, 1},
               });
    Sheet Filled(670, 400);
    FillWebPlateView(Filled, *M, 0, 0);
    ASSERT_EQ(Filled.Elements().size(), 7u);
    std::vector<TColor> Colours;
    for (const auto& E : Filled.Elements())
        Colours.push_back(E->Color);
    EXPECT_EQ(Colours, (std::vector<TColor>{4, 5, 5, 5, 5, 5, 5}));
    ExpectFillMatchesOutline(Fills(Filled, true), Contours(*S, true));
    // A bolted plate fills the plate alone.
    M->WebJoint = {jtBolted, jtBolted};
    Fresh();
    FillWebPlateView(*S, *M, 0, 0);
    EXPECT_EQ(S->Elements().size(), 1u);
}

// A group with no rows (set past the setter, as a foreign file could not) or no columns
// draws no bolt, no chain and no label; the rest of the view is drawn. One row and one
// column: the row chain holds a1 and the closing dimension, the column chain a2 alone.
TEST_F(WebPlateView, EmptyAndSingleGroups)
{
    M->WebBolts[0]->Rows = 0;
    M->WebBolts[1]->Cols = 0;
    Fresh();
    DrawWebPlateView(*S, *M, 0, 0);
    ExpectRows(Describe(*S, true), {
                                       {"polyline", -135, -65, 135, 65},
                                       {"dim", -135, 127.5, 135, 127.5},
                                       {"dim", 210, 65, 210, -65},
                                   });
    Fresh();
    DrawFrontView(*S, *M, 0, 0);
    EXPECT_EQ(S->Elements().size(), 39u - 16u); // the web hexagons of both halves gone
    EXPECT_EQ(ElementsOf<TDrawBolt>(*S).size(), 8u);

    M->WebBolts[0]->Rows = 1;
    M->WebBolts[0]->Cols = 1;
    M->WebJoint[1] = jtWelded;
    Fresh();
    DrawWebPlateView(*S, *M, 0, 0);
    const auto Dims = ElementsOf<TDrawDimension>(*S);
    ASSERT_EQ(Dims.size(), 5u);
    EXPECT_DOUBLE_EQ(Dims[1]->X2 - Dims[1]->X1, 35); // a2
    EXPECT_DOUBLE_EQ(Dims[2]->Y1 - Dims[2]->Y2, 35); // a1
    EXPECT_DOUBLE_EQ(Dims[3]->Y1 - Dims[3]->Y2, 95); // to the lower edge
}

} // namespace
