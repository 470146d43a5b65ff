// The joint calculation: the equilibrium sums, the chord parameters, the ratio of an action
// to a resistance, the N–M interaction and the refusals before and after the branch.
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>

#include "TubeFixture.h"
#include "TubeParameters.h"
#include "Unit.h"

namespace
{
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A joint whose branch computes what the test hands it, in place of the chord checks. The
// range of validity of the rectangular chord (rules 21 on) belongs to those checks and is
// left out, so that the default joint's sections serve the driver's tests.
class TStubTube : public TTubeEC3
{
public:
    std::function<void(TTube&, TResultsTube&)> Checks;

    std::vector<TMessageArgs> ScopeProblems() const override
    {
        std::vector<TMessageArgs> Rules = TTubeEC3::ScopeProblems();
        std::erase_if(Rules, [](const TMessageArgs& A) { return A.MsgNo >= 21; });
        return Rules;
    }

protected:
    void RunChecks() override
    {
        if (Checks)
            Checks(*this, *Results);
    }
};

// A chord-face resistance of 1000 kN for every brace of the type.
void AxialOnly(TTube& J, TResultsTube& R)
{
    ForEachBrace(J.JointType, [&](uint8_t Slot, uint8_t) { SetVariable(R.ChordFaceN[Slot], 1e6, "N"); });
    R.ChordFaceNDone = BraceCount(J.JointType);
}

// A round chord of the EN steel with its own strength.
void RoundChord(TTube& J, double d, double t, double fy)
{
    SetCHS(*J.Chord, d, t);
    SetYield(*J.Chord, fy);
}
} // namespace

class TubeCalculate : public TGlobalsFixture
{
protected:
    void SetUp() override
    {
        TGlobalsFixture::SetUp();
        Units = std::make_unique<TUnit>();
    }
};

TEST_F(TubeCalculate, EquilibriumSums)
{
    TStubTube J;
    J.Checks = AxialOnly;
    ClearForces(J);
    J.TubeLoads().N1 = J.TubeLoads().N2 = -100000;
    J.Calculate();
    // ΣX = 100·cos 45° − 100·cos 45° = 0; ΣZ = −2·100·sin 45° = −141.42 kN.
    EXPECT_NEAR(J.Results->SumX.Value, 0, 1e-9);
    EXPECT_NEAR(J.Results->SumZ.Value, -141421.36, 0.01);
    EXPECT_EQ(J.Results->SumZ.Text,
              "@SZ = -V{01,Ed}+N{1,Ed}*sin(@q{1})-V{02,Ed}+N{2,Ed}*sin(@q{2})+N{3,Ed} = -141.42" +
                  Units->UnitLabelHtml(qForce));
    EXPECT_EQ(J.Results->BraceNEd, (std::array<double, 3>{-100000, -100000, 0}));

    // A T joint keeps the stale brace 1 in its sum (pinned): 50 + 10·sin 45° = 57.07 kN.
    J.JointType = jtT;
    ClearForces(J);
    J.TubeLoads().N3 = 50000;
    J.TubeLoads().N1 = 10000;
    J.TubeLoads().M3 = 0;
    J.Calculate();
    EXPECT_NEAR(J.Results->SumZ.Value, 57071.07, 0.01);
    // Only the post of the T joint has a resistance, so only slot 2 adds a ratio: 50/1000.
    EXPECT_EQ(J.Results->Ratios, (std::vector<double>{0.05}));
}

