// The splice calculation of both codes on the cases around the fixture: the force split, the
// full pin, the categories, the partial factors, the refusals and the ratio list's order.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "GlobalsFixture.h"
#include "Mendrit.h"
#include "SpliceFixtureR.h"

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

class CalculateCases : public TGlobalsFixture
{
};

TEST_F(CalculateCases, WithoutFlangePlatesTheWebTakesEverything)
{
    // PN-90: N = 30 kN goes to the web whole, M = 40 kNm too: M_g = 80*0.07 + 40 = 45.6 kNm.
    auto P = SpliceFixtureR<TMendritPN90>(30e3);
    P->FlangePlates = false;
    P->Calculate();
    auto E = SpliceFixtureR<TMendritEC3>(30e3);
    E->FlangePlates = false;
    E->Calculate();
    for (TMendrit* C : {static_cast<TMendrit*>(P.get()), static_cast<TMendrit*>(E.get())})
    {
        const TResultsMendrit& R = C->BaseResults();
        for (size_t i = 0; i < 2; ++i)
        {
            EXPECT_EQ(R.WebMomentD[i], 40e6);
            EXPECT_EQ(R.WebMomentK[i], 40e6);
            EXPECT_EQ(R.FlangeMomentD[i], 0);
            EXPECT_EQ(R.FlangeMomentK[i], 0);
            EXPECT_EQ(R.WebArea[i], 0);
            EXPECT_EQ(R.FlangeArea[i], 0);
            EXPECT_EQ(R.WebAxialForce[i], 0);
        }
        // Two bolt checks of the web side per member, nothing of the flanges.
        EXPECT_EQ(R.UpperPlateNetSection(1).MaxRatio(), 0);
        EXPECT_EQ(R.LowerPlateNetSection(1).MaxRatio(), 0);
        EXPECT_TRUE(R.UpperBoltsResult(0).A1List1.empty() && R.UpperBoltsResult(0).E1List1.empty());
        EXPECT_EQ(R.UpperWeldsResult(0).M_0, 0);
    }
    EXPECT_NEAR(P->Results->WebBoltsPN90(0).M_0, 45.6e6, 1e-3);
    EXPECT_NEAR(E->Results->WebBoltsEC3(0).M_0, 45.6e6, 1e-3);
    // The web bolts of PN-90 share the whole 30 kN among four bolts: 7.5 kN each.
    EXPECT_NEAR(std::fabs(P->Results->WebBoltsPN90(0).S_N), 7.5e3, 1e-6);
    EXPECT_EQ(P->Results->UpperBoltsPN90(0).Ratio, 0);
    EXPECT_EQ(E->Results->UpperBoltsEC3(0).Ratio, 0);
}

