#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "Archive.h"
#include "Bolt.h"
#include "BoltsGroup.h"
#include "Stream.h"
#include "ArchiveBytes.h"

namespace {

std::unique_ptr<TBoltsGroup> MakeGroup(bool En)
{
    if (En)
        return std::make_unique<TBoltsGroupEC3>();
    return std::make_unique<TBoltsGroupPN90>();
}

// A group of Rows x Cols M20 bolts at the given spacings.
template <class TGroup>
TGroup M20Group(uint16_t Rows, uint16_t Cols, double RowSpacing, double ColumnSpacing)
{
    TGroup Group;
    Group.SetRows(Rows);
    Group.SetCols(Cols);
    Group.RowSpacing = RowSpacing;
    Group.ColumnSpacing = ColumnSpacing;
    Group.Bolt->SetDiameter(20);
    return Group;
}

bool Mentions(const std::exception& Error, const std::string& Text)
{
    return std::string(Error.what()).find(Text) != std::string::npos;
}

// The bytes of a group saved by an older program: the bolt lacks its head sizes before
// version 12, the group its full pin before 4 and its two switches before 22.
std::vector<uint8_t> AsOlderFile(const std::vector<uint8_t>& Current, uint16_t Version)
{
    std::vector<uint8_t> Bytes = Current;
    if (Version < 22)
        Bytes.resize(Bytes.size() - 2);
    if (Version < 4)
        Bytes.resize(Bytes.size() - 1);
    if (Version <= 11)
        Bytes.erase(Bytes.begin() + 16, Bytes.begin() + 40); // k, e, s after d and As
    return Bytes;
}

} // namespace

// --- Bearing ----------------------------------------------------------------------------

TEST(BoltsGroupBearing, EnAlphaBAndK1TakeTheirInnerLimits)
{
    // M20, d0 = 22; class 8.8 of EN 1993-1-8 (fub 800) unless stated.
    struct TCase
    {
        const char* Name;
        uint16_t Rows, Cols;
        double P1, P2, E, Fu;
        uint8_t Class;
        double AlphaB, AlphaBX, K1, K1X;
    };
    const TCase Cases[] = {
        // e/(3 d0) = 35/66 = 0.5303 below p/(3 d0) - 0.25 = 0.6591; k1: 2.8*35/22 - 1.7 =
        // 2.7545 above 1.4*60/22 - 1.7 = 2.1182.
        {"2x2 at 60", 2, 2, 60, 60, 35, 360, 15, 35.0 / 66, 35.0 / 66, 1.4 * 60 / 22 - 1.7, 1.4 * 60 / 22 - 1.7},
        // e = 50: 50/66 = 0.7576 is cut to the spacing's 0.6591 only where there are two lines.
        {"2 rows, 1 column, e 50", 2, 1, 60, 60, 50, 360, 15, 60.0 / 66 - 0.25, 50.0 / 66, 2.5,
         1.4 * 60 / 22 - 1.7},
        {"1 row, 2 columns, e 50", 1, 2, 60, 60, 50, 360, 15, 50.0 / 66, 60.0 / 66 - 0.25, 1.4 * 60 / 22 - 1.7,
         2.5},
        // fub/fu = 400/510 = 0.7843 governs a 4.6 bolt (index 10) with a long end distance.
        {"single 4.6 bolt, fu 510", 1, 1, 60, 60, 80, 510, 10, 400.0 / 510, 400.0 / 510, 2.5, 2.5},
        // A long end distance stops at 1.
        {"single bolt, fu 360, e 80", 1, 1, 60, 60, 80, 360, 15, 1, 1, 2.5, 2.5},
        // The columns' spacing (p2 = 40) limits k1, the rows' (p1 = 50) alpha_b, and not crosswise.
        {"2x2 at 50 and 40", 2, 2, 50, 40, 40, 360, 15, 50.0 / 66 - 0.25, 40.0 / 66 - 0.25,
         1.4 * 40 / 22 - 1.7, 1.4 * 50 / 22 - 1.7},
    };
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        TBoltsGroupEC3 Group = M20Group<TBoltsGroupEC3>(C.Rows, C.Cols, C.P1, C.P2);
        Group.Bolt->SetBoltClass(C.Class);
        EXPECT_NEAR(Group.BearingAlphaB(C.E, C.Fu), C.AlphaB, 1e-12);
        EXPECT_NEAR(Group.BearingAlphaBZ(C.E, C.Fu), C.AlphaB, 1e-12);
        EXPECT_NEAR(Group.BearingAlphaBX(C.E, C.Fu), C.AlphaBX, 1e-12);
        EXPECT_NEAR(Group.BearingK1(C.E), C.K1, 1e-12);
        EXPECT_NEAR(Group.BearingK1Z(C.E), C.K1, 1e-12);
        EXPECT_NEAR(Group.BearingK1X(C.E), C.K1X, 1e-12);
    }
}

