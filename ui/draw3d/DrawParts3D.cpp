#include "DrawParts3D.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace ui::draw3d {

namespace {

constexpr double DegToRad = std::numbers::pi / 180.0;

// Points on a circle of radius R in the x-y plane at z = 0, every StepDegrees from 0 up to
// and including LastDegrees.
std::vector<TPoint3D> Rim(double R, int StepDegrees, int LastDegrees)
{
    std::vector<TPoint3D> Out;
    for (int A = 0; A <= LastDegrees; A += StepDegrees)
        Out.emplace_back(R * std::cos(A * DegToRad), R * std::sin(A * DegToRad), 0);
    return Out;
}

void Fan(GLSink& Sink, const std::vector<TPoint3D>& Rim, double AtZ, double NormalZ)
{
    Sink.Normal(0, 0, NormalZ);
    Sink.Begin(GLMode::TriangleFan);
    Sink.Vertex(0, 0, AtZ);
    for (const TPoint3D& P : Rim)
        Sink.Vertex(P.X, P.Y, AtZ);
    Sink.End();
}

} // namespace

// ---- Plate

TDrawPlate::TDrawPlate(double AThickness, double ALength, double AWidth)
    : Thickness(AThickness), Length(ALength), Width(AWidth)
{
    RequireFinite({AThickness, ALength, AWidth}, "TDrawPlate");
    Corners = {{0, -Width / 2, 0}, {0, Width / 2, 0}, {0, Width / 2, Length}, {0, -Width / 2, Length}};
    SetColor(0, 255, 0);
}

void TDrawPlate::SetPosition(double AX, double AY, double AZ) { StorePosition(AX, AY, AZ); }
void TDrawPlate::SetRotation(double AAngleX, double AAngleY, double AAngleZ)
{
    StoreRotation(AAngleX, AAngleY, AAngleZ);
}

void TDrawPlate::SetCorner(int Index, double AX, double AY, double AZ)
{
    if (Index < 1 || Index > 4) throw std::out_of_range("TDrawPlate::SetCorner: index " + std::to_string(Index));
    RequireFinite({AX, AY, AZ}, "SetCorner");
    Corners[Index - 1] = TPoint3D(AX, AY, AZ);
}

void TDrawPlate::Draw(GLSink& Sink) const
{
    BeginPlacement(Sink);
    if (ShowEdges) {
        UseBorderColor(Sink);
        DrawLoop(Sink, Corners, 0, 0, 0);
        DrawLoop(Sink, Corners, Thickness, 0, 0);
        DrawLongitudinalLines(Sink, Corners, Thickness, 0, 0);
    }
    if (ShowFaces) {
        UseFaceColor(Sink);
        DrawSideStrip(Sink, Corners, Thickness, 0, 0, NormalRule::EveryFace);
        // Both ends take the normal of the near face: (1, 0, 0) for the constructor's corners.
        const TPoint3D &C1 = Corners[0], &C2 = Corners[1], &C3 = Corners[2], &C4 = Corners[3];
        for (const double AtX : {0.0, Thickness}) {
            double NX, NY, NZ;
            CalcNormal(C1.X + AtX, C1.Y, C1.Z, C2.X + AtX, C2.Y, C2.Z, C4.X + AtX, C4.Y, C4.Z, NX, NY, NZ);
            Sink.Begin(GLMode::QuadStrip);
            Sink.Normal(NX, NY, NZ);
            for (const TPoint3D* P : {&C1, &C2, &C4, &C3})
                SendPoint(Sink, *P, AtX, 0, 0);
            Sink.End();
        }
    }
    Sink.PopMatrix();
}

// ---- Stiffener

