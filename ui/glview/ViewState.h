// The view of the 3D window without any GL: rotation, spin, pan and zoom and how the mouse,
// the wheel, the view buttons and the spin timer change them. The window forwards its events
// here and redraws; the tests drive it directly.
#pragma once

#include <cstdint>

namespace ui::glview {

enum class TMouseButton { Left, Middle, Right };

// The four view buttons of the panel.
enum class TViewPreset { View3DXYZ, ViewXY, ViewYZ, ViewXZ };

// The smallest zoom: the wheel stops there instead of driving the model through zero, where
// it would be drawn mirrored.
constexpr double MinZoom = 0.02;

struct TViewState {
    double RotX = -90, RotY = 0, RotZ = 0; // degrees, applied in this order
    double SpinX = 0, SpinY = 0, SpinZ = 0;
    uint8_t SpinAxis = 0; // 0 none, 1 x, 2 y, 3 z
    int PanX = 0, PanY = 0; // pixels; screen y down moves the model down
    double Zoom = 1.0;
    int LastX = 0, LastY = 0;
    bool Rotating = false;
    bool Panning = false;
    bool Spinning = false; // the spin timer runs

    // Left starts rotating, middle starts panning; both remember the position.
    void MouseDown(TMouseButton Button, int X, int Y);
    // A third of a degree per pixel while rotating, one pixel per pixel while panning; with
    // both on, the rotation already takes the position, so the pan step is zero. True when
    // the view changed.
    bool MouseMove(int X, int Y);
    // Any button ends both.
    void MouseUp();
    // 0.001 per wheel unit (0.12 a standard step), never below MinZoom.
    void Wheel(int Delta);
    // Sets the three angles and zeroes the spin angles; pan, zoom, the axis and the timer stay.
    void SetView(TViewPreset Preset);
    // Selects the axis (1..3) and switches the one timer: on if it was off, off if it was on.
    void PressSpin(uint8_t Axis);
    // One timer step: 5 degrees about the current axis; past 356 the angle becomes 0.
    void Tick();
    // The spin angle of the current axis (0 without one).
    double SpinAngle() const;
};

} // namespace ui::glview