TEST(BoltsGroupBearing, EnBearingResistanceOfTheExampleJoint)
{
    // 2x2 M20 8.8, e1 = e2 = 35, p1 = p2 = 60, fu 360, t 10, gamma_M2 1.25:
    // 2.1182 * 0.5303 * 360 * 20 * 10 / 1.25 = 64 700.8 N.
    TBoltsGroupEC3 Group = M20Group<TBoltsGroupEC3>(2, 2, 60, 60);
    Group.Bolt->SetBoltClass(15);
    const double AlphaB = Group.BearingAlphaB(35, 360);
    const double K1 = Group.BearingK1(35);
    EXPECT_NEAR(AlphaB, 0.5303, 5e-5);
    EXPECT_NEAR(K1, 2.1182, 5e-5);
    EXPECT_NEAR(Group.BearingResistance(K1, AlphaB, 360, 10, 1.25), 64700.8, 0.05);

    // A factor below 1e-7 (an edge too short for any bearing) gives the floor, not a
    // negative resistance.
    EXPECT_EQ(Group.BearingResistance(-0.3, AlphaB, 360, 10, 1.25), 1e-7);
    EXPECT_EQ(Group.BearingResistance(K1, 0, 360, 10, 1.25), 1e-7);
    EXPECT_THROW(Group.BearingResistance(K1, AlphaB, 360, 10, 0), std::domain_error);
    EXPECT_THROW(Group.BearingAlphaB(35, 0), std::domain_error);
}

TEST(BoltsGroupBearing, PnBearingFactorsAndResistance)
{
    // d = 20, A1 = 70: 70/20 = 3.5 is cut to 2.5; a spacing S gives S/20 - 0.75.
    struct TCase
    {
        const char* Name;
        uint16_t Rows, Cols;
        double A, A3, A1, Factor, FactorX, FactorZ;
    };
    const TCase Cases[] = {
        {"single bolt", 1, 1, 60, 60, 70, 2.5, 2.5, 2.5},
        {"2 x 1 at a = 60", 2, 1, 60, 50, 70, 2.25, 2.5, 2.25},
        {"1 x 2 at a3 = 50", 1, 2, 60, 50, 70, 1.75, 1.75, 2.5},
        {"2 x 2: the smaller spacing", 2, 2, 60, 50, 70, 1.75, 1.75, 2.25},
        {"short end distance", 2, 2, 60, 50, 30, 1.5, 1.5, 1.5},
    };
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        const TBoltsGroupPN90 Group = M20Group<TBoltsGroupPN90>(C.Rows, C.Cols, C.A, C.A3);
        EXPECT_DOUBLE_EQ(Group.BearingFactor(C.A1), C.Factor);
        EXPECT_DOUBLE_EQ(Group.BearingFactorX(C.A1), C.FactorX);
        EXPECT_DOUBLE_EQ(Group.BearingFactorZ(C.A1), C.FactorZ);
    }

    TBoltsGroupPN90 Group = M20Group<TBoltsGroupPN90>(2, 1, 60, 60);
    // 2.25 * 215 * 10 * 20 = 96 750 N; with the thread in the shear plane 0.7 of it.
    EXPECT_DOUBLE_EQ(Group.BearingResistance(2.25, 215, 10), 96750);
    Group.Bolt->ShearPart = 1;
    EXPECT_DOUBLE_EQ(Group.BearingResistance(2.25, 215, 10), 67725);
    EXPECT_EQ(Group.BearingResistance(-0.5, 215, 10), 1e-9);

    Group.Bolt->Diameter = 0;
    try
    {
        Group.BearingFactor(70);
        ADD_FAILURE() << "a zero diameter must not give a factor";
    }
    catch (const std::domain_error& Error)
    {
        EXPECT_TRUE(Mentions(Error, "BearingFactor")) << Error.what();
    }
}

