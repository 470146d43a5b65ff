// Flange widths, the column web and the bolt rows on plain structs, against numbers worked by
// hand from the formulas with catalogue dimensions (EN 10365): IPE 300 (h 300, b 150, tw 7.1,
// tf 10.7, r 15), HEB 300 (300, 300, 11, 19, 27), HEA 200 (190, 200, 6.5, 10, 18).
#include "Geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <stdexcept>

namespace {

using namespace usterna;
using namespace usterna::calc;

BeamInput Ipe300()
{
    BeamInput Beam;
    Beam.hb = 300;
    Beam.bfb = 150;
    Beam.twb = 7.1;
    Beam.tfb = 10.7;
    Beam.rb = 15;
    Beam.fdb = 215;
    return Beam;
}

ColumnInput Column(double h, double b, double tw, double tf, double r, double fd)
{
    ColumnInput C;
    C.hc = h;
    C.bfc = b;
    C.twc = tw;
    C.tfc = tf;
    C.rc = r;
    C.fdc = fd;
    return C;
}
ColumnInput Heb300() { return Column(300, 300, 11, 19, 27, 205); }
ColumnInput Hea200() { return Column(190, 200, 6.5, 10, 18, 215); }

// The IPE 300 alone, origin at its lowest point: A and Iy of the 15-segment polygon.
ResultsSection Ipe300Section()
{
    ResultsSection S;
    S.A = 5382.5;
    S.Iy = 8358.4e4;
    S.z0 = 150;
    return S;
}

TEST(UsternaFlangeWidth, TensionCompressionAndStiffening)
{
    const BeamInput Beam = Ipe300();
    const BracketInput None;
    const double M = 100e6; // 100 kN·m
    const struct
    {
        const char* Name;
        ColumnInput Column;
        FlangeKind Kind;
        bool Stiffened;
        double zi, Sigma, bet, bec, be;
    } Cases[] = {
        // zi = ±(300 − 5.35 − 150); σ = M·zi/Iy; b_et = 7·19 + 22, b_ec = 10·19 + 22; b = 150 governs.
        {"HEB 300 upper", Heb300(), FlangeKind::BeamUpper, false, 144.65, 173.06, 155, 212, 150},
        {"HEB 300 lower", Heb300(), FlangeKind::BeamLower, false, -144.65, -173.06, 155, 212, 150},
        // b_et = 70 + 13 = 83 < 0.7·150 = 105; b_ec = 100 + 13 = 113.
        {"HEA 200 upper", Hea200(), FlangeKind::BeamUpper, false, 144.65, 173.06, 83, 113, 105},
        {"HEA 200 lower", Hea200(), FlangeKind::BeamLower, false, -144.65, -173.06, 83, 113, 113},
        {"HEA 200 stiffened", Hea200(), FlangeKind::BeamLower, true, -144.65, -173.06, 83, 113, 150},
    };
    for (const auto& Case : Cases) {
        ResultsFlangeBeamPN90 Out;
        FlangeWidth(Case.Kind, Case.Stiffened, 0, M, {Beam, Case.Column, None, None, ELEMENT_NONE}, Ipe300Section(), Out);
        EXPECT_NEAR(Out.zi, Case.zi, 1e-9) << Case.Name;
        EXPECT_NEAR(Out.Sigma, Case.Sigma, 0.005) << Case.Name;
        EXPECT_NEAR(Out.bet, Case.bet, 1e-9) << Case.Name;
        EXPECT_NEAR(Out.bec, Case.bec, 1e-9) << Case.Name;
        EXPECT_NEAR(Out.be, Case.be, 1e-9) << Case.Name;
    }
    // No stress counts as tension: b_et, so 0.7·b on the HEA 200.
    ResultsFlangeBeamPN90 Out;
    FlangeWidth(FlangeKind::BeamUpper, false, 0, 0, {Beam, Hea200(), None, None, ELEMENT_NONE}, Ipe300Section(), Out);
    EXPECT_EQ(Out.Sigma, 0);
    EXPECT_NEAR(Out.be, 105, 1e-9);
}

TEST(UsternaFlangeWidth, BracketsAndRefusedValues)
{
    BeamInput Beam = Ipe300();
    BracketInput Up, Low;
    Low.lb = 400;
    Low.hb = 200;
    Low.tfb = 10;
    Low.bfb = 150;
    Low.fdb = 215;
    // The lower bracket's own flange: tf/(2·cos βl), βl = atan(200/400).
    ResultsFlangeBeamPN90 Out;
    ResultsSection Section = Ipe300Section();
    FlangeWidth(FlangeKind::BracketLower, false, 0, 1e6, {Beam, Heb300(), Up, Low, ELEMENT_BRACKET}, Section, Out);
    EXPECT_NEAR(Out.zi, 5 / std::cos(std::atan(0.5)) - 150, 1e-9);
    // A lower bracket lifts the beam's upper flange by its height.
    FlangeWidth(FlangeKind::BeamUpper, false, 0, 1e6, {Beam, Heb300(), Up, Low, ELEMENT_BRACKET}, Section, Out);
    EXPECT_NEAR(Out.zi, 294.65 + 200 - 150, 1e-9);

    EXPECT_THROW(FlangeWidth(FlangeKind::BracketUpper, false, 0, 1e6, {Beam, Heb300(), Up, Low, ELEMENT_BRACKET},
                             Section, Out),
                 std::invalid_argument); // BracketUp.lb = 0
    Beam.fdb = 0;
    EXPECT_THROW(FlangeWidth(FlangeKind::BeamUpper, false, 0, 1e6, {Beam, Heb300(), Up, Low, ELEMENT_NONE}, Section, Out),
                 std::invalid_argument);
    Beam = Ipe300();
    Beam.Angle = 90;
    try {
        FlangeWidth(FlangeKind::BeamUpper, false, 0, 1e6, {Beam, Heb300(), Up, Low, ELEMENT_NONE}, Section, Out);
        FAIL();
    } catch (const std::invalid_argument& Error) {
        EXPECT_NE(std::string(Error.what()).find("cos of the beam angle 90"), std::string::npos) << Error.what();
    }
}

// HEB 300 column (fdc 205), IPE 300 beam, a_f 7, M = 100 kN·m: the upper flange pulls, the
// lower one pushes; σ_c = 0.5·fdc and η_c = 1.0 stand for the column's own stress.
TEST(UsternaColumnWeb, TensionAboveCrushingBelow)
{
    ResultsWebColumnPN90 Upper, Lower;
    ColumnWeb(WebSide::Upper, 0, 100e6, 7, Heb300(), Ipe300(), Upper);
    EXPECT_NEAR(Upper.c, 10.7 + 14 / std::sqrt(2.0), 1e-12); // 20.5995
    EXPECT_NEAR(Upper.Pf, 100e6 / 289.3, 1e-6);             // 345 661.9
    EXPECT_NEAR(Upper.PRf, 792523.3, 0.05);                  // [c·(11 + 54) + 7·19²]·205
    EXPECT_NEAR(Upper.ratPRf, 0.43615, 5e-6);
    EXPECT_EQ(Upper.PRw, 0);
    EXPECT_EQ(Upper.c0, 0);
    EXPECT_EQ(Upper.ratPRw, 0);

    ColumnWeb(WebSide::Lower, 0, 100e6, 7, Heb300(), Ipe300(), Lower);
    EXPECT_LT(Lower.Pf, 0);
    EXPECT_NEAR(Lower.c0, 250.5995, 5e-5); // c + 5·(19 + 27)
    EXPECT_EQ(Lower.Sigmac, 102.5);
    EXPECT_EQ(Lower.nc, 1.0);
    EXPECT_NEAR(Lower.PRw, 565101.9, 0.05); // 11·205·c0
    EXPECT_NEAR(Lower.ratPRw, 0.61168, 5e-6);
    EXPECT_EQ(Lower.PRf, 0);
    EXPECT_EQ(Lower.ratPRf, 0);
}

// The hand joint: IPE 300 on an HEB 300 flange, plate 390 × 135, a1 40, spacings 80 and 180,
// w1 70, three rows of two bolts, ep1' 70, ep2' 20, no flange elements.
struct HandJoint
{
    HandJoint()
    {
        Bolts.a1 = 40;
        Bolts.w1 = 70;
        Bolts.d = 20;
        Bolts.Rows = 3;
        Bolts.Spacings = {80, 180};
        Bolts.BoltsInRow = {2, 2, 2};
        Factors.CalcAutomatic = true;
    }
    std::vector<BoltRowPN90> Lay(double M)
    {
        std::vector<BoltRowPN90> Rows;
        RowLayout(M, 70, 20, {Beam, Bolts, ELEMENT_NONE, ELEMENT_NONE, None, None}, Results, Rows);
        return Rows;
    }
    BeamInput Beam = Ipe300();
    BracketInput None;
    BoltsInput Bolts;
    FactorsInput Factors;
    ResultsBoltsPN90 Results;
};

TEST(UsternaBoltRows, EdgeDistancesOfTheHandJoint)
{
    HandJoint J;
    PlateEdgeDistances(390, 135, J.Bolts, J.Results);
    EXPECT_EQ(J.Results.a11p, 40);
    EXPECT_EQ(J.Results.a12p, 90);  // 390 − (40 + 260)
    EXPECT_EQ(J.Results.a21p, 32.5); // (135 − 70)/2
    EXPECT_EQ(J.Results.a22p, 32.5);
    ColumnEdgeDistance(135, J.Bolts, Heb300(), COLUMN_FLANGE, J.Results);
    EXPECT_EQ(J.Results.a21, 115); // 32.5 + (300 − 135)/2
    ColumnEdgeDistance(135, J.Bolts, Heb300(), static_cast<SERI_COLUMN_POSITION>(7), J.Results);
    EXPECT_EQ(J.Results.a21, 115);

    // Rows of four narrow the plate and column distances by w2.
    J.Bolts.w2 = 10;
    J.Bolts.BoltsInRow = {4, 4, 4};
    PlateEdgeDistances(390, 135, J.Bolts, J.Results);
    EXPECT_EQ(J.Results.a21p, 22.5);
    EXPECT_EQ(J.Results.a22p, 22.5);
    ColumnEdgeDistance(135, J.Bolts, Heb300(), COLUMN_WEB, J.Results);
    EXPECT_EQ(J.Results.a21, 22.5 + (300 - 135) / 2.0);
}

TEST(UsternaBoltRows, TheHandJointUnderAPositiveMoment)
{
    HandJoint J;
    std::vector<BoltRowPN90> Rows = J.Lay(50e6);
    ASSERT_EQ(Rows.size(), 3u);
    EXPECT_NEAR(J.Results.h0, 289.3, 1e-9); // 300 − 2·5.35; H = 294.65
    const struct
    {
        double z;
        SERI_ROW_POSITION Position;
        double omegatM, omegarM, omegatN, omegarN;
    } Expected[] = {
        // β = 1.6059: ωtN = min(0.7, 1/β) = 0.62270, ωrN = 0.6.
        {324.65, ROW_EXTERNAL, 0.8, 0.7, 1 / 1.6059, 0.6},
        {244.65, ROW_INTERNAL, 1.0, 1.0, 1, 1},
        {64.65, ROW_INTERNAL, 0.8, 0.8, 1, 1},
    };
    DistributionFactors(false, 50e6, 1.6059, J.Bolts, J.Factors, Rows);
    for (size_t I = 0; I < 3; ++I) {
        EXPECT_NEAR(Rows[I].z, Expected[I].z, 1e-9) << I;
        EXPECT_NEAR(Rows[I].zred, Expected[I].z - 50, 1e-9) << I;
        EXPECT_EQ(Rows[I].Position, Expected[I].Position) << I;
        EXPECT_EQ(Rows[I].m, 2) << I;
        EXPECT_EQ(Rows[I].omegatM, Expected[I].omegatM) << I;
        EXPECT_EQ(Rows[I].omegarM, Expected[I].omegarM) << I;
        EXPECT_NEAR(Rows[I].omegatN, Expected[I].omegatN, 1e-12) << I;
        EXPECT_EQ(Rows[I].omegarN, Expected[I].omegarN) << I;
    }
    EXPECT_NEAR(Rows[0].omegatN, 0.62270, 5e-6);
}

// Mirrored: row 0 is the bottom row, m comes from the last entry, H is measured to the
// bottom; the middle row is internal because the next lever arm is negative.
TEST(UsternaBoltRows, ANegativeMomentSweepsUpwards)
{
    HandJoint J;
    J.Bolts.BoltsInRow = {4, 2, 2};
    std::vector<BoltRowPN90> Rows = J.Lay(-50e6);
    ASSERT_EQ(Rows.size(), 3u);
    const double Z[] = {224.65, 44.65, -35.35};
    const SERI_ROW_POSITION P[] = {ROW_INTERNAL, ROW_INTERNAL, ROW_EXTERNAL};
    for (size_t I = 0; I < 3; ++I) {
        EXPECT_NEAR(Rows[I].z, Z[I], 1e-9) << I;
        EXPECT_EQ(Rows[I].Position, P[I]) << I;
    }
    // The table follows the tension-edge row's two bolts (not E0, n1 = 2), not the top
    // row's four.
    DistributionFactors(false, -50e6, 1.6059, J.Bolts, J.Factors, Rows);
    EXPECT_EQ(Rows[0].m, 2);
    EXPECT_EQ(Rows[2].m, 4);
    const double Table[3][2] = {{1.0, 0.9}, {0.8, 0.6}, {0.6, 0.6}};
    for (size_t I = 0; I < 3; ++I) {
        EXPECT_EQ(Rows[I].omegatM, Table[I][0]) << I;
        EXPECT_EQ(Rows[I].omegarM, Table[I][1]) << I;
    }
}

TEST(UsternaBoltRows, EdgeCasesOfTheFactors)
{
    const struct
    {
        const char* Name;
        std::vector<int32_t> Bolts;
        bool Stiffened;
        double omegatM, omegarM, omegatN, omegarN;
    } Cases[] = {
        {"one E0 row of two", {2}, false, 1 / 1.2, 0.7, 0.7, 0.6},
        {"the same, stiffened", {2}, true, 0.9, 0.7, 1, 1},
        // The stiffened first row of four is the double sum, 0.7999999999999999.
        {"E0 row of four, stiffened", {4}, true, 0.7 + 0.1, 0.6, 1, 1},
    };
    for (const auto& Case : Cases) {
        HandJoint J;
        J.Bolts.Rows = 1;
        J.Bolts.Spacings.clear();
        J.Bolts.BoltsInRow = Case.Bolts;
        std::vector<BoltRowPN90> Rows = J.Lay(50e6);
        ASSERT_EQ(Rows[0].Position, ROW_EXTERNAL);
        DistributionFactors(Case.Stiffened, 50e6, 1.2, J.Bolts, J.Factors, Rows);
        EXPECT_EQ(Rows[0].omegatM, Case.omegatM) << Case.Name;
        EXPECT_EQ(Rows[0].omegarM, Case.omegarM) << Case.Name;
        EXPECT_EQ(Rows[0].omegatN, Case.omegatN) << Case.Name;
        EXPECT_EQ(Rows[0].omegarN, Case.omegarN) << Case.Name;
    }
    EXPECT_NE(0.7 + 0.1, 0.8);
}

// Exact binary numbers: hb 300, tfb 10 gives H = 295; the first row at 325, a spacing of 30
// puts the second exactly at H, where it keeps ROW_NONE and no axial factors; the fourth row
// gets no moment factors.
TEST(UsternaBoltRows, ARowAtTheLimitAndAFourthRow)
{
    HandJoint J;
    J.Beam.tfb = 10;
    J.Bolts.Rows = 4;
    J.Bolts.Spacings = {30, 100, 100};
    J.Bolts.BoltsInRow = {2, 2, 2, 2};
    std::vector<BoltRowPN90> Rows = J.Lay(50e6);
    ASSERT_EQ(Rows.size(), 4u);
    EXPECT_EQ(Rows[0].z, 325);
    EXPECT_EQ(Rows[1].z, 295);
    EXPECT_EQ(Rows[1].Position, ROW_NONE);
    EXPECT_EQ(Rows[2].Position, ROW_INTERNAL);
    EXPECT_EQ(Rows[3].Position, ROW_INTERNAL); // the last row
    DistributionFactors(false, 50e6, 1.5, J.Bolts, J.Factors, Rows);
    EXPECT_EQ(Rows[1].omegatN, 0);
    EXPECT_EQ(Rows[1].omegarN, 0);
    EXPECT_EQ(Rows[1].omegatM, 1.0); // the table's second row
    EXPECT_EQ(Rows[3].omegatM, 0);
    EXPECT_EQ(Rows[3].omegarM, 0);
    EXPECT_EQ(Rows[3].omegatN, 1);
}

// The user's factors, each field distinct: every row takes the fields of its position, a
// central row those of "first row external" or not.
TEST(UsternaBoltRows, TheUsersFactorsByPosition)
{
    HandJoint J;
    J.Bolts.Rows = 4;
    J.Bolts.Spacings = {80, 60, 60};
    J.Bolts.BoltsInRow = {2, 2, 2, 2};
    FactorsInput& F = J.Factors;
    F.CalcAutomatic = false;
    double* Fields[] = {&F.omegat1M, &F.omegat2M, &F.omegat3M, &F.omegat4M, &F.omegar1M, &F.omegar2M, &F.omegar3M,
                        &F.omegar4M, &F.omegatN_External, &F.omegatN_Internal, &F.omegatN_Central,
                        &F.omegarN_External, &F.omegarN_Internal, &F.omegarN_Central};
    for (size_t I = 0; I < std::size(Fields); ++I)
        *Fields[I] = 0.5 + 0.1 * static_cast<double>(I) / 1.4; // distinct, 0.5 … 1.4
    for (double M : {50e6, -50e6}) {
        std::vector<BoltRowPN90> Rows = J.Lay(M);
        DistributionFactors(false, M, 1.5, J.Bolts, J.Factors, Rows);
        const bool E0 = Rows[0].Position == ROW_EXTERNAL;
        for (const BoltRowPN90& Row : Rows) {
            switch (Row.Position) {
            case ROW_EXTERNAL:
                EXPECT_EQ(Row.omegatM, F.omegat1M);
                EXPECT_EQ(Row.omegarM, F.omegar1M);
                EXPECT_EQ(Row.omegatN, F.omegatN_External);
                EXPECT_EQ(Row.omegarN, F.omegarN_External);
                break;
            case ROW_INTERNAL:
                EXPECT_EQ(Row.omegatM, F.omegat2M);
                EXPECT_EQ(Row.omegarM, F.omegar2M);
                EXPECT_EQ(Row.omegatN, F.omegatN_Internal);
                EXPECT_EQ(Row.omegarN, F.omegarN_Internal);
                break;
            case ROW_CENTRAL:
                EXPECT_EQ(Row.omegatM, E0 ? F.omegat3M : F.omegat4M);
                EXPECT_EQ(Row.omegarM, E0 ? F.omegar3M : F.omegar4M);
                EXPECT_EQ(Row.omegatN, F.omegatN_Central);
                EXPECT_EQ(Row.omegarN, F.omegarN_Central);
                break;
            default:
                ADD_FAILURE() << "a row without a position";
            }
        }
        // A central row under each sign: after an external first row (M > 0) and after an
        // internal one (M < 0).
        EXPECT_EQ(Rows[M > 0 ? 2 : 1].Position, ROW_CENTRAL) << M;
        EXPECT_EQ(E0, M > 0);
    }
}

TEST(UsternaBoltRows, RefusedLayouts)
{
    HandJoint J;
    J.Bolts.BoltsInRow = {2, 2};
    std::vector<BoltRowPN90> Rows;
    EXPECT_THROW(RowLayout(1, 70, 20, {J.Beam, J.Bolts, ELEMENT_NONE, ELEMENT_NONE, J.None, J.None}, J.Results, Rows),
                 std::invalid_argument);
    J.Bolts.BoltsInRow = {2, 2, 2, 2}; // longer than Rows: the first three serve
    Rows = J.Lay(1);
    EXPECT_EQ(Rows.size(), 3u);
    EXPECT_THROW(RowLayout(1, 70, 20, {J.Beam, J.Bolts, ELEMENT_BRACKET, ELEMENT_NONE, J.None, J.None}, J.Results, Rows),
                 std::invalid_argument); // a bracket of no length
    Rows = J.Lay(1);
    J.Bolts.BoltsInRow = {2, 2, 2};
    Rows.resize(3);
    Rows[0].Position = ROW_EXTERNAL;
    EXPECT_THROW(DistributionFactors(false, 1, 0, J.Bolts, J.Factors, Rows), std::invalid_argument); // β = 0
}

} // namespace
