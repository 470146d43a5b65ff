#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "Draw2dFixture.h"

using namespace ui::draw2d;
using TKind = RecordingCanvas::TKind;
using TPrimitive = RecordingCanvas::TPrimitive;

namespace {

using TElements = draw2dtest::TDrawFixture;

// World 0..100 square in 200 x 200 pixels: x -> 2x, y -> 200 - 2y.
TDrawSettings Square()
{
    TDrawSettings S(200, 200);
    S.SetMinX(0);
    S.SetMaxX(100);
    S.SetMinY(0);
    S.SetMaxY(100);
    return S;
}

std::vector<TPrimitive> OfKind(const RecordingCanvas& C, TKind Kind)
{
    std::vector<TPrimitive> Found;
    for (const TPrimitive& P : C.Primitives)
        if (P.Kind == Kind)
            Found.push_back(P);
    return Found;
}

} // namespace

TEST_F(TElements, BoltExtentsFollowTheOrientation)
{
    struct TCase
    {
        uint8_t Orientation;
        double X, Y;
        double MinX, MaxX, MinY, MaxY;
    };
    // d 16, k 10, w 24, Grip 20.
    const TCase Cases[] = {
        {0, 100, 0, 70, 110, -12, 12},   // X - Grip - k .. X + k
        {1, 0, 100, -12, 12, 70, 110},   // Y - Grip - k .. Y + k
        {2, 0, 100, -12, 12, 90, 130},   // Y - k .. Y + Grip + k
        {3, 100, 100, 0, 0, 0, 0},       // unknown: everything 0, nothing drawn
    };
    const TDrawSettings S = Square();
    for (const TCase& C : Cases) {
        const TDrawBolt Bolt(C.Orientation, C.X, C.Y, 16, 10, 24, 20, S, 0, 0xABABAB);
        EXPECT_EQ(Bolt.GetMinX(), C.MinX) << int(C.Orientation);
        EXPECT_EQ(Bolt.GetMaxX(), C.MaxX) << int(C.Orientation);
        EXPECT_EQ(Bolt.GetMinY(), C.MinY) << int(C.Orientation);
        EXPECT_EQ(Bolt.GetMaxY(), C.MaxY) << int(C.Orientation);
        RecordingCanvas Canvas;
        Bolt.Draw(Canvas);
        EXPECT_EQ(Canvas.Primitives.size(), C.Orientation > 2 ? 0u : 6u) << int(C.Orientation);
    }
    // The shank runs k beyond the nut, outside the extents.
    const TDrawBolt Bolt(0, 100, 0, 16, 10, 24, 20, S, 0, 0);
    EXPECT_EQ(Bolt.Parts().at(1).X1, 60);
}

TEST_F(TElements, DimensionTextsAndDirections)
{
    struct TCase
    {
        double X1, Y1, X2, Y2;
        const char* Flat;    // the unrotated text, or "" for none
        const char* Rotated; // the text turned by 90 degrees, or ""
    };
    const TCase Cases[] = {
        {0, 0, 1234.4, 0, "1234", ""},
        {0, 500, 0, 0, "", "500"},
        {0, 0, 12.5, 0, "13", ""}, // "%.0f" rounds a tie away from zero
        {0, 0, 0, 0, "0", "0"},    // both directions are tested on their own
        {0, 0, 100, 100, "", ""},  // oblique: nothing
        {0, 0, 100, 5e-7, "100", ""},
        {0, 0, 5e-8, 100, "", "100"},
    };
    const TDrawSettings S = Square();
    for (const TCase& C : Cases) {
        SCOPED_TRACE(std::string(C.Flat) + "/" + C.Rotated);
        const TDrawDimension Dimension(S, C.X1, C.Y1, C.X2, C.Y2, 0);
        RecordingCanvas Canvas;
        Dimension.Draw(Canvas);
        const auto Flat = OfKind(Canvas, TKind::Text);
        const auto Rotated = OfKind(Canvas, TKind::RotatedText);
        ASSERT_EQ(Flat.size(), *C.Flat ? 1u : 0u);
        ASSERT_EQ(Rotated.size(), *C.Rotated ? 1u : 0u);
        if (*C.Flat) {
            EXPECT_EQ(Flat[0].Text, C.Flat);
        }
        if (*C.Rotated) {
            EXPECT_EQ(Rotated[0].Text, C.Rotated);
            EXPECT_EQ(Rotated[0].Angle, 90);
        }
        // The line and four ticks per direction.
        EXPECT_EQ(OfKind(Canvas, TKind::Line).size(), 5u * (Flat.size() + Rotated.size()));
    }
}