TEST(BoltsGroupBearing, BlockTearingOfBothCodes)
{
    // M20 (d0 22 in both codes), t 10, L = 95, tension width 35 for one column and 95 for
    // two: Anv = 10 * (95 - 1.5 * 22) = 620, Ant = 10 * (35 - 0.5 * 22) = 240 (one column)
    // and 10 * (95 - 1.5 * 22) = 620 (two columns).
    TBoltsGroupPN90 One = M20Group<TBoltsGroupPN90>(2, 1, 60, 60);
    EXPECT_DOUBLE_EQ(One.NetShearArea(95, 10), 620);
    EXPECT_DOUBLE_EQ(One.NetTensionArea(35, 10), 240);
    // 215 * (0.6 * 620 + 240 * 2/2) = 131 580 N.
    EXPECT_DOUBLE_EQ(One.BlockTearingResistance(215, 95, 35, 10), 131580);

    TBoltsGroupPN90 Two = M20Group<TBoltsGroupPN90>(2, 2, 60, 60);
    EXPECT_DOUBLE_EQ(Two.NetTensionArea(95, 10), 620);
    // Rows / n = 2/4 is a real 0.5: 215 * (372 + 310) = 146 630 N (an integer quotient
    // would drop the tension part).
    EXPECT_DOUBLE_EQ(Two.BlockTearingResistance(215, 95, 95, 10), 146630);
    // A net area that is used up gives the floor.
    EXPECT_EQ(Two.BlockTearingResistance(215, 10, 10, 10), 1e-9);

    // EN: 0.5 * 360 * 240 / 1.25 + 235 * 620 / (sqrt(3) * 1.0) = 34 560 + 84 119.93.
    TBoltsGroupEC3 En = M20Group<TBoltsGroupEC3>(2, 1, 60, 60);
    EXPECT_NEAR(En.BlockTearingResistance(35, 95, 10, 235, 360, 1.0, 1.25), 118679.934, 1e-3);
    EXPECT_THROW(En.BlockTearingResistance(35, 95, 10, 235, 360, 0, 1.25), std::domain_error);
}

TEST(BoltsGroupBearing, PnShearTensionInteractionKeepsItsSquares)
{
    // M20 4.6 on the shank: SRv = 0.45 * 400 * pi * 100 = 56 548.7 N, SRt = min(0.65 * 400,
    // 0.85 * 240) * 245 = 49 980 N. Half of each gives 0.25 + 0.25.
    TBoltsGroupPN90 Group = M20Group<TBoltsGroupPN90>(2, 1, 60, 60);
    const double Sv = 0.5 * 0.45 * 400 * std::numbers::pi * 100;
    EXPECT_NEAR(Group.ShearTensionInteraction(0.5 * 49980, Sv), 0.5, 1e-12);
    Group.CodeBolt().Rm = 0;
    EXPECT_THROW(Group.ShearTensionInteraction(1000, 1000), std::domain_error);
}

// --- Groups -----------------------------------------------------------------------------

TEST(BoltsGroupGroups, SumsOfSquares)
{
    struct TCase
    {
        const char* Name;
        uint16_t Rows, Cols;
        uint8_t ArrayKind;
        double SumX, SumZ;
    };
    const TCase Cases[] = {
        // 4 rows at 60 in 2 columns at 80: Z = 2 * (90^2 + 30^2 + 30^2 + 90^2) = 36 000,
        // X = 8 * 40^2 = 12 800.
        {"4 x 2", 4, 2, 0, 12800, 36000},
        // 3 rows: the middle row lies on the centre; X of a single column is 0.
        {"3 x 1", 3, 1, 0, 0, 2 * 60 * 60},
        {"1 x 3", 1, 3, 0, 2 * 80 * 80, 0},
        {"single bolt", 1, 1, 0, 0, 0},
        {"staggered 4 x 2", 4, 2, 1, 0, 0},
    };
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        TBoltsGroupPN90 Group = M20Group<TBoltsGroupPN90>(C.Rows, C.Cols, 60, 80);
        Group.ArrayKind = C.ArrayKind;
        EXPECT_DOUBLE_EQ(Group.SumSquaresX(), C.SumX);
        EXPECT_DOUBLE_EQ(Group.SumSquaresZ(), C.SumZ);
    }
}

