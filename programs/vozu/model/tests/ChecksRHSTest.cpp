// Joints on a rectangular hollow chord: brace failure, chord face, punching shear, side wall,
// chord shear, the transition between β = 0.85 and 1.0 and the in-plane moments, called one
// after another as the calculation calls them, after the chord parameters. E = 210 000 MPa and
// γM5 = 1.0 throughout; every number is worked by hand in the comment beside it.
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <set>
#include <string>

#include "TubeChecksRHS.h"
#include "TubeFixture.h"
#include "TubeParameters.h"
#include "Unit.h"

namespace
{
// The forces into the record as the calculation copies them, then the chord parameters and
// every check in the calculation's order, the ratios last.
void RunChecksRHS(TTube& J)
{
    StartRecord(J);
    TResultsTube& R = *J.Results;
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

namespace
{
// The flags of one run in the calculation's order: chord face N and M, punching, brace failure
// N and M, chord shear, side wall N and M.
std::array<int, 8> Flags(const TResultsTube& R)
{
    return {R.ChordFaceNDone, R.ChordFaceMDone, R.PunchingNDone,  R.BraceFailureNDone,
            R.BraceFailureMDone, R.ChordShearDone, R.SideWallNDone, R.SideWallMDone};
}

// B's chord 200×150×8 of S355 with every brace b×b×6 of S355, the type's braces compressed by
// 100 kN: β = b/150, γ 9.375, 1 − 1/γ = 0.89333.
void OnChordB(TTube& J, uint8_t Type, double b)
{
    JointB(J);
    J.JointType = Type;
    for (auto& B : J.Braces)
        Member(*B, b, b, 6, 355);
    ClearForces(J);
    J.TubeLoads().N1 = J.TubeLoads().N2 = J.TubeLoads().N3 = -100e3;
}

// A square chord 150×150×6 of S355 with square braces b×b×6: γ 12.5, 1 − 1/γ = 0.92.
void OnSquareChord(TTube& J, uint8_t Type, double b)
{
    OnChordB(J, Type, b);
    Member(*J.Chord, 150, 150, 6, 355);
}
} // namespace

// Which checks run, how many braces each computes, and the head and table of one line, joint by
// joint as the checks' scopes set them out.
TEST_F(ChecksRHS, WhatEachJointComputes)
{
    using TArray = TSlotVariables TResultsTube::*;
    struct TCase
    {
        const char* Name;
        std::function<void(TTubeEC3&)> Prepare;
        std::array<int, 8> Flags;
        TArray Field; // the line looked at
        uint8_t Slot;
        const char* Head;
        const char* Reference;
    };
    const TCase Cases[] = {
        // β 0.6 ≤ 0.92: both braces punched; no rectangular member, no brace failure.
        {"a square gap K joint", [](TTubeEC3& J) { OnSquareChord(J, jtK, 90); },
         {2, 0, 2, 0, 0, 2, 0, 0}, &TResultsTube::ChordFaceN, 0,
         "N{2,Rd} = [(8.9*@b*k{n}*f{y0}*t{0}{^2}*@Ö@g)/sin(@q{2})]/@g{M5} = [(8.9*", "7.11"},
        {"the same with a rectangular brace 1", [](TTubeEC3& J) {
             OnSquareChord(J, jtK, 90);
             Member(*J.Braces[1], 90, 50, 5, 355);
         },
         {2, 0, 2, 2, 0, 2, 0, 0}, &TResultsTube::BraceFailureN, 1,
         "N{1,Rd} = f{y1}*t{1}*(2*h{1}-4*t{1} + 2*b{eff})/@g{M5} = ", "7.10"},
        {"punching of the gap K joint", [](TTubeEC3& J) { OnSquareChord(J, jtK, 90); },
         {2, 0, 2, 0, 0, 2, 0, 0}, &TResultsTube::PunchingN, 0,
         "N{2,Rd} = f{y0}*t{0}/(@Ö3*sin(@q{2}))*[2*h{2}/sin(@q{2})+b{2}+b{e,p}]/@g{M5} = ", "7.12"},
        // β 0.9 on both: capped faces, no punching (0.9 > 0.89333), the wide route complete.
        {"an X joint, β 0.9 on both braces", [](TTubeEC3& J) { OnChordB(J, jtX, 135); },
         {2, 0, 0, 2, 2, 2, 2, 2}, &TResultsTube::ChordFaceN, 0, "N{2,Rd(@b=0.85)} = [(k{n}*f{y0}*t{0}{^2})", "7.11"},
        // Brace 1 at β 0.8: its face uncapped with a moment, nothing of the wide route.
        {"an X joint, β 0.9 and 0.8", [](TTubeEC3& J) {
             OnChordB(J, jtX, 135);
             Member(*J.Braces[1], 120, 120, 6, 355);
         },
         {2, 1, 0, 1, 1, 2, 1, 1}, &TResultsTube::ChordFaceN, 1, "N{1,Rd} = [(k{n}*f{y0}*t{0}{^2})", "7.11"},
        // Square members above 0.85 take the capped route too: β 0.9 ≤ 0.92 is punched.
        {"a square T joint, β 0.9", [](TTubeEC3& J) { OnSquareChord(J, jtT, 135); },
         {1, 0, 1, 1, 1, 1, 1, 1}, &TResultsTube::ChordFaceN, 2, "N{3,Rd(@b=0.85)} = ", "7.11"},
        {"a square T joint, β 0.6: the square face form alone", [](TTubeEC3& J) { OnSquareChord(J, jtT, 90); },
         {1, 1, 0, 0, 0, 0, 0, 0}, &TResultsTube::ChordFaceN, 2,
         "N{3,Rd} = [(k{n}*f{y0}*t{0}{^2})/(1-@b)*sin(@q{3})]*[2*@b/sin(@q{3}) + 4*@Ö(1-@b)] /@g{M5} = ", "7.10"},
        // β 0.84 lies below 0.84999999999: no brace failure, punching or chord shear.
        {"a T joint, β 0.84", [](TTubeEC3& J) { OnChordB(J, jtT, 126); },
         {1, 1, 0, 0, 0, 0, 0, 0}, &TResultsTube::ChordFaceN, 2, "N{3,Rd} = [(k{n}*f{y0}*t{0}{^2})", "7.11"},
        // β 0.85 exactly: no side wall, every other check.
        {"a T joint, β 0.85", [](TTubeEC3& J) { OnChordB(J, jtT, 127.5); },
         {1, 1, 1, 1, 1, 1, 0, 1}, &TResultsTube::ChordFaceM, 2,
         "M{3,Rd} = k{n}*f{y0}*t{0}{^2}*h{3}*[1/(2*@h) + 2/@Ö[1-@b] + @h/(1-@b)] / @g{M5} = ", "7.14"},
        {"the moments at β 0.85", [](TTubeEC3& J) { OnChordB(J, jtT, 127.5); },
         {1, 1, 1, 1, 1, 1, 0, 1}, &TResultsTube::SideWallM, 2, "M{3,Rd} = 0.5*f{y0}*t{0}*(h{3}+5*t{0}){^2} /@g{M5} = ",
         "7.14"},
        // A Y joint above 0.85: no moments (Y is neither X nor T), the shear of brace 2.
        {"a Y joint, β 0.9", [](TTubeEC3& J) { OnChordB(J, jtY, 135); },
         {1, 0, 0, 1, 0, 1, 1, 0}, &TResultsTube::SideWallN, 0, "N{2,Rd(@b=1.0)} = [(k{n}*f{b}*t{0})/sin(@q{2})]",
         "7.11"},
        {"a Y joint, β 0.8: chord shear stops", [](TTubeEC3& J) { OnChordB(J, jtY, 120); },
         {1, 1, 0, 0, 0, 0, 0, 0}, &TResultsTube::ChordFaceN, 0, "N{2,Rd} = ", "7.11"},
        // η and β are the same ratio for a round brace without a plate.
        {"a round post, β 0.762", [](TTubeEC3& J) {
             OnChordB(J, jtT, 100);
             SetCHS(*J.Braces[2], 114.3, 6);
             SetYield(*J.Braces[2], 355);
         },
         {1, 1, 0, 0, 0, 0, 0, 0}, &TResultsTube::ChordFaceN, 2,
         "N{3,Rd} = 0.25*@p*[(k{n}*f{y0}*t{0}{^2})/(1-@b)*sin(@q{3})]*[2*@b/sin(@q{3}) + 4*@Ö(1-@b)] /@g{M5} = 0.25*@p*",
         "7.11"},
        {"a round post, β 0.9", [](TTubeEC3& J) {
             OnChordB(J, jtT, 100);
             SetCHS(*J.Braces[2], 135, 6);
             SetYield(*J.Braces[2], 355);
         },
         {1, 0, 0, 1, 1, 1, 1, 1}, &TResultsTube::SideWallN, 2,
         "N{3,Rd(@b=1.0)} = 0.25*@p*[(k{n}*f{b}*t{0})/sin(@q{3})]*[(2*d{3})/sin(@q{3}) + 10*t{0}] /@g{M5} = 0.25*@p*",
         "7.11"},
        // Brace 1 overlaps brace 2 by 30 %: brace failure of both, nothing on the chord.
        {"an overlapped K joint", [](TTubeEC3& J) {
             OnChordB(J, jtK, 100);
             J.Brace1Overlaps = true;
             J.SetLeadParameter(lpGap);
             J.SetGap(-0.3 * 100 / std::sin(std::numbers::pi / 4));
         },
         {0, 0, 0, 2, 0, 0, 0, 0}, &TResultsTube::BraceFailureN, 0,
         "N{2,Rd} = N{1,Rd} = f{y1}*t{1} * [b{eff}+b{e,ov} + 2*h{1} * (@l{ov}/50) - 4*t{1}] /@g{M5} = ", "7.10"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        TTubeEC3 J;
        C.Prepare(J);
        RunChecksRHS(J);
        const TResultsTube& R = *J.Results;
        EXPECT_EQ(Flags(R), C.Flags);
        const TTubeVariable& V = (R.*C.Field)[C.Slot];
        EXPECT_TRUE(V.Computed);
        EXPECT_EQ(V.Text.rfind(C.Head, 0), 0u) << V.Text;
        EXPECT_EQ(V.Reference(), C.Reference);
        EXPECT_FALSE(R.Ratios.empty());
    }
}

// A round brace's resistance is π/4 of a square brace of its diameter; the moments and the
// chord shear are not reduced.
TEST_F(ChecksRHS, ARoundBraceTakesAQuarterPi)
{
    TTubeEC3 Square, Round;
    for (TTubeEC3* J : {&Square, &Round})
        OnChordB(*J, jtT, 135);
    SetCHS(*Round.Braces[2], 135, 6);
    SetYield(*Round.Braces[2], 355);
    RunChecksRHS(Square);
    RunChecksRHS(Round);
    const TResultsTube &S = *Square.Results, &R = *Round.Results;
    constexpr double Quarter = std::numbers::pi / 4;
    EXPECT_NEAR(R.SideWallN[2].Value, Quarter * S.SideWallN[2].Value, 1e-6);
    EXPECT_DOUBLE_EQ(R.ChordShearN[2].Value, S.ChordShearN[2].Value);
    EXPECT_DOUBLE_EQ(R.SideWallM[2].Value, S.SideWallM[2].Value);
    // Brace failure: the round wall is WallThickness; the square one 2·135 − 24 + 2·b_eff.
    EXPECT_EQ(R.BraceFailureN[2].Text.rfind("N{3,Rd} = 0.25*@p*f{y3}*t{3}*(2*d{3}-4*t{3} + 2*b{eff})/@g{M5}", 0), 0u);
    EXPECT_NEAR(R.BraceFailureN[2].Value, Quarter * S.BraceFailureN[2].Value, 1e-6);
    // Capped at 0.85, the round brace's face reads β′ in the place of η (0.85 against the
    // square's 0.9), so the faces compare below 0.85: d = b = 120, η = β = 0.8.
    for (TTubeEC3* J : {&Square, &Round})
        Member(*J->Braces[2], 120, 120, 6, 355);
    SetCHS(*Round.Braces[2], 120, 6);
    SetYield(*Round.Braces[2], 355);
    RunChecksRHS(Square);
    RunChecksRHS(Round);
    EXPECT_NEAR(R.ChordFaceN[2].Value, Quarter * S.ChordFaceN[2].Value, 1e-6);
    EXPECT_DOUBLE_EQ(R.ChordFaceM[2].Value, S.ChordFaceM[2].Value);
}

// The side wall of a post in tension keeps f_b = f_y0 and no slenderness; in an X joint the
// compressed wall takes 0.8·χ·f_y0·sin θ, and its moment prints f_y0 but works with 0.8·f_y0.
TEST_F(ChecksRHS, TheSideWallInTensionAndInXJoints)
{
    TTubeEC3 T;
    OnChordB(T, jtT, 140);
    T.TubeLoads().N3 = 100e3;
    RunChecksRHS(T);
    EXPECT_FALSE(T.Results->SideWallLambda[2].Computed);
    EXPECT_DOUBLE_EQ(T.Results->SideWallFb[2].Value, 355);
    // 355·8·(280 + 80) = 1022.40 kN
    EXPECT_NEAR(T.Results->SideWallN[2].Value, 1022.40e3, 1);

    TTubeEC3 X;
    OnChordB(X, jtX, 140);
    X.Angles[0] = X.Angles[1] = 90;
    RunChecksRHS(X);
    // χ 0.51624 as in B; f_b = 0.8·0.51624·355·1 = 146.61
    EXPECT_NEAR(X.Results->SideWallFb[0].Value, 0.8 * 0.51624 * 355, 0.01);
    // 0.5·0.8·355·8·(140 + 40)² = 36.806 kNm, the line printing 355
    EXPECT_NEAR(X.Results->SideWallM[0].Value, 36.806e6, 1e3);
    EXPECT_NE(X.Results->SideWallM[0].Text.find("= 0.5*0.8*355.00"), std::string::npos) << X.Results->SideWallM[0].Text;
    // No shear in the gap of an X joint: N0 = A0·f_y0 = 5344·355.
    EXPECT_DOUBLE_EQ(X.Results->ShearForce[0].Value, 0);
    EXPECT_NEAR(X.Results->ChordAxialN[0].Value, 5344 * 355.0, 1);
}

namespace
{
// The rules of the scope the joint breaks, each once.
std::set<int> BrokenRules(const TTube& J)
{
    std::set<int> Rules;
    for (const TMessageArgs& A : J.ScopeProblems())
        Rules.insert(A.MsgNo);
    return Rules;
}

// The K joint of braces 90×50×5 on a chord 150×100×5 (h0/t0 30).
void KOnWallOf5(TTube& J)
{
    DefaultK(J);
    SetRHS(*J.Chord, 150, 100, 5);
    SetYield(*J.Chord, 235);
}
} // namespace

// The range of validity on a rectangular chord: each fixture with every rule it breaks, refused
// by the calculation with the rules named when it breaks any.
TEST_F(ChecksRHS, TheRangeOfValidity)
{
    struct TCase
    {
        const char* Name;
        std::function<void(TTubeEC3&)> Prepare;
        std::set<int> Rules;
    };
    const TCase Cases[] = {
        {"B", JointB, {}},
        {"C", JointC, {}},
        // h0/t0 = 150/4 = 37.5 > 35
        {"A, the default joint", DefaultK, {25}},
        // β 0.7: g/b0 = 0.6 > 1.5·0.3 = 0.45
        {"a gap of 60", [](TTubeEC3& J) {
             KOnWallOf5(J);
             J.SetLeadParameter(lpGap);
             J.SetGap(60);
         },
         {26}},
        {"a gap of 30 on that chord", [](TTubeEC3& J) {
             KOnWallOf5(J);
             J.SetLeadParameter(lpGap);
             J.SetGap(30);
         },
         {}},
        // d/b0 = 50/150 = 0.333 < 0.4
        {"a CHS 50×4 post on B's chord", [](TTubeEC3& J) {
             JointB(J);
             SetCHS(*J.Braces[2], 50, 4);
             SetYield(*J.Braces[2], 355);
         },
         {22}},
        // h/b = 100/45 = 2.22 > 2
        {"a 100×45×5 post on B's chord", [](TTubeEC3& J) {
             JointB(J);
             Member(*J.Braces[2], 100, 45, 5, 355);
         },
         {24}},
        // λov 50 %: q = 0.5·80/sin 45°; b1/b2 = 40/80 = 0.5 < 0.75
        {"brace 1 80×40×4 over brace 2 80×80×5", [](TTubeEC3& J) {
             KOnWallOf5(J);
             SetRHS(*J.Braces[1], 80, 40, 4);
             SetRHS(*J.Braces[0], 80, 80, 5);
             J.Brace1Overlaps = true;
             J.SetLeadParameter(lpGap);
             J.SetGap(-0.5 * 80 / std::sin(std::numbers::pi / 4));
         },
         {27}},
        // A post of class 3 in compression: (140 − 12)/4 = 32 > 33·√(235/355) = 26.85.
        {"a slender compressed post 140×140×4 on B's chord", [](TTubeEC3& J) {
             JointB(J);
             Member(*J.Braces[2], 140, 140, 4, 355);
         },
         {23}},
        // h0/t0 = 40 > 35, and the wall in class 3: (200 − 15)/5 = 37 > 38·√(235/355) = 30.92.
        {"a chord 200×150×5", [](TTubeEC3& J) {
             JointB(J);
             Member(*J.Chord, 200, 150, 5, 355);
         },
         {25}},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        TTubeEC3 J;
        C.Prepare(J);
        EXPECT_EQ(BrokenRules(J), C.Rules);
        if (C.Rules.empty()) {
            EXPECT_NO_THROW(J.Calculate());
            EXPECT_FALSE(J.Results->Ratios.empty());
            continue;
        }
        try {
            J.Calculate();
            ADD_FAILURE() << "calculated";
        }
        catch (const TTubeScopeError& E) {
            std::set<int> Named;
            for (const TCalculationInputProblem& P : E.Problems) {
                Named.insert(std::stoi(P.Field.substr(6)));
                EXPECT_EQ(P.ReasonId, tubetext::OutsideScope);
            }
            EXPECT_EQ(Named, C.Rules);
        }
        EXPECT_TRUE(J.Results->Ratios.empty());
    }
}

// The calculation runs the branch of the rectangular chord: B through Calculate reproduces the
// ratios of the checks called one by one.
TEST_F(ChecksRHS, TheCalculationRunsTheRectangularBranch)
{
    TTubeEC3 J;
    JointB(J);
    J.Calculate();
    const TResultsTube& R = *J.Results;
    EXPECT_EQ(R.SideWallNDone, 1);
    EXPECT_EQ(R.BraceFailureMDone, 1);
    EXPECT_TRUE(R.TransitionN[2].Computed);
    EXPECT_NEAR(R.MaxRatio(), 0.7731, 5e-5);
    // The capped chord face governs the interaction, not the transition (kept: conservative).
    EXPECT_EQ(R.InteractionN[2], "ChordFaceN");

    // C at β = 1: finite, never 0.
    TTubeEC3 Square;
    JointC(Square);
    Square.Calculate();
    EXPECT_NEAR(Square.Results->MaxRatio(), 0.6099, 5e-5);
}

// Readings kept as the program has them, each conservative against the code.
TEST_F(ChecksRHS, KeptReadings)
{
    // b_eff under a horizontal plate takes the chord's f_y0, not the plate's: chord S235, braces
    // S355, plate 5 mm of S355 on the default chord: (10/(100/5))·(235·5)/(355·5)·50 = 16.549
    // (with the plate's 355: 25).
    TTubeEC3 J;
    DefaultK(J);
    for (auto& B : J.Braces)
        SetYield(*B, 355);
    J.HorizontalReinforcement = true;
    J.HorizontalPlate->Thickness = 5;
    static_cast<TSteelMaterialEC3&>(*J.HorizontalPlate->Material).Fy = 355;
    RunChecksRHS(J);
    EXPECT_NEAR(J.Results->BEff[0].Value, 16.549, 5e-4);
    // The face is the plate, γ still the chord's 12.5: 8.9·0.7·235·5²·√12.5/0.70711 = 183.01 kN,
    // printed with t{ph}.
    EXPECT_NEAR(J.Results->ChordFaceN[0].Value, 183.006e3, 1);
    EXPECT_NE(J.Results->ChordFaceN[0].Text.find("t{ph}{^2}"), std::string::npos);

    // A Y joint above 0.85 has no moment resistance, so a brace moment is refused.
    TTubeEC3 Y;
    OnChordB(Y, jtY, 135);
    Y.TubeLoads().M2 = 1e6;
    try {
        Y.Calculate();
        ADD_FAILURE() << "calculated";
    }
    catch (const TCalculationInputError& E) {
        ASSERT_EQ(E.Problems.size(), 1u);
        EXPECT_EQ(E.Problems[0].Field, "Loads.M2");
        EXPECT_EQ(E.Problems[0].ReasonId, tubetext::MomentNotCovered);
    }
}
