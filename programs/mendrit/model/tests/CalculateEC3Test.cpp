// The EN 1993-1-8 splice calculation against hand-computed numbers of one fixture.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GlobalsFixture.h"
#include "Mendrit.h"

namespace {

class CalculateEC3 : public TGlobalsFixture
{
protected:
    // The layout of the PN-90 fixture (IPE 270, plates 270 x 130 x 10, two web plates,
    // bolted flange plates, category A) with S 235 on every part, M20 of f_ub 800 (d0 22),
    // the default factors 1.0, 1.0, 1.25, 1.25, 1.1 and N = 0, V = 80 kN, M = 40 kNm.
    std::unique_ptr<TMendritEC3> FixtureR()
    {
        auto C = std::make_unique<TMendritEC3>();
        for (int i = 0; i < 2; ++i)
        {
            for (auto* Pair : {&C->WebBolts, &C->UpperBolts, &C->LowerBolts})
            {
                TBolt& B = *(*Pair)[size_t(i)]->Bolt;
                B.SetDiameter(20);
                B.SetBoltClass(15);
                B.StressArea();
                B.ShearPart = 0;
            }
            C->SpliceLoads().SetMemberDesign(i, 0, 80e3, 40e6);
            C->SpliceLoads().SetMemberCharacteristic(i, 0, 80e3, 40e6);
        }
        for (TSteelMaterial* M : C->Materials())
            M->SetGrade(28);
        C->UpdateGeometry();
        return C;
    }
};

TEST_F(CalculateEC3, FixturePinsEveryRatio)
{
    auto C = FixtureR();
    C->Calculate();
    const TResultsMendritEC3& R = *C->Results;
    // Each list entry of member 0, then member 1 the same:
    //  web bolts F_Ed = 83.169 kN on the corner bolt over F_b,Rd1 = 53.07 kN (the components
    //  alone gave max(47.953/42.70, 67.953/53.07) = 1.2804);
    //  plate block tearing on gross lengths 95/95, V_eff 173.40 kN under f*V = 40 kN;
    //  beam-web block tearing on 165/95, V_eff 177.13 kN;
    //  upper flange bolts 31.566 kN over F_b,Rd2x 55.46 kN (k1x 2.1182, alpha_bx 0.4545);
    //  upper plate in tension: N_u,Rd = 0.9*(1300 - 2*22*10)*360/1.25 = 222.91 kN below
    //  N_pl,Rd = 1300*235 = 305.50 kN, 126.264/222.91;
    //  lower flange bolts the same; lower plate in compression 126.264/305.50.
    const std::vector<double> Member = {1.5671, 0.2307, 0.4517, 0.5692, 0.5664, 0.5692, 0.4133};
    ASSERT_EQ(R.Ratios.size(), 2 * Member.size());
    for (size_t k = 0; k < R.Ratios.size(); ++k)
        EXPECT_NEAR(R.Ratios[k], Member[k % Member.size()], 5e-4) << "entry " << k;
    EXPECT_NEAR(R.WebBoltsEC3(0).RatioZ, 1.2804, 5e-4);
    EXPECT_NEAR(R.UpperPlateNetSectionEC3(0).N_u_Rd, 222912, 1);
    EXPECT_NEAR(R.LowerPlateNetSectionEC3(0).N_t_Rd, 305500, 1e-6);
}

TEST_F(CalculateEC3, AxialForceAndFactorsReachTheirChecks)
{
    // N = 300 kN, M = 0: each flange plate 100 kN, the web bolts the whole 300 kN.
    auto C = FixtureR();
    for (int i = 0; i < 2; ++i)
    {
        C->SpliceLoads().SetMemberDesign(i, 300e3, 0, 0);
        C->SpliceLoads().SetMemberCharacteristic(i, 300e3, 0, 0);
    }
    C->Calculate();
    const TResultsMendritEC3& R = *C->Results;
    EXPECT_NEAR(R.UpperPlateNetSectionEC3(0).Ratio * R.UpperPlateNetSectionEC3(0).N_t_Rd, 100e3, 1e-6);
    EXPECT_NEAR(R.LowerPlateNetSectionEC3(0).Ratio * R.LowerPlateNetSectionEC3(0).N_t_Rd, 100e3, 1e-6);

    // gamma_M1 reaches no check; a changed gamma_M0 only block tearing and the plate check.
    auto A = FixtureR();
    A->Calculate();
    auto B = FixtureR();
    B->GammaM1 = 2;
    B->Calculate();
    EXPECT_TRUE(*A->Results == *B->Results);
    B->GammaM1 = 1;
    B->GammaM0 = 1.1;
    B->Calculate();
    // The upper plate stays governed by N_u,Rd, which gamma_M0 does not enter.
    const std::vector<bool> Moves = {false, true, true, false, false, false, true};
    for (size_t k = 0; k < A->Results->Ratios.size(); ++k)
        EXPECT_EQ(A->Results->Ratios[k] != B->Results->Ratios[k], Moves[k % Moves.size()]) << "entry " << k;
}

} // namespace
