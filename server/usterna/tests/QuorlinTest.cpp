// The PN-90 check of the beam-to-column joint on plain structs: the hand-worked joint of
// HandJoint.h value by value and ratio by ratio, the branches the joint's settings choose, and
// the weld group's signs and factors.
#include "HandJoint.h"
#include "Ratios.h"
#include "WeldGroup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace usterna;
using namespace usterna::calc;

QuorlinResultsPN90 Check(QuorlinJoint J)
{
    QuorlinResultsPN90 R;
    CalculateQuorlinPN90(J, R);
    return R;
}

const WeldPoint& PointAt(const QuorlinResultsPN90& R, SERI_WELDS_POINT_POSITION Position)
{
    for (const WeldPoint& P : R.Points)
        if (P.Position == Position)
            return P;
    throw std::logic_error("no point at that position");
}

TEST(UsternaQuorlinPN90, HandJointValueByValue)
{
    const QuorlinResultsPN90 R = Check(usterna::testing::HandJoint());
    const ResultsBoltsPN90& B = R.Bolts;
    // a21 = (135 − 70)/2 + (300 − 135)/2 = 115; a12p = 390 − (40 + 80 + 180) = 90;
    // a21p = (135 − 70)/2 = 32.5. Bearing on the column flange 2.5·20·205·19, on the plate
    // (1.625 = 32.5/20) 1.625·20·205·20.
    EXPECT_DOUBLE_EQ(B.a21, 115);
    EXPECT_DOUBLE_EQ(B.a12p, 90);
    EXPECT_DOUBLE_EQ(B.a21p, 32.5);
    EXPECT_NEAR(B.SRt, 132177.5, 1e-6);
    EXPECT_NEAR(B.SRv, 117338.5, 0.1);
    EXPECT_NEAR(B.SRr, 112350.9, 0.1);
    EXPECT_NEAR(B.SRb1, 194750, 1e-6);
    EXPECT_NEAR(B.SRb2, 133250, 1e-6);
    EXPECT_NEAR(R.Plate.Beta, 1.6059, 1e-4);
    // h0 = 300 − 2·5.35; the rows from the top: 294.65 + 70 − 40, then −80, −180.
    EXPECT_NEAR(B.h0, 289.3, 1e-9);
    ASSERT_EQ(R.Rows.size(), 3u);
    EXPECT_NEAR(R.Rows[0].z, 324.65, 1e-9);
    EXPECT_NEAR(R.Rows[2].z, 64.65, 1e-9);
    EXPECT_EQ(R.Rows[0].Position, ROW_EXTERNAL);
    // M_Rjd = 132 177.5·(2·0.8·324.65 + 2·1.0·244.65); S_tMd = 100e6/1008.74.
    EXPECT_NEAR(B.MRjd, 133.333e6, 1e3);
    EXPECT_NEAR(B.ratMRjd, 0.7500, 1e-4);
    EXPECT_NEAR(B.StMd, 99133.6, 0.1);
    EXPECT_NEAR(B.ratStd, 0.7500, 1e-4);
    EXPECT_NEAR(B.Svd, 16666.67, 0.01);
    EXPECT_NEAR(B.ratSvd, 0.14204, 1e-5);
    EXPECT_NEAR(B.ratStdSvd, 0.58268, 1e-5);
    // 16 666.7/min(117 338.5, 194 750, 133 250).
    EXPECT_NEAR(B.DesignShearRatio, 0.14204, 1e-5);
    // Nd = 0: no axial capacity, no combined ratio.
    EXPECT_DOUBLE_EQ(B.NRjd, 0);
    EXPECT_DOUBLE_EQ(B.ratNdMd, 0);

    // Section of the IPE 300 alone.
    EXPECT_NEAR(R.Section.A, 5382.5, 0.1);
    EXPECT_NEAR(R.Section.Iy, 8358.4e4, 0.1e4);
    EXPECT_NEAR(R.Section.z0, 150, 1e-9);

    // Welds: both flanges stiffened, be = 150; l_w = 300 − 2·(15 + 10.7) = 248.6;
    // A_wfu = 7·(150 + 150 − 7.1 − 30) = 1840.3; A_ww = 2·5·248.6; κ = 0.7 (plate Re 225).
    const ResultsWeldsPN90& W = R.Welds;
    EXPECT_NEAR(W.Awfu, 1840.3, 1e-9);
    EXPECT_NEAR(W.Awfl, 1840.3, 1e-9);
    EXPECT_NEAR(W.Aww, 2486, 1e-9);
    EXPECT_NEAR(W.Aw, 6166.6, 1e-9);
    EXPECT_NEAR(W.e0w, 0, 1e-9);
    EXPECT_NEAR(W.IwY, 9144.79e4, 0.01e4);
    EXPECT_DOUBLE_EQ(W.kappa, 0.7);
    ASSERT_EQ(R.Points.size(), 4u);
    const SERI_WELDS_POINT_POSITION Order[] = {POINT_BEAM_FLANGE_UPPER, POINT_BEAM_WEB_UPPER, POINT_BEAM_WEB_LOWER,
                                               POINT_BEAM_FLANGE_LOWER};
    for (size_t I = 0; I < 4; ++I)
        EXPECT_EQ(R.Points[I].Position, Order[I]);
    // Flange: z = 150 + 3.5; W_w = 9144.79e4/153.5 = 595.75 cm³; σ⊥ = 100e6/595 752/√2;
    // ratios 118.69/205 and 0.7·2·118.69/205.
    const WeldPoint& F = R.Points[0];
    EXPECT_NEAR(F.z, 153.5, 1e-9);
    EXPECT_NEAR(F.WwY, 595.75e3, 10);
    EXPECT_NEAR(F.Sigma_I_, 118.69, 0.01);
    EXPECT_DOUBLE_EQ(F.TauII, 0);
    EXPECT_NEAR(F.ratSigma_I_, 0.5790, 1e-4);
    EXPECT_NEAR(F.ratSqrtSigma, 0.8106, 1e-4);
    // Web: z = (300 + 248.6)/2 − 150 = 124.3; τ∥ = 100e3/2486.
    const WeldPoint& Web = R.Points[1];
    EXPECT_NEAR(Web.z, 124.3, 1e-9);
    EXPECT_NEAR(Web.TauII, 40.23, 0.01);
    EXPECT_NEAR(Web.ratSigma_I_, 0.4688, 1e-4);
    EXPECT_NEAR(Web.ratSqrtSigma, 0.6982, 1e-4);
    // Below the centroid the moment compresses.
    EXPECT_NEAR(R.Points[3].Sigma_I_, -118.69, 0.01);

    // The ratio list, entry by entry.
    const std::vector<double> Expected{B.DesignShearRatio, B.ratMRjd, B.ratStd, B.ratSvd, B.ratStdSvd,
                                       F.ratSigma_I_, F.ratSqrtSigma, Web.ratSigma_I_, Web.ratSqrtSigma,
                                       R.Points[2].ratSigma_I_, R.Points[2].ratSqrtSigma,
                                       R.Points[3].ratSigma_I_, R.Points[3].ratSqrtSigma};
    EXPECT_EQ(R.Ratios, Expected);
    EXPECT_NEAR(MaxRatio(R.Ratios), 0.8106, 1e-4);
}