TEST_F(TubeCalculate, ChordPreStressAndKpOfARoundChord)
{
    {
        // A0 = π·t·(d − t) = 3000 mm² with t 10: d = 10 + 300/π; f_y0 235.
        TTubeEC3 J;
        RoundChord(J, 10 + 300 / std::numbers::pi, 10, 235);
        TResultsTube& R = *J.Results;
        R.N01Ed = -200000;
        R.BraceNEd = {50000, -80000, 0}; // the braces' own forces play no part
        ChordParametersCHS(J, R);
        EXPECT_NEAR(R.ChordPreStress.Value, -66.667, 5e-4);
        EXPECT_NEAR(R.Np.Value, 0.28369, 5e-6); // compression positive
        // k_p = 1 − 0.3·0.28369·1.28369 = 0.89075, for both braces.
        EXPECT_NEAR(R.Kp[0].Value, 0.89075, 5e-6);
        EXPECT_NEAR(R.Kp[1].Value, 0.89075, 5e-6);
        EXPECT_EQ(R.Np.Text.rfind("n{p} = |@s{p,Ed}|/(f{y0}*@g{M5}) = |-66.67", 0), 0u) << R.Np.Text;
        EXPECT_EQ(R.Kp[0].Text.rfind("k{p} = 1-0.3*n{p}*(1+n{p}) = 1-0.3*0.28*(1+0.28) = 0.89", 0), 0u) << R.Kp[0].Text;
        EXPECT_FALSE(R.Kp[2].Computed); // not a brace of the K joint

        R.N01Ed = 200000;
        ChordParametersCHS(J, R);
        EXPECT_NEAR(R.Np.Value, -0.28369, 5e-6);
        EXPECT_EQ(R.Kp[0].Value, 1.0);
        EXPECT_EQ(R.Kp[1].Value, 1.0);
        EXPECT_EQ(R.Kp[1].Text, "k{p} = 1.00");
        EXPECT_EQ(R.Np.Text.rfind("n{p} = -@s{p,Ed}/(f{y0}*@g{M5}) = -66.67", 0), 0u) << R.Np.Text;
    }
    {
        // 168.3 × 8, S355: A0 = π·8·160.3 = 4028.78 mm², W_el = 154161.8 mm³.
        TTubeEC3 J;
        RoundChord(J, 168.3, 8, 355);
        EXPECT_NEAR(J.Chord->SectionArea(), 4028.78, 0.005);
        EXPECT_NEAR(J.Chord->InertiaY() / J.Chord->CentroidAlongHeight(), 154161.8, 0.05);
        struct TRow
        {
            double N01, M01, SigmaP, np, kp;
        };
        // σp = N/A0 − |M|/W0; n_p = −σp/355; k_p = 1 − 0.3·n_p·(1 + n_p) for n_p > 0.
        const TRow Rows[] = {
            {-300e3, 10e6, -139.331, 0.39248, 0.83604},
            {-300e3, -10e6, -139.331, 0.39248, 0.83604},
            {0, 10e6, -64.867, 0.18272, 0.93517},
            {300e3, 10e6, 9.597, -0.02703, 1.0},
        };
        for (const TRow& Row : Rows)
        {
            SCOPED_TRACE(Row.N01);
            TResultsTube& R = *J.Results;
            R.N01Ed = Row.N01;
            R.M01Ed = Row.M01;
            ChordParametersCHS(J, R);
            EXPECT_NEAR(R.ChordPreStress.Value, Row.SigmaP, 5e-4);
            EXPECT_NEAR(R.Np.Value, Row.np, 5e-6);
            EXPECT_NEAR(R.Kp[0].Value, Row.kp, 5e-6);
        }
        EXPECT_EQ(J.Results->ChordPreStress.Text.rfind("@s{p,Ed} = N{01,Ed}/A{0} - |M{01,Ed}|/W{0} = ", 0), 0u);
    }
    {
        // γ = 200/(2·10) = 10, g 20, t0 10: k_g = 10^0.2·[1 + 0.024·10^1.2/(1 + e^−0.33)]
        // = 1.58489·1.22130 = 1.9356.
        TTubeEC3 J;
        RoundChord(J, 200, 10, 355);
        J.Gap = 20;
        ChordParametersCHS(J, *J.Results);
        EXPECT_DOUBLE_EQ(J.Results->Gamma.Value, 10);
        EXPECT_NEAR(J.Results->Kg.Value, 1.9356, 5e-5);
        // β of the K joint: (90 + 90)/(2·200) = 0.45 for both braces.
        EXPECT_DOUBLE_EQ(J.Results->Beta[0].Value, 0.45);
        EXPECT_DOUBLE_EQ(J.Results->Beta[1].Value, 0.45);
        EXPECT_FALSE(J.Results->LambdaOv.Computed);
    }
}

