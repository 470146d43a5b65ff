// The EN bolt rules as free functions: hand-computed values for an M20 8.8 bolt (As = 245 mm2,
// fub = 800 MPa, gamma_M2 = 1.25) in a 10 mm plate of fu = 360 MPa, and the members of the
// bolt and the group giving the same numbers as the functions they call.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "Bolt.h"
#include "BoltRulesEC3.h"
#include "BoltsGroup.h"

namespace {

TEST(BoltRulesEC3, HandComputedValues)
{
    const double Gross = std::numbers::pi * 20 * 20 / 4;
    const struct
    {
        const char* Name;
        double Got, Expected;
    } Cases[] = {
        {"d0 of M10", ec3::HoleDiameter(10), 11},
        {"d0 of M12", ec3::HoleDiameter(12), 14},
        {"d0 of M20", ec3::HoleDiameter(20), 22},
        {"d0 of M24", ec3::HoleDiameter(24), 26},
        {"d0 of M27", ec3::HoleDiameter(27), 30},
        {"alpha_v 8.8 thread", ec3::ShearFactorAlphaV(7, 1), 0.6},
        {"alpha_v 10.9 thread", ec3::ShearFactorAlphaV(8, 1), 0.5},
        {"alpha_v 10.9 shank", ec3::ShearFactorAlphaV(8, 0), 0.6},
        // 0.6 * 800 * 245 / 1.25
        {"Fv,Rd thread", ec3::ShearResistance(0.6, 1, 800, 245, 1.25), 94080},
        // 0.6 * 2 * 800 * 314.159 / 1.25
        {"Fv,Rd shank, two planes", ec3::ShearResistance(0.6, 2, 800, Gross, 1.25), 0.6 * 2 * 800 * Gross / 1.25},
        // 0.9 * 800 * 245 / 1.25
        {"Ft,Rd", ec3::TensionResistance(800, 245, 1.25), 141120},
        // 0.7 * 800 * 245
        {"Fp,C", ec3::PreloadForce(800, 245), 137200},
        // half of each: 0.5 + 0.5 / 1.4
        {"interaction", ec3::ShearTensionRatio(47040, 70560, 94080, 141120), 0.5 + 0.5 / 1.4},
        // 1 * 1.0 * 0.5 * 137200 / 1.25; with Ft,Ed = 50 kN: 0.5 * (137200 - 40000) / 1.25
        {"Fs,Rd", ec3::SlipResistance(1, 1.0, 0.5, 137200, 0, 1.25), 54880},
        {"Fs,Rd with tension", ec3::SlipResistance(1, 1.0, 0.5, 137200, 50000, 1.25), 38880},
        {"Fs,Rd floor", ec3::SlipResistance(1, 1.0, 0.5, 137200, 200000, 1.25), 1e-8},
        // e1 = 40, d0 = 22: 40 / 66 governs; p1 = 60 gives 60 / 66 - 0.25 = 0.659
        {"alpha_b", ec3::BearingAlphaB(40, 60, 2, 22, 800, 360), 40.0 / 66},
        // p1 = 45 with two rows: 45 / 66 - 0.25 = 0.4318 governs; one row ignores it
        {"alpha_b by the pitch", ec3::BearingAlphaB(40, 45, 2, 22, 800, 360), 45.0 / 66 - 0.25},
        {"alpha_b one row", ec3::BearingAlphaB(40, 45, 1, 22, 800, 360), 40.0 / 66},
        // fub / fu = 400 / 500 governs
        {"alpha_b by the strengths", ec3::BearingAlphaB(80, 100, 1, 22, 400, 500), 0.8},
        // e2 = 35: 2.8 * 35 / 22 - 1.7 = 2.75 above 2.5; p2 = 50, two columns: 1.4 * 50 / 22 - 1.7
        {"k1", ec3::BearingK1(35, 70, 2, 22), 2.5},
        {"k1 by the pitch", ec3::BearingK1(35, 50, 2, 22), 1.4 * 50 / 22 - 1.7},
        {"k1 by the edge", ec3::BearingK1(20, 50, 1, 22), 2.8 * 20 / 22 - 1.7},
        // 2.5 * (40 / 66) * 360 * 20 * 10 / 1.25
        {"Fb,Rd", ec3::BearingResistance(2.5, 40.0 / 66, 360, 20, 10, 1.25), 87272.727272727},
        {"Fb,Rd floor", ec3::BearingResistance(0, 0.6, 360, 20, 10, 1.25), 1e-7},
        // 0.5 * 360 * 1000 / 1.25 + 235 * 2000 / sqrt(3)
        {"Veff,Rd", ec3::BlockTearingResistance(1000, 2000, 235, 360, 1.0, 1.25), 144000 + 470000 / std::sqrt(3.0)},
    };
    for (const auto& Case : Cases)
        EXPECT_NEAR(Case.Got, Case.Expected, 1e-6 * std::max(1.0, std::fabs(Case.Expected))) << Case.Name;
}

TEST(BoltRulesEC3, ImpossibleFactorsAndDiametersThrow)
{
    const std::vector<std::function<void()>> Calls{
        [] { ec3::ShearResistance(0.6, 1, 800, 245, 0); },
        [] { ec3::TensionResistance(800, 245, -1); },
        [] { ec3::ShearTensionRatio(1, 1, 0, 1); },
        [] { ec3::ShearTensionRatio(1, 1, 1, 0); },
        [] { ec3::SlipResistance(1, 1, 0.5, 1, 0, 0); },
        [] { ec3::BearingAlphaB(40, 60, 2, 0, 800, 360); },
        [] { ec3::BearingAlphaB(40, 60, 2, 22, 800, 0); },
        [] { ec3::BearingK1(35, 70, 2, 0); },
        [] { ec3::BearingResistance(2.5, 0.6, 360, 20, 10, 0); },
        [] { ec3::BlockTearingResistance(1, 1, 235, 360, 0, 1.25); },
        [] { ec3::BlockTearingResistance(1, 1, 235, 360, 1, std::nan("")); },
    };
    for (size_t i = 0; i < Calls.size(); ++i)
        EXPECT_THROW(Calls[i](), std::domain_error) << i;
}

// The members compute through the functions: the same numbers for a bolt and a group set as
// the functions are called.
TEST(BoltRulesEC3, MembersAgreeWithTheFunctions)
{
    TBoltsGroupEC3 G;
    TBoltEC3& B = G.CodeBolt();
    B.SetBoltClass(7);
    B.SetDiameter(20);
    B.Fub = 800;
    G.Rows = 3;
    G.Cols = 2;
    G.RowSpacing = 55;
    G.ColumnSpacing = 60;
    for (uint8_t Part : {0, 1}) {
        B.ShearPart = Part;
        const double A = Part == 0 ? B.GrossArea() : B.StressArea();
        const double As = B.StressArea();
        const double AlphaV = ec3::ShearFactorAlphaV(B.ClassIndex, Part);
        EXPECT_EQ(B.HoleDiameter(), ec3::HoleDiameter(20));
        EXPECT_EQ(B.ShearFactorAlphaV(), AlphaV);
        EXPECT_EQ(B.ShearResistance(2, 1.25), ec3::ShearResistance(AlphaV, 2, 800, A, 1.25));
        EXPECT_EQ(B.TensionResistance(1.25), ec3::TensionResistance(800, As, 1.25));
        EXPECT_EQ(B.PreloadForce(), ec3::PreloadForce(800, As));
        EXPECT_EQ(B.ShearTensionRatio(3e4, 4e4, 1.25),
                  ec3::ShearTensionRatio(3e4, 4e4, B.ShearResistance(1, 1.25), B.TensionResistance(1.25)));
        EXPECT_EQ(B.SlipResistance(2, 1.25, 1e4),
                  ec3::SlipResistance(2, B.HoleCoeff->Value, B.SlipCoeff->Value, B.PreloadForce(), 1e4, 1.25));
    }
    const double D0 = B.HoleDiameter();
    EXPECT_EQ(G.BearingAlphaB(40, 360), ec3::BearingAlphaB(40, 55, 3, D0, 800, 360));
    EXPECT_EQ(G.BearingAlphaBX(40, 360), ec3::BearingAlphaB(40, 60, 2, D0, 800, 360));
    EXPECT_EQ(G.BearingK1(30), ec3::BearingK1(30, 60, 2, D0));
    EXPECT_EQ(G.BearingK1X(30), ec3::BearingK1(30, 55, 3, D0));
    EXPECT_EQ(G.BearingResistance(2.0, 0.6, 360, 10, 1.25), ec3::BearingResistance(2.0, 0.6, 360, 20, 10, 1.25));
    EXPECT_EQ(G.BlockTearingResistance(150, 200, 10, 235, 360, 1.0, 1.25),
              ec3::BlockTearingResistance(G.NetTensionArea(150, 10), G.NetShearArea(200, 10), 235, 360, 1.0, 1.25));
}

} // namespace
