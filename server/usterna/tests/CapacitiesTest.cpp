// Bolt resistances, the end plate and the joint's capacities on plain structs, against numbers
// worked by hand from the formulas (the arithmetic beside each number), and the slender-beam
// rule the joint-opening check and the reports share.
#include "CapacitiesPN90.h"
#include "HandJoint.h"
#include "SlenderBeam.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace usterna;
using namespace usterna::calc;

TEST(UsternaBoltResistances, TensionShearAndJointOpening)
{
    const struct
    {
        const char* Name;
        SERI_SHEAR_PART Part;
        SERI_BOLT_GRADE Grade;
        double Rm, Re;
        double SRt, SRv;
    } Cases[] = {
        // min(0.65·830·245, 0.85·660·245) = min(132 177.5, 137 445); shank 0.45·830·π·20²/4.
        {"M20 8.8 shank", PART_UNTHREADED, GRADE_8_8, 830, 660, 132177.5, 117338.49},
        // Thread: 0.45·830·245.
        {"M20 8.8 thread", PART_THREADED, GRADE_8_8, 830, 660, 132177.5, 91507.5},
        // 10.9 on the thread: 0.45·1040·245·0.8; S_Rt = min(0.65·1040·245, 0.85·940·245) = 165 620.
        {"M20 10.9 thread", PART_THREADED, GRADE_10_9, 1040, 940, 165620, 91728},
        // 10.9 on the shank has no 0.8: 0.45·1040·π·100.
        {"M20 10.9 shank", PART_UNTHREADED, GRADE_10_9, 1040, 940, 165620, 147026.54},
    };
    for (const auto& Case : Cases) {
        BoltsInput B = usterna::testing::HandJoint().Bolts;
        B.ShearPart = Case.Part;
        B.Grade = Case.Grade;
        B.Rmb = Case.Rm;
        B.Reb = Case.Re;
        ResultsBoltsPN90 Static, Dynamic;
        BoltResistances(205, 205, 19, 20, 115, 32.5, LOADS_STATIC, B, Static);
        BoltResistances(205, 205, 19, 20, 115, 32.5, LOADS_DYNAMIC, B, Dynamic);
        EXPECT_NEAR(Static.SRt, Case.SRt, 0.01) << Case.Name;
        EXPECT_NEAR(Static.SRv, Case.SRv, 0.01) << Case.Name;
        EXPECT_NEAR(Static.SRr, 0.85 * Case.SRt, 1e-6) << Case.Name;
        EXPECT_NEAR(Dynamic.SRr, 0.6 * Case.SRt, 1e-6) << Case.Name;
    }
}

TEST(UsternaBoltResistances, BearingLimitedByEdgeRowsAndSpacing)
{
    BoltsInput B = usterna::testing::HandJoint().Bolts;
    ResultsBoltsPN90 R;
    // α1 = min(115/20, 70/20 − 0.75, 2.5) = 2.5: 2.5·20·205·19 = 194 750;
    // α2 = 32.5/20 = 1.625: 1.625·20·205·20 = 133 250.
    BoltResistances(205, 205, 19, 20, 115, 32.5, LOADS_STATIC, B, R);
    EXPECT_DOUBLE_EQ(R.alpha1, 2.5);
    EXPECT_NEAR(R.SRb1, 194750, 1e-6);
    EXPECT_DOUBLE_EQ(R.alpha2, 1.625);
    EXPECT_NEAR(R.SRb2, 133250, 1e-6);

    // Two rows 50 apart: s = min(70, 50), α = 50/20 − 0.75 = 1.75; the thread takes 0.7 of it.
    B.Rows = 2;
    B.Spacings = {50};
    B.BoltsInRow = {2, 2};
    B.ShearPart = PART_THREADED;
    BoltResistances(205, 205, 19, 20, 115, 115, LOADS_STATIC, B, R);
    EXPECT_DOUBLE_EQ(R.alpha1, 1.75);
    EXPECT_NEAR(R.SRb1, 1.75 * 20 * 205 * 19 * 0.7, 1e-6);
    // One row is never limited by a spacing, even a short one left in the list.
    B.Rows = 1;
    BoltResistances(205, 205, 19, 20, 115, 115, LOADS_STATIC, B, R);
    EXPECT_DOUBLE_EQ(R.alpha1, 2.5);
    // A row of four takes min(w1, w2): w2 = 40 gives 40/20 − 0.75.
    B.BoltsInRow = {4};
    B.w2 = 40;
    BoltResistances(205, 205, 19, 20, 115, 115, LOADS_STATIC, B, R);
    EXPECT_DOUBLE_EQ(R.alpha1, 1.25);
    // No edge distance: the bearing floor.
    BoltResistances(205, 205, 19, 20, 0, 0, LOADS_STATIC, B, R);
    EXPECT_DOUBLE_EQ(R.SRb1, 1e-9);
}

