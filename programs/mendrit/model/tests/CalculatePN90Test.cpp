// The PN-90/B-03200 splice calculation against hand-computed numbers of one fixture.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "GlobalsFixture.h"
#include "Mendrit.h"
#include "SpliceFixtureR.h"

namespace {

class CalculatePN90 : public TGlobalsFixture
{
protected:
    // Both members IPE 270, three plates 270 x 130 x 10, two web plates, flange plates, all
    // bolted, category A: web groups 2 x 2 at 60 (a1 = a2 = 35), flange groups 2 x 1 (a 60,
    // a1 35, a2 70), s 10, d_pw 70 (the defaults); St3SX, M20 8.8 with the shank in the
    // shear plane; N = 0, V = 80 kN, M = 40 kNm on both members.
    std::unique_ptr<TMendritPN90> FixtureR(double Scale = 1)
    {
        auto C = std::make_unique<TMendritPN90>();
        for (int i = 0; i < 2; ++i)
        {
            for (auto* Pair : {&C->WebBolts, &C->UpperBolts, &C->LowerBolts})
            {
                TBolt& B = *(*Pair)[size_t(i)]->Bolt;
                B.SetDiameter(20);
                B.SetBoltClass(7);
                B.StressArea();
                B.ShearPart = 0;
            }
            C->SpliceLoads().SetMemberDesign(i, 0, Scale * 80e3, Scale * 40e6);
            C->SpliceLoads().SetMemberCharacteristic(i, 0, Scale * 80e3, Scale * 40e6);
        }
        C->UpdateGeometry();
        return C;
    }
};

TEST_F(CalculatePN90, FixtureSplitsTheForcesAndPinsEveryRatio)
{
    auto C = FixtureR();
    C->Calculate();
    const TResultsMendritPN90& R = *C->Results;
    // A = 4594.50 mm2, I_y = 5789.78 cm4, I_w = 6.6*249.6^3/12 = 855.26 cm4: M_w = 40*0.14772.
    EXPECT_NEAR(R.WebMomentD[0], 5.9087e6, 100);
    EXPECT_NEAR(R.FlangeMomentD[0], 34.0913e6, 100);
    // e = 270/2 - 35 - 60/2 = 70; M_g = 80*0.07 + 5.9087 = 11.5087 kNm.
    EXPECT_NEAR(R.WebBoltsPN90(0).e_0, 70, 1e-9);
    EXPECT_NEAR(R.WebBoltsPN90(0).M_0, 11.5087e6, 100);
    // Each list entry of member 0, then member 1 the same:
    //  web bolts S = 83.169 kN over S_Rb1 = 49.665 kN (alpha 1.75 on t_w);
    //  web-plate net section, RatioZe governs (sigma_e 204.30, tau_e 36.43 MPa);
    //  beam-web net section (sigma_e 26.83 MPa, W = I_y/max(z_c, h - z_c));
    //  beam-web block tearing on gross lengths 165/95 (F_Rj 156.37 kN);
    //  plate block tearing on 95/95 (F_Rj 146.63 kN, f*V = 40 kN);
    //  upper flange bolts S = 126.264/4 = 31.566 kN over S_Rb2 = 64.50 kN (alpha 1.5);
    //  upper plate net tension A_tn 860, psi 0.8445, sigma/psi 115.01 MPa over 215;
    //  the lower flange the same on |F|.
    const std::vector<double> Member = {1.6746, 0.9945, 0.4619, 0.5116, 0.2728, 0.4894, 0.5349, 0.4894, 0.5349};
    ASSERT_EQ(R.Ratios.size(), 2 * Member.size());
    for (size_t k = 0; k < R.Ratios.size(); ++k)
        EXPECT_NEAR(R.Ratios[k], Member[k % Member.size()], 5e-4) << "entry " << k;
    EXPECT_NEAR(R.MaxRatio(), 1.6746, 5e-4);
    EXPECT_NEAR(R.BeamBlockTearingPN90(0).MaxRatio(), 0.5116, 5e-4);

    // Every check is linear in V and M: half the load halves every entry.
    auto Half = FixtureR(0.5);
    Half->Calculate();
    ASSERT_EQ(Half->Results->Ratios.size(), R.Ratios.size());
    for (size_t k = 0; k < R.Ratios.size(); ++k)
        EXPECT_NEAR(Half->Results->Ratios[k], R.Ratios[k] / 2, 1e-9) << "entry " << k;
}

TEST_F(CalculatePN90, RepeatedRunsAreEqualAndRefusalClears)
{
    auto C = FixtureR();
    C->Calculate();
    auto D = FixtureR();
    D->Calculate();
    D->Calculate();
    EXPECT_TRUE(*C->Results == *D->Results);

    // A single web bolt takes no moment: refused naming the member, nothing left of the run.
    D->WebBolts[1]->SetRows(1);
    D->WebBolts[1]->SetCols(1);
    EXPECT_EQ(RefusedFields(*D), std::vector<std::string>{"Member 1: WebBolts.Rows"});
    EXPECT_TRUE(D->Results->Ratios.empty());
    EXPECT_EQ(D->Results->Md[0], 0);
}

TEST_F(CalculatePN90, BearingOfThePlateSeesItsLowerEdge)
{
    // A web plate 120 high leaves a12 = 120 - (60 + 35) = 25 below the last row: alpha_2 =
    // 25/20 = 1.25 and S_Rb2 = 1.25*215*20*20 = 107.50 kN (150.50 kN on a1 = 35), while the
    // beam web keeps min(a1, a12, a22) = 25 too.
    auto C = FixtureR();
    C->WebPlate->SetPlateHeight(120);
    C->Calculate();
    const TResultsBoltsBendingPN90& B = C->Results->WebBoltsPN90(0);
    EXPECT_NEAR(B.MinA1Element2(), 25, 1e-9);
    EXPECT_NEAR(B.Alpha_b2, 1.25, 1e-9);
    EXPECT_NEAR(B.S_Rb2, 107500, 1);
    // Element 1 keeps min(a1, a12, a22) = min(35, 25, 100) of the specified rule: the same
    // 1.25, on t_w: 1.25*215*20*6.6 = 35.475 kN.
    EXPECT_NEAR(B.Alpha_b1, 1.25, 1e-9);
    EXPECT_NEAR(B.S_Rb1, 35475, 1);
}

TEST_F(CalculatePN90, UnequalFlangesUseTheFartherFibre)
{
    // Welded I: h 400, t_w 8, b 200 x 20 on top, 150 x 10 below. A = 4000 + 1500 + 370*8 =
    // 8460; z_c = (4000*10 + 1500*395 + 2960*205)/8460 = 146.49 from the top, so the bottom
    // fibre at 253.51 governs the modulus of the beam web's net section.
    auto C = FixtureR();
    UnequalWeldedI(*C);
    C->Calculate();
    const TProfile& S = *C->Beams[0];
    ASSERT_NEAR(S.CentroidAlongHeight(), 146.49, 0.01);
    EXPECT_NEAR(C->Results->BeamNetSectionPN90(0).W, S.InertiaY() / (400 - S.CentroidAlongHeight()), 1e-6);
}

TEST_F(CalculatePN90, FlangeBoltsNeedAnIOrChannelSection)
{
    // An angle has no flange bolt layout: n would be 0.
    auto C = FixtureR();
    C->Beams[1]->Family = 4;
    EXPECT_EQ(RefusedFields(*C), std::vector<std::string>{"Member 1: Beam.Family"});
    EXPECT_TRUE(C->Results->Ratios.empty());
}

TEST_F(CalculatePN90, RatioListFollowsTheJoints)
{
    struct TCase
    {
        bool WebWelded, FlangePlates;
        uint8_t Category;
    };
    const TCase Cases[] = {{false, true, 0}, {false, true, 1}, {true, true, 0}, {false, false, 0},
                           {true, false, 1}, {true, true, 1}};
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << Case.WebWelded << Case.FlangePlates << int(Case.Category));
        auto C = FixtureR();
        C->FlangePlates = Case.FlangePlates;
        C->Category = Case.Category;
        for (size_t i = 0; i < 2; ++i)
        {
            C->WebJoint[i] = Case.WebWelded ? jtWelded : jtBolted;
            // The upper plate of member 1 welded, so that both flange kinds appear.
            C->UpperJoint[i] = i == 1 ? jtWelded : jtBolted;
        }
        C->Calculate();
        const TResultsMendritPN90& R = *C->Results;
        std::vector<double> Expected;
        for (int m = 0; m < 2; ++m)
        {
            const auto Bolts = [&](const TResultsBoltsBendingPN90& B) {
                Expected.push_back(B.Ratio);
                if (Case.Category == 1)
                    Expected.push_back(B.RatioSer);
            };
            if (Case.WebWelded)
                Expected.push_back(R.WebWeldsPN90(m).Ratio);
            else
            {
                Bolts(R.WebBoltsPN90(m));
                Expected.push_back(R.WebPlateNetSectionPN90(m).MaxRatio());
                Expected.push_back(R.BeamNetSectionPN90(m).MaxRatio());
                Expected.push_back(R.BeamBlockTearingPN90(m).MaxRatio());
                Expected.push_back(R.PlateBlockTearingPN90(m).MaxRatio());
            }
            if (!Case.FlangePlates)
            {
                EXPECT_EQ(R.FlangeMomentD[size_t(m)], 0);
                EXPECT_EQ(R.WebMomentD[size_t(m)], R.Md[size_t(m)]);
                continue;
            }
            if (m == 1)
                Expected.push_back(R.UpperWeldsPN90(m).Ratio);
            else
            {
                Bolts(R.UpperBoltsPN90(m));
                Expected.push_back(R.UpperPlateNetSectionPN90(m).MaxRatio());
            }
            Bolts(R.LowerBoltsPN90(m));
            Expected.push_back(R.LowerPlateNetSectionPN90(m).MaxRatio());
        }
        EXPECT_EQ(R.Ratios, Expected);
        for (double Ratio : R.Ratios)
            EXPECT_GT(Ratio, 0);
    }
}

} // namespace
