// The connecting parts of a joint: plates, stiffeners with snipped corners, bolts and fillet
// welds.
#pragma once

#include <vector>

#include "DrawElement.h"

namespace ui::draw3d {

// A Width x Length rectangle in the local y-z plane (centred on y, z from 0 to Length),
// extruded along +x by Thickness. Fill (0, 255, 0).
class TDrawPlate : public TDrawElement
{
public:
    TDrawPlate(double AThickness, double ALength, double AWidth);

    std::vector<TPoint3D> Corners; // four
    double Thickness, Length, Width;

    void SetPosition(double AX, double AY, double AZ) override;
    void SetRotation(double AAngleX, double AAngleY, double AAngleZ) override;
    // Index 1 to 4; another index throws std::out_of_range.
    void SetCorner(int Index, double AX, double AY, double AZ);
    void Draw(GLSink& Sink) const override;
};

// A Width x Height plate in the x-z plane with its two corners at x = 0 cut off (Snip1 along
// x and Snip2 along z at the bottom, Snip4 along x and Snip3 along z at the top), from
// y = -Thickness/2 to +Thickness/2. Fill (0, 255, 0).
class TDrawStiffener : public TDrawElement
{
public:
    TDrawStiffener(double AWidth, double AHeight, double AThickness, double ASnip1, double ASnip2, double ASnip3,
                   double ASnip4);

    std::vector<TPoint3D> Points; // six, at y = -Thickness/2
    double Width, Height, Thickness, Snip1, Snip2, Snip3, Snip4;

    void SetPosition(double AX, double AY, double AZ) override;
    void SetRotation(double AAngleX, double AAngleY, double AAngleZ) override;
    // Index 0 to 5; another index throws std::out_of_range.
    void SetPoint(int Index, double AX, double AY, double AZ);
    void Draw(GLSink& Sink) const override;
};

// A bolt along the local -z axis from the outer face of its head: head, shank of
// 1.75 * HeadHeight + Grip, nut beyond the grip. HeadSize is across the corners. Fill
// (0, 0, 255).
class TDrawBolt : public TDrawElement
{
public:
    TDrawBolt(double ADiameter, double AHeadHeight, double AHeadSize, double AGrip, double AX, double AY, double AZ);

    double Diameter, HeadHeight, HeadSize, Grip;

    // The position is the constructor's: this does nothing (the scene builders rely on it).
    void SetPosition(double AX, double AY, double AZ) override;
    void SetRotation(double AAngleX, double AAngleY, double AAngleZ) override;
    void Draw(GLSink& Sink) const override;

private:
    void DrawHexagon(GLSink& Sink, double Size, double Height) const;
    void DrawShank(GLSink& Sink, double ADiameter, double ALength) const;
};

// A fillet weld: legs Throat * sqrt 2 along +z and -y in the corner at the origin, extruded
// along +x by Length. Fill (204, 0, 255).
class TDrawWeld : public TDrawElement
{
public:
    TDrawWeld(double AThroat, double ALength);

    std::vector<TPoint3D> Points; // three
    double Throat, Length;

    void SetPosition(double AX, double AY, double AZ) override;
    void SetRotation(double AAngleX, double AAngleY, double AAngleZ) override;
    void Draw(GLSink& Sink) const override;
};

} // namespace ui::draw3d
