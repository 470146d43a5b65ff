// What the hollow-section joints need of a section beyond the shared section class: its depth
// in the plane of the joint and its moduli for bending in that plane. A rectangular tube may
// be turned by 90 degrees (position byte 1): its width then lies in the plane of the joint.
// Lengths in mm, moduli in mm3.
#pragma once

#include <cstdint>

#include "Profile.h"

// A rectangular hollow section in position 1.
bool IsTurnedRectangular(const TProfile& Section, uint8_t Position);

// b of a turned rectangular tube, else h (the outer diameter of a round tube).
double InPlaneDepth(const TProfile& Section, uint8_t Position);

// W_pl of a hollow section about the axis parallel to its width, square corners: round tubes
// (d³ − (d − 2t)³)/6 with t = WallThickness; rectangular tubes (b·h² − (b − 2tf)(h − 2tf)²)/4.
// Any other series has none and answers 0.
double PlasticModulus(const TProfile& Section);

// The moduli for bending in the plane of the joint: a turned rectangular tube bends about its
// weak axis, (h·b² − (h − 2tf)(b − 2tf)²)/4 and Iz / (b/2); any other member as PlasticModulus
// and Iy / (h/2).
double PlasticModulusInPlane(const TProfile& Section, uint8_t Position);
double ElasticModulusInPlane(const TProfile& Section, uint8_t Position);
