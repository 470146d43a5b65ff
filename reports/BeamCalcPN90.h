// Resistance checks of connection elements by PN-90/B-03200: net sections of a plate with bolt
// holes, bolt groups under a centric force or under N, V and M, block tearing and fillet welds.
//
// Each check validates its arguments first and throws InvalidCheckInput before it writes
// anything; then it overwrites the fields it names and leaves every other field as the caller's
// Clear left it. A design that merely fails is not bad input: a net area, reduction factor or
// resistance that is not above zero gives the ratio +infinity. A ratio the code does not define
// for the case (bolt categories 3-5) is kNotComputed, which never passes.
//
// Units: mm, mm2, mm3, mm4, N, N*mm, MPa. x is horizontal (across the bolt columns, along N),
// z vertical (along the rows, along V).
#pragma once

#include <cstdint>

#include "BeamCalc.h"
#include "Results.h"

class TBoltsGroupPN90;
class TFilletWeld;

class TBeamCalcPN90 : public TBeamCalc
{
public:
    // Net section of a plate with one column of holes under N, V and M. H, t, A, W: height,
    // thickness, gross area and modulus of the plate; EdgeTop: upper edge to the first hole
    // row; EdgeBottom is accepted and not used.
    void CheckNetSection(const TBoltsGroupPN90& Group, TResultsProfileWithHolesPN90& Results, double N, double V,
                         double M, double H, double t, double A, double W, double EdgeTop, double EdgeBottom,
                         double fd, double Rm) const;

    // Effective net section of a plate of width B in tension with Holes holes across it.
    void CheckNetSectionTension(uint16_t Holes, const TBoltsGroupPN90& Group, double N, double B, double t, double fd,
                                double Rm, TResultsTensionProfileWithHolesPN90& Results) const;

    // Bolt group under N (x), V (z) and M, the resultant on the most loaded corner bolt.
    // Category 0 bearing type, 1 bearing type with slip checked under characteristic loads,
    // 2 slip-resistant; 3-5 have no design ratio here (kNotComputed); above 5 is bad input.
    // St, StSer: tension per bolt that reduces the slip resistance.
    void CheckMomentBolts(uint8_t Category, uint8_t Planes, double NSer, double VSer, double MSer, double N, double V,
                          double M, double StSer, double St, double fd1, double fd2, double t1, double t2,
                          double A1Min1, double A1Min2, const TBoltsGroupPN90& Group,
                          TResultsBoltsBendingPN90& Results) const;

    // Bolt group under a force through its centre, shared by BoltCount bolts with one shear
    // plane each, with the long-joint factor.
    void CheckAxialBolts(uint8_t Category, uint16_t BoltCount, double NSer, double N, double fd1, double fd2,
                         double t1, double t2, double A1Min1, double A1Min2, const TBoltsGroupPN90& Group,
                         TResultsBoltsPN90& Results) const;

    // Block tearing of a bolted part under V.
    void CheckBlockTearing(const TBoltsGroupPN90& Group, TProfileOnShearPN90& Results, double V,
                           const TBlockTearingBlock& Block, double t, double fd) const;

    // Longitudinal welds under N.
    void CheckSideWelds(const TFilletWeld& Weld, TResultsWeldsFilletPN90& Results, double N, double fd) const;
    // One weld line (fillet or butt) under N, V and M by the reduced stress.
    void CheckFilletWelds(const TFilletWeld& Weld, TResultsWeldsFilletPN90& Results, double N, double V, double M,
                          double fd) const;
    // The component formula: a weld group (TFilletWeld::IsGroup) at its corner point, or one weld
    // line by sigma_perp, tau_perp and tau_par.
    void CheckFilletWeldsDirectional(const TFilletWeld& Weld, TResultsWeldsFilletPN90& Results, double N, double V,
                                     double M, double fd) const;

    // R_e of a design strength f_d: the one step table of the steel grades.
    static double YieldPointFromFd(double fd);
    // max(0.75, min(1 - (Lj - 15 d)/(200 d), 1)): a long joint never counts for less than three
    // quarters of its bolts.
    static double LongJointFactor(double Lj, double d);
};
