#include "BeamCalcPN90.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "BoltsGroup.h"
#include "SteelMaterial.h"
#include "Weld.h"

namespace
{
constexpr double Infinity = std::numeric_limits<double>::infinity();
// Below this a force or moment is treated as absent (the net section's shear part, the butt
// weld's nu).
constexpr double NegligibleForce = 1e-14;

using checkinput::RequireDistance;
using checkinput::RequireFinite;
using checkinput::RequireNonNegative;
using checkinput::RequirePositive;

// The group and its bolt as a PN-90 calculation needs them: a sound array, a PN-90 bolt with
// d > 0, d0 >= d, A_s > 0, positive strengths, a known shear part and both coefficients.
const TBoltPN90& ValidGroup(const char* Check, const TBoltsGroupPN90& Group)
{
    for (const TBoltsGroupFault& Fault : Group.Validate())
        throw InvalidCheckInput(Check, "Group." + Fault.Field, Fault.Value);
    const auto* Bolt = dynamic_cast<const TBoltPN90*>(Group.Bolt.get());
    if (Bolt == nullptr)
        throw InvalidCheckInput(Check, "Group.Bolt (not a PN-90 bolt)", 0);
    const double D = Bolt->Diameter;
    RequirePositive(Check, "Bolt.Diameter", D);
    const double D0 = Bolt->HoleDiameter();
    if (!std::isfinite(D0) || D0 < D)
        throw InvalidCheckInput(Check, "Bolt.HoleDiameter", D0);
    const double As = Bolt->ClassIndex == UserBoltClass ? Bolt->AreaS : StandardStressArea(D);
    RequirePositive(Check, "Bolt.AreaS", As);
    RequirePositive(Check, "Bolt.Rm", Bolt->Rm);
    RequirePositive(Check, "Bolt.Re", Bolt->Re);
    if (Bolt->ShearPart > 1)
        throw InvalidCheckInput(Check, "Bolt.ShearPart", Bolt->ShearPart);
    if (!Bolt->HoleCoeff)
        throw InvalidCheckInput(Check, "Bolt.HoleCoeff (missing)", 0);
    if (!Bolt->SlipCoeff)
        throw InvalidCheckInput(Check, "Bolt.SlipCoeff (missing)", 0);
    RequireFinite(Check, "Bolt.HoleCoeff", Bolt->HoleCoeff->Value);
    RequireFinite(Check, "Bolt.SlipCoeff", Bolt->SlipCoeff->Value);
    return *Bolt;
}

void RequireCategory(const char* Check, uint8_t Category)
{
    if (Category > 5)
        throw InvalidCheckInput(Check, "Category", Category);
}

// A weld line or group with a length, a throat and a known type; a group needs its flange
// welds.
void ValidWeld(const char* Check, const TFilletWeld& Weld)
{
    RequirePositive(Check, "Weld.Length", Weld.Length);
    RequirePositive(Check, "Weld.Throat", Weld.Throat);
    if (Weld.Kind > 1)
        throw InvalidCheckInput(Check, "Weld.Kind", Weld.Kind);
    if (Weld.IsGroup())
        RequirePositive(Check, "Weld.FlangeWidth", Weld.FlangeWidth);
}

// The three strength bands of the weld factors by the yield point of f_d.
double WeldBand(double fd, double Low, double Middle, double High)
{
    const double Re = YieldPointFromFd(fd);
    if (Re <= 255)
        return Low;
    if (Re <= 355)
        return Middle;
    return High;
}

// A bearing factor that is not above zero (a bolt at an edge, or rows closer than 0.75·d) leaves
// no bearing resistance to print: such a distance is refused before anything is written.
void RequireBearingFactor(const char* Check, const char* Name, double Alpha)
{
    if (!(Alpha > 0))
        throw InvalidCheckInput(Check, Name, Alpha);
}

double AlphaParallel(double fd) { return WeldBand(fd, 0.8, 0.7, 0.6); }
double AlphaPerpendicular(double fd) { return WeldBand(fd, 0.9, 0.8, 0.7); }
double ChiFactor(double fd) { return WeldBand(fd, 0.7, 0.85, 1.0); }

// 0.8 (R_m / R_e) A_net / A, at most 1: the reduction of a net section for the ductility of
// its steel.
double NetSectionFactor(double Rm, double fd, double NetArea, double GrossArea)
{
    return std::min(0.8 * (Rm / YieldPointFromFd(fd)) * NetArea / GrossArea, 1.0);
}

// The categories whose ultimate-state ratio this code defines.
bool IsBearingCategory(uint8_t Category) { return Category <= 1; }
bool IsSlipCategory(uint8_t Category) { return Category == 2; }
} // namespace

