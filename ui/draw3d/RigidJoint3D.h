// The elements of the rigid end-plate joints in the 3D view: the beam stub cut vertically at
// the column face while it rises by the beam angle, the haunch brackets under (or, turned,
// over) a beam flange, the flange stiffener and the fillet weld between two faces that do not
// meet at a right angle. Angles in degrees; the beam flange line of every local frame runs
// from the origin in the direction (cos A, 0, sin A), the column face is the plane x = 0.
//
// The members keep the drawing the users know: the rolled class with the toe radius fills no
// side-face normal and only its far cap, the parallel-flange class sets a normal before every
// side face and also fills only its far cap, the welded class fills both caps.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "DrawProfile3D.h"
#include "ElementColours.h"

namespace ui::draw3d {

// What the three cut members share: the section outline at x = 0 in Points (y, z), and its
// two ends. Height along z, Width along y, TopFlangeThickness the +z flange.
class TDrawICutProfile3D : public TDrawProfile3D
{
public:
    double Angle = 0; // the tilt of the member axis above the local x axis

    // Outline point I on the cut end: (0, y, z / cos A), in the vertical plane x = 0.
    TPoint3D CutVertex(size_t I) const;
    // Outline point I on the far end, the section square to the axis at distance Length.
    TPoint3D FarVertex(size_t I) const;

    void Draw(GLSink& Sink) const override;

protected:
    enum class Caps { FarOnly, CutThenFar };
    TDrawICutProfile3D(const char* What, double AHeight, double AWebThickness,
                       double AWidth, double ATopFlangeThickness, double ABottomFlangeThickness, double ARootRadius,
                       double ALength, double AAngle, bool ASideNormals, Caps ACaps);

private:
    void DrawCap(GLSink& Sink, bool AtCut) const;

    bool SideNormals;
    Caps CapRule;
};

// Sloped inner flange faces (14 %) with root and toe fillets; 36 points.
class TDrawIRolledCutProfile3D : public TDrawICutProfile3D
{
public:
    TDrawIRolledCutProfile3D(double H, double Tw, double B, double Tf1, double Tf2, double R, double R1, double L,
                             double A);
    double ToeRadius;
};

// Parallel flanges with root fillets; 24 points.
class TDrawIRolledWebCutProfile3D : public TDrawICutProfile3D
{
public:
    TDrawIRolledWebCutProfile3D(double H, double Tw, double B, double Tf1, double Tf2, double R, double L,
                                double A);
};

// Sharp corners; 12 points.
class TDrawIWeldedCutProfile3D : public TDrawICutProfile3D
{
public:
    TDrawIWeldedCutProfile3D(double H, double Tw, double B, double Tf1, double Tf2, double L, double A);
};

// A haunch bracket below the beam flange line: a triangular web centred on y = 0 with an
// inclined flange from (0, 0, -Height) on the column face to the tip at distance Length along
// the flange line, the corner at the origin cut off by Chamfer. FacePoints is its section in
// the column face, BeamPoints the one in the beam flange; point i of both are the ends of one
// edge.
class TDrawBracket3D : public TDrawElement
{
public:
    std::vector<TPoint3D> FacePoints;
    std::vector<TPoint3D> BeamPoints;
    double Length, Height, FlangeWidth, WebThickness, FlangeThickness, RootRadius, Chamfer, Angle;
    double Phi; // the flange's inclination above the x axis
    double Psi; // the angle between the flange and the beam flange line

    void SetPosition(double AX, double AY, double AZ) override;
    void SetRotation(double AAngleX, double AAngleY, double AAngleZ) override;
    void Draw(GLSink& Sink) const override;

protected:
    TDrawBracket3D(const char* What, double L, double H, double B, double Tw, double Tf, double R, double C,
                   double A, bool AFaceCapFirst);
    // z on the column face of a point v (square to the flange) inside the flange's outer face.
    double FaceZ(double V) const;
    // Its distance from the origin along the beam flange line.
    double BeamS(double V) const;
    // Point i of both sections: at y, v below the flange's outer face; or on the chamfer.
    void AddPair(double Y, double V);
    void AddChamferPair(double Y);

private:
    void DrawCap(GLSink& Sink, std::span<const TPoint3D> Points) const;
    bool FaceCapFirst;
};

// Cut from a rolled I section: root fillets between web and flange; 14 points each.
class TDrawBracketRolledWeb3D : public TDrawBracket3D
{
public:
    TDrawBracketRolledWeb3D(double L, double H, double B, double Tw, double Tf, double R, double C, double A);
};

// Welded from two plates; 8 points each.
class TDrawBracketWelded3D : public TDrawBracket3D
{
public:
    TDrawBracketWelded3D(double L, double H, double B, double Tw, double Tf, double C, double A);
};

// A rib plate standing on the beam flange line against the column face: Length along the
// line, Height measured vertically, the corner at the origin chamfered by Chamfer on both legs;
// from y = -Thickness/2 to Thickness/2. Fill (0, 255, 0); draws no normals.
class TDrawStiffenerSemiRigid : public TDrawElement
{
public:
    TDrawStiffenerSemiRigid(double L, double H, double T, double C, double A);

