// Joints on a round chord: chord face and punching shear under axial forces and moments, the
// interaction they count, and the range of validity that refuses a joint before them.
// Fixtures are S355, γM5 1.0, brace walls 4 mm. Numbers recomputed by hand from the formulas
// (chord 168.3 × 8: γ = 168.3/16 = 10.51875, A0 = π·8·160.3 = 4028.78 mm²).
#include <cmath>
#include <algorithm>
#include <functional>
#include <numbers>
#include <string>

#include "RatioMarks.h"
#include "TubeChecksCHS.h"
#include "TubeFixture.h"
#include "TubeParameters.h"
#include "Unit.h"

namespace
{
std::string Unit(uint8_t Q) { return Units->UnitLabelHtml(Q); }
} // namespace

class ChecksCHS : public TGlobalsFixture
{
protected:
    void SetUp() override
    {
        TGlobalsFixture::SetUp();
        Units = std::make_unique<TUnit>();
    }
};

TEST_F(ChecksCHS, TheWorkedTJoint)
{
    TTubeEC3 J;
    WorkedT(J);
    J.TubeLoads().N3 = -150e3;
    J.TubeLoads().M3 = 8e6;
    J.Calculate();
    const TResultsTube& R = *J.Results;
    EXPECT_NEAR(R.Gamma.Value, 10.519, 5e-4);
    EXPECT_NEAR(R.Beta[2].Value, 0.5282, 5e-5);
    // γ^0.2·355·8²·(2.8 + 14.2·0.5282²) = 245.97 kN; (355/√3)·8·π·88.9·2/2 = 457.94 kN;
    // 4.85·355·8²·88.9·√γ·β = 16.782 kNm; 355·8·88.9²/√3·4/4 = 12.959 kNm.
    EXPECT_NEAR(R.ChordFaceN[2].Value, 245.97e3, 5);
    EXPECT_NEAR(R.PunchingN[2].Value, 457.94e3, 5);
    EXPECT_NEAR(R.ChordFaceM[2].Value, 16.782e6, 500);
    EXPECT_NEAR(R.PunchingM[2].Value, 12.959e6, 500);
    EXPECT_EQ(R.ChordFaceN[2].Reference(), "7.2");
    EXPECT_EQ(R.PunchingN[2].Reference(), "7.2");
    EXPECT_EQ(R.ChordFaceM[2].Reference(), "7.5");
    EXPECT_EQ(R.PunchingM[2].Reference(), "7.5");
    EXPECT_EQ(R.ChordFaceNDone + R.ChordFaceMDone + R.PunchingNDone + R.PunchingMDone, 4);
    // The numbers part prints β² (0.28), not β (0.53).
    EXPECT_EQ(R.ChordFaceN[2].Text,
              "N{3,Rd} = [@g{^0.2}*k{p}*f{y0}*t{0}{^2}/sin(@q{3})] * (2.8 + 14.2*@b{^2}) /@g{M5} = [(10.52){^0.2}*1.00*355.00" +
                  Unit(qStress) + "*(8.00" + Unit(qLength) + "){^2}/sin(90.00" + Unit(qAngle) +
                  ")] * (2.8 + 14.2*0.28) /1.00 = 245.97" + Unit(qForce));
    EXPECT_EQ(R.PunchingM[2].Text,
              "M{3,Rd}= (f{y0}/@Ö3) * t{0}*d{3}{^2}* (1+3*sin(@q{3}))/(4*sin{^2}(@q{3})) /@g{M5} = 355.00" + Unit(qStress) +
                  "/@Ö3 * 8.00" + Unit(qLength) + "*(88.90" + Unit(qLength) + "){^2}*(1+3*sin(90.00" + Unit(qAngle) +
                  "))/(4*sin{^2}(90.00" + Unit(qAngle) + ")) /1.00 = 12.96" + Unit(qMoment));

    // The same members as an X joint: 355·64·5.2/(1 − 0.81·0.5282) = 206.50 kN each.
    TTubeEC3 X;
    WorkedT(X);
    X.JointType = jtX;
    X.Angles = {90, 90, 90};
    X.Calculate();
    EXPECT_NEAR(X.Results->ChordFaceN[0].Value, 206.50e3, 5);
    EXPECT_NEAR(X.Results->ChordFaceN[1].Value, 206.50e3, 5);
}

