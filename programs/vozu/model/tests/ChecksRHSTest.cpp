// Joints on a rectangular hollow chord: brace failure, chord face, punching shear, side wall,
// chord shear, the transition between β = 0.85 and 1.0 and the in-plane moments, called one
// after another as the calculation calls them, after the chord parameters. E = 210 000 MPa and
// γM5 = 1.0 throughout; every number is worked by hand in the comment beside it.
#include <cmath>
#include <string>

#include "TubeChecksRHS.h"
#include "TubeFixture.h"
#include "TubeParameters.h"
#include "Unit.h"

namespace
{
void Member(TProfile& P, double h, double b, double t, double fy)
{
    SetRHS(P, h, b, t);
    SetYield(P, fy);
    P.Material->E = 210000;
}

// The forces into the record as the calculation copies them, then the chord parameters and
// every check in the calculation's order, the ratios last.
void RunChecksRHS(TTube& J)
{
    TResultsTube& R = *J.Results;
    R.Clear();
    const TTubeLoads& L = J.TubeLoads();
    for (uint8_t Slot = 0; Slot < 3; ++Slot)
    {
        R.BraceNEd[Slot] = L.BraceN(Slot);
        R.BraceMEd[Slot] = L.BraceM(Slot);
    }
    R.N01Ed = L.MemberForces(0).Design.N;
    R.N02Ed = L.MemberForces(1).Design.N;
    ChordParametersRHS(J, R);
    R.ChordFaceNDone = ChordFaceRHS(J, R);
    R.ChordFaceMDone = ChordFaceMomentRHS(J, R);
    R.PunchingNDone = PunchingShearRHS(J, R);
    R.BraceFailureNDone = BraceFailureRHS(J, R);
    R.BraceFailureMDone = BraceFailureMomentRHS(J, R);
    R.ChordShearDone = ChordShearRHS(J, R);
    R.SideWallNDone = SideWallRHS(J, R);
    R.SideWallMDone = SideWallMomentRHS(J, R);
    TransitionRHS(J, R);
    J.CollectRatios();
}

// The default K joint: chord 150×100×4, braces 90×50×5 at 45°, g 22.7208, S235.
void DefaultK(TTube& J)
{
    SetYield(*J.Chord, 235);
    J.Chord->Material->E = 210000;
    for (auto& B : J.Braces)
        SetYield(*B, 235);
}

// B: chord 200×150×8 upright, post 140×140×6 at 90°, S355, N3 −400 kN, chord forces 0.
void JointB(TTube& J)
{
    Member(*J.Chord, 200, 150, 8, 355);
    for (auto& B : J.Braces)
        Member(*B, 140, 140, 6, 355);
    J.JointType = jtT;
    ClearForces(J);
    J.TubeLoads().N3 = -400e3;
}

// C: chord SHS 150×150×8, post 150×150×8, T at 90°, S355, N3 −300 kN: β = 1.
void JointC(TTube& J)
{
    JointB(J);
    Member(*J.Chord, 150, 150, 8, 355);
    for (auto& B : J.Braces)
        Member(*B, 150, 150, 8, 355);
    J.TubeLoads().N3 = -300e3;
}
} // namespace

class ChecksRHS : public TGlobalsFixture
{
protected:
    void SetUp() override
    {
        TGlobalsFixture::SetUp();
        Units = std::make_unique<TUnit>();
    }
};

