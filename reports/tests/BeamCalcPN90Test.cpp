// The PN-90 element checks: hand-computed values, the edge cases of the formulas, the marks for
// what could not be computed, sign invariance and the refusal of bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "BeamCalcPN90.h"
#include "BoltsGroup.h"
#include "CheckInput.h"
#include "Weld.h"

namespace
{
constexpr double Inf = std::numeric_limits<double>::infinity();

// Relative tolerance against exact hand values.
void ExpectNear(double Actual, double Expected, const char* What, double Relative = 1e-3)
{
    EXPECT_NEAR(Actual, Expected, std::fabs(Expected) * Relative + 1e-12) << What;
}

// A PN-90 group of M<D> bolts of property class index Class (3 is 5.6: Rm 500, Re 300).
TBoltsGroupPN90 MakeGroup(uint16_t Rows, uint16_t Cols, double RowSpacing = 70, double ColumnSpacing = 70,
                          double D = 20, uint8_t Class = 3)
{
    TBoltsGroupPN90 Group;
    Group.SetRows(Rows);
    Group.SetCols(Cols);
    Group.RowSpacing = RowSpacing;
    Group.ColumnSpacing = ColumnSpacing;
    Group.Bolt->SetDiameter(D);
    Group.Bolt->SetBoltClass(Class);
    return Group;
}

TFilletWeldPN90 MakeLine(double L, double A, uint8_t Kind = 0)
{
    TFilletWeldPN90 Weld;
    Weld.Length = L;
    Weld.Throat = A;
    Weld.Kind = Kind;
    Weld.IsSingle = true;
    return Weld;
}

TFilletWeldPN90 MakeWeldGroup(double L, double A, double B)
{
    TFilletWeldPN90 Weld = MakeLine(L, A);
    Weld.IsSingle = false;
    Weld.FlangeWidth = B;
    Weld.WithWebWeld = true;
    return Weld;
}

template <class R> R Cleared()
{
    R Record;
    Record.Clear();
    return Record;
}

// The ratio fields of every record a PN-90 check fills.
std::vector<double> RatiosOf(const TResultsBoltsPN90& R) { return {R.Ratio, R.RatioSer}; }
std::vector<double> RatiosOf(const TResultsTensionProfileWithHolesPN90& R) { return {R.Ratio, R.Ratio2}; }
std::vector<double> RatiosOf(const TResultsProfileWithHolesPN90& R)
{
    return {R.Ratio, R.Ratio2, R.RatioTau, R.RatioZe};
}
std::vector<double> RatiosOf(const TProfileOnShearPN90& R) { return {R.Ratio}; }
std::vector<double> RatiosOf(const TResultsWeldsFilletPN90& R) { return {R.Ratio, R.RatioEq, R.RatioPerp}; }

// A valid ratio is finite and not negative, or +infinity for a design that cannot carry
// anything; kNotComputed appears only where a test asks for it.
bool IsValidRatio(double Ratio)
{
    return (std::isfinite(Ratio) && Ratio >= 0) || Ratio == Inf;
}

const TBeamCalcPN90 Calc;
} // namespace

// --- Shared formulas ----------------------------------------------------------------------

TEST(BeamCalcPN90Test, YieldPointAndLongJointFactorTables)
{
    // The step table of the steel grades, and the factor clamped to [0.75, 1]:
    // 1 - (Lj - 15d)/(200d) is 1 at 15d, 0.875 at 40d, 0.75 at 65d and would fall further.
    struct
    {
        double Fd, Re;
    } const Yield[] = {{215, 235}, {225, 245}, {295, 345}, {305, 355}, {310, 390}, {320, 390}};
    for (const auto& Case : Yield)
        EXPECT_DOUBLE_EQ(TBeamCalcPN90::YieldPointFromFd(Case.Fd), Case.Re) << Case.Fd;

    struct
    {
        double LjInD, Eta;
    } const Factors[] = {{0, 1.0}, {15, 1.0}, {40, 0.875}, {65, 0.75}, {115, 0.75}, {215, 0.75}, {1000, 0.75}};
    for (const auto& Case : Factors)
        EXPECT_DOUBLE_EQ(TBeamCalcPN90::LongJointFactor(Case.LjInD * 20, 20), Case.Eta) << Case.LjInD;
}

TEST(BeamCalcPN90Test, AxialBoltsWriteTheLongJointFactorOfTheGroup)
{
    // Rows spaced d apart: Lj = (rows - 1) d. 16 rows -> 15d, 66 rows -> 65d, 116 rows -> 115d.
    struct
    {
        uint16_t Rows;
        double Eta;
    } const Cases[] = {{16, 1.0}, {66, 0.75}, {116, 0.75}};
    for (const auto& Case : Cases)
    {
        TBoltsGroupPN90 Group = MakeGroup(Case.Rows, 1, 20);
        auto R = Cleared<TResultsBoltsPN90>();
        Calc.CheckAxialBolts(0, 1, 0, 10000, 215, 215, 10, 10, 40, 40, Group, R);
        EXPECT_DOUBLE_EQ(R.Lj, (Case.Rows - 1) * 20.0);
        EXPECT_DOUBLE_EQ(R.Eta, Case.Eta) << Case.Rows;
        EXPECT_TRUE(IsValidRatio(R.Ratio));
        // S / (eta min(S_Rv, S_Rb1, S_Rb2)).
        ExpectNear(R.Ratio, 10000 / (Case.Eta * std::min({R.S_Rv, R.S_Rb1, R.S_Rb2})), "Ratio");
    }
}

// --- PN-90 hand values --------------------------------------------------------------------

TEST(BeamCalcPN90Test, HandValuesOfOneBolt)
{
    // M20 5.6, As 245: S_Rt = min(0.65*500*245, 0.85*300*245) = 62 475 N;
    // S_Rv = 0.45*500*1*pi*20^2/4 = 70 685.8 N (shank, one plane);
    // bearing alpha = min(40/20, 2.5) = 2, S_Rb = 2*215*10*20 = 86 000 N.
    TBoltsGroupPN90 Group = MakeGroup(1, 1);
    auto R = Cleared<TResultsBoltsPN90>();
    Calc.CheckAxialBolts(0, 1, 0, 50000, 215, 215, 10, 12, 40, 40, Group, R);
    ExpectNear(R.S_Rt, 62475, "S_Rt");
    ExpectNear(R.S_Rv, 70685.8, "S_Rv");
    ExpectNear(R.Alpha_b1, 2.0, "Alpha_b1");
    ExpectNear(R.S_Rb1, 86000, "S_Rb1");
    ExpectNear(R.S_Rb2, 103200, "S_Rb2"); // t = 12
    EXPECT_DOUBLE_EQ(R.Eta, 1.0);
    ExpectNear(R.Ratio, 50000 / 70685.8, "Ratio");
}

