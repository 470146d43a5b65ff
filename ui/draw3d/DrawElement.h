// What every element of the 3D view shares: the point, the colours and switches, the
// placement of its local frame and the drawing of extruded outlines.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "GLSink.h"

namespace ui::draw3d {

// Declared Y, X, Z as the old files' layout had it; always built and sent as (X, Y, Z).
struct TPoint3D {
    double Y = 0;
    double X = 0;
    double Z = 0;

    TPoint3D() = default;
    TPoint3D(double AX, double AY, double AZ) : Y(AY), X(AX), Z(AZ) {}
    static TPoint3D CreateAt(double AX, double AY, double AZ) { return TPoint3D(AX, AY, AZ); }
};

struct TRGB {
    uint8_t R = 0;
    uint8_t G = 0;
    uint8_t B = 0;
    bool operator==(const TRGB&) const = default;
};

// Throws std::invalid_argument naming What when any value is NaN or infinite: a scene
// builder's programming error. Zero and negative sizes pass (they draw degenerate solids).
void RequireFinite(std::initializer_list<double> Values, const char* What);

class TDrawElement
{
public:
    virtual ~TDrawElement() = default;

    bool ShowFaces = true;
    bool ShowEdges = true;
    TRGB FillColor{0, 0, 0};
    double Alpha = 1.0; // below 1 the faces of the classes that allow it are blended
    TRGB BorderColor{119, 119, 119};

    // The translation and the rotations (degrees) of the local frame.
    double X = 0, Y = 0, Z = 0;
    double AngleX = 0, AngleY = 0, AngleZ = 0;

    virtual void SetPosition(double AX, double AY, double AZ) = 0;
    virtual void Draw(GLSink& Sink) const = 0;
    virtual void SetRotation(double AAngleX, double AAngleY, double AAngleZ) = 0;

    void SetColor(uint8_t R, uint8_t G, uint8_t B) { FillColor = {R, G, B}; }
    void SetBorderColor(uint8_t R, uint8_t G, uint8_t B) { BorderColor = {R, G, B}; }

    // (P1 - P2) x (P2 - P3) divided by its length; a zero vector stays zero. The sign
    // follows the operand order.
    static void CalcNormal(double X1, double Y1, double Z1, double X2, double Y2, double Z2, double X3,
                           double Y3, double Z3, double& NX, double& NY, double& NZ);

protected:
    enum class NormalRule { None, EveryFace, EvenFaces };

    // Checked stores of the placement (non-finite values throw, the element unchanged).
    void StorePosition(double AX, double AY, double AZ);
    void StoreRotation(double AAngleX, double AAngleY, double AAngleZ);

    // Saves the matrix and applies T(position, single precision) * Rx * Ry * Rz.
    void BeginPlacement(GLSink& Sink) const;

    void UseBorderColor(GLSink& Sink) const;
    // The fill colour as bytes when Alpha >= 1 or the class draws opaque, else blended.
    void UseFaceColor(GLSink& Sink, bool AllowTransparent = true) const;

    // An outline Points and its copy moved by (DX, DY, DZ): the prisms of every element.
    static void DrawLoop(GLSink& Sink, std::span<const TPoint3D> Points, double DX, double DY, double DZ);
    static void DrawLongitudinalLines(GLSink& Sink, std::span<const TPoint3D> Points, double DX, double DY,
                                      double DZ);
    // One strip (quadrilaterals unless Mode says otherwise), four vertices per face (point i
    // near, far, point i+1 near, far); the face normal is CalcNormal(i near, i far, i+1 near),
    // set before its vertices.
    static void DrawSideStrip(GLSink& Sink, std::span<const TPoint3D> Points, double DX, double DY, double DZ,
                              NormalRule Rule, GLMode Mode = GLMode::QuadStrip);
    // Points and their copy moved by (DX, DY, DZ) as a closed prism: when the edges are on, in
    // the border colour the two loops and the lines between them; when the faces are on, in the
    // fill colour one triangle strip of side faces and each end as a fan. With Normals every
    // side face gets its CalcNormal and the ends face against and along the extrusion (a zero
    // extrusion gives them no direction); without, no normal is set.
    void DrawPrism(GLSink& Sink, std::span<const TPoint3D> Points, double DX, double DY, double DZ, bool Normals,
                   bool AllowTransparent) const;
    // P moved by (DX, DY, DZ).
    static void SendPoint(GLSink& Sink, const TPoint3D& P, double DX, double DY, double DZ)
    {
        Sink.Vertex(P.X + DX, P.Y + DY, P.Z + DZ);
    }
};

} // namespace ui::draw3d