// The hand joint's rows: z = 324.65 (external), 244.65, 64.65 (internal), h0 = 289.3.
std::vector<BoltRowPN90> HandRows()
{
    auto Row = [](double z, SERI_ROW_POSITION P, double wtM, double wrM, double wtN, double wrN) {
        BoltRowPN90 R;
        R.z = z;
        R.zred = z - 50;
        R.m = 2;
        R.Position = P;
        R.omegatM = wtM;
        R.omegarM = wrM;
        R.omegatN = wtN;
        R.omegarN = wrN;
        return R;
    };
    const double Beta = 2.67 - 20 / (20 * std::pow(0.83, 1.0 / 3));
    return {Row(324.65, ROW_EXTERNAL, 0.8, 0.7, 1 / Beta, 0.6), Row(244.65, ROW_INTERNAL, 1.0, 1.0, 1, 1),
            Row(64.65, ROW_INTERNAL, 0.8, 0.8, 1, 1)};
}

TEST(UsternaEndPlate, HandJointAndItsLimits)
{
    const QuorlinJoint J = usterna::testing::HandJoint();
    ResultsBoltsPN90 Bolt;
    Bolt.SRt = 132177.5;
    ResultsPlatePN90 P;
    EndPlate(LOADS_STATIC, Bolt, HandRows(), J.Beam, J.Plate, J.Welds, J.Bolts, P);
    // c = (70 − 7.1 − 22)/2 − √2·5 = 13.379; the external row: 324.65 − 294.65 − √2·7 − 11 =
    // 9.1005; b_s = min(2·(9.1005 + 20), 135/2) = 58.201;
    // t_min1 = 1.2·√(9.1005·132 177.5/(205·58.201)) = 12.049; t_min2 = 20·0.83^⅓ = 18.796;
    // β = 2.67 − 20/18.796 = 1.6059.
    EXPECT_NEAR(P.c, 9.1005, 1e-4);
    EXPECT_NEAR(P.bs, 58.201, 1e-3);
    EXPECT_NEAR(P.tmin1, 12.049, 1e-3);
    EXPECT_NEAR(P.tmin2, 18.796, 1e-3);
    EXPECT_NEAR(P.tmin, 18.796, 1e-3);
    EXPECT_NEAR(P.Beta, 1.6059, 1e-4);

    // Dynamic: max(1.62·12.049, 1.25·18.796) = 23.495.
    EndPlate(LOADS_DYNAMIC, Bolt, HandRows(), J.Beam, J.Plate, J.Welds, J.Bolts, P);
    EXPECT_NEAR(P.tmin, 1.25 * 18.796, 2e-3);
    // A plate much thicker than t_min: β = 1.
    PlateInput Thick = J.Plate;
    Thick.tp = 60;
    EndPlate(LOADS_STATIC, Bolt, HandRows(), J.Beam, Thick, J.Welds, J.Bolts, P);
    EXPECT_DOUBLE_EQ(P.Beta, 1);
    // Without external rows c stays (70 − 7.1 − 22)/2 − √2·5, below d.
    auto Flush = HandRows();
    Flush[0].Position = ROW_INTERNAL;
    EndPlate(LOADS_STATIC, Bolt, Flush, J.Beam, J.Plate, J.Welds, J.Bolts, P);
    EXPECT_NEAR(P.c, 20.45 - 5 * std::sqrt(2.0), 1e-9);
}

TEST(UsternaRupture, CapacitiesAndBoltForcesOfTheHandJoint)
{
    ResultsBoltsPN90 R;
    R.SRt = 132177.5;
    R.SRv = 117338.49;
    R.h0 = 289.3;
    const auto Rows = HandRows();
    // Rows above 0.6·289.3 = 173.58: the first two. 132 177.5·(2·0.8·324.65 + 2·1.0·244.65).
    RuptureMoment(100e6, Rows, R);
    EXPECT_NEAR(R.MRjd, 133.333e6, 1e3);
    EXPECT_NEAR(R.ratMRjd, 0.7500, 1e-4);
    // Every row carries the axial force: 132 177.5·(2/1.6059 + 2 + 2) = 693.32 kN.
    RuptureAxial(100e3, Rows, R);
    EXPECT_NEAR(R.NRjd, 693.32e3, 20);
    // S = 1008.74: 100e6/1008.74 = 99 133.6; V/6 = 16 666.7.
    RuptureBoltForces(0, 100e3, 100e6, Rows, 6, R);
    EXPECT_NEAR(R.StMd, 99133.6, 0.1);
    EXPECT_NEAR(R.ratStd, 0.7500, 1e-4);
    EXPECT_NEAR(R.Svd, 16666.67, 0.01);
    EXPECT_NEAR(R.ratSvd, 0.14204, 1e-5);
    // PN-90's quadratic interaction: 0.75² + 0.14204².
    EXPECT_NEAR(R.ratStdSvd, 0.58268, 1e-5);

    // Accumulated onto what the capacity held; a row sum of zero gives the floor, never ∞.
    auto Idle = Rows;
    for (BoltRowPN90& Row : Idle)
        Row.omegatM = 0;
    ResultsBoltsPN90 Zero;
    Zero.SRt = 132177.5;
    Zero.h0 = 289.3;
    RuptureMoment(100e6, Idle, Zero);
    EXPECT_DOUBLE_EQ(Zero.MRjd, 0.0001);
    EXPECT_TRUE(std::isfinite(Zero.ratMRjd));
}

