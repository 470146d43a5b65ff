// Joints on an I or H chord: brace failure with the stiffener and reinforcement extras, chord
// web yielding, chord shear in the gap and the two moments, called as the calculation calls
// them after the chord parameters, and the range of validity. S355 members, E = 210 000 MPa,
// γM5 = γM0 = 1.0 unless a case says otherwise; every number is worked by hand beside it.
//
// Chord C1: h0 190, b0 200, t_w 6.5, t_f 10, r 18; A0 = 4r² + 2b·t_f + (h − 2t_f)·t_w − πr²
// = 1296 + 4000 + 1105 − 1017.88 = 5383.12 mm². Braces RHS 100×100×5.
#include <cmath>
#include <functional>
#include <numbers>
#include <set>
#include <string>

#include "TubeChecksIH.h"
#include "TubeFixture.h"
#include "TubeParameters.h"
#include "Unit.h"

namespace
{
constexpr double Quarter = std::numbers::pi / 4;

void IChord(TProfile& P, double h, double b, double tw, double tf, double r)
{
    P.SetSeries(2);
    P.Name.clear();
    P.SetHeight(h);
    P.SetFlangeWidth(b);
    P.SetWebThickness(tw);
    P.SetFlangeThickness(tf);
    P.SetRootRadius(r);
    SetYield(P, 355);
    P.Material->E = 210000;
}

void Box(TProfile& P, double h, double b, double t)
{
    SetRHS(P, h, b, t);
    SetYield(P, 355);
    P.Material->E = 210000;
}

void Round(TProfile& P, double d, double t)
{
    SetCHS(P, d, t);
    SetYield(P, 355);
    P.Material->E = 210000;
}

// C1 with three braces 100×100×5; the K joint at 45° with a gap g leading.
void OnC1(TTube& J, uint8_t Type, double g = 30)
{
    IChord(*J.Chord, 190, 200, 6.5, 10, 18);
    for (auto& B : J.Braces)
        Box(*B, 100, 100, 5);
    J.JointType = Type;
    if (Type == jtK) {
        J.SetLeadParameter(lpGap);
        J.SetGap(g);
    }
}

// The overlap of brace 1 over brace 2 of a K joint at 45°, in percent of h1/sin 45°.
void Overlap(TTube& J, double Percent)
{
    J.Brace1Overlaps = true;
    J.SetLeadParameter(lpGap);
    J.SetGap(-Percent / 100 * 100 / std::sin(std::numbers::pi / 4));
}

void RunChecksIH(TTube& J)
{
    StartRecord(J);
    TResultsTube& R = *J.Results;
    ChordParametersRHS(J, R);
    R.BraceFailureNDone = BraceFailureIH(J, R);
    R.BraceFailureMDone = BraceFailureMomentIH(J, R);
    R.ChordWebNDone = ChordWebIH(J, R);
    R.ChordWebMDone = ChordWebMomentIH(J, R);
    R.ChordShearDone = ChordShearIH(J, R);
    J.CollectRatios();
}

std::string Len(double v) { return Html(qLength, v); }
} // namespace

class ChecksIH : public TGlobalsFixture
{
protected:
    void SetUp() override
    {
        TGlobalsFixture::SetUp();
        Units = std::make_unique<TUnit>();
    }
};

