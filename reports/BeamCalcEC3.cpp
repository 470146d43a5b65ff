#include "BeamCalcEC3.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "BoltsGroup.h"
#include "SteelMaterial.h"
#include "Weld.h"

namespace
{
using namespace checkinput;

constexpr double Sqrt2 = 1.4142135623730951;
constexpr double Sqrt3 = 1.7320508075688772;

double Ratio(double Effect, double Resistance)
{
    return TBeamCalc::UtilisationRatio(Effect, Resistance);
}

void RequireCategory(const char* Check, uint8_t Category)
{
    // Only A, B and C exist for bolted joints in shear here.
    if (Category > CategorySlipUltEC3)
        throw InvalidCheckInput(Check, "Category", Category);
}

// Everything of a bolt group that a bolt check divides by or takes a root of. The group's own
// end and edge distances are not read by the checks (the callers pass them), so they are not
// looked at here.
const TBoltEC3& ValidGroup(const char* Check, const TBoltsGroupEC3& Group)
{
    if (Group.Rows < 1)
        throw InvalidCheckInput(Check, "Group.Rows", Group.Rows);
    if (Group.Cols < 1)
        throw InvalidCheckInput(Check, "Group.Cols", Group.Cols);
    const auto* Bolt = dynamic_cast<const TBoltEC3*>(Group.Bolt.get());
    if (Bolt == nullptr)
        throw InvalidCheckInput(Check, "Group.Bolt", 0);
    RequirePositive(Check, "Bolt.Diameter", Bolt->Diameter);
    const double D0 = Bolt->HoleDiameter();
    if (!std::isfinite(D0) || D0 < Bolt->Diameter)
        throw InvalidCheckInput(Check, "Bolt.HoleDiameter", D0);
    // A user bolt keeps its own stress area; a tabled one is recomputed from the diameter.
    const double As = Bolt->ClassIndex == UserBoltClass ? Bolt->AreaS : StandardStressArea(Bolt->Diameter);
    RequirePositive(Check, "Bolt.StressArea", As);
    RequirePositive(Check, "Bolt.Fub", Bolt->Fub);
    if (Bolt->ShearPart > 1)
        throw InvalidCheckInput(Check, "Bolt.ShearPart", Bolt->ShearPart);
    if (Bolt->HoleCoeff == nullptr)
        throw InvalidCheckInput(Check, "Bolt.HoleCoeff", 0);
    if (Bolt->SlipCoeff == nullptr)
        throw InvalidCheckInput(Check, "Bolt.SlipCoeff", 0);
    RequireFinite(Check, "Bolt.HoleCoeff", Bolt->HoleCoeff->Value);
    RequireFinite(Check, "Bolt.SlipCoeff", Bolt->SlipCoeff->Value);
    if (Group.Rows > 1)
        RequirePositive(Check, "Group.RowSpacing", Group.RowSpacing);
    if (Group.Cols > 1)
        RequirePositive(Check, "Group.ColumnSpacing", Group.ColumnSpacing);
    return *Bolt;
}

struct TElementInput
{
    double Fu;
    double T;
    double DistZ; // end distance e1 (vertical)
    double DistX; // edge distance e2 (horizontal)
};

void ValidateElements(const char* Check, const TElementInput& E1, const TElementInput& E2)
{
    RequirePositive(Check, "fu1", E1.Fu);
    RequirePositive(Check, "fu2", E2.Fu);
    RequirePositive(Check, "t1", E1.T);
    RequirePositive(Check, "t2", E2.T);
    // +infinity: that element has no edge in that direction.
    RequireDistance(Check, "DistZ1", E1.DistZ);
    RequireDistance(Check, "DistZ2", E2.DistZ);
    RequireDistance(Check, "DistX1", E1.DistX);
    RequireDistance(Check, "DistX2", E2.DistX);
}

// A bearing factor that is not above zero leaves no bearing resistance to print (k1 or alpha_b
// below zero, the resistance clamped to nothing): such a distance is refused before anything
// is written.
void RequireBearingFactors(const char* Check, const TBoltsGroupEC3& Group, const TElementInput& E1,
                           const TElementInput& E2)
{
    const std::pair<const char*, double> Factors[] = {
        {"k1_1", Group.BearingK1(E1.DistX)},
        {"k1_2", Group.BearingK1(E2.DistX)},
        {"Alpha_b1", Group.BearingAlphaB(E1.DistZ, E1.Fu)},
        {"Alpha_b2", Group.BearingAlphaB(E2.DistZ, E2.Fu)},
        {"k1x_1", Group.BearingK1X(E1.DistZ)},
        {"k1x_2", Group.BearingK1X(E2.DistZ)},
        {"Alpha_bx1", Group.BearingAlphaBX(E1.DistX, E1.Fu)},
        {"Alpha_bx2", Group.BearingAlphaBX(E2.DistX, E2.Fu)},
        {"k1z_1", Group.BearingK1Z(E1.DistX)},
        {"k1z_2", Group.BearingK1Z(E2.DistX)},
        {"Alpha_bz1", Group.BearingAlphaBZ(E1.DistZ, E1.Fu)},
        {"Alpha_bz2", Group.BearingAlphaBZ(E2.DistZ, E2.Fu)},
    };
    for (const auto& [Name, Value] : Factors)
        if (!(Value > 0))
            throw InvalidCheckInput(Check, Name, Value);
}

// The bearing factors of both elements in both directions. The resultant-force factors and
// the z factors are the same values (a vertical force is the design case of a fin plate).
void WriteBearingFactors(const TBoltsGroupEC3& Group, const TElementInput& E1, const TElementInput& E2,
                         TResultsBoltsEC3& Results)
{
    Results.k1_1 = Group.BearingK1(E1.DistX);
    Results.k1_2 = Group.BearingK1(E2.DistX);
    Results.Alpha_b1 = Group.BearingAlphaB(E1.DistZ, E1.Fu);
    Results.Alpha_b2 = Group.BearingAlphaB(E2.DistZ, E2.Fu);
    Results.k1x_1 = Group.BearingK1X(E1.DistZ);
    Results.Alpha_bx1 = Group.BearingAlphaBX(E1.DistX, E1.Fu);
    Results.k1x_2 = Group.BearingK1X(E2.DistZ);
    Results.Alpha_bx2 = Group.BearingAlphaBX(E2.DistX, E2.Fu);
    Results.k1z_1 = Group.BearingK1Z(E1.DistX);
    Results.Alpha_bz1 = Group.BearingAlphaBZ(E1.DistZ, E1.Fu);
    Results.k1z_2 = Group.BearingK1Z(E2.DistX);
    Results.Alpha_bz2 = Group.BearingAlphaBZ(E2.DistZ, E2.Fu);
}

void WriteDirectionalBearing(const TBoltsGroupEC3& Group, const TElementInput& E1, const TElementInput& E2,
                             double GammaM2, TResultsBoltsEC3& Results)
{
    Results.Fb_Rd1x = Group.BearingResistance(Results.k1x_1, Results.Alpha_bx1, E1.Fu, E1.T, GammaM2);
    Results.Fb_Rd2x = Group.BearingResistance(Results.k1x_2, Results.Alpha_bx2, E2.Fu, E2.T, GammaM2);
    Results.Fb_Rd1z = Group.BearingResistance(Results.k1z_1, Results.Alpha_bz1, E1.Fu, E1.T, GammaM2);
    Results.Fb_Rd2z = Group.BearingResistance(Results.k1z_2, Results.Alpha_bz2, E2.Fu, E2.T, GammaM2);
}

void ValidateWeld(const char* Check, const TFilletWeld& Weld)
{
    RequirePositive(Check, "Weld.Length", Weld.Length);
    RequirePositive(Check, "Weld.Throat", Weld.Throat);
    if (Weld.Kind > 1)
        throw InvalidCheckInput(Check, "Weld.Kind", Weld.Kind);
    if (Weld.IsGroup())
        RequirePositive(Check, "Weld.FlangeWidth", Weld.FlangeWidth);
}

void ValidateWeldStrength(const char* Check, double fu, double BetaW, double GammaM2)
{
    RequirePositive(Check, "fu", fu);
    RequirePositive(Check, "BetaW", BetaW);
    RequirePositive(Check, "GammaM2", GammaM2);
}

// One weld line by the directional method (EN 1993-1-8 4.5.3.2). The normal stress is taken
// on magnitudes: both signs of N and M load the most stressed end of the line the same.
// A fillet weld splits sigma into sigma_perp and tau_perp on its throat; a butt weld carries
// it as sigma_perp alone.
void DirectionalLine(const TFilletWeld& Weld, TResultsWeldsFilletEC3& Results, double As, double N, double V,
                     double M, double fu, double BetaW, double GammaM2, bool Butt)
{
    Results.A_s = As;
    Results.W_s = Weld.Length * Weld.Length * Weld.Throat / 6;
    Results.sigma = std::fabs(M) / Results.W_s + std::fabs(N) / As;
    Results.tau_par = V / As;
    Results.sigma_perp = Butt ? Results.sigma : Results.sigma / Sqrt2;
    Results.tau_perp = Butt ? 0.0 : Results.sigma_perp;
    Results.RatioPerp = Ratio(Results.sigma_perp, 0.9 * fu / GammaM2);
    Results.sigma_eq = std::sqrt(Results.sigma_perp * Results.sigma_perp +
                                 3 * (Results.tau_par * Results.tau_par + Results.tau_perp * Results.tau_perp));
    Results.sigma_z = Results.sigma_eq;
    Results.RatioEq = Ratio(Results.sigma_eq, fu / (BetaW * GammaM2));
    Results.Ratio = GoverningOf({Results.RatioEq, Results.RatioPerp});
    Results.Beta_w = BetaW;
    Results.Fu_w = fu;
}
} // namespace

