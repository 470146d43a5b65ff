#include "ViewState.h"

#include <algorithm>

namespace ui::glview {

void TViewState::MouseDown(TMouseButton Button, int X, int Y)
{
    if (Button == TMouseButton::Right) return;
    if (Button == TMouseButton::Left)
        Rotating = true;
    else
        Panning = true;
    LastX = X;
    LastY = Y;
}

bool TViewState::MouseMove(int X, int Y)
{
    bool Changed = false;
    if (Rotating) {
        RotZ += (X - LastX) / 3.0;
        RotX += (Y - LastY) / 3.0;
        LastX = X;
        LastY = Y;
        Changed = true;
    }
    if (Panning) {
        PanX += X - LastX;
        PanY += Y - LastY;
        LastX = X;
        LastY = Y;
        Changed = true;
    }
    return Changed;
}

void TViewState::MouseUp()
{
    Rotating = false;
    Panning = false;
}

void TViewState::Wheel(int Delta) { Zoom = std::max(MinZoom, Zoom + Delta * 0.001); }

void TViewState::SetView(TViewPreset Preset)
{
    switch (Preset) {
    case TViewPreset::View3DXYZ: RotX = -45, RotY = 0, RotZ = -45; break;
    case TViewPreset::ViewXY: RotX = 0, RotY = 0, RotZ = 0; break;
    case TViewPreset::ViewYZ: RotX = -90, RotY = 0, RotZ = -90; break;
    case TViewPreset::ViewXZ: RotX = -90, RotY = 0, RotZ = 0; break;
    }
    SpinX = SpinY = SpinZ = 0;
}

void TViewState::PressSpin(uint8_t Axis)
{
    if (Axis < 1 || Axis > 3) return;
    SpinAxis = Axis;
    Spinning = !Spinning;
}

void TViewState::Tick()
{
    double* Angle = SpinAxis == 1 ? &SpinX : SpinAxis == 2 ? &SpinY : SpinAxis == 3 ? &SpinZ : nullptr;
    if (!Angle) return;
    *Angle += 5;
    if (*Angle > 356) *Angle = 0;
}

double TViewState::SpinAngle() const
{
    return SpinAxis == 1 ? SpinX : SpinAxis == 2 ? SpinY : SpinAxis == 3 ? SpinZ : 0;
}

} // namespace ui::glview