TEST_F(CalculateCases, WebShareOfTheMomentFollowsTheInertia)
{
    // A welded I of h 320, t_w 10, t_f 10 and b chosen so that the flanges hold four times the
    // web's I_w = 10*300^3/12 = 22.5e6 mm4: 2*(b*10^3/12 + b*10*155^2) = 90e6 gives
    // b = 187.24 mm and I_w/I_y = 0.2. M_d = 100 kNm, N = 60 kN: 20 kNm to the web, 80 to
    // the flanges, flange forces 80/0.32 + 20 = 270 kN above and 20 - 250 = -230 kN below,
    // apart by 2*M_f/h = 500 kN.
    const double b = 90e6 / (2 * (1000.0 / 12 + 10 * 155.0 * 155.0));
    const auto Shape = [b](TMendrit& C) {
        for (auto& S : C.Beams)
        {
            S->Series = 26;
            S->Height = 320;
            S->WebThickness = 10;
            S->FlangeWidth = S->FlangeWidth2 = b;
            S->FlangeThickness = S->FlangeThickness2 = 10;
            S->RootRadius = 0;
        }
    };
    auto P = SpliceFixtureR<TMendritPN90>(60e3, 80e3, 100e6);
    Shape(*P);
    ASSERT_NEAR(P->Beams[0]->WebInertia() / P->Beams[0]->InertiaY(), 0.2, 1e-12);
    P->Calculate();
    auto E = SpliceFixtureR<TMendritEC3>(60e3, 80e3, 100e6);
    Shape(*E);
    E->Calculate();
    for (TMendrit* C : {static_cast<TMendrit*>(P.get()), static_cast<TMendrit*>(E.get())})
    {
        const TResultsMendrit& R = C->BaseResults();
        EXPECT_NEAR(R.WebMomentD[1], 20e6, 1e-3);
        EXPECT_NEAR(R.FlangeMomentD[1], 80e6, 1e-3);
        EXPECT_NEAR(R.FlangeMomentK[1], 80e6, 1e-3);
    }
    // PN-90 keeps sigma = |F|/A_t on the plate, A_t = 130*10 = 1300 mm2.
    const TResultsMendritPN90& RP = *P->Results;
    EXPECT_NEAR(RP.UpperPlateNetSectionPN90(0).sigma * 1300, 270e3, 1e-3);
    EXPECT_NEAR(RP.LowerPlateNetSectionPN90(0).sigma * 1300, 230e3, 1e-3);
    // EN: tension on N_u,Rd = 222.91 kN, compression on the gross N_c,Rd = 305.50 kN.
    const TResultsMendritEC3& RE = *E->Results;
    EXPECT_NEAR(RE.UpperPlateNetSectionEC3(0).Ratio, 270e3 / 222912, 1e-9);
    EXPECT_NEAR(RE.LowerPlateNetSectionEC3(0).Ratio, 230e3 / 305500, 1e-9);
    // The PN-90 area split: A_w = 300*10 (no root radius), the flanges (A - A_w)/2 each, and
    // the web's share of N kept for the report only.
    EXPECT_NEAR(RP.WebArea[0], 3000, 1e-9);
    EXPECT_NEAR(RP.FlangeArea[0], 10 * b, 1e-9);
    EXPECT_NEAR(RP.WebAxialForce[0], 60e3 * 3000 / (3000 + 20 * b), 1e-6);
    EXPECT_EQ(RE.WebArea[0], 0);
}

TEST_F(CalculateCases, FullPinTakesTheMomentOffTheBoltsOnly)
{
    auto P = SpliceFixtureR<TMendritPN90>();
    auto PinP = SpliceFixtureR<TMendritPN90>();
    auto E = SpliceFixtureR<TMendritEC3>();
    auto PinE = SpliceFixtureR<TMendritEC3>();
    for (TMendrit* C : {static_cast<TMendrit*>(PinP.get()), static_cast<TMendrit*>(PinE.get())})
        for (auto& G : C->WebBolts)
            G->IsFullPinned = true;
    for (TMendrit* C : {static_cast<TMendrit*>(P.get()), static_cast<TMendrit*>(PinP.get()),
                        static_cast<TMendrit*>(E.get()), static_cast<TMendrit*>(PinE.get())})
        C->Calculate();

    // PN-90: the bolts see V alone, 80/4 = 20 kN each over S_Rb1 = 49.665 kN; the record keeps
    // M_g = 11.5087 kNm, and both net sections and the block tearing stay as they were.
    const TResultsBoltsBendingPN90& B = PinP->Results->WebBoltsPN90(0);
    EXPECT_EQ(B.S_Mx, 0);
    EXPECT_EQ(B.S_Mz, 0);
    EXPECT_NEAR(B.S, 20e3, 1e-6);
    EXPECT_NEAR(B.M_0, 11.5087e6, 100);
    EXPECT_TRUE(PinP->Results->WebPlateNetSectionPN90(0) == P->Results->WebPlateNetSectionPN90(0));
    EXPECT_TRUE(PinP->Results->BeamNetSectionPN90(1) == P->Results->BeamNetSectionPN90(1));
    EXPECT_TRUE(PinP->Results->BeamBlockTearingPN90(1) == P->Results->BeamBlockTearingPN90(1));
    EXPECT_NEAR(PinP->Results->Ratios[0], 20e3 / 49665, 5e-4);
    EXPECT_EQ(PinP->Results->Ratios[1], P->Results->Ratios[1]);

    // EN: F_Ed = 20 kN over F_b,Rd1 = 53.07 kN.
    const TResultsBoltsBendingEC3& BE = PinE->Results->WebBoltsEC3(0);
    EXPECT_EQ(BE.F_Mx_Ed, 0);
    EXPECT_EQ(BE.F_Mz_Ed, 0);
    EXPECT_NEAR(BE.M_0, 11.5087e6, 100);
    EXPECT_NEAR(BE.F_Ed, 20e3, 1e-6);
    EXPECT_TRUE(PinE->Results->PlateBlockTearingEC3(0) == E->Results->PlateBlockTearingEC3(0));
    for (size_t k = 1; k < E->Results->Ratios.size(); ++k)
    {
        if (k != 7)
        {
            EXPECT_EQ(PinE->Results->Ratios[k], E->Results->Ratios[k]) << "entry " << k;
        }
    }
}