TEST(BeamCalcPN90Test, HandValuesOfNetSectionInTension)
{
    // B 100, t 10, one hole d0 22 (M20), fd 215 (Re 235), Rm 360, N 100 kN:
    // A_t 1000, A_tn 780, A_psi = 0.8*360/235*780 = 955.91, psi 0.95591,
    // sigma_et = 100/0.95591 = 104.61 MPa, Ratio = 104.61/215 = 0.48657.
    TBoltsGroupPN90 Group = MakeGroup(1, 1);
    for (double N : {100000.0, -100000.0})
    {
        auto R = Cleared<TResultsTensionProfileWithHolesPN90>();
        R.Ratio2 = 7; // written explicitly
        Calc.CheckNetSectionTension(1, Group, N, 100, 10, 215, 360, R);
        ExpectNear(R.A_t, 1000, "A_t");
        ExpectNear(R.A_tn, 780, "A_tn");
        ExpectNear(R.A_psi, 955.915, "A_psi");
        ExpectNear(R.Psi_0t, 0.955915, "Psi_0t");
        ExpectNear(R.sigma, 100, "sigma");
        ExpectNear(R.sigma_et, 104.612, "sigma_et");
        ExpectNear(R.Ratio, 0.48657, "Ratio");
        EXPECT_EQ(R.Ratio2, 0.0);
        EXPECT_DOUBLE_EQ(R.MaxRatio(), R.Ratio);
    }
}

TEST(BeamCalcPN90Test, HolesWiderThanThePlateNeverPass)
{
    // Three 22 mm holes in a 60 mm plate: A_tn = 600 - 660 < 0. Formerly a negative psi gave
    // a small ratio; now the section cannot carry anything.
    TBoltsGroupPN90 Group = MakeGroup(1, 1);
    auto R = Cleared<TResultsTensionProfileWithHolesPN90>();
    Calc.CheckNetSectionTension(3, Group, 1000, 60, 10, 215, 360, R);
    EXPECT_LT(R.A_tn, 0);
    EXPECT_EQ(R.Ratio, Inf);
    EXPECT_EQ(R.MaxRatio(), Inf);

    // The same in the combined check: three rows of 22 mm holes 22 mm apart from the top
    // edge fill a 66 mm plate (far edges 11, 33, 55 < 66, all in tension): nothing is left of
    // the tension zone, nor of the shear section.
    TBoltsGroupPN90 Dense = MakeGroup(3, 1, 22);
    auto Net = Cleared<TResultsProfileWithHolesPN90>();
    Calc.CheckNetSection(Dense, Net, 10000, 5000, 0, 66, 10, 660, 7260, 0, 0, 215, 360);
    EXPECT_EQ(Net.n_t, 3);
    EXPECT_LE(Net.A_tn, 0);
    EXPECT_EQ(Net.Ratio, Inf);
    EXPECT_LE(Net.A_vn, 0);
    EXPECT_EQ(Net.RatioTau, Inf);
    EXPECT_EQ(Net.RatioZe, Inf);
}

TEST(BeamCalcPN90Test, NetSectionTensionZoneAndHolesInIt)
{
    // M20 holes (d0 22) in 3 rows 70 apart, first row 35 below the top, plate H 240, t 10.
    // N = 0, M != 0: h_t = H/2 = 120; far hole edges 46, 116, 186 -> n_t = 2.
    // M = 0, N != 0: the whole height is in tension, all three rows (186 < 240) count.
    TBoltsGroupPN90 Group = MakeGroup(3, 1, 70);
    const double H = 240, t = 10, A = 2400, W = 10 * 240.0 * 240 / 6;
    struct
    {
        const char* What;
        double N, V, M;
        double Ht;
        uint16_t Nt;
    } const Cases[] = {
        {"moment only", 0, 0, 20e6, 120, 2},
        {"moment only, negative", 0, 0, -20e6, 120, 2},
        {"normal force only", 50000, 0, 0, 240, 3},
        {"no load", 0, 0, 0, 240, 3},
        // sigma_N = 25, sigma_M = 50: h_t = 240*75/100 = 180 -> rows 0 and 1 (186 > 180).
        {"both", 60000, 0, 4.8e6, 180, 2},
    };
    for (const auto& Case : Cases)
    {
        auto R = Cleared<TResultsProfileWithHolesPN90>();
        Calc.CheckNetSection(Group, R, Case.N, Case.V, Case.M, H, t, A, W, 35, 35, 215, 360);
        ExpectNear(R.A_t, Case.Ht * t, Case.What);
        EXPECT_EQ(R.n_t, Case.Nt) << Case.What;
        ExpectNear(R.A_tn, (Case.Ht - 22.0 * Case.Nt) * t, Case.What);
        ExpectNear(R.A_v, H * t, Case.What);
        ExpectNear(R.A_vn, (H - 3 * 22.0) * t, Case.What);
        // V = 0 keeps the shear part as Clear left it.
        EXPECT_EQ(R.Psi_ov, 0.0) << Case.What;
        EXPECT_EQ(R.tau, 0.0) << Case.What;
        EXPECT_EQ(R.tau_e, 0.0) << Case.What;
        EXPECT_EQ(R.RatioTau, 0.0) << Case.What;
        EXPECT_EQ(R.RatioV, 0.0) << Case.What;
        EXPECT_EQ(R.sigma_ze, 0.0) << Case.What;
        EXPECT_EQ(R.RatioZe, 0.0) << Case.What;
        EXPECT_EQ(R.Ratio2, 0.0) << Case.What;
    }
}

