// The calculations of the plate joint by both codes. The oracle of each shared check is a direct
// call of that check with hand-written arguments into a record prepared as the calculation
// prepares it, so that a swapped or wrong argument makes the records differ.
#include "RavimokFixture.h"

#include <cmath>
#include <functional>
#include <type_traits>
#include <limits>

namespace {

class RavimokCalculate : public TRavimokFixture
{
protected:
    TSteelMaterialPN90& PlateSteel() { return static_cast<TSteelMaterialPN90&>(*PN90.Plate->Material); }
    TSteelMaterialPN90& ElementSteel() { return static_cast<TSteelMaterialPN90&>(*PN90.ElementMaterial); }
    const TBoltsGroupPN90& GroupPN90() { return static_cast<const TBoltsGroupPN90&>(*PN90.Bolts); }
    const TBoltsGroupEC3& GroupEC3() { return static_cast<const TBoltsGroupEC3&>(*EC3.Bolts); }

    // The bolt distances of the lap (mm): the element's end distance, then the plate's a1 (e1),
    // a12 (e12), a2 (e2) and a22 (e22).
    struct TLap
    {
        double ElementEnd, End1, End2, Edge1, Edge2;
    };
    static constexpr TLap DefaultLap{35, 35, 35, 35, 235};

    // The bolt record of either code as the calculation fills it before the check: lever arm e,
    // the moments, the names and pictures of the tables, and the distances under the code's names.
    template <class TRecord> static TRecord Prepared(double e, double Mbd, double Mbk, const TLap& D)
    {
        constexpr bool EN = std::is_same_v<TRecord, TResultsBoltsBendingEC3>;
        TRecord R;
        R.Clear();
        R.e_0 = e;
        R.M_0 = Mbd;
        R.M_0_ser = Mbk;
        R.NameId1 = 295;
        R.PictureId1 = EN ? 1236 : 1235;
        R.NameId2 = 119;
        R.PictureId2 = EN ? 354 : 353;
        if constexpr (EN)
        {
            R.AddEdgeDistanceE2(1, "e{2{1}}", D.ElementEnd);
            R.AddEndDistanceE1(2, "e{1{1}}", D.End1);
            R.AddEndDistanceE1(2, "e{1{2}}", D.End2);
            R.AddEdgeDistanceE2(2, "e{2{1}}", D.Edge1);
            R.AddEdgeDistanceE2(2, "e{2{2}}", D.Edge2);
        }
        else
        {
            R.AddEndDistanceA1(1, "a{2{1}}", D.ElementEnd);
            R.AddEndDistanceA1(2, "a{1{1}}", D.End1);
            R.AddEndDistanceA1(2, "a{1{2}}", D.End2);
            R.AddEndDistanceA1(2, "a{2{1}}", D.Edge1);
            R.AddEndDistanceA1(2, "a{2{1}}", D.Edge2);
        }
        return R;
    }
    static TResultsBoltsBendingPN90 PreparedBoltsPN90(double Mbd, double Mbk)
    {
        return Prepared<TResultsBoltsBendingPN90>(235, Mbd, Mbk, DefaultLap);
    }

    TBeamCalcPN90 CalcPN90;
    TBeamCalcEC3 CalcEC3;
};

} // namespace