double TBeamCalcPN90::YieldPointFromFd(double fd)
{
    return ::YieldPointFromFd(fd);
}

double TBeamCalcPN90::LongJointFactor(double Lj, double d)
{
    return std::max(0.75, std::min(1 - (Lj - 15 * d) / (200 * d), 1.0));
}

void TBeamCalcPN90::CheckNetSection(const TBoltsGroupPN90& Group, TResultsProfileWithHolesPN90& Results, double N,
                                    double V, double M, double H, double t, double A, double W, double EdgeTop,
                                    double /*EdgeBottom*/, double fd, double Rm) const
{
    constexpr const char* Check = "CheckNetSection";
    const TBoltPN90& Bolt = ValidGroup(Check, Group);
    RequireFinite(Check, "N", N);
    RequireFinite(Check, "V", V);
    RequireFinite(Check, "M", M);
    RequirePositive(Check, "H", H);
    RequirePositive(Check, "t", t);
    RequirePositive(Check, "A", A);
    RequirePositive(Check, "W", W);
    RequireNonNegative(Check, "EdgeTop", EdgeTop);
    RequirePositive(Check, "fd", fd);
    RequirePositive(Check, "Rm", Rm);

    const double D0 = Bolt.HoleDiameter();
    Results.A = A;
    Results.W = W;
    Results.A_v = H * t;
    Results.A_vn = Results.A_v - Group.Rows * D0 * t;

    const double SigmaM = std::fabs(M) / W;
    const double SigmaN = std::fabs(N) / A;
    Results.sigma_M = SigmaM;
    Results.sigma = SigmaN;

    // The linear stress runs from sigma_N + sigma_M at the upper edge to sigma_N - sigma_M at
    // the lower one; only the part above its zero is in tension.
    const double TensionDepth = SigmaM > SigmaN ? H * (SigmaN + SigmaM) / (2 * SigmaM) : H;
    Results.A_t = TensionDepth * t;

    // Rows count from the top while the far edge of their hole lies inside the tension zone.
    uint16_t HolesInTension = 0;
    while (HolesInTension < Group.Rows &&
           EdgeTop + HolesInTension * Group.RowSpacing + D0 / 2 < TensionDepth)
        ++HolesInTension;
    Results.n_t = HolesInTension;

    Results.A_tn = Results.A_t - D0 * HolesInTension * t;
    Results.A_psi = 0.8 * (Rm / YieldPointFromFd(fd)) * Results.A_tn;
    Results.Psi_0t = std::min(Results.A_psi / Results.A_t, 1.0);
    if (Results.A_tn > 0 && Results.Psi_0t > 0)
    {
        Results.sigma_et = SigmaN / Results.Psi_0t + SigmaM;
        Results.Ratio = std::fabs(Results.sigma_et / fd);
    }
    else
    {
        // Holes take the whole tension zone: nothing is left to carry the stress.
        Results.sigma_et = Infinity;
        Results.Ratio = Infinity;
    }
    Results.Ratio2 = 0;

    if (std::fabs(V) > NegligibleForce)
    {
        // The gross section in shear first; the net section below reduces it by psi_ov.
        Results.V_0 = V;
        Results.V_R = 0.58 * Results.A_v * fd;
        Results.RatioV = UtilisationRatio(V, Results.V_R);
        Results.Psi_ov = NetSectionFactor(Rm, fd, Results.A_vn, Results.A_v);
        Results.tau = V / Results.A_v;
        if (Results.Psi_ov > 0)
        {
            Results.tau_e = Results.tau / Results.Psi_ov;
            Results.RatioTau = std::fabs(Results.tau_e) / (0.58 * fd);
            Results.sigma_ze = std::sqrt(Results.sigma_et * Results.sigma_et + 3 * Results.tau_e * Results.tau_e);
            Results.RatioZe = Results.sigma_ze / fd;
        }
        else
        {
            // The holes leave no shear section.
            Results.tau_e = std::copysign(Infinity, V);
            Results.RatioTau = Infinity;
            Results.sigma_ze = Infinity;
            Results.RatioZe = Infinity;
        }
    }
}