TEST_F(TElements, DimensionDrawsInItsColourWithAThinPenAndPutsThePenBack)
{
    const TDrawSettings S = Square();
    const TColor Dim = RGB(200, 0, 0);
    RecordingCanvas Canvas;
    // What a highlighted line or a dotted polyline might have left.
    Canvas.Pen = TPen{RGB(85, 85, 85), psDot, 5};
    Canvas.Font = TFont{"Courier", RGB(1, 1, 1)};

    // Horizontal from (0, 50) to (12.5, 50): pixels 0..25 on row 100. Text "13" is 12 px wide,
    // so it starts at Round((25 - 12) / 2) = Round(6.5) = 6 (ties to even), 13 px above.
    const TDrawDimension Across(S, 0, 50, 12.5, 50, Dim);
    Across.Draw(Canvas);
    const auto Lines = OfKind(Canvas, TKind::Line);
    ASSERT_EQ(Lines.size(), 5u);
    EXPECT_EQ(Lines[0].Points, (std::vector<TPoint>{{-5, 100}, {30, 100}}));
    EXPECT_EQ(Lines[1].Points, (std::vector<TPoint>{{0, 95}, {0, 105}}));
    EXPECT_EQ(Lines[2].Points, (std::vector<TPoint>{{-3, 103}, {4, 96}}));
    EXPECT_EQ(Lines[4].Points, (std::vector<TPoint>{{22, 103}, {29, 96}}));
    for (const TPrimitive& Line : Lines)
        EXPECT_EQ(Line.Pen, (TPen{Dim, psSolid, 1}));
    const auto Text = OfKind(Canvas, TKind::Text).at(0);
    EXPECT_EQ(Text.Points[0], (TPoint{6, 87}));
    EXPECT_EQ(Text.Font, (TFont{"Tahoma", Dim}));
    EXPECT_EQ(Text.Brush.Style, TBrushStyle::Clear);
    // The pen and the font colour come back; brush clear and the font name stay.
    EXPECT_EQ(Canvas.Pen, (TPen{RGB(85, 85, 85), psDot, 5}));
    EXPECT_EQ(Canvas.Font, (TFont{"Tahoma", RGB(1, 1, 1)}));
    EXPECT_EQ(Canvas.Brush.Style, TBrushStyle::Clear);

    // Vertical from (50, 100) down to (50, 0): column 100, rows 0..200. "100" is 18 px wide:
    // the turned text starts at x = 100 - 13 and y = Round((200 + 18) / 2) = 109.
    RecordingCanvas Up;
    const TDrawDimension Along(S, 50, 100, 50, 0, Dim);
    Along.Draw(Up);
    EXPECT_EQ(OfKind(Up, TKind::Line).at(0).Points, (std::vector<TPoint>{{100, -5}, {100, 205}}));
    EXPECT_EQ(OfKind(Up, TKind::Line).at(2).Points, (std::vector<TPoint>{{97, -3}, {104, 4}}));
    EXPECT_EQ(OfKind(Up, TKind::RotatedText).at(0).Points[0], (TPoint{87, 109}));
}

TEST_F(TElements, FilletLeaderKneeSymbolAndTextOnBothSides)
{
    const TDrawSettings S = Square();
    // Leader at (50, 50) with throat 4, text "4" 6 px wide and 13 high. Side 0: the knee is
    // (ToScreenX(48) - 5, ToScreenY(52) - 5) = (91, 91) and x0 = 91 - 6 - 17 = 68.
    // Side 1: the knee is (ToScreenX(52) + 5, 91) = (109, 91) and x0 = 111.
    struct TCase
    {
        uint8_t Side;
        TPoint Knee;
        std::vector<TPoint> Triangle;
        TPoint TextAt;
        std::vector<TPoint> Reference;
    };
    const TCase Cases[] = {
        {0, {91, 91}, {{68, 91}, {83, 76}, {83, 91}, {68, 91}}, {85, 78}, {{66, 91}, {91, 91}}},
        {1, {109, 91}, {{111, 91}, {126, 76}, {126, 91}, {111, 91}}, {128, 78}, {{109, 91}, {136, 91}}},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(int(C.Side));
        const TDrawLeaderFillet Leader(C.Side, 50, 50, 4, S);
        EXPECT_EQ(Leader.Knee(), C.Knee);
        RecordingCanvas Canvas;
        Canvas.Pen.Color = RGB(85, 85, 85);
        Leader.Draw(Canvas);
        const auto Lines = OfKind(Canvas, TKind::Line);
        ASSERT_EQ(Lines.size(), 2u);
        EXPECT_EQ(Lines[0].Points, (std::vector<TPoint>{{100, 100}, C.Knee}));
        EXPECT_EQ(Lines[1].Points, C.Reference);
        EXPECT_EQ(OfKind(Canvas, TKind::Polyline).at(0).Points, C.Triangle);
        const auto Text = OfKind(Canvas, TKind::Text).at(0);
        EXPECT_EQ(Text.Text, "4");
        EXPECT_EQ(Text.Points[0], C.TextAt);
        // Black pen and clear brush are left for the next element.
        EXPECT_EQ(Canvas.Pen.Color, 0);
        EXPECT_EQ(Canvas.Brush.Style, TBrushStyle::Clear);
    }
}