// The default joint, one plate, category A: e = 270 - 35 = 235, M_b = 10 000 * 235 = 2 350 000.
TEST_F(RavimokCalculate, PN90BoltedSpliceOnePlate)
{
    PN90.Calculate();
    const TResultsBoltsBendingPN90& R = PN90.Results->BoltsResults();
    EXPECT_EQ(R.e_0, 235);
    EXPECT_EQ(R.M_0, 2350000);
    EXPECT_EQ(R.M_0_ser, 2350000);
    EXPECT_EQ(R.A1List1, (TDistanceList{{"a{2{1}}", 35}}));
    EXPECT_EQ(R.A1List2, (TDistanceList{{"a{1{1}}", 35}, {"a{1{2}}", 35}, {"a{2{1}}", 35}, {"a{2{1}}", 235}}));

    const TMomentBoltsPN90Input In = PN90.MomentBoltsInput();
    EXPECT_EQ(In.Planes, 1);
    EXPECT_EQ(In.t1, 10);
    EXPECT_EQ(In.t2, 10);
    EXPECT_EQ(In.A1Min1, 35);
    EXPECT_EQ(In.A1Min2, 35);

    TResultsBoltsBendingPN90 Oracle = PreparedBoltsPN90(2350000, 2350000);
    CalcPN90.CheckMomentBolts(0, 1, 5000, 10000, 2350000, 5000, 10000, 2350000, 0, 0, 215, 215, 10, 10, 35, 35,
                              GroupPN90(), Oracle);
    EXPECT_EQ(R, Oracle);

    // Net section: W = 130^2*10/6, A = 1300, edges 35 and 35.
    const TNetSectionPN90Input S = PN90.NetSectionInput();
    EXPECT_NEAR(S.W, 28166.67, 0.005);
    EXPECT_EQ(S.A, 1300);
    EXPECT_EQ((std::array<double, 5>{S.EdgeTop, S.EdgeBottom, S.M, S.V, S.N}),
              (std::array<double, 5>{35, 35, 2350000, 10000, 5000}));
    TResultsProfileWithHolesPN90 Net;
    Net.Clear();
    CalcPN90.CheckNetSection(GroupPN90(), Net, 5000, 10000, 2350000, 130, 10, 1300, 130.0 * 130 * 10 / 6, 35, 35,
                             215, 375);
    EXPECT_EQ(PN90.Results->NetSectionResults(), Net);
    EXPECT_EQ(PN90.Results->Ratios, (std::vector<double>{Oracle.Ratio, Net.MaxRatio()}));
    EXPECT_GT(Oracle.Ratio, 0);
    EXPECT_GT(Net.MaxRatio(), 0);

    // Category B also counts the serviceability ratio.
    PN90.Category = 1;
    PN90.Calculate();
    ASSERT_EQ(PN90.Results->Ratios.size(), 3u);
    EXPECT_EQ(PN90.Results->Ratios[1], PN90.Results->BoltsResults().RatioSer);
    EXPECT_EQ(PN90.Results->Nd, 5000);
    EXPECT_EQ(PN90.Results->Vk, 10000);
}

// Distinct values everywhere, so that any two arguments swapped give another record: element
// t2 12 and f_d 195, plate f_d 215 and R_m 375, a1 38, a2 36, l_s 80, loads all different.
TEST_F(RavimokCalculate, PN90ArgumentsInTheirPlaces)
{
    PN90.ElementThickness = 12;
    ElementSteel().Fd = 195;
    ElementSteel().Rm = 330;
    PN90.Bolts->EndDistance = 38;
    PN90.Bolts->EdgeDistance = 36;
    PN90.SpliceLength = 80;
    TBeamLoads& L = PN90.BeamLoads();
    L.Nd = 6000;
    L.Nk = 4000;
    L.Vd = 11000;
    L.Vk = 8000;
    L.Md = 100000;
    L.Mk = 200000;
    PN90.Calculate();
    // e = 270 - 36 = 234; M_b,d = 11 000*234 + 1e5; M_b,k = 8000*234 + 2e5.
    const double Mbd = 11000.0 * 234 + 100000, Mbk = 8000.0 * 234 + 200000;
    // Element: l_s - a2 = 44; plate: a1 38, h_p - a1 - a = 32, a2 36, l_p - a2 = 234.
    TResultsBoltsBendingPN90 Oracle = Prepared<TResultsBoltsBendingPN90>(234, Mbd, Mbk, {44, 38, 32, 36, 234});
    CalcPN90.CheckMomentBolts(0, 1, 4000, 8000, Mbk, 6000, 11000, Mbd, 0, 0, 195, 215, 12, 10, 44, 32, GroupPN90(),
                              Oracle);
    EXPECT_EQ(PN90.Results->BoltsResults(), Oracle);

    TResultsProfileWithHolesPN90 Net;
    Net.Clear();
    CalcPN90.CheckNetSection(GroupPN90(), Net, 6000, 11000, Mbd, 130, 10, 1300, 130.0 * 130 * 10 / 6, 32, 38, 215,
                             375);
    EXPECT_EQ(PN90.Results->NetSectionResults(), Net);
}

