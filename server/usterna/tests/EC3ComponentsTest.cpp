// The EN 1993-1-8 components of the beam-to-column joint on plain structs: a hand-worked
// welded joint value by value, the same with the column web stiffened, what each bit of
// Missing stands for, and the bolts of the hand joint of HandJoint.h.
#include "EC3Components.h"
#include "HandJoint.h"
#include "Ratios.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

using namespace usterna;
using namespace usterna::calc;

// An IPE 300 (300, 150, 7.1, 10.7, 15; A 5381 mm²) welded to the flange of an HEB 300 (300,
// 300, 11, 19, 27), all S235 (f_y 235, f_u 360), γ_M0 = γ_M1 = 1.0, γ_M2 1.25; a_f 7, a_w 5;
// no flange element, the column web unstiffened; Md 100 kN·m, Vd 100 kN, Nd 0.
QuorlinJoint WeldedJoint()
{
    QuorlinJoint J = usterna::testing::EnHandJoint();
    J.Joint.TypeConnection = WELDED_CONNECTION;
    J.Joint.StiffColWebBeamFlangeUpExist = J.Joint.StiffColWebBeamFlangeLowExist = false;
    J.Joint.gammaM0 = J.Joint.gammaM1 = 1.0;
    J.Joint.gammaM2 = 1.25;
    return J;
}

QuorlinResultsEC3 Check(const QuorlinJoint& J)
{
    QuorlinResultsEC3 R;
    CalculateQuorlinEC3(J, R);
    return R;
}

TEST(UsternaComponentsEC3, HandWorkedWeldedJoint)
{
    const QuorlinResultsEC3 R = Check(WeldedJoint());
    const ResultsComponentsEC3& K = R.Components;
    // A_c = 2·300·19 + 262·11 + (4 − π)·27² = 14 907.8; A_vc = A_c − 2·300·19 + (11 + 54)·19
    // = 4742.8 (the catalogue's A_vz 47.43 cm²); d_c = 300 − 2·(19 + 27) = 208, d_c/t_w 18.9.
    EXPECT_NEAR(R.ShearPanel.Avc, 4742.8, 0.05);
    EXPECT_DOUBLE_EQ(K.dwc, 208);
    // V_wp,Rd = 0.9·235·4742.8/√3; z = 300 − 10.7; V_wp,Ed = 100e6/289.3.
    EXPECT_NEAR(R.ShearPanel.VwpRd, 579.1e3, 0.1e3);
    EXPECT_DOUBLE_EQ(K.beta, 1);
    EXPECT_NEAR(K.z, 289.3, 1e-9);
    EXPECT_NEAR(K.VwpEd, 345.66e3, 0.01e3);
    EXPECT_NEAR(R.ShearPanel.ratioVwpRd, 0.5969, 1e-4);
    EXPECT_DOUBLE_EQ(R.ShearPanel.VwpaddRd, 0);
    // b_eff,c,wc = 10.7 + 2√2·7 + 5·(19 + 27); λ̄p = 0.932·√(260.5·208·235/(210 000·11²));
    // ω = 1/√(1 + 1.3·(260.5·11/4742.8)²); F_c,wc,Rd = ω·260.5·11·235.
    EXPECT_NEAR(K.beffcwc, 260.50, 0.005);
    EXPECT_NEAR(K.lambdap, 0.660, 5e-4);
    EXPECT_DOUBLE_EQ(K.rho, 1);
    EXPECT_DOUBLE_EQ(K.kwc, 1);
    EXPECT_NEAR(K.omega, 0.8235, 1e-4);
    EXPECT_NEAR(K.FcwcRd, 554.5e3, 0.1e3);
    EXPECT_DOUBLE_EQ(K.beffctwc, K.beffcwc);
    EXPECT_DOUBLE_EQ(K.omegat, K.omega);
    EXPECT_DOUBLE_EQ(K.FtwcRd, K.FcwcRd);
    // k = min(1, 19/10.7); 11 + 54 + 7·19 = 198 capped at b_fb 150; 150·10.7·235.
    EXPECT_DOUBLE_EQ(K.kfc, 1);
    EXPECT_DOUBLE_EQ(K.beffbfc, 150);
    EXPECT_NEAR(K.FfcRd, 377.175e3, 1e-6);
    // Class 1 (flange 56.45/10.7 = 5.28, web 248.6/7.1 = 35.0); W_pl of the 15-segment outline
    // 628.53 cm³ (catalogue 628.4); M_c,Rd = W_pl·235; F_c,fb,Rd = M_c,Rd/289.3.
    EXPECT_EQ(K.BeamClass, 1);
    EXPECT_NEAR(K.Wb, 628.53e3, 0.01e3);
    EXPECT_NEAR(K.McRd, 147.70e6, 0.01e6);
    EXPECT_NEAR(K.FcfbRd, 510.6e3, 0.1e3);
    EXPECT_NEAR(K.NplRd, 5381 * 235.0, 1e-6);
    // M_j,Rd = 289.3·min(579.1, 554.5, 510.6, 554.5, 377.175 kN).
    EXPECT_NEAR(K.MjRd, 289.3 * 377.175e3, 1);
    EXPECT_NEAR(K.ratioMjRd, 0.9164, 1e-4);
    // k1 = 0.38·4742.8/289.3, k2 = k3 = 0.7·260.5·11/208; S_j,ini = E·z²/Σ(1/k).
    EXPECT_NEAR(K.k1, 6.230, 5e-4);
    EXPECT_NEAR(K.k2, 9.643, 5e-4);
    EXPECT_DOUBLE_EQ(K.k3, K.k2);
    EXPECT_NEAR(K.SjIni, 47771e6, 1e6);
    EXPECT_DOUBLE_EQ(K.Sj, K.SjIni / 2);
    EXPECT_TRUE(K.Complete);
    EXPECT_EQ(K.Missing, 0);
    // No bolts at a welded joint.
    EXPECT_DOUBLE_EQ(R.Bolts.FtRd, 0);
    EXPECT_DOUBLE_EQ(K.ratioBoltShear, 0);

    // The list: the weld points, the two ductility ratios, then the panel and M_j,Rd.
    ASSERT_EQ(R.Ratios.size(), 8u + 2 + 2);
    EXPECT_DOUBLE_EQ(R.Ratios[10], R.ShearPanel.ratioVwpRd);
    EXPECT_DOUBLE_EQ(R.Ratios[11], K.ratioMjRd);
    EXPECT_DOUBLE_EQ(MaxRatio(R.Ratios), K.ratioMjRd);
}