TEST(BoltsGroupGroups, MomentAndTorsionShares)
{
    TBoltsGroupPN90 Group = M20Group<TBoltsGroupPN90>(3, 1, 60, 60);
    // Rows 30, 90, 150 mm from the turning point: 900 + 8100 + 22 500 = 31 500 mm2.
    EXPECT_DOUBLE_EQ(Group.SumSquaresFrom(30), 31500);
    // M * Z / sum (the argument order M, Z, X0): 1e6 * 150 / 31 500.
    EXPECT_NEAR(Group.RowForceFromMoment(1e6, 150, 30), 4761.9048, 1e-4);

    // One row turning about itself has no lever arm: an error, not an infinite force.
    Group.SetRows(1);
    try
    {
        Group.RowForceFromMoment(1e6, 0, 0);
        ADD_FAILURE() << "a zero sum of squares must not give a force";
    }
    catch (const std::domain_error& Error)
    {
        EXPECT_TRUE(Mentions(Error, "RowForceFromMoment")) << Error.what();
    }

    TBoltsGroupPN90 Torsion = M20Group<TBoltsGroupPN90>(4, 2, 60, 80);
    // 4.8e6 * 90 / (12 800 + 36 000).
    EXPECT_NEAR(Torsion.TorsionForce(4.8e6, 90), 8852.459, 1e-3);
    Torsion.ArrayKind = 1;
    EXPECT_EQ(Torsion.TorsionForce(4.8e6, 90), 0);
    TBoltsGroupPN90 Single = M20Group<TBoltsGroupPN90>(1, 1, 60, 80);
    EXPECT_EQ(Single.TorsionForce(4.8e6, 90), 0);

    TBoltsGroupPN90 Collapsed = M20Group<TBoltsGroupPN90>(2, 2, 0, 0);
    try
    {
        Collapsed.TorsionForce(4.8e6, 0);
        ADD_FAILURE() << "zero spacings must not give a torsion force";
    }
    catch (const std::domain_error& Error)
    {
        EXPECT_TRUE(Mentions(Error, "TorsionForce")) << Error.what();
    }
}

TEST(BoltsGroupGroups, MaxBoltForceTakesRealHalvesAndMagnitudes)
{
    // 4 x 2 at 60/80, Fz 80 kN, M 4.8 kNm: zmax = 1.5 * 60 = 90, xmax = 0.5 * 80 = 40,
    // sqrt(8852.46^2 + (10 000 + 3934.43)^2) = 16 508.6 N. Integer halves (zmax 60,
    // xmax 0) would give 11 611.6 N.
    struct TCase
    {
        const char* Name;
        double Fx, Fz, M, Expected;
    };
    const TCase Cases[] = {
        {"as given", 0, 80000, 4.8e6, 16508.61184},
        {"all reversed", 0, -80000, -4.8e6, 16508.61184},
        {"moment against the force", 0, 80000, -4.8e6, 16508.61184},
        // Fx only: 8000/8 = 1000 across, no moment.
        {"horizontal force only", 8000, 0, 0, 1000},
    };
    const TBoltsGroupPN90 Group = M20Group<TBoltsGroupPN90>(4, 2, 60, 80);
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        EXPECT_NEAR(Group.MaxBoltForce(C.Fx, C.Fz, C.M), C.Expected, 1e-4);
    }
    EXPECT_DOUBLE_EQ(Group.ForcePerBolt(80000), 10000);

    // 2 x 2 at 100, N = V = 100 kN, M = -10 kNm, in both codes: 25 kN per bolt from each force
    // and 1e7 * 50 / (8 * 50^2) = 25 kN from the moment, so sqrt(50^2 + 50^2) = 70.71 kN.
    // Signed terms would cancel to 0 on the corner where they meet.
    const TBoltsGroupPN90 SquarePN = M20Group<TBoltsGroupPN90>(2, 2, 100, 100);
    const TBoltsGroupEC3 SquareEN = M20Group<TBoltsGroupEC3>(2, 2, 100, 100);
    for (const double Sign : {1.0, -1.0})
    {
        EXPECT_NEAR(SquarePN.MaxBoltForce(1e5, 1e5, Sign * -1e7), 70710.678, 1e-3) << Sign;
        EXPECT_NEAR(SquareEN.MaxBoltForce(1e5, 1e5, Sign * -1e7), 70710.678, 1e-3) << Sign;
        EXPECT_NEAR(SquareEN.MaxBoltForce(-1e5, Sign * 1e5, 1e7), 70710.678, 1e-3) << Sign;
    }
}