void TBeamCalcPN90::CheckNetSectionTension(uint16_t Holes, const TBoltsGroupPN90& Group, double N, double B,
                                           double t, double fd, double Rm,
                                           TResultsTensionProfileWithHolesPN90& Results) const
{
    constexpr const char* Check = "CheckNetSectionTension";
    const TBoltPN90& Bolt = ValidGroup(Check, Group);
    RequireFinite(Check, "N", N);
    RequirePositive(Check, "B", B);
    RequirePositive(Check, "t", t);
    RequirePositive(Check, "fd", fd);
    RequirePositive(Check, "Rm", Rm);

    Results.A_t = B * t;
    Results.sigma = std::fabs(N) / Results.A_t;
    Results.A_tn = Results.A_t - Bolt.HoleDiameter() * Holes * t;
    Results.A_psi = 0.8 * (Rm / YieldPointFromFd(fd)) * Results.A_tn;
    Results.Psi_0t = std::min(Results.A_psi / Results.A_t, 1.0);
    if (Results.A_tn > 0 && Results.Psi_0t > 0)
    {
        Results.sigma_et = Results.sigma / Results.Psi_0t;
        Results.Ratio = std::fabs(Results.sigma_et / fd);
    }
    else
    {
        // Holes wider than the plate.
        Results.sigma_et = Infinity;
        Results.Ratio = Infinity;
    }
    Results.Ratio2 = 0;
}

