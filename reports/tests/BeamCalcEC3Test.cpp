// The EN 1993-1-8 element checks against a published worked example, hand values of the
// resistance formulas, and the invariants every check keeps (sign of the loads, no NaN or
// negative ratio, nothing written on bad input).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BeamCalcEC3.h"
#include "BoltsGroup.h"
#include "SteelMaterial.h"
#include "Weld.h"

namespace
{
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Exact hand values: 1e-3 relative. The guide's rounded figures: 1.5 %.
constexpr double Exact = 1e-3;
constexpr double Guide = 0.015;

void ExpectRel(double Actual, double Expected, double Tolerance, const std::string& What)
{
    EXPECT_NEAR(Actual, Expected, Tolerance * std::fabs(Expected)) << What;
}

std::unique_ptr<TBoltsGroupEC3> MakeGroup(uint16_t Rows, uint16_t Cols, double RowSpacing, double ColumnSpacing,
                                          double D, uint8_t ClassIndex, uint8_t ShearPart)
{
    auto Group = std::make_unique<TBoltsGroupEC3>();
    Group->SetRows(Rows);
    Group->SetCols(Cols);
    Group->RowSpacing = RowSpacing;
    Group->ColumnSpacing = ColumnSpacing;
    Group->Bolt->SetDiameter(D);
    Group->Bolt->SetBoltClass(ClassIndex);
    Group->Bolt->ShearPart = ShearPart;
    Group->Bolt->StressArea();
    return Group;
}

// The fin plate of the worked example: 10 M20 8.8, thread in the shear plane, 5 rows at
// p1 = 70 by 2 columns at p2 = 60.
std::unique_ptr<TBoltsGroupEC3> FinPlateGroup()
{
    return MakeGroup(5, 2, 70, 60, 20, 15, 1);
}

std::unique_ptr<TFilletWeld> WeldLine(double L, double A, uint8_t Kind = 0)
{
    auto Weld = std::make_unique<TFilletWeldsEC3>();
    Weld->Length = L;
    Weld->Throat = A;
    Weld->Kind = Kind;
    Weld->IsSingle = true;
    return Weld;
}

// Two flange welds of b with an optional web weld of l between them.
std::unique_ptr<TFilletWeld> WeldGroup(double L, double B, double A, bool WithWebWeld)
{
    auto Weld = std::make_unique<TFilletWeldsEC3>();
    Weld->Length = L;
    Weld->FlangeWidth = B;
    Weld->Throat = A;
    Weld->IsSingle = false;
    Weld->WithWebWeld = WithWebWeld;
    return Weld;
}

struct TMomentLoads
{
    double NSer = 0, VSer = 0, MSer = 0, N = 0, V = 0, M = 0;
};

// The fin plate's connection values: both elements t = 10, f_u = 430, e1 = 40, e2 = 50.
struct TMomentCall
{
    uint8_t Category = 0;
    uint8_t Planes = 1;
    TMomentLoads Loads;
    double fu1 = 430, fu2 = 430, t1 = 10, t2 = 10;
    double DistZ1 = 40, DistZ2 = 40, DistX1 = 50, DistX2 = 50;
    double GammaM2 = 1.25, GammaM3 = 1.25, GammaM3ser = 1.1;

    void Run(const TBoltsGroupEC3& Group, TResultsBoltsBendingEC3& Results) const
    {
        TBeamCalcEC3().CheckMomentBolts(Category, Planes, Loads.NSer, Loads.VSer, Loads.MSer, Loads.N, Loads.V,
                                        Loads.M, 0, 0, fu1, fu2, t1, t2, DistZ1, DistZ2, DistX1, DistX2, GammaM2,
                                        GammaM3, GammaM3ser, Group, Results);
    }
};

struct TAxialCall
{
    uint8_t Category = 0;
    uint16_t BoltCount = 1;
    double NSer = 0, N = 0;
    double fu1 = 430, fu2 = 430, t1 = 10, t2 = 10;
    double DistZ1 = 40, DistZ2 = 40, DistX1 = 50, DistX2 = 50;
    double GammaM2 = 1.25, GammaM3 = 1.25, GammaM3ser = 1.1;

    void Run(const TBoltsGroupEC3& Group, TResultsBoltsEC3& Results) const
    {
        TBeamCalcEC3().CheckAxialBolts(Category, BoltCount, NSer, N, fu1, fu2, t1, t2, DistZ1, DistZ2, DistX1,
                                       DistX2, GammaM2, GammaM3, GammaM3ser, Group, Results);
    }
};

// A ratio a check may leave: finite and not negative, or +infinity for a design that fails.
bool IsSoundRatio(double Ratio)
{
    return Ratio == Inf || (std::isfinite(Ratio) && Ratio >= 0);
}
} // namespace