TEST_F(ChecksCHS, TheInteractionOfTheWorkedTJointCounts)
{
    struct TRow
    {
        double N3, M3, Governing, LargestSingle;
        bool Passed;
    };
    const TRow Rows[] = {
        {-150e3, 8e6, 0.9909, 0.6173, true},   // 150/245.97 + (8/12.959)²
        {-160e3, 8e6, 1.0316, 0.6505, false},  // 0.6505 + 0.3811: the interaction fails it
        {-150e3, 0, 0.6098, 0.6098, true},     // N3/N_Rd alone
    };
    for (const TRow& Row : Rows)
    {
        SCOPED_TRACE(Row.N3);
        TTubeEC3 J;
        WorkedT(J);
        J.TubeLoads().N3 = Row.N3;
        J.TubeLoads().M3 = Row.M3;
        J.Calculate();
        const TResultsTube& R = *J.Results;
        ASSERT_EQ(R.Ratios.size(), 5u);
        EXPECT_NEAR(R.Ratios.back(), Row.Governing, 5e-5);
        EXPECT_NEAR(*std::max_element(R.Ratios.begin(), R.Ratios.end() - 1), Row.LargestSingle, 5e-5);
        EXPECT_EQ(IsPassedRatio(R.MaxRatio()), Row.Passed);
    }
}

TEST_F(ChecksCHS, TheWorkedKGapAndACompressedChord)
{
    {
        TTubeEC3 J;
        WorkedK(J);
        J.TubeLoads().N2 = 100e3;
        J.Calculate();
        const TResultsTube& R = *J.Results;
        EXPECT_NEAR(R.Kg.Value, 1.9375, 5e-5);
        // 1.9375·355·8²/sin 45°·(1.8 + 10.2·88.9/168.3) = 447.47 kN; brace 2 alike (equal angles).
        EXPECT_NEAR(R.ChordFaceN[1].Value, 447.47e3, 5);
        EXPECT_NEAR(R.ChordFaceN[0].Value, R.ChordFaceN[1].Value, 1e-6);
        EXPECT_EQ(R.ChordFaceNDone, 2);
        EXPECT_EQ(R.ChordFaceMDone, 0); // no chord-face moment on a K joint
        EXPECT_EQ(R.PunchingNDone, 2);
        EXPECT_EQ(R.PunchingMDone, 2);
        EXPECT_EQ(R.ChordFaceN[0].Text.rfind("N{2,Rd}=[sin(@q{1})/sin(@q{2})]*N{1,Rd} = [sin(@q{1})/sin(@q{2})]*"
                                             "[k{p}*k{g}*f{y0}*t{0}{^2}/sin(@q{1})]*(1.8 +10.2*d{1}/d{0}) /@g{M5} = [sin(45.00",
                                             0),
                  0u)
            << R.ChordFaceN[0].Text;
        EXPECT_EQ(R.ChordFaceN[0].Reference(), "7.2");
        // Slot by slot: chord face, punching, punching moment, then the interaction; 100 kN on
        // brace 2 (slot 0) against 447.47 kN and (355/√3)·8·π·88.9·(1 + sin 45°)/(2 sin² 45°) = 781.75 kN.
        ASSERT_EQ(R.Ratios.size(), 8u);
        EXPECT_NEAR(R.Ratios[0], 100 / 447.468, 1e-5);
        EXPECT_NEAR(R.Ratios[1], 100 / 781.754, 1e-5);
        EXPECT_EQ(R.Ratios[2], 0);
        EXPECT_NEAR(R.Ratios[3], R.Ratios[0], 1e-12);
        EXPECT_NEAR(R.Ratios[4], 100 / 447.468, 1e-5);
        EXPECT_NEAR(R.Ratios[7], R.Ratios[4], 1e-12);
    }
    {
        // N01 −300 kN: σp −74.464, n_p +0.20976, k_p 0.92387 for both braces: N1,Rd 413.40 kN.
        TTubeEC3 J;
        WorkedK(J);
        J.TubeLoads().SetMemberDesign(0, -300e3, 0, 0);
        J.Calculate();
        const TResultsTube& R = *J.Results;
        EXPECT_NEAR(R.ChordPreStress.Value, -74.464, 5e-4);
        EXPECT_NEAR(R.Np.Value, 0.20976, 5e-6);
        EXPECT_NEAR(R.Kp[0].Value, 0.92387, 5e-6);
        EXPECT_NEAR(R.Kp[1].Value, 0.92387, 5e-6);
        EXPECT_NEAR(R.ChordFaceN[1].Value, 413.40e3, 5);
    }
    {
        // In tension the chord is not reduced: 447.47 kN (the old rule had these two reversed).
        TTubeEC3 J;
        WorkedK(J);
        J.TubeLoads().SetMemberDesign(0, 300e3, 0, 0);
        J.Calculate();
        EXPECT_EQ(J.Results->Kp[1].Value, 1.0);
        EXPECT_NEAR(J.Results->ChordFaceN[1].Value, 447.47e3, 5);
    }
}

