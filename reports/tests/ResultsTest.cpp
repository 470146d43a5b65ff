#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

#include "HTMLNote.h"
#include "Results.h"

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();

// ---------------------------------------------------------------------------------------------
// Marks

TEST(ResultsMarks, NotComputedNeverPassesAndMaxRatioFailsOnIt)
{
    EXPECT_TRUE(std::isnan(kNotComputed));

    struct Case
    {
        std::vector<double> Ratios;
        double Max;
    };
    const Case Cases[] = {
        {{0.42, 1.0, 0.97}, 1.0}, // 1.0 is the largest and is not above the "> 1.0" limit
        {{}, Inf},                // nothing checked: never passed
        {{0.5, NaN}, Inf},        // a ratio that was not computed is a failure
        {{NaN, 0.5}, Inf},        // in either position
        {{0.5, -0.1}, Inf},       // a negative ratio is no number a check can give
        {{0.5, Inf}, Inf},
        {{0.0, 0.0}, 0.0},
        {{1.2, 0.3}, 1.2},
    };
    for (const Case& C : Cases) {
        TResults Results;
        for (const double R : C.Ratios)
            Results.AddRatio(R);
        EXPECT_EQ(Results.MaxRatio(), C.Max) << ::testing::PrintToString(C.Ratios);
        Results.Clear();
        EXPECT_TRUE(Results.Ratios.empty());
        EXPECT_EQ(Results.MaxRatio(), Inf);
    }

    // The pass rule is the same function for the records and the report writer, and it matches
    // the main window: MaxRatio of a list that passes is at most 1.
    bool (*FromReport)(double) = &IsPassedRatio;
    EXPECT_EQ(FromReport, static_cast<bool (*)(double)>(&IsPassedRatio));
    for (const double R : {0.0, 0.5, 0.999, 1.0})
        EXPECT_TRUE(IsPassedRatio(R)) << R;
    for (const double R : {1.0000001, 1.5, -0.1, NaN, Inf, -Inf, kNotComputed})
        EXPECT_FALSE(IsPassedRatio(R)) << R;
}

TEST(ResultsMarks, GoverningRatiosKeepTheNotComputedMark)
{
    struct Case
    {
        std::vector<double> Ratios;
        double Expected; // NaN: not computed
    };
    const Case Cases[] = {
        {{0.2, 0.7, 0.4}, 0.7},
        {{NaN, 0.7, 0.4}, NaN}, // std::max(NaN, 0.7) would give NaN, std::max(0.7, NaN) 0.7
        {{0.7, NaN}, NaN},
        {{0.1, Inf}, Inf},
    };
    for (const Case& C : Cases) {
        ASSERT_EQ(C.Ratios.size() == 3 || C.Ratios.size() == 2, true);
        const double Got = C.Ratios.size() == 3 ? GoverningOf({C.Ratios[0], C.Ratios[1], C.Ratios[2]})
                                                : GoverningOf({C.Ratios[0], C.Ratios[1]});
        if (std::isnan(C.Expected))
            EXPECT_TRUE(std::isnan(Got)) << ::testing::PrintToString(C.Ratios);
        else
            EXPECT_EQ(Got, C.Expected) << ::testing::PrintToString(C.Ratios);
    }

    // The EN fin-plate figures (10 M20 8.8, V = 350 kN at 80 mm): shear of the resultant per
    // bolt 0.6383, bearing across 0.3894 and along 0.4852. max(RatioX, RatioZ) alone would miss
    // the governing shear check.
    TResultsBoltsBendingEC3 Bolts;
    Bolts.Clear();
    Bolts.Ratio = 0.6383;
    Bolts.RatioX = 0.3894;
    Bolts.RatioZ = 0.4852;
    Bolts.RatioSer = 0.2;
    Bolts.RatioXSer = 0.3;
    Bolts.RatioZSer = 0.1;
    EXPECT_EQ(Bolts.GoverningRatio(), 0.6383);
    EXPECT_EQ(Bolts.GoverningRatioSer(), 0.3);
    Bolts.RatioX = kNotComputed;
    EXPECT_TRUE(std::isnan(Bolts.GoverningRatio()));
    Bolts.RatioSer = kNotComputed;
    EXPECT_TRUE(std::isnan(Bolts.GoverningRatioSer()));

    // A "not computed" ratio added to the connection's list fails the connection.
    TResults Connection;
    Connection.AddRatio(0.3);
    Connection.AddRatio(Bolts.GoverningRatio());
    EXPECT_EQ(Connection.MaxRatio(), Inf);
}