TEST_F(ChecksIH, AKGapJoint)
{
    TTubeEC3 J;
    OnC1(J, jtK);
    ASSERT_NEAR(J.Chord->SectionArea(), 5383.12, 5e-3);
    RunChecksIH(J);
    const TResultsTube& R = *J.Results;
    // β = 400/800 = 0.5, γ = 200/20 = 10
    EXPECT_NEAR(R.Beta[0].Value, 0.5, 1e-12);
    EXPECT_NEAR(R.Gamma.Value, 10, 1e-12);
    for (uint8_t Slot : {0, 1}) {
        SCOPED_TRACE(int(Slot));
        // p_eff = 6.5 + 36 + 7·10·355/355 = 112.5 (cap 100 + 100 − 10 = 190)
        EXPECT_NEAR(R.PEff[Slot].Value, 112.5, 1e-9);
        // g/t_f = 3 ≤ 20 − 14 = 6, β 0.5 ≤ 1 − 0.3 = 0.7, equal widths: no brace failure
        EXPECT_FALSE(R.BraceFailureN[Slot].Computed);
        // b_w = 100/0.70711 + 5·28 = 281.42 (cap 10 + 280 = 290); 355·6.5·281.42/0.70711 = 918.36 kN
        EXPECT_NEAR(R.BW[Slot].Value, 281.421, 5e-4);
        EXPECT_NEAR(R.ChordWebN[Slot].Value, 918.36e3, 10);
        EXPECT_EQ(R.ChordWebN[Slot].Reference(), "7.21");
        // α = √(1/(1 + 4·900/300)) = 0.27735; A_v = 5383.12 − 1.72265·2000 + 42.5·10 = 2362.82;
        // 355·2362.82/(√3·0.70711) = 684.88 kN; V_pl = 2362.82·355/√3 = 484.28 kN
        EXPECT_NEAR(R.ShearArea[Slot].Value, 2362.82, 0.01);
        EXPECT_NEAR(R.ChordShearN[Slot].Value, 684.88e3, 10);
        EXPECT_NEAR(R.ShearResistance[Slot].Value, 484.28e3, 10);
        EXPECT_TRUE(R.ShearResistance[Slot].Computed);
        EXPECT_EQ(R.ChordAxialN[Slot].Reference(), "7.21");
    }
    EXPECT_EQ(R.BraceFailureNDone, 0);
    EXPECT_NEAR(R.Alpha.Value, 0.27735, 5e-6);
    EXPECT_EQ(R.PEff[0].Text, "p{eff} = t{w}+2*r+7*t{f}*f{y0}/f{y2} = " + Len(6.5) + "+2*" + Len(18) + "+7*" + Len(10) +
                                  "*" + Html(qStress, 355) + "/" + Html(qStress, 355) + " = " + Len(112.5));
    EXPECT_EQ(R.ShearArea[0].Text.rfind("A{v} =A{0}-(2-@a)*b{0}*t{f}+(t{w}+2*r)*t{f} = ", 0), 0u);

    // A gap of 80: 8 > 6, so both braces get 2·355·5·112.5 = 399.38 kN.
    TTubeEC3 Wide;
    OnC1(Wide, jtK, 80);
    RunChecksIH(Wide);
    EXPECT_EQ(Wide.Results->BraceFailureNDone, 2);
    for (uint8_t Slot : {0, 1})
        EXPECT_NEAR(Wide.Results->BraceFailureN[Slot].Value, 399.375e3, 1e-6);
    EXPECT_EQ(Wide.Results->BraceFailureN[0].Text,
              "N{2,Rd} = (2*f{y2}*t{2}*p{eff})/@g{M5} = ( 2*" + Html(qStress, 355) + "*" + Len(5) + "*" + Len(112.5) +
                  " )/" + Html(qRatio, 1) + " = " + Html(qForce, 399.375e3));

    // γM0 1.1: V_pl = 484.28/1.1 = 440.26 kN, the line printing it.
    TTubeEC3 G;
    OnC1(G, jtK);
    G.GammaM0 = 1.1;
    RunChecksIH(G);
    EXPECT_NEAR(G.Results->ShearResistance[0].Value, 440.26e3, 10);
    EXPECT_NE(G.Results->ShearResistance[0].Text.find("/@Ö3)]/1.10 = "), std::string::npos);
}

// Circular braces 88.9×4: α 0, A_v = 5383.12 − 4000 + 425 = 1808.12; the chord shear
// 355·1808.12/(√3·0.70711) = 524.10 kN is kept at ×π/4 = 411.62 kN (the code reads it without
// the factor); V_pl = 1808.12·355/√3 = 370.59 kN, not reduced.
TEST_F(ChecksIH, CircularBracesInTheGap)
{
    TTubeEC3 J;
    OnC1(J, jtK);
    for (auto& B : J.Braces)
        Round(*B, 88.9, 4);
    J.SetGap(30);
    RunChecksIH(J);
    const TResultsTube& R = *J.Results;
    EXPECT_EQ(R.Alpha.Text, "@a = 0.0");
    EXPECT_NEAR(R.ShearArea[1].Value, 1808.12, 0.01);
    EXPECT_NEAR(R.ChordShearN[1].Value, 411.62e3, 10);
    EXPECT_NEAR(R.ChordShearN[1].Value / Quarter, 524.10e3, 10);
    EXPECT_EQ(R.ChordShearN[1].Text.rfind("N{1,Rd} = 0.25*@p*[(f{y0}*A{v})/(@Ö3*sin(@q{1}))] /@g{M5} = 0.25*@p*[", 0), 0u);
    EXPECT_NEAR(R.ShearResistance[1].Value, 370.59e3, 10);
}