TEST(BoltsGroupBearing, NoEdgeInADirectionGivesTheUnlimitedFactors)
{
    // An empty distance list reads as +infinity: no edge, so only the caps and the spacings
    // limit the factors (PN-90 alpha 2.5; EN k1 2.5 and alpha_b min(fub/fu, 1)).
    constexpr double Inf = std::numeric_limits<double>::infinity();
    struct TCase
    {
        const char* Name;
        uint16_t Rows, Cols;
        double Alpha, AlphaX, AlphaZ; // PN-90, d 20, spacings 60 and 50
        double AlphaB, AlphaBX, K1, K1X; // EN, d0 22, p1 60 and p2 50, fu 360, 8.8 (fub 800)
    };
    const TCase Cases[] = {
        {"single bolt", 1, 1, 2.5, 2.5, 2.5, 1, 1, 2.5, 2.5},
        // PN: 50/20 - 0.75 = 1.75 and 60/20 - 0.75 = 2.25; EN: 60/66 - 0.25 = 0.6591,
        // 50/66 - 0.25 = 0.5076, 1.4*50/22 - 1.7 = 1.4818, 1.4*60/22 - 1.7 = 2.1182.
        {"2 x 2", 2, 2, 1.75, 1.75, 2.25, 60.0 / 66 - 0.25, 50.0 / 66 - 0.25, 1.4 * 50 / 22 - 1.7,
         1.4 * 60 / 22 - 1.7},
    };
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        const TBoltsGroupPN90 PN = M20Group<TBoltsGroupPN90>(C.Rows, C.Cols, 60, 50);
        EXPECT_DOUBLE_EQ(PN.BearingFactor(Inf), C.Alpha);
        EXPECT_DOUBLE_EQ(PN.BearingFactorX(Inf), C.AlphaX);
        EXPECT_DOUBLE_EQ(PN.BearingFactorZ(Inf), C.AlphaZ);
        EXPECT_TRUE(std::isfinite(PN.BearingResistance(PN.BearingFactor(Inf), 215, 10)));

        TBoltsGroupEC3 EN = M20Group<TBoltsGroupEC3>(C.Rows, C.Cols, 60, 50);
        EN.Bolt->SetBoltClass(15);
        EXPECT_NEAR(EN.BearingAlphaB(Inf, 360), C.AlphaB, 1e-12);
        EXPECT_NEAR(EN.BearingAlphaBX(Inf, 360), C.AlphaBX, 1e-12);
        EXPECT_NEAR(EN.BearingK1(Inf), C.K1, 1e-12);
        EXPECT_NEAR(EN.BearingK1X(Inf), C.K1X, 1e-12);
        const double Fb = EN.BearingResistance(EN.BearingK1(Inf), EN.BearingAlphaB(Inf, 360), 360, 10, 1.25);
        EXPECT_TRUE(std::isfinite(Fb) && Fb > 0) << Fb;
    }
}

TEST(BoltsGroupGroups, ZeroRowsOrColumnsAreRefused)
{
    TBoltsGroupPN90 Group;
    EXPECT_THROW(Group.SetRows(0), std::invalid_argument);
    EXPECT_THROW(Group.SetCols(0), std::invalid_argument);
    EXPECT_EQ(Group.Rows, 2);
    EXPECT_EQ(Group.Cols, 1);

    // A field set past the setter still never yields an infinity.
    Group.Cols = 0;
    EXPECT_THROW(Group.ForcePerBolt(1000), std::domain_error);
    EXPECT_THROW(Group.MaxBoltForce(1000, 0, 0), std::domain_error);
    EXPECT_THROW(Group.BlockTearingResistance(215, 95, 35, 10), std::domain_error);

    // The other end of the Word: 65535^2 bolts do not overflow the count.
    Group.SetRows(65535);
    Group.SetCols(65535);
    EXPECT_DOUBLE_EQ(Group.ForcePerBolt(65535.0 * 65535.0), 1);
}

TEST(BoltsGroupGroups, ValidateListsEveryFault)
{
    EXPECT_TRUE(TBoltsGroupPN90().Validate().empty());
    EXPECT_TRUE(TBoltsGroupEC3().Validate().empty());

    struct TCase
    {
        const char* Name;
        void (*Spoil)(TBoltsGroup&);
        std::vector<std::string> Fields;
    };
    const TCase Cases[] = {
        {"no rows", [](TBoltsGroup& G) { G.Rows = 0; }, {"Rows"}},
        {"no columns", [](TBoltsGroup& G) { G.Cols = 0; }, {"Cols"}},
        {"NaN diameter", [](TBoltsGroup& G) { G.Bolt->Diameter = std::numeric_limits<double>::quiet_NaN(); },
         {"Bolt.Diameter"}},
        {"two rows on one line", [](TBoltsGroup& G) { G.RowSpacing = 0; }, {"RowSpacing"}},
        // One row needs no row spacing; two columns need a positive column spacing.
        {"one row, spacing 0",
         [](TBoltsGroup& G) {
             G.Rows = 1;
             G.RowSpacing = 0;
         },
         {}},
        {"two columns at -5",
         [](TBoltsGroup& G) {
             G.Cols = 2;
             G.ColumnSpacing = -5;
         },
         {"ColumnSpacing"}},
        {"distances",
         [](TBoltsGroup& G) {
             G.EndDistance = 0;
             G.EdgeDistance = std::numeric_limits<double>::infinity();
         },
         {"EndDistance", "EdgeDistance"}},
        {"everything at once",
         [](TBoltsGroup& G) {
             G.Rows = 0;
             G.Cols = 0;
             G.Bolt.reset();
         },
         {"Rows", "Cols", "Bolt"}},
    };
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        TBoltsGroupEC3 Group;
        C.Spoil(Group);
        std::vector<std::string> Fields;
        for (const TBoltsGroupFault& Fault : Group.Validate())
            Fields.push_back(Fault.Field);
        EXPECT_EQ(Fields, C.Fields);
    }

    TBoltsGroupPN90 Group;
    Group.RowSpacing = 0;
    EXPECT_EQ(Group.Validate().at(0).Message().rfind("TBoltsGroup.RowSpacing = 0: ", 0), 0u)
        << Group.Validate().at(0).Message();
}

