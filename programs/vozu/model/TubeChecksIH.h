// The resistances of joints of hollow braces on an I or H chord: brace failure (with the
// program's stiffener and reinforcement extras), chord web yielding under the axial force and
// the in-plane moment, and chord shear in the gap with the chord's remaining axial resistance.
// Each check writes one resistance per brace slot with its formula line and table, and answers
// the number of braces it gave a resistance (0 where it does not apply). They read the chord
// parameters already in the record; the driver calls them in the order declared here: the
// brace-failure moment reads the p_eff of the brace failure, the web moment the b_w of the web.
#pragma once

#include <cstdint>

#include "ResultsTube.h"
#include "Tube.h"

// X, Y and T joints itself; K and N joints through BraceFailureKNIH.
uint8_t BraceFailureIH(const TTube& Joint, TResultsTube& R);
uint8_t BraceFailureKNIH(const TTube& Joint, TResultsTube& R);
uint8_t BraceFailureMomentIH(const TTube& Joint, TResultsTube& R);
uint8_t ChordWebIH(const TTube& Joint, TResultsTube& R);
uint8_t ChordWebMomentIH(const TTube& Joint, TResultsTube& R);
uint8_t ChordShearIH(const TTube& Joint, TResultsTube& R);