TEST_F(CalculateCases, PartialFactorsReachOnlyTheirChecks)
{
    // Category B: each bolt group adds its design and service entries. gamma_M3,ser moves the
    // service entries only; gamma_M1 nothing.
    const auto Run = [](double GammaM3ser, double GammaM1) {
        auto C = SpliceFixtureR<TMendritEC3>();
        C->Category = 1;
        C->GammaM3ser = GammaM3ser;
        C->GammaM1 = GammaM1;
        C->Calculate();
        return C;
    };
    auto A = Run(1.1, 1.0);
    auto B = Run(1.3, 1.0);
    auto M1 = Run(1.1, 2.0);
    EXPECT_TRUE(*A->Results == *M1->Results);
    // Per member: web bolts, web bolts service, plate and beam-web block tearing, then per
    // flange its bolts, their service entry and the plate section.
    const std::vector<bool> Moves = {false, true, false, false, false, true, false, false, true, false};
    ASSERT_EQ(A->Results->Ratios.size(), 2 * Moves.size());
    for (size_t k = 0; k < A->Results->Ratios.size(); ++k)
        EXPECT_EQ(A->Results->Ratios[k] != B->Results->Ratios[k], Moves[k % Moves.size()]) << "entry " << k;
    // The service entry is the slip under characteristic loads: F_s,Rd,ser scales with
    // 1/gamma_M3,ser.
    EXPECT_NEAR(B->Results->WebBoltsEC3(0).Fs_Rd_ser * 1.3, A->Results->WebBoltsEC3(0).Fs_Rd_ser * 1.1, 1e-6);
    EXPECT_TRUE(A->Results->UpperPlateNetSectionEC3(1) == B->Results->UpperPlateNetSectionEC3(1));
    EXPECT_TRUE(A->Results->BeamBlockTearingEC3(1) == B->Results->BeamBlockTearingEC3(1));
}

// The expected ratio list of one member, record field by record field, in the order the
// calculation appends them.
TEST_F(CalculateCases, EnRatioListFollowsTheJoints)
{
    struct TCase
    {
        bool WebWelded, FlangePlates;
        uint8_t Category;
    };
    const TCase Cases[] = {{false, true, 0}, {false, true, 1}, {true, true, 0}, {false, false, 0},
                           {true, false, 1}, {true, true, 1}, {false, false, 1}};
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << Case.WebWelded << Case.FlangePlates << int(Case.Category));
        auto C = SpliceFixtureR<TMendritEC3>(30e3);
        C->FlangePlates = Case.FlangePlates;
        C->Category = Case.Category;
        for (size_t i = 0; i < 2; ++i)
        {
            C->WebJoint[i] = Case.WebWelded ? jtWelded : jtBolted;
            // The lower plate of member 0 welded, so that both flange kinds appear.
            C->LowerJoint[i] = i == 0 ? jtWelded : jtBolted;
        }
        C->Calculate();
        const TResultsMendritEC3& R = *C->Results;
        std::vector<double> Expected;
        for (int m = 0; m < 2; ++m)
        {
            const auto Bolts = [&](const TResultsBoltsBendingEC3& B, bool Web) {
                Expected.push_back(Web ? B.GoverningRatio() : B.Ratio);
                if (Case.Category == 1)
                    Expected.push_back(Web ? B.GoverningRatioSer() : B.RatioSer);
            };
            if (Case.WebWelded)
                Expected.push_back(std::max(R.WebWeldsEC3(m).Ratio, R.WebWeldsEC3(m).RatioPerp));
            else
            {
                Bolts(R.WebBoltsEC3(m), true);
                Expected.push_back(R.PlateBlockTearingEC3(m).Ratio);
                Expected.push_back(R.BeamBlockTearingEC3(m).Ratio);
            }
            if (!Case.FlangePlates)
                continue;
            Bolts(R.UpperBoltsEC3(m), false);
            Expected.push_back(R.UpperPlateNetSectionEC3(m).Ratio);
            if (m == 0)
                Expected.push_back(R.LowerWeldsEC3(m).Ratio);
            else
            {
                Bolts(R.LowerBoltsEC3(m), false);
                Expected.push_back(R.LowerPlateNetSectionEC3(m).Ratio);
            }
        }
        EXPECT_EQ(R.Ratios, Expected);
        for (double Ratio : R.Ratios)
            EXPECT_GT(Ratio, 0);
    }
}

