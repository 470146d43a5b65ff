#include "RigidJoint3D.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace ui::draw3d {

namespace {

constexpr double DegToRad = std::numbers::pi / 180.0;
constexpr double RadToDeg = 180.0 / std::numbers::pi;
// 1 - cos 30: the quarter arcs are three chords of 30 degrees.
constexpr double Kappa = 0.1339745962155614;
constexpr double HalfRoot3 = 0.8660254037844386;

// The end strip of a solid whose outline is mirrored across y = 0 (point k and n - 1 - k):
// pairs across the axis, n - 1 - 2j, 2j, n - 2 - 2j, 2j + 1; an outline of 4m + 2 points closes
// with its two middle points.
void DrawMirroredCap(GLSink& Sink, std::span<const TPoint3D> P)
{
    const size_t N = P.size();
    Sink.Begin(GLMode::TriangleStrip);
    for (size_t J = 0; J < N / 4; ++J)
        for (const size_t K : {N - 1 - 2 * J, 2 * J, N - 2 - 2 * J, 2 * J + 1})
            Sink.Vertex(P[K].X, P[K].Y, P[K].Z);
    if (N % 4 == 2)
        for (const size_t K : {N / 2, N / 2 - 1})
            Sink.Vertex(P[K].X, P[K].Y, P[K].Z);
    Sink.End();
}

void Send(GLSink& Sink, const TPoint3D& P) { Sink.Vertex(P.X, P.Y, P.Z); }

} // namespace

// ---- Cut members

TDrawICutProfile3D::TDrawICutProfile3D(const char* What, double AHeight, double AWebThickness, double AWidth,
                                       double ATopFlangeThickness, double ABottomFlangeThickness,
                                       double ARootRadius, double ALength, double AAngle, bool ASideNormals,
                                       Caps ACaps)
    : SideNormals(ASideNormals), CapRule(ACaps)
{
    RequireFinite({AHeight, AWebThickness, AWidth, ATopFlangeThickness, ABottomFlangeThickness, ARootRadius, ALength,
                   AAngle},
                  What);
    Height = AHeight;
    WebThickness = AWebThickness;
    Width = AWidth;
    TopFlangeThickness = ATopFlangeThickness;
    BottomFlangeThickness = ABottomFlangeThickness;
    RootRadius = ARootRadius;
    Length = ALength;
    Angle = AAngle;
    ShowNearOutline = true;
    ShowFarOutline = true;
    SetColor(77, 77, 77);
}

TPoint3D TDrawICutProfile3D::CutVertex(size_t I) const
{
    const TPoint3D& P = Points.at(I);
    return TPoint3D(0, P.Y, P.Z / std::cos(Angle * DegToRad));
}

TPoint3D TDrawICutProfile3D::FarVertex(size_t I) const
{
    const TPoint3D& P = Points.at(I);
    const double C = std::cos(Angle * DegToRad), S = std::sin(Angle * DegToRad);
    return TPoint3D(Length * C - P.Z * S, P.Y, Length * S + P.Z * C);
}

void TDrawICutProfile3D::DrawCap(GLSink& Sink, bool AtCut) const
{
    std::vector<TPoint3D> End;
    End.reserve(Points.size());
    for (size_t I = 0; I < Points.size(); ++I)
        End.push_back(AtCut ? CutVertex(I) : FarVertex(I));
    DrawMirroredCap(Sink, End);
}

void TDrawICutProfile3D::Draw(GLSink& Sink) const
{
    BeginPlacement(Sink);
    const size_t N = Points.size();
    std::vector<TPoint3D> Cut, Far;
    for (size_t I = 0; I < N; ++I) {
        Cut.push_back(CutVertex(I));
        Far.push_back(FarVertex(I));
    }
    if (ShowEdges && N > 0) {
        UseBorderColor(Sink);
        if (ShowNearOutline) DrawLoop(Sink, Cut, 0, 0, 0);
        if (ShowFarOutline) DrawLoop(Sink, Far, 0, 0, 0);
        Sink.Begin(GLMode::Lines);
        for (size_t I = 0; I < N; ++I) {
            Send(Sink, Cut[I]);
            Send(Sink, Far[I]);
        }
        Sink.End();
    }
    if (ShowFaces && N > 0) {
        UseFaceColor(Sink, false);
        Sink.Begin(GLMode::TriangleStrip);
        for (size_t I = 0; I < N; ++I) {
            const size_t J = (I + 1) % N;
            if (SideNormals) {
                double NX, NY, NZ;
                CalcNormal(Cut[I].X, Cut[I].Y, Cut[I].Z, Far[I].X, Far[I].Y, Far[I].Z, Cut[J].X, Cut[J].Y, Cut[J].Z,
                           NX, NY, NZ);
                Sink.Normal(NX, NY, NZ);
            }
            Send(Sink, Cut[I]);
            Send(Sink, Far[I]);
            Send(Sink, Cut[J]);
            Send(Sink, Far[J]);
        }
        Sink.End();
        if (CapRule == Caps::CutThenFar) DrawMirroredCap(Sink, Cut);
        DrawMirroredCap(Sink, Far);
    }
    Sink.PopMatrix();
}