TEST(UsternaQuorlinPN90, CategoryEAndTheUsersFactors)
{
    QuorlinJoint J = usterna::testing::HandJoint();
    J.Joint.Category = E_CATEGORY;
    J.Loads.Nk = 0;
    J.Loads.Vk = 100e3;
    J.Loads.Mk = 100e6;
    QuorlinResultsPN90 E = Check(J);
    // M_Rjk = 112 350.9·(2·0.7·324.65 + 2·1.0·244.65²/244.65) = 106.04 kN·m.
    EXPECT_NEAR(E.Bolts.MRjk, 106.04e6, 1e4);
    EXPECT_NEAR(E.Bolts.ratMRjk, 100e6 / E.Bolts.MRjk, 1e-12);
    EXPECT_NEAR(E.Bolts.MRjd, 133.333e6, 1e3);
    // Rupture ratios (shear, the four design ratios), then the four characteristic ones.
    ASSERT_GE(E.Ratios.size(), 9u);
    const std::vector<double> Head(E.Ratios.begin(), E.Ratios.begin() + 9);
    EXPECT_EQ(Head, (std::vector<double>{E.Bolts.DesignShearRatio, E.Bolts.ratMRjd, E.Bolts.ratStd, E.Bolts.ratSvd,
                                         E.Bolts.ratStdSvd, E.Bolts.ratMRjk, E.Bolts.ratStk, E.Bolts.ratSvk,
                                         E.Bolts.ratStkSvk}));

    // All fourteen factors 1: Σ m·z over the two moment rows = 2·324.65 + 2·244.65 = 1138.6,
    // 132 177.5·1138.6 = 150.497 kN·m; with a tension 132 177.5·6 = 793.07 kN.
    J = usterna::testing::HandJoint();
    J.Factors.CalcAutomatic = false;
    for (double* F : {&J.Factors.omegat1M, &J.Factors.omegat2M, &J.Factors.omegat3M, &J.Factors.omegat4M,
                      &J.Factors.omegar1M, &J.Factors.omegar2M, &J.Factors.omegar3M, &J.Factors.omegar4M,
                      &J.Factors.omegatN_External, &J.Factors.omegatN_Internal, &J.Factors.omegatN_Central,
                      &J.Factors.omegarN_External, &J.Factors.omegarN_Internal, &J.Factors.omegarN_Central})
        *F = 1;
    J.Loads.Nd = 50e3;
    const QuorlinResultsPN90 U = Check(J);
    EXPECT_NEAR(U.Bolts.MRjd, 150.497e6, 1e3);
    EXPECT_NEAR(U.Bolts.NRjd, 793.07e3, 10);
    EXPECT_NEAR(U.Bolts.ratNdMd, 100e6 / U.Bolts.MRjd + 50e3 / U.Bolts.NRjd, 1e-12);
    // The axial ratio comes first, the combined one after the four design ratios.
    EXPECT_DOUBLE_EQ(U.Ratios[0], U.Bolts.ratNRjd);
    EXPECT_DOUBLE_EQ(U.Ratios[6], U.Bolts.ratNdMd);
}

