// The section polygons against hand sums and catalogue values (EN 10365).
#include "Section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

using namespace usterna::calc;

TEST(UsternaSection, WeldedIAgainstTheRectangleSums)
{
    Polygon I;
    I.WeldedI(300, 10, 200, 20);
    EXPECT_DOUBLE_EQ(I.Area(), 10600); // 2·200·20 + 260·10
    EXPECT_NEAR(I.CentroidZ(), 0, 1e-12);
    EXPECT_NEAR(I.CentroidY(), 0, 1e-12);
    EXPECT_NEAR(I.Iy(), (200 * 300.0 * 300 * 300 - 190 * 260.0 * 260 * 260) / 12, 1e-6); // 171 713 333
    EXPECT_NEAR(I.Iz(), (2 * 20 * 200.0 * 200 * 200 + 260 * 10.0 * 10 * 10) / 12, 1e-6);
    I.Translate(5, 150);
    EXPECT_NEAR(I.CentroidZ(), 150, 1e-9);
    EXPECT_NEAR(I.CentroidY(), 5, 1e-9);
    EXPECT_NEAR(I.IyAt(10), I.Iy() + 10600 * 100, 1e-3);
}

// With r = 0 the arcs collapse and the rolled I has the welded area; the catalogue sections
// come within the chord error of the 15-segment arcs.
TEST(UsternaSection, RolledIAgainstTheCatalogue)
{
    Polygon Sharp;
    Sharp.RolledI(300, 10, 200, 20, 0);
    EXPECT_NEAR(Sharp.Area(), 10600, 1e-9);

    const struct
    {
        const char* Name;
        double h, b, tw, tf, r;
        double Area, Iy; // mm², cm⁴: the server's polygon (the catalogue's in the comment)
    } Cases[] = {
        {"IPE 300", 300, 150, 7.1, 10.7, 15, 5382.5, 8358.4},   // 53.8 cm², 8356 cm⁴
        {"HEB 300", 300, 300, 11, 19, 27, 14912.0, 25171.9},    // 149.1 cm², 25 170 cm⁴
    };
    for (const auto& Case : Cases) {
        Polygon I;
        I.RolledI(Case.h, Case.tw, Case.b, Case.tf, Case.r);
        EXPECT_NEAR(I.Area(), Case.Area, 0.05) << Case.Name;
        EXPECT_NEAR(I.Iy() / 1e4, Case.Iy, 0.05) << Case.Name;
        EXPECT_NEAR(I.CentroidZ(), 0, 1e-9) << Case.Name;
        // The points of the four arcs and the twelve corners, no more.
        EXPECT_EQ(I.Points().size(), 4u * 16 + 8) << Case.Name;
    }
}

TEST(UsternaSection, QuarterArcsTurnByTheirKind)
{
    const struct
    {
        int Kind;
        double EndY, EndZ, MidY, MidZ; // end point, and the middle point of two segments
    } Cases[] = {
        {0, 10, 10, 10 * std::sin(std::numbers::pi / 4), 10 * (1 - std::cos(std::numbers::pi / 4))},
        {1, -10, 10, -10 * (1 - std::cos(std::numbers::pi / 4)), 10 * std::sin(std::numbers::pi / 4)},
        {2, -10, -10, -10 * std::sin(std::numbers::pi / 4), -10 * (1 - std::cos(std::numbers::pi / 4))},
        {3, 10, -10, 10 * (1 - std::cos(std::numbers::pi / 4)), -10 * std::sin(std::numbers::pi / 4)},
    };
    for (const auto& Case : Cases) {
        Polygon Arc;
        Arc.QuarterArc(2, Case.Kind, 10, 0, 0);
        ASSERT_EQ(Arc.Points().size(), 3u);
        EXPECT_DOUBLE_EQ(Arc.Points()[1].y, Case.MidY) << Case.Kind;
        EXPECT_DOUBLE_EQ(Arc.Points()[1].z, Case.MidZ) << Case.Kind;
        EXPECT_EQ(Arc.Points()[2].y, Case.EndY) << Case.Kind;
        EXPECT_EQ(Arc.Points()[2].z, Case.EndZ) << Case.Kind;
    }
    Polygon Bad;
    EXPECT_THROW(Bad.QuarterArc(15, 4, 10, 0, 0), std::invalid_argument);
}

TEST(UsternaSection, TShapesStandOnTheirBase)
{
    Polygon Top;
    Top.TFlangeTop(150, 8, 150, 12);
    EXPECT_DOUBLE_EQ(Top.Area(), 2904); // 150·12 + 138·8
    EXPECT_NEAR(Top.CentroidZ(), (1800 * 144 + 1104 * 69) / 2904.0, 1e-9); // 115.49
    Polygon Bottom;
    Bottom.TFlangeBottom(150, 8, 150, 12);
    EXPECT_DOUBLE_EQ(Bottom.Area(), 2904);
    EXPECT_NEAR(Bottom.CentroidZ(), (1800 * 6 + 1104 * 81) / 2904.0, 1e-9);
    EXPECT_GT(Bottom.CentroidZ(), 6);
    EXPECT_LT(Bottom.CentroidZ(), 75);
}

// A lower T with a welded I on top of it: the composite against the parallel-axis sum.
TEST(UsternaSection, CompositeIsTheParallelAxisSum)
{
    Polygon Bracket;
    Bracket.TFlangeBottom(150, 8, 150, 12);
    Polygon Beam;
    Beam.WeldedI(300, 10, 200, 20);
    Beam.Translate(0, 150 + 150);
    const double A1 = 2904, Z1 = (1800 * 6 + 1104 * 81) / 2904.0;
    const double I1 = 150 * 12.0 * 12 * 12 / 12 + 1800 * (Z1 - 6) * (Z1 - 6) + 8 * 138.0 * 138 * 138 / 12 +
                      1104 * (81 - Z1) * (81 - Z1);
    const double A2 = 10600, Z2 = 300, I2 = (200 * 300.0 * 300 * 300 - 190 * 260.0 * 260 * 260) / 12;
    const double Z0 = (A1 * Z1 + A2 * Z2) / (A1 + A2);
    const double I = I1 + A1 * (Z0 - Z1) * (Z0 - Z1) + I2 + A2 * (Z0 - Z2) * (Z0 - Z2);

    CompositeSection Section;
    Section.Add(Bracket);
    Section.Add(Beam);
    EXPECT_NEAR(Section.Area(), A1 + A2, 1e-9);
    EXPECT_NEAR(Section.StaticMoment(), A1 * Z1 + A2 * Z2, 1e-6);
    EXPECT_NEAR(Section.Z0(), Z0, 1e-9);
    EXPECT_NEAR(Section.Iy(), I, 1e-3);
}

TEST(UsternaSection, AnEmptyCompositeHasNoCentroid)
{
    CompositeSection Empty;
    EXPECT_EQ(Empty.Area(), 0);
    EXPECT_THROW(Empty.Z0(), std::invalid_argument);
    EXPECT_THROW(Empty.Iy(), std::invalid_argument);
}

} // namespace