// --- beta_w -------------------------------------------------------------------------------

double CorrelationFactorBetaW(uint8_t Grade)
{
    switch (Grade)
    {
    case 1:  // S 235
    case 28: // S 235
    case 40: // S 235 W
        return 0.8;
    case 2:  // S 275
    case 3:  // S 275QS
    case 29: // S 275
    case 32: // S 275 N/NL
    case 36: // S 275 M/ML
        return 0.85;
    case 4:  // S 355
    case 5:  // S 355QS
    case 30: // S 355
    case 33: // S 355 N/NL
    case 37: // S 355 M/ML
    case 41: // S 355 W
        return 0.9;
    default: // S 420, S 460 and every grade the table does not list
        return 1.0;
    }
}

double CorrelationFactorBetaW(const TSteelMaterial& Material)
{
    return CorrelationFactorBetaW(Material.Grade);
}

// --- Bolts --------------------------------------------------------------------------------

void TBeamCalcEC3::CheckMomentBolts(uint8_t Category, uint8_t Planes, double NSer, double VSer, double MSer,
                                    double N, double V, double M, double FtSer, double Ft, double fu1, double fu2,
                                    double t1, double t2, double DistZ1, double DistZ2, double DistX1,
                                    double DistX2, double GammaM2, double GammaM3, double GammaM3ser,
                                    const TBoltsGroupEC3& Group, TResultsBoltsBendingEC3& Results) const
{
    const char* Check = "CheckMomentBolts";
    RequireCategory(Check, Category);
    if (Planes < 1)
        throw InvalidCheckInput(Check, "Planes", Planes);
    RequireFinite(Check, "NSer", NSer);
    RequireFinite(Check, "VSer", VSer);
    RequireFinite(Check, "MSer", MSer);
    RequireFinite(Check, "N", N);
    RequireFinite(Check, "V", V);
    RequireFinite(Check, "M", M);
    RequireFinite(Check, "FtSer", FtSer);
    RequireFinite(Check, "Ft", Ft);
    RequireFinite(Check, "Results.Ft_Ed", Results.Ft_Ed);
    RequireFinite(Check, "Results.Ft_Ed_ser", Results.Ft_Ed_ser);
    const TElementInput E1{fu1, t1, DistZ1, DistX1};
    const TElementInput E2{fu2, t2, DistZ2, DistX2};
    ValidateElements(Check, E1, E2);
    RequirePositive(Check, "GammaM2", GammaM2);
    RequirePositive(Check, "GammaM3", GammaM3);
    RequirePositive(Check, "GammaM3ser", GammaM3ser);
    ValidGroup(Check, Group);
    RequireBearingFactors(Check, Group, E1, E2);
    TBoltEC3& Bolt = Group.CodeBolt();

    Results.m = Planes;
    WriteBearingFactors(Group, E1, E2, Results);

    Results.Ft_Rd = Bolt.TensionResistance(GammaM2);
    Results.Fv_Rd = Bolt.ShearResistance(Planes, GammaM2);

    Results.Fb_Rd1 = Group.BearingResistance(Results.k1_1, Results.Alpha_b1, fu1, t1, GammaM2);
    Results.Fb_Rd2 = Group.BearingResistance(Results.k1_2, Results.Alpha_b2, fu2, t2, GammaM2);
    WriteDirectionalBearing(Group, E1, E2, GammaM2, Results);

    Results.Fp_C = Bolt.PreloadForce();
    Results.Fs_Rd = Bolt.SlipResistance(Planes, GammaM3, Results.Ft_Ed);
    Results.Fs_Rd_ser = Bolt.SlipResistanceSer(Planes, GammaM3ser, Results.Ft_Ed_ser);

    // The outermost bolt; TorsionForce is 0 for a staggered array and a single bolt.
    const double ZMax = (Group.Rows - 1) / 2.0 * Group.RowSpacing;
    const double XMax = (Group.Cols - 1) / 2.0 * Group.ColumnSpacing;
    const double Count = double(Group.BoltCount());

    // The components keep their signs for the report; the sums that the bolt carries are
    // taken on magnitudes, since every corner of the group sees each sign combination.
    Results.F_N_Ed = N / Count;
    Results.F_V_Ed = V / Count;
    Results.F_Mx_Ed = Group.TorsionForce(M, ZMax);
    Results.F_Mz_Ed = Group.TorsionForce(M, XMax);
    Results.Fx_Ed = std::fabs(Results.F_N_Ed) + std::fabs(Results.F_Mx_Ed);
    Results.Fz_Ed = std::fabs(Results.F_V_Ed) + std::fabs(Results.F_Mz_Ed);
    Results.F_Ed = Group.MaxBoltForce(N, V, M);

    if (Category == CategorySlipUltEC3)
    {
        Results.Fx_Rd = std::min({Results.Fb_Rd1x, Results.Fb_Rd2x, Results.Fs_Rd});
        Results.Fz_Rd = std::min({Results.Fb_Rd1z, Results.Fb_Rd2z, Results.Fs_Rd});
        Results.Ratio = Ratio(Results.F_Ed, std::min({Results.Fb_Rd1, Results.Fb_Rd2, Results.Fs_Rd}));
    }
    else
    {
        Results.Fx_Rd = std::min({Results.Fv_Rd, Results.Fb_Rd1x, Results.Fb_Rd2x});
        Results.Fz_Rd = std::min({Results.Fv_Rd, Results.Fb_Rd1z, Results.Fb_Rd2z});
        Results.Ratio = Ratio(Results.F_Ed, std::min({Results.Fv_Rd, Results.Fb_Rd1, Results.Fb_Rd2}));
    }
    Results.RatioX = Ratio(Results.Fx_Ed, Results.Fx_Rd);
    Results.RatioZ = Ratio(Results.Fz_Ed, Results.Fz_Rd);

    // Serviceability: the slip resistance at serviceability in both directions, which is the
    // check of category B and what the notes print against the acting forces.
    Results.F_N_Ed_ser = NSer / Count;
    Results.F_V_Ed_ser = VSer / Count;
    Results.F_Mx_Ed_ser = Group.TorsionForce(MSer, ZMax);
    Results.F_Mz_Ed_ser = Group.TorsionForce(MSer, XMax);
    Results.Fx_Ed_ser = std::fabs(Results.F_N_Ed_ser) + std::fabs(Results.F_Mx_Ed_ser);
    Results.Fz_Ed_ser = std::fabs(Results.F_V_Ed_ser) + std::fabs(Results.F_Mz_Ed_ser);
    Results.Fx_Rd_ser = Results.Fs_Rd_ser;
    Results.Fz_Rd_ser = Results.Fs_Rd_ser;
    Results.RatioXSer = Ratio(Results.Fx_Ed_ser, Results.Fx_Rd_ser);
    Results.RatioZSer = Ratio(Results.Fz_Ed_ser, Results.Fz_Rd_ser);
    Results.F_Ed_ser = Group.MaxBoltForce(NSer, VSer, MSer);
    Results.RatioSer = Ratio(Results.F_Ed_ser, Results.Fs_Rd_ser);
}

