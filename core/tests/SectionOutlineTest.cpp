#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "SectionOutline.h"

namespace
{

constexpr double Pi = std::numbers::pi;

struct TExpected
{
    const char* Name;
    TSectionOutline Outline;
    double Area, CentroidY, CentroidZ, InertiaY, InertiaZ;
    double Tolerance; // relative
};

void ExpectProperties(const TExpected& E)
{
    SCOPED_TRACE(E.Name);
    const TSectionProperties P = E.Outline.Properties();
    auto Close = [&](double Actual, double Expected) {
        return std::abs(Actual - Expected) <= E.Tolerance * std::max(1.0, std::abs(Expected));
    };
    EXPECT_PRED2(Close, P.Area, E.Area);
    EXPECT_PRED2(Close, P.CentroidY, E.CentroidY);
    EXPECT_PRED2(Close, P.CentroidZ, E.CentroidZ);
    EXPECT_PRED2(Close, P.InertiaY, E.InertiaY);
    EXPECT_PRED2(Close, P.InertiaZ, E.InertiaZ);
}

TSectionOutline Rectangle(double Y0, double Z0, double B, double H, bool Clockwise = false)
{
    TSectionOutline O;
    if (Clockwise)
        O.AddContour({{Y0, Z0}, {Y0, Z0 + H}, {Y0 + B, Z0 + H}, {Y0 + B, Z0}});
    else
        O.AddContour({{Y0, Z0}, {Y0 + B, Z0}, {Y0 + B, Z0 + H}, {Y0, Z0 + H}});
    return O;
}

} // namespace

TEST(SectionOutline, PlainShapes)
{
    // A 100 x 20 plate placed at (10, 5): bh^3/12 = 66666.67, hb^3/12 = 1666666.67.
    TSectionOutline Plate = Rectangle(10, 5, 100, 20);
    TSectionOutline PlateCw = Rectangle(10, 5, 100, 20, true);
    // A 60 x 40 box with a 40 x 20 hole (either direction): 2400 - 800 = 1600;
    // Iy = (60*40^3 - 40*20^3)/12 = 293333.33, Iz = (40*60^3 - 20*40^3)/12 = 613333.33.
    TSectionOutline Box = Rectangle(0, 0, 60, 40);
    Box.AddContour({{10, 10}, {10, 30}, {50, 30}, {50, 10}}, true);
    // A disc of radius 10: pi r^2, pi r^4 / 4 (the chords leave it some 1e-8 small).
    TSectionOutline Disc;
    Disc.AddCircle(10, 10, 10);
    // A square 10 x 10 whose corner at (10, 10) is rounded with r = 10 is a quarter disc:
    // pi 100 / 4 = 78.540, centroid 4r/(3 pi) = 4.2441 from the straight edges,
    // I about its centroid = (pi/16 - 4/(9 pi)) r^4 = 548.77.
    TSectionOutline Quarter;
    Quarter.AddContour({{0, 0}, {10, 0}, {10, 10, 10}, {0, 10}});
    const double C = 40 / (3 * Pi), K = (Pi / 16 - 4 / (9 * Pi)) * 1e4;
    // Welded I, h 400, tw 8, upper flange 200 x 20, lower 150 x 10: A 8460; centroid
    // 146.489 from the top (253.511 from the bottom), Iy 211.2017e6 by parallel axes,
    // Iz = 20*200^3/12 + 10*150^3/12 + 370*8^3/12 = 16.16162e6.
    const TSectionOutline Welded = WeldedIOutline(400, 200, 8, 20, 150, 10);

    const TExpected Cases[] = {
        {"plate", Plate, 2000, 60, 15, 100.0 * 8000 / 12, 20.0 * 1e6 / 12, 1e-9},
        {"plate clockwise", PlateCw, 2000, 60, 15, 100.0 * 8000 / 12, 20.0 * 1e6 / 12, 1e-9},
        {"box with hole", Box, 1600, 30, 20, (60.0 * 64000 - 40 * 8000) / 12, (40.0 * 216000 - 20 * 64000) / 12, 1e-9},
        {"disc", Disc, Pi * 100, 10, 10, Pi * 1e4 / 4, Pi * 1e4 / 4, 1e-7},
        {"quarter disc", Quarter, Pi * 25, C, C, K, K, 1e-6},
        {"welded I", Welded, 8460, 100, 253.5106383, 211.2017340e6, 16.16162e6, 1e-9},
    };
    for (const TExpected& E : Cases) ExpectProperties(E);

    const TSectionProperties P = Plate.Properties();
    EXPECT_DOUBLE_EQ(P.ModulusY, 66666.666666666667 / 10);
    EXPECT_DOUBLE_EQ(P.ModulusZ, 1666666.6666666667 / 50);
    EXPECT_NEAR(P.ProductYZ, 0, 1e-6);

    // A sharp angle 80 x 80 x 10 as two plates, 800 at (5, 40) and 700 at (45, 5): centroid
    // 23.667 both ways, product of inertia 800 (-18.667)(16.333) + 700 (21.333)(-18.667) = -522666.67.
    const TSectionProperties L = AngleOutline(80, 80, 10, 0, 0).Properties();
    EXPECT_NEAR(L.CentroidY, 71.0 / 3, 1e-9);
    EXPECT_NEAR(L.ProductYZ, -1568000.0 / 3, 1e-6);
}

