// A point (P1, P2) given in a member's own axes, turned by the angle A (radians) about the
// origin: RotatedY gives its x on the sheet, RotatedX its y. The views that place a sloping
// member from its local axes share them; a program that works in degrees keeps its own pair.
#pragma once

#include <cmath>

namespace ui::draw2d {

inline double RotatedY(double P1, double P2, double A)
{
    return P1 * std::cos(A) - P2 * std::sin(A);
}

inline double RotatedX(double P1, double P2, double A)
{
    return P1 * std::sin(A) + P2 * std::cos(A);
}

} // namespace ui::draw2d