void TBeamCalcPN90::CheckMomentBolts(uint8_t Category, uint8_t Planes, double NSer, double VSer, double MSer,
                                     double N, double V, double M, double StSer, double St, double fd1, double fd2,
                                     double t1, double t2, double A1Min1, double A1Min2,
                                     const TBoltsGroupPN90& Group, TResultsBoltsBendingPN90& Results) const
{
    constexpr const char* Check = "CheckMomentBolts";
    RequireCategory(Check, Category);
    if (Planes == 0)
        throw InvalidCheckInput(Check, "Planes", Planes);
    ValidGroup(Check, Group);
    RequireFinite(Check, "NSer", NSer);
    RequireFinite(Check, "VSer", VSer);
    RequireFinite(Check, "MSer", MSer);
    RequireFinite(Check, "N", N);
    RequireFinite(Check, "V", V);
    RequireFinite(Check, "M", M);
    RequireFinite(Check, "StSer", StSer);
    RequireFinite(Check, "St", St);
    RequirePositive(Check, "fd1", fd1);
    RequirePositive(Check, "fd2", fd2);
    RequirePositive(Check, "t1", t1);
    RequirePositive(Check, "t2", t2);
    RequireDistance(Check, "A1Min1", A1Min1);
    RequireDistance(Check, "A1Min2", A1Min2);
    RequireBearingFactor(Check, "Alpha_b1", Group.BearingFactor(A1Min1));
    RequireBearingFactor(Check, "Alpha_b2", Group.BearingFactor(A1Min2));
    RequireBearingFactor(Check, "Alpha_bz1", Group.BearingFactorZ(A1Min1));
    RequireBearingFactor(Check, "Alpha_bz2", Group.BearingFactorZ(A1Min2));
    RequireBearingFactor(Check, "Alpha_bx", Group.BearingFactorX(35.0));

    TBoltPN90& Bolt = Group.CodeBolt();
    Results.m = Planes;
    Results.S_Rt = Bolt.TensionResistance();
    Results.S_Rv = Bolt.ShearResistance(Planes);

    Results.Alpha_b1 = Group.BearingFactor(A1Min1);
    Results.Alpha_b2 = Group.BearingFactor(A1Min2);
    Results.S_Rb1 = Group.BearingResistance(Results.Alpha_b1, fd1, t1);
    Results.S_Rb2 = Group.BearingResistance(Results.Alpha_b2, fd2, t2);

    // The directional bearing values are kept for the record only: no note prints them and no
    // ratio uses them. Across the columns both elements take a fixed 35 mm edge distance.
    Results.Alpha_bx1 = Group.BearingFactorX(35.0);
    Results.Alpha_bx2 = Group.BearingFactorX(35.0);
    Results.Alpha_bz1 = Group.BearingFactorZ(A1Min1);
    Results.Alpha_bz2 = Group.BearingFactorZ(A1Min2);
    Results.S_Rb1x = Group.BearingResistance(Results.Alpha_bx1, fd1, t1);
    Results.S_Rb2x = Group.BearingResistance(Results.Alpha_bx2, fd2, t2);
    Results.S_Rb1z = Group.BearingResistance(Results.Alpha_bz1, fd1, t1);
    Results.S_Rb2z = Group.BearingResistance(Results.Alpha_bz2, fd2, t2);

    Results.S_Rs = Bolt.SlipResistance(Planes, St);
    Results.S_Rs_ser = Bolt.SlipResistance(Planes, StSer);

    const double ZMax = (Group.Rows - 1) / 2.0 * Group.RowSpacing;
    const double XMax = (Group.Cols - 1) / 2.0 * Group.ColumnSpacing;

    // The components keep their signs for the note; the resultant adds them on magnitudes, so
    // whatever the signs of N, V and M, S is the force of the truly most loaded corner bolt.
    Results.S_N = Group.ForcePerBolt(N);
    Results.S_V = Group.ForcePerBolt(V);
    Results.S_Mx = Group.TorsionForce(M, ZMax);
    Results.S_Mz = Group.TorsionForce(M, XMax);
    Results.S = Group.MaxBoltForce(N, V, M);

    if (IsBearingCategory(Category))
        Results.Ratio =
            UtilisationRatio(Results.S, std::min({Results.S_Rb1, Results.S_Rb2, Results.S_Rv}));
    else if (IsSlipCategory(Category))
        Results.Ratio = UtilisationRatio(Results.S, Results.S_Rs);
    else
        Results.Ratio = kNotComputed;

    Results.S_N_ser = Group.ForcePerBolt(NSer);
    Results.S_V_ser = Group.ForcePerBolt(VSer);
    Results.S_Mx_ser = Group.TorsionForce(MSer, ZMax);
    Results.S_Mz_ser = Group.TorsionForce(MSer, XMax);
    Results.S_ser = Group.MaxBoltForce(NSer, VSer, MSer);
    Results.RatioSer = UtilisationRatio(Results.S_ser, Results.S_Rs_ser);
}

