// The resistances of joints on a rectangular hollow chord: brace failure, chord face, punching
// shear, chord side wall, chord shear with the chord's remaining axial resistance, the
// transition between β = 0.85 and 1.0 and the in-plane moments. Each check writes one
// resistance per brace slot with its formula line and table, and answers the number of braces
// it computed (0 where it does not apply). They read the chord parameters already in the
// record; the driver calls them in the order declared here, the transition last.
#pragma once

#include <cstdint>

#include "ResultsTube.h"
#include "Tube.h"

uint8_t ChordFaceRHS(const TTube& Joint, TResultsTube& R);
uint8_t ChordFaceMomentRHS(const TTube& Joint, TResultsTube& R);
uint8_t PunchingShearRHS(const TTube& Joint, TResultsTube& R);
// An overlapped K or N joint goes to OverlapBraceFailureRHS.
uint8_t BraceFailureRHS(const TTube& Joint, TResultsTube& R);
uint8_t OverlapBraceFailureRHS(const TTube& Joint, TResultsTube& R);
uint8_t BraceFailureMomentRHS(const TTube& Joint, TResultsTube& R);
uint8_t ChordShearRHS(const TTube& Joint, TResultsTube& R);
uint8_t SideWallRHS(const TTube& Joint, TResultsTube& R);
uint8_t SideWallMomentRHS(const TTube& Joint, TResultsTube& R);
// Only for X, Y and T braces with 0.85 < β < 1.0 whose chord face, chord shear and side wall
// resistances were computed in the same run.
void TransitionRHS(const TTube& Joint, TResultsTube& R);
// The straight line through (0.85, N085) and (1.0, N1).
double TransitionValue(double Beta, double N085, double N1);
