// The member outlines: points, orientation and the argument-to-field remaps.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

#include "DrawSections3D.h"

namespace ui::draw3d {
namespace {

// Shoelace area in the (y, z) plane; positive for an outline counter-clockwise seen from +x.
double SignedArea(const std::vector<TPoint3D>& P)
{
    double A = 0;
    for (size_t I = 0; I < P.size(); ++I) {
        const TPoint3D &U = P[I], &V = P[(I + 1) % P.size()];
        A += U.Y * V.Z - V.Y * U.Z;
    }
    return A / 2;
}

void ExpectPoint(const TPoint3D& P, double Y, double Z, const char* What, size_t Index)
{
    EXPECT_EQ(P.X, 0) << What << " p" << Index;
    EXPECT_NEAR(P.Y, Y, 1e-9) << What << " p" << Index;
    EXPECT_NEAR(P.Z, Z, 1e-9) << What << " p" << Index;
}

// The outline with runs of equal points merged (a zero fillet radius gives four equal points).
std::vector<TPoint3D> Distinct(const std::vector<TPoint3D>& P)
{
    std::vector<TPoint3D> Out;
    for (const TPoint3D& Q : P)
        if (Out.empty() || std::hypot(Out.back().Y - Q.Y, Out.back().Z - Q.Z) > 1e-12) Out.push_back(Q);
    return Out;
}

TEST(Draw3DOutline, WeldedIHasTheTwelvePointsOfItsSizes)
{
    // Height 300, web 10, width 200, top flange 20, bottom flange 15: zb = -135, zt = 130.
    const double Expected[12][2] = {{100, -150}, {100, -135}, {5, -135},    {5, 130},     {100, 130},   {100, 150},
                                    {-100, 150}, {-100, 130}, {-5, 130},    {-5, -135},   {-100, -135}, {-100, -150}};
    const TDrawIWeldedProfile3D Welded(300, 10, 200, 20, 15, 1000);
    const auto Generic = TDrawProfile3D::CreateWeldedI(300, 10, 200, 20, 15, 1000);
    for (const TDrawProfile3D* P : {static_cast<const TDrawProfile3D*>(&Welded), static_cast<const TDrawProfile3D*>(Generic.get())}) {
        ASSERT_EQ(P->Points.size(), 12u);
        for (size_t I = 0; I < 12; ++I) ExpectPoint(P->Points[I], Expected[I][0], Expected[I][1], "welded I", I);
        // 200 x 20 + 200 x 15 + 10 x 265
        EXPECT_DOUBLE_EQ(SignedArea(P->Points), 9650);
    }
    EXPECT_EQ(Generic->DrawMode, 1);
    EXPECT_EQ(Generic->FillColor, (TRGB{0, 0, 255}));
    EXPECT_EQ(Welded.FillColor, (TRGB{77, 77, 77}));
    EXPECT_EQ(Welded.BorderColor, (TRGB{119, 119, 119}));
}

TEST(Draw3DOutline, SideNormalOfACounterClockwiseOutlinePointsIntoTheSolid)
{
    // Face 0 is the right flange tip at y = +100; its normal as computed is -y.
    const TDrawIWeldedProfile3D Welded(300, 10, 200, 20, 15, 1000);
    double NX, NY, NZ;
    Welded.CalcSideNormal(0, 1, NX, NY, NZ);
    EXPECT_DOUBLE_EQ(NX, 0);
    EXPECT_DOUBLE_EQ(NY, -1);
    EXPECT_DOUBLE_EQ(NZ, 0);
}

TEST(Draw3DOutline, RolledIFlangesSlopeThroughTheNominalThicknessAtAQuarterWidth)
{
    // Width 100, flanges 10 and 10, Height 200: zb = -90, zt = 90. The sloped faces run from
    // p4 to p5 (bottom, right), p12 to p13 (top, right) and their mirrors p31-p30, p23-p22.
    const TDrawIRolledProfile3D P(200, 6, 100, 10, 10, 8, 4, 1000);
    ASSERT_EQ(P.Points.size(), 36u);
    auto ZAt = [&](int A, int B, double Y) {
        const TPoint3D &U = P.Points[A], &V = P.Points[B];
        return U.Z + (V.Z - U.Z) * (Y - U.Y) / (V.Y - U.Y);
    };
    EXPECT_NEAR(ZAt(4, 5, 25), -90, 1e-12);
    EXPECT_NEAR(ZAt(12, 13, 25), 90, 1e-12);
    EXPECT_NEAR(ZAt(31, 30, -25), -90, 1e-12);
    EXPECT_NEAR(ZAt(23, 22, -25), 90, 1e-12);
    // Toe p4 = (50 - 4, -90 - 3.5 + 0.14 * 4); the toe arc starts on the flange tip.
    ExpectPoint(P.Points[4], 46, -93.5 + 0.56, "IRolled", 4);
    ExpectPoint(P.Points[1], 50, -93.5 - 3.44, "IRolled", 1);
    // Root p8 lies on the web face y = 3: Zr = -90 + 3.5 - 0.42, plus 0.86 * 8.
    ExpectPoint(P.Points[8], 3, -86.92 + 6.88, "IRolled", 8);
    ExpectPoint(P.Points[0], 50, -100, "IRolled", 0);
    ExpectPoint(P.Points[17], 50, 100, "IRolled", 17);
    ExpectPoint(P.Points[18], -50, 100, "IRolled", 18);
    ExpectPoint(P.Points[35], -50, -100, "IRolled", 35);
    EXPECT_GT(SignedArea(P.Points), 0);
    // A zero toe radius collapses the toe arc onto (Width/2, zb - 0.035 Width).
    const TDrawIRolledProfile3D Sharp(200, 6, 100, 10, 10, 8, 0, 1000);
    for (int I = 1; I <= 4; ++I) ExpectPoint(Sharp.Points[I], 50, -93.5, "IRolled toe 0", I);
}

TEST(Draw3DOutline, RolledWebIWithoutFilletsIsTheWeldedOutline)
{
    const TDrawIRolledWebProfile3D Web(300, 10, 200, 20, 15, 0, 1000);
    const TDrawIWeldedProfile3D Welded(300, 10, 200, 20, 15, 1000);
    ASSERT_EQ(Web.Points.size(), 24u);
    const auto Merged = Distinct(Web.Points);
    ASSERT_EQ(Merged.size(), 12u);
    for (size_t I = 0; I < 12; ++I) ExpectPoint(Merged[I], Welded.Points[I].Y, Welded.Points[I].Z, "IRolledWeb", I);
    // With fillets: p2 = (w + r, zb) and p5 = (w, zb + r) meet the flange and the web.
    const TDrawIRolledWebProfile3D Filleted(300, 10, 200, 20, 15, 12, 1000);
    ExpectPoint(Filleted.Points[2], 17, -135, "IRolledWeb", 2);
    ExpectPoint(Filleted.Points[5], 5, -123, "IRolledWeb", 5);
    ExpectPoint(Filleted.Points[9], 17, 130, "IRolledWeb", 9);
    ExpectPoint(Filleted.Points[14], -17, 130, "IRolledWeb", 14);
}

TEST(Draw3DOutline, TubeHasThirtySixPointsFromTenDegrees)
{
    const TDrawOProfile3D Tube(100, 5, 1000);
    ASSERT_EQ(Tube.Points.size(), 36u);
    ASSERT_EQ(Tube.InnerPoints.size(), 36u);
    const double A = std::numbers::pi / 18;
    ExpectPoint(Tube.Points[0], 50 * std::cos(A), 50 * std::sin(A), "O", 0);
    ExpectPoint(Tube.Points[35], 50, 0, "O", 35);
    for (size_t I = 0; I < 36; ++I) EXPECT_NEAR(std::hypot(Tube.InnerPoints[I].Y, Tube.InnerPoints[I].Z), 45, 1e-12);
    EXPECT_EQ(Tube.Height, 100);
    EXPECT_EQ(Tube.Width, 100);
    EXPECT_EQ(Tube.WebThickness, 5);
    EXPECT_EQ(Tube.TopFlangeThickness, 5);
    EXPECT_EQ(Tube.BottomFlangeThickness, 5);
}

TEST(Draw3DOutline, HollowRectanglesKeepTheirInnerSizes)
{
    // 100 x 200, side walls 5, top and bottom 8: inner 90 x 184.
    const TDrawRWeldedProfile3D Welded(200, 5, 100, 8, 8, 1000);
    ASSERT_EQ(Welded.Points.size(), 4u);
    ASSERT_EQ(Welded.InnerPoints.size(), 4u);
    const double Inner[4][2] = {{45, -92}, {45, 92}, {-45, 92}, {-45, -92}};
    for (size_t I = 0; I < 4; ++I) ExpectPoint(Welded.InnerPoints[I], Inner[I][0], Inner[I][1], "RWelded", I);
    ExpectPoint(Welded.Points[1], 50, 100, "RWelded", 1);
    EXPECT_EQ(Welded.Width, 90);
    EXPECT_EQ(Welded.Height, 184);
    EXPECT_DOUBLE_EQ(SignedArea(Welded.Points) - SignedArea(Welded.InnerPoints), 20000 - 16560);

    // Unequal walls 6 and 10: the inner outline is centred, both drawn (6 + 10) / 2 thick.
    const TDrawRRolledProfile3D Rolled(200, 5, 100, 6, 10, 10, 5, 1000);
    ASSERT_EQ(Rolled.Points.size(), 16u);
    ASSERT_EQ(Rolled.InnerPoints.size(), 16u);
    EXPECT_EQ(Rolled.Width, 90);
    EXPECT_EQ(Rolled.Height, 184);
    ExpectPoint(Rolled.Points[0], 40, -100, "RRolled", 0);
    ExpectPoint(Rolled.Points[3], 50, -90, "RRolled", 3);
    // Each inner corner arc has radius 5 about (+-40, +-87).
    const double Centres[4][2] = {{40, -87}, {40, 87}, {-40, 87}, {-40, -87}};
    for (size_t Corner = 0; Corner < 4; ++Corner)
        for (size_t K = 0; K < 4; ++K) {
            const TPoint3D& P = Rolled.InnerPoints[Corner * 4 + K];
            EXPECT_NEAR(std::hypot(P.Y - Centres[Corner][0], P.Z - Centres[Corner][1]), 5, 1e-12);
        }
    ExpectPoint(Rolled.InnerPoints[4], 45, 87, "RRolled inner", 4);
    EXPECT_EQ(Rolled.RootRadius, 10);
    EXPECT_EQ(Rolled.InnerRadius, 5);
}

TEST(Draw3DOutline, OpenSectionsMeetTheirStraightParts)
{
    struct Case {
        const char* Name;
        std::function<std::unique_ptr<TDrawProfile3D>()> Make;
        int Turn; // +1 counter-clockwise seen from +x, -1 clockwise (angles and channels)
        std::vector<std::array<double, 3>> Points; // index, y, z
    };
    const Case Cases[] = {
        // Angle 100 x 80 (Height x Width), legs 8 (vertical) and 10 (horizontal), r 9, toe 4.
        {"L", [] { return std::make_unique<TDrawLRolledProfile3D>(100, 8, 80, 10, 9, 4, 1000); }, -1,
         {{0, -80, 0}, {1, -80, 6}, {4, -76, 10}, {5, -17, 10}, {8, -8, 19}, {9, -8, 96}, {12, -4, 100},
          {13, 0, 100}, {14, 0, 0}}},
        // Channel 200 x 75, web 8.5, flanges 11.5 and 11.5, r 11: zb = -88.5, zt = 88.5.
        {"C", [] { return std::make_unique<TDrawCRolledProfile3D>(200, 8.5, 75, 11.5, 11.5, 11, 5.5, 1000); }, -1,
         {{0, -75, -100}, {1, -75, -88.5}, {2, -19.5, -88.5}, {5, -8.5, -77.5}, {6, -8.5, 77.5}, {9, -19.5, 88.5},
          {10, -75, 88.5}, {11, -75, 100}, {12, 0, 100}, {13, 0, -100}}},
        {"C welded", [] { return std::make_unique<TDrawCWeldedProfile3D>(200, 8, 75, 12, 10, 1000); }, -1,
         {{0, -75, -100}, {1, -75, -90}, {2, -8, -90}, {3, -8, 88}, {4, -75, 88}, {5, -75, 100}, {6, 0, 100},
          {7, 0, -100}}},
        // T 100 high, stem 8, flange 120 x 12, r 10.
        {"T", [] { return std::make_unique<TDrawTRolledProfile3D>(100, 8, 120, 12, 10, 5, 1000); }, 1,
         {{0, 60, 0}, {1, 60, 12}, {2, 14, 12}, {5, 4, 22}, {6, 4, 100}, {7, -4, 100}, {8, -4, 22}, {11, -14, 12},
          {12, -60, 12}, {13, -60, 0}}},
        {"T welded", [] { return std::make_unique<TDrawTWeldedProfile3D>(100, 8, 120, 12, 1000); }, 1,
         {{0, 60, 0}, {1, 60, 12}, {2, 4, 12}, {3, 4, 100}, {4, -4, 100}, {5, -4, 12}, {6, -60, 12}, {7, -60, 0}}},
    };
    for (const Case& C : Cases) {
        const auto P = C.Make();
        EXPECT_GT(C.Turn * SignedArea(P->Points), 0) << C.Name;
        for (const auto& E : C.Points) {
            const size_t I = static_cast<size_t>(E[0]);
            ASSERT_LT(I, P->Points.size()) << C.Name;
            ExpectPoint(P->Points[I], E[1], E[2], C.Name, I);
        }
    }
}

TEST(Draw3DOutline, EverySectionClassStoresItsArgumentsAndPointCount)
{
    struct Case {
        const char* Name;
        std::function<std::unique_ptr<TDrawProfile3D>()> Make;
        size_t Points;
        // Height, WebThickness, Width, TopFlangeThickness, BottomFlangeThickness, RootRadius, Length
        std::array<double, 7> Fields;
    };
    const Case Cases[] = {
        {"IRolled", [] { return std::make_unique<TDrawIRolledProfile3D>(1, 2, 3, 4, 5, 6, 7, 8); }, 36,
         {1, 2, 3, 4, 5, 6, 8}},
        {"IRolledWeb", [] { return std::make_unique<TDrawIRolledWebProfile3D>(1, 2, 3, 4, 5, 6, 7); }, 24,
         {1, 2, 3, 4, 5, 6, 7}},
        {"IWelded", [] { return std::make_unique<TDrawIWeldedProfile3D>(1, 2, 3, 4, 5, 6); }, 12,
         {1, 2, 3, 4, 5, 0, 6}},
        // Vertical leg -> WebThickness, horizontal leg -> BottomFlangeThickness.
        {"LRolled", [] { return std::make_unique<TDrawLRolledProfile3D>(1, 2, 3, 4, 5, 6, 7); }, 15,
         {1, 2, 3, 0, 4, 5, 7}},
        {"CRolled", [] { return std::make_unique<TDrawCRolledProfile3D>(1, 2, 3, 4, 5, 6, 7, 8); }, 14,
         {1, 2, 3, 4, 5, 6, 8}},
        {"CRolledWeb", [] { return std::make_unique<TDrawCRolledWebProfile3D>(1, 2, 3, 4, 5, 6, 7); }, 14,
         {1, 2, 3, 4, 5, 6, 7}},
        {"CWelded", [] { return std::make_unique<TDrawCWeldedProfile3D>(1, 2, 3, 4, 5, 6); }, 8,
         {1, 2, 3, 4, 5, 0, 6}},
        // The flange -> BottomFlangeThickness.
        {"TRolled", [] { return std::make_unique<TDrawTRolledProfile3D>(1, 2, 3, 4, 5, 6, 7); }, 14,
         {1, 2, 3, 0, 4, 5, 7}},
        {"TRolledWeb", [] { return std::make_unique<TDrawTRolledWebProfile3D>(1, 2, 3, 4, 5, 6); }, 14,
         {1, 2, 3, 0, 4, 5, 6}},
        {"TWelded", [] { return std::make_unique<TDrawTWeldedProfile3D>(1, 2, 3, 4, 5); }, 8, {1, 2, 3, 0, 4, 0, 5}},
        // Width and Height end as the inner sizes: 30 - 2*2 and 10 - 4 - 5.
        {"RRolled", [] { return std::make_unique<TDrawRRolledProfile3D>(10, 2, 30, 4, 5, 6, 7, 8); }, 16,
         {1, 2, 26, 4, 5, 6, 8}},
        {"RWelded", [] { return std::make_unique<TDrawRWeldedProfile3D>(10, 2, 30, 4, 5, 6); }, 4,
         {1, 2, 26, 4, 5, 0, 6}},
        {"O", [] { return std::make_unique<TDrawOProfile3D>(1, 2, 3); }, 36, {1, 2, 1, 2, 2, 0, 3}},
    };
    for (const Case& C : Cases) {
        const auto P = C.Make();
        EXPECT_EQ(P->Points.size(), C.Points) << C.Name;
        const std::array<double, 7> Got{P->Height,     P->WebThickness, P->Width, P->TopFlangeThickness,
                                        P->BottomFlangeThickness, P->RootRadius, P->Length};
        EXPECT_EQ(Got, C.Fields) << C.Name;
        EXPECT_EQ(P->FillColor, (TRGB{77, 77, 77})) << C.Name;
        EXPECT_EQ(P->DrawMode, 0) << C.Name;
        EXPECT_TRUE(P->ShowNearOutline && P->ShowFarOutline) << C.Name;
    }
    EXPECT_EQ(TDrawIRolledProfile3D(1, 2, 3, 4, 5, 6, 7, 8).ToeRadius, 7);
    EXPECT_EQ(TDrawLRolledProfile3D(1, 2, 3, 4, 5, 6, 7).ToeRadius, 6);
    EXPECT_EQ(TDrawCRolledProfile3D(1, 2, 3, 4, 5, 6, 7, 8).ToeRadius, 7);
    EXPECT_EQ(TDrawTRolledProfile3D(1, 2, 3, 4, 5, 6, 7).ToeRadius, 6);
}

} // namespace
} // namespace ui::draw3d