// Source: "Steel Buildings in Europe, Multi-Storey Steel Buildings, Part 5: Joint Design"
// (SCI/CTICM), worked example 3.4 "Fin plate". Category A, one shear plane, V = 350 kN at
// 80 mm from the bolt centroid, so M = 28 kNm; sum of x^2 + z^2 = 107 000 mm2.
TEST(BeamCalcEC3Test, FinPlateWorkedExample)
{
    auto Group = FinPlateGroup();
    TResultsBoltsBendingEC3 Bolts;
    Bolts.Clear();
    TMomentCall Call;
    Call.Loads = {0, 250e3, 20e6, 0, 350e3, 28e6};
    Call.Run(*Group, Bolts);

    // Bearing for the vertical force: k1 = 1.4 p2/d0 - 1.7, alpha_b = e1/(3 d0).
    ExpectRel(Bolts.k1z_1, 2.118, Exact, "k1z");
    ExpectRel(Bolts.k1z_1, 2.12, Guide, "k1z (guide)");
    ExpectRel(Bolts.Alpha_bz1, 0.606, Exact, "alpha_bz");
    ExpectRel(Bolts.Alpha_bz1, 0.61, Guide, "alpha_bz (guide)");
    ExpectRel(Bolts.Fb_Rd1z, 88.32e3, Exact, "Fb,Rd,ver");
    ExpectRel(Bolts.Fb_Rd1z, 89e3, Guide, "Fb,Rd,ver (guide)");
    // Both z copies hold the same values.
    EXPECT_EQ(Bolts.k1_1, Bolts.k1z_1);
    EXPECT_EQ(Bolts.Alpha_b1, Bolts.Alpha_bz1);
    EXPECT_EQ(Bolts.Fb_Rd1, Bolts.Fb_Rd1z);
    EXPECT_EQ(Bolts.Fb_Rd2, Bolts.Fb_Rd1);
    // Bearing for the horizontal force: k1 = 2.5, alpha_b = p2/(3 d0) - 0.25.
    ExpectRel(Bolts.k1x_1, 2.5, Exact, "k1x");
    ExpectRel(Bolts.Alpha_bx1, 0.659, Exact, "alpha_bx");
    ExpectRel(Bolts.Alpha_bx1, 0.66, Guide, "alpha_bx (guide)");
    ExpectRel(Bolts.Fb_Rd1x, 113.36e3, Exact, "Fb,Rd,hor");
    ExpectRel(Bolts.Fb_Rd1x, 114e3, Guide, "Fb,Rd,hor (guide)");

    // Forces per bolt: the guide's 350 * sqrt((1 + alpha n)^2 + (beta n)^2) / n with
    // alpha = 0.022, beta = 0.105.
    ExpectRel(Bolts.Fv_Rd, 94.08e3, Exact, "Fv,Rd");
    ExpectRel(Bolts.F_Mx_Ed, 36.64e3, Exact, "F_Mx");
    ExpectRel(Bolts.F_Mz_Ed, 7.85e3, Exact, "F_Mz");
    ExpectRel(Bolts.F_V_Ed, 35.0e3, Exact, "F_V");
    EXPECT_EQ(Bolts.F_N_Ed, 0.0);
    ExpectRel(Bolts.Fx_Ed, 36.64e3, Exact, "Fx_Ed");
    ExpectRel(Bolts.Fz_Ed, 42.85e3, Exact, "Fz_Ed");
    ExpectRel(Bolts.F_Ed, 56.38e3, Exact, "F_Ed");

    // Bolt shear on the resultant: the guide's V_Rd = 584 kN.
    ExpectRel(Bolts.F_Ed / Bolts.Fv_Rd, 0.599, Exact, "bolt shear");
    ExpectRel(350e3 * Bolts.Fv_Rd / Bolts.F_Ed, 584e3, Guide, "V_Rd bolt shear (guide)");
    ExpectRel(Bolts.RatioZ, 0.4852, Exact, "RatioZ");
    ExpectRel(Bolts.RatioX, 0.3894, Exact, "RatioX");
    ExpectRel(Bolts.Ratio, 0.6383, Exact, "Ratio");
    // The governing ratio covers bolt shear (0.599) and the guide's bearing check
    // (V_Rd = 605 kN, 0.583), which the larger directional ratio alone misses.
    EXPECT_GE(Bolts.GoverningRatio(), 0.599);
    EXPECT_GE(Bolts.GoverningRatio(), 0.583);
    EXPECT_LT(std::max(Bolts.RatioX, Bolts.RatioZ), 0.583);

    // Block tearing of the plate: w_t = e2 + p2 = 110, h_v = e1 + 4 p1 = 320, gamma_M0 1.0.
    // The two lengths differ, which pins the order in which they are taken.
    TResultsProfileOnBlockTearingEC3 Tearing;
    Tearing.Clear();
    TBeamCalcEC3().CheckBlockTearing(*Group, Tearing, 350e3, TBlockTearingBlock{320, 110}, 10, 275, 430, 1.0,
                                     1.25);
    EXPECT_DOUBLE_EQ(Tearing.w_t, 110);
    EXPECT_DOUBLE_EQ(Tearing.h_v, 320);
    // A_nt = (110 - 1.5 * 22) * 10, A_nv = (320 - 4.5 * 22) * 10.
    ExpectRel(Tearing.A_nt, 770, Exact, "A_nt");
    ExpectRel(Tearing.A_nv, 2210, Exact, "A_nv");
    ExpectRel(Tearing.Veff_2_Rd, 483.3e3, Exact, "Veff,2,Rd");
    ExpectRel(Tearing.Veff_2_Rd, 483e3, Guide, "Veff,2,Rd (guide)");
    ExpectRel(Tearing.Ratio, 350.0 / 483.32, Exact, "block tearing ratio");
    // The concentric block (3.10.2 (2)): 430*770/1.25 + 275/sqrt3*2210 = 264880 + 350884.3.
    ExpectRel(Tearing.Veff_1_Rd, 615764.3, Exact, "Veff,1,Rd");
}

// The plate of the same worked example as a member (h_p 360, t_p 10, S275 with f_u 430, five
// rows of d0 22, z 80 mm from the weld to the bolt group, gamma_M0 1.0, gamma_M2 1.25):
// V_Rd,g = (360*10/1.27)*275/sqrt3 = 450059 N (the guide's 450 kN); A_v,net = 10*(360 - 5*22)
// = 2500 mm2, V_Rd,n = 2500*430/(sqrt3*1.25) = 496521 N (the guide's 497 kN); 2.73*80 = 218.4
// <= 360, so no bending check (the guide: "h_p >= 2.73 z, no check needed").
TEST(BeamCalcEC3Test, FinPlateInShearAndBendingAtTheBoltLine)
{
    auto Group = FinPlateGroup();
    TResultsProfileWithHolesEC3 Plate;
    TBeamCalcEC3().CheckPlateAtBoltLine(*Group, Plate, 350e3, 360, 10, 80, 275, 430, 1.0, 1.25);
    ExpectRel(Plate.V_Rd_g, 450.06e3, Exact, "V_Rd,g");
    ExpectRel(Plate.V_Rd_n, 496.52e3, Exact, "V_Rd,n");
    EXPECT_DOUBLE_EQ(Plate.A_v_net, 2500);
    ExpectRel(Plate.RatioGross, 0.77768, Exact, "gross shear ratio");
    ExpectRel(Plate.RatioNet, 0.70491, Exact, "net shear ratio");
    EXPECT_TRUE(Plate.GrossChecked);
    EXPECT_FALSE(Plate.BendingChecked);
    EXPECT_EQ(Plate.RatioM, 0.0);
    EXPECT_EQ(Plate.MaxRatio(), Plate.RatioGross);

    // A short plate on a long lever: h_p 200 < 2.73*100 = 273. W_el = 10*200^2/6 = 66666.7,
    // M_Rd = 66666.7*275 = 18.333 kNm, M_Ed = 150e3*100 = 15 kNm, 0.81818.
    TResultsProfileWithHolesEC3 Short;
    auto Three = MakeGroup(3, 1, 60, 0, 20, 15, 1);
    TBeamCalcEC3().CheckPlateAtBoltLine(*Three, Short, 150e3, 200, 10, 100, 275, 430, 1.0, 1.25);
    EXPECT_TRUE(Short.BendingChecked);
    ExpectRel(Short.W_el, 66666.67, Exact, "W_el");
    ExpectRel(Short.M_Ed, 15e6, Exact, "M_Ed");
    ExpectRel(Short.M_Rd, 18.3333e6, Exact, "M_Rd");
    ExpectRel(Short.RatioM, 0.81818, Exact, "bending ratio");
    // Gross 150/((2000/1.27)*275/sqrt3 = 250033) = 0.59992; net 10*(200 - 66) = 1340 mm2,
    // 1340*430/2.16506 = 266135 N, 0.56363: the bending governs.
    ExpectRel(Short.RatioGross, 0.59992, Exact, "short gross");
    ExpectRel(Short.RatioNet, 0.56363, Exact, "short net");
    EXPECT_EQ(Short.MaxRatio(), Short.RatioM);
    // Exactly 2.73 z deep: no bending check.
    TResultsProfileWithHolesEC3 Edge;
    TBeamCalcEC3().CheckPlateAtBoltLine(*Three, Edge, 150e3, 273, 10, 100, 275, 430, 1.0, 1.25);
    EXPECT_FALSE(Edge.BendingChecked);

    // The net shear alone (a beam web, t_w 10.2 over h_v 370 with the five rows): A_v,net =
    // 10.2*(370 - 110) = 2652, V_Rd,n = 2652*430/(sqrt3*1.25) = 526.71 kN; nothing else filled.
    TResultsProfileWithHolesEC3 Web;
    TBeamCalcEC3().CheckNetShear(*Group, Web, -350e3, 370, 10.2, 430, 1.25);
    ExpectRel(Web.V_Rd_n, 526.71e3, Exact, "web V_Rd,n");
    ExpectRel(Web.RatioNet, 350 / 526.71, Exact, "web ratio");
    EXPECT_FALSE(Web.GrossChecked);
    EXPECT_EQ(Web.V_Rd_g, 0.0);
    EXPECT_EQ(Web.MaxRatio(), Web.RatioNet);
    // Holes across the whole height leave nothing: +infinity, never a pass.
    TResultsProfileWithHolesEC3 Full;
    TBeamCalcEC3().CheckNetShear(*Group, Full, 1e3, 110, 10, 430, 1.25);
    EXPECT_EQ(Full.RatioNet, std::numeric_limits<double>::infinity());
    EXPECT_THROW(TBeamCalcEC3().CheckPlateAtBoltLine(*Group, Full, 1e3, 0, 10, 80, 275, 430, 1.0, 1.25),
                 InvalidCheckInput);
}

