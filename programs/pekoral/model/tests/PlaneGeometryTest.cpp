// The gusset plate's outline and the three edge-distance searches, with the plane points and
// lines they rest on.
#include <gtest/gtest.h>

#include <cmath>

#include "PlaneGeometry.h"
#include "TrussPlate.h"

namespace
{

TTrussPlatePN90 PlateOf(double l, double h, double c1 = 0, double c2 = 0, double c3 = 0, double c4 = 0)
{
    TTrussPlatePN90 P;
    P.SetPlateLength(l);
    P.SetPlateHeight(h);
    P.SetCut1(c1);
    P.SetCut2(c2);
    P.SetCut3(c3);
    P.SetCut4(c4);
    return P;
}

} // namespace

TEST(PlaneGeometryTest, RotateTurnsCounterClockwiseFromTheOldCoordinates)
{
    TPoint2D P(1, 0);
    P.Rotate(90);
    EXPECT_NEAR(P.X, 0, 1e-12);
    EXPECT_NEAR(P.Y, 1, 1e-12);
    TPoint2D Q(3, 4);
    Q.Rotate(180);
    Q.Translate(3, 4);
    EXPECT_NEAR(Q.DistanceTo(TPoint2D(0, 0)), 0, 1e-12);
}

TEST(PlaneGeometryTest, IntersectTreatsNearlyParallelLinesAsParallel)
{
    TPoint2D Hit(7, 7);
    // D = A*L.B - L.A*B = 1e-13: parallel by the tolerance, the point untouched.
    EXPECT_FALSE(TLine2D(1, 1, 0).Intersect(TLine2D(1, 1 + 1e-13, -5), Hit));
    EXPECT_FALSE(TLine2D(0, 1, 0).Intersect(TLine2D(0, 2, 3), Hit));
    EXPECT_EQ(Hit.X, 7);
    EXPECT_EQ(Hit.Y, 7);
    // x = 2 and y = 3 meet at (2, 3).
    ASSERT_TRUE(TLine2D(1, 0, -2).Intersect(TLine2D(0, 1, -3), Hit));
    EXPECT_NEAR(Hit.X, 2, 1e-12);
    EXPECT_NEAR(Hit.Y, 3, 1e-12);
    // The perpendicular through a point is a new line; the old one stays.
    const TLine2D Along = TLine2D::AtAngle(TPoint2D(0, 0), 0);
    const TLine2D Across = Along.PerpendicularThrough(TPoint2D(5, 0));
    EXPECT_NEAR(Across.DistanceTo(TPoint2D(5, 9)), 0, 1e-12);
    EXPECT_NEAR(Along.DistanceTo(TPoint2D(5, 9)), 9, 1e-12);
}

TEST(PlaneGeometryTest, CutOutlineHasTheVerticesOfItsCuts)
{
    const TTrussPlatePN90 P = PlateOf(300, 200, 40, 60, 50, 30);
    const double X[6] = {0, 0, 60, 250, 300, 300};
    const double Y[6] = {0, 160, 200, 200, 170, 0};
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_DOUBLE_EQ(P.VertexX(i), X[i]) << "V" << i;
        EXPECT_DOUBLE_EQ(P.VertexY(i), Y[i]) << "V" << i;
    }
}

TEST(PlaneGeometryTest, OutlineFollowsALengthChangedThroughThePlateBase)
{
    TTrussPlatePN90 P = PlateOf(250, 250, 0, 0, 20, 10);
    TPlate& Base = P;
    Base.SetPlateLength(400);
    Base.SetPlateHeight(300);
    EXPECT_DOUBLE_EQ(P.VertexX(3), 380);
    EXPECT_DOUBLE_EQ(P.VertexY(3), 300);
    EXPECT_DOUBLE_EQ(P.VertexX(4), 400);
    EXPECT_DOUBLE_EQ(P.VertexY(4), 290);
    EXPECT_DOUBLE_EQ(P.VertexX(5), 400);
}

TEST(PlaneGeometryTest, EdgeDistancesInsideOnTheEdgeAndOutside)
{
    const TTrussPlatePN90 P = PlateOf(250, 250);
    struct TCase
    {
        TPoint2D Point;
        double Across, Along, ToOutline;
    };
    // A bar pointing up (90 degrees). Inside: 125 to the side edges, 100 down to the lower
    // edge. On the right edge: across 0. Outside the plate (a bolt misplaced beyond the right
    // edge): no distance at all, where the edge lines alone would give 50 across.
    const TCase Cases[] = {
        {{125, 100}, 125, 100, 100},
        {{250, 100}, 0, 100, 0},
        {{300, 100}, 0, 0, 0},
        {{125, -1}, 0, 0, 0},
    };
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(testing::Message() << "P (" << C.Point.X << ", " << C.Point.Y << ")");
        EXPECT_NEAR(P.DistanceAcross(C.Point, 90), C.Across, 1e-9);
        EXPECT_NEAR(P.DistanceAlong(C.Point, 90), C.Along, 1e-9);
        EXPECT_NEAR(P.DistanceToOutline(C.Point, 90), C.ToOutline, 1e-9);
    }
    EXPECT_TRUE(P.ContainsPoint({250 + 1e-10, 100}));
    EXPECT_FALSE(P.ContainsPoint({250 + 1e-6, 100}));
}

TEST(PlaneGeometryTest, CutEdgeIsMeasuredAndDegenerateEdgesAreSkipped)
{
    // A 45-degree cut of 50 at the upper right corner of a 200 x 200 plate: its edge is the
    // line x + y = 350, and (190, 190) lies beyond it.
    const TTrussPlatePN90 P = PlateOf(200, 200, 0, 0, 50, 50);
    EXPECT_FALSE(P.ContainsPoint({190, 190}));
    // From (150, 150) in the direction (1, 1) the cut edge lies 50/sqrt(2) away, nearer than
    // the top and right edges (50*sqrt(2) in that direction): across a bar at 135 degrees and
    // along a bar at 45 degrees alike. The left cut is zero, its edge degenerate.
    EXPECT_NEAR(P.DistanceAcross({150, 150}, 135), 50 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(P.DistanceAlong({150, 150}, 45), 50 / std::sqrt(2.0), 1e-9);
}