TEST_F(ChecksRHS, TheDefaultKJoint)
{
    TTubeEC3 J;
    DefaultK(J);
    RunChecksRHS(J);
    const TResultsTube& R = *J.Results;
    ASSERT_NEAR(J.Gap, 22.7208, 5e-5);
    for (uint8_t Slot : {0, 1}) {
        SCOPED_TRACE(int(Slot));
        // 8.9·0.7·1·235·4²·√12.5/sin 45° = 117.12 kN
        EXPECT_NEAR(R.ChordFaceN[Slot].Value, 117.12e3, 10);
        EXPECT_EQ(R.ChordFaceN[Slot].Reference(), "7.11");
        // 235·5·(2·90 − 20 + 2·16) = 225.60 kN, the 2·b_eff kept (b_i + b_eff would give 265.55 kN)
        EXPECT_NEAR(R.BraceFailureN[Slot].Value, 225.60e3, 1);
        EXPECT_EQ(R.BraceFailureN[Slot].Reference(), "7.10");
        // 235·4/(√3·0.70711)·(2·90/0.70711 + 50 + 20) = 249.10 kN
        EXPECT_NEAR(R.PunchingN[Slot].Value, 249.10e3, 10);
        EXPECT_EQ(R.PunchingN[Slot].Reference(), "7.12");
        // A_v = (300 + 0.15072·100)·4 = 1260.29; 235·1260.29/(√3·0.70711) = 241.82 kN;
        // V_pl = 1260.29·235/√3 = 170.99 kN; N0 = (1936 − 1260.29)·235 + 1260.29·235·√(1 − 0.4135²)
        EXPECT_NEAR(R.ShearArea[Slot].Value, 1260.29, 0.01);
        EXPECT_NEAR(R.ChordShearN[Slot].Value, 241.82e3, 10);
        EXPECT_NEAR(R.ShearResistance[Slot].Value, 170.99e3, 10);
        EXPECT_TRUE(R.ShearResistance[Slot].Computed);
        EXPECT_NEAR(R.ShearForce[Slot].Value, 70.711e3, 1);
        EXPECT_NEAR(R.ChordAxialN[Slot].Value, 428.45e3, 10);
        EXPECT_EQ(R.ChordAxialN[Slot].Reference(), "7.12");
    }
    EXPECT_NEAR(R.Alpha.Value, 0.15072, 5e-6);
    EXPECT_EQ(R.ChordFaceN[0].Text.rfind("N{2,Rd} = [(8.9*@b*k{n}*f{y0}*t{0}{^2}*@Ö@g)/sin(@q{2})]/@g{M5} = [(8.9*0.70*", 0), 0u);
    EXPECT_EQ(R.ShearResistance[0].Text.rfind("V{pl,Rd} = [A{v}*(f{y0}/@Ö3)]/@g{M0} = ", 0), 0u);
    // 117.12/100 kN
    EXPECT_NEAR(J.Results->MaxRatio(), 0.8538, 5e-5);
}

