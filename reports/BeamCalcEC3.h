// The element checks of a connection by EN 1993-1-8: a bolt group under N, V and M in its
// plane (bearing-type or slip-resistant), a bolt group under one force through its centre
// (with the long-joint factor), block tearing of a bolted part, and the fillet-weld checks.
//
// Each check validates every argument first and throws InvalidCheckInput before it writes a
// single field; then it overwrites the fields it names and leaves the rest of the record as
// the caller's Clear left it. A design that merely fails is not bad input: a resistance that
// is not above zero gives the ratio +infinity.
//
// Internal units: mm, mm2, N, N*mm, MPa. x is horizontal (across the bolt columns), z
// vertical (along the bolt rows). Element 1 and element 2 are the two parts a bolt passes
// through; each has its own thickness, ultimate strength and distances.
#pragma once

#include <cstdint>

#include "BeamCalc.h"
#include "Results.h"

class TBoltsGroupEC3;
class TFilletWeld;
class TSteelMaterial;

// Connection categories of a bolted joint, the index of the category list "A" "B" "C".
constexpr uint8_t CategoryBearingEC3 = 0;    // A: bearing type
constexpr uint8_t CategorySlipSerEC3 = 1;    // B: slip-resistant at serviceability
constexpr uint8_t CategorySlipUltEC3 = 2;    // C: slip-resistant at ultimate limit state

// The correlation factor beta_w of a fillet weld by the EN grade of the steel (EN 1993-1-8
// Table 4.1): S235 0.80, S275 0.85, S355 0.90, S420 and S460 1.00. It follows the grade, not
// its f_u: the thick-plate f_u of an M/ML grade falls into another grade's band. A grade the
// table does not list (S 185, S 450, the PN-90 national grades, a user grade) gets 1.0, the
// conservative value.
double CorrelationFactorBetaW(uint8_t Grade);
double CorrelationFactorBetaW(const TSteelMaterial& Material);

class TBeamCalcEC3 : public TBeamCalc
{
public:
    // A bolt group under N (horizontal), V (vertical) and M in its plane. NSer, VSer, MSer are
    // the characteristic loads. FtSer and Ft are not read: the slip resistances take the bolt
    // tension from the record's Ft_Ed_ser and Ft_Ed, which the caller sets first.
    // The most-loaded bolt is found on magnitudes, and Ratio is F_Ed over the smallest of the
    // shear (or, for C, slip) and bearing resistances, so it is never below the bolt shear of
    // the resultant force. RatioSer is F_Ed,ser / F_s,Rd,ser, the serviceability slip check.
    void CheckMomentBolts(uint8_t Category, uint8_t Planes, double NSer, double VSer, double MSer, double N,
                          double V, double M, double FtSer, double Ft, double fu1, double fu2, double t1, double t2,
                          double DistZ1, double DistZ2, double DistX1, double DistX2, double GammaM2,
                          double GammaM3, double GammaM3ser, const TBoltsGroupEC3& Group,
                          TResultsBoltsBendingEC3& Results) const;

    // A bolt group loaded by N through its centre, shared by BoltCount bolts, one shear plane,
    // with the long-joint factor beta_Lf.
    void CheckAxialBolts(uint8_t Category, uint16_t BoltCount, double NSer, double N, double fu1, double fu2,
                         double t1, double t2, double DistZ1, double DistZ2, double DistX1, double DistX2,
                         double GammaM2, double GammaM3, double GammaM3ser, const TBoltsGroupEC3& Group,
                         TResultsBoltsEC3& Results) const;

    // Block tearing of the part of thickness t under V (EN 1993-1-8 3.10.2 (3)); the torn
    // block's tension width already spans every bolt column. A net area or resistance that is
    // not above zero gives Ratio +infinity.
    void CheckBlockTearing(const TBoltsGroupEC3& Group, TResultsProfileOnBlockTearingEC3& Results, double V,
                           const TBlockTearingBlock& Block, double t, double fy, double fu, double GammaM0,
                           double GammaM2) const;

    // A bolted plate at its bolt line as a member in shear and bending, the way simple joints
    // are checked (a fin plate, one angle leg), under its share V of the shear: the gross
    // section V_Rd,g = (h*t/1.27)*f_y/(sqrt3*gamma_M0) (1.27 allows for the bending the
    // eccentric bolt line puts on the plate), the net section V_Rd,n = t*(h - n1*d0)*f_u/
    // (sqrt3*gamma_M2), and, only when h < 2.73*z, the bending M_Ed = V*z against
    // W_el*f_y/gamma_M0 with W_el = t*h^2/6. z is the lever arm from the support face to the
    // bolt line.
    void CheckPlateAtBoltLine(const TBoltsGroupEC3& Group, TResultsProfileWithHolesEC3& Results, double V, double h,
                              double t, double z, double fy, double fu, double GammaM0, double GammaM2) const;

    // The net section in shear alone (the beam web at the bolts of its connection): A_v,net =
    // t*(h - n1*d0), V_Rd,n = A_v,net*f_u/(sqrt3*gamma_M2). The gross and bending fields stay
    // as the caller's Clear left them.
    void CheckNetShear(const TBoltsGroupEC3& Group, TResultsProfileWithHolesEC3& Results, double V, double h,
                       double t, double fu, double GammaM2) const;

    // A bolted plate of width B in tension with Holes holes across it (EN 1993-1-1 6.2.3):
    // N_pl,Rd = A*f_y/gamma_M0, N_u,Rd = 0.9*A_net*f_u/gamma_M2, N_t,Rd the smaller.
    void CheckNetSectionTension(uint16_t Holes, const TBoltsGroupEC3& Group, double N, double B, double t, double fy,
                                double fu, double GammaM0, double GammaM2,
                                TResultsTensionProfileWithHolesEC3& Results) const;

    // A weld group (two flange welds, optional web weld) by the simplified method, or one weld
    // line by the directional method. fu and BetaW are those of the joined parts (callers
    // pass the smaller f_u and the larger beta_w).
    void CheckFilletWeldsDirectional(const TFilletWeld& Weld, TResultsWeldsFilletEC3& Results, double N, double V,
                                     double M, double fu, double BetaW, double GammaM2) const;

    // One weld line under N, V and the record's M_0 (the caller stores it first; M is not
    // read), by the directional method. A butt weld (weld type 1) takes beta_w 1.0, its
    // normal stress acts wholly as sigma_perp.
    void CheckFilletWelds(const TFilletWeld& Weld, TResultsWeldsFilletEC3& Results, double N, double V, double M,
                          double fu, double BetaW, double GammaM2) const;

    // Longitudinal welds under N: tau_par = N / A_s against f_u / (sqrt(3) beta_w gamma_M2).
    void CheckSideWelds(const TFilletWeld& Weld, TResultsWeldsFilletEC3& Results, double N, double fu, double BetaW,
                        double GammaM2) const;
};
