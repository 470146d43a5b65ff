// The common base of the element checks of both design codes (TBeamCalcPN90, TBeamCalcEC3) and
// the small pieces they share. The checks keep no state: each takes the element objects, the
// forces and the strengths, validates all of them first (InvalidCheckInput, nothing written)
// and then writes every intermediate value, resistance and ratio into its result record.
#pragma once

#include <cmath>
#include <limits>

#include "CheckInput.h"

// The torn block of a block-tearing check. The two codes list these lengths in opposite
// orders, so the checks take them by name.
struct TBlockTearingBlock
{
    double ShearLength = 0;  // h_v, along the shear force
    double TensionWidth = 0; // w_t, across all bolt columns
};

class TBeamCalc
{
public:
    TBeamCalc() = default;
    virtual ~TBeamCalc();

    // |Effect| / Resistance. A resistance that is not above zero means the element cannot carry
    // anything: the ratio is +infinity, never a negative or NaN number that would read as
    // passed.
    static double UtilisationRatio(double Effect, double Resistance)
    {
        if (!(Resistance > 0))
            return std::numeric_limits<double>::infinity();
        return std::fabs(Effect) / Resistance;
    }
};
