// The welds of the beam to the end plate (or to the column), with those of the stiffeners and
// brackets at its flanges, checked as one PN-90 fillet-weld group: area, centroid, second
// moment, and check points at the ends of the welds with their stresses.
#pragma once

#include "Records.h"

#include <vector>

namespace usterna::calc {

// What the weld group reads of the joint besides the effective widths.
struct WeldGroupContext
{
    SERI_FLANGE_BEAM_ELEMENT_TYPE ElementUpper;
    SERI_FLANGE_BEAM_ELEMENT_TYPE ElementLower;
    const StiffenerInput& StiffUp;
    const StiffenerInput& StiffLow;
    const BracketInput& BracketUp;
    const BracketInput& BracketLow;
    const BeamInput& Beam;
    const WeldsInput& Welds;
};

// be_u, be_l: effective widths of the beam flanges; be_bu, be_bl: of the bracket flanges (0
// without a bracket). Re: yield point of the weaker welded part, which sets κ. Appends the
// check points, from the top down, to Points.
void WeldGroup(double be_u, double be_l, double be_bu, double be_bl, double Re, const WeldGroupContext& Joint,
               ResultsWeldsPN90& Out, std::vector<WeldPoint>& Points);

// The stresses and the two ratios of one check point under N, V, M; fd of the weaker part.
// The bending stress M·z/I_w takes the sign of the point's side of the centroid (z up, M ≥ 0
// pulling the top), so an axial force adds where it really adds.
void WeldPointCheck(WeldPoint& Point, double N, double V, double M, double fd, const ResultsWeldsPN90& Group);

// κ of PN-90 fillet welds by the yield point of the welded material.
double FilletWeldKappa(double Re);

} // namespace usterna::calc