TEST_F(TubeCalculate, ChordStressOfARectangularChord)
{
    TTubeEC3 J;
    SetYield(*J.Chord, 235);
    const double A0 = J.Chord->SectionArea(); // 150·100 − 142·92 = 1936 mm²
    ASSERT_DOUBLE_EQ(A0, 1936);
    struct TRow
    {
        double s1, s2, Expected;
        bool End1;
    };
    const TRow Rows[] = {
        {-50, 80, -50, true},  // signs differ: the smaller
        {30, 80, 80, false},   // both pull: the larger
        {-30, -80, -80, false}, // the larger magnitude
        {0, 40, 40, false},
        {-80, -30, -80, true},
        {50, 50, 50, false},   // a tie: end 2
        {-60, 60, -60, true},
    };
    for (const TRow& Row : Rows)
    {
        SCOPED_TRACE(std::to_string(Row.s1) + " " + std::to_string(Row.s2));
        TResultsTube& R = *J.Results;
        R.N01Ed = Row.s1 * A0;
        R.N02Ed = Row.s2 * A0;
        ChordParametersRHS(J, R);
        EXPECT_NEAR(R.ChordStress.Value, Row.Expected, 1e-9);
        EXPECT_EQ(R.ChordStress.Text.rfind(Row.End1 ? "@s{0,Ed} = N{01,Ed}" : "@s{0,Ed} = N{02,Ed}", 0), 0u);
    }

    // σ0 −100: n = 100/235 = 0.4255; k_n = 1.3 − 0.4·0.4255/β.
    TTubeEC3 X;
    X.JointType = jtX;
    SetYield(*X.Chord, 235);
    SetRHS(*X.Braces[0], 50, 50, 5);  // β 0.5: 0.9596
    SetRHS(*X.Braces[1], 10, 10, 1);  // β 0.1: −0.4021, stored as 1e-11
    TResultsTube& R = *X.Results;
    R.N01Ed = R.N02Ed = -100 * A0;
    ChordParametersRHS(X, R);
    EXPECT_NEAR(R.ChordStressRatio.Value, 0.42553, 5e-6);
    EXPECT_NEAR(R.Kn[0].Value, 0.95957, 5e-6);
    EXPECT_EQ(R.Kn[1].Value, 1e-11);
    EXPECT_EQ(R.Kn[1].Text, "k{n} = 1.3-(0.4*n)/@b = 1.3-(0.4*0.43)/0.10 = -0.40");
    R.N01Ed = R.N02Ed = 100 * A0;
    ChordParametersRHS(X, R);
    EXPECT_NEAR(R.ChordStressRatio.Value, -0.42553, 5e-6);
    EXPECT_EQ(R.Kn[0].Value, 1.0);
    EXPECT_EQ(R.Kn[1].Value, 1.0);
}

TEST_F(TubeCalculate, WidthsOfTheDefaultRectangularJoint)
{
    TTubeEC3 J;
    TResultsTube& R = *J.Results;
    ChordParametersRHS(J, R);
    EXPECT_DOUBLE_EQ(R.Gamma.Value, 12.5); // 100/(2·4)
    for (uint8_t Slot : {0, 1})
    {
        // The chord is not square: (90 + 50 + 90 + 50)/(4·100).
        EXPECT_DOUBLE_EQ(R.Beta[Slot].Value, 0.7);
        EXPECT_DOUBLE_EQ(R.Eta[Slot].Value, 0.9);
        EXPECT_DOUBLE_EQ(R.BEP[Slot].Value, 20);  // 10·50/(100/4)
        EXPECT_DOUBLE_EQ(R.BEff[Slot].Value, 16); // (10/25)·(235·4)/(235·5)·50
    }
    const std::string mm = Units->UnitLabelHtml(qLength);
    EXPECT_EQ(R.Beta[0].Text, "@b = (h{1}+b{1}+h{2}+b{2})/(4*b{0}) = (90.00" + mm + "+50.00" + mm + "+90.00" + mm +
                                  "+50.00" + mm + ")/(4*100.00" + mm + ") = 0.70");

    // Y without a cross plate: brace 2 is both i' and j, b_e,ov = 10·t2 = 50 = b2.
    J.JointType = jtY;
    ChordParametersRHS(J, R);
    EXPECT_DOUBLE_EQ(R.BEOv[0].Value, 50);

    // The chord turned: b0 150, h0 100, W0 about the weak axis 65710.5 mm³.
    TTubeEC3 T;
    T.SetChordPosition(1);
    T.Results->M02Ed = 65710.5e3; // σ0 = M/W0 = 1000 MPa only with the weak-axis modulus
    T.Results->N02Ed = 0;
    ChordParametersRHS(T, *T.Results);
    EXPECT_DOUBLE_EQ(T.Results->Gamma.Value, 150.0 / 8);
    EXPECT_NEAR(T.Results->ChordStress.Value, 1000, 0.01);
}