void TBeamCalcPN90::CheckAxialBolts(uint8_t Category, uint16_t BoltCount, double NSer, double N, double fd1,
                                    double fd2, double t1, double t2, double A1Min1, double A1Min2,
                                    const TBoltsGroupPN90& Group, TResultsBoltsPN90& Results) const
{
    constexpr const char* Check = "CheckAxialBolts";
    RequireCategory(Check, Category);
    if (BoltCount == 0)
        throw InvalidCheckInput(Check, "BoltCount", BoltCount);
    ValidGroup(Check, Group);
    RequireFinite(Check, "NSer", NSer);
    RequireFinite(Check, "N", N);
    RequirePositive(Check, "fd1", fd1);
    RequirePositive(Check, "fd2", fd2);
    RequirePositive(Check, "t1", t1);
    RequirePositive(Check, "t2", t2);
    RequireDistance(Check, "A1Min1", A1Min1);
    RequireDistance(Check, "A1Min2", A1Min2);
    RequireBearingFactor(Check, "Alpha_b1", Group.BearingFactor(A1Min1));
    RequireBearingFactor(Check, "Alpha_b2", Group.BearingFactor(A1Min2));

    TBoltPN90& Bolt = Group.CodeBolt();
    Results.S_Rv = Bolt.ShearResistance(1);
    Results.S_Rt = Bolt.TensionResistance();
    Results.Alpha_b1 = Group.BearingFactor(A1Min1);
    Results.Alpha_b2 = Group.BearingFactor(A1Min2);
    Results.S_Rb1 = Group.BearingResistance(Results.Alpha_b1, fd1, t1);
    Results.S_Rb2 = Group.BearingResistance(Results.Alpha_b2, fd2, t2);
    Results.S_Rs = Bolt.SlipResistance(1, 0);
    Results.S_Rs_ser = Results.S_Rs;

    Results.Lj = (Group.Rows - 1) * Group.RowSpacing;
    Results.Eta = LongJointFactor(Results.Lj, Bolt.Diameter);

    Results.S = N / BoltCount;
    if (IsBearingCategory(Category))
        Results.Ratio =
            UtilisationRatio(Results.S, Results.Eta * std::min({Results.S_Rv, Results.S_Rb1, Results.S_Rb2}));
    else if (IsSlipCategory(Category))
        Results.Ratio = UtilisationRatio(Results.S, Results.Eta * Results.S_Rs);
    else
        Results.Ratio = kNotComputed;

    Results.S_ser = NSer / BoltCount;
    Results.RatioSer = UtilisationRatio(Results.S_ser, Results.Eta * Results.S_Rs_ser);
}

void TBeamCalcPN90::CheckBlockTearing(const TBoltsGroupPN90& Group, TProfileOnShearPN90& Results, double V,
                                      const TBlockTearingBlock& Block, double t, double fd) const
{
    constexpr const char* Check = "CheckBlockTearing";
    ValidGroup(Check, Group);
    RequireFinite(Check, "V", V);
    RequirePositive(Check, "ShearLength", Block.ShearLength);
    RequirePositive(Check, "TensionWidth", Block.TensionWidth);
    RequirePositive(Check, "t", t);
    RequirePositive(Check, "fd", fd);

    Results.h_v = Block.ShearLength;
    Results.w_t = Block.TensionWidth;
    Results.A_nv = Group.NetShearArea(Block.ShearLength, t);
    Results.A_nt = Group.NetTensionArea(Block.TensionWidth, t);
    Results.F_Rj = Group.BlockTearingResistance(fd, Block.ShearLength, Block.TensionWidth, t);
    // Holes that take the whole shear or tension length leave no block to tear: the floor of
    // the resistance must not turn that into a finite ratio.
    if (Results.A_nv > 0 && Results.A_nt > 0)
        Results.Ratio = UtilisationRatio(V, Results.F_Rj);
    else
        Results.Ratio = Infinity;
}

void TBeamCalcPN90::CheckSideWelds(const TFilletWeld& Weld, TResultsWeldsFilletPN90& Results, double N,
                                   double fd) const
{
    constexpr const char* Check = "CheckSideWelds";
    ValidWeld(Check, Weld);
    RequireFinite(Check, "N", N);
    RequirePositive(Check, "fd", fd);

    Results.Method = TWeldCheckMethod::SideWelds;
    Results.Alpha_par = AlphaParallel(fd);
    Results.A_s = Weld.WeldArea();
    Results.tau = Weld.AxialStress(N);
    Results.Ratio = UtilisationRatio(Results.tau, Results.Alpha_par * fd);
}