// A flange plate 200 x 10 of S275 with two holes of d0 22 across it under N = 400 kN:
// N_pl,Rd = 2000*275/1.0 = 550 kN, A_net = 2000 - 2*22*10 = 1560, N_u,Rd = 0.9*1560*430/1.25
// = 482.98 kN governs, 400/482.98 = 0.82819.
TEST(BeamCalcEC3Test, NetSectionInTension)
{
    auto Group = FinPlateGroup();
    TResultsTensionProfileWithHolesEC3 R;
    TBeamCalcEC3().CheckNetSectionTension(2, *Group, -400e3, 200, 10, 275, 430, 1.0, 1.25, R);
    EXPECT_DOUBLE_EQ(R.A, 2000);
    EXPECT_DOUBLE_EQ(R.A_net, 1560);
    ExpectRel(R.N_pl_Rd, 550e3, Exact, "N_pl,Rd");
    ExpectRel(R.N_u_Rd, 482.976e3, Exact, "N_u,Rd");
    EXPECT_EQ(R.N_t_Rd, R.N_u_Rd);
    ExpectRel(R.Ratio, 0.82819, Exact, "ratio");
    EXPECT_EQ(R.MaxRatio(), R.Ratio);
}

// Hand values of EN 1993-1-8 Table 3.4, gamma_M2 = gamma_M3 = 1.25, gamma_M3,ser = 1.1, M20 with
// A_s = 245 mm2 (A = 314.16 mm2 at the shank).
TEST(BeamCalcEC3Test, BoltResistancesByHand)
{
    struct TCase
    {
        const char* Name;
        uint8_t ClassIndex;
        uint8_t ShearPart;
        double Mu;
        double FtEd; // tension per bolt written into the record first
        double Fv_Rd, Ft_Rd, Fp_C, Fs_Rd, Fs_Rd_ser;
    };
    const TCase Cases[] = {
        // 0.6 * 800 * 245 / 1.25; 0.9 * 800 * 245 / 1.25; 0.7 * 800 * 245; slip with mu 1.
        {"8.8 thread", 15, 1, 1.0, 0, 94.08e3, 141.12e3, 137.2e3, 109.76e3, 124.727e3},
        // 0.6 * 800 * 314.16 / 1.25.
        {"8.8 shank", 15, 0, 1.0, 0, 120.64e3, 141.12e3, 137.2e3, 109.76e3, 124.727e3},
        // alpha_v 0.5 for 10.9 with the thread: 0.5 * 1000 * 245 / 1.25.
        {"10.9 thread", 16, 1, 1.0, 0, 98.0e3, 176.4e3, 171.5e3, 137.2e3, 155.909e3},
        // k_s 1, mu 0.5: 137.2 * 0.5 / 1.25 and / 1.1.
        {"8.8 slip mu 0.5", 15, 1, 0.5, 0, 94.08e3, 141.12e3, 137.2e3, 54.88e3, 62.36e3},
        // (137.2 - 0.8 * 50) * 0.5 / 1.25; the serviceability tension stays 0.
        {"8.8 slip under 50 kN", 15, 1, 0.5, 50e3, 94.08e3, 141.12e3, 137.2e3, 38.88e3, 62.36e3},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        auto Group = MakeGroup(1, 1, 70, 60, 20, Case.ClassIndex, Case.ShearPart);
        Group->Bolt->SlipCoeff->Value = Case.Mu;
        TResultsBoltsBendingEC3 Results;
        Results.Clear();
        Results.Ft_Ed = Case.FtEd;
        TMomentCall Call;
        Call.Loads = {0, 10e3, 0, 0, 10e3, 0};
        Call.Run(*Group, Results);
        ExpectRel(Results.Fv_Rd, Case.Fv_Rd, Exact, "Fv,Rd");
        ExpectRel(Results.Ft_Rd, Case.Ft_Rd, Exact, "Ft,Rd");
        ExpectRel(Results.Fp_C, Case.Fp_C, Exact, "Fp,C");
        ExpectRel(Results.Fs_Rd, Case.Fs_Rd, Exact, "Fs,Rd");
        ExpectRel(Results.Fs_Rd_ser, Case.Fs_Rd_ser, Exact, "Fs,Rd,ser");
    }
}

// beta_Lf = 1 - (L_j - 15 d)/(200 d), between 0.75 and 1.0: L_j = (rows - 1) * p1, d = 20.
TEST(BeamCalcEC3Test, LongJointFactor)
{
    struct TCase
    {
        double Lj;
        double BetaLf;
    };
    const TCase Cases[] = {{100, 1.0}, {300, 1.0}, {800, 0.875}, {1300, 0.75}, {2300, 0.75}};
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Lj);
        auto Group = MakeGroup(2, 1, Case.Lj, 60, 20, 15, 1);
        TResultsBoltsEC3 Results;
        Results.Clear();
        TAxialCall Call;
        Call.BoltCount = 2;
        Call.N = 100e3;
        Call.NSer = 80e3;
        Call.Run(*Group, Results);
        EXPECT_DOUBLE_EQ(Results.Lj, Case.Lj);
        EXPECT_NEAR(Results.Beta_Lf, Case.BetaLf, 1e-12);
        // The factor reduces the smallest resistance (the same call at beta_Lf 1 is the
        // shortest joint).
        const double Smallest = std::min({Results.Fv_Rd, Results.Fb_Rd1x, Results.Fb_Rd2x, Results.Fb_Rd1z,
                                          Results.Fb_Rd2z});
        EXPECT_DOUBLE_EQ(Results.F_Ed, 50e3);
        ExpectRel(Results.Ratio, 50e3 / (Case.BetaLf * Smallest), 1e-12, "Ratio");
        ExpectRel(Results.RatioSer, 40e3 / (Case.BetaLf * Results.Fs_Rd_ser), 1e-12, "RatioSer");
    }
}