TEST_F(TubeCalculate, TubeRatioFailsWhatIsNoResistance)
{
    struct TRow
    {
        double E, R, Expected;
    };
    const TRow Rows[] = {{10, 0, Inf}, {10, -5, Inf}, {10, NaN, Inf}, {NaN, 5, Inf},
                         {0, 5, 0},    {-50, 100, 0.5}, {10, Inf, Inf}, {Inf, 5, Inf}};
    for (const TRow& Row : Rows)
        EXPECT_EQ(TubeRatio(Row.E, Row.R), Row.Expected) << Row.E << " / " << Row.R;
}

TEST_F(TubeCalculate, TheInteractionCountsAfterTheSlotsRatios)
{
    // The worked T joint on a round chord, N3 −150 kN and M3 8 kNm.
    auto Fill = [](TTube& J) {
        TResultsTube& R = *J.Results;
        R.Clear();
        J.JointType = jtT;
        R.BraceNEd[2] = -150e3;
        R.BraceMEd[2] = 8e6;
        SetVariable(R.ChordFaceN[2], 245.97e3, "");
        SetVariable(R.PunchingN[2], 457.94e3, "");
        SetVariable(R.ChordFaceM[2], 16.782e6, "");
        SetVariable(R.PunchingM[2], 12.959e6, "");
        R.ChordFaceNDone = R.PunchingNDone = R.ChordFaceMDone = R.PunchingMDone = 1;
    };
    TTubeEC3 J;
    SetCHS(*J.Chord, 168.3, 8);
    Fill(J);
    J.CollectRatios();
    const std::vector<double>& Ratios = J.Results->Ratios;
    ASSERT_EQ(Ratios.size(), 5u);
    EXPECT_NEAR(Ratios[0], 150 / 245.97, 1e-12);
    EXPECT_NEAR(Ratios[1], 8 / 16.782, 1e-12);
    EXPECT_NEAR(Ratios[2], 150 / 457.94, 1e-12);
    EXPECT_NEAR(Ratios[3], 8 / 12.959, 1e-12);
    // 150/245.97 + (8/12.959)² = 0.60983 + 0.38110 = 0.9909.
    EXPECT_NEAR(Ratios[4], 0.9909, 5e-5);
    const TTubeVariable& I = J.Results->InteractionNM[2];
    EXPECT_TRUE(I.Computed);
    EXPECT_EQ(I.Reference(), "7.4.2(5)");
    EXPECT_EQ(J.Results->InteractionN[2], "ChordFaceN");
    EXPECT_EQ(J.Results->InteractionM[2], "PunchingM");
    EXPECT_EQ(I.Text.rfind("|N{3,Ed}|/N{3,Rd} + [M{3,Ed}/M{3,Rd}]{^2} = 150.00", 0), 0u) << I.Text;

    // On a rectangular chord the moment enters linearly: 0.6098 + 0.6173 = 1.2272.
    TTubeEC3 L;
    Fill(L);
    L.CollectRatios();
    ASSERT_EQ(L.Results->Ratios.size(), 5u);
    EXPECT_NEAR(L.Results->Ratios[4], 1.2272, 5e-5);
    EXPECT_EQ(L.Results->InteractionNM[2].Reference(), "7.5.2.1(4)");

    // Without a moment resistance the slot has no interaction.
    TTubeEC3 A;
    Fill(A);
    A.Results->ChordFaceMDone = A.Results->PunchingMDone = 0;
    A.CollectRatios();
    EXPECT_EQ(A.Results->Ratios.size(), 2u);
    EXPECT_FALSE(A.Results->InteractionNM[2].Computed);
}