void TBeamCalcEC3::CheckAxialBolts(uint8_t Category, uint16_t BoltCount, double NSer, double N, double fu1,
                                   double fu2, double t1, double t2, double DistZ1, double DistZ2, double DistX1,
                                   double DistX2, double GammaM2, double GammaM3, double GammaM3ser,
                                   const TBoltsGroupEC3& Group, TResultsBoltsEC3& Results) const
{
    const char* Check = "CheckAxialBolts";
    RequireCategory(Check, Category);
    if (BoltCount < 1)
        throw InvalidCheckInput(Check, "BoltCount", BoltCount);
    RequireFinite(Check, "NSer", NSer);
    RequireFinite(Check, "N", N);
    const TElementInput E1{fu1, t1, DistZ1, DistX1};
    const TElementInput E2{fu2, t2, DistZ2, DistX2};
    ValidateElements(Check, E1, E2);
    RequirePositive(Check, "GammaM2", GammaM2);
    RequirePositive(Check, "GammaM3", GammaM3);
    RequirePositive(Check, "GammaM3ser", GammaM3ser);
    const TBoltEC3& Valid = ValidGroup(Check, Group);
    RequireBearingFactors(Check, Group, E1, E2);
    TBoltEC3& Bolt = Group.CodeBolt();

    WriteBearingFactors(Group, E1, E2, Results);

    // A force through the centre crosses one shear plane, without tension in the bolt.
    Results.Fv_Rd = Bolt.ShearResistance(1, GammaM2);
    WriteDirectionalBearing(Group, E1, E2, GammaM2, Results);
    Results.Fp_C = Bolt.PreloadForce();
    Results.Fs_Rd = Bolt.SlipResistance(1, GammaM3, 0);
    Results.Fs_Rd_ser = Bolt.SlipResistanceSer(1, GammaM3ser, 0);

    // Long joint, EN 1993-1-8 3.8: 1.0 up to 15 d, 0.75 from 65 d on.
    const double D = Valid.Diameter;
    Results.Lj = (Group.Rows - 1) * Group.RowSpacing;
    Results.Beta_Lf = std::max(0.75, std::min(1 - (Results.Lj - 15 * D) / (200 * D), 1.0));

    Results.F_Ed = N / BoltCount;
    const double Governing =
        Category == CategorySlipUltEC3
            ? std::min({Results.Fb_Rd1x, Results.Fb_Rd2x, Results.Fb_Rd1z, Results.Fb_Rd2z, Results.Fs_Rd})
            : std::min({Results.Fv_Rd, Results.Fb_Rd1x, Results.Fb_Rd2x, Results.Fb_Rd1z, Results.Fb_Rd2z});
    Results.Ratio = Ratio(Results.F_Ed, Results.Beta_Lf * Governing);

    Results.F_Ed_ser = NSer / BoltCount;
    Results.RatioSer = Ratio(Results.F_Ed_ser, Results.Beta_Lf * Results.Fs_Rd_ser);
}

