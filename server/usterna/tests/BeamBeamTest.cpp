// The PN-90 check of the beam-to-beam joint on plain structs: the symmetric joint against the
// hand-worked beam-to-column joint, the right side's place on the plate, the side each flange
// element belongs to, the welded joint, the categories and the mends the sides share.
#include "BeamBeamJoint.h"
#include "CapacitiesPN90.h"
#include "Ratios.h"
#include "SlenderBeam.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace usterna;
using namespace usterna::calc;
using usterna::testing::HandJoint;
using usterna::testing::SymmetricBeamBeam;

BeamBeamResultsPN90 Check(const BeamBeamJoint& J)
{
    BeamBeamResultsPN90 R;
    CalculateBeamBeamPN90(J, R);
    return R;
}

QuorlinResultsPN90 CheckColumn(QuorlinJoint J)
{
    QuorlinResultsPN90 R;
    CalculateQuorlinPN90(J, R);
    return R;
}

const WeldPoint& PointAt(const BeamBeamSideResultsPN90& R, SERI_WELDS_POINT_POSITION Position)
{
    for (const WeldPoint& P : R.Points)
        if (P.Position == Position)
            return P;
    throw std::logic_error("no point at that position");
}

// Each side is the hand-worked joint with the plate on both bearing sides.
TEST(UsternaBeamBeamPN90, SymmetricJointValueByValue)
{
    const BeamBeamResultsPN90 R = Check(SymmetricBeamBeam());
    const QuorlinResultsPN90 Column = CheckColumn(HandJoint());
    for (const BeamBeamSideResultsPN90& S : R.Sides) {
        const ResultsBoltsPN90& B = S.Bolts;
        // w = min(40, 90, 32.5, 32.5); α = 32.5/20; S_Rb = 1.625·20·205·20 on both sides.
        EXPECT_DOUBLE_EQ(B.a21p, 32.5);
        EXPECT_DOUBLE_EQ(B.alpha1, 1.625);
        EXPECT_DOUBLE_EQ(B.alpha2, 1.625);
        EXPECT_NEAR(B.SRb1, 133250, 1e-6);
        EXPECT_NEAR(B.SRb2, 133250, 1e-6);
        EXPECT_DOUBLE_EQ(B.a21, 0); // no column
        EXPECT_NEAR(B.SRt, 132177.5, 1e-6);
        EXPECT_NEAR(B.MRjd, 133.333e6, 1e3);
        EXPECT_NEAR(B.ratMRjd, 0.7500, 1e-4);
        EXPECT_NEAR(B.ratSvd, 0.14204, 1e-5);
        // 16 666.7/min(117 338.5, 133 250).
        EXPECT_NEAR(B.DesignShearRatio, 0.14204, 1e-5);
        // The full flanges welded: A_w and I_w of the hand joint's stiffened column.
        EXPECT_NEAR(S.Welds.Aw, 6166.6, 1e-9);
        EXPECT_NEAR(S.Welds.IwY, 9144.79e4, 0.01e4);
        ASSERT_EQ(S.Points.size(), 4u);
        EXPECT_NEAR(S.Points[0].ratSigma_I_, 0.5790, 1e-4);
        EXPECT_NEAR(S.Points[0].ratSqrtSigma, 0.8106, 1e-4);
        // Rows, plate and welds as the beam-to-column joint's.
        EXPECT_EQ(S.Rows, Column.Rows);
        EXPECT_EQ(S.Plate, Column.Plate);
        EXPECT_EQ(S.Welds, Column.Welds);
        EXPECT_EQ(S.Points, Column.Points);
    }
    EXPECT_TRUE(R.Sides[0].Bolts == R.Sides[1].Bolts);
    EXPECT_EQ(R.Sides[0].Rows, R.Sides[1].Rows);
    EXPECT_EQ(R.Sides[0].Plate, R.Sides[1].Plate);
    EXPECT_EQ(R.Sides[0].Welds, R.Sides[1].Welds);
    EXPECT_EQ(R.Sides[0].Points, R.Sides[1].Points);
    // One list, left then right, each the beam-to-column list.
    std::vector<double> Both = Column.Ratios;
    Both.insert(Both.end(), Column.Ratios.begin(), Column.Ratios.end());
    EXPECT_EQ(R.Ratios, Both);
    EXPECT_NEAR(MaxRatio(R.Ratios), 0.8106, 1e-4);
}