TDrawStiffener::TDrawStiffener(double AWidth, double AHeight, double AThickness, double ASnip1, double ASnip2,
                               double ASnip3, double ASnip4)
    : Width(AWidth), Height(AHeight), Thickness(AThickness), Snip1(ASnip1), Snip2(ASnip2), Snip3(ASnip3),
      Snip4(ASnip4)
{
    RequireFinite({AWidth, AHeight, AThickness, ASnip1, ASnip2, ASnip3, ASnip4}, "TDrawStiffener");
    const double Y0 = -Thickness / 2;
    Points = {{Width, Y0, 0},      {Width, Y0, Height}, {Snip4, Y0, Height},
              {0, Y0, Height - Snip3}, {0, Y0, Snip2},  {Snip1, Y0, 0}};
    SetColor(0, 255, 0);
}

void TDrawStiffener::SetPosition(double AX, double AY, double AZ) { StorePosition(AX, AY, AZ); }
void TDrawStiffener::SetRotation(double AAngleX, double AAngleY, double AAngleZ)
{
    StoreRotation(AAngleX, AAngleY, AAngleZ);
}

void TDrawStiffener::SetPoint(int Index, double AX, double AY, double AZ)
{
    if (Index < 0 || Index > 5) throw std::out_of_range("TDrawStiffener::SetPoint: index " + std::to_string(Index));
    RequireFinite({AX, AY, AZ}, "SetPoint");
    Points[Index] = TPoint3D(AX, AY, AZ);
}

void TDrawStiffener::Draw(GLSink& Sink) const
{
    BeginPlacement(Sink);
    if (ShowEdges) {
        UseBorderColor(Sink);
        DrawLoop(Sink, Points, 0, 0, 0);
        DrawLoop(Sink, Points, 0, Thickness, 0);
        DrawLongitudinalLines(Sink, Points, 0, Thickness, 0);
    }
    if (ShowFaces) {
        UseFaceColor(Sink);
        DrawSideStrip(Sink, Points, 0, Thickness, 0, NormalRule::EveryFace);
        for (const double Side : {-1.0, 1.0}) {
            const double DY = Side < 0 ? 0 : Thickness;
            Sink.Normal(0, Side, 0);
            Sink.Begin(GLMode::TriangleFan);
            for (const TPoint3D& P : Points)
                SendPoint(Sink, P, 0, DY, 0);
            Sink.End();
        }
    }
    Sink.PopMatrix();
}

// ---- Bolt

TDrawBolt::TDrawBolt(double ADiameter, double AHeadHeight, double AHeadSize, double AGrip, double AX, double AY,
                     double AZ)
    : Diameter(ADiameter), HeadHeight(AHeadHeight), HeadSize(AHeadSize), Grip(AGrip)
{
    RequireFinite({ADiameter, AHeadHeight, AHeadSize, AGrip}, "TDrawBolt");
    StorePosition(AX, AY, AZ);
    SetColor(0, 0, 255);
}

void TDrawBolt::SetPosition(double AX, double AY, double AZ)
{
    // Still a programming error when not finite, though nothing is stored.
    RequireFinite({AX, AY, AZ}, "SetPosition");
}

void TDrawBolt::SetRotation(double AAngleX, double AAngleY, double AAngleZ)
{
    StoreRotation(AAngleX, AAngleY, AAngleZ);
}

void TDrawBolt::Draw(GLSink& Sink) const
{
    BeginPlacement(Sink);
    DrawHexagon(Sink, HeadSize, HeadHeight);
    Sink.Translate(0, 0, -HeadHeight);
    DrawShank(Sink, Diameter, 1.75 * HeadHeight + Grip);
    Sink.Translate(0, 0, -Grip);
    DrawHexagon(Sink, HeadSize, HeadHeight);
    Sink.PopMatrix();
}