TEST_F(TElements, LeaderValuesAreShortestTexts)
{
    const TDrawSettings S = Square();
    struct TCase
    {
        double Value;
        const char* Text;
    };
    for (const TCase& C : {TCase{4, "4"}, TCase{3.5, "3.5"}, TCase{0.1 + 0.2, "0.3"}}) {
        RecordingCanvas Fillet, Butt;
        TDrawLeaderFillet(0, 50, 50, C.Value, S).Draw(Fillet);
        TDrawLeaderButt(1, 50, 50, C.Value, S).Draw(Butt);
        EXPECT_EQ(OfKind(Fillet, TKind::Text).at(0).Text, C.Text);
        EXPECT_EQ(OfKind(Butt, TKind::Text).at(0).Text, C.Text);
    }
}

TEST_F(TElements, ButtLeaderDrawsTheOpenV)
{
    const TDrawSettings S = Square();
    // Knees as for the fillet leader with the value 4 in place of the throat.
    RecordingCanvas Left, Right;
    TDrawLeaderButt(0, 50, 50, 4, S).Draw(Left);
    TDrawLeaderButt(1, 50, 50, 4, S).Draw(Right);
    EXPECT_EQ(OfKind(Left, TKind::Polyline).at(0).Points, (std::vector<TPoint>{{68, 76}, {75, 91}, {82, 76}}));
    EXPECT_EQ(OfKind(Right, TKind::Polyline).at(0).Points, (std::vector<TPoint>{{104, 76}, {111, 91}, {118, 76}}));
    EXPECT_EQ(OfKind(Right, TKind::Text).at(0).Points[0], (TPoint{128, 78}));
}

TEST_F(TElements, LeaderWithTextShelvesAreAsymmetricAndLengthenedByTheText)
{
    const TDrawSettings S = Square();
    // From (10, 10) to (20, 30); "ABC" is 18 px wide, 13 high.
    const TDrawLeaderWithText Right(1, 10, 10, 20, 30, "ABC", S);
    const TDrawLeaderWithText Left(0, 10, 10, 20, 30, "ABC", S);
    EXPECT_EQ(Right.X2, 70); // X1 + 50
    EXPECT_EQ(Left.X2, -5);  // X1 - 25
    EXPECT_EQ(Right.GetMaxX(), 70);
    EXPECT_EQ(Left.GetMinX(), -5);

    RecordingCanvas R, L;
    Right.Draw(R);
    Left.Draw(L);
    // Third point: ToScreenX(70) = 140 moved right by 18; ToScreenX(-5) = -10 moved left.
    EXPECT_EQ(OfKind(R, TKind::Polyline).at(0).Points, (std::vector<TPoint>{{20, 180}, {40, 140}, {158, 140}}));
    EXPECT_EQ(OfKind(L, TKind::Polyline).at(0).Points, (std::vector<TPoint>{{20, 180}, {40, 140}, {-28, 140}}));
    // On the shelf: 5 px in from its start, text height + 1 above it.
    EXPECT_EQ(OfKind(R, TKind::Text).at(0).Points[0], (TPoint{45, 126}));
    EXPECT_EQ(OfKind(L, TKind::Text).at(0).Points[0], (TPoint{-23, 126}));
}