TEST_F(TubeCalculate, RefusalsNameTheirReasonAndChangeNothing)
{
    struct TCase
    {
        const char* Name;
        std::function<void(TStubTube&)> Prepare;
        std::string Field;
        uint16_t ReasonId;
    };
    const TCase Cases[] = {
        {"type 5", [](TStubTube& J) { J.JointType = jtKWithPost; }, "JointType", tubetext::TypeNotCalculated},
        {"type 6", [](TStubTube& J) { J.JointType = jtSingle; }, "JointType", tubetext::TypeNotCalculated},
        {"negative gap, no overlapping brace", [](TStubTube& J) { J.Gap = -10; }, "Gap", tubetext::NegativeGap},
        {"chord wall 0", [](TStubTube& J) { J.Chord->SetFlangeThickness(0); }, "Chord.WallThickness",
         inputtext::NotPositive},
        {"brace wall too thick", [](TStubTube& J) { J.Braces[1]->SetFlangeThickness(25); }, "Braces1.WallThickness",
         tubetext::WallTooThick},
        {"γM5 0", [](TStubTube& J) { J.GammaM5 = 0; }, "GammaM5", inputtext::NotPositive},
        {"γM0 0", [](TStubTube& J) { J.GammaM0 = 0; }, "GammaM0", inputtext::NotPositive},
        {"a NaN load", [](TStubTube& J) { J.TubeLoads().M3 = NaN; }, "Loads.M3", inputtext::NotFinite},
        {"a stored angle of 0", [](TStubTube& J) { J.Angles[1] = 0; }, "Angles1", tubetext::AngleRange},
        {"a channel chord", [](TStubTube& J) { J.Chord->SetSeries(33); }, "Chord.Family", tubetext::NoCheckApplies},
        {"no check computes anything", [](TStubTube& J) { J.Checks = nullptr; }, "Chord.Family",
         tubetext::NoCheckApplies},
        {"a brace moment no check covers", [](TStubTube& J) { J.TubeLoads().M1 = 5e6; }, "Loads.M1",
         tubetext::MomentNotCovered},
    };
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        TStubTube J;
        J.Checks = AxialOnly;
        C.Prepare(J);
        const TBytes Before = Saved(J);
        try
        {
            J.Calculate();
            ADD_FAILURE() << "calculated";
        }
        catch (const TCalculationInputError& E)
        {
            ASSERT_FALSE(E.Problems.empty());
            EXPECT_EQ(E.Problems[0].Field, C.Field);
            EXPECT_EQ(E.Problems[0].ReasonId, C.ReasonId);
        }
        EXPECT_TRUE(J.Results->Ratios.empty());
        EXPECT_EQ(Saved(J), Before);
    }

    // The stub as given calculates.
    TStubTube J;
    J.Checks = AxialOnly;
    EXPECT_NO_THROW(J.Calculate());
    EXPECT_EQ(J.Results->Ratios.size(), 2u);
}

TEST_F(TubeCalculate, ASecondRunKeepsNothingOfTheFirst)
{
    TStubTube J;
    J.Checks = AxialOnly;
    J.Calculate();
    EXPECT_TRUE(J.Results->Eta[0].Computed);
    EXPECT_TRUE(J.Results->ChordStress.Computed);
    SetCHS(*J.Chord, 168.3, 8);
    for (auto& B : J.Braces)
        SetCHS(*B, 88.9, 4);
    J.Calculate();
    TResultsTube& R = *J.Results;
    for (const TTubeVariable* V : {&R.ChordStress, &R.ChordStressRatio, &R.Eta[0], &R.BEP[1], &R.BEff[0],
                                   &R.BEOv[1], &R.Kn[0]})
        EXPECT_FALSE(V->Computed);
    EXPECT_TRUE(R.ChordPreStress.Computed);
    EXPECT_TRUE(R.Kp[0].Computed);
}

namespace
{
// The worked K gap joint: chord 168.3 × 8, braces 88.9 × 4 at 45°, g 20 leading, S355.
void WorkedKGap(TTube& J)
{
    RoundChord(J, 168.3, 8, 355);
    for (auto& B : J.Braces)
    {
        SetCHS(*B, 88.9, 4);
        SetYield(*B, 355);
    }
    J.SetLeadParameter(lpGap);
    J.SetGap(20);
}

// The messages of the general rules (indices 1 to 10, which share text 9583), so that the rules
// of the round chord do not change the count.
int ScopeMessages(const TTube& J)
{
    int Count = 0;
    for (const auto& E : J.Messages->List)
        Count += E->Category == mgTubeScope && E->TextId == 9583;
    return Count;
}

std::vector<std::string> GeneralRules(const TCalculationInputError& E)
{
    std::vector<std::string> Fields;
    for (const auto& P : E.Problems)
        if (std::stoi(P.Field.substr(6)) <= 10)
            Fields.push_back(P.Field);
    return Fields;
}
} // namespace

