#include "SectionOutline.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace
{

// Chords per quarter circle. The area lost by an arc of radius r cut into n chords per
// quarter is about r^2 pi^3 / (96 n^2); with 8192 the catalogue values stay some
// 1e-8 (relative) from the closed formulas, far below their four significant digits.
constexpr int ChordsPerQuarter = 8192;

void CheckFinite(double Value, const char* What)
{
    if (!std::isfinite(Value))
        throw std::invalid_argument(std::string("section outline: ") + What + " is not finite");
}

int ChordsFor(double Sweep)
{
    return std::max(1, static_cast<int>(std::ceil(std::abs(Sweep) / (std::numbers::pi / 2) * ChordsPerQuarter)));
}

// Appends the arc from angle A0 over Sweep about (Cy, Cz), both ends included.
void AppendArc(std::vector<TOutlinePoint>& Out, double Cy, double Cz, double R, double A0, double Sweep)
{
    const int N = ChordsFor(Sweep);
    for (int I = 0; I <= N; ++I)
    {
        const double A = A0 + Sweep * I / N;
        Out.push_back({Cy + R * std::cos(A), Cz + R * std::sin(A)});
    }
}

struct TMoments
{
    double A = 0, Sy = 0, Sz = 0;  // area and first moments (of y and z)
    double Iyy = 0, Izz = 0, Iyz = 0;  // integrals of y^2, z^2, y z
};

// Green's theorem over one closed polygon, its points shifted by (-Oy, -Oz); the sign
// follows the direction of the points.
TMoments PolygonMoments(const std::vector<TOutlinePoint>& P, double Oy, double Oz)
{
    TMoments M;
    const size_t N = P.size();
    for (size_t I = 0; I < N; ++I)
    {
        const double Y0 = P[I].Y - Oy, Z0 = P[I].Z - Oz;
        const double Y1 = P[(I + 1) % N].Y - Oy, Z1 = P[(I + 1) % N].Z - Oz;
        const double C = Y0 * Z1 - Y1 * Z0;
        M.A += C;
        M.Sy += (Y0 + Y1) * C;
        M.Sz += (Z0 + Z1) * C;
        M.Iyy += (Y0 * Y0 + Y0 * Y1 + Y1 * Y1) * C;
        M.Izz += (Z0 * Z0 + Z0 * Z1 + Z1 * Z1) * C;
        M.Iyz += (Y0 * Z1 + 2 * Y0 * Z0 + 2 * Y1 * Z1 + Y1 * Z0) * C;
    }
    M.A /= 2;
    M.Sy /= 6;
    M.Sz /= 6;
    M.Iyy /= 12;
    M.Izz /= 12;
    M.Iyz /= 24;
    return M;
}

} // namespace

void TSectionOutline::AddContour(const std::vector<TOutlineCorner>& Corners, bool Hole)
{
    const size_t N = Corners.size();
    if (N < 3) throw std::invalid_argument("section outline: a contour needs three corners");
    for (const TOutlineCorner& C : Corners)
    {
        CheckFinite(C.Y, "a corner");
        CheckFinite(C.Z, "a corner");
        CheckFinite(C.Radius, "a corner radius");
        if (C.Radius < 0) throw std::invalid_argument("section outline: a negative corner radius");
    }

    // Each rounded corner: the tangent distance along both edges, the arc's centre,
    // start angle and sweep.
    struct TRound
    {
        double D = 0, Cy = 0, Cz = 0, A0 = 0, Sweep = 0;
        double Uy = 0, Uz = 0;  // towards the previous corner
    };
    std::vector<TRound> Rounds(N);
    for (size_t I = 0; I < N; ++I)
    {
        const TOutlineCorner& P = Corners[I];
        const TOutlineCorner& A = Corners[(I + N - 1) % N];
        const TOutlineCorner& B = Corners[(I + 1) % N];
        const double La = std::hypot(A.Y - P.Y, A.Z - P.Z), Lb = std::hypot(B.Y - P.Y, B.Z - P.Z);
        if (La == 0 || Lb == 0) throw std::invalid_argument("section outline: two corners coincide");
        const double Uy = (A.Y - P.Y) / La, Uz = (A.Z - P.Z) / La;
        const double Vy = (B.Y - P.Y) / Lb, Vz = (B.Z - P.Z) / Lb;
        TRound& R = Rounds[I];
        R.Uy = Uy;
        R.Uz = Uz;
        if (P.Radius == 0) continue;
        const double Phi = std::acos(std::clamp(Uy * Vy + Uz * Vz, -1.0, 1.0));  // wedge angle
        if (Phi > std::numbers::pi - 1e-12) continue;  // straight on: nothing to round
        R.D = P.Radius / std::tan(Phi / 2);
        const double By = Uy + Vy, Bz = Uz + Vz, Lbis = std::hypot(By, Bz);
        const double Dc = P.Radius / std::sin(Phi / 2);
        R.Cy = P.Y + By / Lbis * Dc;
        R.Cz = P.Z + Bz / Lbis * Dc;
        const double T1y = P.Y + Uy * R.D, T1z = P.Z + Uz * R.D;
        const double T2y = P.Y + Vy * R.D, T2z = P.Z + Vz * R.D;
        R.A0 = std::atan2(T1z - R.Cz, T1y - R.Cy);
        double Sweep = std::atan2(T2z - R.Cz, T2y - R.Cy) - R.A0;
        while (Sweep > std::numbers::pi) Sweep -= 2 * std::numbers::pi;
        while (Sweep <= -std::numbers::pi) Sweep += 2 * std::numbers::pi;
        R.Sweep = Sweep;
    }
    // The roundings at both ends of an edge must fit on it.
    for (size_t I = 0; I < N; ++I)
    {
        const TOutlineCorner& P = Corners[I];
        const TOutlineCorner& B = Corners[(I + 1) % N];
        const double L = std::hypot(B.Y - P.Y, B.Z - P.Z);
        if (Rounds[I].D + Rounds[(I + 1) % N].D > L * (1 + 1e-12))
            throw std::invalid_argument("section outline: a corner radius does not fit its edges");
    }

    TPolygon Polygon;
    Polygon.Hole = Hole;
    for (size_t I = 0; I < N; ++I)
    {
        const TOutlineCorner& P = Corners[I];
        const TRound& R = Rounds[I];
        if (R.D == 0)
            Polygon.Points.push_back({P.Y, P.Z});
        else
            AppendArc(Polygon.Points, R.Cy, R.Cz, P.Radius, R.A0, R.Sweep);
    }
    FPolygons.push_back(std::move(Polygon));
}