// Categories: B gives A's values; C replaces the bolt shear by the slip resistance. The
// serviceability resistance in both directions is F_s,Rd,ser.
TEST(BeamCalcEC3Test, CategoriesChooseTheirResistances)
{
    auto Group = FinPlateGroup();
    Group->Bolt->SlipCoeff->Value = 0.3;
    TMomentCall Call;
    Call.Loads = {0, 250e3, 20e6, 0, 350e3, 28e6};
    TResultsBoltsBendingEC3 A, B, C;
    A.Clear();
    B.Clear();
    C.Clear();
    Call.Category = CategoryBearingEC3;
    Call.Run(*Group, A);
    Call.Category = CategorySlipSerEC3;
    Call.Run(*Group, B);
    Call.Category = CategorySlipUltEC3;
    Call.Run(*Group, C);

    EXPECT_TRUE(A == B);
    // 0.3 * 137.2 kN / 1.25 = 32.93 kN, below every bearing resistance.
    ExpectRel(C.Fs_Rd, 32.928e3, Exact, "Fs,Rd");
    EXPECT_DOUBLE_EQ(C.Fx_Rd, C.Fs_Rd);
    EXPECT_DOUBLE_EQ(C.Fz_Rd, C.Fs_Rd);
    EXPECT_DOUBLE_EQ(C.Ratio, C.F_Ed / C.Fs_Rd);
    EXPECT_DOUBLE_EQ(A.Fx_Rd, std::min(A.Fv_Rd, A.Fb_Rd1x));

    for (const TResultsBoltsBendingEC3* R : {&A, &C})
    {
        EXPECT_DOUBLE_EQ(R->Fx_Rd_ser, R->Fs_Rd_ser);
        EXPECT_DOUBLE_EQ(R->Fz_Rd_ser, R->Fs_Rd_ser);
        EXPECT_DOUBLE_EQ(R->RatioSer, R->F_Ed_ser / R->Fs_Rd_ser);
        EXPECT_DOUBLE_EQ(R->RatioZSer, R->Fz_Ed_ser / R->Fs_Rd_ser);
        EXPECT_GE(R->GoverningRatioSer(), R->RatioSer);
    }
    // Serviceability forces scale with the characteristic loads: 250/350 of the design ones.
    ExpectRel(A.F_Ed_ser, A.F_Ed * 250.0 / 350.0, 1e-12, "F_Ed,ser");
}

// The resultant bolt force is found on magnitudes: a 2x2 group at 100 mm with N = V = 100 kN
// and M = -10 kNm loads one corner bolt with sqrt(2) * (25 + 25) = 70.71 kN.
TEST(BeamCalcEC3Test, ResultantBoltForceDoesNotCancel)
{
    auto Group = MakeGroup(2, 2, 100, 100, 20, 15, 1);
    TResultsBoltsBendingEC3 Results;
    Results.Clear();
    TMomentCall Call;
    Call.Loads = {100e3, 100e3, -10e6, 100e3, 100e3, -10e6};
    Call.Run(*Group, Results);
    ExpectRel(Results.F_Ed, 70.71e3, Exact, "F_Ed");
    ExpectRel(Results.F_Ed_ser, 70.71e3, Exact, "F_Ed,ser");
    // The components keep their signs; the sums do not cancel.
    EXPECT_DOUBLE_EQ(Results.F_Mx_Ed, -25e3);
    EXPECT_DOUBLE_EQ(Results.Fx_Ed, 50e3);
    EXPECT_DOUBLE_EQ(Results.Fz_Ed, 50e3);
}

// A bolt loaded by 0.9 F_v,Rd both ways carries sqrt(2) * 0.9 = 1.27 F_v,Rd: each direction
// alone reads 0.9, the resultant check fails it.
TEST(BeamCalcEC3Test, ResultantShearGoverns)
{
    auto Group = MakeGroup(1, 1, 70, 60, 20, 15, 1);
    TMomentCall Call;
    Call.t1 = Call.t2 = 40; // bearing far above the bolt shear
    Call.DistZ1 = Call.DistZ2 = Call.DistX1 = Call.DistX2 = Inf;
    const double Fv = 94.08e3;
    Call.Loads = {0, 0, 0, 0.9 * Fv, 0.9 * Fv, 5e6};
    TResultsBoltsBendingEC3 Results;
    Results.Clear();
    Call.Run(*Group, Results);
    // A single bolt takes no moment share.
    EXPECT_EQ(Results.F_Mx_Ed, 0.0);
    EXPECT_EQ(Results.F_Mz_Ed, 0.0);
    ExpectRel(Results.RatioX, 0.9, 1e-12, "RatioX");
    ExpectRel(Results.RatioZ, 0.9, 1e-12, "RatioZ");
    ExpectRel(Results.Ratio, 0.9 * std::sqrt(2.0), 1e-12, "Ratio");
    EXPECT_GT(Results.GoverningRatio(), 1.27);
}

// No edge in a direction (+infinity from an empty distance list): k1 = 2.5 and
// alpha_b = min(f_ub/f_u, 1); a 4.6 bolt (f_ub 400) on f_u 430 gives 0.9302.
TEST(BeamCalcEC3Test, MissingEdgesGiveTheUpperBearingFactors)
{
    auto Group = MakeGroup(1, 1, 70, 60, 20, 10, 0);
    TMomentCall Call;
    Call.DistZ1 = Call.DistZ2 = Call.DistX1 = Call.DistX2 = Inf;
    Call.Loads = {0, 0, 0, 10e3, 10e3, 0};
    TResultsBoltsBendingEC3 Results;
    Results.Clear();
    Call.Run(*Group, Results);
    for (double K1 : {Results.k1_1, Results.k1_2, Results.k1x_1, Results.k1x_2, Results.k1z_1, Results.k1z_2})
        EXPECT_DOUBLE_EQ(K1, 2.5);
    for (double Alpha : {Results.Alpha_b1, Results.Alpha_bx2, Results.Alpha_bz1})
        ExpectRel(Alpha, 400.0 / 430.0, 1e-12, "alpha_b");
    EXPECT_TRUE(std::isfinite(Results.Fb_Rd1));
}

// No load: zero forces and ratios everywhere.
TEST(BeamCalcEC3Test, ZeroLoadsGiveZeroRatios)
{
    auto Group = FinPlateGroup();
    TResultsBoltsBendingEC3 Bolts;
    Bolts.Clear();
    TMomentCall().Run(*Group, Bolts);
    for (double R : {Bolts.F_Ed, Bolts.Ratio, Bolts.RatioX, Bolts.RatioZ, Bolts.RatioSer, Bolts.RatioXSer,
                     Bolts.RatioZSer})
        EXPECT_EQ(R, 0.0);
    TResultsWeldsFilletEC3 Weld;
    Weld.Clear();
    TBeamCalcEC3().CheckFilletWeldsDirectional(*WeldLine(200, 5), Weld, 0, 0, 0, 360, 0.8, 1.25);
    EXPECT_EQ(Weld.Ratio, 0.0);
    EXPECT_EQ(Weld.sigma_eq, 0.0);
}