TEST(BeamCalcPN90Test, NetSectionUnderShear)
{
    // H 240, t 10, 3 holes of 22: A_v 2400, A_vn 1740; psi_ov = min(0.8*360/235*1740/2400, 1)
    // = 0.88851; tau = -120000/2400 = -50, tau_e = -56.274, RatioTau = 56.274/(0.58*215).
    // sigma_N = 60000/2400 = 25 = sigma_M (M = 2.4e6 / W 96000): the whole height in tension,
    // 3 holes: A_tn = 2400 - 660 = 1740, psi_0t = 0.88851, sigma_e = 25/0.88851 + 25 = 53.137.
    TBoltsGroupPN90 Group = MakeGroup(3, 1, 70);
    auto R = Cleared<TResultsProfileWithHolesPN90>();
    Calc.CheckNetSection(Group, R, 60000, -120000, 2.4e6, 240, 10, 2400, 96000, 35, 35, 215, 360);
    ExpectNear(R.Psi_0t, 0.888511, "Psi_0t");
    ExpectNear(R.sigma_et, 53.1370, "sigma_e");
    ExpectNear(R.Ratio, 53.1370 / 215, "Ratio");
    ExpectNear(R.Psi_ov, 0.888511, "Psi_ov");
    ExpectNear(R.tau, -50, "tau");
    ExpectNear(R.tau_e, -56.2740, "tau_e");
    ExpectNear(R.RatioTau, 56.2740 / (0.58 * 215), "RatioTau");
    ExpectNear(R.sigma_ze, std::sqrt(53.1370 * 53.1370 + 3 * 56.2740 * 56.2740), "sigma_ze");
    ExpectNear(R.RatioZe, R.sigma_ze / 215, "RatioZe");
    // The gross section in shear: V_R = 0.58*2400*215 = 299280 N, 120000/299280 = 0.400962;
    // the net one above (0.451275) stays the larger, as psi_ov <= 1 makes it.
    ExpectNear(R.V_R, 299280, "V_R");
    ExpectNear(R.RatioV, 0.400962, "RatioV");
    EXPECT_EQ(R.V_0, -120000);
    EXPECT_EQ(R.MaxRatio(), GoverningOf({R.Ratio, R.RatioTau, R.RatioZe}));
    EXPECT_DOUBLE_EQ(R.MaxRatio(), std::max({R.Ratio, R.RatioTau, R.RatioZe}));
}

TEST(BeamCalcPN90Test, HandValuesOfWeldLine)
{
    // l 200, a 5: A_s 1000, W_s 33 333; N 50 kN -> 50 MPa, M 5 kNm -> 150 MPa, sigma 200,
    // V 60 kN -> tau 60. fd 215 (Re 235): alpha_perp 0.9, alpha_par 1.0 for a fillet weld:
    // sigma_z = sqrt((200/0.9)^2 + 60^2) = 230.18, RatioEq 1.0706. A compressive N is no
    // relief at the fibre where the stresses add.
    TFilletWeldPN90 Weld = MakeLine(200, 5);
    for (double N : {50000.0, -50000.0})
    {
        auto R = Cleared<TResultsWeldsFilletPN90>();
        Calc.CheckFilletWelds(Weld, R, N, 60000, 5e6, 215);
        ExpectNear(R.A_s, 1000, "A_s");
        ExpectNear(R.W_s, 33333.33, "W_s");
        ExpectNear(R.sigma, 200, "sigma");
        ExpectNear(R.tau, 60, "tau");
        EXPECT_DOUBLE_EQ(R.Alpha_perp, 0.9);
        EXPECT_DOUBLE_EQ(R.Alpha_par, 1.0);
        ExpectNear(R.sigma_z, 230.184, "sigma_z");
        ExpectNear(R.RatioEq, 1.07062, "RatioEq");
        EXPECT_DOUBLE_EQ(R.Ratio, R.RatioEq);
        EXPECT_EQ(R.Method, TWeldCheckMethod::Line);
    }
}

TEST(BeamCalcPN90Test, ButtWeldLineFactors)
{
    // Butt weld: alpha_par 0.6; nu = |sigma_N|/sigma = 50/200 = 0.25, alpha_perp = 1 - 0.0375;
    // sigma_z = sqrt((200/0.9625)^2 + (60/0.6)^2) = 230.60. Without N and M: alpha_perp 1, nu 0.
    TFilletWeldPN90 Weld = MakeLine(200, 5, 1);
    for (double N : {50000.0, -50000.0})
    {
        auto R = Cleared<TResultsWeldsFilletPN90>();
        Calc.CheckFilletWelds(Weld, R, N, 60000, 5e6, 215);
        ExpectNear(R.Nu, 0.25, "Nu");
        ExpectNear(R.Alpha_perp, 0.9625, "Alpha_perp");
        EXPECT_DOUBLE_EQ(R.Alpha_par, 0.6);
        ExpectNear(R.sigma_z, 230.603, "sigma_z");
        EXPECT_DOUBLE_EQ(R.Ratio, R.RatioEq);
    }
    auto R = Cleared<TResultsWeldsFilletPN90>();
    Calc.CheckFilletWelds(Weld, R, 0, 60000, 0, 215);
    EXPECT_EQ(R.Nu, 0.0);
    EXPECT_EQ(R.Alpha_perp, 1.0);
    ExpectNear(R.RatioEq, 100.0 / 215, "RatioEq");
}

TEST(BeamCalcPN90Test, WeldStrengthBands)
{
    // Bands by Re = YieldPointFromFd(fd): 215 -> 235, 290 -> 345, 310 -> 390.
    struct
    {
        double Fd, AlphaPar, AlphaPerp, Chi;
    } const Cases[] = {{215, 0.8, 0.9, 0.7}, {290, 0.7, 0.8, 0.85}, {310, 0.6, 0.7, 1.0}};
    TFilletWeldPN90 Weld = MakeLine(200, 5);
    for (const auto& Case : Cases)
    {
        auto Side = Cleared<TResultsWeldsFilletPN90>();
        Calc.CheckSideWelds(Weld, Side, 100000, Case.Fd);
        EXPECT_DOUBLE_EQ(Side.Alpha_par, Case.AlphaPar) << Case.Fd;
        auto Line = Cleared<TResultsWeldsFilletPN90>();
        Calc.CheckFilletWeldsDirectional(Weld, Line, 1000, 1000, 0, Case.Fd);
        EXPECT_DOUBLE_EQ(Line.Alpha_perp, Case.AlphaPerp) << Case.Fd;
        EXPECT_DOUBLE_EQ(Line.Chi, Case.Chi) << Case.Fd;
    }
}

