// The EN 1993-1-8 check of the beam-to-column joint on plain structs: the directional method
// against the design values of EN tables, the hand-worked joint of HandJoint.h in S235, the
// flange widths of an unstiffened column flange with their ductility, and brackets.
#include "HandJoint.h"
#include "Ratios.h"
#include "WeldGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace usterna;
using namespace usterna::calc;

// The hand joint in S235 throughout (f_y 235, f_u 360), β_w 0.8, γ_M2 1.25.
QuorlinJoint EnJoint()
{
    QuorlinJoint J = usterna::testing::EnHandJoint();
    J.Welds.Betaw = 0.8;
    return J;
}

// The weld check alone; the components that follow it have tests of their own.
QuorlinResultsEC3 Check(const QuorlinJoint& J)
{
    QuorlinResultsEC3 R;
    CalculateWeldsEC3(J, R);
    return R;
}

const WeldPoint& PointAt(const QuorlinResultsEC3& R, SERI_WELDS_POINT_POSITION Position)
{
    for (const WeldPoint& P : R.Points)
        if (P.Position == Position)
            return P;
    throw std::logic_error("no point at that position");
}

// A unit group loaded to the design resistance gives a ratio of 1: S235 (f_u 360, β_w 0.8):
// 0.9·360/1.25 = 259.2 MPa for σ⊥, f_u/(√3·β_w·γ_M2) = 207.8 MPa for τ∥ alone, 360 MPa for
// the comparison stress; S355 (f_u 510, β_w 0.9): 367.2, 261.7 and 453.3 MPa.
TEST(UsternaWeldsEC3, DesignResistancesOfTheGrades)
{
    const struct
    {
        double fu, Betaw, SigmaPerp, TauParallel, Comparison;
    } Grades[] = {{360, 0.8, 259.2, 207.8, 360}, {510, 0.9, 367.2, 261.7, 453.3}};
    for (const auto& G : Grades) {
        ResultsWeldsEC3 Unit;
        Unit.Aw = Unit.Aww = Unit.IwY = 1;
        Unit.Betaw = G.Betaw;
        // τ∥ alone at a web point on the centroid: √3·τ∥ against the comparison resistance.
        WeldPoint Web;
        Web.Position = POINT_BEAM_WEB_UPPER;
        const double fvw = G.fu / (std::sqrt(3.0) * G.Betaw * 1.25);
        EXPECT_NEAR(fvw, G.TauParallel, 0.05);
        WeldPointCheckEC3(Web, 0, fvw, 0, G.fu, 1.25, Unit);
        EXPECT_NEAR(Web.ratSqrtSigma, 1, 1e-12) << G.fu;
        // σ⊥ = σ/√2 at a flange point: N = √2·σ⊥ on a unit area.
        WeldPoint Flange;
        Flange.Position = POINT_BEAM_FLANGE_UPPER;
        WeldPointCheckEC3(Flange, std::sqrt(2.0) * G.SigmaPerp, 0, 0, G.fu, 1.25, Unit);
        EXPECT_NEAR(Flange.ratSigma_I_, 1, 1e-9) << G.fu;
        // σ⊥ = τ⊥: the comparison stress is 2σ⊥.
        EXPECT_NEAR(Flange.ratSqrtSigma, 2 * G.SigmaPerp / G.Comparison, 2e-4);
    }
    // Without a β_w the bands of the grades by f_u.
    EXPECT_DOUBLE_EQ(CorrelationFactorByStrength(360), 0.8);
    EXPECT_DOUBLE_EQ(CorrelationFactorByStrength(430), 0.85);
    EXPECT_DOUBLE_EQ(CorrelationFactorByStrength(510), 0.9);
    EXPECT_DOUBLE_EQ(CorrelationFactorByStrength(540), 1.0);
}

