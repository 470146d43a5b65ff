// The welds of the beam to the end plate (or to the column), with those of the stiffeners and
// brackets at its flanges, checked as one fillet-weld group: area, centroid, second moment,
// and check points at the ends of the welds with their stresses. One geometry serves both
// codes; PN-90 and EN 1993-1-8 differ in how they sum the areas and in the resistances.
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

// The group's geometry: the areas of its parts, centroid and second moment, and the check
// points from the top down with their distances from the centroid.
struct WeldGroupShape
{
    double Awfu = 0, Awfl = 0;   // beam flanges, upper and lower
    double Awfbu = 0, Awfbl = 0; // bracket flanges
    double Awwu = 0, Awwl = 0;   // web welds of the stiffener or bracket, upper and lower
    double AwwBeam = 0;          // the beam's web
    double Aw = 0;               // all of them
    double e0w = 0;              // centroid above the beam's mid-height
    double IwY = 0;
    std::vector<WeldPoint> Points;
};

// be_u, be_l: effective widths of the beam flanges; be_bu, be_bl: of the bracket flanges (0
// without a bracket).
WeldGroupShape WeldGroupGeometry(double be_u, double be_l, double be_bu, double be_bl, const WeldGroupContext& Joint);

// The PN-90 group; Re: yield point of the weaker welded part, which sets κ. Appends the
// check points to Points.
void WeldGroup(double be_u, double be_l, double be_bu, double be_bl, double Re, const WeldGroupContext& Joint,
               ResultsWeldsPN90& Out, std::vector<WeldPoint>& Points);
// The EN group: the web welds of stiffeners and brackets count with the web, the bracket
// flanges with the flanges. Betaw: the correlation factor used, reported.
void WeldGroupEC3(double be_u, double be_l, double be_bu, double be_bl, double Betaw, const WeldGroupContext& Joint,
                  ResultsWeldsEC3& Out, std::vector<WeldPoint>& Points);

// The stresses of one point under N, V, M over the group's total area Aw, shear area Aww and
// second moment IwY. The bending stress M·z/I_w takes the sign of the point's side of the
// centroid (z up, M ≥ 0 pulling the top), so an axial force adds where it really adds.
void WeldPointStresses(WeldPoint& Point, double N, double V, double M, double Aw, double Aww, double IwY);

// The stresses and the two PN-90 ratios of one point; fd of the weaker part.
void WeldPointCheck(WeldPoint& Point, double N, double V, double M, double fd, const ResultsWeldsPN90& Group);
// The stresses and the two EN ratios: σ⊥ against 0.9·f_u/γ_M2, the directional stress
// against f_u/(β_w·γ_M2).
void WeldPointCheckEC3(WeldPoint& Point, double N, double V, double M, double fu, double gammaM2,
                       const ResultsWeldsEC3& Group);

// κ of PN-90 fillet welds by the yield point of the welded material.
double FilletWeldKappa(double Re);
// β_w by the ultimate strength, for a client that sends none: the bands of the EN grades.
double CorrelationFactorByStrength(double fu);

} // namespace usterna::calc
