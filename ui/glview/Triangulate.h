// Filled outlines as triangles: ear clipping of simple polygons, holes joined to their outer
// contour by a bridge first. The outline font uses it for its glyphs; it needs no GL and no Qt.
#pragma once

#include <array>
#include <vector>

namespace ui::glview {

struct TVec2 {
    double X = 0;
    double Y = 0;
    bool operator==(const TVec2&) const = default;
};

using TContour = std::vector<TVec2>;
using TTriangle = std::array<TVec2, 3>;

// Positive for a counter-clockwise contour.
double SignedArea(const TContour& Contour);

// The triangles of Outer minus Holes; every triangle winds counter-clockwise. The holes must
// lie inside Outer and not touch each other; any winding is accepted. A contour with fewer
// than three points or no area gives no triangles.
std::vector<TTriangle> Triangulate(TContour Outer, std::vector<TContour> Holes = {});

// The closed contours of a font glyph (non-zero fill), nested any depth: a contour winding
// against the solid contour right around it is a hole of that contour; every other contour is
// solid (an island in a hole, or an overlapping part such as an ogonek on its letter).
std::vector<TTriangle> TriangulateNested(const std::vector<TContour>& Contours);

double TriangleArea(const TTriangle& T);

} // namespace ui::glview
