// The outline of a cross-section and the integration of its properties: straight edges,
// rounded corners (root and toe fillets, tube corners) subdivided into short chords, and
// sloped flange faces. The section tables and the catalogue generator compute every
// area and second moment from here, so one routine stands behind all shipped values.
//
// Coordinates in mm: y across the width, z along the height, the section lying in the
// first quadrant with its bounding box touching both axes. InertiaY is the second moment
// about the horizontal axis through the centroid (the strong axis of an I section).
#pragma once

#include <vector>

struct TOutlinePoint
{
    double Y = 0;
    double Z = 0;
};

// A corner of a contour; Radius > 0 rounds it with an arc tangent to both edges, on the
// side of the wedge between them (a re-entrant corner gains material, a salient one loses it).
struct TOutlineCorner
{
    double Y = 0;
    double Z = 0;
    double Radius = 0;
};

struct TSectionProperties
{
    double Area = 0;
    double CentroidY = 0;  // from y = 0
    double CentroidZ = 0;  // from z = 0
    double InertiaY = 0;   // integral of (z - zc)^2
    double InertiaZ = 0;   // integral of (y - yc)^2
    double ProductYZ = 0;  // integral of (y - yc)(z - zc)
    double MinY = 0, MaxY = 0, MinZ = 0, MaxZ = 0;
    // Elastic moduli to the farthest fibre.
    double ModulusY = 0;   // InertiaY / max(MaxZ - zc, zc - MinZ)
    double ModulusZ = 0;   // InertiaZ / max(MaxY - yc, yc - MinY)
};

class TSectionOutline
{
public:
    // A closed contour given by its corners in either direction; a hole is subtracted.
    // Throws std::invalid_argument for fewer than three corners, a non-finite value, a
    // negative radius or a rounding that does not fit between its neighbours.
    void AddContour(const std::vector<TOutlineCorner>& Corners, bool Hole = false);
    void AddCircle(double CentreY, double CentreZ, double Radius, bool Hole = false);

    // The part of the section with z >= Z (the upper half of an I cut through its web).
    TSectionOutline KeepAbove(double Z) const;

    // Throws std::domain_error when the outline encloses no area.
    TSectionProperties Properties() const;

    struct TPolygon
    {
        std::vector<TOutlinePoint> Points;
        bool Hole = false;
    };
    // The contours as drawn: every arc already replaced by its chords.
    const std::vector<TPolygon>& Polygons() const { return FPolygons; }

private:
    std::vector<TPolygon> FPolygons;
};

// Outlines of the catalogue families from their table dimensions (mm). A flange slope is
// the rise of the inner flange face per unit length (0.14 for 14 %); zero gives parallel
// flanges. Radius 0 leaves a corner sharp.

// I or H section, symmetric, flanges at top and bottom. With a slope, tf is the thickness
// at TfAt from the flange tip (b/4 for the tapered I beams).
TSectionOutline IOutline(double H, double B, double Tw, double Tf, double RootRadius,
                         double ToeRadius = 0, double FlangeSlope = 0, double TfAt = 0);

// Welded I with unequal flanges: the upper (B, Tf), the lower (B2, Tf2), web centred,
// no fillets.
TSectionOutline WeldedIOutline(double H, double B, double Tw, double Tf, double B2, double Tf2);

// Channel, web on the left (y from 0 to tw), flanges to the right. With a slope, tf is the
// thickness at TfAt from the back of the web (b/2 for the tapered channels).
TSectionOutline ChannelOutline(double H, double B, double Tw, double Tf, double RootRadius,
                               double ToeRadius = 0, double FlangeSlope = 0, double TfAt = 0);

// Angle with its vertical leg H along z (at y = 0) and its horizontal leg B along y (at z = 0),
// both of thickness T; the root fillet in the inner corner, the toe fillets at both leg tips.
TSectionOutline AngleOutline(double H, double B, double T, double RootRadius, double ToeRadius);

// Rectangular hollow section, H tall and B wide, wall T, inner and outer corner radii.
TSectionOutline RectangularHollowOutline(double H, double B, double T, double InnerRadius,
                                         double OuterRadius);

// Circular hollow section of outer diameter D and wall T (T >= D/2 gives a solid bar).
TSectionOutline CircularHollowOutline(double D, double T);