// --- Block tearing ------------------------------------------------------------------------

void TBeamCalcEC3::CheckBlockTearing(const TBoltsGroupEC3& Group, TResultsProfileOnBlockTearingEC3& Results,
                                     double V, const TBlockTearingBlock& Block, double t, double fy, double fu,
                                     double GammaM0, double GammaM2) const
{
    const char* Check = "CheckBlockTearing";
    RequireFinite(Check, "V", V);
    RequireNonNegative(Check, "TensionWidth", Block.TensionWidth);
    RequireNonNegative(Check, "ShearLength", Block.ShearLength);
    RequirePositive(Check, "t", t);
    RequirePositive(Check, "fy", fy);
    RequirePositive(Check, "fu", fu);
    RequirePositive(Check, "GammaM0", GammaM0);
    RequirePositive(Check, "GammaM2", GammaM2);
    ValidGroup(Check, Group);

    Results.h_v = Block.ShearLength;
    Results.w_t = Block.TensionWidth;
    Results.A_nt = Group.NetTensionArea(Results.w_t, t);
    Results.A_nv = Group.NetShearArea(Results.h_v, t);
    Results.Veff_1_Rd = fu * Results.A_nt / GammaM2 + fy * Results.A_nv / (Sqrt3 * GammaM0);
    Results.Veff_2_Rd = Group.BlockTearingResistance(Results.w_t, Results.h_v, t, fy, fu, GammaM0, GammaM2);
    // Holes that take the whole tension or shear face leave no block to tear: the part fails.
    if (!(Results.A_nt > 0) || !(Results.A_nv > 0))
        Results.Ratio = std::numeric_limits<double>::infinity();
    else
        Results.Ratio = Ratio(V, Results.Veff_2_Rd);
}