// An IPE 240 on the right, centred on the IPE 300: Δ = (300 − 240)/2 = 30, ep1′ = 100. In
// its vertical cut h0 = 240 − 9.8 = 230.2 and the first row lies at 235.1 + 100 − 40.
TEST(UsternaBeamBeamPN90, ALowerRightBeamSitsCentredOnTheLeft)
{
    BeamBeamJoint J = SymmetricBeamBeam();
    J.Sides[1].Beam = usterna::testing::Ipe240();
    const BeamBeamResultsPN90 R = Check(J);
    const BeamBeamSideResultsPN90& Right = R.Sides[1];
    EXPECT_NEAR(Right.Bolts.h0, 230.2, 1e-9);
    ASSERT_EQ(Right.Rows.size(), 3u);
    EXPECT_NEAR(Right.Rows[0].z, 295.1, 1e-9);
    EXPECT_NEAR(Right.Rows[1].z, 215.1, 1e-9);
    EXPECT_NEAR(Right.Rows[2].z, 35.1, 1e-9);
    EXPECT_EQ(Right.Rows[0].Position, ROW_EXTERNAL);
    EXPECT_EQ(Right.Rows[1].Position, ROW_INTERNAL);
    EXPECT_EQ(Right.Rows[2].Position, ROW_INTERNAL);
    // Rows 1 and 2 lie above 0.6·h0 = 138.12 and carry the moment.
    EXPECT_EQ(MomentRows(Right.Rows, Right.Bolts.h0).size(), 2u);
    // The left side is the hand joint still.
    EXPECT_NEAR(R.Sides[0].Rows[0].z, 324.65, 1e-9);
}

// An upper stiffener (hs 60) on the left beam with M > 0: the left side is stiffened and its
// plate reaches 70 + 60 above the beam; the right side keeps ep1′ = 70 and its own flag. The
// right side adds no element height of the left beam, though the plate's top lies there.
TEST(UsternaBeamBeamPN90, AStiffenerBelongsToItsOwnSide)
{
    BeamBeamJoint J = SymmetricBeamBeam();
    J.Sides[0].ElementFlangeUpper = ELEMENT_STIFFENER;
    J.Sides[0].StiffUp.hs = 60;
    J.Sides[0].StiffUp.cs = 15;
    J.Sides[0].Welds.awsu = 5;
    const BeamBeamResultsPN90 R = Check(J);
    const BeamBeamSideResultsPN90& Left = R.Sides[0];
    const BeamBeamSideResultsPN90& Right = R.Sides[1];
    EXPECT_NEAR(Left.Rows[0].z, 294.65 + 130 - 40, 1e-9);
    EXPECT_DOUBLE_EQ(Left.Rows[0].omegatM, 0.9);
    EXPECT_NEAR(Right.Rows[0].z, 294.65 + 70 - 40, 1e-9);
    EXPECT_DOUBLE_EQ(Right.Rows[0].omegatM, 0.8);
    EXPECT_EQ(Right.Rows, CheckColumn(HandJoint()).Rows);
    EXPECT_EQ(Left.Points.front().Position, POINT_STIFFENER_UPPER);
    EXPECT_EQ(Right.Points.size(), 4u);
}

// Welded: no bolt or plate values; the weaker of beam and plate sets f_d: the plate's 205 on
// the left, a right beam of f_d 195 (Re 215, κ 0.7) on the right: 0.7·2·118.69/195.
TEST(UsternaBeamBeamPN90, AWeldedJointChecksTheWeldsOfBothSides)
{
    BeamBeamJoint J = SymmetricBeamBeam();
    J.Joint.TypeConnection = WELDED_CONNECTION;
    J.Bolts = {};
    J.Sides[1].Beam.fdb = 195;
    J.Sides[1].Beam.Reb = 215;
    const BeamBeamResultsPN90 R = Check(J);
    std::vector<double> Expected;
    for (const BeamBeamSideResultsPN90& S : R.Sides) {
        EXPECT_TRUE(S.Rows.empty());
        EXPECT_TRUE(S.Bolts == ResultsBoltsPN90{});
        EXPECT_TRUE(S.Plate == ResultsPlatePN90{});
        for (const WeldPoint& P : S.Points) {
            Expected.push_back(P.ratSigma_I_);
            Expected.push_back(P.ratSqrtSigma);
        }
    }
    EXPECT_EQ(R.Ratios, Expected);
    EXPECT_NEAR(R.Sides[0].Points[0].ratSqrtSigma, 0.81058, 1e-5);
    EXPECT_NEAR(R.Sides[1].Points[0].ratSigma_I_, 0.60867, 1e-5);
    EXPECT_NEAR(R.Sides[1].Points[0].ratSqrtSigma, 0.85214, 1e-5);
    EXPECT_NEAR(MaxRatio(R.Ratios), 0.85214, 1e-5);
}