TEST_F(ChecksRHS, ATJointWiderThan085)
{
    TTubeEC3 J;
    JointB(J);
    RunChecksRHS(J);
    const TResultsTube& R = *J.Results;
    // γ 9.375, β 140/150 = 0.93333 > 1 − 1/γ = 0.89333: no punching.
    EXPECT_FALSE(R.PunchingN[2].Computed);
    EXPECT_EQ(R.PunchingNDone, 0);
    // 355·8²/(0.15·1)·(2·0.93333 + 4·√0.15) = 517.39 kN at β′ 0.85
    EXPECT_NEAR(R.ChordFaceN[2].Value, 517.39e3, 10);
    EXPECT_EQ(R.ChordFaceN[2].Text.rfind("N{3,Rd(@b=0.85)} = [(k{n}*f{y0}*t{0}{^2})/(1-@b)*sin(@q{3})]", 0), 0u);
    // λ = 3.46·(200/8 − 2)/(π·√(210000/355)) = 1.04150; χ(0.21) 0.63656, χ(0.49) 0.51624;
    // f_b = 0.51624·355 = 183.266; 183.266·8·(280 + 80) = 527.81 kN
    EXPECT_NEAR(R.SideWallLambda[2].Value, 1.04150, 5e-6);
    EXPECT_NEAR(R.SideWallChi[2].Value, 0.51624, 5e-6);
    EXPECT_NEAR(R.SideWallFb[2].Value, 183.266, 5e-3);
    EXPECT_NEAR(R.SideWallN[2].Value, 527.81e3, 10);
    EXPECT_EQ(R.SideWallN[2].Text.rfind("N{3,Rd(@b=1.0)} = [(k{n}*f{b}*t{0})/sin(@q{3})]", 0), 0u);
    // b_eff = (10/18.75)·(355·8)/(355·6)·140 = 99.556; 355·6·(280 − 24 + 199.11) = 969.39 kN
    EXPECT_NEAR(R.BEff[2].Value, 99.556, 5e-4);
    EXPECT_NEAR(R.BraceFailureN[2].Value, 969.39e3, 10);
    // A_v 2·200·8 = 3200; 355·3200/√3 = 655.87 kN both ways; N0 = 2144·355 + 3200·355·√(1 − 0.6099²)
    EXPECT_NEAR(R.ChordShearN[2].Value, 655.87e3, 10);
    EXPECT_NEAR(R.ShearResistance[2].Value, 655.87e3, 10);
    EXPECT_NEAR(R.ChordAxialN[2].Value, 1661.40e3, 20);
    // 517.39 + (527.81 − 517.39)·0.08333/0.15 = 523.18 kN
    EXPECT_NEAR(R.TransitionN[2].Value, 523.18e3, 10);
    EXPECT_EQ(R.TransitionN[2].Reference(), "7.11  (2)");
    // W_pl = (140³ − 128³)/4 = 161712; 355·(161712 − (1 − 99.556/140)·140·134·6) = 45.864 kNm;
    // 0.5·355·8·(140 + 40)² = 46.008 kNm
    EXPECT_NEAR(R.BraceFailureM[2].Value, 45.864e6, 1e3);
    EXPECT_NEAR(R.SideWallM[2].Value, 46.008e6, 1e3);
    EXPECT_FALSE(R.ChordFaceM[2].Computed);
    // 400 over 517.39, 527.81, 969.39, 655.87, V 655.87 and 523.18
    EXPECT_NEAR(R.MaxRatio(), 0.7731, 5e-5);

    // With M3 10 kNm the interaction is linear: 400/517.39 + 10/45.864.
    J.TubeLoads().M3 = 10e6;
    RunChecksRHS(J);
    EXPECT_NEAR(J.Results->InteractionNM[2].Value, 0.9911, 5e-5);
}

TEST_F(ChecksRHS, TheSideWallCarriesKnAndVplTakesGammaM0)
{
    TTubeEC3 J;
    JointB(J);
    // σ0 = −1700e3/5344 = −318.114; n 0.89610; k_n = 1.3 − 0.4·0.89610/0.93333 = 0.91596.
    J.TubeLoads().SetMemberDesign(0, -1700e3, 0, 0);
    J.TubeLoads().SetMemberDesign(1, -1700e3, 0, 0);
    RunChecksRHS(J);
    const TResultsTube& R = *J.Results;
    EXPECT_NEAR(R.Kn[2].Value, 0.91596, 5e-6);
    EXPECT_NEAR(R.SideWallN[2].Value, 483.45e3, 10);  // 527.81·k_n; without k_n 527.81
    EXPECT_NEAR(R.ChordFaceN[2].Value, 473.91e3, 10); // 517.39·k_n
    EXPECT_NEAR(R.TransitionN[2].Value, 479.21e3, 10);

    TTubeEC3 G;
    JointB(G);
    G.GammaM0 = 1.1;
    RunChecksRHS(G);
    // 655.87/1.1; N0 = 2144·355 + 3200·355·√(1 − (400/596.25)²)
    EXPECT_NEAR(G.Results->ShearResistance[2].Value, 596.25e3, 10);
    EXPECT_NEAR(G.Results->ChordAxialN[2].Value, 1603.55e3, 50);
    const std::string Mm2 = Units->UnitLabelHtml(qArea), MPa = Units->UnitLabelHtml(qStress);
    EXPECT_EQ(G.Results->ShearResistance[2].Text, "V{pl,Rd} = [A{v}*(f{y0}/@Ö3)]/@g{M0} = [3200.00" + Mm2 + "*(355.00" +
                                                      MPa + "/@Ö3)]/1.10 = 596.25" + Units->UnitLabelHtml(qForce));
}

