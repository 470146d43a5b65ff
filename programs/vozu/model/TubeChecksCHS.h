// The resistances of joints on a circular hollow chord: chord face failure and punching shear
// under the brace axial forces and in-plane moments. Each check writes one resistance per
// brace slot with its formula line and table, and answers the number of braces it checked.
// They read the chord parameters already in the record.
#pragma once

#include <cstdint>

#include "ResultsTube.h"
#include "Tube.h"

uint8_t ChordFaceCHS(const TTube& Joint, TResultsTube& R);
// K and N: the primary brace a from the parameters, the other brace j = (sin θa/sin θj)·N_a,Rd.
uint8_t ChordFaceGapKN(const TTube& Joint, TResultsTube& R, uint8_t PrimarySlot);
// X, Y and T only.
uint8_t ChordFaceMomentCHS(const TTube& Joint, TResultsTube& R);
// Not for overlapped K and N joints; a brace wider than d0 − 2t0 is not checked, but its
// condition record is set.
uint8_t PunchingShearCHS(const TTube& Joint, TResultsTube& R);
uint8_t PunchingShearMomentCHS(const TTube& Joint, TResultsTube& R);
