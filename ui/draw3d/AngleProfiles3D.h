// The angle members of a notched beam whose one flange is cut away: an angle with a rounded
// root and square toes, and one with square corners. Both follow the rolled angle
// (TDrawLRolledProfile3D) in their frame and drawing; only the outline differs.
//
// Local frame: the heel at the origin; the leg of length Height along +z, its thickness
// (WebThickness) on the -y side of y = 0; the leg of length Width along -y, its thickness
// (BottomFlangeThickness) above z = 0; extruded along +x by Length.
#pragma once

#include <memory>

#include "DrawProfile3D.h"
#include "ElementColours.h"

namespace ui::draw3d {

// What both angles share: their drawing. Both end loops whatever the outline switches say,
// opaque faces, a normal for every side face (CalcSideNormal of its two points), each cap as
// one triangle fan about the heel (the last point) over the other points, no cap normal.
class TDrawSquareToeAngle3D : public TDrawProfile3D
{
public:
    void Draw(GLSink& Sink) const override;
};

// Nine points: the far toe, the root fillet in 30-degree steps about (-Tw - R, Tf + R), the
// top toe, the heel.
class TDrawLRolledWebProfile3D : public TDrawSquareToeAngle3D
{
public:
    TDrawLRolledWebProfile3D(double AHeight, double AWebThickness, double AWidth, double AFlangeThickness,
                             double ARootRadius, double ALength);
};

// Fifteen points: the rolled angle's outline with all three radii 0, so its fillets collapse
// into runs of four equal points (kept: every side face still has its place in the strip).
class TDrawLWeldedProfile3D : public TDrawSquareToeAngle3D
{
public:
    TDrawLWeldedProfile3D(double AHeight, double AWebThickness, double AWidth, double AFlangeThickness,
                          double ALength);
};

// The adders of the 3D window for the two angles: the element with these arguments in this
// order, in the window's profile colours, appended to (and owned by) the window. TForm is the
// window: it has the colours in Colors and takes elements through AppendElement. Non-finite
// sizes throw std::invalid_argument and add nothing.
template <class TForm>
TDrawLRolledWebProfile3D* AddLRolledWeb(TForm& Form, double Height, double WebThickness, double Width,
                                        double FlangeThickness, double RootRadius, double Length)
{
    auto E = std::make_unique<TDrawLRolledWebProfile3D>(Height, WebThickness, Width, FlangeThickness, RootRadius,
                                                        Length);
    PaintAsProfile(*E, Form.Colors);
    return Form.AppendElement(std::move(E));
}

template <class TForm>
TDrawLWeldedProfile3D* AddLWelded(TForm& Form, double Height, double WebThickness, double Width,
                                  double FlangeThickness, double Length)
{
    auto E = std::make_unique<TDrawLWeldedProfile3D>(Height, WebThickness, Width, FlangeThickness, Length);
    PaintAsProfile(*E, Form.Colors);
    return Form.AppendElement(std::move(E));
}

} // namespace ui::draw3d