TEST_F(ChecksRHS, ASquareJointAtBetaOneIsNeverPassedForFree)
{
    TTubeEC3 J;
    JointC(J);
    RunChecksRHS(J);
    const TResultsTube& R = *J.Results;
    ASSERT_FALSE(J.HasRectangularMember());
    // 355·64/0.15·(2·1 + 4·√0.15) = 537.58 kN, capped, the rectangular route
    EXPECT_NEAR(R.ChordFaceN[2].Value, 537.58e3, 10);
    EXPECT_EQ(R.ChordFaceN[2].Reference(), "7.11");
    // λ = 3.46·16.75/(π·24.3215) = 0.75848; χ 0.68822; f_b 244.32; 244.32·8·(300 + 80) = 742.73 kN
    EXPECT_NEAR(R.SideWallLambda[2].Value, 0.75848, 5e-6);
    EXPECT_NEAR(R.SideWallChi[2].Value, 0.68822, 5e-6);
    EXPECT_NEAR(R.SideWallN[2].Value, 742.73e3, 10);
    // b_eff (10/18.75)·150 = 80; 355·8·(300 − 32 + 160) = 1215.52 kN
    EXPECT_NEAR(R.BraceFailureN[2].Value, 1215.52e3, 10);
    EXPECT_NEAR(R.ChordShearN[2].Value, 491.90e3, 10); // 355·2400/√3
    EXPECT_FALSE(R.PunchingN[2].Computed);
    EXPECT_FALSE(R.TransitionN[2].Computed); // β = 1.0 exactly
    EXPECT_NEAR(R.BraceFailureM[2].Value, 57.760e6, 1e3);
    EXPECT_NEAR(R.SideWallM[2].Value, 51.262e6, 1e3);
    EXPECT_NEAR(R.MaxRatio(), 0.6099, 5e-5); // 300/491.90

    // A post 140×140×6 (β 0.93333): side wall 244.32·8·360 = 703.64 kN, chord shear 491.90 kN;
    // 517.39 + (491.90 − 517.39)·0.5556 = 503.23 kN
    for (auto& B : J.Braces)
        Member(*B, 140, 140, 6, 355);
    RunChecksRHS(J);
    EXPECT_NEAR(J.Results->TransitionN[2].Value, 503.23e3, 10);
}

TEST_F(ChecksRHS, EachBraceHasItsOwnAlpha)
{
    TTubeEC3 J;
    DefaultK(J);
    SetCHS(*J.Braces[1], 88.9, 4);
    SetYield(*J.Braces[1], 235);
    J.SetLeadParameter(lpGap);
    J.SetGap(22.7208);
    RunChecksRHS(J);
    const TResultsTube& R = *J.Results;
    EXPECT_NEAR(R.ShearArea[0].Value, 1260.29, 0.01);
    EXPECT_NEAR(R.ChordShearN[0].Value, 241.82e3, 10);
    // The round brace: α 0, A_v 2·150·4 = 1200; 235·1200/(√3·0.70711) = 230.25 kN
    EXPECT_NEAR(R.ShearArea[1].Value, 1200, 1e-9);
    EXPECT_NEAR(R.ChordShearN[1].Value, 230.25e3, 10);
}

TEST_F(ChecksRHS, TheTransitionOnlyBetween085And1)
{
    for (double b : {50.0, 85.0}) {
        SCOPED_TRACE(b);
        TTubeEC3 J;
        DefaultK(J);
        J.JointType = jtT;
        SetRHS(*J.Braces[2], 90, b, 5);
        SetYield(*J.Braces[2], 235);
        J.TubeLoads().N3 = -50e3;
        RunChecksRHS(J);
        EXPECT_FALSE(J.Results->TransitionN[2].Computed);
        EXPECT_TRUE(J.Results->ChordFaceN[2].Computed);
    }
    EXPECT_NEAR(TransitionValue(0.90, 100e3, 60e3), 86.667e3, 1);
}