TDrawIRolledCutProfile3D::TDrawIRolledCutProfile3D(double H, double Tw, double B, double Tf1, double Tf2, double R,
                                                   double R1, double L, double A)
    : TDrawICutProfile3D("TDrawIRolledCutProfile3D", H, Tw, B, Tf1, Tf2, R, L, A, false, Caps::FarOnly),
      ToeRadius(R1)
{
    RequireFinite({R1}, "TDrawIRolledCutProfile3D");
    // The inner flange faces slope by 14 % and have the nominal thickness a quarter of the
    // flange width from the tip: the toe arcs start at a, the root arcs at b.
    const double A1 = -H / 2 + (Tf2 - 0.86 * R1 - 0.035 * B);
    const double A2 = H / 2 - (Tf1 - 0.86 * R1 - 0.035 * B);
    const double B1 = -H / 2 + (Tf2 + 0.035 * B - 0.14 * R - 0.07 * Tw);
    const double B2 = H / 2 - (Tf1 + 0.035 * B - 0.14 * R - 0.07 * Tw);
    const double Hw = Tw / 2;
    AddPoint(Points, B / 2, -H / 2);
    AddPoint(Points, B / 2, A1);
    AddPoint(Points, B / 2 - Kappa * R1, A1 + R1 / 2);
    AddPoint(Points, B / 2 - R1 / 2, A1 + HalfRoot3 * R1);
    AddPoint(Points, B / 2 - R1, A1 + R1);
    AddPoint(Points, Hw + R, B1);
    AddPoint(Points, Hw + R / 2, B1 + Kappa * R);
    AddPoint(Points, Hw + Kappa * R, B1 + R / 2);
    AddPoint(Points, Hw, B1 + R);
    AddPoint(Points, Hw, B2 - R);
    AddPoint(Points, Hw + Kappa * R, B2 - R / 2);
    AddPoint(Points, Hw + R / 2, B2 - Kappa * R);
    AddPoint(Points, Hw + R, B2);
    AddPoint(Points, B / 2 - R1, A2 - R1);
    AddPoint(Points, B / 2 - R1 / 2, A2 - HalfRoot3 * R1);
    AddPoint(Points, B / 2 - Kappa * R1, A2 - R1 / 2);
    AddPoint(Points, B / 2, A2);
    AddPoint(Points, B / 2, H / 2);
    MirrorHalf(Points);
}

TDrawIRolledWebCutProfile3D::TDrawIRolledWebCutProfile3D(double H, double Tw, double B, double Tf1, double Tf2,
                                                         double R, double L, double A)
    : TDrawICutProfile3D("TDrawIRolledWebCutProfile3D", H, Tw, B, Tf1, Tf2, R, L, A, true, Caps::FarOnly)
{
    const double Z1 = -H / 2 + Tf2, Z2 = H / 2 - Tf1, Hw = Tw / 2;
    AddPoint(Points, B / 2, -H / 2);
    AddPoint(Points, B / 2, Z1);
    AddPoint(Points, Hw + R, Z1);
    AddPoint(Points, Hw + R / 2, Z1 + Kappa * R);
    AddPoint(Points, Hw + Kappa * R, Z1 + R / 2);
    AddPoint(Points, Hw, Z1 + R);
    AddPoint(Points, Hw, Z2 - R);
    AddPoint(Points, Hw + Kappa * R, Z2 - R / 2);
    AddPoint(Points, Hw + R / 2, Z2 - Kappa * R);
    AddPoint(Points, Hw + R, Z2);
    AddPoint(Points, B / 2, Z2);
    AddPoint(Points, B / 2, H / 2);
    MirrorHalf(Points);
}