TEST(ResultsMarks, RecordMaxRatios)
{
    TResultsTensionProfileWithHolesPN90 Tension;
    Tension.Clear();
    Tension.Ratio = 0.4866;
    EXPECT_EQ(Tension.MaxRatio(), 0.4866);
    Tension.Ratio2 = 0.9;
    EXPECT_EQ(Tension.MaxRatio(), 0.9);

    TResultsProfileWithHolesPN90 Net;
    Net.Clear();
    struct Case
    {
        double RatioTau, Ratio, RatioZe, Ratio2, Max;
    };
    const Case Cases[] = {
        {0.1, 0.2, 0.3, 0.0, 0.3},
        {0.8, 0.2, 0.3, 0.0, 0.8},
        {0.1, 0.7, 0.3, 0.0, 0.7},
        {0.1, 0.2, 0.3, 0.95, 0.95},
        {Inf, 0.2, 0.3, 0.0, Inf}, // a net section with no area left
    };
    for (const Case& C : Cases) {
        Net.RatioTau = C.RatioTau;
        Net.Ratio = C.Ratio;
        Net.RatioZe = C.RatioZe;
        Net.Ratio2 = C.Ratio2;
        EXPECT_EQ(Net.MaxRatio(), C.Max) << C.RatioTau << " " << C.Ratio << " " << C.RatioZe;
    }
    Net.RatioZe = kNotComputed;
    EXPECT_TRUE(std::isnan(Net.MaxRatio()));

    TProfileOnShearPN90 TearingPN;
    TearingPN.Ratio = 0.61;
    TResultsProfileOnBlockTearingEC3 TearingEN;
    TearingEN.Ratio = 0.72;
    // Through the base, as a connection sees them.
    const TResultsProfileWithHoles& A = TearingPN;
    const TResultsProfileWithHoles& B = TearingEN;
    EXPECT_EQ(A.MaxRatio(), 0.61);
    EXPECT_EQ(B.MaxRatio(), 0.72);
    // The EN net section in tension gives its ratio (it gave 0 whatever it held), and the EN
    // plate at its bolt line the largest of its gross-shear, net-shear and bending ratios.
    TResultsTensionProfileWithHolesEC3 TensionEN;
    TensionEN.Ratio = 0.83;
    EXPECT_EQ(TensionEN.MaxRatio(), 0.83);
    TResultsProfileWithHolesEC3 PlateEN;
    EXPECT_EQ(PlateEN.MaxRatio(), 0.0);
    PlateEN.RatioGross = 0.7777;
    PlateEN.RatioNet = 0.7049;
    EXPECT_EQ(PlateEN.MaxRatio(), 0.7777);
    PlateEN.RatioM = 0.9;
    EXPECT_EQ(PlateEN.MaxRatio(), 0.9);
    PlateEN.RatioNet = Inf; // holes across the whole height
    EXPECT_EQ(PlateEN.MaxRatio(), Inf);
    // The PN-90 net section counts its gross-shear ratio too.
    Net.Clear();
    Net.RatioV = 0.66;
    EXPECT_EQ(Net.MaxRatio(), 0.66);

    // The notched end: the largest of its eight ratios.
    TResultsProfileWithCutsPN90 Notch;
    Notch.ClearValues();
    double TResultsProfileWithCutsPN90::*const Ratios[] = {
        &TResultsProfileWithCutsPN90::RatioV,    &TResultsProfileWithCutsPN90::RatioVN,
        &TResultsProfileWithCutsPN90::RatioM,    &TResultsProfileWithCutsPN90::RatioMRV,
        &TResultsProfileWithCutsPN90::RatioMN,   &TResultsProfileWithCutsPN90::RatioMRVN,
        &TResultsProfileWithCutsPN90::RatioN,    &TResultsProfileWithCutsPN90::RatioVM};
    for (const auto Field : Ratios) {
        Notch.ClearValues();
        Notch.RatioV = 0.1;
        Notch.*Field = 0.9;
        EXPECT_EQ(Notch.MaxRatio(), 0.9);
    }
}

// ---------------------------------------------------------------------------------------------
// Records