TEST(BoltsGroupGroups, CodeClassesCreateTheirBolt)
{
    for (bool En : {false, true})
    {
        SCOPED_TRACE(En ? "EC3" : "PN90");
        const std::unique_ptr<TBoltsGroup> Group = MakeGroup(En);
        Group->SetRows(5);
        Group->Bolt->SetDiameter(24);
        const std::unique_ptr<TBoltsGroup> Fresh = Group->Create();
        EXPECT_EQ(typeid(*Fresh), typeid(*Group));
        ASSERT_NE(Fresh->Bolt, nullptr);
        EXPECT_EQ(typeid(*Fresh->Bolt), En ? typeid(TBoltEC3) : typeid(TBoltPN90));
        // Defaults of a new group, not a copy of the old one.
        EXPECT_EQ(Fresh->Rows, 2);
        EXPECT_EQ(Fresh->Cols, 1);
        EXPECT_EQ(Fresh->ColumnSpacing, 60);
        EXPECT_EQ(Fresh->RowSpacing, 60);
        EXPECT_EQ(Fresh->EdgeDistance, 35);
        EXPECT_EQ(Fresh->EndDistance, 35);
        EXPECT_EQ(Fresh->ArrayKind, 0);
        EXPECT_FALSE(Fresh->IsFullPinned);
        EXPECT_TRUE(Fresh->IsEqualSpacingV);
        EXPECT_FALSE(Fresh->IsEqualSpacingH());
        EXPECT_EQ(Fresh->Bolt->Diameter, 10);
    }

    TBoltsGroupPN90 Group;
    Group.Bolt = std::make_unique<TBoltEC3>();
    EXPECT_THROW(Group.CodeBolt(), std::logic_error);
}

// --- Layouts ----------------------------------------------------------------------------

TEST(BoltsGroupLayout, NewPnGroupGoldenBytes)
{
    TBoltsGroupPN90 Group;
    const std::vector<uint8_t> Expected = Hex(
        // Bolt: d 10, As 58, k 6.4, e 17.77, s 16
        "00 00 00 00 00 00 24 40  00 00 00 00 00 00 4d 40  9a 99 99 99 99 99 19 40 "
        "85 eb 51 b8 1e c5 31 40  00 00 00 00 00 00 30 40 "
        // SpareByte, ClassIndex 1, ShearPart; Name "4.6"
        "00 01 00  03 00 34 2e 36 "
        // hole coefficient 1.0, Method 0; slip coefficient 1.0, Method 0, SpareByte2, SpareByte1
        "00 00 00 00 00 00 f0 3f 00  00 00 00 00 00 00 f0 3f 00 00 00 "
        // Rm 400, Re 240
        "00 00 00 00 00 00 79 40  00 00 00 00 00 00 6e 40 "
        // Rows 2, Cols 1
        "02 00 01 00 "
        // ColumnSpacing 60, RowSpacing 60, EdgeDistance 35, EndDistance 35
        "00 00 00 00 00 00 4e 40  00 00 00 00 00 00 4e 40 "
        "00 00 00 00 00 80 41 40  00 00 00 00 00 80 41 40 "
        // ArrayKind 0, IsFullPinned False, IsEqualSpacingV True, SpareFlag 0
        "00 00 01 00");
    EXPECT_EQ(Saved(Group), Expected);

    // The group's own 40 bytes follow the bolt's layout in both codes and both layouts.
    const std::vector<uint8_t> Tail(Expected.end() - 40, Expected.end());
    for (bool En : {false, true})
    {
        SCOPED_TRACE(En ? "EC3" : "PN90");
        const std::unique_ptr<TBoltsGroup> G = MakeGroup(En);
        TMemoryStream BoltBytes;
        G->Bolt->Archive(1, BoltBytes);
        const std::vector<uint8_t> All = Saved(*G);
        ASSERT_EQ(All.size(), BoltBytes.Size() + 40);
        EXPECT_EQ(std::vector<uint8_t>(All.begin(), All.end() - 40), BoltBytes.Bytes());
        EXPECT_EQ(std::vector<uint8_t>(All.end() - 40, All.end()), Tail);

        TMemoryStream BoltTransfer;
        G->Bolt->WriteTo(BoltTransfer);
        const std::vector<uint8_t> Transfer = Transferred(*G);
        ASSERT_EQ(Transfer.size(), BoltTransfer.Size() + 40);
        EXPECT_EQ(std::vector<uint8_t>(Transfer.end() - 40, Transfer.end()), Tail);
    }

    // Any Mode but 0 and 1 moves no byte.
    TMemoryStream Stream;
    Group.Archive(2, Stream);
    EXPECT_EQ(Stream.Size(), 0u);
}

