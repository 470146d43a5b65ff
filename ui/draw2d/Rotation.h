// Turning a point of a member's own frame into the drawing: (P1, P2) along and across the
// member, a the member's angle in radians. A local point (u, v) from an anchor T lies at
// (Tx + RotatedY(u, v, a), Ty + RotatedX(u, v, a)).
#pragma once

#include <cmath>

namespace ui::draw2d {

inline double RotatedY(double P1, double P2, double a) { return P1 * std::cos(a) - P2 * std::sin(a); }
inline double RotatedX(double P1, double P2, double a) { return P1 * std::sin(a) + P2 * std::cos(a); }

} // namespace ui::draw2d
