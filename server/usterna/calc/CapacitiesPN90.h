// The PN-90 resistances of one bolt, the end plate's minimum thickness with its factor β, and
// the joint's capacities and bolt forces for bolt rupture (categories D and E, with S_Rt) and
// for joint opening (categories E and F, with S_Rr). The rows come from the row layout and
// the distribution factors (Geometry.h). Units as there.
#pragma once

#include "Records.h"

#include <vector>

namespace usterna::calc {

// S_Rt, S_Rv (one shear plane), S_Rr; α and bearing S_Rb on two parts: (fd1, t1, e1) and
// (fd2, t2, e2), e the edge distance that limits α.
void BoltResistances(double fd1, double fd2, double t1, double t2, double e1, double e2, SERI_LOADS_TYPE Loads,
                     const BoltsInput& Bolts, ResultsBoltsPN90& Out);

// The horizontal distance of a bolt from the web weld, before the external rows shorten it.
double BoltToWebWeld(const BoltsInput& Bolts, const BeamInput& Beam, const WeldsInput& Welds);

// c, b_s, t_min1, t_min2, t_min and β of the end plate; reads S_Rt of Bolt.
void EndPlate(SERI_LOADS_TYPE Loads, const ResultsBoltsPN90& Bolt, const std::vector<BoltRowPN90>& Rows,
              const BeamInput& Beam, const PlateInput& Plate, const WeldsInput& Welds, const BoltsInput& Bolts,
              ResultsPlatePN90& Out);

// The row results (of the first three) whose unreduced lever arm exceeds 0.6·h0.
std::vector<const BoltRowPN90*> MomentRows(const std::vector<BoltRowPN90>& Rows, double h0);

// Bolt rupture at design forces.
void RuptureMoment(double M, const std::vector<BoltRowPN90>& Rows, ResultsBoltsPN90& Out);
void RuptureAxial(double N, const std::vector<BoltRowPN90>& Rows, ResultsBoltsPN90& Out);
void RuptureBoltForces(double N, double V, double M, const std::vector<BoltRowPN90>& Rows, int nb,
                       ResultsBoltsPN90& Out);

// Joint opening: category E writes the characteristic fields, F the design ones, any other
// value nothing. Stiffened: the flange on the tension side is stiffened.
// The sum Σ m·ω_r·Z²/Z_r (row result 0 of an unstiffened tension flange: m·ω_r·Z), floored.
double OpeningMomentSum(bool Stiffened, const std::vector<BoltRowPN90>& Rows, double h0, const BeamInput& Beam);
void OpeningMoment(SERI_CATEGORY_CONNECTION Category, bool Stiffened, double M, const std::vector<BoltRowPN90>& Rows,
                   const BeamInput& Beam, ResultsBoltsPN90& Out);
void OpeningAxial(SERI_CATEGORY_CONNECTION Category, double N, const std::vector<BoltRowPN90>& Rows,
                  ResultsBoltsPN90& Out);
void OpeningBoltForces(SERI_CATEGORY_CONNECTION Category, bool Stiffened, double N, double V, double M,
                       const std::vector<BoltRowPN90>& Rows, int nb, const BeamInput& Beam, ResultsBoltsPN90& Out);

} // namespace usterna::calc
