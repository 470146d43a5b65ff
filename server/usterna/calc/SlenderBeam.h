// Whether a beam counts as slender in the joint-opening check of an end-plate joint: deeper
// than 400 mm in its vertical cut, or a web whose clear depth between the flanges is too
// slender for its strength. The server and the reports both call this with the values the
// server received, so the two never disagree. Depends on nothing but the standard library.
#pragma once

#include <cmath>
#include <numbers>

namespace usterna::calc {

// hb, tf1, tf2, twb in mm (the depth and the two flange thicknesses, the web thickness), fdb
// in MPa, AngleDegrees the inclination of the beam. Heights are those of the vertical cut.
inline bool IsSlenderBeam(double hb, double tf1, double tf2, double twb, double fdb, double AngleDegrees)
{
    const double C = std::cos(AngleDegrees * std::numbers::pi / 180);
    const double h = hb / C;
    const double hw = (hb - tf1 - tf2) / C;
    return h > 400 || hw / twb > 140 * std::sqrt(215 / fdb);
}

} // namespace usterna::calc