// Block tearing: one column deducts half a hole from the tension face; holes that take a
// whole face leave nothing to tear, which fails the part.
TEST(BeamCalcEC3Test, BlockTearingNetAreas)
{
    auto Group = MakeGroup(3, 1, 70, 60, 20, 15, 1);
    TResultsProfileOnBlockTearingEC3 Results;
    Results.Clear();
    TBeamCalcEC3().CheckBlockTearing(*Group, Results, -200e3, TBlockTearingBlock{180, 50}, 10, 275, 430, 1.0, 1.25);
    // (50 - 0.5 * 22) * 10 and (180 - 2.5 * 22) * 10.
    EXPECT_DOUBLE_EQ(Results.A_nt, 390);
    EXPECT_DOUBLE_EQ(Results.A_nv, 1250);
    EXPECT_DOUBLE_EQ(Results.Ratio, 200e3 / Results.Veff_2_Rd);

    TBeamCalcEC3().CheckBlockTearing(*Group, Results, 1e3, TBlockTearingBlock{180, 10}, 10, 275, 430, 1.0, 1.25);
    EXPECT_LT(Results.A_nt, 0);
    EXPECT_EQ(Results.Ratio, Inf);
}

// EN fillet welds, l = 200, a = 5, S235 (f_u 360, beta_w 0.8), gamma_M2 1.25. One line under
// N 50 kN, M 5 kNm (sigma = 50 + 150 = 200 MPa) and V 60 kN (tau_par = 60 MPa).
TEST(BeamCalcEC3Test, WeldLineByTheDirectionalMethod)
{
    struct TCase
    {
        const char* Name;
        bool Directional; // CheckFilletWeldsDirectional, else CheckFilletWelds with M_0
        uint8_t Kind;
        double N, V, M;
        double SigmaPerp, SigmaEq, RatioEq, RatioPerp, Ratio, BetaW;
    };
    const TCase Cases[] = {
        // sigma_perp = tau_perp = 200/sqrt(2); sqrt(141.42^2 + 3(60^2 + 141.42^2)) against 360.
        {"fillet, directional", true, 0, 50e3, 60e3, 5e6, 141.42, 301.33, 0.8370, 0.5456, 0.8370, 0.8},
        {"fillet, one line", false, 0, 50e3, 60e3, 5e6, 141.42, 301.33, 0.8370, 0.5456, 0.8370, 0.8},
        // A butt weld: sigma_perp = sigma, tau_perp = 0, beta_w 1.0: sqrt(200^2 + 3 * 60^2)
        // against 288; sigma_perp alone 200/259.2.
        {"butt, one line", false, 1, 50e3, 60e3, 5e6, 200, 225.39, 0.7826, 0.7716, 0.7826, 1.0},
        // Pure shear: sqrt(3) * 100 against 360.
        {"pure shear", true, 0, 0, 100e3, 0, 0, 173.21, 0.4811, 0, 0.4811, 0.8},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        auto Weld = WeldLine(200, 5, Case.Kind);
        TResultsWeldsFilletEC3 Results;
        Results.Clear();
        if (Case.Directional)
            TBeamCalcEC3().CheckFilletWeldsDirectional(*Weld, Results, Case.N, Case.V, Case.M, 360, 0.8, 1.25);
        else
        {
            Results.M_0 = Case.M;
            TBeamCalcEC3().CheckFilletWelds(*Weld, Results, Case.N, Case.V, 0, 360, 0.8, 1.25);
        }
        EXPECT_NEAR(Results.sigma_perp, Case.SigmaPerp, 0.01);
        EXPECT_NEAR(Results.sigma_eq, Case.SigmaEq, 0.01);
        EXPECT_DOUBLE_EQ(Results.sigma_z, Results.sigma_eq);
        EXPECT_NEAR(Results.RatioEq, Case.RatioEq, 1e-4);
        EXPECT_NEAR(Results.RatioPerp, Case.RatioPerp, 1e-4);
        EXPECT_NEAR(Results.Ratio, Case.Ratio, 1e-4);
        EXPECT_DOUBLE_EQ(Results.Beta_w, Case.BetaW);
        EXPECT_DOUBLE_EQ(Results.Fu_w, 360);
        EXPECT_EQ(Results.Method, Case.Directional ? TWeldCheckMethod::LineDirectional : TWeldCheckMethod::Line);
        // The group's fields stay as Clear left them.
        EXPECT_EQ(Results.tau_Mx, 0.0);
        EXPECT_EQ(Results.x, 0.0);
    }
}

// The simplified method of a weld group and the side welds, both against
// f_u/(sqrt(3) beta_w gamma_M2) = 207.85 MPa for S235.
TEST(BeamCalcEC3Test, WeldGroupAndSideWelds)
{
    // Two flange welds of 100 x 5 without a web weld: A_s = 1000 mm2; pure V 100 kN gives
    // 100 MPa, the directional method's 173.21/360 = 0.4811 as well.
    TResultsWeldsFilletEC3 Group;
    Group.Clear();
    TBeamCalcEC3().CheckFilletWeldsDirectional(*WeldGroup(200, 100, 5, false), Group, 0, 100e3, 0, 360, 0.8, 1.25);
    EXPECT_DOUBLE_EQ(Group.A_s, 1000);
    EXPECT_DOUBLE_EQ(Group.tau, 100);
    EXPECT_NEAR(Group.Ratio, 0.4811, 1e-4);
    EXPECT_EQ(Group.Method, TWeldCheckMethod::Group);
    EXPECT_EQ(Group.sigma_eq, 0.0);
    EXPECT_EQ(Group.RatioEq, 0.0);
    // The corner point: x at the free ends (b/2 without a web weld), z = l/2 + a.
    EXPECT_DOUBLE_EQ(Group.x, 50);
    EXPECT_DOUBLE_EQ(Group.z, 105);

    // The branch follows the weld's own group rule (not single and b > 40), not the layout
    // flag alone: b = 40 is still one weld line of l = 200.
    TResultsWeldsFilletEC3 Narrow;
    Narrow.Clear();
    TBeamCalcEC3().CheckFilletWeldsDirectional(*WeldGroup(200, 40, 5, true), Narrow, 0, 100e3, 0, 360, 0.8, 1.25);
    EXPECT_EQ(Narrow.Method, TWeldCheckMethod::LineDirectional);
    EXPECT_DOUBLE_EQ(Narrow.A_s, 1000);
    EXPECT_NEAR(Narrow.Ratio, 0.4811, 1e-4);
    TBeamCalcEC3().CheckFilletWeldsDirectional(*WeldGroup(200, 40.01, 5, true), Narrow, 0, 100e3, 0, 360, 0.8, 1.25);
    EXPECT_EQ(Narrow.Method, TWeldCheckMethod::Group);

    // Side welds, one line 200 x 5 under N 150 kN: 150/207.85.
    TResultsWeldsFilletEC3 Side;
    Side.Clear();
    TBeamCalcEC3().CheckSideWelds(*WeldLine(200, 5), Side, 150e3, 360, 0.8, 1.25);
    EXPECT_NEAR(Side.Ratio, 0.7217, 1e-4);
    EXPECT_EQ(Side.Method, TWeldCheckMethod::SideWelds);

    // The design shear strength of each EN grade: tau = 100 MPa over the ratio.
    struct TStrength
    {
        double Fu, BetaW, Strength;
    };
    for (const TStrength& S : {TStrength{360, 0.8, 207.85}, TStrength{430, 0.85, 233.66},
                               TStrength{510, 0.9, 261.73}})
    {
        TBeamCalcEC3().CheckSideWelds(*WeldLine(200, 5), Side, 100e3, S.Fu, S.BetaW, 1.25);
        EXPECT_NEAR(100 / Side.Ratio, S.Strength, 0.01) << S.Fu;
    }
}