TEST_F(ChecksIH, ATJointWithItsMoments)
{
    TTubeEC3 J;
    OnC1(J, jtT);
    ClearForces(J);
    J.TubeLoads().N3 = -200e3;
    J.TubeLoads().M3 = 8e6;
    RunChecksIH(J);
    const TResultsTube& R = *J.Results;
    // 2·355·5·112.5 = 399.38 kN
    EXPECT_NEAR(R.BraceFailureN[2].Value, 399.375e3, 1e-6);
    // h_z = 100 − 5: 355·5·112.5·95 = 18.970 kNm (with h_i 19.969)
    EXPECT_NEAR(R.BraceFailureM[2].Value, 18.970e6, 1e3);
    EXPECT_EQ(R.BraceFailureM[2].Text, "M{3,Rd} = [f{y3}*t{3}*p{eff}*(h{3}-t{3})] /@g{M5} = [ " + Html(qStress, 355) +
                                           "*" + Len(5) + "*" + Len(112.5) + "*(" + Len(100) + "-" + Len(5) + ") ]/" +
                                           Html(qRatio, 1) + " = " + Html(qMoment, 18.970e6 - 0.3125e3));
    EXPECT_EQ(R.BraceFailureM[2].Reference(), "7.22");
    // b_w = 100 + 140 = 240 (cap 290); 355·6.5·240 = 553.80 kN; 0.5·355·6.5·240·95 = 26.306 kNm
    EXPECT_NEAR(R.BW[2].Value, 240, 1e-9);
    EXPECT_NEAR(R.ChordWebN[2].Value, 553.80e3, 1);
    EXPECT_NEAR(R.ChordWebM[2].Value, 26.306e6, 1e3);
    // No chord shear in a T joint: V_Ed 0 with an empty line.
    EXPECT_EQ(R.ChordShearDone, 0);
    EXPECT_DOUBLE_EQ(R.ShearForce[2].Value, 0);
    EXPECT_TRUE(R.ShearForce[2].Text.empty());
    // 200/399.38 + 8/18.970 = 0.9225
    EXPECT_NEAR(R.InteractionNM[2].Value, 0.9225, 5e-5);

    // A turned post 100×50×5: h_i 50 everywhere. p_eff 112.5 (cap 140): N 399.38 kN,
    // M 355·5·112.5·45 = 8.986 kNm; b_w 50 + 140 = 190: 438.43 kN, 0.5·355·6.5·190·45 = 9.865 kNm.
    Box(*J.Braces[2], 100, 50, 5);
    J.SetPostPosition(1);
    RunChecksIH(J);
    EXPECT_NEAR(R.BraceFailureN[2].Value, 399.375e3, 1e-6);
    EXPECT_NEAR(R.BraceFailureM[2].Value, 8.986e6, 1e3);
    EXPECT_NEAR(R.ChordWebN[2].Value, 438.425e3, 1);
    EXPECT_NEAR(R.ChordWebM[2].Value, 9.865e6, 1e3);
}

