#include "TrussPlate.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Numbers.h"
#include "SteelMaterial.h"

void TTrussPlate::SetCut1(double Value)
{
    if (Value != Cut1)
        Cut1 = Value;
}
void TTrussPlate::SetCut2(double Value)
{
    if (Value != Cut2)
        Cut2 = Value;
}
void TTrussPlate::SetCut3(double Value)
{
    if (Value != Cut3)
        Cut3 = Value;
}
void TTrussPlate::SetCut4(double Value)
{
    if (Value != Cut4)
        Cut4 = Value;
}

std::array<TPoint2D, 6> TTrussPlate::Outline() const
{
    const double l = Length, h = Height;
    return {{{0, 0}, {0, h - Cut1}, {Cut2, h}, {l - Cut3, h}, {l, h - Cut4}, {l, 0}}};
}

bool TTrussPlate::ContainsPoint(const TPoint2D& P) const
{
    const auto V = Outline();
    for (size_t i = 0; i < V.size(); ++i)
    {
        const TPoint2D& S = V[i];
        const TPoint2D& E = V[(i + 1) % V.size()];
        const double Len = S.DistanceTo(E);
        if (Len == 0)
            continue;
        // The outline runs up the left edge, along the top and down the right edge, clockwise
        // with y up: the inside lies to the right of every edge.
        const double Cross = (E.X - S.X) * (P.Y - S.Y) - (E.Y - S.Y) * (P.X - S.X);
        if (Cross / Len > 1e-9)
            return false;
    }
    return true;
}

double TTrussPlate::NearestEdge(const TPoint2D& P, double Degrees, bool Across, bool Along) const
{
    if (!ContainsPoint(P))
        return 0;
    const TLine2D LAlong = TLine2D::AtAngle(P, Degrees);
    const TLine2D LAcross = LAlong.PerpendicularThrough(P);
    const auto V = Outline();
    double Result = 1000000;
    for (size_t i = 0; i < V.size(); ++i)
    {
        const TPoint2D& S = V[i];
        const TPoint2D& E = V[(i + 1) % V.size()];
        if (S.X == E.X && S.Y == E.Y)
            continue; // a corner without a cut
        TLine2D Edge;
        Edge.SetThroughPoints(S, E);
        TPoint2D Hit;
        if (Across && LAcross.Intersect(Edge, Hit))
            Result = std::min(Result, P.DistanceTo(Hit));
        if (Along && LAlong.Intersect(Edge, Hit))
            Result = std::min(Result, P.DistanceTo(Hit));
    }
    return Result;
}

double TTrussPlate::DistanceAcross(const TPoint2D& P, double Degrees) const
{
    return NearestEdge(P, Degrees, true, false);
}

double TTrussPlate::DistanceAlong(const TPoint2D& P, double Degrees) const
{
    return NearestEdge(P, Degrees, false, true);
}

double TTrussPlate::DistanceToOutline(const TPoint2D& P, double Degrees) const
{
    return NearestEdge(P, Degrees, true, true);
}

void TTrussPlate::ArchiveCuts(uint8_t Mode, TStream& Stream)
{
    if (Mode != 0)
    {
        for (double* Cut : {&Cut1, &Cut2, &Cut3, &Cut4})
            ArchiveDouble(Mode, Stream, *Cut, "TTrussPlate.Cut");
        return;
    }
    // All four first, so that a refused cut leaves the plate's cuts as they were.
    static const char* const Names[4] = {"TTrussPlate.Cut1", "TTrussPlate.Cut2", "TTrussPlate.Cut3",
                                         "TTrussPlate.Cut4"};
    std::array<double, 4> Cut{};
    std::array<uint64_t, 4> At{};
    for (int i = 0; i < 4; ++i)
    {
        At[i] = Stream.Position();
        Cut[i] = ReadDouble(Stream, Names[i]);
    }
    auto Refuse = [&](int i, const std::string& Reason) {
        throw StreamReadError(Stream.Name(), At[i], Names[i], Reason);
    };
    for (int i = 0; i < 4; ++i)
        if (Cut[i] < 0)
            Refuse(i, "a corner cut cannot be negative, not " + FloatToStr(Cut[i]));
    if (Cut[0] > Height)
        Refuse(0, "the cut " + FloatToStr(Cut[0]) + " is longer than the plate height " + FloatToStr(Height));
    if (Cut[3] > Height)
        Refuse(3, "the cut " + FloatToStr(Cut[3]) + " is longer than the plate height " + FloatToStr(Height));
    if (Cut[1] + Cut[2] > Length)
        Refuse(2, "the cuts along the top edge (" + FloatToStr(Cut[1]) + " + " + FloatToStr(Cut[2]) +
                      ") are longer than the plate length " + FloatToStr(Length));
    Cut1 = Cut[0];
    Cut2 = Cut[1];
    Cut3 = Cut[2];
    Cut4 = Cut[3];
}

void TTrussPlate::Archive(uint8_t Mode, TStream& Stream)
{
    if (Mode != 0 && Mode != 1)
        return;
    TPlate::Archive(Mode, Stream);
    ArchiveCuts(Mode, Stream);
}

void TTrussPlate::WriteTo(TStream& Stream)
{
    TPlate::WriteTo(Stream);
    ArchiveCuts(1, Stream);
}

void TTrussPlate::ReadFrom(TStream& Stream)
{
    TPlate::ReadFrom(Stream);
    ArchiveCuts(0, Stream);
}

TTrussPlatePN90::TTrussPlatePN90() : TTrussPlate(std::make_unique<TSteelMaterialPN90>()) {}

std::unique_ptr<TPlate> TTrussPlatePN90::Create() const { return std::make_unique<TTrussPlatePN90>(); }

TTrussPlateEC3::TTrussPlateEC3() : TTrussPlate(std::make_unique<TSteelMaterialEC3>()) {}

std::unique_ptr<TPlate> TTrussPlateEC3::Create() const { return std::make_unique<TTrussPlateEC3>(); }
