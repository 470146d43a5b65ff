// Plane points and lines of the gusset plate's coordinates (x along the plate length, y up
// its height, mm; angles in degrees, counter-clockwise from the x axis).
#pragma once

struct TPoint2D
{
    double X = 0;
    double Y = 0;

    TPoint2D() = default;
    TPoint2D(double AX, double AY) : X(AX), Y(AY) {}

    // Turns the point about the origin by Degrees, counter-clockwise; both new coordinates
    // come from the old ones.
    void Rotate(double Degrees);
    void Translate(double DX, double DY);
    double DistanceTo(const TPoint2D& P) const;
};

// The line A*x + B*y + C = 0.
struct TLine2D
{
    double A = 0;
    double B = 0;
    double C = 0;

    TLine2D() = default;
    TLine2D(double AA, double AB, double AC) : A(AA), B(AB), C(AC) {}

    // The line through P in the direction Degrees: (A, B) = (sin, -cos).
    static TLine2D AtAngle(const TPoint2D& P, double Degrees);
    void SetAtAngle(const TPoint2D& P, double Degrees);
    // Through two points; all three coefficients 0 when the points coincide.
    void SetThroughPoints(const TPoint2D& P1, const TPoint2D& P2);
    // Turns this line into its perpendicular through P.
    void MakePerpendicular(const TPoint2D& P);
    // A copy of this line made perpendicular through P.
    TLine2D PerpendicularThrough(const TPoint2D& P) const;
    // |A*x + B*y + C| / sqrt(A^2 + B^2).
    double DistanceTo(const TPoint2D& P) const;
    // False for lines that count as parallel (|A*L.B - L.A*B| < 1e-12), P then untouched.
    bool Intersect(const TLine2D& L, TPoint2D& P) const;
};