TEST_F(TubeCalculate, AJointOutsideTheGeneralRulesIsRefused)
{
    {
        TTubeEC3 J;
        WorkedKGap(J);
        J.CheckGeometry();
        EXPECT_EQ(ScopeMessages(J), 0);
    }
    struct TCase
    {
        const char* Name;
        std::function<void(TTubeEC3&)> Edit;
        std::string Field; // the rule's index
    };
    const TCase Cases[] = {
        {"θ1 25°", [](TTubeEC3& J) { J.SetAngle1(25); }, "Scope.1"},
        {"θ1 = θ2 = 80°: 180 − 160 = 20 between them", [](TTubeEC3& J) { J.SetAngle1(80); J.SetAngle2(80); },
         "Scope.2"},
        {"a chord wall of 2.0 mm", [](TTubeEC3& J) { SetCHS(*J.Chord, 168.3, 2); }, "Scope.3"},
        {"f_y 470", [](TTubeEC3& J) { SetYield(*J.Chord, 470); }, "Scope.4"},
        {"g 7 < t1 + t2 = 8", [](TTubeEC3& J) { J.SetGap(7); }, "Scope.5"},
        {"a chord wall of 26 mm", [](TTubeEC3& J) { SetCHS(*J.Chord, 168.3, 26); }, "Scope.3"},
        {"an overlap of 15.7 %", [](TTubeEC3& J) { J.Brace1Overlaps = true; J.SetGap(-20); }, "Scope.6"},
    };
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        TTubeEC3 J;
        WorkedKGap(J);
        C.Edit(J);
        J.CheckGeometry();
        EXPECT_EQ(ScopeMessages(J), 1);
        try
        {
            J.Calculate();
            ADD_FAILURE() << "calculated";
        }
        catch (const TTubeScopeError& E)
        {
            EXPECT_EQ(GeneralRules(E), std::vector<std::string>{C.Field});
            EXPECT_EQ(E.Problems[0].ReasonId, tubetext::OutsideScope);
            // The heading, then the rule with its values.
            EXPECT_NE(std::string(E.what()).find('\n'), std::string::npos) << E.what();
        }
        EXPECT_TRUE(J.Results->Ratios.empty());
    }
}

// A joint of S420 members: every resistance is 0.9 times what it would be, once, with its line
// saying so.
TEST_F(TubeCalculate, ResistancesAbove355AreReducedOnce)
{
    class TUnreduced : public TStubTube
    {
    protected:
        bool ReducesHighStrength() const override { return false; }
    };
    auto Prepare = [](TStubTube& J) {
        J.Checks = AxialOnly;
        SetYield(*J.Chord, 420);
        for (auto& B : J.Braces)
            SetYield(*B, 420);
        J.Calculate();
    };
    TStubTube Reduced;
    TUnreduced Plain;
    Prepare(Reduced);
    Prepare(Plain);
    for (uint8_t Slot : {0, 1})
    {
        EXPECT_NEAR(Reduced.Results->ChordFaceN[Slot].Value, 0.9 * Plain.Results->ChordFaceN[Slot].Value, 1e-9);
        EXPECT_EQ(Reduced.Results->ChordFaceN[Slot].Text, "N *0.9 = 900.00" + Units->UnitLabelHtml(qForce));
        EXPECT_EQ(Plain.Results->ChordFaceN[Slot].Text, "N");
    }
    EXPECT_EQ(Reduced.Results->HighStrengthFactor.Text, "7.1.1(4): f{y} > 355 N/mm{^2}");
    EXPECT_FALSE(Plain.Results->HighStrengthFactor.Computed);
    // N2 = 100 kN on slot 0: 100/900 against 100/1000.
    EXPECT_NEAR(Reduced.Results->Ratios[0], 100.0 / 900, 1e-12);
    EXPECT_NEAR(Plain.Results->Ratios[0], 0.1, 1e-12);

    // S355 is not reduced.
    TStubTube S355;
    S355.Checks = AxialOnly;
    SetYield(*S355.Chord, 355);
    S355.Calculate();
    EXPECT_DOUBLE_EQ(S355.Results->ChordFaceN[0].Value, 1e6);
}

// A PN-90 steel in a tube member yields its Re as GetRe gives it, without the material
// changing; what is neither code's steel has no strength.
TEST_F(TubeCalculate, APN90SteelYieldsItsRe)
{
    TSteelMaterialPN90 Steel, Reference;
    Steel.Fd = Reference.Fd = 305; // a PN-90 grade (9): Re follows fd
    Steel.Re = Reference.Re = 1;
    const double Re = Reference.GetRe();
    EXPECT_GT(Re, 300);
    EXPECT_DOUBLE_EQ(YieldStrength(&Steel), Re);
    EXPECT_EQ(Steel.Re, 1); // untouched
    Steel.Grade = FirstEnGrade; // an EN grade keeps its stored Re
    Steel.Re = 355;
    EXPECT_DOUBLE_EQ(YieldStrength(&Steel), 355);
    const TSteelMaterial Plain;
    EXPECT_TRUE(std::isnan(YieldStrength(&Plain)));
}
