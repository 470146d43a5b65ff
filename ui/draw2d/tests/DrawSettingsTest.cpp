#include <gtest/gtest.h>

#include "DrawSettings.h"

using ui::draw2d::TDrawSettings;

namespace {

struct TMapCase
{
    const char* Name;
    double MinX, MaxX, MinY, MaxY;
    int W, H;
    bool AlongX; // map In with ToScreenX, else ToScreenY
    double In;
    int Out;
};

TDrawSettings With(const TMapCase& C)
{
    TDrawSettings S(C.W, C.H);
    S.SetMinX(C.MinX);
    S.SetMaxX(C.MaxX);
    S.SetMinY(C.MinY);
    S.SetMaxY(C.MaxY);
    return S;
}

} // namespace

TEST(DrawSettings, MapsWorldToPixels)
{
    const TMapCase Cases[] = {
        // 0..100 x 0..50 in 200 x 200: sx = 2 < sy = 4, the width constrains.
        {"width x0", 0, 100, 0, 50, 200, 200, true, 0, 0},
        {"width x100", 0, 100, 0, 50, 200, 200, true, 100, 200},
        {"width y25 centred", 0, 100, 0, 50, 200, 200, false, 25, 100},
        {"width y0", 0, 100, 0, 50, 200, 200, false, 0, 150},
        // The same in 400 x 100: sy = 2 < sx = 4, 200 px wide from column 100.
        {"height x0", 0, 100, 0, 50, 400, 100, true, 0, 100},
        {"height x100", 0, 100, 0, 50, 400, 100, true, 100, 300},
        {"height y0", 0, 100, 0, 50, 400, 100, false, 0, 100},
        {"height y50", 0, 100, 0, 50, 400, 100, false, 50, 0},
        // 0..2 in 5 px: sx = 2.5, so x = 1 gives 2.5 and x = 3 gives 7.5; ties go to even.
        {"tie down", 0, 2, 0, 1, 5, 100, true, 1, 2},
        {"tie up", 0, 2, 0, 1, 5, 100, true, 3, 8},
        // Zero width: the height's scale (1 px/mm), centred across.
        {"zero width x", 5, 5, 0, 100, 200, 100, true, 5, 100},
        {"zero width x+10", 5, 5, 0, 100, 200, 100, true, 15, 110},
        {"zero width y100", 5, 5, 0, 100, 200, 100, false, 100, 0},
        // Zero height: the width's scale (2 px/mm), centred down.
        {"zero height y", 0, 100, 7, 7, 200, 100, false, 7, 50},
        {"zero height y+1", 0, 100, 7, 7, 200, 100, false, 8, 48},
        {"zero height x100", 0, 100, 7, 7, 200, 100, true, 100, 200},
        // A single point: 1 px/mm about the centre of the window.
        {"point x", 3, 3, 4, 4, 200, 100, true, 13, 110},
        {"point y", 3, 3, 4, 4, 200, 100, false, 14, 40},
        // Empty extents: the centre, whatever the point.
        {"empty x", 1e7, -1e8, 1e8, -1e8, 200, 100, true, 123, 100},
        {"empty y", 1e7, -1e8, 1e8, -1e8, 200, 100, false, -5, 50},
        // A span too small for the painter: held at a finite pixel.
        {"tiny span", 0, 1e-300, 0, 1e-300, 200, 100, true, 1, 1 << 28},
    };
    for (const TMapCase& C : Cases) {
        const TDrawSettings S = With(C);
        EXPECT_EQ(C.AlongX ? S.ToScreenX(C.In) : S.ToScreenY(C.In), C.Out) << C.Name;
    }
}

TEST(DrawSettings, ResetEmptiesTheExtentsAndStoresTheSize)
{
    TDrawSettings S(10, 20);
    S.SetMinX(-5);
    S.SetMaxX(5);
    S.SetMinY(-7);
    S.SetMaxY(7);
    EXPECT_FALSE(S.IsEmpty());
    S.Reset(784, 451);
    EXPECT_TRUE(S.IsEmpty());
    EXPECT_EQ(S.MinX, 1e7); // not 1e8
    EXPECT_EQ(S.MinY, 1e8);
    EXPECT_EQ(S.MaxX, -1e8);
    EXPECT_EQ(S.MaxY, -1e8);
    EXPECT_EQ(S.Width, 784);
    EXPECT_EQ(S.Height, 451);
    EXPECT_EQ(S.PixelWidth, 784);
    EXPECT_EQ(S.PixelHeight, 451);
}