void TBeamCalcPN90::CheckFilletWelds(const TFilletWeld& Weld, TResultsWeldsFilletPN90& Results, double N, double V,
                                     double M, double fd) const
{
    constexpr const char* Check = "CheckFilletWelds";
    ValidWeld(Check, Weld);
    RequireFinite(Check, "N", N);
    RequireFinite(Check, "V", V);
    RequireFinite(Check, "M", M);
    RequirePositive(Check, "fd", fd);

    Results.Method = TWeldCheckMethod::Line;
    Results.A_s = Weld.WeldArea();
    Results.W_s = Weld.Length * Weld.Length * Weld.Throat / 6;
    // Both normal stresses are magnitudes: the weld line is checked at its fibre where they add.
    Results.sigma_N = std::fabs(Weld.AxialStress(N));
    Results.sigma_M = std::fabs(Weld.BendingStress(M));
    Results.sigma = Weld.NormalStress(std::fabs(N), std::fabs(M));

    if (Weld.Kind == 0)
    {
        Results.Alpha_par = 1.0;
        Results.Alpha_perp = AlphaPerpendicular(fd);
    }
    else
    {
        Results.Alpha_par = 0.6;
        Results.Alpha_perp = 1.0;
        if ((std::fabs(N) > NegligibleForce || std::fabs(M) > NegligibleForce) && Results.sigma > 0)
        {
            Results.Nu = Results.sigma_N / Results.sigma;
            Results.Alpha_perp = 1 - 0.15 * Results.Nu;
        }
    }

    Results.tau = Weld.ShearStress(V);
    const double Normal = Results.sigma / Results.Alpha_perp;
    const double Shear = Results.tau / Results.Alpha_par;
    Results.sigma_z = std::sqrt(Normal * Normal + Shear * Shear);
    Results.RatioEq = Results.sigma_z / fd;
    Results.Ratio = Results.RatioEq;
}

void TBeamCalcPN90::CheckFilletWeldsDirectional(const TFilletWeld& Weld, TResultsWeldsFilletPN90& Results, double N,
                                                double V, double M, double fd) const
{
    constexpr const char* Check = "CheckFilletWeldsDirectional";
    ValidWeld(Check, Weld);
    RequireFinite(Check, "N", N);
    RequireFinite(Check, "V", V);
    RequireFinite(Check, "M", M);
    RequirePositive(Check, "fd", fd);

    Results.Alpha_perp = AlphaPerpendicular(fd);
    Results.Chi = ChiFactor(fd);
    Results.A_s = Weld.WeldArea();
    Results.I_x0 = Weld.WeldInertiaY();
    Results.I_z0 = Weld.WeldInertiaZ();
    Results.I_0 = Weld.TorsionInertia();

    if (Weld.IsGroup())
    {
        // The corner point of the group, farthest from its centre in both directions.
        Results.Method = TWeldCheckMethod::Group;
        const double Xc = Weld.WeldGroupCentroid(Weld.FlangeWidth);
        Results.x = Xc;
        Results.z = Weld.Length / 2 + Weld.Throat;
        Results.tau_N = Weld.ShearStress(N);
        Results.tau_V = Weld.ShearStress(V);
        Results.tau_Mx = Weld.TorsionStress(M, Results.z);
        Results.tau_Mz = Weld.TorsionStress(M, Xc);
        Results.tau = Weld.ResultantStress(std::fabs(N), std::fabs(V), std::fabs(M), Xc, Results.z);
        Results.Ratio = UtilisationRatio(Results.tau, Results.Alpha_perp * fd);
    }
    else
    {
        Results.Method = TWeldCheckMethod::LineDirectional;
        Results.W_s = Weld.Length * Weld.Length * Weld.Throat / 6;
        Results.sigma = Weld.NormalStress(std::fabs(N), std::fabs(M));
        Results.tau_par = Weld.ShearStress(V);
        Results.sigma_perp = Results.sigma / std::sqrt(2.0);
        Results.RatioPerp = std::fabs(Results.sigma_perp) / fd;
        Results.tau_perp = Results.sigma_perp;
        Results.sigma_eq = std::sqrt(Results.sigma_perp * Results.sigma_perp +
                                     3 * (Results.tau_par * Results.tau_par + Results.tau_perp * Results.tau_perp));
        Results.RatioEq = Results.Chi * Results.sigma_eq / fd;
        Results.Ratio = GoverningOf({Results.RatioEq, Results.RatioPerp});
    }
}