TEST(ResultsRecords, DistanceListsTakeElementsOneAndTwo)
{
    TResultsBoltsEC3 Bolts;
    Bolts.Clear();
    // An empty list means no edge in that direction.
    EXPECT_EQ(Bolts.MinA1Element1(), Inf);
    EXPECT_EQ(Bolts.MinE2Element2(), Inf);
    EXPECT_EQ(Bolts.MinE1Element1(), Inf);

    Bolts.AddEdgeDistanceE2(1, "e{2{1}}", 50);
    Bolts.AddEdgeDistanceE2(1, "e{2{1}}", 45);
    Bolts.AddEdgeDistanceE2(2, "e{2{2}}", 60);
    Bolts.AddEndDistanceE1(2, "e{1{2}}", 40);
    Bolts.AddEndDistanceA1(1, "a{1{1}}", 35);
    EXPECT_EQ(Bolts.MinE2Element1(), 45);
    EXPECT_EQ(Bolts.MinE2Element2(), 60);
    EXPECT_EQ(Bolts.MinE1Element2(), 40);
    EXPECT_EQ(Bolts.MinE1Element1(), Inf);
    EXPECT_EQ(Bolts.MinA1Element1(), 35);
    EXPECT_EQ(Bolts.MinA1Element2(), Inf);
    ASSERT_EQ(Bolts.E2List1.size(), 2u);
    EXPECT_EQ(Bolts.E2List1[1], (TNamedDistance{"e{2{1}}", 45}));

    // Any other element number appends nothing, anywhere.
    const TResultsBoltsEC3 Before = Bolts;
    for (const int Element : {0, 3, -1, 255}) {
        Bolts.AddEndDistanceA1(Element, "a{1{3}}", 1);
        Bolts.AddEdgeDistanceE2(Element, "e{2{3}}", 1);
        Bolts.AddEndDistanceE1(Element, "e{1{3}}", 1);
    }
    EXPECT_EQ(Bolts, Before);

    Bolts.Clear();
    EXPECT_TRUE(Bolts.E2List1.empty() && Bolts.E2List2.empty() && Bolts.E1List2.empty() &&
                Bolts.A1List1.empty());
}

// Sets every field of a record to a non-default value, through its public members.
void Dirty(TResultsBolts& R)
{
    R.m = 2;
    R.NameId1 = R.NameId2 = R.PictureId1 = R.PictureId2 = 7;
    R.Alpha_b1 = R.Alpha_b2 = R.Alpha_bx1 = R.Alpha_bx2 = R.Alpha_bz1 = R.Alpha_bz2 = 0.5;
    R.Distances.fill(3);
    R.AddEndDistanceA1(1, "a", 1);
    R.AddEndDistanceA1(2, "a", 1);
    R.AddEdgeDistanceE2(1, "e", 1);
    R.AddEdgeDistanceE2(2, "e", 1);
    R.AddEndDistanceE1(1, "e", 1);
    R.AddEndDistanceE1(2, "e", 1);
    R.Lj = 280;
}