void TSectionOutline::AddCircle(double CentreY, double CentreZ, double Radius, bool Hole)
{
    CheckFinite(CentreY, "a circle's centre");
    CheckFinite(CentreZ, "a circle's centre");
    CheckFinite(Radius, "a circle's radius");
    if (Radius <= 0) throw std::invalid_argument("section outline: a circle needs a positive radius");
    TPolygon Polygon;
    Polygon.Hole = Hole;
    AppendArc(Polygon.Points, CentreY, CentreZ, Radius, 0, 2 * std::numbers::pi);
    Polygon.Points.pop_back();  // the closing point repeats the first
    FPolygons.push_back(std::move(Polygon));
}

TSectionOutline TSectionOutline::KeepAbove(double Z) const
{
    TSectionOutline Result;
    for (const TPolygon& Polygon : FPolygons)
    {
        // Sutherland-Hodgman against the one half-plane z >= Z.
        TPolygon Clipped;
        Clipped.Hole = Polygon.Hole;
        const std::vector<TOutlinePoint>& P = Polygon.Points;
        for (size_t I = 0; I < P.size(); ++I)
        {
            const TOutlinePoint& A = P[I];
            const TOutlinePoint& B = P[(I + 1) % P.size()];
            const bool InA = A.Z >= Z, InB = B.Z >= Z;
            if (InA) Clipped.Points.push_back(A);
            if (InA != InB)
            {
                const double T = (Z - A.Z) / (B.Z - A.Z);
                Clipped.Points.push_back({A.Y + (B.Y - A.Y) * T, Z});
            }
        }
        if (Clipped.Points.size() >= 3) Result.FPolygons.push_back(std::move(Clipped));
    }
    return Result;
}

TSectionProperties TSectionOutline::Properties() const
{
    TSectionProperties S;
    bool First = true;
    for (const TPolygon& Polygon : FPolygons)
        for (const TOutlinePoint& P : Polygon.Points)
        {
            S.MinY = First ? P.Y : std::min(S.MinY, P.Y);
            S.MaxY = First ? P.Y : std::max(S.MaxY, P.Y);
            S.MinZ = First ? P.Z : std::min(S.MinZ, P.Z);
            S.MaxZ = First ? P.Z : std::max(S.MaxZ, P.Z);
            First = false;
        }

    // Each contour counts positive whatever its direction, a hole negative.
    auto Sum = [this](double Oy, double Oz) {
        TMoments Total;
        for (const TPolygon& Polygon : FPolygons)
        {
            const TMoments M = PolygonMoments(Polygon.Points, Oy, Oz);
            const double Sign = (M.A < 0 ? -1.0 : 1.0) * (Polygon.Hole ? -1.0 : 1.0);
            Total.A += Sign * M.A;
            Total.Sy += Sign * M.Sy;
            Total.Sz += Sign * M.Sz;
            Total.Iyy += Sign * M.Iyy;
            Total.Izz += Sign * M.Izz;
            Total.Iyz += Sign * M.Iyz;
        }
        return Total;
    };

    // First the centroid, then the second moments about it, so that no large
    // parallel-axis terms cancel.
    const TMoments M0 = Sum(S.MinY, S.MinZ);
    if (!(M0.A > 0)) throw std::domain_error("section outline: no area");
    S.Area = M0.A;
    S.CentroidY = S.MinY + M0.Sy / M0.A;
    S.CentroidZ = S.MinZ + M0.Sz / M0.A;
    const TMoments M = Sum(S.CentroidY, S.CentroidZ);
    // Any residual first moment about the centroid is rounding; remove it all the same.
    S.InertiaY = M.Izz - M.Sz * M.Sz / M.A;
    S.InertiaZ = M.Iyy - M.Sy * M.Sy / M.A;
    S.ProductYZ = M.Iyz - M.Sy * M.Sz / M.A;
    S.ModulusY = S.InertiaY / std::max(S.MaxZ - S.CentroidZ, S.CentroidZ - S.MinZ);
    S.ModulusZ = S.InertiaZ / std::max(S.MaxY - S.CentroidY, S.CentroidY - S.MinY);
    return S;
}