TEST(UsternaQuorlinEC3, HandJointInS235)
{
    const QuorlinResultsEC3 R = Check(EnJoint());
    EXPECT_DOUBLE_EQ(R.FlangeUp.beff, 150);
    EXPECT_DOUBLE_EQ(R.FlangeLow.beff, 150);
    EXPECT_NEAR(R.Welds.Aw, 6166.6, 1e-9);
    EXPECT_NEAR(R.Welds.Aww, 2486, 1e-9);
    EXPECT_NEAR(R.Welds.Awf, 2 * 1840.3, 1e-9);
    EXPECT_NEAR(R.Welds.IwY, 9144.79e4, 0.01e4);
    EXPECT_DOUBLE_EQ(R.Welds.Betaw, 0.8);
    ASSERT_EQ(R.Points.size(), 4u);
    // Flange: σ⊥ = 118.69, √(4·118.69²) = 237.38; 237.38/360 and 118.69/259.2.
    const WeldPoint& F = PointAt(R, POINT_BEAM_FLANGE_UPPER);
    EXPECT_NEAR(F.SqrtSigma, 237.38, 0.01);
    EXPECT_NEAR(F.ratSqrtSigma, 0.6594, 1e-4);
    EXPECT_NEAR(F.ratSigma_I_, 0.4579, 1e-4);
    // Web: σ⊥ = 96.11, τ∥ = 40.23: √(4·96.11² + 3·40.23²) = 204.46; /360, and 96.11/259.2.
    const WeldPoint& W = PointAt(R, POINT_BEAM_WEB_UPPER);
    EXPECT_NEAR(W.SqrtSigma, 204.46, 0.01);
    EXPECT_NEAR(W.ratSqrtSigma, 0.5680, 1e-4);
    EXPECT_NEAR(W.ratSigma_I_, 0.3708, 1e-4);
    // Only the point ratios: no fixed entry, no ductility ratio for a bolted joint.
    EXPECT_EQ(R.Ratios.size(), 8u);
    EXPECT_NEAR(MaxRatio(R.Ratios), 0.6594, 1e-4);

    // β_w 0 takes the band of f_u 360 (0.8); β_w 1.0 is used as sent: 237.38/288.
    QuorlinJoint J = EnJoint();
    J.Welds.Betaw = 0;
    const QuorlinResultsEC3 Band = Check(J);
    EXPECT_DOUBLE_EQ(Band.Welds.Betaw, 0.8);
    EXPECT_EQ(Band.Ratios, R.Ratios);
    J.Welds.Betaw = 1.0;
    EXPECT_NEAR(MaxRatio(Check(J).Ratios), 0.8242, 1e-4);

    // N = 100 kN, M = −50 kN·m: the lower flange point adds both, +100.14 MPa.
    J = EnJoint();
    J.Loads.Nd = 100e3;
    J.Loads.Md = -50e6;
    EXPECT_NEAR(PointAt(Check(J), POINT_BEAM_FLANGE_LOWER).Sigma, 100.14, 0.01);
}