TEST(BeamCalcPN90Test, EveryWeldCheckWritesRatio)
{
    TFilletWeldPN90 Line = MakeLine(200, 5);

    // Side welds, N 150 kN: tau 150, Ratio = 150/(0.8*215) = 0.87209.
    auto Side = Cleared<TResultsWeldsFilletPN90>();
    Calc.CheckSideWelds(Line, Side, -150000, 215);
    ExpectNear(Side.tau, -150, "tau");
    ExpectNear(Side.Ratio, 0.872093, "side Ratio");
    EXPECT_EQ(Side.Method, TWeldCheckMethod::SideWelds);

    // One line by the component formula, N 50 kN, M 5 kNm, V 60 kN, fd 215 (chi 0.7):
    // sigma_perp = tau_perp = 200/sqrt2 = 141.42, sigma_eq = sqrt(20000 + 3*(3600 + 20000))
    // = 301.33, RatioEq = 0.7*301.33/215 = 0.98107, RatioPerp = 141.42/215 = 0.65777.
    auto Directional = Cleared<TResultsWeldsFilletPN90>();
    Calc.CheckFilletWeldsDirectional(Line, Directional, 50000, 60000, 5e6, 215);
    ExpectNear(Directional.sigma_perp, 141.421, "sigma_perp");
    ExpectNear(Directional.tau_perp, 141.421, "tau_perp");
    ExpectNear(Directional.tau_par, 60, "tau_par");
    ExpectNear(Directional.sigma_eq, 301.330, "sigma_eq");
    ExpectNear(Directional.RatioEq, 0.981075, "RatioEq");
    ExpectNear(Directional.RatioPerp, 0.657774, "RatioPerp");
    EXPECT_DOUBLE_EQ(Directional.Ratio, Directional.RatioEq);
    EXPECT_EQ(Directional.Method, TWeldCheckMethod::LineDirectional);
    // The group fields of the other branch keep their cleared zeros.
    EXPECT_EQ(Directional.tau, 0.0);
    EXPECT_EQ(Directional.x, 0.0);

    // Moment only, l 100, a 5, M 2 kNm: sigma = 2e6/8333.3 = 240, sigma_perp 169.71 ->
    // RatioPerp 0.78933; sigma_eq = 2*169.71 = 339.41, RatioEq = 0.7*339.41/215 = 1.10506.
    TFilletWeldPN90 Short = MakeLine(100, 5);
    auto Moment = Cleared<TResultsWeldsFilletPN90>();
    Calc.CheckFilletWeldsDirectional(Short, Moment, 0, 0, 2e6, 215);
    ExpectNear(Moment.RatioPerp, 0.789328, "RatioPerp");
    ExpectNear(Moment.RatioEq, 1.105059, "RatioEq");
    EXPECT_DOUBLE_EQ(Moment.Ratio, std::max(Moment.RatioEq, Moment.RatioPerp));
}

TEST(BeamCalcPN90Test, WeldBranchFollowsTheGroupPredicate)
{
    // Not single but with flange welds of only 30 mm: the group predicate calls it one weld
    // line, and the check takes the line branch with it.
    TFilletWeldPN90 Narrow = MakeWeldGroup(200, 5, 30);
    ASSERT_FALSE(Narrow.IsGroup());
    auto Line = Cleared<TResultsWeldsFilletPN90>();
    Calc.CheckFilletWeldsDirectional(Narrow, Line, 50000, 60000, 5e6, 215);
    EXPECT_EQ(Line.Method, TWeldCheckMethod::LineDirectional);
    ExpectNear(Line.A_s, 1000, "A_s of the line");
    ExpectNear(Line.RatioEq, 0.981075, "RatioEq");

    TFilletWeldPN90 Wide = MakeWeldGroup(200, 5, 100);
    ASSERT_TRUE(Wide.IsGroup());
    auto Group = Cleared<TResultsWeldsFilletPN90>();
    Calc.CheckFilletWeldsDirectional(Wide, Group, 50000, 60000, 5e6, 215);
    EXPECT_EQ(Group.Method, TWeldCheckMethod::Group);
    ExpectNear(Group.A_s, 2 * 100 * 5 + 200 * 5, "A_s of the group");
    ExpectNear(Group.z, 105, "z = l/2 + a");
    ExpectNear(Group.x, Wide.WeldGroupCentroid(100), "x");
    ExpectNear(Group.tau, Wide.ResultantStress(50000, 60000, 5e6, Group.x, Group.z), "tau");
    ExpectNear(Group.Ratio, Group.tau / (0.9 * 215), "Ratio");
    EXPECT_EQ(Group.RatioEq, 0.0);
    EXPECT_EQ(Group.sigma_perp, 0.0);
}

// --- Bolt groups --------------------------------------------------------------------------

TEST(BeamCalcPN90Test, TwoByTwoGroupDoesNotCancel)
{
    // 2 x 2 at 100 mm, N = V = 100 kN, M = -10 kNm: sum r^2 = 4 * 2 * 50^2 = 20 000, each
    // moment component 10e6*50/20 000 = 25 kN, so the corner bolt carries
    // sqrt((25 + 25)^2 + (25 + 25)^2) = 70.71 kN. Signed sums would give 0.
    TBoltsGroupPN90 Group = MakeGroup(2, 2, 100, 100);
    for (double M : {-10e6, 10e6})
    {
        auto R = Cleared<TResultsBoltsBendingPN90>();
        Calc.CheckMomentBolts(0, 1, 100000, 100000, M, 100000, 100000, M, 0, 0, 215, 215, 10, 10, 40, 40, Group,
                              R);
        ExpectNear(R.S, 70710.68, "S");
        ExpectNear(R.S_ser, 70710.68, "S_ser");
        // The components keep their signs for the note.
        ExpectNear(R.S_N, 25000, "S_N");
        ExpectNear(R.S_V, 25000, "S_V");
        ExpectNear(R.S_Mx, M / 400, "S_Mx");
        ExpectNear(R.S_Mz, M / 400, "S_Mz");
        EXPECT_EQ(R.m, 1);
        ExpectNear(R.Ratio, R.S / std::min({R.S_Rb1, R.S_Rb2, R.S_Rv}), "Ratio");
    }
}

