#include "Triangulate.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui::glview {

namespace {

double Cross(const TVec2& A, const TVec2& B, const TVec2& C)
{
    return (B.X - A.X) * (C.Y - B.Y) - (B.Y - A.Y) * (C.X - B.X);
}

// Inside or on the edges of the counter-clockwise triangle A, B, C.
bool InTriangle(const TVec2& P, const TVec2& A, const TVec2& B, const TVec2& C)
{
    return Cross(A, B, P) >= 0 && Cross(B, C, P) >= 0 && Cross(C, A, P) >= 0;
}

// Even-odd test against the closed contour.
bool InContour(const TVec2& P, const TContour& Contour)
{
    bool Inside = false;
    for (size_t i = 0, j = Contour.size() - 1; i < Contour.size(); j = i++) {
        const TVec2& A = Contour[i];
        const TVec2& B = Contour[j];
        if ((A.Y > P.Y) != (B.Y > P.Y) && P.X < (B.X - A.X) * (P.Y - A.Y) / (B.Y - A.Y) + A.X)
            Inside = !Inside;
    }
    return Inside;
}

// Without repeated points (the closing copy of the first one included) and straight-through
// points, which would only give empty ears.
TContour Clean(const TContour& Contour)
{
    TContour Out;
    for (const TVec2& P : Contour)
        if (std::isfinite(P.X) && std::isfinite(P.Y) && (Out.empty() || !(Out.back() == P)))
            Out.push_back(P);
    while (Out.size() > 1 && Out.front() == Out.back())
        Out.pop_back();
    bool Changed = true;
    while (Changed && Out.size() >= 3) {
        Changed = false;
        for (size_t i = 0; i < Out.size() && Out.size() >= 3; ++i) {
            const size_t n = Out.size();
            if (Cross(Out[(i + n - 1) % n], Out[i], Out[(i + 1) % n]) == 0) {
                Out.erase(Out.begin() + static_cast<std::ptrdiff_t>(i));
                Changed = true;
                --i;
            }
        }
    }
    return Out;
}

// Joins Hole (clockwise) into Outer (counter-clockwise) by a two-way bridge from the hole's
// rightmost point to an outer point it sees, which keeps the polygon simple.
void Bridge(TContour& Outer, const TContour& Hole)
{
    size_t m = 0;
    for (size_t i = 1; i < Hole.size(); ++i)
        if (Hole[i].X > Hole[m].X) m = i;
    const TVec2 M = Hole[m];

    // The nearest outer edge the ray to +x hits; its right end is the first candidate.
    double BestX = std::numeric_limits<double>::infinity();
    size_t Candidate = Outer.size();
    for (size_t i = 0; i < Outer.size(); ++i) {
        const TVec2& A = Outer[i];
        const TVec2& B = Outer[(i + 1) % Outer.size()];
        if (A.Y == B.Y || (A.Y > M.Y) == (B.Y > M.Y)) {
            if (A.Y == M.Y && A.X >= M.X && A.X < BestX) {
                BestX = A.X;
                Candidate = i;
            }
            continue;
        }
        const double X = A.X + (M.Y - A.Y) * (B.X - A.X) / (B.Y - A.Y);
        if (X >= M.X && X < BestX) {
            BestX = X;
            Candidate = A.X > B.X ? i : (i + 1) % Outer.size();
        }
    }
    if (Candidate == Outer.size()) { // no edge to the right: the nearest point will do
        double Best = std::numeric_limits<double>::infinity();
        for (size_t i = 0; i < Outer.size(); ++i) {
            const double D = std::hypot(Outer[i].X - M.X, Outer[i].Y - M.Y);
            if (D < Best) {
                Best = D;
                Candidate = i;
            }
        }
    } else if (!(Outer[Candidate].Y == M.Y)) {
        // A reflex outer point inside the triangle (M, hit, candidate) would block the view:
        // take the one closest in angle to the ray instead.
        const TVec2 I{BestX, M.Y};
        const TVec2 P = Outer[Candidate];
        TVec2 A = M, B = I, C = P;
        if (Cross(A, B, C) < 0) std::swap(B, C);
        double BestAngle = std::numeric_limits<double>::infinity();
        double BestDist = std::numeric_limits<double>::infinity();
        const size_t n = Outer.size();
        for (size_t i = 0; i < n; ++i) {
            const TVec2& Q = Outer[i];
            if (i == Candidate || Q.X < M.X) continue;
            const bool Reflex = Cross(Outer[(i + n - 1) % n], Q, Outer[(i + 1) % n]) <= 0;
            if (!Reflex || !InTriangle(Q, A, B, C)) continue;
            const double Angle = std::atan2(std::abs(Q.Y - M.Y), Q.X - M.X);
            const double Dist = std::hypot(Q.X - M.X, Q.Y - M.Y);
            if (Angle < BestAngle || (Angle == BestAngle && Dist < BestDist)) {
                BestAngle = Angle;
                BestDist = Dist;
                Candidate = i;
            }
        }
    }

    TContour Joined;
    Joined.reserve(Outer.size() + Hole.size() + 2);
    Joined.insert(Joined.end(), Outer.begin(), Outer.begin() + static_cast<std::ptrdiff_t>(Candidate) + 1);
    for (size_t k = 0; k <= Hole.size(); ++k)
        Joined.push_back(Hole[(m + k) % Hole.size()]);
    Joined.push_back(Outer[Candidate]);
    Joined.insert(Joined.end(), Outer.begin() + static_cast<std::ptrdiff_t>(Candidate) + 1, Outer.end());
    Outer = std::move(Joined);
}

bool IsEar(const TContour& V, size_t i)
{
    const size_t n = V.size();
    const TVec2& A = V[(i + n - 1) % n];
    const TVec2& B = V[i];
    const TVec2& C = V[(i + 1) % n];
    if (Cross(A, B, C) <= 0) return false;
    for (size_t j = 0; j < n; ++j) {
        const TVec2& P = V[j];
        if (P == A || P == B || P == C) continue; // the bridge repeats points
        if (InTriangle(P, A, B, C)) return false;
    }
    return true;
}

void ClipEars(TContour V, std::vector<TTriangle>& Out)
{
    while (V.size() > 3) {
        const size_t n = V.size();
        size_t Clip = n;
        for (size_t i = 0; i < n && Clip == n; ++i)
            if (IsEar(V, i)) Clip = i;
        if (Clip < n) {
            Out.push_back({V[(Clip + n - 1) % n], V[Clip], V[(Clip + 1) % n]});
        } else {
            // No clean ear (touching or rounding-degenerate outline): drop a flat point if
            // there is one, else clip the first convex corner so the loop always ends.
            for (size_t i = 0; i < n && Clip == n; ++i)
                if (Cross(V[(i + n - 1) % n], V[i], V[(i + 1) % n]) == 0) Clip = i;
            for (size_t i = 0; i < n && Clip == n; ++i)
                if (Cross(V[(i + n - 1) % n], V[i], V[(i + 1) % n]) > 0) {
                    Clip = i;
                    Out.push_back({V[(i + n - 1) % n], V[i], V[(i + 1) % n]});
                }
            if (Clip == n) return; // nothing convex is left: no area
        }
        V.erase(V.begin() + static_cast<std::ptrdiff_t>(Clip));
    }
    if (V.size() == 3 && Cross(V[0], V[1], V[2]) > 0) Out.push_back({V[0], V[1], V[2]});
}

} // namespace