TSectionOutline IOutline(double H, double B, double Tw, double Tf, double RootRadius,
                         double ToeRadius, double FlangeSlope, double TfAt)
{
    // The inner flange face rises by the slope towards the web; its thickness at the tip
    // and where it meets the web face follow from the thickness at TfAt from the tip.
    const double Reach = (B - Tw) / 2;  // flange tip to web face
    const double TTip = Tf - FlangeSlope * TfAt;
    const double TWeb = Tf + FlangeSlope * (Reach - TfAt);
    const double W0 = Reach, W1 = Reach + Tw;  // the web's faces
    const double R = RootRadius, R1 = ToeRadius;
    TSectionOutline Outline;
    Outline.AddContour({{0, 0},
                        {B, 0},
                        {B, TTip, R1},
                        {W1, TWeb, R},
                        {W1, H - TWeb, R},
                        {B, H - TTip, R1},
                        {B, H},
                        {0, H},
                        {0, H - TTip, R1},
                        {W0, H - TWeb, R},
                        {W0, TWeb, R},
                        {0, TTip, R1}});
    return Outline;
}

TSectionOutline WeldedIOutline(double H, double B, double Tw, double Tf, double B2, double Tf2)
{
    // Lower flange from z = 0; the widest flange sets y = 0 and the web is centred.
    const double W = std::max(B, B2);
    const double Top0 = (W - B) / 2, Bot0 = (W - B2) / 2, Web0 = (W - Tw) / 2;
    TSectionOutline Outline;
    Outline.AddContour({{Bot0, 0},
                        {Bot0 + B2, 0},
                        {Bot0 + B2, Tf2},
                        {Web0 + Tw, Tf2},
                        {Web0 + Tw, H - Tf},
                        {Top0 + B, H - Tf},
                        {Top0 + B, H},
                        {Top0, H},
                        {Top0, H - Tf},
                        {Web0, H - Tf},
                        {Web0, Tf2},
                        {Bot0, Tf2}});
    return Outline;
}

TSectionOutline ChannelOutline(double H, double B, double Tw, double Tf, double RootRadius,
                               double ToeRadius, double FlangeSlope, double TfAt)
{
    const double TTip = Tf - FlangeSlope * (B - TfAt);
    const double TWeb = Tf + FlangeSlope * (TfAt - Tw);
    const double R = RootRadius, R1 = ToeRadius;
    TSectionOutline Outline;
    Outline.AddContour({{0, 0},
                        {B, 0},
                        {B, TTip, R1},
                        {Tw, TWeb, R},
                        {Tw, H - TWeb, R},
                        {B, H - TTip, R1},
                        {B, H},
                        {0, H}});
    return Outline;
}

TSectionOutline AngleOutline(double H, double B, double T, double RootRadius, double ToeRadius)
{
    TSectionOutline Outline;
    Outline.AddContour({{0, 0}, {B, 0}, {B, T, ToeRadius}, {T, T, RootRadius}, {T, H, ToeRadius}, {0, H}});
    return Outline;
}

TSectionOutline RectangularHollowOutline(double H, double B, double T, double InnerRadius,
                                         double OuterRadius)
{
    TSectionOutline Outline;
    Outline.AddContour({{0, 0, OuterRadius}, {B, 0, OuterRadius}, {B, H, OuterRadius}, {0, H, OuterRadius}});
    Outline.AddContour({{T, T, InnerRadius}, {B - T, T, InnerRadius}, {B - T, H - T, InnerRadius},
                        {T, H - T, InnerRadius}},
                       true);
    return Outline;
}

TSectionOutline CircularHollowOutline(double D, double T)
{
    TSectionOutline Outline;
    Outline.AddCircle(D / 2, D / 2, D / 2);
    if (T < D / 2) Outline.AddCircle(D / 2, D / 2, D / 2 - T, true);
    return Outline;
}