TEST_F(ChecksRHS, ATurnedPostBendsAboutItsWeakAxis)
{
    TTubeEC3 J;
    DefaultK(J);
    J.JointType = jtT;
    J.SetPostPosition(1);
    J.TubeLoads().N3 = -50e3;
    RunChecksRHS(J);
    const TResultsTube& R = *J.Results;
    // h_i 50, b_i 90, β 0.9, b_eff 0.4·0.8·90 = 28.8; W_pl (90·50² − 80·40²)/4 = 24250;
    // 235·(24250 − 0.68·90·45·5) = 2.4628 kNm; 0.5·235·4·(50 + 20)² = 2.303 kNm
    EXPECT_NEAR(R.Beta[2].Value, 0.9, 1e-12);
    EXPECT_NEAR(R.BEff[2].Value, 28.8, 1e-9);
    EXPECT_NEAR(R.BraceFailureM[2].Value, 2.4628e6, 100);
    EXPECT_NEAR(R.SideWallM[2].Value, 2.303e6, 100);
}

TEST_F(ChecksRHS, OverlapRowsAndTheWeakerOverlappedBrace)
{
    TTubeEC3 J;
    DefaultK(J);
    SetRHS(*J.Braces[1], 90, 50, 3); // brace 1: A 804
    SetYield(*J.Braces[1], 235);
    J.Brace1Overlaps = true;
    TResultsTube& R = *J.Results;
    // The overlap ratio set by hand, both slots with the overlapping brace's widths.
    auto Overlap = [&](double Lov) {
        RunChecksRHS(J);
        R.LambdaOv.Value = Lov;
        R.LambdaOv.Computed = true;
        const uint8_t i = J.Brace2Overlaps ? 0 : 1, j = 1 - i;
        R.BEff[j] = R.BEff[i];
        R.BEOv[j] = R.BEOv[i];
        return BraceFailureRHS(J, R);
    };
    EXPECT_EQ(Overlap(30), 2);
    const double beff = R.BEff[1].Value, beov = R.BEOv[1].Value, t = 3, h = 90, b = 50;
    // Brace 1 over brace 2: 1300/804 is above 1, N_2 = N_1.
    EXPECT_NEAR(R.BraceFailureN[1].Value, 235 * t * (beff + beov + 2 * h * 30 / 50 - 4 * t), 1e-6);
    EXPECT_DOUBLE_EQ(R.BraceFailureN[0].Value, R.BraceFailureN[1].Value);
    EXPECT_EQ(R.BraceFailureN[0].Text.rfind("N{2,Rd} = N{1,Rd} = f{y1}*t{1} * [b{eff}+b{e,ov} + 2*h{1} * (@l{ov}/50)", 0), 0u);
    Overlap(50);
    EXPECT_NEAR(R.BraceFailureN[1].Value, 235 * t * (beff + beov + 2 * h - 4 * t), 1e-6);
    Overlap(80);
    EXPECT_NEAR(R.BraceFailureN[1].Value, 235 * t * (b + beov + 2 * h - 4 * t), 1e-6);

    // Brace 2 (90×50×5) over brace 1 (90×50×3): N_1 = N_2·804/1300.
    J.Brace2Overlaps = true; // wins over brace 1's flag
    Overlap(60);
    EXPECT_NEAR(R.BraceFailureN[1].Value, R.BraceFailureN[0].Value * 804 / 1300, 1e-6);
    EXPECT_NE(R.BraceFailureN[1].Text.find("N{1,Rd} = N{2,Rd}*(A{1}*f{y1})/(A{2}*f{y2})"), std::string::npos);
    // An overlapped joint has no chord face, punching or chord shear resistance.
    EXPECT_EQ(ChordFaceRHS(J, R), 0);
    EXPECT_EQ(PunchingShearRHS(J, R), 0);
}
