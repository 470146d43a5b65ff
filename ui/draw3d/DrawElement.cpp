#include "DrawElement.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace ui::draw3d {

void RequireFinite(std::initializer_list<double> Values, const char* What)
{
    for (const double Value : Values)
        if (!std::isfinite(Value))
            throw std::invalid_argument(std::string(What) + ": a size, position or angle is not a finite number");
}

void TDrawElement::CalcNormal(double X1, double Y1, double Z1, double X2, double Y2, double Z2, double X3,
                              double Y3, double Z3, double& NX, double& NY, double& NZ)
{
    const double AX = X1 - X2, AY = Y1 - Y2, AZ = Z1 - Z2;
    const double BX = X2 - X3, BY = Y2 - Y3, BZ = Z2 - Z3;
    NX = AY * BZ - AZ * BY;
    NY = AZ * BX - AX * BZ;
    NZ = AX * BY - AY * BX;
    double Length = std::sqrt(NX * NX + NY * NY + NZ * NZ);
    if (Length == 0) Length = 1;
    NX /= Length;
    NY /= Length;
    NZ /= Length;
}

void TDrawElement::StorePosition(double AX, double AY, double AZ)
{
    RequireFinite({AX, AY, AZ}, "SetPosition");
    X = AX;
    Y = AY;
    Z = AZ;
}

void TDrawElement::StoreRotation(double AAngleX, double AAngleY, double AAngleZ)
{
    RequireFinite({AAngleX, AAngleY, AAngleZ}, "SetRotation");
    AngleX = AAngleX;
    AngleY = AAngleY;
    AngleZ = AAngleZ;
}

void TDrawElement::BeginPlacement(GLSink& Sink) const
{
    Sink.PushMatrix();
    Sink.Translate(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Z));
    Sink.Rotate(AngleX, 1, 0, 0);
    Sink.Rotate(AngleY, 0, 1, 0);
    Sink.Rotate(AngleZ, 0, 0, 1);
}

void TDrawElement::UseBorderColor(GLSink& Sink) const { Sink.Color3ub(BorderColor.R, BorderColor.G, BorderColor.B); }

void TDrawElement::UseFaceColor(GLSink& Sink, bool AllowTransparent) const
{
    if (!AllowTransparent || Alpha >= 1.0)
        Sink.Color3ub(FillColor.R, FillColor.G, FillColor.B);
    else
        Sink.Color4f(FillColor.R / 255.0f, FillColor.G / 255.0f, FillColor.B / 255.0f, static_cast<float>(Alpha));
}

void TDrawElement::DrawLoop(GLSink& Sink, std::span<const TPoint3D> Points, double DX, double DY, double DZ)
{
    Sink.Begin(GLMode::LineLoop);
    for (const TPoint3D& P : Points)
        SendPoint(Sink, P, DX, DY, DZ);
    Sink.End();
}

void TDrawElement::DrawLongitudinalLines(GLSink& Sink, std::span<const TPoint3D> Points, double DX, double DY,
                                         double DZ)
{
    Sink.Begin(GLMode::Lines);
    for (const TPoint3D& P : Points) {
        SendPoint(Sink, P, 0, 0, 0);
        SendPoint(Sink, P, DX, DY, DZ);
    }
    Sink.End();
}

void TDrawElement::DrawSideStrip(GLSink& Sink, std::span<const TPoint3D> Points, double DX, double DY,
                                 double DZ, NormalRule Rule, GLMode Mode)
{
    const size_t N = Points.size();
    Sink.Begin(Mode);
    for (size_t I = 0; I < N; ++I) {
        const TPoint3D& A = Points[I];
        const TPoint3D& C = Points[(I + 1) % N];
        if (Rule == NormalRule::EveryFace || (Rule == NormalRule::EvenFaces && I % 2 == 0)) {
            double NX, NY, NZ;
            CalcNormal(A.X, A.Y, A.Z, A.X + DX, A.Y + DY, A.Z + DZ, C.X, C.Y, C.Z, NX, NY, NZ);
            Sink.Normal(NX, NY, NZ);
        }
        SendPoint(Sink, A, 0, 0, 0);
        SendPoint(Sink, A, DX, DY, DZ);
        SendPoint(Sink, C, 0, 0, 0);
        SendPoint(Sink, C, DX, DY, DZ);
    }
    Sink.End();
}

void TDrawElement::DrawPrism(GLSink& Sink, std::span<const TPoint3D> Points, double DX, double DY, double DZ,
                             bool Normals, bool AllowTransparent) const
{
    if (ShowEdges) {
        UseBorderColor(Sink);
        DrawLoop(Sink, Points, 0, 0, 0);
        DrawLoop(Sink, Points, DX, DY, DZ);
        DrawLongitudinalLines(Sink, Points, DX, DY, DZ);
    }
    if (!ShowFaces) return;
    UseFaceColor(Sink, AllowTransparent);
    DrawSideStrip(Sink, Points, DX, DY, DZ, Normals ? NormalRule::EveryFace : NormalRule::None, GLMode::TriangleStrip);
    double Length = std::sqrt(DX * DX + DY * DY + DZ * DZ);
    if (Length == 0) Length = 1;
    for (const int Far : {0, 1}) {
        const double Sign = Far ? 1 : -1;
        Sink.Begin(GLMode::TriangleFan);
        if (Normals) Sink.Normal(Sign * DX / Length, Sign * DY / Length, Sign * DZ / Length);
        for (const TPoint3D& P : Points)
            SendPoint(Sink, P, Far * DX, Far * DY, Far * DZ);
        Sink.End();
    }
}

} // namespace ui::draw3d