TDrawIWeldedCutProfile3D::TDrawIWeldedCutProfile3D(double H, double Tw, double B, double Tf1, double Tf2, double L,
                                                   double A)
    : TDrawICutProfile3D("TDrawIWeldedCutProfile3D", H, Tw, B, Tf1, Tf2, 0, L, A, false, Caps::CutThenFar)
{
    Points = WeldedIOutline(H, Tw, B, Tf1, Tf2);
}

// ---- Brackets

TDrawBracket3D::TDrawBracket3D(const char* What, double L, double H, double B, double Tw, double Tf, double R,
                               double C, double A, bool AFaceCapFirst)
    : Length(L), Height(H), FlangeWidth(B), WebThickness(Tw), FlangeThickness(Tf), RootRadius(R), Chamfer(C),
      Angle(A), FaceCapFirst(AFaceCapFirst)
{
    RequireFinite({L, H, B, Tw, Tf, R, C, A}, What);
    Phi = std::atan((L * std::sin(A * DegToRad) + H) / (L * std::cos(A * DegToRad))) * RadToDeg;
    Psi = Phi - A;
    SetColor(77, 77, 77);
}

double TDrawBracket3D::FaceZ(double V) const { return -Height + V / std::cos(Phi * DegToRad); }

double TDrawBracket3D::BeamS(double V) const { return Length - V / std::sin(Psi * DegToRad); }

void TDrawBracket3D::AddPair(double Y, double V)
{
    const double S = BeamS(V);
    FacePoints.emplace_back(0, Y, FaceZ(V));
    BeamPoints.emplace_back(S * std::cos(Angle * DegToRad), Y, S * std::sin(Angle * DegToRad));
}

void TDrawBracket3D::AddChamferPair(double Y)
{
    FacePoints.emplace_back(0, Y, -Chamfer);
    BeamPoints.emplace_back(Chamfer * std::cos(Angle * DegToRad), Y, Chamfer * std::sin(Angle * DegToRad));
}

void TDrawBracket3D::SetPosition(double AX, double AY, double AZ) { StorePosition(AX, AY, AZ); }

void TDrawBracket3D::SetRotation(double AAngleX, double AAngleY, double AAngleZ)
{
    StoreRotation(AAngleX, AAngleY, AAngleZ);
}

void TDrawBracket3D::Draw(GLSink& Sink) const
{
    BeginPlacement(Sink);
    const size_t N = FacePoints.size();
    if (ShowEdges) {
        UseBorderColor(Sink);
        DrawLoop(Sink, FacePoints, 0, 0, 0);
        DrawLoop(Sink, BeamPoints, 0, 0, 0);
        Sink.Begin(GLMode::Lines);
        for (size_t I = 0; I < N; ++I) {
            Send(Sink, FacePoints[I]);
            Send(Sink, BeamPoints[I]);
        }
        Sink.End();
    }
    if (ShowFaces) {
        UseFaceColor(Sink, false);
        Sink.Begin(GLMode::TriangleStrip);
        for (size_t I = 0; I < N; ++I) {
            const size_t J = (I + 1) % N;
            const TPoint3D &F = FacePoints[I], &G = BeamPoints[I], &F1 = FacePoints[J];
            double NX, NY, NZ;
            CalcNormal(F.X, F.Y, F.Z, G.X, G.Y, G.Z, F1.X, F1.Y, F1.Z, NX, NY, NZ);
            Sink.Normal(NX, NY, NZ);
            Send(Sink, F);
            Send(Sink, G);
            Send(Sink, F1);
            Send(Sink, BeamPoints[J]);
        }
        Sink.End();
        DrawMirroredCap(Sink, FaceCapFirst ? FacePoints : BeamPoints);
        DrawMirroredCap(Sink, FaceCapFirst ? BeamPoints : FacePoints);
    }
    Sink.PopMatrix();
}

TDrawBracketRolledWeb3D::TDrawBracketRolledWeb3D(double L, double H, double B, double Tw, double Tf, double R,
                                                 double C, double A)
    : TDrawBracket3D("TDrawBracketRolledWeb3D", L, H, B, Tw, Tf, R, C, A, true)
{
    const double Hw = Tw / 2;
    AddPair(B / 2, 0);
    AddPair(B / 2, Tf);
    AddPair(Hw + R, Tf);
    AddPair(Hw + R / 2, Tf + Kappa * R);
    AddPair(Hw + Kappa * R, Tf + R / 2);
    AddPair(Hw, Tf + R);
    AddChamferPair(Hw);
    AddChamferPair(-Hw);
    AddPair(-Hw, Tf + R);
    AddPair(-Hw - Kappa * R, Tf + R / 2);
    AddPair(-Hw - R / 2, Tf + Kappa * R);
    AddPair(-Hw - R, Tf);
    AddPair(-B / 2, Tf);
    AddPair(-B / 2, 0);
}

