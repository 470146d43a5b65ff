#include <gtest/gtest.h>

#include <functional>

#include "ViewState.h"

using namespace ui::glview;

namespace {

struct TViewCase {
    const char* Name;
    std::function<void(TViewState&)> Act;
    double RotX, RotY, RotZ;
    int PanX, PanY;
    double Zoom;
};

void Drag(TViewState& V, TMouseButton B, int DX, int DY)
{
    V.MouseDown(B, 100, 100);
    V.MouseMove(100 + DX, 100 + DY);
    V.MouseUp();
}

} // namespace

TEST(ViewState, StartsAtTheFrontView)
{
    const TViewState V;
    EXPECT_EQ(V.RotX, -90);
    EXPECT_EQ(V.RotY, 0);
    EXPECT_EQ(V.RotZ, 0);
    EXPECT_EQ(V.SpinAxis, 0);
    EXPECT_EQ(V.SpinAngle(), 0);
    EXPECT_EQ(V.PanX, 0);
    EXPECT_EQ(V.PanY, 0);
    EXPECT_EQ(V.Zoom, 1.0);
    EXPECT_FALSE(V.Rotating || V.Panning || V.Spinning);
}

TEST(ViewState, MouseWheelAndViewButtons)
{
    // A third of a degree per pixel, one pixel per pixel for the pan, 0.001 per wheel unit.
    const TViewCase Cases[] = {
        {"left drag 30 px right", [](TViewState& V) { Drag(V, TMouseButton::Left, 30, 0); }, -90, 0, 10, 0, 0, 1},
        {"left drag 30 px down", [](TViewState& V) { Drag(V, TMouseButton::Left, 0, 30); }, -80, 0, 0, 0, 0, 1},
        {"middle drag pans 1:1", [](TViewState& V) { Drag(V, TMouseButton::Middle, 12, -7); }, -90, 0, 0, 12, -7, 1},
        {"right drag does nothing", [](TViewState& V) { Drag(V, TMouseButton::Right, 30, 30); }, -90, 0, 0, 0, 0, 1},
        {"both buttons: the rotation takes the step",
         [](TViewState& V) {
             V.MouseDown(TMouseButton::Left, 0, 0);
             V.MouseDown(TMouseButton::Middle, 0, 0);
             V.MouseMove(30, 0);
         },
         -90, 0, 10, 0, 0, 1},
        {"move after release changes nothing",
         [](TViewState& V) {
             Drag(V, TMouseButton::Left, 3, 0);
             V.MouseMove(300, 300);
         },
         -90, 0, 1, 0, 0, 1},
        {"wheel +120", [](TViewState& V) { V.Wheel(120); }, -90, 0, 0, 0, 0, 1.12},
        {"ten wheel steps of -120 stop at the smallest zoom",
         [](TViewState& V) {
             for (int i = 0; i < 10; ++i) V.Wheel(-120);
         },
         -90, 0, 0, 0, 0, MinZoom},
        {"3D XYZ", [](TViewState& V) { V.SetView(TViewPreset::View3DXYZ); }, -45, 0, -45, 0, 0, 1},
        {"XY", [](TViewState& V) { V.SetView(TViewPreset::ViewXY); }, 0, 0, 0, 0, 0, 1},
        {"YZ", [](TViewState& V) { V.SetView(TViewPreset::ViewYZ); }, -90, 0, -90, 0, 0, 1},
        {"XZ after a turn", [](TViewState& V) { Drag(V, TMouseButton::Left, 30, 30); V.SetView(TViewPreset::ViewXZ); },
         -90, 0, 0, 0, 0, 1},
        {"a view button keeps pan and zoom",
         [](TViewState& V) {
             Drag(V, TMouseButton::Middle, 5, 6);
             V.Wheel(240);
             V.SetView(TViewPreset::ViewXY);
         },
         0, 0, 0, 5, 6, 1.24},
    };
    for (const TViewCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        TViewState V;
        C.Act(V);
        EXPECT_NEAR(V.RotX, C.RotX, 1e-12);
        EXPECT_NEAR(V.RotY, C.RotY, 1e-12);
        EXPECT_NEAR(V.RotZ, C.RotZ, 1e-12);
        EXPECT_EQ(V.PanX, C.PanX);
        EXPECT_EQ(V.PanY, C.PanY);
        EXPECT_NEAR(V.Zoom, C.Zoom, 1e-12);
    }
}

TEST(ViewState, SpinTurnsOnceIn72TicksAndViewButtonsZeroIt)
{
    TViewState V;
    V.PressSpin(3);
    ASSERT_TRUE(V.Spinning);
    V.Tick();
    EXPECT_EQ(V.SpinZ, 5);
    for (int i = 1; i < 71; ++i) V.Tick();
    EXPECT_EQ(V.SpinZ, 355); // 71 ticks
    V.Tick();                // 360 > 356
    EXPECT_EQ(V.SpinZ, 0);
    EXPECT_EQ(V.SpinX, 0);
    EXPECT_EQ(V.SpinY, 0);

    for (int i = 0; i < 4; ++i) V.Tick();
    V.SetView(TViewPreset::ViewYZ);
    EXPECT_EQ(V.SpinZ, 0);
    EXPECT_EQ(V.SpinAxis, 3); // the axis and the timer stay
    EXPECT_TRUE(V.Spinning);
}

TEST(ViewState, AnotherAxisWhileSpinningStopsThenSpinsAboutIt)
{
    TViewState V;
    V.PressSpin(2);
    V.Tick();
    V.Tick();
    EXPECT_EQ(V.SpinY, 10);
    V.PressSpin(1); // stops the timer, selects x
    EXPECT_FALSE(V.Spinning);
    EXPECT_EQ(V.SpinAxis, 1);
    EXPECT_EQ(V.SpinAngle(), 0);
    V.PressSpin(1);
    EXPECT_TRUE(V.Spinning);
    V.Tick();
    EXPECT_EQ(V.SpinX, 5);
    EXPECT_EQ(V.SpinY, 10); // kept, but only the current axis is applied
    EXPECT_EQ(V.SpinAngle(), 5);
}