TEST_F(CalculateCases, EnCategoryCKeepsTheNetSectionOfThePlateBelowYield)
{
    // Category C adds N_net,Rd = A_net*f_y/gamma_M0 = 860*235 = 202.10 kN, below N_u,Rd =
    // 222.91 kN: the upper plate's 126.264 kN gives 0.6248; the lower plate in compression
    // keeps its gross N_c,Rd = 305.50 kN.
    auto C = SpliceFixtureR<TMendritEC3>();
    C->Category = 2;
    C->Calculate();
    const TResultsMendritEC3& R = *C->Results;
    EXPECT_NEAR(R.UpperPlateNetSectionEC3(0).N_t_Rd, 202100, 1e-6);
    EXPECT_NEAR(R.UpperPlateNetSectionEC3(0).Ratio, 126264 / 202100.0, 5e-4);
    EXPECT_NEAR(R.LowerPlateNetSectionEC3(0).N_t_Rd, 305500, 1e-6);
    EXPECT_NEAR(R.LowerPlateNetSectionEC3(0).Ratio, 126264 / 305500.0, 5e-4);
}

TEST_F(CalculateCases, EnWeldedWebTakesTheWholeAxialForce)
{
    // Two web plates welded: each plate's weld check receives f*N = 0.5*300 kN, its moment
    // f*(V*e_w + M_w) kept in the record.
    auto C = SpliceFixtureR<TMendritEC3>(300e3, 0, 0);
    C->WebJoint = {jtWelded, jtWelded};
    C->Calculate();
    const TResultsWeldsFilletEC3& W = C->Results->WebWeldsEC3(0);
    EXPECT_EQ(W.M_0, 0);
    EXPECT_NEAR(W.tau_N * W.A_s, 150e3, 1e-3);
}

TEST_F(CalculateCases, ZeroLoadGivesZeroRatios)
{
    for (uint8_t Category : {uint8_t(0), uint8_t(1), uint8_t(2)})
    {
        SCOPED_TRACE(int(Category));
        auto P = SpliceFixtureR<TMendritPN90>(0, 0, 0);
        auto E = SpliceFixtureR<TMendritEC3>(0, 0, 0);
        for (TMendrit* C : {static_cast<TMendrit*>(P.get()), static_cast<TMendrit*>(E.get())})
        {
            C->Category = Category;
            C->WebJoint[1] = jtWelded;
            C->UpperJoint[1] = jtWelded;
            C->Calculate();
            const TResultsMendrit& R = C->BaseResults();
            ASSERT_FALSE(R.Ratios.empty());
            for (double Ratio : R.Ratios)
                EXPECT_EQ(Ratio, 0);
            EXPECT_EQ(R.MaxRatio(), 0);
        }
    }
}

TEST_F(CalculateCases, NegativeForcesAreCheckedOnTheirMagnitudes)
{
    // Reversing N, V and M mirrors every force: the same ratios, upper and lower flange
    // swapped.
    for (int Code = 0; Code < 2; ++Code)
    {
        SCOPED_TRACE(Code);
        std::unique_ptr<TMendrit> Plus, Minus;
        if (Code == 0)
        {
            Plus = SpliceFixtureR<TMendritPN90>(30e3);
            Minus = SpliceFixtureR<TMendritPN90>(-30e3, -80e3, -40e6);
        }
        else
        {
            Plus = SpliceFixtureR<TMendritEC3>(30e3);
            Minus = SpliceFixtureR<TMendritEC3>(-30e3, -80e3, -40e6);
        }
        Plus->Calculate();
        Minus->Calculate();
        const auto& A = Plus->BaseResults().Ratios;
        const auto& B = Minus->BaseResults().Ratios;
        ASSERT_EQ(A.size(), B.size());
        for (double Ratio : B)
            EXPECT_TRUE(std::isfinite(Ratio) && Ratio > 0);
        // The web bolts see the same resultant.
        EXPECT_NEAR(A[0], B[0], 1e-12);
    }
}