// beta_w follows the EN grade. Above 40 mm the M/ML grades drop their f_u into another
// grade's band (S 275 M/ML 360, S 420 M/ML 500), where a band by f_u goes wrong.
TEST(BeamCalcEC3Test, CorrelationFactorByGrade)
{
    struct TCase
    {
        uint8_t Grade;
        double BetaW;
    };
    const TCase Cases[] = {{28, 0.8}, {29, 0.85}, {36, 0.85}, {37, 0.9}, {38, 1.0}, {40, 0.8},
                           {41, 0.9}, {31, 1.0},  {9, 1.0},   {50, 1.0}, {1, 0.8},  {4, 0.9}};
    for (const TCase& Case : Cases)
        EXPECT_EQ(CorrelationFactorBetaW(Case.Grade), Case.BetaW) << int(Case.Grade);

    TSteelMaterialEC3 Material;
    Material.SetThickness(50);
    Material.SetGrade(36);
    EXPECT_EQ(Material.Fu, 360);
    EXPECT_EQ(CorrelationFactorBetaW(Material), 0.85);
    Material.SetGrade(38);
    EXPECT_EQ(Material.Fu, 500);
    EXPECT_EQ(CorrelationFactorBetaW(Material), 1.0);
}

namespace
{
// One check run with the signs of N, V and M given; returns every ratio it writes.
using TSignedCheck = std::function<std::vector<double>(double SN, double SV, double SM)>;

struct TInvariantCase
{
    const char* Name;
    TSignedCheck Run;
};

std::vector<TInvariantCase> InvariantCases()
{
    std::vector<TInvariantCase> Cases;
    for (uint8_t Category : {CategoryBearingEC3, CategorySlipSerEC3, CategorySlipUltEC3})
        Cases.push_back({"CheckMomentBolts", [Category](double SN, double SV, double SM) {
                             auto Group = FinPlateGroup();
                             TResultsBoltsBendingEC3 R;
                             R.Clear();
                             R.Ft_Ed = 10e3;
                             R.Ft_Ed_ser = 8e3;
                             TMomentCall Call;
                             Call.Category = Category;
                             Call.Loads = {SN * 40e3, SV * 250e3, SM * 20e6, SN * 60e3, SV * 350e3, SM * 28e6};
                             Call.Run(*Group, R);
                             return std::vector<double>{R.Ratio,    R.RatioX,    R.RatioZ,  R.RatioSer,
                                                        R.RatioXSer, R.RatioZSer, R.F_Ed,    R.F_Ed_ser,
                                                        R.Fx_Ed,    R.Fz_Ed};
                         }});
    Cases.push_back({"CheckAxialBolts", [](double SN, double, double) {
                         auto Group = FinPlateGroup();
                         TResultsBoltsEC3 R;
                         R.Clear();
                         TAxialCall Call;
                         Call.BoltCount = 10;
                         Call.N = SN * 300e3;
                         Call.NSer = SN * 200e3;
                         Call.Run(*Group, R);
                         return std::vector<double>{R.Ratio, R.RatioSer};
                     }});
    Cases.push_back({"CheckBlockTearing", [](double, double SV, double) {
                         auto Group = FinPlateGroup();
                         TResultsProfileOnBlockTearingEC3 R;
                         R.Clear();
                         TBeamCalcEC3().CheckBlockTearing(*Group, R, SV * 350e3, TBlockTearingBlock{320, 110}, 10, 275,
                                                          430, 1.0, 1.25);
                         return std::vector<double>{R.Ratio};
                     }});
    Cases.push_back({"CheckFilletWeldsDirectional, line", [](double SN, double SV, double SM) {
                         TResultsWeldsFilletEC3 R;
                         R.Clear();
                         TBeamCalcEC3().CheckFilletWeldsDirectional(*WeldLine(200, 5), R, SN * 50e3, SV * 60e3,
                                                                    SM * 5e6, 360, 0.8, 1.25);
                         return std::vector<double>{R.Ratio, R.RatioEq, R.RatioPerp};
                     }});
    Cases.push_back({"CheckFilletWeldsDirectional, group", [](double SN, double SV, double SM) {
                         TResultsWeldsFilletEC3 R;
                         R.Clear();
                         TBeamCalcEC3().CheckFilletWeldsDirectional(*WeldGroup(200, 80, 5, true), R, SN * 50e3,
                                                                    SV * 60e3, SM * 5e6, 360, 0.8, 1.25);
                         return std::vector<double>{R.Ratio, R.tau};
                     }});
    for (uint8_t Kind : {0, 1})
        Cases.push_back({"CheckFilletWelds", [Kind](double SN, double SV, double SM) {
                             TResultsWeldsFilletEC3 R;
                             R.Clear();
                             R.M_0 = SM * 5e6;
                             TBeamCalcEC3().CheckFilletWelds(*WeldLine(200, 5, Kind), R, SN * 50e3, SV * 60e3,
                                                             SM * 5e6, 360, 0.8, 1.25);
                             return std::vector<double>{R.Ratio, R.RatioEq, R.RatioPerp};
                         }});
    Cases.push_back({"CheckSideWelds", [](double SN, double, double) {
                         TResultsWeldsFilletEC3 R;
                         R.Clear();
                         TBeamCalcEC3().CheckSideWelds(*WeldLine(200, 5), R, SN * 150e3, 360, 0.8, 1.25);
                         return std::vector<double>{R.Ratio};
                     }});
    return Cases;
}
} // namespace

// Flipping the sign of N, V or M changes no ratio: every corner of a bolt group and both ends
// of a weld see each sign combination.
TEST(BeamCalcEC3Test, RatiosDoNotDependOnLoadSigns)
{
    for (const TInvariantCase& Case : InvariantCases())
    {
        SCOPED_TRACE(Case.Name);
        const std::vector<double> Base = Case.Run(1, 1, 1);
        for (double SN : {1.0, -1.0})
            for (double SV : {1.0, -1.0})
                for (double SM : {1.0, -1.0})
                {
                    const std::vector<double> Flipped = Case.Run(SN, SV, SM);
                    ASSERT_EQ(Flipped.size(), Base.size());
                    for (size_t I = 0; I < Base.size(); ++I)
                        EXPECT_DOUBLE_EQ(Flipped[I], Base[I]) << "entry " << I << " signs " << SN << SV << SM;
                }
    }
}