TEST_F(ChecksCHS, ThePrimaryBraceOfKAndNJoints)
{
    auto Run = [](TTube& J) {
        TResultsTube& R = *J.Results;
        R.Clear();
        for (uint8_t Slot = 0; Slot < 3; ++Slot)
            R.BraceNEd[Slot] = J.TubeLoads().BraceN(Slot);
        ChordParametersCHS(J, R);
        return ChordFaceCHS(J, R);
    };
    {
        TTubeEC3 J;
        WorkedK(J);
        J.SetAngle1(60);
        J.TubeLoads().N1 = 50e3; // brace 1 pulls: brace 2 is primary
        EXPECT_EQ(Run(J), 2);
        const TResultsTube& R = *J.Results;
        const double s45 = std::sin(std::numbers::pi / 4), s60 = std::sin(std::numbers::pi / 3);
        EXPECT_NEAR(R.ChordFaceN[1].Value, s45 / s60 * R.ChordFaceN[0].Value, 1e-6);
        EXPECT_EQ(R.ChordFaceN[1].Text.rfind("N{1,Rd}=[sin(@q{2})/sin(@q{1})]*N{2,Rd}", 0), 0u);
        EXPECT_EQ(R.ChordFaceN[0].Text.rfind("N{2,Rd} = [k{p}*k{g}", 0), 0u);

        J.TubeLoads().N1 = 0; // exactly 0: brace 1 is primary
        Run(J);
        EXPECT_EQ(R.ChordFaceN[1].Text.rfind("N{1,Rd} = [k{p}*k{g}", 0), 0u);
        EXPECT_NEAR(R.ChordFaceN[0].Value, s60 / s45 * R.ChordFaceN[1].Value, 1e-6);
    }
    {
        TTubeEC3 J;
        WorkedK(J);
        J.JointType = jtN;
        J.TubeLoads().N3 = -20e3; // the post is primary
        Run(J);
        const TResultsTube& R = *J.Results;
        EXPECT_NEAR(R.ChordFaceN[0].Value, std::sqrt(2.0) * R.ChordFaceN[2].Value, 1e-6);
        EXPECT_EQ(R.ChordFaceN[0].Text.rfind("N{2,Rd}=[sin(@q{3})/sin(@q{2})]*N{3,Rd}", 0), 0u);
    }
}

TEST_F(ChecksCHS, PunchingStopsAtTheChordsInnerDiameter)
{
    auto Run = [](TTube& J) {
        TResultsTube& R = *J.Results;
        R.Clear();
        ChordParametersCHS(J, R);
        return std::to_string(PunchingShearCHS(J, R)) + " " + std::to_string(PunchingShearMomentCHS(J, R));
    };
    {
        TTubeEC3 J;
        WorkedT(J);
        RoundMember(*J.Braces[2], 152.3, 4); // d0 − 2t0 exactly
        EXPECT_EQ(Run(J), "1 1");
        EXPECT_TRUE(J.Results->PunchingN[2].Computed);
        RoundMember(*J.Braces[2], 152.4, 4);
        EXPECT_EQ(Run(J), "0 0");
        for (const TTubeVariable* V : {&J.Results->PunchingN[2], &J.Results->PunchingM[2]})
        {
            EXPECT_FALSE(V->Computed);
            EXPECT_TRUE(V->Condition.IsSet);
            EXPECT_EQ(V->Condition.Relation, 3);
            EXPECT_DOUBLE_EQ(V->Condition.Left.Value, 152.4);
            EXPECT_EQ(V->Condition.Left.Text, "d{3}");
            EXPECT_NEAR(V->Condition.Right.Value, 152.3, 1e-12);
            EXPECT_EQ(V->Condition.Right.Text, "d{0}-2*t{0}");
        }
    }
    {
        // An overlapped K joint (g −20, brace 1 overlapping) gets no punching at all.
        TTubeEC3 J;
        WorkedK(J);
        J.Brace1Overlaps = true;
        J.SetGap(-20);
        EXPECT_EQ(Run(J), "0 0");
    }
    {
        // A rectangular brace is written h in the punching-moment line.
        TTubeEC3 J;
        WorkedT(J);
        SetRHS(*J.Braces[2], 90, 50, 5);
        Run(J);
        EXPECT_EQ(J.Results->PunchingM[2].Text.rfind(
                      "M{3,Rd}= (f{y0}/@Ö3) * t{0}*h{3}{^2}* (1+3*sin(@q{3}))/(4*sin{^2}(@q{3})) /@g{M5} = 355.00", 0),
                  0u)
            << J.Results->PunchingM[2].Text;
    }
}