// --- Plates at their bolt line ------------------------------------------------------------

namespace
{
// A net section whose holes take the whole height leaves nothing: the part fails.
double NetRatio(double V, double NetArea, double Resistance)
{
    return NetArea > 0 ? Ratio(V, Resistance) : std::numeric_limits<double>::infinity();
}
} // namespace

void TBeamCalcEC3::CheckNetShear(const TBoltsGroupEC3& Group, TResultsProfileWithHolesEC3& Results, double V,
                                 double h, double t, double fu, double GammaM2) const
{
    const char* Check = "CheckNetShear";
    RequireFinite(Check, "V", V);
    RequirePositive(Check, "h", h);
    RequirePositive(Check, "t", t);
    RequirePositive(Check, "fu", fu);
    RequirePositive(Check, "GammaM2", GammaM2);
    const TBoltEC3& Bolt = ValidGroup(Check, Group);

    Results.V_Ed = V;
    Results.h = h;
    Results.t = t;
    Results.d0 = Bolt.HoleDiameter();
    Results.n1 = Group.Rows;
    Results.A_v_net = t * (h - Group.Rows * Results.d0);
    Results.V_Rd_n = Results.A_v_net * fu / (Sqrt3 * GammaM2);
    Results.RatioNet = NetRatio(V, Results.A_v_net, Results.V_Rd_n);
}