// Two plates: two shear planes bearing with 2 t_p; each plate's net section takes half.
TEST_F(RavimokCalculate, PN90TwoPlates)
{
    PN90.OneSided = false;
    PN90.Calculate();
    TResultsBoltsBendingPN90 Oracle = PreparedBoltsPN90(2350000, 2350000);
    CalcPN90.CheckMomentBolts(0, 2, 5000, 10000, 2350000, 5000, 10000, 2350000, 0, 0, 215, 215, 10, 20, 35, 35,
                              GroupPN90(), Oracle);
    EXPECT_EQ(PN90.Results->BoltsResults(), Oracle);
    const TNetSectionPN90Input S = PN90.NetSectionInput();
    EXPECT_EQ((std::array<double, 3>{S.M, S.V, S.N}), (std::array<double, 3>{1175000, 5000, 2500}));
    TResultsProfileWithHolesPN90 Net;
    Net.Clear();
    CalcPN90.CheckNetSection(GroupPN90(), Net, 2500, 5000, 1175000, 130, 10, 1300, 130.0 * 130 * 10 / 6, 35, 35, 215,
                             375);
    EXPECT_EQ(PN90.Results->NetSectionResults(), Net);
}

// A pinned joint: both checks without moment, the record keeps the lever arm and the moments.
TEST_F(RavimokCalculate, FullPinChecksWithoutMoment)
{
    PN90.Bolts->IsFullPinned = true;
    PN90.Calculate();
    TResultsBoltsBendingPN90 Oracle = PreparedBoltsPN90(2350000, 2350000);
    CalcPN90.CheckMomentBolts(0, 1, 5000, 10000, 0, 5000, 10000, 0, 0, 0, 215, 215, 10, 10, 35, 35, GroupPN90(),
                              Oracle);
    EXPECT_EQ(PN90.Results->BoltsResults(), Oracle);
    EXPECT_EQ(PN90.Results->BoltsResults().e_0, 235);
    EXPECT_EQ(PN90.Results->BoltsResults().M_0, 2350000);
    EXPECT_EQ(PN90.NetSectionInput().M, 0);

    EC3.Bolts->IsFullPinned = true;
    const TMomentBoltsEC3Input In = EC3.MomentBoltsInput();
    EXPECT_EQ(In.M, 0);
    EXPECT_EQ(In.MSer, 0);
    EC3.Calculate();
    EXPECT_EQ(EC3.Results->BoltsResults().M_0, 2350000);
}

// The welded splice (b 100, a 5, l 100): c = 50 without the web weld, (100^2*5 + 5*100*102.5)/1500
// = 67.5 with it; e_w = 270 - (100 - c); the weld takes the smaller f_d.
TEST_F(RavimokCalculate, PN90WeldedSplice)
{
    PN90.Fastening = fsWelded;
    ElementSteel().Fd = 195;
    struct TCase
    {
        bool WebWeld;
        bool OneSided;
        double N, V, e, M;
    };
    const TCase Cases[] = {
        {false, true, 5000, 10000, 220, 2200000},
        {false, false, 2500, 5000, 220, 1100000},
        {true, true, 5000, 10000, 237.5, 2375000},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << Case.WebWeld << Case.OneSided);
        PN90.SpliceWelds->WithWebWeld = Case.WebWeld;
        PN90.OneSided = Case.OneSided;
        const TWeldForces F = PN90.SpliceWeldForces();
        EXPECT_DOUBLE_EQ(F.e, Case.e);
        EXPECT_EQ((std::array<double, 2>{F.N, F.V}), (std::array<double, 2>{Case.N, Case.V}));
        EXPECT_DOUBLE_EQ(F.M, Case.M);
        PN90.Calculate();
        TResultsWeldsFilletPN90 Oracle;
        Oracle.Clear();
        Oracle.e = Case.e;
        Oracle.M_0 = Case.M;
        CalcPN90.CheckFilletWeldsDirectional(*PN90.SpliceWelds, Oracle, Case.N, Case.V, Case.M, 195);
        EXPECT_EQ(PN90.Results->SpliceWeldResults(), Oracle);
        EXPECT_EQ(PN90.Results->Ratios, (std::vector<double>{Oracle.Ratio}));
        EXPECT_EQ(PN90.Results->FrontWeldResults(), TResultsWeldsFilletPN90{}) << "never written: not even cleared";
    }
}

