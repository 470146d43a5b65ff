#include "PlaneGeometry.h"

#include <cmath>
#include <numbers>

namespace
{
double Radians(double Degrees) { return Degrees * std::numbers::pi / 180.0; }
} // namespace

void TPoint2D::Rotate(double Degrees)
{
    const double S = std::sin(Radians(Degrees)), C = std::cos(Radians(Degrees));
    const double OldX = X, OldY = Y;
    X = OldX * C - OldY * S;
    Y = OldX * S + OldY * C;
}

void TPoint2D::Translate(double DX, double DY)
{
    X += DX;
    Y += DY;
}

double TPoint2D::DistanceTo(const TPoint2D& P) const { return std::hypot(P.X - X, P.Y - Y); }

TLine2D TLine2D::AtAngle(const TPoint2D& P, double Degrees)
{
    TLine2D L;
    L.SetAtAngle(P, Degrees);
    return L;
}

void TLine2D::SetAtAngle(const TPoint2D& P, double Degrees)
{
    A = std::sin(Radians(Degrees));
    B = -std::cos(Radians(Degrees));
    C = -A * P.X - B * P.Y;
}

void TLine2D::SetThroughPoints(const TPoint2D& P1, const TPoint2D& P2)
{
    A = P2.Y - P1.Y;
    B = P1.X - P2.X;
    C = P2.X * P1.Y - P1.X * P2.Y;
}

void TLine2D::MakePerpendicular(const TPoint2D& P)
{
    const double OldA = A;
    A = -B;
    B = OldA;
    C = -A * P.X - B * P.Y;
}

TLine2D TLine2D::PerpendicularThrough(const TPoint2D& P) const
{
    TLine2D L = *this;
    L.MakePerpendicular(P);
    return L;
}

double TLine2D::DistanceTo(const TPoint2D& P) const
{
    return std::fabs(A * P.X + B * P.Y + C) / std::hypot(A, B);
}

bool TLine2D::Intersect(const TLine2D& L, TPoint2D& P) const
{
    const double D = A * L.B - L.A * B;
    if (std::fabs(D) < 1e-12)
        return false;
    P.X = (B * L.C - L.B * C) / D;
    P.Y = (L.A * C - A * L.C) / D;
    return true;
}
