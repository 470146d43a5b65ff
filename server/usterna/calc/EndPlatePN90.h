// What both PN-90 joints compute alike for one beam on an end plate: the forces on the beam's
// axis, and the bolt rows with the plate, the factors, the capacities and the bolt forces of
// bolt rupture and joint opening, with the ratios they add to the list.
#pragma once

#include "Records.h"

#include <vector>

namespace usterna::calc {

// The forces of one beam resolved on its axis: design, characteristic, and those of the
// category (the characteristic ones for category E, else the design ones).
struct AxisForces
{
    double N0 = 0, V0 = 0, M0 = 0;
    double N0k = 0, V0k = 0, M0k = 0;
    double Nc = 0, Vc = 0, Mc = 0;
};
AxisForces ForcesOnBeamAxis(const BeamInput& Beam, const LoadsInput& Loads, SERI_CATEGORY_CONNECTION Category);

// The bolts of the first Rows rows.
int BoltCount(const BoltsInput& Bolts);

// One beam's end-plate joint, its bolt resistances already in the bolt results. ep1, ep2: the
// plate's extensions above and below the beam. OpeningUpperAtZero: whether a zero moment of
// the category takes the upper flange as the tension flange of the joint-opening check.
struct EndPlateBeam
{
    SERI_CATEGORY_CONNECTION Category;
    SERI_LOADS_TYPE LoadsType;
    const BeamInput& Beam;
    const BoltsInput& Bolts;
    const PlateInput& Plate;
    const WeldsInput& Welds;
    const FactorsInput& Factors;
    SERI_FLANGE_BEAM_ELEMENT_TYPE ElementUpper;
    SERI_FLANGE_BEAM_ELEMENT_TYPE ElementLower;
    const BracketInput& BracketUp;
    const BracketInput& BracketLow;
    double ep1;
    double ep2;
    bool OpeningUpperAtZero;
};

// Rows, end plate, factors, capacities and bolt forces into Bolts, Rows and Plate; the ratios
// in their order onto Ratios. Throws InputRefused when an axial force pulls rows whose
// factors sum to 0.
void EndPlateChecksPN90(const EndPlateBeam& Joint, const AxisForces& F, ResultsBoltsPN90& Bolts,
                        std::vector<BoltRowPN90>& Rows, ResultsPlatePN90& Plate, std::vector<double>& Ratios);

} // namespace usterna::calc