TEST(ResultsRecords, ClearGivesTheDefaults)
{
    // A new record holds zero everywhere; m becomes 1 only with the first Clear.
    EXPECT_EQ(TResultsBoltsPN90().m, 0);
    EXPECT_EQ(TResultsBoltsBendingEC3().m, 0);

    TResultsBoltsBendingPN90 PN;
    Dirty(PN);
    PN.S_Rt = PN.S = PN.Ratio = PN.Eta = PN.RatioVTSer = 1;
    PN.e_0 = PN.S_Mz_ser = PN.M_0 = 1;
    PN.Clear();
    TResultsBoltsBendingPN90 FreshPN;
    EXPECT_NE(PN, FreshPN); // m
    FreshPN.m = 1;
    EXPECT_EQ(PN, FreshPN);

    // The EN Clear leaves the four per-direction k_1 factors as they are.
    TResultsBoltsBendingEC3 EN;
    Dirty(EN);
    EN.k1_1 = EN.k1_2 = 2.1;
    EN.k1x_1 = 2.5;
    EN.k1z_1 = 2.118;
    EN.k1x_2 = 1.9;
    EN.k1z_2 = 1.7;
    EN.Fv_Rd = EN.F_Ed = EN.Ratio = EN.Beta_Lf = EN.Ft_Ed_ser = 1;
    EN.RatioX = EN.RatioZSer = EN.Fz_Rd_ser = EN.e_0 = 1;
    EN.Clear();
    TResultsBoltsBendingEC3 FreshEN;
    FreshEN.m = 1;
    FreshEN.k1x_1 = 2.5;
    FreshEN.k1z_1 = 2.118;
    FreshEN.k1x_2 = 1.9;
    FreshEN.k1z_2 = 1.7;
    EXPECT_EQ(EN, FreshEN);

    // Through the base pointer the whole chain runs.
    TResultsBoltsPN90 Plain;
    Dirty(Plain);
    Plain.S_Rs_ser = 9;
    static_cast<TResultsBolts&>(Plain).Clear();
    EXPECT_EQ(Plain.S_Rs_ser, 0);
    EXPECT_EQ(Plain.m, 1);
    EXPECT_EQ(Plain.Lj, 0);

    // Welds: every value 0 and the method back to None.
    TResultsWeldsFilletEC3 Weld;
    Weld.Method = TWeldCheckMethod::GroupWithNormal;
    Weld.Beta_w = 0.8;
    Weld.Fu_w = 360;
    Weld.sigma_eq = Weld.Ratio = Weld.RatioSigmaZ = Weld.I_0 = 3;
    static_cast<TResultsWeldsFillet&>(Weld).Clear();
    EXPECT_EQ(Weld, TResultsWeldsFilletEC3());
    EXPECT_EQ(Weld.Method, TWeldCheckMethod::None);
    TResultsWeldsFilletPN90 WeldPN;
    WeldPN.Nu = WeldPN.Chi = WeldPN.Alpha_perp = WeldPN.Alpha_par = WeldPN.tau = 1;
    WeldPN.Method = TWeldCheckMethod::Line;
    WeldPN.Clear();
    EXPECT_EQ(WeldPN, TResultsWeldsFilletPN90());

    // Net sections and block tearing.
    TResultsProfileWithHolesPN90 Net;
    Net.h_v = Net.w_t = Net.A_nt = Net.A_nv = 1;
    Net.A_t = Net.Psi_0t = Net.Ratio2 = Net.sigma_et = 1;
    Net.n_t = 2;
    Net.A = Net.RatioZe = Net.sigma_M = Net.tau_e = 1;
    static_cast<TResultsProfileWithHoles&>(Net).Clear();
    EXPECT_EQ(Net, TResultsProfileWithHolesPN90());
    TResultsProfileOnBlockTearingEC3 Tearing;
    Tearing.Veff_2_Rd = Tearing.Ratio = Tearing.A_nv = 1;
    Tearing.Clear();
    EXPECT_EQ(Tearing, TResultsProfileOnBlockTearingEC3());
    TProfileOnShearPN90 Shear;
    Shear.F_Rj = Shear.Ratio = Shear.h_v = 1;
    Shear.Clear();
    EXPECT_EQ(Shear, TProfileOnShearPN90());

    // Records without virtual operations: both classes of a notched end are 1 after ClearValues.
    TResultsProfileWithCutsPN90 Notch;
    EXPECT_EQ(Notch.NotchClass, 0);
    Notch.RatioVM = Notch.I_V = Notch.e_n = 4;
    Notch.WebClass = 4;
    Notch.ClearValues();
    TResultsProfileWithCutsPN90 FreshNotch;
    FreshNotch.NotchClass = FreshNotch.WebClass = 1;
    EXPECT_EQ(Notch, FreshNotch);
    TResultsProfileWebPN90 Web;
    Web.P = Web.RatioW = Web.Eta_c = 1;
    Web.ClearValues();
    EXPECT_EQ(Web, TResultsProfileWebPN90());
    TResultsProfileWithCutsEC3 CutsEN;
    CutsEN.Values.fill(1);
    CutsEN.ClearValues();
    EXPECT_EQ(CutsEN, TResultsProfileWithCutsEC3());
    // The EN net-section records empty every field on Clear (the tension one kept its values
    // before), and block tearing its two resistances.
    TResultsProfileWithHolesEC3 HolesEN;
    HolesEN.V_Rd_g = HolesEN.RatioM = HolesEN.A_nv = HolesEN.z = 1;
    HolesEN.n1 = 5;
    HolesEN.BendingChecked = HolesEN.GrossChecked = true;
    HolesEN.Clear();
    EXPECT_EQ(HolesEN, TResultsProfileWithHolesEC3());
    TResultsTensionProfileWithHolesEC3 TensionEN;
    TensionEN.A = TensionEN.A_net = TensionEN.N_pl_Rd = TensionEN.N_u_Rd = TensionEN.N_t_Rd = TensionEN.Ratio = 2;
    TensionEN.w_t = 3;
    TensionEN.Clear();
    EXPECT_EQ(TensionEN, TResultsTensionProfileWithHolesEC3());
    TResultsProfileOnBlockTearingEC3 TearingEN;
    TearingEN.Veff_1_Rd = TearingEN.Veff_2_Rd = TearingEN.Ratio = 4;
    TearingEN.Clear();
    EXPECT_EQ(TearingEN, TResultsProfileOnBlockTearingEC3());
}