TEST(BeamCalcPN90Test, MomentBoltsOneBoltAndFixedEdgeAcrossColumns)
{
    // A single bolt: no moment share, S = sqrt(30^2 + 40^2) kN = 50 kN.
    TBoltsGroupPN90 Single = MakeGroup(1, 1);
    auto One = Cleared<TResultsBoltsBendingPN90>();
    Calc.CheckMomentBolts(0, 1, 0, 0, 0, 30000, -40000, 5e6, 0, 0, 215, 215, 10, 10, 40, 40, Single, One);
    EXPECT_EQ(One.S_Mx, 0.0);
    EXPECT_EQ(One.S_Mz, 0.0);
    ExpectNear(One.S, 50000, "S");

    // Across the columns both elements take a fixed 35 mm edge distance whatever the end
    // distances passed: 2 columns 100 apart, d 20: min(35/20, 2.5, 100/20 - 0.75) = 1.75,
    // S_Rb1x = 1.75*215*10*20 = 75 250 N. Along the rows min(a1/20, 2.5, 70/20 - 0.75).
    TBoltsGroupPN90 Group = MakeGroup(3, 2, 70, 100);
    for (double A1 : {30.0, 80.0})
    {
        auto R = Cleared<TResultsBoltsBendingPN90>();
        Calc.CheckMomentBolts(0, 2, 0, 0, 0, 1000, 1000, 0, 0, 0, 215, 235, 10, 12, A1, A1, Group, R);
        EXPECT_DOUBLE_EQ(R.Alpha_bx1, 1.75);
        EXPECT_DOUBLE_EQ(R.Alpha_bx2, 1.75);
        ExpectNear(R.S_Rb1x, 75250, "S_Rb1x");
        ExpectNear(R.S_Rb2x, 1.75 * 235 * 12 * 20, "S_Rb2x");
        EXPECT_DOUBLE_EQ(R.Alpha_bz1, std::min({A1 / 20, 2.5, 70.0 / 20 - 0.75}));
        EXPECT_EQ(R.m, 2);
        // Two shear planes: 0.45*500*2*pi*100.
        ExpectNear(R.S_Rv, 141371.7, "S_Rv");
    }
}

TEST(BeamCalcPN90Test, CategoriesChooseTheRatio)
{
    // 0 and 1 bearing type, 2 slip; 3-5 have no ultimate ratio here, and the mark makes the
    // connection fail rather than pass with an unwritten 0. RatioSer is written for all.
    TBoltsGroupPN90 Group = MakeGroup(2, 1);
    for (uint8_t Category = 0; Category <= 5; ++Category)
    {
        auto Bending = Cleared<TResultsBoltsBendingPN90>();
        Calc.CheckMomentBolts(Category, 1, 8000, 6000, 0, 16000, 12000, 0, 0, 0, 215, 215, 10, 10, 40, 40, Group,
                              Bending);
        auto Axial = Cleared<TResultsBoltsPN90>();
        Calc.CheckAxialBolts(Category, 2, 10000, 20000, 215, 215, 10, 10, 40, 40, Group, Axial);

        // S = sqrt(8000^2 + 6000^2) = 10 kN per bolt; axial S = 10 kN.
        ExpectNear(Bending.S, 10000, "S");
        ExpectNear(Axial.S, 10000, "axial S");
        ExpectNear(Bending.RatioSer, 5000 / Bending.S_Rs_ser, "RatioSer");
        ExpectNear(Axial.RatioSer, 5000 / Axial.S_Rs_ser, "axial RatioSer");
        if (Category <= 1)
        {
            ExpectNear(Bending.Ratio, 10000 / std::min({Bending.S_Rb1, Bending.S_Rb2, Bending.S_Rv}), "bearing");
            ExpectNear(Axial.Ratio, 10000 / std::min({Axial.S_Rb1, Axial.S_Rb2, Axial.S_Rv}), "bearing");
        }
        else if (Category == 2)
        {
            ExpectNear(Bending.Ratio, 10000 / Bending.S_Rs, "slip");
            ExpectNear(Axial.Ratio, 10000 / Axial.S_Rs, "slip");
        }
        else
        {
            EXPECT_TRUE(std::isnan(Bending.Ratio)) << int(Category);
            EXPECT_TRUE(std::isnan(Axial.Ratio)) << int(Category);
            TResults List;
            List.AddRatio(0.2);
            List.AddRatio(Axial.Ratio);
            EXPECT_EQ(List.MaxRatio(), Inf);
        }
    }
}

TEST(BeamCalcPN90Test, SlipResistanceTakesTheBoltTension)
{
    // alpha_s = mu = 1 (the coefficients' defaults): S_Rs = (S_Rt - St) m.
    TBoltsGroupPN90 Group = MakeGroup(2, 1);
    auto R = Cleared<TResultsBoltsBendingPN90>();
    Calc.CheckMomentBolts(2, 2, 0, 0, 0, 0, 10000, 0, 2475, 12475, 215, 215, 10, 10, 40, 40, Group, R);
    ExpectNear(R.S_Rs, (62475 - 12475) * 2.0, "S_Rs");
    ExpectNear(R.S_Rs_ser, (62475 - 2475) * 2.0, "S_Rs_ser");
    ExpectNear(R.Ratio, 5000 / 100000.0, "Ratio");
}