// The right side under Md 150 kN·m: its combined bolt ratio (1.5·0.75)² + 0.14204² = 1.2858
// is the joint's largest ratio (its flange weld 0.7·2·(1.5·118.69)/205 = 1.2159 comes next);
// the left side is untouched.
TEST(UsternaBeamBeamPN90, TheLargestRatioOfEitherSide)
{
    BeamBeamJoint J = SymmetricBeamBeam();
    J.Sides[1].Loads.Md = 150e6;
    const BeamBeamResultsPN90 R = Check(J);
    const BeamBeamResultsPN90 Symmetric = Check(SymmetricBeamBeam());
    EXPECT_TRUE(R.Sides[0].Bolts == Symmetric.Sides[0].Bolts);
    EXPECT_EQ(R.Sides[0].Points, Symmetric.Sides[0].Points);
    const size_t Half = Symmetric.Ratios.size() / 2;
    ASSERT_EQ(R.Ratios.size(), 2 * Half);
    EXPECT_EQ(std::vector<double>(R.Ratios.begin(), R.Ratios.begin() + Half),
              std::vector<double>(Symmetric.Ratios.begin(), Symmetric.Ratios.begin() + Half));
    const ResultsBoltsPN90& B = R.Sides[1].Bolts;
    EXPECT_NEAR(B.ratMRjd, 1.125, 1e-4);
    EXPECT_NEAR(R.Sides[1].Points[0].ratSqrtSigma, 1.2159, 1e-4);
    EXPECT_NEAR(MaxRatio(R.Ratios), 1.2858, 1e-4);
    EXPECT_DOUBLE_EQ(MaxRatio(R.Ratios), B.ratStdSvd);
}

// Category E runs rupture at design and opening at characteristic forces, F opening alone at
// design forces, each side as the hand joint's (M_Rjk = M_Rjd of F = 112 350.9·(2·0.7·324.65
// + 2·244.65) = 106.04 kN·m).
TEST(UsternaBeamBeamPN90, CategoriesEAndF)
{
    for (const SERI_CATEGORY_CONNECTION Category : {E_CATEGORY, F_CATEGORY}) {
        BeamBeamJoint J = SymmetricBeamBeam();
        J.Joint.Category = Category;
        QuorlinJoint H = HandJoint();
        H.Joint.Category = Category;
        for (LoadsInput* L : {&J.Sides[0].Loads, &J.Sides[1].Loads, &H.Loads}) {
            L->Nk = 20e3;
            L->Vk = 70e3;
            L->Mk = 70e6;
        }
        const BeamBeamResultsPN90 R = Check(J);
        const QuorlinResultsPN90 Column = CheckColumn(H);
        for (const BeamBeamSideResultsPN90& S : R.Sides) {
            const ResultsBoltsPN90& B = S.Bolts;
            if (Category == E_CATEGORY) {
                EXPECT_NEAR(B.MRjk, 106.04e6, 1e4);
                EXPECT_NEAR(B.ratMRjk, 70e6 / B.MRjk, 1e-12);
                EXPECT_NEAR(B.MRjd, 133.333e6, 1e3);
                EXPECT_NEAR(B.StNk, 20e3 / 6, 1e-9);
                EXPECT_GT(B.ratNkMk, 0);
                EXPECT_GT(B.DesignShearRatio, 0);
            } else {
                EXPECT_NEAR(B.MRjd, 106.04e6, 1e4);
                EXPECT_DOUBLE_EQ(B.MRjk, 0);
                EXPECT_DOUBLE_EQ(B.DesignShearRatio, 0);
            }
            EXPECT_DOUBLE_EQ(B.MRjk, Column.Bolts.MRjk);
            EXPECT_DOUBLE_EQ(B.Stk, Column.Bolts.Stk);
            EXPECT_DOUBLE_EQ(B.Std, Column.Bolts.Std);
            EXPECT_DOUBLE_EQ(B.NRjk, Column.Bolts.NRjk);
        }
        // Both sides add the beam-to-column list: for F no shear-ratio entry.
        ASSERT_EQ(R.Ratios.size(), 2 * Column.Ratios.size());
        EXPECT_EQ(std::vector<double>(R.Ratios.begin(), R.Ratios.begin() + Column.Ratios.size()), Column.Ratios);
    }
}