// The front joint, lever l_p = 270: the share k of the forces by weld type, plates and outer welds.
TEST_F(RavimokCalculate, FrontJointShares)
{
    struct TCase
    {
        uint8_t Kind;
        bool OneSided;
        bool OnlyExternal;
        double k, N, V, M;
    };
    const TCase Cases[] = {
        {0, true, false, 0.5, 2500, 5000, 1350000},   {0, false, false, 0.25, 1250, 2500, 675000},
        {0, false, true, 0.5, 2500, 5000, 1350000},   {1, true, false, 1, 5000, 10000, 2700000},
        {1, false, false, 0.5, 2500, 5000, 1350000},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << int(Case.Kind) << Case.OneSided << Case.OnlyExternal);
        for (TRavimok* J : Joints())
        {
            J->JointType = jtFront;
            J->FrontWeld->SetWeldType(Case.Kind);
            J->OneSided = Case.OneSided;
            J->OnlyExternalWelds = Case.OnlyExternal;
            J->UpdateGeometry();
            const TWeldForces F = J->FrontWeldForces();
            EXPECT_EQ((std::array<double, 5>{F.k, F.N, F.V, F.e, F.M}),
                      (std::array<double, 5>{Case.k, Case.N, Case.V, 270, Case.M}));
            J->Calculate();
        }
        TResultsWeldsFilletPN90 P;
        P.Clear();
        P.e = 270;
        P.M_0 = Case.M;
        if (Case.Kind == 0)
            CalcPN90.CheckFilletWeldsDirectional(*PN90.FrontWeld, P, Case.N, Case.V, Case.M, 215);
        else
            CalcPN90.CheckFilletWelds(*PN90.FrontWeld, P, Case.N, Case.V, Case.M, 215);
        EXPECT_EQ(PN90.Results->FrontWeldResults(), P);
        EXPECT_EQ(PN90.Results->Ratios, (std::vector<double>{P.Ratio}));

        TResultsWeldsFilletEC3 E;
        E.Clear();
        E.e = 270;
        E.M_0 = Case.M;
        // The default steel of the EN classes, grade St3SX: f_u 375, and beta_w 1.0 as a grade the
        // correlation table does not list.
        if (Case.Kind == 0)
            CalcEC3.CheckFilletWeldsDirectional(*EC3.FrontWeld, E, Case.N, Case.V, Case.M, 375, 1.0, 1.25);
        else
            CalcEC3.CheckFilletWelds(*EC3.FrontWeld, E, Case.N, Case.V, Case.M, 375, 1.0, 1.25);
        EXPECT_EQ(EC3.Results->FrontWeldResults(), E);
        EXPECT_EQ(EC3.Results->Ratios, (std::vector<double>{E.Ratio}));
        // The bolt and net-section records stay cleared.
        TResultsBoltsBendingPN90 ClearBolts;
        ClearBolts.Clear();
        EXPECT_EQ(PN90.Results->BoltsResults(), ClearBolts);
    }
}