TEST(BeamCalcPN90Test, BlockTearingTakesItsLengthsByName)
{
    // 3 rows x 2 columns of M20 (d0 22), t 10, fd 215, h_v 200, w_t 120:
    // A_nv = (200 - 2.5*22)*10 = 1450, A_nt = (120 - 1.5*22)*10 = 870,
    // F_Rj = 215*(0.6*1450 + 3/6*870) = 280 575 N, V 100 kN -> 0.356411.
    TBoltsGroupPN90 Group = MakeGroup(3, 2);
    auto R = Cleared<TProfileOnShearPN90>();
    Calc.CheckBlockTearing(Group, R, -100000, TBlockTearingBlock{.ShearLength = 200, .TensionWidth = 120}, 10, 215);
    EXPECT_EQ(R.h_v, 200);
    EXPECT_EQ(R.w_t, 120);
    ExpectNear(R.A_nv, 1450, "A_nv");
    ExpectNear(R.A_nt, 870, "A_nt");
    ExpectNear(R.F_Rj, 280575, "F_Rj");
    ExpectNear(R.Ratio, 0.356411, "Ratio");
    EXPECT_DOUBLE_EQ(R.MaxRatio(), R.Ratio);

    // A tension width the holes fill leaves no block: +infinity, not the resistance floor.
    auto Torn = Cleared<TProfileOnShearPN90>();
    Calc.CheckBlockTearing(Group, Torn, 1000, TBlockTearingBlock{.ShearLength = 200, .TensionWidth = 30}, 10, 215);
    EXPECT_EQ(Torn.Ratio, Inf);
}

// --- Invariants ---------------------------------------------------------------------------

namespace
{
struct TLoads3
{
    double N, V, M;
};

// Every ratio of every PN-90 bolt, weld and net-section check for one set of loads.
std::vector<double> AllRatios(const TLoads3& L)
{
    std::vector<double> Ratios;
    auto Append = [&Ratios](const std::vector<double>& More) { Ratios.insert(Ratios.end(), More.begin(), More.end()); };

    TBoltsGroupPN90 Group = MakeGroup(3, 2, 70, 80);
    for (uint8_t Category : {0, 2})
    {
        auto Bending = Cleared<TResultsBoltsBendingPN90>();
        Calc.CheckMomentBolts(Category, 1, L.N / 1.4, L.V / 1.4, L.M / 1.4, L.N, L.V, L.M, 0, 0, 215, 215, 10, 10,
                              40, 40, Group, Bending);
        Append(RatiosOf(Bending));
        auto Axial = Cleared<TResultsBoltsPN90>();
        Calc.CheckAxialBolts(Category, 6, L.N / 1.4, L.N, 215, 215, 10, 10, 40, 40, Group, Axial);
        Append(RatiosOf(Axial));
    }
    auto Net = Cleared<TResultsProfileWithHolesPN90>();
    Calc.CheckNetSection(Group, Net, L.N, L.V, L.M, 240, 10, 2400, 96000, 35, 35, 215, 360);
    Append(RatiosOf(Net));
    auto Tension = Cleared<TResultsTensionProfileWithHolesPN90>();
    Calc.CheckNetSectionTension(2, Group, L.N, 200, 10, 215, 360, Tension);
    Append(RatiosOf(Tension));
    auto Block = Cleared<TProfileOnShearPN90>();
    Calc.CheckBlockTearing(Group, Block, L.V, TBlockTearingBlock{200, 150}, 10, 215);
    Append(RatiosOf(Block));

    for (uint8_t Kind : {0, 1})
    {
        TFilletWeldPN90 Line = MakeLine(200, 5, Kind);
        auto Welds = Cleared<TResultsWeldsFilletPN90>();
        Calc.CheckFilletWelds(Line, Welds, L.N, L.V, L.M, 215);
        Append(RatiosOf(Welds));
    }
    for (const TFilletWeldPN90& Weld : {MakeLine(200, 5), MakeWeldGroup(200, 5, 100)})
    {
        auto Directional = Cleared<TResultsWeldsFilletPN90>();
        Calc.CheckFilletWeldsDirectional(Weld, Directional, L.N, L.V, L.M, 215);
        Append(RatiosOf(Directional));
        auto Side = Cleared<TResultsWeldsFilletPN90>();
        Calc.CheckSideWelds(Weld, Side, L.N, 215);
        Append(RatiosOf(Side));
    }
    return Ratios;
}
} // namespace

TEST(BeamCalcPN90Test, FlippingASignLeavesEveryRatio)
{
    const TLoads3 Base{60000, 80000, 7e6};
    const std::vector<double> Expected = AllRatios(Base);
    for (const auto& Case : Expected)
        EXPECT_TRUE(IsValidRatio(Case));
    struct
    {
        const char* What;
        TLoads3 Loads;
    } const Flips[] = {
        {"-N", {-Base.N, Base.V, Base.M}},
        {"-V", {Base.N, -Base.V, Base.M}},
        {"-M", {Base.N, Base.V, -Base.M}},
        {"-N -M", {-Base.N, Base.V, -Base.M}},
        {"all", {-Base.N, -Base.V, -Base.M}},
    };
    for (const auto& Flip : Flips)
    {
        const std::vector<double> Actual = AllRatios(Flip.Loads);
        ASSERT_EQ(Actual.size(), Expected.size());
        for (size_t i = 0; i < Actual.size(); ++i)
            EXPECT_NEAR(Actual[i], Expected[i], 1e-12 * (1 + Expected[i])) << Flip.What << ", ratio " << i;
    }
}