TEST_F(ChecksIH, XJointsWithAStiffenerAndVerticalPlates)
{
    TTubeEC3 J;
    OnC1(J, jtX);
    J.StiffenerExists[0] = true; // t_s 10, a_w 4 as the joint starts
    RunChecksIH(J);
    const TResultsTube& R = *J.Results;
    // p_eff,s = 10 + 8 + 70 = 88; 2·355·5·(112.5 + 88) = 711.78 kN; brace 1 keeps 399.38 kN
    EXPECT_NEAR(R.PEffS[0].Value, 88, 1e-9);
    EXPECT_NEAR(R.BraceFailureN[0].Value, 711.775e3, 1e-6);
    EXPECT_NEAR(R.BraceFailureN[1].Value, 399.375e3, 1e-6);
    EXPECT_EQ(R.BraceFailureN[0].Text.rfind("N{2,Rd} = (2*f{y2}*t{2}*(p{eff}+p{eff,s})) /@g{M5} = (2*", 0), 0u);
    EXPECT_EQ(R.BraceFailureN[1].Text.rfind("N{1,Rd} = (2*f{y1}*t{1}*p{eff}) /@g{M5} = (2*", 0), 0u);
    // Neither moment in an X joint.
    EXPECT_EQ(R.BraceFailureMDone, 0);
    EXPECT_EQ(R.ChordWebMDone, 0);

    // A round brace under the stiffener: 2·355·4·200.5·π/4, the report's "{peff,s}" kept.
    Round(*J.Braces[0], 88.9, 4);
    RunChecksIH(J);
    EXPECT_NEAR(R.BraceFailureN[0].Value, 2 * 355 * 4 * 200.5 * Quarter, 1e-6);
    EXPECT_EQ(R.BraceFailureN[0].Text.rfind("N{2,Rd} = 0.25*@p*(2*f{y2}*t{2}*(p{eff}+{peff,s}) /@g{M5} = 0.25*@p*(2*", 0),
              0u);

    // A small brace 50×50×5: p_eff 112.5 above 50 + 50 − 10 = 90, which it becomes.
    Box(*J.Braces[1], 50, 50, 5);
    RunChecksIH(J);
    EXPECT_EQ(R.PEff[1].Text, "p{eff} = b{1}+h{1}-2*t{1} = " + Len(50) + "+" + Len(50) + "-2*" + Len(5) + " = " + Len(90));

    // Vertical plates 10 × 350: t_w,eq = (170·6.5 + 3500)/170 = 27.088; p_eff 133.09;
    // 2·355·5·133.09 = 472.46 kN.
    TTubeEC3 V;
    OnC1(V, jtX);
    V.VerticalReinforcement = true;
    V.VerticalPlate->Thickness = 10;
    V.VerticalPlate->Length = 350;
    RunChecksIH(V);
    EXPECT_NEAR(V.Results->PEff[1].Value, 133.088, 5e-4);
    EXPECT_NEAR(V.Results->BraceFailureN[1].Value, 472.46e3, 10);
    // The web keeps its own t_w.
    EXPECT_NEAR(V.Results->ChordWebN[1].Value, 918.36e3, 10);

    // The K joint's A_v gains 350·10, its line saying so.
    TTubeEC3 K;
    OnC1(K, jtK);
    K.VerticalReinforcement = true;
    K.VerticalPlate->Thickness = 10;
    K.VerticalPlate->Length = 350;
    RunChecksIH(K);
    EXPECT_NEAR(K.Results->ShearArea[0].Value, 2362.82 + 3500, 0.01);
    const std::string& Line = K.Results->ShearArea[0].Text;
    const std::string Tail = "+l{vs}*t{pv} = " + Html(qArea, K.Results->ShearArea[0].Value);
    EXPECT_EQ(Line.substr(Line.size() - Tail.size()), Tail);

    // Under a horizontal plate the A_v line prints the formula it computes, t_f alone.
    TTubeEC3 H;
    OnC1(H, jtK);
    H.HorizontalReinforcement = true;
    RunChecksIH(H);
    EXPECT_NEAR(H.Results->ShearArea[0].Value, 2362.82, 0.01);
    EXPECT_EQ(H.Results->ShearArea[0].Text.rfind("A{v} =A{0}-(2-@a)*b{0}*t{f}+(t{w}+2*r)*t{f} = ", 0), 0u);
}