// A seeded sweep of valid inputs, including failing designs (thin plates, edges at the hole,
// tiny welds): every ratio is finite and not negative, or +infinity; and the same input twice
// gives the same records.
TEST(BeamCalcEC3Test, RandomValidInputsGiveSoundRatios)
{
    std::mt19937 Random(20261227);
    auto Uniform = [&](double Low, double High) { return std::uniform_real_distribution<double>(Low, High)(Random); };
    auto Pick = [&](int Low, int High) { return std::uniform_int_distribution<int>(Low, High)(Random); };
    const double Diameters[] = {12, 16, 20, 24, 30};
    for (int Run = 0; Run < 1000; ++Run)
    {
        SCOPED_TRACE(Run);
        // Valid geometry keeps every bearing factor above zero: spacings above 1.7/1.4·d0 and
        // distances above 1.7/2.8·d0 (d0 is at most d + 3); closer bolts are refused as input.
        const double D = Diameters[Pick(0, 4)];
        const double D0 = D + 3;
        const double Rows = Pick(1, 8), Cols = Pick(1, 3);
        const double RowSpacing = Uniform(1.25 * D0, 150), ColumnSpacing = Uniform(1.25 * D0, 150);
        auto Group = MakeGroup(uint16_t(Rows), uint16_t(Cols), RowSpacing, ColumnSpacing, D, uint8_t(Pick(10, 16)),
                               uint8_t(Pick(0, 1)));
        Group->ArrayKind = uint8_t(Pick(0, 1));
        Group->Bolt->SlipCoeff->Value = Uniform(-0.1, 0.6);
        auto Distance = [&]() { return Pick(0, 5) == 0 ? Inf : Uniform(0.61 * D0, 80); };
        TMomentCall Call;
        Call.Category = uint8_t(Pick(0, 2));
        Call.Planes = uint8_t(Pick(1, 2));
        Call.Loads = {Uniform(-5e5, 5e5), Uniform(-5e5, 5e5), Uniform(-5e8, 5e8),
                      Uniform(-5e5, 5e5), Uniform(-5e5, 5e5), Uniform(-5e8, 5e8)};
        Call.fu1 = Uniform(300, 600);
        Call.fu2 = Uniform(300, 600);
        Call.t1 = Uniform(0.1, 30);
        Call.t2 = Uniform(0.1, 30);
        Call.DistZ1 = Distance();
        Call.DistZ2 = Distance();
        Call.DistX1 = Distance();
        Call.DistX2 = Distance();
        Call.GammaM2 = Uniform(0.8, 1.5);
        TResultsBoltsBendingEC3 Bolts, Again;
        Bolts.Clear();
        Bolts.Ft_Ed = Uniform(0, 3e5);
        Bolts.Ft_Ed_ser = Uniform(0, 3e5);
        Again = Bolts;
        Call.Run(*Group, Bolts);
        Call.Run(*Group, Again);
        EXPECT_TRUE(Bolts == Again);
        for (double R : {Bolts.Ratio, Bolts.RatioX, Bolts.RatioZ, Bolts.RatioSer, Bolts.RatioXSer, Bolts.RatioZSer,
                         Bolts.GoverningRatio(), Bolts.GoverningRatioSer()})
            EXPECT_TRUE(IsSoundRatio(R)) << R;

        TAxialCall Axial;
        Axial.Category = Call.Category;
        Axial.BoltCount = uint16_t(Group->BoltCount());
        Axial.N = Call.Loads.N;
        Axial.NSer = Call.Loads.NSer;
        Axial.t1 = Call.t1;
        Axial.DistZ1 = Call.DistZ1;
        Axial.DistX2 = Call.DistX2;
        TResultsBoltsEC3 AxialResults;
        AxialResults.Clear();
        Axial.Run(*Group, AxialResults);
        EXPECT_TRUE(IsSoundRatio(AxialResults.Ratio)) << AxialResults.Ratio;
        EXPECT_TRUE(IsSoundRatio(AxialResults.RatioSer)) << AxialResults.RatioSer;

        TResultsProfileOnBlockTearingEC3 Tearing;
        Tearing.Clear();
        TBeamCalcEC3().CheckBlockTearing(*Group, Tearing, Call.Loads.V, TBlockTearingBlock{Uniform(0, 400), Uniform(0, 200)},
                                         Call.t1, Uniform(200, 460), Call.fu1, Uniform(0.9, 1.2), Call.GammaM2);
        EXPECT_TRUE(IsSoundRatio(Tearing.Ratio)) << Tearing.Ratio;

        auto Weld = Pick(0, 1) == 0 ? WeldLine(Uniform(0.1, 400), Uniform(0.1, 12), uint8_t(Pick(0, 1)))
                                    : WeldGroup(Uniform(0.1, 400), Uniform(0.1, 200), Uniform(0.1, 12), Pick(0, 1) == 1);
        TResultsWeldsFilletEC3 Welds;
        Welds.Clear();
        Welds.M_0 = Call.Loads.M;
        const double Fu = Uniform(300, 600), BetaW = Uniform(0.8, 1.0);
        TBeamCalcEC3().CheckFilletWeldsDirectional(*Weld, Welds, Call.Loads.N, Call.Loads.V, Call.Loads.M, Fu, BetaW,
                                                   Call.GammaM2);
        for (double R : {Welds.Ratio, Welds.RatioEq, Welds.RatioPerp})
            EXPECT_TRUE(IsSoundRatio(R)) << R;
        TBeamCalcEC3().CheckFilletWelds(*Weld, Welds, Call.Loads.N, Call.Loads.V, 0, Fu, BetaW, Call.GammaM2);
        TBeamCalcEC3().CheckSideWelds(*Weld, Welds, Call.Loads.N, Fu, BetaW, Call.GammaM2);
        for (double R : {Welds.Ratio, Welds.RatioEq, Welds.RatioPerp})
            EXPECT_TRUE(IsSoundRatio(R)) << R;
    }
}