TDrawBracketWelded3D::TDrawBracketWelded3D(double L, double H, double B, double Tw, double Tf, double C, double A)
    : TDrawBracket3D("TDrawBracketWelded3D", L, H, B, Tw, Tf, 0, C, A, false)
{
    const double Hw = Tw / 2;
    AddPair(B / 2, 0);
    AddPair(B / 2, Tf);
    AddPair(Hw, Tf);
    AddChamferPair(Hw);
    AddChamferPair(-Hw);
    AddPair(-Hw, Tf);
    AddPair(-B / 2, Tf);
    AddPair(-B / 2, 0);
}

// ---- Flange stiffener

TDrawStiffenerSemiRigid::TDrawStiffenerSemiRigid(double L, double H, double T, double C, double A)
    : Length(L), Height(H), Thickness(T), Chamfer(C), Angle(A)
{
    RequireFinite({L, H, T, C, A}, "TDrawStiffenerSemiRigid");
    const double Cs = std::cos(A * DegToRad), Sn = std::sin(A * DegToRad), Y = -T / 2;
    Points = {TPoint3D(C * Cs, Y, C * Sn), TPoint3D(L * Cs, Y, L * Sn), TPoint3D(L * Cs, Y, L * Sn + H),
              TPoint3D(0, Y, H), TPoint3D(0, Y, C)};
    SetColor(0, 255, 0);
}

void TDrawStiffenerSemiRigid::SetPosition(double AX, double AY, double AZ) { StorePosition(AX, AY, AZ); }

void TDrawStiffenerSemiRigid::SetRotation(double AAngleX, double AAngleY, double AAngleZ)
{
    StoreRotation(AAngleX, AAngleY, AAngleZ);
}

void TDrawStiffenerSemiRigid::Draw(GLSink& Sink) const
{
    BeginPlacement(Sink);
    DrawPrism(Sink, Points, 0, Thickness, 0, false, false);
    Sink.PopMatrix();
}

// ---- Weld bead

TDrawWeldSemiRigid::TDrawWeldSemiRigid(uint8_t ASide, double AThroat, double ALength, double AAngle)
    : Side(ASide), Throat(AThroat), Length(ALength), Angle(AAngle)
{
    if (ASide > 1) throw std::invalid_argument("TDrawWeldSemiRigid: the side is neither 0 nor 1");
    RequireFinite({AThroat, ALength, AAngle}, "TDrawWeldSemiRigid");
    const double Sigma = ASide == 0 ? -1 : 1, Alpha = AThroat;
    const double G = (45 + Sigma * AAngle / 2) * DegToRad;
    const double M = std::tan(G) * Sigma * Alpha;
    Points.emplace_back(0, 0, 0);
    Points.emplace_back(0, 0, -Sigma * Alpha / std::cos(G));
    if (ASide == 0) {
        const double Theta = (45 + AAngle / 2) * DegToRad;
        Points.emplace_back(Alpha * std::cos(Theta) - M * std::sin(Theta), 0,
                            Alpha * std::sin(Theta) + M * std::cos(Theta));
    } else {
        const double Theta = (45 - AAngle / 2) * DegToRad;
        Points.emplace_back(Alpha * std::cos(Theta) + M * std::sin(Theta), 0,
                            -Alpha * std::sin(Theta) + M * std::cos(Theta));
    }
    SetColor(204, 0, 255);
}

void TDrawWeldSemiRigid::SetPosition(double AX, double AY, double AZ) { StorePosition(AX, AY, AZ); }

void TDrawWeldSemiRigid::SetRotation(double AAngleX, double AAngleY, double AAngleZ)
{
    StoreRotation(AAngleX, AAngleY, AAngleZ);
}

void TDrawWeldSemiRigid::Draw(GLSink& Sink) const
{
    BeginPlacement(Sink);
    DrawPrism(Sink, Points, 0, Length, 0, true, true);
    Sink.PopMatrix();
}

} // namespace ui::draw3d
