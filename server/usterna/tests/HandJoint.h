// The hand-worked joint of the PN-90 tests: an IPE 300 (h 300, b 150, tw 7.1, tf 10.7, r 15,
// fd 215, Re 235) on the flange of an HEB 300 (300, 300, 11, 19, 27, fd 205, Re 225) through
// a plate 390 × 135 × 20 (fd 205, Re 225, ep1 70, ep2 20) with three rows of two M20 8.8
// (Rm 830, Re 660, As 245, d0 22, shank in the shear plane) at a1 40, spacings 80/180, w1 70;
// af 7, aw 5; category D, static, automatic factors, the column web stiffened at both beam
// flanges; Md 100 kN·m, Vd 100 kN, Nd 0.
#pragma once

#include "Quorlin.h"

namespace usterna::testing {

inline calc::QuorlinJoint HandJoint()
{
    using namespace usterna::calc;
    QuorlinJoint J;
    J.Joint.TypeConnection = BOLTED_CONNECTION;
    J.Joint.Category = D_CATEGORY;
    J.Joint.ColumnPosition = COLUMN_FLANGE;
    J.Joint.StiffColWebBeamFlangeUpExist = true;
    J.Joint.StiffColWebBeamFlangeLowExist = true;
    J.Beam.hb = 300;
    J.Beam.bfb = 150;
    J.Beam.twb = 7.1;
    J.Beam.tfb = 10.7;
    J.Beam.rb = 15;
    J.Beam.fdb = 215;
    J.Beam.Reb = 235;
    J.Column.hc = 300;
    J.Column.bfc = 300;
    J.Column.twc = 11;
    J.Column.tfc = 19;
    J.Column.rc = 27;
    J.Column.fdc = 205;
    J.Column.Rec = 225;
    J.Plate.hp = 390;
    J.Plate.lp = 135;
    J.Plate.tp = 20;
    J.Plate.fdp = 205;
    J.Plate.Rep = 225;
    J.Plate.ep1 = 70;
    J.Plate.ep2 = 20;
    J.Bolts.d = 20;
    J.Bolts.d0 = 22;
    J.Bolts.Rmb = 830;
    J.Bolts.Reb = 660;
    J.Bolts.AreaS = 245;
    J.Bolts.Grade = GRADE_8_8;
    J.Bolts.ShearPart = PART_UNTHREADED;
    J.Bolts.Rows = 3;
    J.Bolts.a1 = 40;
    J.Bolts.w1 = 70;
    J.Bolts.Spacings = {80, 180};
    J.Bolts.BoltsInRow = {2, 2, 2};
    J.Welds.Awf = 7;
    J.Welds.Aww = 5;
    J.Factors.CalcAutomatic = true;
    J.Loads.LoadsType = LOADS_STATIC;
    J.Loads.Md = 100e6;
    J.Loads.Vd = 100e3;
    J.Loads.Nd = 0;
    return J;
}

// The same joint for EN 1993-1-8: S235 throughout (f_y 235, f_u 360), the IPE 300 of
// 5381 mm², bolts of 8.8 (f_ub 800).
inline calc::QuorlinJoint EnHandJoint()
{
    calc::QuorlinJoint J = HandJoint();
    J.Beam.fyb = J.Column.fyc = J.Plate.fyp = 235;
    J.Beam.fub = J.Column.fuc = J.Plate.fup = 360;
    J.Beam.Ab = 5381;
    J.Bolts.fub = 800;
    return J;
}

} // namespace usterna::testing