TEST(UsternaOpening, HandJointCharacteristicCapacity)
{
    BeamInput Beam = usterna::testing::HandJoint().Beam;
    ResultsBoltsPN90 R;
    R.SRr = 112350.875;
    R.h0 = 289.3;
    // Row 0 external, unstiffened: Z_r = 244.65; 2·0.7·324.65 + 2·1.0·244.65²/244.65.
    OpeningMoment(E_CATEGORY, false, 100e6, HandRows(), Beam, R);
    EXPECT_NEAR(R.MRjk, 106.04e6, 1e4);
    EXPECT_DOUBLE_EQ(R.MRjd, 0);
    // Any other category writes nothing.
    ResultsBoltsPN90 None = R;
    OpeningMoment(D_CATEGORY, false, 100e6, HandRows(), Beam, None);
    EXPECT_DOUBLE_EQ(None.MRjk, R.MRjk);
}

// A flush plate, rows at 400/300/200 with m = 2 and ω = 1 (no row external): the capacity
// and the bolt forces take one reference arm, Z_r = 400: 2·400 + 2·300²/400 + 2·200²/400 =
// 1450 (taking row 1 as the reference for the forces would give 1666.7, a bolt force 13 %
// low).
TEST(UsternaOpening, BoltForcesUseTheReferenceArmOfTheCapacity)
{
    BeamInput Beam = usterna::testing::HandJoint().Beam;
    Beam.hb = 450;
    Beam.tfb = 14.6;
    Beam.twb = 9.4;
    Beam.rb = 21;
    Beam.Angle = 0;
    std::vector<BoltRowPN90> Rows(3);
    const double Z[] = {400, 300, 200};
    for (int I = 0; I < 3; ++I) {
        Rows[I].z = Z[I];
        Rows[I].zred = Z[I];
        Rows[I].m = 2;
        Rows[I].omegarM = 1;
        Rows[I].Position = I == 2 ? ROW_INTERNAL : (I == 0 ? ROW_INTERNAL : ROW_CENTRAL);
    }
    // h = 450 > 400 is slender and would use zred; zred = z here, so the sum is the same.
    ResultsBoltsPN90 R;
    R.SRt = R.SRr = R.SRv = 1e5;
    R.h0 = 320; // 0.6·320 = 192: all three rows count
    const double M = 145e6;
    OpeningBoltForces(F_CATEGORY, false, 0, 0, M, Rows, 6, Beam, R);
    EXPECT_NEAR(R.StMd, M / 1450, 1e-6);
    // A beam that is not slender takes the same arm.
    Beam.hb = 300;
    Beam.tfb = 10.7;
    Beam.twb = 7.1;
    Beam.rb = 15;
    ResultsBoltsPN90 Q;
    Q.SRt = Q.SRr = Q.SRv = 1e5;
    Q.h0 = 320;
    OpeningBoltForces(F_CATEGORY, false, 0, 0, M, Rows, 6, Beam, Q);
    EXPECT_NEAR(Q.StMd, M / 1450, 1e-6);
    OpeningMoment(F_CATEGORY, false, M, Rows, Beam, Q);
    EXPECT_NEAR(Q.MRjd, 1e5 * 1450, 1e-3);
}

TEST(UsternaSlenderBeam, DepthAndClearWebDepth)
{
    const struct
    {
        const char* Name;
        double hb, tf, tw, fd, Angle;
        bool Slender;
    } Cases[] = {
        // IPE 300: h_w = 300 − 2·10.7 = 278.6, 278.6/7.1 = 39.2 < 140.
        {"IPE 300", 300, 10.7, 7.1, 215, 0, false},
        {"401 deep", 401, 10.7, 7.1, 215, 0, true},
        // Welded 400/6/200/10: (400 − 20)/6 = 63.3 < 140; at 25° h = 400/cos 25° = 441.4.
        {"welded 400", 400, 10, 6, 215, 0, false},
        {"welded 400 at 25 degrees", 400, 10, 6, 215, 25, true},
        // A thin web: (380 − 20)/2.5 = 144 > 140.
        {"thin web", 380, 10, 2.5, 215, 0, true},
        // The strength narrows the limit: 140·√(215/355) = 108.95 < 360/3.2 = 112.5.
        {"thin web, S355", 380, 10, 3.2, 355, 0, true},
        {"the same web, S235", 380, 10, 3.2, 215, 0, false},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(IsSlenderBeam(Case.hb, Case.tf, Case.tf, Case.tw, Case.fd, Case.Angle), Case.Slender) << Case.Name;
}

} // namespace