double SignedArea(const TContour& Contour)
{
    double Sum = 0;
    for (size_t i = 0, j = Contour.size() - 1; i < Contour.size(); j = i++)
        Sum += (Contour[j].X - Contour[i].X) * (Contour[j].Y + Contour[i].Y);
    return Sum / 2;
}

double TriangleArea(const TTriangle& T) { return std::abs(Cross(T[0], T[1], T[2])) / 2; }

std::vector<TTriangle> Triangulate(TContour Outer, std::vector<TContour> Holes)
{
    std::vector<TTriangle> Out;
    Outer = Clean(Outer);
    if (Outer.size() < 3 || SignedArea(Outer) == 0) return Out;
    if (SignedArea(Outer) < 0) std::reverse(Outer.begin(), Outer.end());

    std::vector<TContour> Kept;
    for (TContour& Hole : Holes) {
        Hole = Clean(Hole);
        if (Hole.size() < 3 || SignedArea(Hole) == 0) continue;
        if (SignedArea(Hole) > 0) std::reverse(Hole.begin(), Hole.end());
        Kept.push_back(std::move(Hole));
    }
    // Rightmost holes first, so a later bridge never crosses an earlier one.
    auto MaxX = [](const TContour& C) {
        return std::max_element(C.begin(), C.end(), [](const TVec2& A, const TVec2& B) { return A.X < B.X; })->X;
    };
    std::sort(Kept.begin(), Kept.end(), [&](const TContour& A, const TContour& B) { return MaxX(A) > MaxX(B); });
    for (const TContour& Hole : Kept)
        Bridge(Outer, Hole);

    ClipEars(std::move(Outer), Out);
    return Out;
}

std::vector<TTriangle> TriangulateNested(const std::vector<TContour>& Contours)
{
    std::vector<TContour> Kept;
    for (const TContour& C : Contours) {
        TContour K = Clean(C);
        if (K.size() >= 3 && SignedArea(K) != 0) Kept.push_back(std::move(K));
    }
    // Larger contours first: a contour's container comes before it.
    std::sort(Kept.begin(), Kept.end(),
              [](const TContour& A, const TContour& B) { return std::abs(SignedArea(A)) > std::abs(SignedArea(B)); });
    const size_t n = Kept.size();
    std::vector<size_t> Parent(n, n);
    std::vector<bool> Hole(n, false);
    for (size_t i = 0; i < n; ++i) {
        // The innermost larger contour around the first point.
        for (size_t j = i; j-- > 0;)
            if (InContour(Kept[i][0], Kept[j])) {
                Parent[i] = j;
                break;
            }
        // Under the non-zero rule only the opposite winding cuts a hole; the same winding
        // inside a solid (an accent overlapping its letter) is solid too.
        if (Parent[i] < n && !Hole[Parent[i]])
            Hole[i] = (SignedArea(Kept[i]) > 0) != (SignedArea(Kept[Parent[i]]) > 0);
    }

    std::vector<TTriangle> Out;
    for (size_t o = 0; o < n; ++o) {
        if (Hole[o]) continue;
        std::vector<TContour> Holes;
        for (size_t h = 0; h < n; ++h)
            if (Hole[h] && Parent[h] == o) Holes.push_back(Kept[h]);
        std::vector<TTriangle> Part = Triangulate(Kept[o], std::move(Holes));
        Out.insert(Out.end(), Part.begin(), Part.end());
    }
    return Out;
}

} // namespace ui::glview
