#include "TubeCutProfiles3D.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace ui::draw3d {

namespace {

constexpr double Degree = std::numbers::pi / 180;

void AddZY(std::vector<TPoint3D>& Out, double Zp, double Yp) { Out.emplace_back(0, Yp, Zp); }

} // namespace

std::vector<TPoint3D> RRolledCutOutline(double W, double H, double R)
{
    const double C = 1 - std::sqrt(3.0) / 2; // 1 - cos 30°
    const double w = W / 2, h = H / 2;
    std::vector<TPoint3D> P;
    P.reserve(16);
    AddZY(P, -w, h - R);
    AddZY(P, -w + C * R, h - R / 2);
    AddZY(P, -w + R / 2, h - C * R);
    AddZY(P, -w + R, h);
    AddZY(P, w - R, h);
    AddZY(P, w - R / 2, h - C * R);
    AddZY(P, w - C * R, h - R / 2);
    AddZY(P, w, h - R);
    AddZY(P, w, -h + R);
    AddZY(P, w - C * R, -h + R / 2);
    AddZY(P, w - R / 2, -h + C * R);
    AddZY(P, w - R, -h);
    AddZY(P, -w + R, -h);
    AddZY(P, -w + R / 2, -h + C * R);
    AddZY(P, -w + C * R, -h + R / 2);
    AddZY(P, -w, -h + R);
    return P;
}

std::vector<TPoint3D> RWeldedCutOutline(double W, double H)
{
    std::vector<TPoint3D> P;
    AddZY(P, -W / 2, H / 2);
    AddZY(P, W / 2, H / 2);
    AddZY(P, W / 2, -H / 2);
    AddZY(P, -W / 2, -H / 2);
    return P;
}

std::vector<TPoint3D> TubeCutOutline(double R)
{
    std::vector<TPoint3D> P;
    P.reserve(36);
    for (int i = 0; i < 36; ++i) {
        const int Phi = (i + 1) * 10;
        // Exact at the quarter points, so the last point lies on (0, R).
        const double S = Phi % 180 == 0 ? 0 : std::sin(Phi * Degree);
        const double C = (Phi + 90) % 180 == 0 ? 0 : std::cos(Phi * Degree);
        AddZY(P, R * S, R * C);
    }
    return P;
}

std::vector<TPoint3D> CutEndPoints(std::span<const TPoint3D> Outline, double CutAngle)
{
    // cot A, exactly 0 for the square cut.
    const double Cot = CutAngle == 90 ? 0 : std::cos(CutAngle * Degree) / std::sin(CutAngle * Degree);
    std::vector<TPoint3D> Out;
    Out.reserve(Outline.size());
    for (const TPoint3D& P : Outline)
        Out.emplace_back(-P.Z * Cot, P.Y, P.Z);
    return Out;
}

std::vector<TPoint3D> FarEndPoints(std::span<const TPoint3D> Outline, double Length)
{
    std::vector<TPoint3D> Out;
    Out.reserve(Outline.size());
    for (const TPoint3D& P : Outline)
        Out.emplace_back(Length, P.Y, P.Z);
    return Out;
}

TDrawHollowCutProfile3D::TDrawHollowCutProfile3D(const char* What, std::initializer_list<double> Sizes,
                                                 double ALength, double ACutAngle)
{
    RequireFinite(Sizes, What);
    RequireFinite({ALength, ACutAngle}, What);
    if (!(ACutAngle > 0 && ACutAngle < 180))
        throw std::invalid_argument(std::string(What) + ": the cut angle must lie between 0 and 180 degrees");
    Length = ALength;
    CutAngle = ACutAngle;
    SetColor(77, 77, 77);
}

TDrawHollowCutProfile3D::TEnds TDrawHollowCutProfile3D::Ends() const
{
    return {CutEndPoints(Points, CutAngle), FarEndPoints(Points, Length), CutEndPoints(InnerPoints, CutAngle),
            FarEndPoints(InnerPoints, Length)};
}

void TDrawHollowCutProfile3D::DrawWall(GLSink& Sink, std::span<const TPoint3D> Cut, std::span<const TPoint3D> Far)
{
    const size_t N = Cut.size();
    Sink.Begin(GLMode::QuadStrip);
    for (size_t i = 0; i < N; ++i) {
        const size_t j = (i + 1) % N;
        const TPoint3D &A = Cut[i], &B = Far[i], &C = Cut[j];
        double NX = 0, NY = 0, NZ = 0;
        CalcNormal(A.X, A.Y, A.Z, B.X, B.Y, B.Z, C.X, C.Y, C.Z, NX, NY, NZ);
        Sink.Normal(NX, NY, NZ);
        SendPoint(Sink, Cut[i], 0, 0, 0);
        SendPoint(Sink, Far[i], 0, 0, 0);
        SendPoint(Sink, Cut[j], 0, 0, 0);
        SendPoint(Sink, Far[j], 0, 0, 0);
    }
    Sink.End();
}

void TDrawHollowCutProfile3D::DrawRing(GLSink& Sink, std::span<const TPoint3D> Outer, std::span<const TPoint3D> Inner)
{
    const size_t N = Outer.size();
    Sink.Begin(GLMode::QuadStrip);
    for (size_t i = 0; i < N; ++i) {
        const size_t j = (i + 1) % N;
        SendPoint(Sink, Inner[i], 0, 0, 0);
        SendPoint(Sink, Outer[i], 0, 0, 0);
        SendPoint(Sink, Inner[j], 0, 0, 0);
        SendPoint(Sink, Outer[j], 0, 0, 0);
    }
    Sink.End();
}