TEST(BeamCalcPN90Test, RandomValidInputsGiveValidRatios)
{
    std::mt19937 Random(20261227);
    auto Uniform = [&Random](double Low, double High) { return std::uniform_real_distribution<double>(Low, High)(Random); };
    auto Pick = [&Random](int Low, int High) { return std::uniform_int_distribution<int>(Low, High)(Random); };
    const double Diameters[] = {12, 16, 20, 24, 30};

    for (int Run = 0; Run < 400; ++Run)
    {
        TBoltsGroupPN90 Group = MakeGroup(uint16_t(Pick(1, 6)), uint16_t(Pick(1, 3)), Uniform(30, 120),
                                          Uniform(30, 120), Diameters[Pick(0, 4)], uint8_t(Pick(0, 9)));
        Group.Bolt->ShearPart = uint8_t(Pick(0, 1));
        Group.ArrayKind = uint8_t(Pick(0, 4) == 0 ? 1 : 0);
        const double N = Uniform(-5e5, 5e5), V = Uniform(-5e5, 5e5), M = Uniform(-1e8, 1e8);
        const double Fd = Uniform(150, 360), T = Uniform(3, 30);
        const double A1 = Pick(0, 5) == 0 ? Inf : Uniform(10, 100);
        const uint8_t Category = uint8_t(Pick(0, 2));
        std::vector<double> Ratios;
        auto Append = [&Ratios](const std::vector<double>& More) { Ratios.insert(Ratios.end(), More.begin(), More.end()); };

        auto Bending = Cleared<TResultsBoltsBendingPN90>();
        Calc.CheckMomentBolts(Category, uint8_t(Pick(1, 2)), N / 1.3, V / 1.3, M / 1.3, N, V, M, Uniform(0, 1e5),
                              Uniform(0, 1e5), Fd, Uniform(150, 360), T, Uniform(3, 30), A1, Uniform(0, 100), Group,
                              Bending);
        Append(RatiosOf(Bending));
        auto Axial = Cleared<TResultsBoltsPN90>();
        Calc.CheckAxialBolts(Category, uint16_t(Pick(1, 20)), N / 1.3, N, Fd, Fd, T, T, A1, A1, Group, Axial);
        Append(RatiosOf(Axial));

        const double H = Uniform(40, 600);
        auto Net = Cleared<TResultsProfileWithHolesPN90>();
        Calc.CheckNetSection(Group, Net, N, V, M, H, T, H * T, T * H * H / 6, Uniform(0, 60), 0, Fd,
                             Uniform(300, 600));
        Append(RatiosOf(Net));
        auto Tension = Cleared<TResultsTensionProfileWithHolesPN90>();
        Calc.CheckNetSectionTension(uint16_t(Pick(0, 6)), Group, N, Uniform(20, 400), T, Fd, Uniform(300, 600),
                                    Tension);
        Append(RatiosOf(Tension));
        auto Block = Cleared<TProfileOnShearPN90>();
        Calc.CheckBlockTearing(Group, Block, V, TBlockTearingBlock{Uniform(10, 500), Uniform(10, 300)}, T, Fd);
        Append(RatiosOf(Block));

        TFilletWeldPN90 Weld = Pick(0, 1) ? MakeLine(Uniform(20, 600), Uniform(3, 12), uint8_t(Pick(0, 1)))
                                          : MakeWeldGroup(Uniform(20, 600), Uniform(3, 12), Uniform(10, 300));
        auto Line = Cleared<TResultsWeldsFilletPN90>();
        Calc.CheckFilletWelds(Weld, Line, N, V, M, Fd);
        Append(RatiosOf(Line));
        auto Directional = Cleared<TResultsWeldsFilletPN90>();
        Calc.CheckFilletWeldsDirectional(Weld, Directional, N, V, M, Fd);
        Append(RatiosOf(Directional));
        auto Side = Cleared<TResultsWeldsFilletPN90>();
        Calc.CheckSideWelds(Weld, Side, N, Fd);
        Append(RatiosOf(Side));

        for (size_t i = 0; i < Ratios.size(); ++i)
            ASSERT_TRUE(IsValidRatio(Ratios[i])) << "run " << Run << ", ratio " << i << " = " << Ratios[i];
    }
}

TEST(BeamCalcPN90Test, TwoRunsGiveEqualRecords)
{
    TBoltsGroupPN90 Group = MakeGroup(3, 2);
    TFilletWeldPN90 Weld = MakeWeldGroup(200, 5, 100);
    auto Run = [&]() {
        auto Bending = Cleared<TResultsBoltsBendingPN90>();
        Calc.CheckMomentBolts(1, 1, 1e4, 2e4, 3e6, 2e4, 3e4, 4e6, 0, 0, 215, 215, 10, 10, 40, 45, Group, Bending);
        auto Welds = Cleared<TResultsWeldsFilletPN90>();
        Calc.CheckFilletWeldsDirectional(Weld, Welds, 1e4, 2e4, 3e6, 215);
        auto Net = Cleared<TResultsProfileWithHolesPN90>();
        Calc.CheckNetSection(Group, Net, 1e4, 2e4, 3e6, 240, 10, 2400, 96000, 35, 35, 215, 360);
        return std::tuple{Bending, Welds, Net};
    };
    EXPECT_TRUE(Run() == Run());
}

// --- Bad input ----------------------------------------------------------------------------