// EN bolted splice: the distances under their EN names, the arguments, the governing ratio that
// counts the resultant, t_p kept with two plates.
TEST_F(RavimokCalculate, EC3BoltedSplice)
{
    EC3.ElementThickness = 12;
    static_cast<TSteelMaterialEC3&>(*EC3.ElementMaterial).Fu = 340;
    EC3.Calculate();
    const TResultsBoltsBendingEC3& R = EC3.Results->BoltsResults();
    EXPECT_EQ(R.NameId1, 295);
    EXPECT_EQ(R.PictureId1, 1236);
    EXPECT_EQ(R.NameId2, 119);
    EXPECT_EQ(R.PictureId2, 354);
    EXPECT_EQ(R.E2List1, (TDistanceList{{"e{2{1}}", 35}}));
    EXPECT_EQ(R.E1List2, (TDistanceList{{"e{1{1}}", 35}, {"e{1{2}}", 35}}));
    EXPECT_EQ(R.E2List2, (TDistanceList{{"e{2{1}}", 35}, {"e{2{2}}", 235}}));
    EXPECT_TRUE(R.A1List1.empty() && R.A1List2.empty());

    const TMomentBoltsEC3Input In = EC3.MomentBoltsInput();
    EXPECT_EQ((std::array<double, 4>{In.DistX1, In.DistX2, In.DistZ2, In.DistZ1}),
              (std::array<double, 4>{35, 35, 35, 1e9}));
    EXPECT_EQ((std::array<double, 2>{In.t1, In.t2}), (std::array<double, 2>{12, 10}));
    EXPECT_EQ((std::array<double, 3>{In.GammaM2, In.GammaM3, In.GammaM3ser}), (std::array<double, 3>{1.25, 1.25, 1.1}));

    TResultsBoltsBendingEC3 Oracle = Prepared<TResultsBoltsBendingEC3>(235, 2350000, 2350000, DefaultLap);
    // Element 1: t 12, f_u 340; element 2 (the plate): t 10, f_u 375.
    CalcEC3.CheckMomentBolts(0, 1, 5000, 10000, 2350000, 5000, 10000, 2350000, 0, 0, 340, 375, 12, 10, 1e9, 35, 35,
                             35, 1.25, 1.25, 1.1, GroupEC3(), Oracle);
    EXPECT_EQ(R, Oracle);
    // No net section under this code; the governing ratio counts the resultant too.
    EXPECT_EQ(EC3.Results->Ratios, (std::vector<double>{Oracle.GoverningRatio()}));
    EXPECT_GE(Oracle.GoverningRatio(), Oracle.Ratio);

    EC3.Category = 1;
    EC3.Calculate();
    EXPECT_EQ(EC3.Results->Ratios,
              (std::vector<double>{R.GoverningRatio(), R.GoverningRatioSer()}));

    // Distinct distances, so that the four distance arguments cannot trade places unseen:
    // e1 38, e2 36, l_s 80 give e{2{1}} 44 (element), e{1{2}} 32, e{2{2}} 234.
    EC3.Category = 0;
    EC3.Bolts->EndDistance = 38;
    EC3.Bolts->EdgeDistance = 36;
    EC3.SpliceLength = 80;
    EC3.Calculate();
    const TMomentBoltsEC3Input D = EC3.MomentBoltsInput();
    EXPECT_EQ((std::array<double, 4>{D.DistZ1, D.DistZ2, D.DistX1, D.DistX2}), (std::array<double, 4>{1e9, 32, 44, 36}));
    TResultsBoltsBendingEC3 Distinct = Prepared<TResultsBoltsBendingEC3>(234, 2340000, 2340000, {44, 38, 32, 36, 234});
    CalcEC3.CheckMomentBolts(0, 1, 5000, 10000, 2340000, 5000, 10000, 2340000, 0, 0, 340, 375, 12, 10, 1e9, 32, 44,
                             36, 1.25, 1.25, 1.1, GroupEC3(), Distinct);
    EXPECT_EQ(R, Distinct);

    // Two plates: two shear planes, the bearing thickness still t_p.
    EC3.Category = 0;
    EC3.OneSided = false;
    EXPECT_EQ(EC3.MomentBoltsInput().t2, 10);
    EXPECT_EQ(EC3.MomentBoltsInput().Planes, 2);
}

// EN welds take the smaller f_u and the larger beta_w of the two steels: an S 235 element with an
// S 355 plate gives f_u 360 and beta_w 0.90. The butt weld reads the stored moment.
TEST_F(RavimokCalculate, EC3WeldsTakeTheWeakerSteelAndTheLargerBeta)
{
    EC3.Plate->Material->SetGrade(30); // S 355
    EC3.ElementMaterial->SetGrade(28); // S 235
    const TWeldStrengthEC3 S = EC3.WeldStrength();
    EXPECT_EQ(S.fu, 360);
    EXPECT_EQ(S.BetaW, 0.9);
    EXPECT_EQ(S.GammaM2, 1.25);

    EC3.Fastening = fsWelded;
    EC3.Calculate();
    TResultsWeldsFilletEC3 Oracle;
    Oracle.Clear();
    Oracle.e = 270 - (100 - 67.5);
    Oracle.M_0 = 10000 * Oracle.e;
    CalcEC3.CheckFilletWeldsDirectional(*EC3.SpliceWelds, Oracle, 5000, 10000, Oracle.M_0, 360, 0.9, 1.25);
    EXPECT_EQ(EC3.Results->SpliceWeldResults(), Oracle);
    EXPECT_EQ(EC3.Results->Ratios, (std::vector<double>{Oracle.Ratio}));

    EC3.JointType = jtFront;
    EC3.FrontWeld->SetWeldType(1);
    EC3.UpdateGeometry();
    EC3.Calculate();
    EXPECT_EQ(EC3.Results->FrontWeldResults().M_0, 2700000);
    EXPECT_GT(EC3.Results->FrontWeldResults().sigma_M, 0) << "the moment was read from the record";
    TResultsWeldsFilletEC3 Cleared;
    Cleared.Clear();
    EXPECT_EQ(EC3.Results->SpliceWeldResults(), Cleared);
}