TEST(SectionOutline, FamiliesAgreeWithHandComputedValues)
{
    // Hand-computed (mm), fillets as squares less or plus quarter discs, parts summed by
    // parallel axes:
    // IPE270 (r 15): 4 r^2 + 2 b tf + (h - 2 tf) tw - pi r^2 = 4594.5017, Iy 57.897829e6, Iz 4.1986878e6.
    // L80x80x10 (r 10, r1 5): t(h + b - t) + (1 - pi/4)(r^2 - 2 r1^2) = 1510.7301, centroid
    // 23.36067 from the heel, Iy = Iz = 875033.2.
    // L100x50x8 (r 8, r1 4): 1142.8673, centroids 11.27463 (width) and 35.97419 (height),
    // Iy 1.1622456e6, Iz 196645.67.
    // RO168.3x8: pi/4 (D^2 - d^2) = 4028.7784, pi/64 (D^4 - d^4) = 12.972712e6.
    // RP200x100x8 with square corners: bh - (h - 2t)(b - 2t) = 4544, (b h^3 - 84*184^3)/12 =
    // 23.060139e6, (h b^3 - 184*84^3)/12 = 7.5785387e6.
    // A channel 200 x 75, tw 8.5, tf 11.5 at b/2 with 8 % slope, no fillets: the flange
    // thickness runs from 8.5 at the tip to 13.82 at the web, A = 200*8.5 + 66.5*22.32 =
    // 3184.28; centroid, Iy and Iz by summing thin vertical strips: 20.49839, 18.886763e6, 1.5097298e6.
    const TExpected Cases[] = {
        {"IPE270", IOutline(270, 135, 6.6, 10.2, 15), 4594.5017, 67.5, 135, 57.897829e6, 4.1986878e6, 1e-6},
        {"L80x80x10", AngleOutline(80, 80, 10, 10, 5), 1510.7301, 23.36067, 23.36067, 875033.2, 875033.2, 1e-6},
        {"L100x50x8", AngleOutline(100, 50, 8, 8, 4), 1142.8673, 11.27463, 35.97419, 1.1622456e6, 196645.67, 1e-6},
        {"RO168.3x8", CircularHollowOutline(168.3, 8), 4028.7784, 84.15, 84.15, 12.972712e6, 12.972712e6, 1e-6},
        {"RP200x100x8 square", RectangularHollowOutline(200, 100, 8, 0, 0), 4544, 50, 100, 23.060139e6, 7.5785387e6,
         1e-6},
        {"channel tapered", ChannelOutline(200, 75, 8.5, 11.5, 0, 0, 0.08, 37.5), 3184.28, 20.49839, 100, 18.886763e6,
         1.5097298e6, 1e-6},
    };
    for (const TExpected& E : Cases) ExpectProperties(E);
}