// N and M of opposite signs: N = 100 kN, M = −50 kN·m. σ_N = 100e3/6166.6 = 16.216; at the
// lower flange point (z = −153.5) σ_M = −50e6·(−153.5)/9144.79e4 = +83.93, σ = +100.14,
// ratios 100.14/√2/205 = 0.3454 and 0.7·2·70.81/205 = 0.4836; the upper point −67.71.
TEST(UsternaQuorlinPN90, WeldBendingStressTakesTheSideOfThePoint)
{
    QuorlinJoint J = usterna::testing::HandJoint();
    J.Loads.Nd = 100e3;
    J.Loads.Md = -50e6;
    const QuorlinResultsPN90 R = Check(J);
    const WeldPoint& Low = PointAt(R, POINT_BEAM_FLANGE_LOWER);
    EXPECT_NEAR(Low.Sigma, 100.14, 0.01);
    EXPECT_NEAR(Low.SigmaM, 83.93, 0.01);
    EXPECT_NEAR(Low.ratSigma_I_, 0.3454, 1e-4);
    EXPECT_NEAR(Low.ratSqrtSigma, 0.4836, 1e-4);
    EXPECT_NEAR(Low.WwY, 595.75e3, 10);
    const WeldPoint& Up = PointAt(R, POINT_BEAM_FLANGE_UPPER);
    EXPECT_NEAR(Up.Sigma, -67.71, 0.01);
    // The axial force alone changes nothing about the moment's side.
    J.Loads.Nd = 0;
    J.Loads.Md = 50e6;
    const QuorlinResultsPN90 Q = Check(J);
    EXPECT_NEAR(PointAt(Q, POINT_BEAM_FLANGE_UPPER).Sigma, 83.93, 0.01);
    EXPECT_NEAR(PointAt(Q, POINT_BEAM_FLANGE_LOWER).Sigma, -83.93, 0.01);
}

