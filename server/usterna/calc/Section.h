// Plane polygons and the composite section of the beam at the joint. The outlines are the
// server's own (root radii as 15-segment arcs, shoelace sums), because the reports print the
// numbers they give.
#pragma once

#include <vector>

namespace usterna::calc {

struct Vertex
{
    double y = 0; // horizontal, to the right
    double z = 0; // vertical, up
};

// An outline closed from its last vertex back to the first; clockwise outlines have a
// positive area.
class Polygon
{
public:
    void AddVertex(double y, double z) { Vertices.push_back({y, z}); }
    void Translate(double dy, double dz);
    const std::vector<Vertex>& Points() const { return Vertices; }

    double Area() const;
    double CentroidY() const;
    double CentroidZ() const;
    // About the horizontal (Iy) and the vertical (Iz) axis through the centroid.
    double Iy() const;
    double Iz() const;
    // The part of the outline at or above the height Z (an empty outline when none is).
    Polygon ClippedAbove(double Z) const;
    // The first moment of the area about the horizontal axis at the height Z.
    double FirstMomentAbout(double Z) const;
    // The same plus area × Distance².
    double IyAt(double Distance) const { return Iy() + Area() * Distance * Distance; }
    double IzAt(double Distance) const { return Iz() + Area() * Distance * Distance; }

    // A quarter arc of Count segments from (y0, z0): kind 0 turns up-right, 1 up-left,
    // 2 down-left, 3 down-right.
    void QuarterArc(int Count, int Kind, double r, double y0, double z0);
    // The outlines, centred on y = 0: the I shapes on z = 0, the T shapes standing on z = 0.
    void RolledI(double h, double tw, double b, double tf, double r);
    void WeldedI(double h, double tw, double b, double tf);
    void TFlangeTop(double a, double tw, double b, double tf);
    void TFlangeBottom(double a, double tw, double b, double tf);

private:
    std::vector<Vertex> Vertices;
};

// The sum of added polygons less the subtracted ones.
class CompositeSection
{
public:
    void Add(Polygon Part) { Added.push_back(std::move(Part)); }
    void Subtract(Polygon Part) { Subtracted.push_back(std::move(Part)); }

    double Area() const;
    double StaticMoment() const;
    // Asking a section with no added polygon for these is a programming error: it throws.
    double Z0() const;
    double Iy() const;

private:
    void RequireParts(const char* What) const;
    std::vector<Polygon> Added;
    std::vector<Polygon> Subtracted;
};

} // namespace usterna::calc