// Column-web stiffeners at both flanges leave every resistance as it was (their size and
// steel are not sent) and make the compression and tension zones rigid: S_j,ini = E·z²·k1.
TEST(UsternaComponentsEC3, StiffenersCountOnlyInTheStiffness)
{
    const QuorlinResultsEC3 Plain = Check(WeldedJoint());
    QuorlinJoint J = WeldedJoint();
    J.Joint.StiffColWebBeamFlangeUpExist = J.Joint.StiffColWebBeamFlangeLowExist = true;
    J.Joint.ElementColumnWeb = WEB_PLATES;
    const QuorlinResultsEC3 R = Check(J);
    const ResultsComponentsEC3& K = R.Components;
    EXPECT_DOUBLE_EQ(R.ShearPanel.VwpRd, Plain.ShearPanel.VwpRd);
    EXPECT_DOUBLE_EQ(K.FcwcRd, Plain.Components.FcwcRd);
    EXPECT_DOUBLE_EQ(K.FtwcRd, Plain.Components.FtwcRd);
    EXPECT_DOUBLE_EQ(K.FfcRd, Plain.Components.FfcRd);
    EXPECT_DOUBLE_EQ(K.MjRd, Plain.Components.MjRd);
    EXPECT_DOUBLE_EQ(K.k1, Plain.Components.k1);
    EXPECT_EQ(K.k2, std::numeric_limits<double>::infinity());
    EXPECT_EQ(K.k3, std::numeric_limits<double>::infinity());
    EXPECT_NEAR(K.SjIni, 109492e6, 1e6);
    // Only the stiffener opposite the compression flange (the lower one under M > 0).
    J.Joint.StiffColWebBeamFlangeUpExist = false;
    const ResultsComponentsEC3 Low = Check(J).Components;
    EXPECT_EQ(Low.k2, std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(Low.k3, Plain.Components.k3);
}

// What cannot be computed, one row a bit; each row is the welded joint with one change.
TEST(UsternaComponentsEC3, MissingNamesWhatIsNotComputed)
{
    const struct
    {
        const char* What;
        int32_t Missing;
        void (*Change)(QuorlinJoint&);
    } Cases[] = {
        {"bolted", MISSING_BOLTED_TENSION_ZONE, [](QuorlinJoint& J) { J.Joint.TypeConnection = BOLTED_CONNECTION; }},
        {"on the column web", MISSING_MINOR_AXIS, [](QuorlinJoint& J) { J.Joint.ColumnPosition = COLUMN_WEB; }},
        // 0.05·5381·235 = 63.2 kN.
        {"Nd 100 kN", MISSING_AXIAL_FORCE, [](QuorlinJoint& J) { J.Loads.Nd = 100e3; }},
        {"a lower bracket under M > 0", MISSING_HAUNCH,
         [](QuorlinJoint& J) {
             J.Joint.ElementFlangeLower = ELEMENT_BRACKET;
             J.BracketLow = {600, 300, 7.1, 150, 10.7, 15, 10.7, 235, 360, 215, 0, 0, BRACKET_CUT_PROFILE,
                             PROFILE_ROLLED};
             J.Welds.awbfl = J.Welds.awbwl = 5;
         }},
        // A welded 600/4/200/10: web c/t = 580/4 = 145 > 124ε.
        {"a class-4 beam", MISSING_CLASS_4,
         [](QuorlinJoint& J) {
             J.Beam.hb = 600;
             J.Beam.twb = 4;
             J.Beam.bfb = 200;
             J.Beam.tfb = 10;
             J.Beam.rb = 0;
             J.Beam.ProfileType = PROFILE_WELDED;
             J.Beam.Ab = 2 * 200 * 10 + 580 * 4;
         }},
        // A welded column 800/8 with 20 mm flanges: d_c/t_w = 760/8 = 95 > 69ε.
        {"a slender column web", MISSING_SLENDER_PANEL,
         [](QuorlinJoint& J) {
             J.Column.hc = 800;
             J.Column.twc = 8;
             J.Column.tfc = 20;
             J.Column.rc = 0;
             J.Column.ProfileType = PROFILE_WELDED;
         }},
    };
    for (const auto& Case : Cases) {
        QuorlinJoint J = WeldedJoint();
        Case.Change(J);
        const QuorlinResultsEC3 R = Check(J);
        const ResultsComponentsEC3& K = R.Components;
        EXPECT_EQ(K.Missing, Case.Missing) << Case.What;
        EXPECT_FALSE(K.Complete) << Case.What;
        EXPECT_DOUBLE_EQ(K.MjRd, 0) << Case.What;
        EXPECT_DOUBLE_EQ(K.ratioMjRd, 0) << Case.What;
        EXPECT_DOUBLE_EQ(K.SjIni, 0) << Case.What;
        if (Case.Missing == MISSING_CLASS_4) {
            EXPECT_EQ(K.BeamClass, 4);
            EXPECT_DOUBLE_EQ(K.FcfbRd, 0);
        }
        if (Case.Missing == MISSING_MINOR_AXIS) {
            EXPECT_DOUBLE_EQ(R.ShearPanel.Avc, 0);
        }
        if (Case.Missing == MISSING_SLENDER_PANEL) {
            EXPECT_DOUBLE_EQ(R.ShearPanel.VwpRd, 0);
            EXPECT_GT(R.ShearPanel.Avc, 0);
        }
        if (Case.Missing == MISSING_HAUNCH) {
            EXPECT_DOUBLE_EQ(K.FcwcRd, 0);
            EXPECT_DOUBLE_EQ(K.FcfbRd, 0);
        }
    }
}

// The bolts of the hand joint (M20 8.8: f_ub 800, A_s 245, d0 22) in S235 under V 100 kN.
TEST(UsternaComponentsEC3, BoltsOfTheHandJoint)
{
    QuorlinJoint J = WeldedJoint();
    J.Joint.TypeConnection = BOLTED_CONNECTION;
    J.Bolts.ShearPart = PART_THREADED;
    const QuorlinResultsEC3 R = Check(J);
    const ResultsBoltsEC3& B = R.Bolts;
    // 0.9·800·245/1.25; 0.6·800·245/1.25 on the thread.
    EXPECT_NEAR(B.FtRd, 141.12e3, 1e-6);
    EXPECT_NEAR(B.FvRd, 94.08e3, 1e-6);
    // The plate, 20 mm: e1 = min(40, 90), e2 = 32.5, p1 80, p2 70: k1 = 2.8·32.5/22 − 1.7,
    // α_b = 40/66; 2.4364·0.6061·360·20·20/1.25.
    EXPECT_DOUBLE_EQ(B.e11p, 40);
    EXPECT_DOUBLE_EQ(B.e12p, 90);
    EXPECT_DOUBLE_EQ(B.e21p, 32.5);
    EXPECT_NEAR(B.k1Z2, 2.4364, 1e-4);
    EXPECT_NEAR(B.alphaZ2, 0.6061, 1e-4);
    EXPECT_NEAR(B.FbRdZ2, 170.10e3, 0.01e3);
    // The HEB 300 flange, 19 mm, e2 = a21 = 115, no end distance: α_b = 80/66 − 0.25, k1 2.5.
    EXPECT_DOUBLE_EQ(B.e21, 115);
    EXPECT_NEAR(B.alphaZ1, 0.9621, 1e-4);
    EXPECT_DOUBLE_EQ(B.k1Z1, 2.5);
    EXPECT_NEAR(B.FbRdZ1, 263.24e3, 0.01e3);
    EXPECT_DOUBLE_EQ(B.BpRd, 0);
    // 100/(6·94.08).
    EXPECT_NEAR(R.Components.ratioBoltShear, 0.1772, 1e-4);
    // The shank: 0.6·800·π·20²/4/1.25.
    J.Bolts.ShearPart = PART_UNTHREADED;
    EXPECT_NEAR(Check(J).Bolts.FvRd, 120.64e3, 0.01e3);

    // Bolted: the lever arm between the two outer rows, (324.65 + 244.65)/2; the web in
    // compression widened by s_p = 20 + min(20, ep2 20); no tension zone, no M_j,Rd.
    const ResultsComponentsEC3& K = R.Components;
    EXPECT_NEAR(K.z, 284.65, 1e-9);
    EXPECT_NEAR(K.VwpEd, 100e6 / 284.65, 1e-6);
    EXPECT_NEAR(K.beffcwc, 260.5 + 40, 0.005);
    EXPECT_DOUBLE_EQ(K.FtwcRd, 0);
    EXPECT_DOUBLE_EQ(K.FfcRd, 0);
    EXPECT_EQ(K.Missing, MISSING_BOLTED_TENSION_ZONE);
    // The list: weld points, the panel, the bolt shear; no M_j,Rd.
    ASSERT_EQ(R.Ratios.size(), 8u + 2);
    EXPECT_DOUBLE_EQ(R.Ratios[8], R.ShearPanel.ratioVwpRd);
    EXPECT_DOUBLE_EQ(R.Ratios[9], K.ratioBoltShear);
}

TEST(UsternaComponentsEC3, ShearFactorOfTheGrades)
{
    EXPECT_DOUBLE_EQ(ShearFactorAlphaVOfGrade(GRADE_10_9, PART_THREADED), 0.5);
    EXPECT_DOUBLE_EQ(ShearFactorAlphaVOfGrade(GRADE_5_8, PART_THREADED), 0.5);
    EXPECT_DOUBLE_EQ(ShearFactorAlphaVOfGrade(GRADE_12_9, PART_THREADED), 0.5);
    EXPECT_DOUBLE_EQ(ShearFactorAlphaVOfGrade(GRADE_USER, PART_THREADED), 0.5);
    EXPECT_DOUBLE_EQ(ShearFactorAlphaVOfGrade(GRADE_6_6, PART_THREADED), 0.6);
    EXPECT_DOUBLE_EQ(ShearFactorAlphaVOfGrade(GRADE_8_8, PART_THREADED), 0.6);
    EXPECT_DOUBLE_EQ(ShearFactorAlphaVOfGrade(GRADE_10_9, PART_UNTHREADED), 0.6);
}

// An inclined beam: the lever arm and the flange in the vertical cut; the class and the
// modulus of the beam's own section.
TEST(UsternaComponentsEC3, AnInclinedBeamInItsVerticalCut)
{
    QuorlinJoint J = WeldedJoint();
    J.Beam.Angle = 20;
    const double C = std::cos(20 * std::numbers::pi / 180);
    const ResultsComponentsEC3 K = Check(J).Components;
    EXPECT_NEAR(K.z, 289.3 / C, 1e-9);
    EXPECT_NEAR(K.beffcwc, 10.7 / C + 2 * std::sqrt(2.0) * 7 + 230, 1e-9);
    EXPECT_NEAR(K.Wb, 628.53e3, 0.01e3);
    EXPECT_NEAR(K.FcfbRd, K.McRd / (289.3 / C), 1e-6);
}

} // namespace
