#include "DrawProfile3D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "CommonOpenGL.h"

namespace ui::draw3d {

namespace {

constexpr double Cos30 = 0.8660254037844386;

// Cosine and sine of a multiple of 30 degrees, exact where the value is 0, 0.5 or 1.
void CosSin30(int Degrees, double& C, double& S)
{
    static constexpr double Cosines[12] = {1, Cos30, 0.5, 0, -0.5, -Cos30, -1, -Cos30, -0.5, 0, 0.5, Cos30};
    const int Step = ((Degrees / 30) % 12 + 12) % 12;
    C = Cosines[Step];
    S = Cosines[(Step + 9) % 12]; // sin a = cos(a - 90)
}

} // namespace

TDrawProfile3D::TDrawProfile3D() = default;

std::unique_ptr<TDrawProfile3D> TDrawProfile3D::CreateWeldedI(double AHeight, double AWebThickness, double AWidth,
                                                              double ATopFlangeThickness,
                                                              double ABottomFlangeThickness, double ALength)
{
    RequireFinite({AHeight, AWebThickness, AWidth, ATopFlangeThickness, ABottomFlangeThickness, ALength},
                  "CreateWeldedI");
    auto Profile = std::make_unique<TDrawProfile3D>();
    Profile->DrawMode = 1;
    Profile->SetColor(0, 0, 255);
    Profile->Height = AHeight;
    Profile->WebThickness = AWebThickness;
    Profile->Width = AWidth;
    Profile->TopFlangeThickness = ATopFlangeThickness;
    Profile->BottomFlangeThickness = ABottomFlangeThickness;
    Profile->Length = ALength;
    Profile->Points = WeldedIOutline(AHeight, AWebThickness, AWidth, ATopFlangeThickness, ABottomFlangeThickness);
    return Profile;
}

void TDrawProfile3D::SetPosition(double AX, double AY, double AZ) { StorePosition(AX, AY, AZ); }

void TDrawProfile3D::SetRotation(double AAngleX, double AAngleY, double AAngleZ)
{
    StoreRotation(AAngleX, AAngleY, AAngleZ);
}

void TDrawProfile3D::CalcSideNormal(int I, int J, double& NX, double& NY, double& NZ) const
{
    const TPoint3D& A = Points.at(I);
    const TPoint3D& C = Points.at(J);
    CalcNormal(A.X, A.Y, A.Z, A.X + Length, A.Y, A.Z, C.X, C.Y, C.Z, NX, NY, NZ);
}

void TDrawProfile3D::AddArc(std::vector<TPoint3D>& Out, double Yc, double Zc, double R,
                            std::initializer_list<int> Angles)
{
    for (const int Angle : Angles) {
        double C, S;
        CosSin30(Angle, C, S);
        AddPoint(Out, Yc + R * C, Zc + R * S);
    }
}

void TDrawProfile3D::MirrorHalf(std::vector<TPoint3D>& Out)
{
    for (size_t K = Out.size(); K-- > 0;)
        AddPoint(Out, -Out[K].Y, Out[K].Z);
}

std::vector<TPoint3D> TDrawProfile3D::WeldedIOutline(double H, double Tw, double W, double Tft, double Tfb)
{
    const double Zb = -H / 2 + Tfb, Zt = H / 2 - Tft, Hw = Tw / 2;
    std::vector<TPoint3D> Out;
    AddPoint(Out, W / 2, -H / 2);
    AddPoint(Out, W / 2, Zb);
    AddPoint(Out, Hw, Zb);
    AddPoint(Out, Hw, Zt);
    AddPoint(Out, W / 2, Zt);
    AddPoint(Out, W / 2, H / 2);
    MirrorHalf(Out);
    return Out;
}

void TDrawProfile3D::DrawEnds(GLSink& Sink, std::span<const TPoint3D> Outline, bool Near, bool Far,
                              bool Lines) const
{
    if (Near) DrawLoop(Sink, Outline, 0, 0, 0);
    if (Far) DrawLoop(Sink, Outline, Length, 0, 0);
    if (Lines) DrawLongitudinalLines(Sink, Outline, Length, 0, 0);
}

void TDrawProfile3D::DrawSides(GLSink& Sink, std::span<const TPoint3D> Outline, NormalRule Rule) const
{
    DrawSideStrip(Sink, Outline, Length, 0, 0, Rule);
}

void TDrawProfile3D::DrawZipEnd(GLSink& Sink, size_t N, int Pairs, double AtX, double NormalX,
                                std::initializer_list<int> Tail) const
{
    Sink.Begin(GLMode::QuadStrip);
    if (NormalX != 0) Sink.Normal(NormalX, 0, 0);
    for (int I = 0; I < Pairs; ++I)
        for (const size_t K : {N - 1 - 2 * I, size_t(2 * I), N - 2 - 2 * I, size_t(2 * I + 1)})
            SendPoint(Sink, Points[K], AtX, 0, 0);
    for (const int K : Tail)
        SendPoint(Sink, Points[K], AtX, 0, 0);
    Sink.End();
}

void TDrawProfile3D::DrawFanEnd(GLSink& Sink, std::initializer_list<int> Fan, double AtX, double NormalX) const
{
    Sink.Begin(GLMode::TriangleFan);
    if (NormalX != 0) Sink.Normal(NormalX, 0, 0);
    for (const int K : Fan)
        SendPoint(Sink, Points[K], AtX, 0, 0);
    Sink.End();
}

void TDrawProfile3D::DrawRingEnd(GLSink& Sink, std::span<const TPoint3D> Outer, std::span<const TPoint3D> Inner,
                                 double AtX)
{
    const size_t N = std::min(Outer.size(), Inner.size());
    Sink.Begin(GLMode::QuadStrip);
    for (size_t I = 0; I < N; ++I) {
        const size_t J = (I + 1) % N;
        SendPoint(Sink, Inner[I], AtX, 0, 0);
        SendPoint(Sink, Outer[I], AtX, 0, 0);
        SendPoint(Sink, Inner[J], AtX, 0, 0);
        SendPoint(Sink, Outer[J], AtX, 0, 0);
    }
    Sink.End();
}

void TDrawProfile3D::Draw(GLSink& Sink) const
{
    BeginPlacement(Sink);
    // An outline shorter than the mode needs draws nothing rather than reading past its end.
    if (DrawMode == 0 && Points.size() >= 24)
        DrawOutline24(Sink);
    else if (DrawMode == 1 && Points.size() >= 12)
        DrawOutline12(Sink);
    else if (DrawMode == 4)
        DrawPipe(Sink);
    Sink.PopMatrix();
}

void TDrawProfile3D::DrawOutline24(GLSink& Sink) const
{
    const std::span<const TPoint3D> Outline(Points.data(), 24);
    UseBorderColor(Sink);
    DrawEnds(Sink, Outline, ShowNearOutline, ShowFarOutline, true);
    UseFaceColor(Sink, false);
    DrawSides(Sink, Outline, NormalRule::None);
    DrawZipEnd(Sink, 24, 6, 0, 0);
    DrawZipEnd(Sink, 24, 6, Length, 0);
}

void TDrawProfile3D::DrawOutline12(GLSink& Sink) const
{
    const std::span<const TPoint3D> Outline(Points.data(), 12);
    if (ShowEdges) {
        UseBorderColor(Sink);
        DrawEnds(Sink, Outline, true, ShowFarOutline, true);
    }
    if (ShowFaces) {
        UseFaceColor(Sink, false);
        DrawSides(Sink, Outline, NormalRule::None);
        DrawZipEnd(Sink, 12, 3, 0, 0);
        DrawZipEnd(Sink, 12, 3, Length, 0);
    }
}

void TDrawProfile3D::DrawPipe(GLSink& Sink) const
{
    // Drawn in the current colour.
    DrawCylinder(Sink, Height, Length);
    DrawCylinder(Sink, Height - TopFlangeThickness - BottomFlangeThickness, Length);
    DrawPipeEnd(Sink, 0);
    DrawPipeEnd(Sink, Length);
}

void TDrawProfile3D::DrawPipeEnd(GLSink& Sink, double AtX) const
{
    const double Ro = Height / 2, Ri = Height / 2 - TopFlangeThickness;
    constexpr double DegToRad = std::numbers::pi / 180.0;
    Sink.Begin(GLMode::Triangles);
    for (int Step = 0; Step < 36; ++Step) {
        const double A = Step * 10 * DegToRad, B = (Step + 1) * 10 * DegToRad;
        const double CA = std::cos(A), SA = std::sin(A), CB = std::cos(B), SB = std::sin(B);
        Sink.Vertex(AtX, Ri * CA, Ri * SA);
        Sink.Vertex(AtX, Ro * CA, Ro * SA);
        Sink.Vertex(AtX, Ro * CB, Ro * SB);
        Sink.Vertex(AtX, Ro * CB, Ro * SB);
        Sink.Vertex(AtX, Ri * CB, Ri * SB);
        Sink.Vertex(AtX, Ri * CA, Ri * SA);
    }
    Sink.End();
}

} // namespace ui::draw3d