TEST(SectionOutline, HalfSectionKeepsTheUpperFlange)
{
    // 1/2IPE270: A 2297.25, z̄ 29.66 from the flange's outer face, Iy 3.4562e6, Iz 2.0993e6.
    const TSectionProperties T = IOutline(270, 135, 6.6, 10.2, 15).KeepAbove(135).Properties();
    EXPECT_NEAR(T.Area, 2297.25, 0.01);
    EXPECT_NEAR(T.MaxZ - T.CentroidZ, 29.66, 0.005);
    EXPECT_NEAR(T.MinZ, 135, 1e-12);
    EXPECT_NEAR(T.InertiaY, 3.4562e6, 50);
    EXPECT_NEAR(T.InertiaZ, 2.0993e6, 50);
    // To the farthest fibre, the tip of the web: 270 - 29.657 - 135 = 105.34 below the centroid.
    EXPECT_NEAR(T.ModulusY, T.InertiaY / (T.CentroidZ - 135), 1e-6);

    // A tube cut through its middle keeps half of both contours: half the area.
    const TSectionProperties Tube = CircularHollowOutline(100, 10).Properties();
    const TSectionProperties Half = CircularHollowOutline(100, 10).KeepAbove(50).Properties();
    EXPECT_NEAR(Half.Area, Tube.Area / 2, 1e-9 * Tube.Area);
}

TEST(SectionOutline, TaperedFlangesSitOnTheirMeasuringPoint)
{
    // With the slope, tf holds at the stated distance from the tip; moving the measuring
    // point inwards thins the tip and so the section.
    const double A0 = IOutline(200, 90, 7.5, 11.3, 0, 0, 0.14, 0).Properties().Area;
    const double A4 = IOutline(200, 90, 7.5, 11.3, 0, 0, 0.14, 90 / 4.0).Properties().Area;
    // The web strip tw h plus four flange halves of reach 41.25 whose thickness runs as
    // tf + 0.14 s over s = 0..41.25 from the tip: 7.5*200 + 4 (11.3*41.25 + 0.07*41.25^2) = 3840.94.
    EXPECT_NEAR(A0, 7.5 * 200 + 4 * (11.3 * 41.25 + 0.07 * 41.25 * 41.25), 1e-9);
    // Measured at b/4 = 22.5, every flange half is 0.14*22.5 = 3.15 thinner: 2 (b - tw) 3.15 = 519.75.
    EXPECT_NEAR(A0 - A4, 2 * (90 - 7.5) * 0.14 * 22.5, 1e-9);
}

TEST(SectionOutline, RefusesWhatIsNoOutline)
{
    TSectionOutline O;
    EXPECT_THROW(O.AddContour({{0, 0}, {1, 0}}), std::invalid_argument);
    EXPECT_THROW(O.AddContour({{0, 0}, {1, 0}, {1, NAN}}), std::invalid_argument);
    EXPECT_THROW(O.AddContour({{0, 0}, {1, 0}, {1, 1, -1}}), std::invalid_argument);
    EXPECT_THROW(O.AddContour({{0, 0}, {0, 0}, {1, 1}}), std::invalid_argument);
    // A radius of 6 on both ends of a 10 mm edge does not fit.
    EXPECT_THROW(O.AddContour({{0, 0}, {10, 0, 6}, {10, 10, 6}, {0, 10}}), std::invalid_argument);
    EXPECT_THROW(O.AddCircle(0, 0, 0), std::invalid_argument);
    EXPECT_THROW(O.Properties(), std::domain_error);
    // A fillet too large for the flange of an angle.
    EXPECT_THROW(AngleOutline(50, 50, 5, 60, 0), std::invalid_argument);
}