// Bad input raises InvalidCheckInput naming the check and the argument, and writes nothing.
TEST(BeamCalcEC3Test, BadInputIsRefusedBeforeAnythingIsWritten)
{
    struct TCase
    {
        const char* Argument;
        std::function<void(TMomentCall&, TBoltsGroupEC3&, TResultsBoltsBendingEC3&)> Spoil;
    };
    const TCase MomentCases[] = {
        {"Category", [](TMomentCall& C, TBoltsGroupEC3&, TResultsBoltsBendingEC3&) { C.Category = 3; }},
        {"Planes", [](TMomentCall& C, TBoltsGroupEC3&, TResultsBoltsBendingEC3&) { C.Planes = 0; }},
        {"N", [](TMomentCall& C, TBoltsGroupEC3&, TResultsBoltsBendingEC3&) { C.Loads.N = NaN; }},
        {"V", [](TMomentCall& C, TBoltsGroupEC3&, TResultsBoltsBendingEC3&) { C.Loads.V = Inf; }},
        {"MSer", [](TMomentCall& C, TBoltsGroupEC3&, TResultsBoltsBendingEC3&) { C.Loads.MSer = -Inf; }},
        {"fu1", [](TMomentCall& C, TBoltsGroupEC3&, TResultsBoltsBendingEC3&) { C.fu1 = 0; }},
        {"t2", [](TMomentCall& C, TBoltsGroupEC3&, TResultsBoltsBendingEC3&) { C.t2 = -1; }},
        {"DistZ1", [](TMomentCall& C, TBoltsGroupEC3&, TResultsBoltsBendingEC3&) { C.DistZ1 = NaN; }},
        {"DistX2", [](TMomentCall& C, TBoltsGroupEC3&, TResultsBoltsBendingEC3&) { C.DistX2 = -5; }},
        {"GammaM2", [](TMomentCall& C, TBoltsGroupEC3&, TResultsBoltsBendingEC3&) { C.GammaM2 = 0; }},
        {"GammaM3", [](TMomentCall& C, TBoltsGroupEC3&, TResultsBoltsBendingEC3&) { C.GammaM3 = -1.25; }},
        {"GammaM3ser", [](TMomentCall& C, TBoltsGroupEC3&, TResultsBoltsBendingEC3&) { C.GammaM3ser = NaN; }},
        {"Group.Rows", [](TMomentCall&, TBoltsGroupEC3& G, TResultsBoltsBendingEC3&) { G.Rows = 0; }},
        {"Group.Cols", [](TMomentCall&, TBoltsGroupEC3& G, TResultsBoltsBendingEC3&) { G.Cols = 0; }},
        {"Group.RowSpacing", [](TMomentCall&, TBoltsGroupEC3& G, TResultsBoltsBendingEC3&) { G.RowSpacing = 0; }},
        {"Bolt.Fub", [](TMomentCall&, TBoltsGroupEC3& G, TResultsBoltsBendingEC3&) { G.CodeBolt().Fub = 0; }},
        {"Bolt.ShearPart", [](TMomentCall&, TBoltsGroupEC3& G, TResultsBoltsBendingEC3&) { G.Bolt->ShearPart = 2; }},
        {"Bolt.StressArea",
         [](TMomentCall&, TBoltsGroupEC3& G, TResultsBoltsBendingEC3&) {
             G.Bolt->ClassIndex = UserBoltClass;
             G.Bolt->AreaS = 0;
         }},
        {"Results.Ft_Ed", [](TMomentCall&, TBoltsGroupEC3&, TResultsBoltsBendingEC3& R) { R.Ft_Ed = Inf; }},
        // M20, d0 = 22: e2 = 13 gives k1 = 2.8*13/22 - 1.7 = -0.045; e1 = 10 gives the factor
        // across the rows k1x = 2.8*10/22 - 1.7 = -0.427. Neither may reach a printed formula.
        {"k1_1", [](TMomentCall& C, TBoltsGroupEC3&, TResultsBoltsBendingEC3&) { C.DistX1 = 13; }},
        {"k1x_2", [](TMomentCall& C, TBoltsGroupEC3&, TResultsBoltsBendingEC3&) { C.DistZ2 = 10; }},
    };
    for (const TCase& Case : MomentCases)
    {
        SCOPED_TRACE(Case.Argument);
        auto Group = FinPlateGroup();
        TMomentCall Call;
        Call.Loads = {0, 250e3, 20e6, 0, 350e3, 28e6};
        TResultsBoltsBendingEC3 Results;
        Results.Clear();
        Case.Spoil(Call, *Group, Results);
        const TResultsBoltsBendingEC3 Before = Results;
        try
        {
            Call.Run(*Group, Results);
            ADD_FAILURE() << "no InvalidCheckInput";
        }
        catch (const InvalidCheckInput& Error)
        {
            EXPECT_EQ(Error.check, "CheckMomentBolts");
            EXPECT_EQ(Error.argument, Case.Argument);
        }
        EXPECT_TRUE(Results == Before);
    }

    auto ExpectRefused = [](const char* Check, const char* Argument, const std::function<void()>& Run) {
        SCOPED_TRACE(std::string(Check) + " " + Argument);
        try
        {
            Run();
            ADD_FAILURE() << "no InvalidCheckInput";
        }
        catch (const InvalidCheckInput& Error)
        {
            EXPECT_EQ(Error.check, Check);
            EXPECT_EQ(Error.argument, Argument);
        }
    };
    auto Group = FinPlateGroup();
    const TBeamCalcEC3 Calc;
    TResultsBoltsEC3 Axial;
    Axial.Clear();
    const TResultsBoltsEC3 AxialBefore = Axial;
    TAxialCall AxialCall;
    AxialCall.BoltCount = 0;
    ExpectRefused("CheckAxialBolts", "BoltCount", [&] { AxialCall.Run(*Group, Axial); });
    AxialCall.BoltCount = 10;
    AxialCall.Category = 5;
    ExpectRefused("CheckAxialBolts", "Category", [&] { AxialCall.Run(*Group, Axial); });
    EXPECT_TRUE(Axial == AxialBefore);

    TResultsProfileOnBlockTearingEC3 Tearing;
    Tearing.Clear();
    const TResultsProfileOnBlockTearingEC3 TearingBefore = Tearing;
    const TBlockTearingBlock Block{320, 110};
    ExpectRefused("CheckBlockTearing", "V", [&] { Calc.CheckBlockTearing(*Group, Tearing, NaN, Block, 10, 275, 430, 1, 1.25); });
    ExpectRefused("CheckBlockTearing", "t", [&] { Calc.CheckBlockTearing(*Group, Tearing, 1, Block, 0, 275, 430, 1, 1.25); });
    ExpectRefused("CheckBlockTearing", "fy", [&] { Calc.CheckBlockTearing(*Group, Tearing, 1, Block, 10, 0, 430, 1, 1.25); });
    ExpectRefused("CheckBlockTearing", "GammaM0", [&] { Calc.CheckBlockTearing(*Group, Tearing, 1, Block, 10, 275, 430, 0, 1.25); });
    ExpectRefused("CheckBlockTearing", "ShearLength",
                  [&] { Calc.CheckBlockTearing(*Group, Tearing, 1, TBlockTearingBlock{NaN, 110}, 10, 275, 430, 1, 1.25); });
    EXPECT_TRUE(Tearing == TearingBefore);

    TResultsWeldsFilletEC3 Weld;
    Weld.Clear();
    const TResultsWeldsFilletEC3 WeldBefore = Weld;
    auto Line = WeldLine(200, 5);
    ExpectRefused("CheckFilletWeldsDirectional", "fu", [&] { Calc.CheckFilletWeldsDirectional(*Line, Weld, 1, 1, 1, 0, 0.8, 1.25); });
    ExpectRefused("CheckFilletWeldsDirectional", "BetaW", [&] { Calc.CheckFilletWeldsDirectional(*Line, Weld, 1, 1, 1, 360, 0, 1.25); });
    ExpectRefused("CheckFilletWeldsDirectional", "GammaM2", [&] { Calc.CheckFilletWeldsDirectional(*Line, Weld, 1, 1, 1, 360, 0.8, -1); });
    ExpectRefused("CheckFilletWeldsDirectional", "M", [&] { Calc.CheckFilletWeldsDirectional(*Line, Weld, 1, 1, NaN, 360, 0.8, 1.25); });
    ExpectRefused("CheckSideWelds", "N", [&] { Calc.CheckSideWelds(*Line, Weld, Inf, 360, 0.8, 1.25); });
    ExpectRefused("CheckSideWelds", "Weld.Length", [&] { Calc.CheckSideWelds(*WeldLine(0, 5), Weld, 1, 360, 0.8, 1.25); });
    ExpectRefused("CheckFilletWelds", "Weld.Throat", [&] { Calc.CheckFilletWelds(*WeldLine(200, -5), Weld, 1, 1, 1, 360, 0.8, 1.25); });
    auto Odd = WeldLine(200, 5);
    Odd->Kind = 2;
    ExpectRefused("CheckFilletWelds", "Weld.Kind", [&] { Calc.CheckFilletWelds(*Odd, Weld, 1, 1, 1, 360, 0.8, 1.25); });
    EXPECT_TRUE(Weld == WeldBefore);
    Weld.M_0 = NaN;
    ExpectRefused("CheckFilletWelds", "Results.M_0", [&] { Calc.CheckFilletWelds(*Line, Weld, 1, 1, 1, 360, 0.8, 1.25); });
}