// The chord wall is tf in every check: tw 6 beside tf 8 changes nothing.
TEST_F(ChecksCHS, TheChordWallIsItsFlangeThickness)
{
    TTubeEC3 A, B;
    WorkedT(A);
    WorkedT(B);
    B.Chord->SetWebThickness(6);
    A.Calculate();
    B.Calculate();
    for (auto Member : {&TResultsTube::ChordFaceN, &TResultsTube::ChordFaceM, &TResultsTube::PunchingN,
                        &TResultsTube::PunchingM})
        EXPECT_EQ(((*A.Results).*Member)[2].Value, ((*B.Results).*Member)[2].Value);
}

TEST_F(ChecksCHS, TheRangeOfValidityOfARoundChord)
{
    struct TCase
    {
        const char* Name;
        std::function<void(TTubeEC3&)> Make;
        std::vector<std::string> Broken; // the rules, as the refusal names them
    };
    const TCase Cases[] = {
        {"worked T joint", WorkedT, {}},
        {"chord 168.3 × 4.0 as a T joint: 42.1 ≤ 50", [](TTubeEC3& J) { WorkedT(J); RoundMember(*J.Chord, 168.3, 4); }, {}},
        {"chord 168.3 × 4.0 as an X joint: 42.1 > 40",
         [](TTubeEC3& J) { WorkedT(J); RoundMember(*J.Chord, 168.3, 4); J.JointType = jtX; J.Angles = {90, 90, 90}; },
         {"Scope.13"}},
        {"brace 30 × 3: 0.178 < 0.2", [](TTubeEC3& J) { WorkedT(J); RoundMember(*J.Braces[2], 30, 3); }, {"Scope.12"}},
        {"chord 168.3 × 3.2 in compression: 52.6 > 50 and > 46.34",
         [](TTubeEC3& J) { WorkedT(J); RoundMember(*J.Chord, 168.3, 3.2); J.TubeLoads().SetMemberDesign(0, -100e3, 0, 0); },
         {"Scope.13", "Scope.14"}},
        {"an RHS brace", [](TTubeEC3& J) { WorkedT(J); SetRHS(*J.Braces[2], 90, 50, 5); }, {"Scope.11"}},
        {"K overlap of 20 %",
         [](TTubeEC3& J) {
             WorkedK(J);
             J.Brace1Overlaps = true;
             J.SetGap(-0.2 * 88.9 / std::sin(std::numbers::pi / 4));
         },
         {"Scope.6", "Scope.16"}},
        {"brace in compression above class 2", [](TTubeEC3& J) {
             WorkedT(J);
             RoundMember(*J.Braces[2], 88.9, 1.2); // 74.1 > 70·235/355 = 46.3, wall ≥ 2.5 broken too
             J.TubeLoads().N3 = -10e3;
         },
         {"Scope.3", "Scope.15"}},
    };
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        TTubeEC3 J;
        C.Make(J);
        J.CheckGeometry();
        EXPECT_EQ(J.Messages->List.size(), C.Broken.size());
        std::vector<std::string> Named;
        try
        {
            J.Calculate();
        }
        catch (const TTubeScopeError& E)
        {
            for (const auto& P : E.Problems)
                Named.push_back(P.Field);
        }
        EXPECT_EQ(Named, C.Broken);
        EXPECT_EQ(J.Results->Ratios.empty(), !C.Broken.empty());
    }
}