TEST(ResultsRecords, BeamToGirderColumnOwnsTypedRecords)
{
    TResultsBeamToGirderColumnPN90 R;

    // Typed accessors: no caller needs a downcast.
    static_assert(std::is_same_v<decltype(R.SupportBoltsResults()), TResultsBoltsBendingPN90&>);
    static_assert(std::is_same_v<decltype(R.LowerCoverBoltsResults()), TResultsBoltsPN90&>);
    static_assert(std::is_same_v<decltype(R.BeamBlockTearingResults()), TProfileOnShearPN90&>);
    static_assert(std::is_same_v<decltype(R.UpperCoverBeamWeldResults()), TResultsWeldsFilletPN90&>);
    static_assert(std::is_same_v<decltype(R.UpperCoverNetResults()), TResultsTensionProfileWithHolesPN90&>);
    static_assert(std::is_same_v<decltype(R.WebNetResults()), TResultsProfileWithHolesPN90&>);
    static_assert(std::is_same_v<decltype(R.NotchedEndResults()), TResultsProfileWithCutsPN90&>);

    // The typed and the base views are the same records, and every slot is a record of its own.
    const TResultsBeamToGirderColumn& Base = R;
    EXPECT_EQ(&Base.SupportBoltsResults(), &R.SupportBoltsResults());
    EXPECT_EQ(&Base.LowerCoverNetResults(), &R.LowerCoverNetResults());
    EXPECT_EQ(&Base.SpareWeldResults3(), &R.SpareWeldResults3());
    EXPECT_NE(&R.SupportBoltsResults(), &R.BeamBoltsResults());
    EXPECT_NE(&R.UpperCoverSupportWeldResults(), &R.LowerCoverSupportWeldResults());
    EXPECT_NE(&R.UpperColumnWebResults(), &R.LowerColumnWebResults());

    // Before the first Clear the Booleans are false and m is 0.
    EXPECT_FALSE(R.ConnectionValues.BoltedWeb);
    EXPECT_FALSE(R.ConnectionValues.SecondFlag);
    EXPECT_EQ(R.BeamBoltsResults().m, 0);

    // Fill something everywhere, then Clear through the base.
    R.AddRatio(0.7);
    R.ConnectionValues.N = R.ConnectionValues.A_flange = 5;
    R.ConnectionValues.Unused.fill(1);
    R.SupportBoltsResults().S_Mx = 3;
    R.SpareBoltsResults4().AddEndDistanceA1(1, "a{1{1}}", 30);
    R.WebBlockTearingResults().Ratio = 0.5;
    R.LowerCoverBeamWeldResults().Method = TWeldCheckMethod::Group;
    R.LowerCoverNetResults().Ratio = 0.4;
    R.BeamNetResults().RatioTau = 0.3;
    R.SpareTensionResults2().A_tn = 2;
    R.NotchedEndResults().RatioM = 0.2;
    R.UpperColumnWebResults().P = 10;
    static_cast<TResults&>(R).Clear();

    EXPECT_TRUE(R.Ratios.empty());
    EXPECT_TRUE(R.ConnectionValues.BoltedWeb);
    EXPECT_TRUE(R.ConnectionValues.SecondFlag);
    TConnectionValues Cleared;
    Cleared.BoltedWeb = Cleared.SecondFlag = true;
    EXPECT_EQ(R.ConnectionValues, Cleared);
    for (const TResultsBolts* Bolts :
         {&Base.SupportBoltsResults(), &Base.BeamBoltsResults(), &Base.SpareBoltsResults1(),
          &Base.SpareBoltsResults2(), &Base.SpareBoltsResults3(), &Base.SpareBoltsResults4(),
          &Base.UpperCoverBoltsResults(), &Base.LowerCoverBoltsResults()})
        EXPECT_EQ(Bolts->m, 1);
    EXPECT_EQ(R.SupportBoltsResults().S_Mx, 0);
    EXPECT_EQ(R.SpareBoltsResults4().MinA1Element1(), Inf);
    EXPECT_EQ(R.WebBlockTearingResults().Ratio, 0);
    EXPECT_EQ(R.LowerCoverBeamWeldResults().Method, TWeldCheckMethod::None);
    EXPECT_EQ(R.LowerCoverNetResults().Ratio, 0);
    EXPECT_EQ(R.BeamNetResults().RatioTau, 0);
    EXPECT_EQ(R.SpareTensionResults2().A_tn, 0);
    EXPECT_EQ(R.NotchedEndResults().RatioM, 0);
    EXPECT_EQ(R.NotchedEndResults().NotchClass, 1);
    EXPECT_EQ(R.NotchedEndResults().WebClass, 1);
    EXPECT_EQ(R.UpperColumnWebResults().P, 0);
    // A cleared record checked nothing.
    EXPECT_EQ(R.MaxRatio(), Inf);
}