// With the category's moment 0 the joint-opening check takes the lower flange as the tension
// flange here (the beam-to-column joint takes the upper one): an upper stiffener then does
// not count, and the capacity is that of an unstiffened flange.
TEST(UsternaBeamBeamPN90, AZeroMomentOpensAtTheLowerFlange)
{
    BeamBeamJoint J = SymmetricBeamBeam();
    J.Joint.Category = E_CATEGORY;
    for (BeamBeamSide& S : J.Sides) {
        S.ElementFlangeUpper = ELEMENT_STIFFENER;
        S.StiffUp.hs = 60;
        S.StiffUp.cs = 15;
        S.Welds.awsu = 5;
        S.Loads.Vk = 50e3;
    }
    const BeamBeamResultsPN90 R = Check(J);
    const BeamBeamSideResultsPN90& Left = R.Sides[0];
    EXPECT_DOUBLE_EQ(Left.Rows[0].omegatM, 0.9); // the rupture check at M0 > 0 is stiffened
    const double Unstiffened = Left.Bolts.SRr * OpeningMomentSum(false, Left.Rows, Left.Bolts.h0, J.Sides[0].Beam);
    const double Stiffened = Left.Bolts.SRr * OpeningMomentSum(true, Left.Rows, Left.Bolts.h0, J.Sides[0].Beam);
    ASSERT_NE(Unstiffened, Stiffened);
    EXPECT_DOUBLE_EQ(Left.Bolts.MRjk, Unstiffened);
    EXPECT_DOUBLE_EQ(Left.Bolts.ratMRjk, 0);
}

// The mends of the beam-to-column joint hold on the right side of this one.
TEST(UsternaBeamBeamPN90, TheSharedMendsOnTheRightSide)
{
    { // The bending stress takes the side of the point: N = 100 kN, M = −50 kN·m; at the lower
      // flange σ_N = 16.216 and σ_M = +83.93 (as the beam-to-column test works them out).
        BeamBeamJoint J = SymmetricBeamBeam();
        J.Sides[1].Loads.Nd = 100e3;
        J.Sides[1].Loads.Md = -50e6;
        const BeamBeamResultsPN90 R = Check(J);
        EXPECT_NEAR(PointAt(R.Sides[1], POINT_BEAM_FLANGE_LOWER).Sigma, 100.14, 0.01);
        EXPECT_NEAR(PointAt(R.Sides[1], POINT_BEAM_FLANGE_UPPER).Sigma, -67.71, 0.01);
        EXPECT_NEAR(PointAt(R.Sides[0], POINT_BEAM_FLANGE_LOWER).Sigma, -167.86, 0.01);
    }
    { // The web between the flanges, 278.6/7.1 = 39.2, is under 140·√(215/2500) = 41.06 (the
      // radii added, 308.6/7.1 = 43.5, it would not be): not slender, the unreduced lever arms
      // give the hand joint's 106.04 kN·m. The bolt forces come from the capacity's own sum:
      // S_tMd = 100e6/(2·0.7·324.65 + 2·244.65) = 105 953.5 N.
        BeamBeamJoint J = SymmetricBeamBeam();
        J.Joint.Category = F_CATEGORY;
        J.Sides[1].Beam.fdb = 2500;
        const BeamInput& B = J.Sides[1].Beam;
        ASSERT_FALSE(IsSlenderBeam(B.hb, B.tfb, B.tfb, B.twb, B.fdb, B.Angle));
        ASSERT_TRUE(308.6 / 7.1 > 140 * std::sqrt(215 / 2500.0));
        const BeamBeamResultsPN90 R = Check(J);
        EXPECT_NEAR(R.Sides[1].Bolts.MRjd, 106.04e6, 1e4);
        EXPECT_NEAR(R.Sides[1].Bolts.StMd, 105953.5, 0.1);
        EXPECT_NEAR(R.Sides[1].Bolts.StMd, 100e6 * R.Sides[1].Bolts.SRr / R.Sides[1].Bolts.MRjd, 1e-6);
    }
}

// A side whose loads are all zero still runs and gives zero force ratios.
TEST(UsternaBeamBeamPN90, AnUnloadedSide)
{
    BeamBeamJoint J = SymmetricBeamBeam();
    J.Sides[1].Loads = {};
    const BeamBeamResultsPN90 R = Check(J);
    EXPECT_EQ(R.Sides[1].Rows.size(), 3u);
    EXPECT_NEAR(R.Sides[1].Bolts.MRjd, 133.333e6, 1e3);
    EXPECT_DOUBLE_EQ(R.Sides[1].Bolts.ratMRjd, 0);
    for (const WeldPoint& P : R.Sides[1].Points)
        EXPECT_DOUBLE_EQ(P.ratSqrtSigma, 0);
    EXPECT_NEAR(MaxRatio(R.Ratios), 0.8106, 1e-4);
}