TEST_F(TElements, StateLeftByOneElementIsWhatTheNextFinds)
{
    const TDrawSettings S = Square();
    const TColor Green = 0x00FF00, Fill = RGB(171, 171, 171);
    const TDrawPolygon Plate({0, 10, 10}, {0, 0, 10}, Green, S);
    const TDrawBolt Bolt(0, 50, 50, 16, 10, 24, 20, S, 0, Fill);

    // After the polygon: its pen colour is put back, the brush is white and solid.
    RecordingCanvas A;
    A.Pen.Color = RGB(85, 85, 85);
    Plate.Draw(A);
    EXPECT_EQ(A.Primitives.at(0).Pen.Color, Green);
    EXPECT_EQ(A.Primitives.at(0).Brush, (TBrush{Green, TBrushStyle::Solid}));
    Bolt.Draw(A);
    const auto Fills = OfKind(A, TKind::Rectangle);
    ASSERT_EQ(Fills.size(), 3u);
    for (const TPrimitive& F : Fills) {
        EXPECT_EQ(F.Pen.Color, RGB(85, 85, 85)); // the canvas's pen, not the bolt's colour
        EXPECT_EQ(F.Brush, (TBrush{Fill, TBrushStyle::Solid}));
    }
    // The shank: x 50 - 20 - 2 * 10 = 10 .. 50, y 50 -+ 8 -> pixels (20, 116) .. (100, 84).
    EXPECT_EQ(Fills[1].Points, (std::vector<TPoint>{{20, 116}, {100, 84}}));
    const auto Outlines = OfKind(A, TKind::Polyline);
    ASSERT_EQ(Outlines.size(), 3u);
    EXPECT_EQ(Outlines[0].Pen.Color, 0);
    EXPECT_EQ(Outlines[0].Points.front(), Outlines[0].Points.back());
    EXPECT_EQ(A.Pen.Color, RGB(85, 85, 85));
    EXPECT_EQ(A.Brush, (TBrush{0xFFFFFF, TBrushStyle::Solid}));

    // After a leader the brush is clear and the pen black: the bolt's fill colour makes the
    // brush solid again, and the rectangles take the black pen.
    RecordingCanvas B;
    TDrawLeaderFillet(0, 50, 50, 4, S).Draw(B);
    B.Primitives.clear();
    Bolt.Draw(B);
    for (const TPrimitive& F : OfKind(B, TKind::Rectangle)) {
        EXPECT_EQ(F.Pen.Color, 0);
        EXPECT_EQ(F.Brush, (TBrush{Fill, TBrushStyle::Solid}));
    }
}

TEST_F(TElements, LinesAndTextsRestoreWhatTheyChange)
{
    const TDrawSettings S = Square();
    RecordingCanvas C;
    C.Pen = TPen{RGB(85, 85, 85), psSolid, 1};
    TDrawLine Dashed(RGB(9, 9, 9), 0, 0, 100, 100, S, psDash);
    Dashed.Draw(C);
    EXPECT_EQ(C.Primitives.at(0).Pen, (TPen{RGB(9, 9, 9), psDash, 1}));
    EXPECT_EQ(C.Primitives.at(0).Brush.Style, TBrushStyle::Clear);
    Dashed.Highlighted = true;
    Dashed.Draw(C);
    EXPECT_EQ(C.Primitives.at(1).Pen, (TPen{255, psDash, 5}));
    // Colour and style come back, the width is 1 again.
    EXPECT_EQ(C.Pen, (TPen{RGB(85, 85, 85), psSolid, 1}));
    EXPECT_EQ(C.Brush.Style, TBrushStyle::Solid);

    TDrawText(" Żółć ", 50, 50, RGB(3, 3, 3), S).Draw(C);
    EXPECT_EQ(C.Primitives.at(2).Points[0], (TPoint{100, 100})); // top-left of the text
    EXPECT_EQ(C.Primitives.at(2).Font.Color, RGB(3, 3, 3));
    EXPECT_EQ(C.Primitives.at(2).Brush.Style, TBrushStyle::Clear);
    EXPECT_EQ(C.Font.Color, 0);
    EXPECT_EQ(C.Brush.Style, TBrushStyle::Solid);
}

TEST_F(TElements, RectTextFramesItsTextWithMargins)
{
    const TDrawSettings S = Square();
    RecordingCanvas C;
    C.Font.Color = RGB(7, 7, 7);
    // "A-1" is 18 x 13: the frame is 28 x 15 from the mapped point (20, 180), the text 5 px
    // in and 1 px down, in the canvas's font colour.
    TDrawRectText("A-1", 10, 10, RGB(1, 1, 1), RGB(250, 250, 0), S).Draw(C);
    ASSERT_EQ(C.Primitives.size(), 2u);
    EXPECT_EQ(C.Primitives[0].Points, (std::vector<TPoint>{{20, 180}, {48, 195}}));
    EXPECT_EQ(C.Primitives[0].Pen.Color, RGB(1, 1, 1));
    EXPECT_EQ(C.Primitives[0].Brush.Color, RGB(250, 250, 0));
    EXPECT_EQ(C.Primitives[1].Points[0], (TPoint{25, 181}));
    EXPECT_EQ(C.Primitives[1].Font.Color, RGB(7, 7, 7));
}
