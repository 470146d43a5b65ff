// The pieces the 3D scenes of both rigid end-plate joints place the same way. Angles in
// degrees; every element is appended through the window's adders.
#pragma once

#include <array>
#include <vector>

#include "DrawElement.h"
#include "HalvunoBolts.h"
#include "JointParts.h"
#include "OpenGLForm.h"
#include "Profile.h"

namespace rigidscene {

inline void At(ui::draw3d::TDrawElement* E, double X, double Y, double Z) { E->SetPosition(X, Y, Z); }

inline void At(ui::draw3d::TDrawElement* E, double X, double Y, double Z, double AX, double AY, double AZ)
{
    E->SetPosition(X, Y, Z);
    E->SetRotation(AX, AY, AZ);
}

// The I series with sloped inner flange faces (rolled series 0 and 1), drawn with the toe radius.
bool Tapered(const TProfile& P);

// The beam stub cut at the face, tilted by Angle: a tapered series with its toe radius, another
// rolled section with parallel flanges, a welded one with sharp corners. Not placed.
ui::draw3d::TDrawElement* AddCutBeam(ui::glview::TOpenGLForm& Form, const TProfile& Beam, double Length,
                                     double Angle);

// A bracket cut from a rolled section with its root fillets, any other (cut from a welded
// section, or welded from plates) as welded; Angle is the flange line's. Not placed.
ui::draw3d::TDrawElement* AddBracket(ui::glview::TOpenGLForm& Form, const TBracket& Bracket, double Angle);

// What a bracket's welds keep clear of its web: the root radius of the section of a bracket cut
// from one, nothing for a bracket welded from plates.
double BracketRoot(const TBracket& Bracket);

// The bolts of the end-plate rows as (y, z) from the plate centre, row by row from the top: the
// inner pair at +w1/2 and -w1/2, then for a row of four the outer pair at +(w1/2 + w2) and
// -(w1/2 + w2).
std::vector<std::array<double, 2>> BoltPositions(const THalvunoBolts& Bolts, double PlateHeight);

} // namespace rigidscene