void TBeamCalcEC3::CheckPlateAtBoltLine(const TBoltsGroupEC3& Group, TResultsProfileWithHolesEC3& Results, double V,
                                        double h, double t, double z, double fy, double fu, double GammaM0,
                                        double GammaM2) const
{
    const char* Check = "CheckPlateAtBoltLine";
    RequireFinite(Check, "V", V);
    RequirePositive(Check, "h", h);
    RequirePositive(Check, "t", t);
    RequireNonNegative(Check, "z", z);
    RequirePositive(Check, "fy", fy);
    RequirePositive(Check, "fu", fu);
    RequirePositive(Check, "GammaM0", GammaM0);
    RequirePositive(Check, "GammaM2", GammaM2);
    ValidGroup(Check, Group);

    CheckNetShear(Group, Results, V, h, t, fu, GammaM2);
    Results.GrossChecked = true;
    Results.V_Rd_g = h * t / 1.27 * fy / (Sqrt3 * GammaM0);
    Results.RatioGross = Ratio(V, Results.V_Rd_g);
    Results.z = z;
    Results.W_el = t * h * h / 6;
    Results.M_Ed = V * z;
    // A plate at least 2.73 z deep yields in shear before it does in bending.
    Results.BendingChecked = h < 2.73 * z;
    if (Results.BendingChecked)
    {
        Results.M_Rd = Results.W_el * fy / GammaM0;
        Results.RatioM = Ratio(Results.M_Ed, Results.M_Rd);
    }
}

void TBeamCalcEC3::CheckNetSectionTension(uint16_t Holes, const TBoltsGroupEC3& Group, double N, double B, double t,
                                          double fy, double fu, double GammaM0, double GammaM2,
                                          TResultsTensionProfileWithHolesEC3& Results) const
{
    const char* Check = "CheckNetSectionTension";
    RequireFinite(Check, "N", N);
    RequirePositive(Check, "B", B);
    RequirePositive(Check, "t", t);
    RequirePositive(Check, "fy", fy);
    RequirePositive(Check, "fu", fu);
    RequirePositive(Check, "GammaM0", GammaM0);
    RequirePositive(Check, "GammaM2", GammaM2);
    const TBoltEC3& Bolt = ValidGroup(Check, Group);

    Results.A = B * t;
    Results.A_net = Results.A - Holes * Bolt.HoleDiameter() * t;
    Results.N_pl_Rd = Results.A * fy / GammaM0;
    Results.N_u_Rd = 0.9 * Results.A_net * fu / GammaM2;
    Results.N_t_Rd = std::min(Results.N_pl_Rd, Results.N_u_Rd);
    Results.Ratio = NetRatio(N, Results.A_net, Results.N_t_Rd);
}