TEST(ResultsRecords, EqualityComparesEveryOwnedRecordByValue)
{
    // Two connections filled the same way are equal; one differing field anywhere is not.
    const auto Fill = [](TResultsBeamToGirderColumnPN90& R) {
        R.Clear();
        R.AddRatio(0.4866);
        R.ConnectionValues.V = 350000;
        R.BeamBoltsResults().S = 56380;
        R.BeamBoltsResults().AddEndDistanceA1(2, "a{1{2}}", 40);
        R.BeamWeldResults().Method = TWeldCheckMethod::Line;
        R.BeamWeldResults().Nu = 0.25;
    };
    TResultsBeamToGirderColumnPN90 A;
    TResultsBeamToGirderColumnPN90 B;
    Fill(A);
    Fill(B);
    EXPECT_TRUE(A == B);

    struct Change
    {
        const char* Name;
        void (*Apply)(TResultsBeamToGirderColumnPN90&);
    };
    const Change Changes[] = {
        {"ratio list", [](TResultsBeamToGirderColumnPN90& R) { R.AddRatio(0.1); }},
        {"connection values", [](TResultsBeamToGirderColumnPN90& R) { R.ConnectionValues.M_ser = 1; }},
        {"base bolt record", [](TResultsBeamToGirderColumnPN90& R) { R.BeamBoltsResults().S_Mz = 1; }},
        {"distance name", [](TResultsBeamToGirderColumnPN90& R) { R.BeamBoltsResults().A1List2[0].Name = "x"; }},
        {"weld field of the code class", [](TResultsBeamToGirderColumnPN90& R) { R.BeamWeldResults().Nu = 0.5; }},
        {"weld method", [](TResultsBeamToGirderColumnPN90& R) {
             R.BeamWeldResults().Method = TWeldCheckMethod::LineDirectional;
         }},
        {"block tearing", [](TResultsBeamToGirderColumnPN90& R) { R.BeamBlockTearingResults().F_Rj = 1; }},
        {"cover net", [](TResultsBeamToGirderColumnPN90& R) { R.UpperCoverNetResults().Psi_0t = 1; }},
        {"own net", [](TResultsBeamToGirderColumnPN90& R) { R.WebNetResults().n_t = 2; }},
        {"notched end", [](TResultsBeamToGirderColumnPN90& R) { R.NotchedEndResults().WebClass = 4; }},
        {"column web", [](TResultsBeamToGirderColumnPN90& R) { R.LowerColumnWebResults().Eta_c = 1; }},
    };
    for (const Change& C : Changes) {
        TResultsBeamToGirderColumnPN90 Changed;
        Fill(Changed);
        C.Apply(Changed);
        EXPECT_FALSE(A == Changed) << C.Name;
        // Compared through the base, the records still compare in their own classes, except
        // for the records only the code class owns.
        const bool BaseOwned = std::string(C.Name) != "own net" && std::string(C.Name) != "notched end" &&
                               std::string(C.Name) != "column web";
        EXPECT_EQ(static_cast<const TResultsBeamToGirderColumn&>(A) ==
                      static_cast<const TResultsBeamToGirderColumn&>(Changed),
                  !BaseOwned)
            << C.Name;
    }
}

} // namespace
