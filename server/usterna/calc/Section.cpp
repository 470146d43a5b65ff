#include "Section.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace usterna::calc {

namespace {

// The sum over the edges (i, i + 1), the last edge closing the outline.
template <class Term>
double EdgeSum(const std::vector<Vertex>& V, Term&& Of)
{
    double Sum = 0;
    for (size_t I = 0; I < V.size(); ++I)
        Sum += Of(V[I], V[(I + 1) % V.size()]);
    return Sum;
}

} // namespace

void Polygon::Translate(double dy, double dz)
{
    for (Vertex& P : Vertices) {
        P.y += dy;
        P.z += dz;
    }
}

double Polygon::Area() const
{
    return 0.5 * EdgeSum(Vertices, [](const Vertex& A, const Vertex& B) { return (B.y - A.y) * (A.z + B.z); });
}

double Polygon::CentroidZ() const
{
    return EdgeSum(Vertices, [](const Vertex& A, const Vertex& B) {
               return (B.y - A.y) * (A.z * A.z + A.z * B.z + B.z * B.z) / 6;
           }) /
           Area();
}

Polygon Polygon::ClippedAbove(double Z) const
{
    // One pass of the half-plane clip: every edge keeps its part above Z, and an edge that
    // crosses Z adds the crossing point.
    Polygon Part;
    for (size_t I = 0; I < Vertices.size(); ++I) {
        const Vertex& A = Vertices[I];
        const Vertex& B = Vertices[(I + 1) % Vertices.size()];
        const bool AIn = A.z >= Z, BIn = B.z >= Z;
        if (AIn)
            Part.AddVertex(A.y, A.z);
        if (AIn != BIn) {
            const double T = (Z - A.z) / (B.z - A.z);
            Part.AddVertex(A.y + T * (B.y - A.y), Z);
        }
    }
    return Part;
}

double Polygon::FirstMomentAbout(double Z) const
{
    if (Vertices.size() < 3)
        return 0;
    const double Moment = EdgeSum(Vertices, [](const Vertex& A, const Vertex& B) {
        return (B.y - A.y) * (A.z * A.z + A.z * B.z + B.z * B.z) / 6;
    });
    return Moment - Z * Area();
}

double Polygon::CentroidY() const
{
    return EdgeSum(Vertices, [](const Vertex& A, const Vertex& B) {
               return (A.y * A.y + A.y * B.y + B.y * B.y) * (A.z - B.z) / 6;
           }) /
           Area();
}

double Polygon::Iy() const
{
    const double Zc = CentroidZ();
    return EdgeSum(Vertices,
                   [](const Vertex& A, const Vertex& B) {
                       return (B.y - A.y) * (A.z * A.z * A.z + A.z * A.z * B.z + A.z * B.z * B.z + B.z * B.z * B.z) / 12;
                   }) -
           Area() * Zc * Zc;
}

double Polygon::Iz() const
{
    const double Yc = CentroidY();
    return EdgeSum(Vertices,
                   [](const Vertex& A, const Vertex& B) {
                       return (A.y * A.y * A.y + A.y * A.y * B.y + A.y * B.y * B.y + B.y * B.y * B.y) * (A.z - B.z) / 12;
                   }) -
           Area() * Yc * Yc;
}

void Polygon::QuarterArc(int Count, int Kind, double r, double y0, double z0)
{
    if (Count < 1 || Kind < 0 || Kind > 3)
        throw std::invalid_argument("a quarter arc of " + std::to_string(Count) + " segments and kind " +
                                    std::to_string(Kind));
    AddVertex(y0, z0);
    for (int K = 1; K < Count; ++K) {
        const double Theta = K * (std::numbers::pi / 2) / Count;
        const double S = r * std::sin(Theta);
        const double C = r * (1 - std::cos(Theta));
        switch (Kind) {
        case 0: AddVertex(y0 + S, z0 + C); break;
        case 1: AddVertex(y0 - C, z0 + S); break;
        case 2: AddVertex(y0 - S, z0 - C); break;
        default: AddVertex(y0 + C, z0 - S); break;
        }
    }
    switch (Kind) {
    case 0: AddVertex(y0 + r, z0 + r); break;
    case 1: AddVertex(y0 - r, z0 + r); break;
    case 2: AddVertex(y0 - r, z0 - r); break;
    default: AddVertex(y0 + r, z0 - r); break;
    }
}