// --- Welds --------------------------------------------------------------------------------

void TBeamCalcEC3::CheckFilletWeldsDirectional(const TFilletWeld& Weld, TResultsWeldsFilletEC3& Results, double N,
                                               double V, double M, double fu, double BetaW, double GammaM2) const
{
    const char* Check = "CheckFilletWeldsDirectional";
    ValidateWeld(Check, Weld);
    RequireFinite(Check, "N", N);
    RequireFinite(Check, "V", V);
    RequireFinite(Check, "M", M);
    ValidateWeldStrength(Check, fu, BetaW, GammaM2);

    Results.Beta_w = BetaW;
    Results.Fu_w = fu;
    Results.A_s = Weld.WeldArea();
    Results.I_x0 = Weld.WeldInertiaY();
    Results.I_z0 = Weld.WeldInertiaZ();
    Results.I_0 = Weld.TorsionInertia();

    if (Weld.IsGroup())
    {
        // Simplified method (EN 1993-1-8 4.5.3.3) at the corner farthest from the centroid:
        // the free end of a flange weld, at the outer face of the web weld's height.
        Results.x = Weld.WeldGroupCentroid(Weld.FlangeWidth);
        Results.z = Weld.Length / 2 + Weld.Throat;
        Results.tau_N = N / Results.A_s;
        Results.tau_V = V / Results.A_s;
        Results.tau_Mx = M * Results.z / Results.I_0;
        Results.tau_Mz = M * Results.x / Results.I_0;
        // On magnitudes: one corner of the group always sees the terms add.
        Results.tau = Weld.ResultantStress(std::fabs(N), std::fabs(V), std::fabs(M), std::fabs(Results.x),
                                           std::fabs(Results.z));
        Results.Ratio = Ratio(Results.tau, fu / (Sqrt3 * BetaW * GammaM2));
        Results.Method = TWeldCheckMethod::Group;
        return;
    }
    DirectionalLine(Weld, Results, Results.A_s, N, V, M, fu, BetaW, GammaM2, false);
    Results.Method = TWeldCheckMethod::LineDirectional;
}

void TBeamCalcEC3::CheckFilletWelds(const TFilletWeld& Weld, TResultsWeldsFilletEC3& Results, double N, double V,
                                    double M, double fu, double BetaW, double GammaM2) const
{
    const char* Check = "CheckFilletWelds";
    ValidateWeld(Check, Weld);
    RequireFinite(Check, "N", N);
    RequireFinite(Check, "V", V);
    RequireFinite(Check, "M", M);
    RequireFinite(Check, "Results.M_0", Results.M_0);
    ValidateWeldStrength(Check, fu, BetaW, GammaM2);

    const bool Butt = Weld.Kind == 1;
    const double Beta = Butt ? 1.0 : BetaW;
    const double As = Weld.WeldArea();
    const double Ws = Weld.Length * Weld.Length * Weld.Throat / 6;
    Results.sigma_N = std::fabs(N) / As;
    Results.sigma_M = std::fabs(Results.M_0) / Ws;
    DirectionalLine(Weld, Results, As, N, V, Results.M_0, fu, Beta, GammaM2, Butt);
    Results.tau = Results.tau_par;
    Results.Method = TWeldCheckMethod::Line;
}

void TBeamCalcEC3::CheckSideWelds(const TFilletWeld& Weld, TResultsWeldsFilletEC3& Results, double N, double fu,
                                  double BetaW, double GammaM2) const
{
    const char* Check = "CheckSideWelds";
    ValidateWeld(Check, Weld);
    RequireFinite(Check, "N", N);
    ValidateWeldStrength(Check, fu, BetaW, GammaM2);

    Results.Beta_w = BetaW;
    Results.Fu_w = fu;
    Results.A_s = Weld.WeldArea();
    Results.tau = N / Results.A_s;
    Results.Ratio = Ratio(Results.tau, fu / (Sqrt3 * BetaW * GammaM2));
    Results.Method = TWeldCheckMethod::SideWelds;
}