TEST(BoltsGroupLayout, RoundTripOfEveryField)
{
    for (bool En : {false, true})
    {
        SCOPED_TRACE(En ? "EC3" : "PN90");
        const std::unique_ptr<TBoltsGroup> Group = MakeGroup(En);
        Group->SetRows(4);
        Group->SetCols(3);
        Group->ColumnSpacing = 75.5;
        Group->RowSpacing = 62.25;
        Group->EdgeDistance = 41;
        Group->EndDistance = 39.5;
        Group->ArrayKind = 1;
        Group->IsFullPinned = true;
        Group->IsEqualSpacingV = false;
        Group->SetEqualSpacingH(true);
        Group->Bolt->SetDiameter(16);

        const std::vector<uint8_t> Bytes = Saved(*Group);
        TMemoryStream Stream(Bytes);
        const std::unique_ptr<TBoltsGroup> Loaded = Group->Create();
        Loaded->Archive(0, Stream);
        EXPECT_EQ(Stream.Remaining(), 0u);
        EXPECT_EQ(Loaded->Rows, 4);
        EXPECT_EQ(Loaded->Cols, 3);
        EXPECT_EQ(Loaded->ColumnSpacing, 75.5);
        EXPECT_EQ(Loaded->RowSpacing, 62.25);
        EXPECT_EQ(Loaded->EdgeDistance, 41);
        EXPECT_EQ(Loaded->EndDistance, 39.5);
        EXPECT_EQ(Loaded->ArrayKind, 1);
        EXPECT_TRUE(Loaded->IsFullPinned);
        EXPECT_FALSE(Loaded->IsEqualSpacingV);
        EXPECT_TRUE(Loaded->IsEqualSpacingH());
        EXPECT_EQ(Loaded->Bolt->Diameter, 16);
        EXPECT_EQ(Saved(*Loaded), Bytes);
    }
}

TEST(BoltsGroupLayout, VersionGates)
{
    // Saved with every switch away from what an old file implies, then cut down to the
    // layout of each version and read over a group whose switches are on.
    struct TCase
    {
        uint16_t Version;
        bool IsFullPinned, IsEqualSpacingV;
        uint8_t SpareFlag;
        double HeadHeight; // 7.7 kept from before the load, 10 read (M16)
    };
    const TCase Cases[] = {
        {3, false, false, 0, 7.7},  {4, true, false, 0, 7.7},  {11, true, false, 0, 7.7},
        {12, true, false, 0, 10},   {21, true, false, 0, 10},  {22, true, false, 2, 10},
        // A newer file is read with the current layout.
        {23, true, false, 2, 10},
    };
    TBoltsGroupPN90 Source;
    Source.Bolt->SetDiameter(16);
    Source.IsFullPinned = true;
    Source.IsEqualSpacingV = false;
    Source.SpareFlag = 2;
    Source.Rows = 3;
    const std::vector<uint8_t> Current = Saved(Source);
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE("version " + std::to_string(C.Version));
        TFileVersionScope Scope;
        FileVersion = C.Version;
        TMemoryStream Stream(AsOlderFile(Current, C.Version));
        TBoltsGroupPN90 Group;
        Group.IsFullPinned = true;
        Group.IsEqualSpacingV = true;
        Group.SpareFlag = 1;
        Group.Bolt->HeadHeight = 7.7;
        Group.Archive(0, Stream);
        EXPECT_EQ(Stream.Remaining(), 0u);
        EXPECT_EQ(Group.Rows, 3);
        EXPECT_EQ(Group.IsFullPinned, C.IsFullPinned);
        EXPECT_EQ(Group.IsEqualSpacingV, C.IsEqualSpacingV);
        EXPECT_EQ(Group.SpareFlag, C.SpareFlag);
        EXPECT_EQ(Group.Bolt->HeadHeight, C.HeadHeight);
    }

    // The transfer layout has no gates, whatever FileVersion holds.
    TFileVersionScope Scope;
    FileVersion = 3;
    TMemoryStream Transfer(Transferred(Source));
    TBoltsGroupPN90 Group;
    Group.ReadFrom(Transfer);
    EXPECT_EQ(Transfer.Remaining(), 0u);
    EXPECT_TRUE(Group.IsFullPinned);
    EXPECT_EQ(Group.SpareFlag, 2);
}