// The three rows of an overlap of brace 1 over brace 2, b_e,ov = (10/20)·(355·5)/(355·5)·100 = 50.
TEST_F(ChecksIH, OverlapRows)
{
    struct TRow
    {
        double Lov;
        double N; // 355·5·[...]
        const char* Row;
    };
    const TRow Rows[] = {
        {40, 355 * 5 * (112.5 + 50 + 2 * 100 * 0.8 - 20), "f{y1}*t{1} * [p{eff}+b{eov} + 2*h{1}*(@l{ov}/50)-4*t{1}] /@g{M5} = "},
        {60, 355 * 5 * (112.5 + 50 + 200 - 20), "f{y1}*t{1} * [p{eff} + b{eov} + 2*h{1} - 4*t{1}] /@g{M5} = "},
        {90, 355 * 5 * (100 + 50 + 200 - 20), "f{y1}*t{1}* [b{1} + b{eov} + 2*h{1} - 4*t{1}] /@g{M5} = "},
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.Lov);
        TTubeEC3 J;
        OnC1(J, jtK);
        Overlap(J, Row.Lov);
        RunChecksIH(J);
        const TResultsTube& R = *J.Results;
        ASSERT_NEAR(R.LambdaOv.Value, Row.Lov, 1e-9);
        EXPECT_EQ(R.BraceFailureNDone, 2);
        EXPECT_NEAR(R.BraceFailureN[1].Value, Row.N, 1e-6);
        EXPECT_DOUBLE_EQ(R.BraceFailureN[0].Value, R.BraceFailureN[1].Value);
        EXPECT_EQ(R.BraceFailureN[1].Text.rfind(std::string("N{1,Rd} = ") + Row.Row, 0), 0u);
        EXPECT_EQ(R.BraceFailureN[0].Text.rfind(std::string("N{2,Rd} = N{1,Rd} = ") + Row.Row, 0), 0u);
        // Nothing on the web or in the gap.
        EXPECT_EQ(R.ChordWebNDone, 0);
        EXPECT_EQ(R.ChordShearDone, 0);
    }

    // A 100×100×4 brace 2 under brace 1 100×100×5: N_2 = N_1·1536/1900.
    TTubeEC3 J;
    OnC1(J, jtK);
    Box(*J.Braces[0], 100, 100, 4);
    Overlap(J, 60);
    RunChecksIH(J);
    const TResultsTube& R = *J.Results;
    EXPECT_NEAR(R.BraceFailureN[0].Value, R.BraceFailureN[1].Value * 1536 / 1900, 1e-6);
    EXPECT_NE(R.BraceFailureN[0].Text.find("\nN{2,Rd} = N{1,Rd}*(A{2}*f{y2})/(A{1}*f{y1})"), std::string::npos);
}

// The range of validity on an I or H chord: each fixture with every rule it breaks, refused by
// the calculation when it breaks any.
TEST_F(ChecksIH, TheRangeOfValidity)
{
    struct TCase
    {
        const char* Name;
        std::function<void(TTubeEC3&)> Prepare;
        std::set<int> Rules;
    };
    const TCase Cases[] = {
        // d_w = 190 − 56 = 134; 134/6.5 = 20.6 ≤ 38·√(235/355) = 30.92
        {"C1, K gap", [](TTubeEC3& J) { OnC1(J, jtK); }, {}},
        {"C1, T", [](TTubeEC3& J) { OnC1(J, jtT); }, {}},
        // d_w = 550 − 112 = 438 > 400; 438/15 = 29.2 ≤ 30.92
        {"HEB 550", [](TTubeEC3& J) {
             OnC1(J, jtK);
             IChord(*J.Chord, 550, 300, 15, 29, 27);
             J.SetGap(30);
         },
         {41}},
        // d_w = 500 − 74 = 426 > 400; 426/10.2 = 41.8 > 30.92
        {"h0 500, t_f 16, r 21, t_w 10.2", [](TTubeEC3& J) {
             OnC1(J, jtK);
             IChord(*J.Chord, 500, 200, 10.2, 16, 21);
             J.SetGap(30);
         },
         {41, 42}},
        // 134/3.5 = 38.3 > 30.92
        {"C1 with t_w 3.5", [](TTubeEC3& J) {
             OnC1(J, jtK);
             J.Chord->SetWebThickness(3.5);
         },
         {42}},
        // An X joint's web is of class 1: C1 with t_w 4.5, 134/4.5 = 29.8 > 33·0.8136 = 26.85
        {"an X joint on C1 with t_w 4.5", [](TTubeEC3& J) {
             OnC1(J, jtX);
             J.Chord->SetWebThickness(4.5);
         },
         {42}},
        // 100/45 = 2.22 > 2
        {"a 100×45×5 brace", [](TTubeEC3& J) {
             OnC1(J, jtK);
             Box(*J.Braces[1], 100, 45, 5);
             J.SetGap(30);
         },
         {44}},
        {"a K overlap of 20 %", [](TTubeEC3& J) {
             OnC1(J, jtK);
             Overlap(J, 20);
         },
         {6, 45}},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        TTubeEC3 J;
        C.Prepare(J);
        std::set<int> Broken;
        for (const TMessageArgs& A : J.ScopeProblems())
            Broken.insert(A.MsgNo);
        EXPECT_EQ(Broken, C.Rules);
        if (C.Rules.empty()) {
            EXPECT_NO_THROW(J.Calculate());
            EXPECT_FALSE(J.Results->Ratios.empty());
            continue;
        }
        EXPECT_THROW(J.Calculate(), TTubeScopeError);
        EXPECT_TRUE(J.Results->Ratios.empty());
    }
}
