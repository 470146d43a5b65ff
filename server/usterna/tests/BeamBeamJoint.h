// The symmetric beam-to-beam joint of the PN-90 tests: the hand-worked joint of HandJoint.h on
// both sides of one plate. Both beams IPE 300 (h 300, b 150, tw 7.1, tf 10.7, r 15, fd 215,
// Re 235); plate 390 × 135 × 20 (fd 205, Re 225, ep1 70, ep2 20); three rows of two M20 8.8
// (Rm 830, Re 660, As 245, d0 22, shank in the shear plane) at a1 40, spacings 80/180, w1 70;
// af 7, aw 5 on both sides; category D, static, automatic factors; both sides Md 100 kN·m,
// Vd 100 kN, Nd 0.
#pragma once

#include "BeamBeam.h"
#include "HandJoint.h"

namespace usterna::testing {

inline calc::BeamBeamJoint SymmetricBeamBeam()
{
    const calc::QuorlinJoint H = HandJoint();
    calc::BeamBeamJoint J;
    J.Joint.Category = H.Joint.Category;
    J.Joint.TypeConnection = H.Joint.TypeConnection;
    J.Joint.AutoCalcFactors = true;
    J.Plate = H.Plate;
    J.Bolts = H.Bolts;
    for (calc::BeamBeamSide& S : J.Sides) {
        S.Beam = H.Beam;
        S.Loads = H.Loads;
        S.Welds = H.Welds;
        S.Factors = H.Factors;
    }
    return J;
}

// The IPE 240 (h 240, b 120, tw 6.2, tf 9.8, r 15) in the strengths of the IPE 300.
inline calc::BeamInput Ipe240()
{
    calc::BeamInput B = HandJoint().Beam;
    B.hb = 240;
    B.bfb = 120;
    B.twb = 6.2;
    B.tfb = 9.8;
    B.rb = 15;
    return B;
}

} // namespace usterna::testing