TEST_F(CalculateCases, BadInputIsRefusedAndClearsTheResults)
{
    struct TCase
    {
        const char* Name;
        std::function<void(TMendrit&)> Spoil;
        std::vector<std::string> PN90, EC3; // the fields refused by each code
    };
    const std::vector<TCase> Cases = {
        {"NaN force", [](TMendrit& C) { C.SpliceLoads().SetMemberDesign(1, 0, NaN, 40e6); },
         {"Member 1: Loads.Vd"}, {"Member 1: Loads.Vd"}},
        {"infinite moment", [](TMendrit& C) { C.SpliceLoads().SetMemberCharacteristic(0, 0, 80e3, INFINITY); },
         {"Member 0: Loads.Mk"}, {"Member 0: Loads.Mk"}},
        {"no gap", [](TMendrit& C) { C.Gap = 0; }, {"Gap"}, {"Gap"}},
        {"one web bolt", [](TMendrit& C) {
             C.WebBolts[0]->SetRows(1);
             C.WebBolts[0]->SetCols(1);
         },
         {"Member 0: WebBolts.Rows"}, {"Member 0: WebBolts.Rows"}},
        {"flange bolts on an angle", [](TMendrit& C) { C.Beams[0]->Family = 4; },
         {"Member 0: Beam.Family"}, {"Member 0: Beam.Family"}},
        {"a welded web without throat", [](TMendrit& C) {
             C.WebJoint[1] = jtWelded;
             C.WebWelds[1]->Throat = 0;
         },
         {"Member 1: WebWelds.Throat"}, {"Member 1: WebWelds.Throat"}},
        {"a section without flanges above its height", [](TMendrit& C) { C.Beams[1]->Height = 20; },
         {"Member 1: Beam.Height"}, {"Member 1: Beam.Height"}},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        for (int Code = 0; Code < 2; ++Code)
        {
            std::unique_ptr<TMendrit> C;
            if (Code == 0)
                C = SpliceFixtureR<TMendritPN90>();
            else
                C = SpliceFixtureR<TMendritEC3>();
            C->Calculate();
            ASSERT_FALSE(C->BaseResults().Ratios.empty());
            Case.Spoil(*C);
            const TMemberForces Before = C->SpliceLoads().MemberForces(1);
            const std::vector<std::string> Fields = RefusedFields(*C);
            EXPECT_EQ(Fields, Code == 0 ? Case.PN90 : Case.EC3);
            // Nothing of the good run is left, the loads are as they were.
            EXPECT_TRUE(C->BaseResults().Ratios.empty());
            EXPECT_EQ(C->BaseResults().Vd[0], 0);
            EXPECT_EQ(C->BaseResults().WebBoltsResult(0).PictureId1, 0);
            const TMemberForces After = C->SpliceLoads().MemberForces(1);
            EXPECT_EQ(std::isnan(Before.Design.V), std::isnan(After.Design.V));
            if (!std::isnan(Before.Design.V))
            {
                EXPECT_EQ(Before.Design.V, After.Design.V);
            }
        }
    }
}

TEST_F(CalculateCases, EnFactorsMustBePositiveAndFinite)
{
    auto C = SpliceFixtureR<TMendritEC3>();
    C->GammaM0 = 0;
    C->GammaM2 = NaN;
    C->GammaM3 = -1;
    C->GammaM3ser = INFINITY;
    C->GammaM1 = 0; // not used by the calculation: not refused
    EXPECT_EQ(RefusedFields(*C), (std::vector<std::string>{"GammaM0", "GammaM2", "GammaM3", "GammaM3ser"}));
    EXPECT_TRUE(C->Results->Ratios.empty());
}

TEST_F(CalculateCases, EnRunsAreRepeatable)
{
    auto A = SpliceFixtureR<TMendritEC3>();
    auto B = SpliceFixtureR<TMendritEC3>();
    A->Calculate();
    B->Calculate();
    B->Calculate();
    EXPECT_TRUE(*A->Results == *B->Results);
    EXPECT_EQ(A->Results->Ratios.size(), 14u);
}

} // namespace