// Welded to an unstiffened column flange (rolled, S235): b_eff = t_wc + 2r_c + 7k·t_fc with
// k = min(1, t_fc/t_fb), and the ductility (235/360)·150/b_eff = 97.92/b_eff.
TEST(UsternaQuorlinEC3, FlangeWidthsOfAnUnstiffenedColumnFlange)
{
    const struct
    {
        const char* Name;
        double tw, tf, r;
        SERI_PROFILE_TYPE Profile;
        double k, beff, Ductility;
    } Cases[] = {
        // HEB 300: 11 + 54 + 133 = 198, capped at 150.
        {"HEB 300", 11, 19, 27, PROFILE_ROLLED, 1, 150, 0.6528},
        // HEA 200: k = 10/10.7; 6.5 + 36 + 7·0.93458·10 = 107.92.
        {"HEA 200", 6.5, 10, 18, PROFILE_ROLLED, 0.93458, 107.92, 0.9073},
        // HEA 160: 6 + 30 + 7·(9/10.7)·9 = 88.99: fails, the web needs stiffeners.
        {"HEA 160", 6, 9, 15, PROFILE_ROLLED, 0.84112, 88.99, 1.1003},
        // A welded HEA 200: no root, 6.5 + 65.42 = 71.92.
        {"welded HEA 200", 6.5, 10, 18, PROFILE_WELDED, 0.93458, 71.92, 1.3615},
    };
    for (const auto& Case : Cases) {
        QuorlinJoint J = EnJoint();
        J.Joint.TypeConnection = WELDED_CONNECTION;
        J.Joint.StiffColWebBeamFlangeUpExist = J.Joint.StiffColWebBeamFlangeLowExist = false;
        J.Column.twc = Case.tw;
        J.Column.tfc = Case.tf;
        J.Column.rc = Case.r;
        J.Column.ProfileType = Case.Profile;
        const QuorlinResultsEC3 R = Check(J);
        EXPECT_NEAR(R.FlangeUp.k, Case.k, 1e-5) << Case.Name;
        EXPECT_NEAR(R.FlangeUp.beff, Case.beff, 0.005) << Case.Name;
        EXPECT_NEAR(R.FlangeLow.beff, Case.beff, 0.005) << Case.Name;
        // The two ductility ratios end the list.
        ASSERT_EQ(R.Ratios.size(), 10u) << Case.Name;
        EXPECT_NEAR(R.Ratios[8], Case.Ductility, 1e-4) << Case.Name;
        EXPECT_NEAR(R.Ratios[9], Case.Ductility, 1e-4) << Case.Name;
        EXPECT_GE(MaxRatio(R.Ratios), Case.Ductility - 1e-4) << Case.Name;
        if (std::string(Case.Name) == "HEA 200") {
            // A_wfu = 7·(107.92 + 107.92 − 37.1); the group and its flange point.
            EXPECT_NEAR(R.Welds.AwfUp, 1251.19, 0.01);
            EXPECT_NEAR(R.Welds.Aw, 4988.38, 0.01);
            EXPECT_NEAR(R.Welds.IwY, 6669.81e4, 0.01e4);
            const WeldPoint& F = PointAt(R, POINT_BEAM_FLANGE_UPPER);
            EXPECT_NEAR(F.Sigma_I_, 162.73, 0.01);
            EXPECT_NEAR(F.ratSigma_I_, 0.6278, 1e-4);
            EXPECT_NEAR(F.ratSqrtSigma, 0.9041, 1e-4);
        }
    }
    // Bolted to an end plate, the flange keeps its width and has no ductility ratio.
    QuorlinJoint J = EnJoint();
    J.Joint.StiffColWebBeamFlangeUpExist = J.Joint.StiffColWebBeamFlangeLowExist = false;
    const QuorlinResultsEC3 R = Check(J);
    EXPECT_DOUBLE_EQ(R.FlangeUp.beff, 150);
    EXPECT_DOUBLE_EQ(R.FlangeUp.k, 0);
    EXPECT_EQ(R.Ratios.size(), 8u);
}

// A lower bracket: its web and flange points follow the beam's, at real distances, with the
// areas of the PN-90 group.
TEST(UsternaQuorlinEC3, BracketWeldsAreChecked)
{
    QuorlinJoint J = EnJoint();
    J.Joint.ElementFlangeLower = ELEMENT_BRACKET;
    J.BracketLow = {250, 150, 7.1, 150, 10.7, 15, 20, 0, 0, 215, 0, 0, BRACKET_CUT_PROFILE, PROFILE_ROLLED};
    J.Welds.awbfl = 5;
    J.Welds.awbwl = 4;
    const QuorlinResultsEC3 R = Check(J);
    const SERI_WELDS_POINT_POSITION Order[] = {POINT_BEAM_FLANGE_UPPER, POINT_BEAM_WEB_UPPER, POINT_BEAM_WEB_LOWER,
                                               POINT_BEAM_FLANGE_LOWER, POINT_BRACKET_WEB_LOWER,
                                               POINT_BRACKET_FLANGE_LOWER};
    ASSERT_EQ(R.Points.size(), 6u);
    for (size_t I = 0; I < 6; ++I) {
        EXPECT_EQ(R.Points[I].Position, Order[I]);
        EXPECT_NE(R.Points[I].z, 0);
    }
    EXPECT_EQ(R.Ratios.size(), 12u);
    EXPECT_EQ(std::count(R.Ratios.begin(), R.Ratios.end(), 1.15678), 0);

    QuorlinJoint P = J;
    QuorlinResultsPN90 Pn;
    CalculateQuorlinPN90(P, Pn);
    EXPECT_GT(R.Welds.Awfbl, 0);
    EXPECT_DOUBLE_EQ(R.Welds.Awfbl, Pn.Welds.Awfbl);
    EXPECT_DOUBLE_EQ(R.Welds.Awwl, Pn.Welds.Awwl);
    EXPECT_DOUBLE_EQ(R.Welds.Aww, Pn.Welds.Aww + Pn.Welds.Awwl);
    EXPECT_DOUBLE_EQ(R.Welds.Aw, Pn.Welds.Aw);
}

} // namespace