void Polygon::RolledI(double h, double tw, double b, double tf, double r)
{
    constexpr int Segments = 15;
    AddVertex(-b / 2, -h / 2);
    AddVertex(-b / 2, tf - h / 2);
    QuarterArc(Segments, 0, r, -tw / 2 - r, tf - h / 2);
    QuarterArc(Segments, 1, r, -tw / 2, h / 2 - tf - r);
    AddVertex(-b / 2, h / 2 - tf);
    AddVertex(-b / 2, h / 2);
    AddVertex(b / 2, h / 2);
    AddVertex(b / 2, h / 2 - tf);
    QuarterArc(Segments, 2, r, tw / 2 + r, h / 2 - tf);
    QuarterArc(Segments, 3, r, tw / 2, tf - h / 2 + r);
    AddVertex(b / 2, tf - h / 2);
    AddVertex(b / 2, -h / 2);
}

void Polygon::WeldedI(double h, double tw, double b, double tf)
{
    for (const Vertex& P : {Vertex{-b / 2, -h / 2}, Vertex{-b / 2, tf - h / 2}, Vertex{-tw / 2, tf - h / 2},
                            Vertex{-tw / 2, h / 2 - tf}, Vertex{-b / 2, h / 2 - tf}, Vertex{-b / 2, h / 2},
                            Vertex{b / 2, h / 2}, Vertex{b / 2, h / 2 - tf}, Vertex{tw / 2, h / 2 - tf},
                            Vertex{tw / 2, tf - h / 2}, Vertex{b / 2, tf - h / 2}, Vertex{b / 2, -h / 2}})
        Vertices.push_back(P);
}

void Polygon::TFlangeTop(double a, double tw, double b, double tf)
{
    for (const Vertex& P : {Vertex{-tw / 2, 0}, Vertex{-tw / 2, a - tf}, Vertex{-b / 2, a - tf}, Vertex{-b / 2, a},
                            Vertex{b / 2, a}, Vertex{b / 2, a - tf}, Vertex{tw / 2, a - tf}, Vertex{tw / 2, 0}})
        Vertices.push_back(P);
}

void Polygon::TFlangeBottom(double a, double tw, double b, double tf)
{
    for (const Vertex& P : {Vertex{-b / 2, 0}, Vertex{-b / 2, tf}, Vertex{-tw / 2, tf}, Vertex{-tw / 2, a},
                            Vertex{tw / 2, a}, Vertex{tw / 2, tf}, Vertex{b / 2, tf}, Vertex{b / 2, 0}})
        Vertices.push_back(P);
}

double CompositeSection::Area() const
{
    double Sum = 0;
    for (const Polygon& P : Added)
        Sum += P.Area();
    for (const Polygon& P : Subtracted)
        Sum -= P.Area();
    return Sum;
}

double CompositeSection::StaticMoment() const
{
    double Sum = 0;
    for (const Polygon& P : Added)
        Sum += P.Area() * P.CentroidZ();
    for (const Polygon& P : Subtracted)
        Sum -= P.Area() * P.CentroidZ();
    return Sum;
}

void CompositeSection::RequireParts(const char* What) const
{
    if (Added.empty())
        throw std::invalid_argument(std::string("the ") + What + " of a section without parts");
}

double CompositeSection::Z0() const
{
    RequireParts("centroid");
    return StaticMoment() / Area();
}

double CompositeSection::Iy() const
{
    RequireParts("second moment");
    const double Z = Z0();
    double Sum = 0;
    for (const Polygon& P : Added)
        Sum += P.IyAt(Z - P.CentroidZ());
    for (const Polygon& P : Subtracted)
        Sum -= P.IyAt(Z - P.CentroidZ());
    return Sum;
}

} // namespace usterna::calc