// What cannot be calculated is refused before any check: one problem naming the field, no ratio,
// the joint unchanged.
TEST_F(RavimokCalculate, RefusalsNameTheFieldAndChangeNothing)
{
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    struct TCase
    {
        const char* Name;
        bool EN;
        std::function<void(TRavimok&)> Break;
        const char* Field;
    };
    const TCase Cases[] = {
        {"t_p 0", false, [](TRavimok& J) { J.Plate->SetPlateThickness(0); }, "Plate.Thickness"},
        {"t2 0", false, [](TRavimok& J) { J.ElementThickness = 0; }, "ElementThickness"},
        {"l_s -5", true, [](TRavimok& J) { J.SpliceLength = -5; }, "SpliceLength"},
        {"splice throat 0", false,
         [](TRavimok& J) {
             J.Fastening = fsWelded;
             J.SpliceWelds->Throat = 0;
         },
         "SpliceWelds.Throat"},
        {"front throat 0", true,
         [](TRavimok& J) {
             J.JointType = jtFront;
             J.FrontWeld->Throat = 0;
         },
         "FrontWeld.Throat"},
        {"rows 0", false, [](TRavimok& J) { J.Bolts->Rows = 0; }, "Bolts.Rows"},
        // Two columns 60 apart from a2 35 need 95 of the 70 mm lap: the last holes lie beyond
        // the element's end (-25 < d0/2).
        {"bolts beyond the lap", true, [](TRavimok& J) { J.Bolts->Cols = 2; }, "SpliceLength"},
        {"bolts beyond the lap, PN-90", false, [](TRavimok& J) { J.Bolts->Cols = 2; }, "SpliceLength"},
        {"end distance 0", true, [](TRavimok& J) { J.Bolts->EndDistance = 0; }, "Bolts.EndDistance"},
        {"gamma M2 0", true, [](TRavimok& J) { static_cast<TRavimokEC3&>(J).GammaM2 = 0; }, "GammaM2"},
        {"NaN load", false, [&](TRavimok& J) { J.BeamLoads().Vd = NaN; }, "Loads.Vd"},
        {"plate f_d 0", false, [](TRavimok& J) { static_cast<TSteelMaterialPN90&>(*J.Plate->Material).Fd = 0; },
         "Plate.Material.Fd"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        std::unique_ptr<TRavimok> J;
        if (Case.EN)
            J = std::make_unique<TRavimokEC3>();
        else
            J = std::make_unique<TRavimokPN90>();
        J->Calculate();
        ASSERT_FALSE(J->BaseResults().Ratios.empty());
        Case.Break(*J);
        TMemoryStream Before;
        J->WriteTo(Before);
        try
        {
            J->Calculate();
            ADD_FAILURE() << "not refused";
        }
        catch (const TCalculationInputError& E)
        {
            ASSERT_EQ(E.Problems.size(), 1u);
            EXPECT_EQ(E.Problems[0].Field, Case.Field);
        }
        EXPECT_TRUE(J->BaseResults().Ratios.empty());
        TMemoryStream After;
        J->WriteTo(After);
        EXPECT_EQ(After.Bytes(), Before.Bytes());
    }
    // The defaults are not refused; negative forces are valid.
    PN90.BeamLoads().Nd = -5000;
    PN90.BeamLoads().Md = -1e6;
    EXPECT_TRUE(PN90.CalculationInputProblems().empty());
    EXPECT_TRUE(EC3.CalculationInputProblems().empty());
}

// A bolted run followed by a front run leaves nothing of the bolts behind; zero loads give zero
// ratios.
TEST_F(RavimokCalculate, EachRunStartsFromACleanRecord)
{
    PN90.Calculate();
    PN90.JointType = jtFront;
    PN90.UpdateGeometry();
    PN90.Calculate();
    TResultsBoltsBendingPN90 Bolts;
    Bolts.Clear();
    TResultsProfileWithHolesPN90 Net;
    Net.Clear();
    EXPECT_EQ(PN90.Results->BoltsResults(), Bolts);
    EXPECT_EQ(PN90.Results->NetSectionResults(), Net);
    EXPECT_EQ(PN90.Results->Ratios.size(), 1u);

    TBeamLoads& L = EC3.BeamLoads();
    L.Nd = L.Vd = L.Md = L.Nk = L.Vk = L.Mk = 0;
    EC3.Calculate();
    EXPECT_EQ(EC3.Results->Ratios, (std::vector<double>{0}));
}
