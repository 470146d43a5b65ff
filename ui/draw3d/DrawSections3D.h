// The member solids, one class per section type. Classes with Rolled in the name have fillet
// arcs, those with Welded sharp corners. Each builds its outline once in its constructor and
// draws it with its own Draw; the small differences between their drawings (edge order,
// which faces get normals, opaque or blended faces, how the ends are filled) are kept
// because they make the look the users know.
#pragma once

#include "DrawProfile3D.h"

namespace ui::draw3d {

// An I section whose flange inner faces slope by 14 %, with root and toe fillets; 36 points.
class TDrawIRolledProfile3D : public TDrawProfile3D
{
public:
    TDrawIRolledProfile3D(double AHeight, double AWebThickness, double AWidth, double ATopFlangeThickness,
                          double ABottomFlangeThickness, double ARootRadius, double AToeRadius, double ALength);
    double ToeRadius;
    void Draw(GLSink& Sink) const override;
};

// Parallel flanges with root fillets; 24 points.
class TDrawIRolledWebProfile3D : public TDrawProfile3D
{
public:
    TDrawIRolledWebProfile3D(double AHeight, double AWebThickness, double AWidth, double ATopFlangeThickness,
                             double ABottomFlangeThickness, double ARootRadius, double ALength);
    void Draw(GLSink& Sink) const override;
};

// 12 points.
class TDrawIWeldedProfile3D : public TDrawProfile3D
{
public:
    TDrawIWeldedProfile3D(double AHeight, double AWebThickness, double AWidth, double ATopFlangeThickness,
                          double ABottomFlangeThickness, double ALength);
    void Draw(GLSink& Sink) const override;
};

// Heel at the origin, the horizontal leg along -y, the vertical leg along +z; 15 points.
// VerticalLegThickness goes to WebThickness, HorizontalLegThickness to BottomFlangeThickness.
class TDrawLRolledProfile3D : public TDrawProfile3D
{
public:
    TDrawLRolledProfile3D(double AHeight, double AVerticalLegThickness, double AWidth,
                          double AHorizontalLegThickness, double ARootRadius, double AToeRadius, double ALength);
    double ToeRadius;
    void Draw(GLSink& Sink) const override;
};

// Back of the web on y = 0, flanges towards -y; 14 points. ToeRadius is kept, not drawn.
class TDrawCRolledProfile3D : public TDrawProfile3D
{
public:
    TDrawCRolledProfile3D(double AHeight, double AWebThickness, double AWidth, double ATopFlangeThickness,
                          double ABottomFlangeThickness, double ARootRadius, double AToeRadius, double ALength);
    double ToeRadius;
    void Draw(GLSink& Sink) const override;
};

class TDrawCRolledWebProfile3D : public TDrawProfile3D
{
public:
    TDrawCRolledWebProfile3D(double AHeight, double AWebThickness, double AWidth, double ATopFlangeThickness,
                             double ABottomFlangeThickness, double ARootRadius, double ALength);
    void Draw(GLSink& Sink) const override;
};

// 8 points.
class TDrawCWeldedProfile3D : public TDrawProfile3D
{
public:
    TDrawCWeldedProfile3D(double AHeight, double AWebThickness, double AWidth, double ATopFlangeThickness,
                          double ABottomFlangeThickness, double ALength);
    void Draw(GLSink& Sink) const override;
};

// Flange at the bottom from z = 0 to FlangeThickness (kept in BottomFlangeThickness), stem up
// to Height; 14 points. ToeRadius is kept, not drawn.
class TDrawTRolledProfile3D : public TDrawProfile3D
{
public:
    TDrawTRolledProfile3D(double AHeight, double AWebThickness, double AWidth, double AFlangeThickness,
                          double ARootRadius, double AToeRadius, double ALength);
    double ToeRadius;
    void Draw(GLSink& Sink) const override;
};

class TDrawTRolledWebProfile3D : public TDrawProfile3D
{
public:
    TDrawTRolledWebProfile3D(double AHeight, double AWebThickness, double AWidth, double AFlangeThickness,
                             double ARootRadius, double ALength);
    void Draw(GLSink& Sink) const override;
};

// 8 points.
class TDrawTWeldedProfile3D : public TDrawProfile3D
{
public:
    TDrawTWeldedProfile3D(double AHeight, double AWebThickness, double AWidth, double AFlangeThickness,
                          double ALength);
    void Draw(GLSink& Sink) const override;
};

// A rectangular hollow section with rounded corners, 16 outer and 16 inner points. The walls
// go to WebThickness (side), TopFlangeThickness and BottomFlangeThickness, OuterRadius to
// RootRadius. After construction Width and Height hold the inner sizes; the inner outline is
// centred, so top and bottom are drawn at their mean thickness.
class TDrawRRolledProfile3D : public TDrawProfile3D
{
public:
    TDrawRRolledProfile3D(double AHeight, double ASideWallThickness, double AWidth, double ATopWallThickness,
                          double ABottomWallThickness, double AOuterRadius, double AInnerRadius, double ALength);
    double InnerRadius;
    std::vector<TPoint3D> InnerPoints;
    void CalcInnerSideNormal(int I, int J, double& NX, double& NY, double& NZ) const;
    void Draw(GLSink& Sink) const override;
};

// Sharp corners, 4 outer and 4 inner points; Width and Height end as the inner sizes.
class TDrawRWeldedProfile3D : public TDrawProfile3D
{
public:
    TDrawRWeldedProfile3D(double AHeight, double ASideWallThickness, double AWidth, double ATopWallThickness,
                          double ABottomWallThickness, double ALength);
    std::vector<TPoint3D> InnerPoints;
    void Draw(GLSink& Sink) const override;
};

// A tube: 36 outer and 36 inner points at 10, 20, ..., 360 degrees. The diameter goes to
// Height and Width, the wall to WebThickness and both flange thicknesses.
class TDrawOProfile3D : public TDrawProfile3D
{
public:
    TDrawOProfile3D(double ADiameter, double AWallThickness, double ALength);
    std::vector<TPoint3D> InnerPoints;
    void CalcInnerSideNormal(int I, int J, double& NX, double& NY, double& NZ) const;
    void Draw(GLSink& Sink) const override;
};

} // namespace ui::draw3d