void TDrawBolt::DrawHexagon(GLSink& Sink, double Size, double Height) const
{
    const std::vector<TPoint3D> Closed = Rim(Size / 2, 60, 360); // corners 0, 60, ..., 360
    const std::vector<TPoint3D> Corners(Closed.begin(), Closed.end() - 1);
    if (ShowEdges) {
        UseBorderColor(Sink);
        DrawLoop(Sink, Corners, 0, 0, 0);
        DrawLoop(Sink, Corners, 0, 0, -Height);
        DrawLongitudinalLines(Sink, Corners, 0, 0, -Height);
    }
    if (ShowFaces) {
        UseFaceColor(Sink);
        Fan(Sink, Closed, 0, 1);
        Fan(Sink, Closed, -Height, -1);
        DrawSideStrip(Sink, Corners, 0, 0, -Height, NormalRule::EveryFace);
    }
}

void TDrawBolt::DrawShank(GLSink& Sink, double ADiameter, double ALength) const
{
    const std::vector<TPoint3D> Closed = Rim(ADiameter / 2, 10, 360); // 0, 10, ..., 360
    const std::vector<TPoint3D> RimPoints(Closed.begin(), Closed.end() - 1);
    if (ShowEdges) {
        UseBorderColor(Sink);
        DrawLoop(Sink, RimPoints, 0, 0, 0);
        DrawLoop(Sink, RimPoints, 0, 0, -ALength);
        // The lines along the shank only in wire frame, where no mantle shows its roundness.
        if (!ShowFaces) DrawLongitudinalLines(Sink, RimPoints, 0, 0, -ALength);
    }
    if (ShowFaces) {
        UseFaceColor(Sink);
        Fan(Sink, Closed, 0, 1);
        Fan(Sink, Closed, -ALength, -1);
        // 36 faces; the last one ends at the point taken at exactly 360 degrees.
        Sink.Begin(GLMode::QuadStrip);
        for (size_t I = 0; I + 1 < Closed.size(); ++I) {
            const TPoint3D &A = Closed[I], &C = Closed[I + 1];
            double NX, NY, NZ;
            CalcNormal(A.X, A.Y, 0, A.X, A.Y, -ALength, C.X, C.Y, 0, NX, NY, NZ);
            Sink.Normal(NX, NY, NZ);
            SendPoint(Sink, A, 0, 0, 0);
            SendPoint(Sink, A, 0, 0, -ALength);
            SendPoint(Sink, C, 0, 0, 0);
            SendPoint(Sink, C, 0, 0, -ALength);
        }
        Sink.End();
    }
}

// ---- Weld

TDrawWeld::TDrawWeld(double AThroat, double ALength) : Throat(AThroat), Length(ALength)
{
    RequireFinite({AThroat, ALength}, "TDrawWeld");
    const double Leg = Throat * std::numbers::sqrt2;
    Points = {{0, 0, 0}, {0, 0, Leg}, {0, -Leg, 0}};
    SetColor(204, 0, 255);
}

void TDrawWeld::SetPosition(double AX, double AY, double AZ) { StorePosition(AX, AY, AZ); }
void TDrawWeld::SetRotation(double AAngleX, double AAngleY, double AAngleZ)
{
    StoreRotation(AAngleX, AAngleY, AAngleZ);
}

void TDrawWeld::Draw(GLSink& Sink) const
{
    BeginPlacement(Sink);
    if (ShowEdges) {
        UseBorderColor(Sink);
        DrawLoop(Sink, Points, 0, 0, 0);
        DrawLoop(Sink, Points, Length, 0, 0);
        DrawLongitudinalLines(Sink, Points, Length, 0, 0);
    }
    if (ShowFaces) {
        UseFaceColor(Sink);
        DrawSideStrip(Sink, Points, Length, 0, 0, NormalRule::EveryFace);
        for (const double NormalX : {-1.0, 1.0}) {
            const double AtX = NormalX < 0 ? 0 : Length;
            Sink.Normal(NormalX, 0, 0);
            Sink.Begin(GLMode::Triangles);
            for (const TPoint3D& P : Points)
                SendPoint(Sink, P, AtX, 0, 0);
            Sink.End();
        }
    }
    Sink.PopMatrix();
}

} // namespace ui::draw3d
