#include <gtest/gtest.h>

#include <QPainterPath>
#include <cmath>

#include "OutlineFont.h"
#include "Triangulate.h"

using namespace ui::glview;

namespace {

double Area(const std::vector<TTriangle>& Triangles)
{
    double Sum = 0;
    for (const TTriangle& T : Triangles) Sum += TriangleArea(T);
    return Sum;
}

bool AllCounterClockwise(const std::vector<TTriangle>& Triangles)
{
    for (const TTriangle& T : Triangles)
        if (SignedArea({T[0], T[1], T[2]}) <= 0) return false;
    return true;
}

TContour Square(double X0, double Y0, double Side, bool Clockwise = false)
{
    TContour C{{X0, Y0}, {X0 + Side, Y0}, {X0 + Side, Y0 + Side}, {X0, Y0 + Side}};
    if (Clockwise) std::reverse(C.begin(), C.end());
    return C;
}

} // namespace

TEST(Triangulate, AreasOfSimpleAndHoledOutlines)
{
    struct TCase {
        const char* Name;
        TContour Outer;
        std::vector<TContour> Holes;
        double Area;    // hand-computed
        size_t Triangles; // n - 2 + 2 per hole: n points in all, each bridge repeats two
    };
    const TCase Cases[] = {
        // 4 x 4 minus 2 x 2.
        {"square with a square hole", Square(0, 0, 4), {Square(1, 1, 2)}, 12, 8},
        {"clockwise outer, counter-clockwise hole", Square(0, 0, 4, true), {Square(1, 1, 2, true)}, 12, 8},
        // An L: 3 x 3 minus the 2 x 2 upper right.
        {"concave L", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, {}, 5, 4},
        // A U: 3 x 3 minus the 1 x 2 slot.
        {"concave U", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, {}, 7, 6},
        // 10 x 4 minus two 2 x 2 holes side by side.
        {"two holes", {{0, 0}, {10, 0}, {10, 4}, {0, 4}}, {Square(1, 1, 2), Square(6, 1, 2)}, 32, 14},
        {"closing point repeated", {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, {}, 4, 2},
        {"straight-through points dropped", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, {}, 4, 2},
        {"two points", {{0, 0}, {1, 1}}, {}, 0, 0},
        {"collinear", {{0, 0}, {1, 1}, {2, 2}}, {}, 0, 0},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        const std::vector<TTriangle> T = Triangulate(C.Outer, C.Holes);
        EXPECT_NEAR(Area(T), C.Area, 1e-12);
        EXPECT_EQ(T.size(), C.Triangles);
        EXPECT_TRUE(AllCounterClockwise(T));
    }
}

TEST(Triangulate, NestedContoursAlternateBetweenSolidAndHole)
{
    // A 10 x 10 square, a 6 x 6 hole, a 2 x 2 island in the hole: 100 - 36 + 4.
    const std::vector<TContour> Contours{Square(2, 2, 6, true), Square(0, 0, 10), Square(4, 4, 2)};
    const std::vector<TTriangle> T = TriangulateNested(Contours);
    EXPECT_NEAR(Area(T), 68, 1e-12);
    EXPECT_TRUE(AllCounterClockwise(T));
    // Two separate squares side by side are both solid.
    EXPECT_NEAR(Area(TriangulateNested({Square(0, 0, 1), Square(3, 0, 2)})), 5, 1e-12);
}

TEST(Triangulate, GlyphsOfTheInstalledFontKeepTheirArea)
{
    // Outer contours and holes of a glyph wind opposite ways, so the area of the path is the
    // absolute sum of the contours' signed areas (an overlapping accent counted twice, as its
    // triangles are). 'B', '8' and '%' have holes, 'ą' an ogonek over its letter.
    TOutlineFont Font;
    ASSERT_TRUE(Font.RawFont().isValid());
    for (const char32_t Letter : {U'B', U'g', U'8', U'ą', U'%'}) {
        SCOPED_TRACE(static_cast<int>(Letter));
        const TGlyphMesh& Mesh = Font.Mesh(Letter);
        ASSERT_TRUE(Mesh.Present);
        double PathArea = 0;
        for (const TContour& C : Mesh.Contours) PathArea += SignedArea(C);
        PathArea = std::abs(PathArea);
        ASSERT_GT(PathArea, 0.01);
        EXPECT_NEAR(Area(Mesh.Triangles), PathArea, 0.01 * PathArea);
        EXPECT_TRUE(AllCounterClockwise(Mesh.Triangles));
    }
}

TEST(OutlineFont, GlyphsAreOneEmHighAndMissingOnesDrawNothing)
{
    TOutlineFont Font;
    const TGlyphMesh& H = Font.Mesh(U'H');
    ASSERT_TRUE(H.Present);
    double Top = 0, Bottom = 1;
    for (const TContour& C : H.Contours)
        for (const TVec2& P : C) {
            Top = std::max(Top, P.Y);
            Bottom = std::min(Bottom, P.Y);
        }
    // A capital stands on the baseline (y up) and is about 0.7 em high.
    EXPECT_NEAR(Bottom, 0, 0.02);
    EXPECT_GT(Top, 0.6);
    EXPECT_LT(Top, 0.8);
    EXPECT_GT(H.Advance, 0.5);
    EXPECT_LT(H.Advance, 1.0);

    const TGlyphMesh& Space = Font.Mesh(U' ');
    EXPECT_TRUE(Space.Present);
    EXPECT_TRUE(Space.Triangles.empty());
    EXPECT_GT(Space.Advance, 0);

    // An unassigned code point: no geometry; without a context the call draws nothing.
    EXPECT_FALSE(Font.Mesh(U'\U0010FFFD').Present);
    Font.CallGlyph(U'H');
    EXPECT_EQ(Font.ListCount(), 0u);
}