    std::vector<TPoint3D> Points; // five, the face at y = -Thickness/2
    double Length, Height, Thickness, Chamfer, Angle;

    void SetPosition(double AX, double AY, double AZ) override;
    void SetRotation(double AAngleX, double AAngleY, double AAngleZ) override;
    void Draw(GLSink& Sink) const override;
};

// A fillet weld of throat Throat in the corner between the face x = 0 and the line through the
// origin tilted by Angle above the x axis: its leg on the face goes up (Side 0) or down
// (Side 1); the section in the x-z plane, extruded along +y by Length. Fill (204, 0, 255).
// A Side other than 0 or 1 throws std::invalid_argument.
class TDrawWeldSemiRigid : public TDrawElement
{
public:
    TDrawWeldSemiRigid(uint8_t ASide, double AThroat, double ALength, double AAngle);

    std::vector<TPoint3D> Points; // three: the corner, the leg on the face, the inclined leg
    uint8_t Side;
    double Throat, Length, Angle;

    void SetPosition(double AX, double AY, double AZ) override;
    void SetRotation(double AAngleX, double AAngleY, double AAngleZ) override;
    void Draw(GLSink& Sink) const override;
};

// The adders of the 3D window for these elements: the element with these arguments in this
// order, in the window's colours of its group (profiles for members and brackets, plates for
// the stiffener, welds for the weld), appended to (and owned by) the window. TForm has the
// colours in Colors and takes elements through AppendElement. Non-finite arguments throw
// std::invalid_argument and add nothing.
template <class TForm>
TDrawIRolledCutProfile3D* AddIRolledCut(TForm& Form, double H, double Tw, double B, double Tf1, double Tf2,
                                        double R, double R1, double L, double A)
{
    auto E = std::make_unique<TDrawIRolledCutProfile3D>(H, Tw, B, Tf1, Tf2, R, R1, L, A);
    PaintAsProfile(*E, Form.Colors);
    return Form.AppendElement(std::move(E));
}

template <class TForm>
TDrawIRolledWebCutProfile3D* AddIRolledWebCut(TForm& Form, double H, double Tw, double B, double Tf1, double Tf2,
                                              double R, double L, double A)
{
    auto E = std::make_unique<TDrawIRolledWebCutProfile3D>(H, Tw, B, Tf1, Tf2, R, L, A);
    PaintAsProfile(*E, Form.Colors);
    return Form.AppendElement(std::move(E));
}

template <class TForm>
TDrawIWeldedCutProfile3D* AddIWeldedCut(TForm& Form, double H, double Tw, double B, double Tf1, double Tf2,
                                        double L, double A)
{
    auto E = std::make_unique<TDrawIWeldedCutProfile3D>(H, Tw, B, Tf1, Tf2, L, A);
    PaintAsProfile(*E, Form.Colors);
    return Form.AppendElement(std::move(E));
}

template <class TForm>
TDrawBracketRolledWeb3D* AddBracketRolledWeb(TForm& Form, double L, double H, double B, double Tw, double Tf,
                                             double R, double C, double A)
{
    auto E = std::make_unique<TDrawBracketRolledWeb3D>(L, H, B, Tw, Tf, R, C, A);
    PaintAsProfile(*E, Form.Colors);
    return Form.AppendElement(std::move(E));
}

template <class TForm>
TDrawBracketWelded3D* AddBracketWelded(TForm& Form, double L, double H, double B, double Tw, double Tf, double C,
                                       double A)
{
    auto E = std::make_unique<TDrawBracketWelded3D>(L, H, B, Tw, Tf, C, A);
    PaintAsProfile(*E, Form.Colors);
    return Form.AppendElement(std::move(E));
}

template <class TForm>
TDrawStiffenerSemiRigid* AddStiffenerSemiRigid(TForm& Form, double L, double H, double T, double C, double A)
{
    auto E = std::make_unique<TDrawStiffenerSemiRigid>(L, H, T, C, A);
    PaintAsPlate(*E, Form.Colors);
    return Form.AppendElement(std::move(E));
}

template <class TForm>
TDrawWeldSemiRigid* AddWeldSemiRigid(TForm& Form, uint8_t Side, double Throat, double Length, double Angle)
{
    auto E = std::make_unique<TDrawWeldSemiRigid>(Side, Throat, Length, Angle);
    PaintAsWeld(*E, Form.Colors);
    return Form.AppendElement(std::move(E));
}

} // namespace ui::draw3d