// Everything that is refused, each side named with its own members.
TEST(UsternaBeamBeamPN90, RefusalsNameTheSideAndTheMember)
{
    const struct
    {
        const char* Text;
        void (*Spoil)(BeamBeamJoint&);
    } Cases[] = {
        {"Bolts.Rows = 0 (at least 1 row)", [](BeamBeamJoint& j) { j.Bolts.Rows = 0; }},
        {"Bolts in row 2 = 3 (2 or 4 bolts)", [](BeamBeamJoint& j) { j.Bolts.BoltsInRow[1] = 3; }},
        {"Category = 9 (not one of the allowed values)",
         [](BeamBeamJoint& j) { j.Joint.Category = static_cast<SERI_CATEGORY_CONNECTION>(9); }},
        {"TypeConnection = 2", [](BeamBeamJoint& j) { j.Joint.TypeConnection = static_cast<SERI_TYPE_CONNECTION>(2); }},
        {"Plate.Rep = 0", [](BeamBeamJoint& j) { j.Plate.Rep = 0; }},
        {"Plate.fdp = 0", [](BeamBeamJoint& j) { j.Joint.TypeConnection = WELDED_CONNECTION; j.Plate.fdp = 0; }},
        {"right side: BeamRight.hb = 0 (must be above 0)", [](BeamBeamJoint& j) { j.Sides[1].Beam.hb = 0; }},
        {"left side: BeamLeft.fdb = 0", [](BeamBeamJoint& j) { j.Sides[0].Beam.fdb = 0; }},
        {"left side: LoadsLeft.LoadsType = 7",
         [](BeamBeamJoint& j) { j.Sides[0].Loads.LoadsType = static_cast<SERI_LOADS_TYPE>(7); }},
        {"right side: LoadsRight.Md = inf",
         [](BeamBeamJoint& j) { j.Sides[1].Loads.Md = std::numeric_limits<double>::infinity(); }},
        {"left side: BracketUpLeft.lb = 0 (must be above 0)",
         [](BeamBeamJoint& j) {
             BeamBeamSide& S = j.Sides[0];
             S.ElementFlangeUpper = ELEMENT_BRACKET;
             S.BracketUp = {0, 150, 7.1, 150, 10.7, 15, 10.7, 0, 0, 215, 0, 0, BRACKET_CUT_PROFILE, PROFILE_ROLLED};
             S.Welds.awbfu = S.Welds.awbwu = 5;
         }},
        {"right side: ElementFlangeLowerRight = 3",
         [](BeamBeamJoint& j) { j.Sides[1].ElementFlangeLower = static_cast<SERI_FLANGE_BEAM_ELEMENT_TYPE>(3); }},
        {"right side: WeldsRight.awsl = 0",
         [](BeamBeamJoint& j) {
             j.Sides[1].ElementFlangeLower = ELEMENT_STIFFENER;
             j.Sides[1].StiffLow.hs = 60;
             j.Sides[1].StiffLow.cs = 15;
         }},
        {"left side: StiffUpLeft.hs = 0",
         [](BeamBeamJoint& j) { j.Sides[0].ElementFlangeUpper = ELEMENT_STIFFENER; j.Sides[0].Welds.awsu = 5; }},
        {"right side: FactorsRight.omegar2M = -1",
         [](BeamBeamJoint& j) { j.Sides[1].Factors.CalcAutomatic = false; j.Sides[1].Factors.omegar2M = -1; }},
        {"right side: the distance of the bolts from the web weld",
         [](BeamBeamJoint& j) { j.Sides[1].Welds.Aww = 15; }},
        {"left side: the distribution factors for the axial force (omegatN) sum to 0",
         [](BeamBeamJoint& j) { j.Sides[0].Factors.CalcAutomatic = false; j.Sides[0].Loads.Nd = 1000; }},
    };
    for (const auto& Case : Cases) {
        BeamBeamJoint J = SymmetricBeamBeam();
        Case.Spoil(J);
        BeamBeamResultsPN90 R;
        try {
            CalculateBeamBeamPN90(J, R);
            ADD_FAILURE() << "not refused: " << Case.Text;
        } catch (const InputRefused& Refused) {
            EXPECT_NE(std::string(Refused.what()).find(Case.Text), std::string::npos)
                << Case.Text << " not in: " << Refused.what();
        }
    }
}

} // namespace