TEST(BeamCalcPN90Test, BadInputIsRefusedBeforeAnythingIsWritten)
{
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    struct TRecords
    {
        TResultsBoltsBendingPN90 Bending = Cleared<TResultsBoltsBendingPN90>();
        TResultsBoltsPN90 Axial = Cleared<TResultsBoltsPN90>();
        TResultsProfileWithHolesPN90 Net = Cleared<TResultsProfileWithHolesPN90>();
        TResultsTensionProfileWithHolesPN90 Tension = Cleared<TResultsTensionProfileWithHolesPN90>();
        TProfileOnShearPN90 Block = Cleared<TProfileOnShearPN90>();
        TResultsWeldsFilletPN90 Weld = Cleared<TResultsWeldsFilletPN90>();
        bool operator==(const TRecords&) const = default;
    };
    struct TCase
    {
        const char* What;
        const char* Argument; // the start of the argument the exception names
        std::function<void(TRecords&)> Call;
    };
    auto Moment = [](TRecords& R, uint8_t Category, uint8_t Planes, double N, double t1, double A1,
                     const TBoltsGroupPN90& Group) {
        Calc.CheckMomentBolts(Category, Planes, 0, 0, 0, N, 1000, 0, 0, 0, 215, 215, t1, 10, A1, 40, Group, R.Bending);
    };
    const TBoltsGroupPN90 Good = MakeGroup(2, 1);
    auto WithBolt = [](const std::function<void(TBoltsGroupPN90&)>& Change) {
        auto Group = std::make_shared<TBoltsGroupPN90>(MakeGroup(2, 1));
        Change(*Group);
        return Group;
    };
    const auto NoRows = WithBolt([](TBoltsGroupPN90& G) { G.Rows = 0; });
    const auto NoCols = WithBolt([](TBoltsGroupPN90& G) { G.Cols = 0; });
    const auto BadShearPart = WithBolt([](TBoltsGroupPN90& G) { G.Bolt->ShearPart = 2; });
    const auto NoArea = WithBolt([](TBoltsGroupPN90& G) {
        G.Bolt->SetBoltClass(UserBoltClass);
        G.Bolt->AreaS = 0;
    });
    const auto NoStrength = WithBolt([](TBoltsGroupPN90& G) { G.Bolt->SetStrengths(300, 0); });

    const TCase Cases[] = {
        {"category 6", "Category", [&](TRecords& R) { Moment(R, 6, 1, 1000, 10, 40, Good); }},
        {"no shear plane", "Planes", [&](TRecords& R) { Moment(R, 0, 0, 1000, 10, 40, Good); }},
        {"no rows", "Group.Rows", [&](TRecords& R) { Moment(R, 0, 1, 1000, 10, 40, *NoRows); }},
        {"no columns", "Group.Cols", [&](TRecords& R) { Moment(R, 0, 1, 1000, 10, 40, *NoCols); }},
        {"shear part 2", "Bolt.ShearPart", [&](TRecords& R) { Moment(R, 0, 1, 1000, 10, 40, *BadShearPart); }},
        {"As 0", "Bolt.AreaS", [&](TRecords& R) { Moment(R, 0, 1, 1000, 10, 40, *NoArea); }},
        {"Rm 0", "Bolt.Rm", [&](TRecords& R) { Moment(R, 0, 1, 1000, 10, 40, *NoStrength); }},
        {"NaN force", "N", [&](TRecords& R) { Moment(R, 0, 1, NaN, 10, 40, Good); }},
        {"infinite force", "N", [&](TRecords& R) { Moment(R, 0, 1, Inf, 10, 40, Good); }},
        {"t1 0", "t1", [&](TRecords& R) { Moment(R, 0, 1, 1000, 0, 40, Good); }},
        {"negative end distance", "A1Min1", [&](TRecords& R) { Moment(R, 0, 1, 1000, 10, -1, Good); }},
        {"NaN end distance", "A1Min1", [&](TRecords& R) { Moment(R, 0, 1, 1000, 10, NaN, Good); }},
        // alpha = min(a1/d, ...) = 0 at a1 = 0: no bearing resistance to print.
        {"end distance 0", "Alpha_b1", [&](TRecords& R) { Moment(R, 0, 1, 1000, 10, 0, Good); }},
        {"axial end distance 0", "Alpha_b2",
         [&](TRecords& R) { Calc.CheckAxialBolts(0, 2, 0, 1000, 215, 215, 10, 10, 40, 0, Good, R.Axial); }},
        {"bolt count 0", "BoltCount",
         [&](TRecords& R) { Calc.CheckAxialBolts(0, 0, 0, 1000, 215, 215, 10, 10, 40, 40, Good, R.Axial); }},
        {"axial category 9", "Category",
         [&](TRecords& R) { Calc.CheckAxialBolts(9, 2, 0, 1000, 215, 215, 10, 10, 40, 40, Good, R.Axial); }},
        {"axial fd2 0", "fd2",
         [&](TRecords& R) { Calc.CheckAxialBolts(0, 2, 0, 1000, 215, 0, 10, 10, 40, 40, Good, R.Axial); }},
        {"net W 0", "W",
         [&](TRecords& R) { Calc.CheckNetSection(Good, R.Net, 1, 1, 1, 240, 10, 2400, 0, 35, 35, 215, 360); }},
        {"net H negative", "H",
         [&](TRecords& R) { Calc.CheckNetSection(Good, R.Net, 1, 1, 1, -240, 10, 2400, 9e4, 35, 35, 215, 360); }},
        {"net EdgeTop negative", "EdgeTop",
         [&](TRecords& R) { Calc.CheckNetSection(Good, R.Net, 1, 1, 1, 240, 10, 2400, 9e4, -1, 35, 215, 360); }},
        {"net Rm 0", "Rm",
         [&](TRecords& R) { Calc.CheckNetSection(Good, R.Net, 1, 1, 1, 240, 10, 2400, 9e4, 35, 35, 215, 0); }},
        {"net V infinite", "V",
         [&](TRecords& R) { Calc.CheckNetSection(Good, R.Net, 1, Inf, 1, 240, 10, 2400, 9e4, 35, 35, 215, 360); }},
        {"tension B 0", "B",
         [&](TRecords& R) { Calc.CheckNetSectionTension(1, Good, 1000, 0, 10, 215, 360, R.Tension); }},
        {"tension fd NaN", "fd",
         [&](TRecords& R) { Calc.CheckNetSectionTension(1, Good, 1000, 100, 10, NaN, 360, R.Tension); }},
        {"block t 0", "t",
         [&](TRecords& R) { Calc.CheckBlockTearing(Good, R.Block, 1000, TBlockTearingBlock{200, 100}, 0, 215); }},
        {"block shear length 0", "ShearLength",
         [&](TRecords& R) { Calc.CheckBlockTearing(Good, R.Block, 1000, TBlockTearingBlock{0, 100}, 10, 215); }},
        {"weld length 0", "Weld.Length",
         [&](TRecords& R) { Calc.CheckFilletWelds(MakeLine(0, 5), R.Weld, 1, 1, 1, 215); }},
        {"weld throat negative", "Weld.Throat",
         [&](TRecords& R) { Calc.CheckFilletWeldsDirectional(MakeLine(100, -5), R.Weld, 1, 1, 1, 215); }},
        {"weld type 2", "Weld.Kind",
         [&](TRecords& R) { Calc.CheckFilletWelds(MakeLine(100, 5, 2), R.Weld, 1, 1, 1, 215); }},
        {"side welds fd 0", "fd", [&](TRecords& R) { Calc.CheckSideWelds(MakeLine(100, 5), R.Weld, 1, 0); }},
        {"weld M NaN", "M",
         [&](TRecords& R) { Calc.CheckFilletWeldsDirectional(MakeLine(100, 5), R.Weld, 1, 1, NaN, 215); }},
    };
    for (const TCase& Case : Cases)
    {
        TRecords Records;
        try
        {
            Case.Call(Records);
            ADD_FAILURE() << Case.What << ": no exception";
        }
        catch (const InvalidCheckInput& Error)
        {
            EXPECT_EQ(Error.argument.rfind(Case.Argument, 0), 0u) << Case.What << ": " << Error.what();
            EXPECT_FALSE(Error.check.empty()) << Case.What;
        }
        EXPECT_TRUE(Records == TRecords{}) << Case.What << ": a record was written";
    }
}