void TDrawHollowCutProfile3D::DrawFaces(GLSink& Sink, const TEnds& E, bool FarNormal) const
{
    UseFaceColor(Sink);
    DrawWall(Sink, E.CutOuter, E.FarOuter);
    DrawWall(Sink, E.CutInner, E.FarInner);
    DrawRing(Sink, E.CutOuter, E.CutInner);
    if (FarNormal) Sink.Normal(1, 0, 0);
    DrawRing(Sink, E.FarOuter, E.FarInner);
}

namespace {

void DrawLines(GLSink& Sink, std::span<const TPoint3D> From, std::span<const TPoint3D> To)
{
    for (size_t i = 0; i < From.size(); ++i) {
        Sink.Vertex(From[i].X, From[i].Y, From[i].Z);
        Sink.Vertex(To[i].X, To[i].Y, To[i].Z);
    }
}

} // namespace

void TDrawHollowCutProfile3D::Draw(GLSink& Sink) const
{
    const TEnds E = Ends();
    BeginPlacement(Sink);
    if (ShowEdges) {
        UseBorderColor(Sink);
        DrawLoop(Sink, E.CutOuter, 0, 0, 0);
        DrawLoop(Sink, E.FarOuter, 0, 0, 0);
        DrawLoop(Sink, E.CutInner, 0, 0, 0);
        DrawLoop(Sink, E.FarInner, 0, 0, 0);
        Sink.Begin(GLMode::Lines);
        DrawLines(Sink, E.CutOuter, E.FarOuter);
        DrawLines(Sink, E.CutInner, E.FarInner);
        Sink.End();
    }
    if (ShowFaces) DrawFaces(Sink, E, false);
    Sink.PopMatrix();
}

TDrawRRolledCutProfile3D::TDrawRRolledCutProfile3D(double AWidth, double ATopBottomWall, double AHeight,
                                                   double ASideWall1, double ASideWall2, double AOuterRadius,
                                                   double AInnerRadius, double ALength, double ACutAngle)
    : TDrawHollowCutProfile3D("TDrawRRolledCutProfile3D",
                              {AWidth, ATopBottomWall, AHeight, ASideWall1, ASideWall2, AOuterRadius, AInnerRadius},
                              ALength, ACutAngle)
{
    TopFlangeThickness = BottomFlangeThickness = ATopBottomWall;
    WebThickness = ASideWall1;
    SideWall2 = ASideWall2;
    RootRadius = AOuterRadius;
    InnerRadius = AInnerRadius;
    Points = RRolledCutOutline(AWidth, AHeight, AOuterRadius);
    Width = AWidth - ASideWall1 - ASideWall2;
    Height = AHeight - 2 * ATopBottomWall;
    InnerPoints = RRolledCutOutline(Width, Height, AInnerRadius);
}

TDrawRWeldedCutProfile3D::TDrawRWeldedCutProfile3D(double AWidth, double ATopBottomWall, double AHeight,
                                                   double ASideWall1, double ASideWall2, double ALength,
                                                   double ACutAngle)
    : TDrawHollowCutProfile3D("TDrawRWeldedCutProfile3D", {AWidth, ATopBottomWall, AHeight, ASideWall1, ASideWall2},
                              ALength, ACutAngle)
{
    TopFlangeThickness = BottomFlangeThickness = ATopBottomWall;
    WebThickness = ASideWall1;
    SideWall2 = ASideWall2;
    Points = RWeldedCutOutline(AWidth, AHeight);
    Width = AWidth - ASideWall1 - ASideWall2;
    Height = AHeight - 2 * ATopBottomWall;
    InnerPoints = RWeldedCutOutline(Width, Height);
}

TDrawOCutProfile3D::TDrawOCutProfile3D(double ADiameter, double AWall, double ALength, double ACutAngle)
    : TDrawHollowCutProfile3D("TDrawOCutProfile3D", {ADiameter, AWall}, ALength, ACutAngle)
{
    Width = Height = ADiameter;
    WebThickness = TopFlangeThickness = BottomFlangeThickness = AWall;
    Points = TubeCutOutline(ADiameter / 2);
    InnerPoints = TubeCutOutline(ADiameter / 2 - AWall);
}

void TDrawOCutProfile3D::Draw(GLSink& Sink) const
{
    const TEnds E = Ends();
    BeginPlacement(Sink);
    if (ShowEdges) {
        UseBorderColor(Sink);
        if (ShowNearOutline) {
            DrawLoop(Sink, E.CutOuter, 0, 0, 0);
            DrawLoop(Sink, E.CutInner, 0, 0, 0);
        }
        if (ShowFarOutline) {
            DrawLoop(Sink, E.FarOuter, 0, 0, 0);
            DrawLoop(Sink, E.FarInner, 0, 0, 0);
        }
        if (!ShowFaces) {
            Sink.Begin(GLMode::Lines);
            for (size_t i = 0; i < E.CutOuter.size(); ++i) {
                SendPoint(Sink, E.CutOuter[i], 0, 0, 0);
                SendPoint(Sink, E.FarOuter[i], 0, 0, 0);
                SendPoint(Sink, E.CutInner[i], 0, 0, 0);
                SendPoint(Sink, E.FarInner[i], 0, 0, 0);
            }
            Sink.End();
        }
    }
    if (ShowFaces) DrawFaces(Sink, E, true);
    Sink.PopMatrix();
}

} // namespace ui::draw3d