TEST(BoltsGroupLayout, ImpossibleValuesAndShortStreamsAreRefused)
{
    const std::vector<uint8_t> Good = Saved(*MakeGroup(false));
    const size_t GroupStart = Good.size() - 40; // the 84-byte PN bolt comes first
    ASSERT_EQ(GroupStart, 84u);
    struct TCase
    {
        const char* Field;
        size_t Offset;
        uint8_t Value;
    };
    const TCase Cases[] = {
        {"TBoltsGroup.Rows", GroupStart, 0},
        {"TBoltsGroup.Cols", GroupStart + 2, 0},
        {"TBoltsGroup.ArrayKind", GroupStart + 36, 2},
        {"TBoltsGroup.IsFullPinned", GroupStart + 37, 2},
        {"TBoltsGroup.IsEqualSpacingV", GroupStart + 38, 7},
    };
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(C.Field);
        std::vector<uint8_t> Bytes = Good;
        Bytes[C.Offset] = C.Value;
        TMemoryStream Stream(Bytes, "group.bin");
        TBoltsGroupPN90 Group;
        try
        {
            Group.Archive(0, Stream);
            ADD_FAILURE() << "read an impossible value";
        }
        catch (const StreamReadError& Error)
        {
            EXPECT_EQ(Error.Field, C.Field);
            EXPECT_EQ(Error.Offset, C.Offset);
            EXPECT_EQ(Error.StreamName, "group.bin");
        }
        // Rows and Cols never become 0.
        EXPECT_GE(Group.Rows, 1);
        EXPECT_GE(Group.Cols, 1);
    }

    // A stream cut at any length fails in a named field, in both layouts.
    const std::vector<uint8_t> GoodTransfer = Transferred(*MakeGroup(true));
    for (bool Transfer : {false, true})
    {
        const std::vector<uint8_t>& Full = Transfer ? GoodTransfer : Good;
        for (size_t Length = 0; Length < Full.size(); ++Length)
        {
            SCOPED_TRACE((Transfer ? "transfer cut at " : "versioned cut at ") + std::to_string(Length));
            TMemoryStream Stream(std::vector<uint8_t>(Full.begin(), Full.begin() + Length));
            const std::unique_ptr<TBoltsGroup> Group = MakeGroup(Transfer);
            if (Transfer)
                EXPECT_THROW(Group->ReadFrom(Stream), StreamReadError);
            else
                EXPECT_THROW(Group->Archive(0, Stream), StreamReadError);
        }
    }
}

TEST(BoltsGroupLayout, CodeChangeCarriesTheStrengths)
{
    // PN -> EN: Re becomes fyb and Rm fub; EN -> PN back again; the group's fields travel.
    TBoltsGroupPN90 Pn = M20Group<TBoltsGroupPN90>(3, 2, 70, 90);
    Pn.Bolt->SetBoltClass(7); // 8.8 at d 20: 830 / 660
    Pn.EndDistance = 45;
    Pn.IsFullPinned = true;
    TMemoryStream ToEn(Transferred(Pn));
    TBoltsGroupEC3 En;
    En.ReadFrom(ToEn);
    EXPECT_EQ(ToEn.Remaining(), 0u);
    EXPECT_EQ(En.CodeBolt().Fyb, 660);
    EXPECT_EQ(En.CodeBolt().Fub, 830);
    EXPECT_EQ(En.Rows, 3);
    EXPECT_EQ(En.Cols, 2);
    EXPECT_EQ(En.RowSpacing, 70);
    EXPECT_EQ(En.ColumnSpacing, 90);
    EXPECT_EQ(En.EndDistance, 45);
    EXPECT_TRUE(En.IsFullPinned);
    EXPECT_EQ(En.Bolt->Diameter, 20);

    TMemoryStream ToPn(Transferred(En));
    TBoltsGroupPN90 Back;
    Back.ReadFrom(ToPn);
    EXPECT_EQ(ToPn.Remaining(), 0u);
    EXPECT_EQ(Transferred(Back), Transferred(Pn));
}