TEST(UsternaQuorlinPN90, KappaByTheYieldPoint)
{
    EXPECT_DOUBLE_EQ(FilletWeldKappa(255), 0.7);
    EXPECT_DOUBLE_EQ(FilletWeldKappa(255.5), 0.85);
    EXPECT_DOUBLE_EQ(FilletWeldKappa(355), 0.85);
    EXPECT_DOUBLE_EQ(FilletWeldKappa(355.5), 1.0);
}

// The branches of the joint's settings, one row each.
TEST(UsternaQuorlinPN90, BranchesOfTheSettings)
{
    const QuorlinResultsPN90 Hand = Check(usterna::testing::HandJoint());
    const auto PointRatios = [](const QuorlinResultsPN90& R) {
        std::vector<double> List;
        for (const WeldPoint& P : R.Points) {
            List.push_back(P.ratSigma_I_);
            List.push_back(P.ratSqrtSigma);
        }
        return List;
    };

    { // Welded: no bolt, plate or row values; the weld strength of the column (fd 205, Re 225).
        QuorlinJoint J = usterna::testing::HandJoint();
        J.Joint.TypeConnection = WELDED_CONNECTION;
        J.Bolts = {};
        J.Plate = {};
        const QuorlinResultsPN90 R = Check(J);
        EXPECT_TRUE(R.Rows.empty());
        EXPECT_DOUBLE_EQ(R.Bolts.SRt, 0);
        EXPECT_DOUBLE_EQ(R.Bolts.MRjd, 0);
        EXPECT_DOUBLE_EQ(R.Plate.Beta, 0);
        EXPECT_EQ(R.Ratios, PointRatios(R));
        EXPECT_NEAR(R.Points[0].ratSqrtSigma, 0.8106, 1e-4);
    }
    { // At a column web every flange is stiffened, no column-web check, even without flags.
        QuorlinJoint J = usterna::testing::HandJoint();
        J.Joint.ColumnPosition = COLUMN_WEB;
        J.Joint.StiffColWebBeamFlangeUpExist = J.Joint.StiffColWebBeamFlangeLowExist = false;
        const QuorlinResultsPN90 R = Check(J);
        EXPECT_DOUBLE_EQ(R.FlangeUp.be, 150);
        EXPECT_DOUBLE_EQ(R.FlangeLow.be, 150);
        EXPECT_DOUBLE_EQ(R.WebFlangeUp.Pf, 0);
        EXPECT_EQ(R.Ratios.size(), Hand.Ratios.size());
        // a21 to the column web's edge: 32.5 + (300 − 135)/2.
        EXPECT_DOUBLE_EQ(R.Bolts.a21, 115);
    }
    { // The column web unstiffened at both flanges: its checks end the list (from the
      // column-web tests: 0.43615 at the upper flange, 0.61168 at the lower one).
        QuorlinJoint J = usterna::testing::HandJoint();
        J.Joint.StiffColWebBeamFlangeUpExist = J.Joint.StiffColWebBeamFlangeLowExist = false;
        const QuorlinResultsPN90 R = Check(J);
        ASSERT_GE(R.Ratios.size(), 4u);
        const std::vector<double> Tail(R.Ratios.end() - 4, R.Ratios.end());
        EXPECT_EQ(Tail, (std::vector<double>{R.WebFlangeUp.ratPRf, R.WebFlangeUp.ratPRw, R.WebFlangeLow.ratPRf,
                                             R.WebFlangeLow.ratPRw}));
        EXPECT_NEAR(R.WebFlangeUp.ratPRf, 0.43615, 1e-5);
        EXPECT_DOUBLE_EQ(R.WebFlangeUp.ratPRw, 0);
        EXPECT_NEAR(R.WebFlangeLow.ratPRw, 0.61168, 1e-5);
        // Unstiffened, the width is worked out: 7·19 + 2·11 = 155 > 150 keeps the full flange.
        EXPECT_DOUBLE_EQ(R.FlangeUp.bet, 155);
        EXPECT_DOUBLE_EQ(R.FlangeUp.be, 150);
    }
    { // Category F: the opening checks fill the design ratios; no shear ratio of its own.
        QuorlinJoint J = usterna::testing::HandJoint();
        J.Joint.Category = F_CATEGORY;
        const QuorlinResultsPN90 R = Check(J);
        EXPECT_DOUBLE_EQ(R.Bolts.DesignShearRatio, 0);
        EXPECT_NEAR(R.Bolts.MRjd, 106.04e6, 1e4);
        const std::vector<double> Head(R.Ratios.begin(), R.Ratios.begin() + 4);
        EXPECT_EQ(Head, (std::vector<double>{R.Bolts.ratMRjd, R.Bolts.ratStd, R.Bolts.ratSvd, R.Bolts.ratStdSvd}));
        EXPECT_EQ(R.Ratios.size(), 4 + Hand.Points.size() * 2);
    }
    { // A compression: no axial ratio, no combined ratio.
        QuorlinJoint J = usterna::testing::HandJoint();
        J.Loads.Nd = -50e3;
        const QuorlinResultsPN90 R = Check(J);
        EXPECT_DOUBLE_EQ(R.Bolts.NRjd, 0);
        EXPECT_DOUBLE_EQ(R.Bolts.ratNdMd, 0);
        EXPECT_EQ(R.Ratios.size(), Hand.Ratios.size());
    }
    { // M < 0: the sweep from the bottom, the lower flange in tension.
        QuorlinJoint J = usterna::testing::HandJoint();
        J.Loads.Md = -100e6;
        J.Joint.ElementFlangeLower = ELEMENT_STIFFENER;
        J.StiffLow.hs = 60;
        J.StiffLow.cs = 15;
        J.Welds.awsl = 5;
        const QuorlinResultsPN90 R = Check(J);
        // Row 0 is the bottom row: A − B − ep1′ + a1 + (80 + 180) with A = 294.65, B = 300.
        EXPECT_NEAR(R.Rows[0].z, 294.65 - 300 - 70 + 40 + 260, 1e-9);
        EXPECT_NEAR(R.Rows[2].z, 294.65 - 300 - 70 + 40, 1e-9);
        EXPECT_EQ(R.Points.back().Position, POINT_STIFFENER_LOWER);
    }
    { // 20°: the forces resolved on the beam axis, heights of the vertical cut.
        QuorlinJoint J = usterna::testing::HandJoint();
        J.Beam.Angle = 20;
        J.Loads.Nd = 0;
        const QuorlinResultsPN90 R = Check(J);
        const double C = std::cos(20 * std::numbers::pi / 180), S = std::sin(20 * std::numbers::pi / 180);
        EXPECT_NEAR(R.Bolts.Svd, C * 100e3 / 6, 1e-6);
        EXPECT_NEAR(R.Bolts.StNd, S * 100e3 / 6, 1e-6);
        EXPECT_NEAR(R.Section.z0, 150 / C, 1e-9);
        EXPECT_NEAR(R.Bolts.h0, (300 - 10.7) / C, 1e-9);
        EXPECT_GT(R.Bolts.ratNRjd, 0);
        EXPECT_EQ(R.Ratios.front(), R.Bolts.ratNRjd);
    }
}

} // namespace
