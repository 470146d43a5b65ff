#include "CommonOpenGL.h"

#include <cmath>
#include <numbers>

namespace ui::draw3d {

namespace {

constexpr double DegToRad = std::numbers::pi / 180.0;

void NormalAndVertex(GLSink& Sink, double X, double Y, double Z)
{
    TVector3D N{X, Y, Z};
    NormalizeVector(N);
    Sink.Normal(N.X, N.Y, N.Z);
    Sink.Vertex(X, Y, Z);
}

void ConeRim(GLSink& Sink, double R)
{
    for (int Step = 1; Step <= 9; ++Step) {
        const double A = Step * 45 * DegToRad;
        Sink.Vertex(0, R * std::cos(A), R * std::sin(A));
    }
}

} // namespace

void NormalizeVector(TVector3D& V)
{
    double Length = std::sqrt(V.X * V.X + V.Y * V.Y + V.Z * V.Z);
    if (Length == 0) Length = 1;
    V.X /= Length;
    V.Y /= Length;
    V.Z /= Length;
}

void DrawCone(GLSink& Sink, double Diameter, double Length)
{
    const double R = Diameter / 2;
    Sink.Begin(GLMode::TriangleFan);
    Sink.Vertex(0, 0, 0);
    ConeRim(Sink, R);
    Sink.End();
    Sink.Begin(GLMode::TriangleFan);
    Sink.Vertex(Length, 0, 0);
    ConeRim(Sink, R);
    Sink.End();
}

void DrawCylinder(GLSink& Sink, double Diameter, double Length)
{
    const double R = Diameter / 2;
    Sink.FrontFaceCCW();
    Sink.Begin(GLMode::Triangles);
    // The angle steps in single precision; the facet that reaches 360 degrees ends at 0.
    float From = 0;
    for (int Facet = 0; Facet < 36; ++Facet) {
        float To = From + 10.0f;
        if (To >= 360.0f) To = 0;
        const double CA = R * std::cos(From * DegToRad), SA = R * std::sin(From * DegToRad);
        const double CB = R * std::cos(To * DegToRad), SB = R * std::sin(To * DegToRad);
        NormalAndVertex(Sink, Length, CA, SA); // V0
        NormalAndVertex(Sink, 0, CA, SA);      // V1
        NormalAndVertex(Sink, 0, CB, SB);      // V2
        NormalAndVertex(Sink, 0, CB, SB);      // V2
        NormalAndVertex(Sink, Length, CB, SB); // V3
        NormalAndVertex(Sink, Length, CA, SA); // V0
        From = To;
    }
    Sink.End();
}

void DrawArrow(GLSink& Sink, double ShaftDiameter, double HeadDiameter, double Length)
{
    DrawCylinder(Sink, ShaftDiameter, 0.8 * Length);
    Sink.PushMatrix();
    Sink.Translate(0.8 * Length, 0, 0);
    DrawCone(Sink, HeadDiameter, 0.2 * Length);
    Sink.PopMatrix();
}

} // namespace ui::draw3d
