// The gusset plate of the truss-bar joint: a rectangle l x h whose two upper corners may be cut
// (c1 down the left edge and c2 along the top at the left corner, c3 along the top and c4 down
// the right edge at the right corner), and the distances from a bolt to its edge. Plate
// coordinates: origin at the lower left corner, x along l, y up h, mm.
#pragma once

#include <array>
#include <memory>

#include "Plate.h"
#include "PlaneGeometry.h"

class TTrussPlate : public TPlate
{
public:
    double Cut1 = 0;
    double Cut2 = 0;
    double Cut3 = 0;
    double Cut4 = 0;

    // Each stores a value that differs (exact comparison); no floor, the frames refuse
    // negative cuts.
    void SetCut1(double Value);
    void SetCut2(double Value);
    void SetCut3(double Value);
    void SetCut4(double Value);

    // The outline V0..V5 from the lower left corner, up the left edge and round to the lower
    // right corner. It is derived from the current l, h and cuts on every call, so a change
    // made through TPlate's own setters (which are not virtual) is never missed.
    std::array<TPoint2D, 6> Outline() const;
    double VertexX(int i) const { return Outline().at(i).X; }
    double VertexY(int i) const { return Outline().at(i).Y; }

    // Inside the outline or on it, within 1e-9 mm.
    bool ContainsPoint(const TPoint2D& P) const;

    // The distance from P to the plate edge across the bar direction Degrees, along it, and
    // the smaller of the two: each edge taken as a whole line, on both sides of P, the nearest
    // intersection counting; 1e6 when no edge line meets the line. A point outside the plate
    // has no edge distance: 0.
    double DistanceAcross(const TPoint2D& P, double Degrees) const;
    double DistanceAlong(const TPoint2D& P, double Degrees) const;
    double DistanceToOutline(const TPoint2D& P, double Degrees) const;

    // The plate's layout, then Cut1..Cut4. Reading refuses a negative cut, c1 or c4 above h
    // and c2 + c3 above l: such cuts do not leave a convex outline.
    void Archive(uint8_t Mode, TStream& Stream) override;
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;

protected:
    using TPlate::TPlate;

private:
    void ArchiveCuts(uint8_t Mode, TStream& Stream);
    double NearestEdge(const TPoint2D& P, double Degrees, bool Across, bool Along) const;
};

class TTrussPlatePN90 : public TTrussPlate
{
public:
    TTrussPlatePN90();
    std::unique_ptr<TPlate> Create() const override;
};

class TTrussPlateEC3 : public TTrussPlate
{
public:
    TTrussPlateEC3();
    std::unique_ptr<TPlate> Create() const override;
};
