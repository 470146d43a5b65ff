#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Archive.h"
#include "Stream.h"
#include "Weld.h"

namespace {

// A value a case does not check.
constexpr double Skip = std::numeric_limits<double>::quiet_NaN();

std::vector<uint8_t> WeldHex(const std::string& Hex)
{
    std::vector<uint8_t> Bytes;
    for (size_t I = 0; I + 1 < Hex.size(); I += 2)
    {
        if (Hex[I] == ' ')
        {
            --I;
            continue;
        }
        Bytes.push_back(static_cast<uint8_t>(std::stoi(Hex.substr(I, 2), nullptr, 16)));
    }
    return Bytes;
}

// A new weld in both layouts: Throat 5, Length 100, Kind 0, FlangeWidth 100, IsSingle 1,
// WithWebWeld 1.
const std::string NewWeldHex = "0000000000001440 0000000000005940 00 0000000000005940 01 01";

TFilletWeldPN90 Group(double B, double A, double L, bool WithWeb)
{
    TFilletWeldPN90 W;
    W.IsSingle = false;
    W.FlangeWidth = B;
    W.Throat = A;
    W.Length = L;
    W.WithWebWeld = WithWeb;
    return W;
}

TEST(Weld, GeometryOfSingleLinesAndGroups)
{
    struct Case
    {
        const char* Name;
        bool IsSingle;
        double B;
        bool WithWeb;
        double Area;
        double Centroid; // WeldGroupCentroid(0)
        double Iy;
        double Iz;
    };
    // a = 5, l = 100 throughout.
    const Case Cases[] = {
        // l*a = 500; the centroid of a single line is b/2; a line has no group inertias (1, 1).
        {"new single line", true, 100, true, 500, 50, 1, 1},
        // b = 40 is no group yet, for the inertias as for the area (the group formulas would
        // give Iy 1 103 333.33 and Iz 59 733.33 over an area of one line).
        {"b 40 is a single line", false, 40, false, 500, 20, 1, 1},
        // 2*40.01*5 + 100*5.
        {"b 40.01 with web weld", false, 40.01, true, 900.1, Skip, Skip, Skip},
        // 2*100*5; centroid 100^2*5/1000 = 50; Iy 2*(5^3*100/12 + 52.5^2*500);
        // c = 50, g = 0: Iz = 2*100^3*5/12.
        {"group without web weld", false, 100, false, 1000, 50, 2758333.3333333, 833333.3333333},
        // 1500; (50000 + 5*100*2.5)/1500 = 34.1667; Iy 2 758 333.33 + 416 666.67;
        // c = 67.5, g = 17.5: 2*(416 666.67 + 153 125) + 1041.67 + 35^2*500.
        {"group with web weld", false, 100, true, 1500, 34.1666666667, 3175000, 1753125},
    };
    for (const Case& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        TFilletWeldPN90 W = Group(C.B, 5, 100, C.WithWeb);
        W.IsSingle = C.IsSingle;
        EXPECT_NEAR(W.WeldArea(), C.Area, 1e-9);
        EXPECT_NEAR(W.WeldModulus(), 8333.3333333, 1e-6); // 5*100^2/6, inherited unchanged
        EXPECT_EQ(W.WeldCentroidY(), 0);
        EXPECT_EQ(W.WeldCentroidZ(), 0);
        if (!std::isnan(C.Centroid))
        {
            EXPECT_NEAR(W.WeldGroupCentroid(0), C.Centroid, 1e-7);
        }
        if (!std::isnan(C.Iy))
        {
            EXPECT_NEAR(W.WeldInertiaY(), C.Iy, 1e-6);
        }
        if (!std::isnan(C.Iz))
        {
            EXPECT_NEAR(W.WeldInertiaZ(), C.Iz, 1e-6);
        }
    }

    // b = 40 with the web weld: a single line for the area and the inertias alike (the group
    // formula would give Iy = 1 520 000 against the area of one line).
    TFilletWeldPN90 NotGroup = Group(40, 5, 100, true);
    EXPECT_NEAR(NotGroup.WeldArea(), 500, 1e-12);
    EXPECT_EQ(NotGroup.WeldInertiaY(), 1);
    EXPECT_EQ(NotGroup.WeldInertiaZ(), 1);
    EXPECT_EQ(NotGroup.TorsionInertia(), 2);
    // Just above the limit the group formulas apply to both inertias.
    TFilletWeldPN90 JustGroup = Group(40.01, 5, 100, true);
    EXPECT_GT(JustGroup.WeldInertiaY(), 1e6);
    EXPECT_GT(JustGroup.WeldInertiaZ(), 1e4);
    TFilletWeldPN90 Web = Group(100, 5, 100, true);
    EXPECT_NEAR(Web.TorsionInertia(), 4928125, 1e-6);
    // The web weld's own offset X moves the centroid: (50000 + 500*(2.5 + 10))/1500.
    EXPECT_NEAR(Web.WeldGroupCentroid(10), 37.5, 1e-12);
    EXPECT_EQ(TFilletWeldsEC3().TorsionInertia(), 2); // a new weld is one line
}

TEST(Weld, StressesOfAGroupWithWebWeld)
{
    // A = 1500, I0 = 4 928 125, single-line modulus 5*100^2/6 = 8333.33.
    const TFilletWeldPN90 W = Group(100, 5, 100, true);
    EXPECT_NEAR(W.AxialStress(3000), 2, 1e-12);
    EXPECT_NEAR(W.ShearStress(-1500), -1, 1e-12);
    // A group takes M/(a*l^2/6), not M*(l/2)/Iy (which would give 15.75 here).
    EXPECT_NEAR(W.BendingStress(1e6), 120, 1e-9);
    // |M|/W + |N|/A: a compression and a sagging moment load the same fibre as their opposites.
    for (const double N : {1500.0, -1500.0})
        for (const double M : {1e6, -1e6})
            EXPECT_NEAR(W.NormalStress(N, M), 121, 1e-9) << N << " " << M;
    EXPECT_NEAR(W.TorsionStress(4928125, 7), 7, 1e-12);

    struct Case
    {
        double Vx, Vz, M, Rx, Rz, Expected;
    };
    const Case Cases[] = {
        {4500, 6000, 0, 30, 40, 5},          // M = 0: sqrt(3^2 + 4^2)
        {0, 0, 4928125, 3, 4, 5},            // sqrt(4^2 + 3^2)
        {1500, 1500, 4928125, 2, 3, 5},      // sqrt((1 + 3)^2 + (1 + 2)^2)
        // Signs never cancel: some corner of the group sees both parts in one direction.
        {-4500, 0, 4928125, 0, 3, 6},        // sqrt((3 + 3)^2)
        {-1500, 1500, -4928125, 2, 3, 5},    // the third case with flipped signs
        {1500, -1500, 4928125, -2, -3, 5},
    };
    for (const Case& C : Cases)
        EXPECT_NEAR(W.ResultantStress(C.Vx, C.Vz, C.M, C.Rx, C.Rz), C.Expected, 1e-12)
            << C.Vx << " " << C.Vz << " " << C.M;
}

TEST(Weld, ZeroThroatOrLengthThrowsInsteadOfPassing)
{
    TFilletWeldPN90 Single;
    Single.Throat = 0;
    TFilletWeldPN90 ShortLine;
    ShortLine.Length = 0;
    TFilletWeldPN90 ZeroGroup = Group(100, 0, 100, true);
    for (const TFilletWeld* W : {static_cast<const TFilletWeld*>(&Single), static_cast<const TFilletWeld*>(&ShortLine),
                                 static_cast<const TFilletWeld*>(&ZeroGroup)})
    {
        EXPECT_THROW(W->AxialStress(1), std::domain_error);
        EXPECT_THROW(W->ShearStress(1), std::domain_error);
        EXPECT_THROW(W->BendingStress(1), std::domain_error);
        EXPECT_THROW(W->NormalStress(1, 1), std::domain_error);
        EXPECT_THROW(W->ResultantStress(0, 0, 0, 0, 0), std::domain_error);
    }
    // A single line has no group inertia to be zero; a group of zero throat has.
    EXPECT_THROW(ZeroGroup.TorsionStress(1, 1), std::domain_error);
    EXPECT_THROW(ZeroGroup.WeldInertiaZ(), std::domain_error);
    EXPECT_THROW(ZeroGroup.WeldGroupCentroid(0), std::domain_error);
    EXPECT_DOUBLE_EQ(Single.WeldGroupCentroid(0), 50); // a single line needs no area for it
    try
    {
        Single.BendingStress(1);
        FAIL() << "no exception";
    }
    catch (const std::domain_error& E)
    {
        EXPECT_NE(std::string(E.what()).find("BendingStress"), std::string::npos) << E.what();
    }
}

TEST(Weld, KindAndClasses)
{
    TFilletWeldsEC3 W;
    W.SetWeldType(1);
    EXPECT_EQ(W.Kind, 1);
    W.SetWeldType(1);
    EXPECT_EQ(W.Kind, 1);
    EXPECT_THROW(W.SetWeldType(2), std::invalid_argument);
    EXPECT_EQ(W.Kind, 1);

    W.FlangeWidth = 7;
    const std::unique_ptr<TFilletWeld> En = W.Create();
    EXPECT_NE(dynamic_cast<TFilletWeldsEC3*>(En.get()), nullptr);
    EXPECT_DOUBLE_EQ(En->FlangeWidth, 100);
    EXPECT_EQ(En->Kind, 0);
    const std::unique_ptr<TFilletWeld> Pn = TFilletWeldPN90().Create();
    EXPECT_NE(dynamic_cast<TFilletWeldPN90*>(Pn.get()), nullptr);
    EXPECT_EQ(dynamic_cast<TFilletWeldsEC3*>(Pn.get()), nullptr);
}

TEST(Weld, BothLayoutsOfANewWeldAndTheirRoundTrip)
{
    const std::vector<uint8_t> Expected = WeldHex(NewWeldHex);
    ASSERT_EQ(Expected.size(), 27u);
    TFilletWeldPN90 W;
    TMemoryStream Versioned;
    W.Archive(1, Versioned);
    EXPECT_EQ(Versioned.Bytes(), Expected);
    TMemoryStream Transfer;
    W.WriteTo(Transfer);
    EXPECT_EQ(Transfer.Bytes(), Expected);
    TMemoryStream Nothing;
    W.Archive(2, Nothing);
    EXPECT_EQ(Nothing.Size(), 0u);

    // A changed weld reads back whole through either layout, into the other code's class.
    TFilletWeldPN90 Changed = Group(120.5, 6, 250, false);
    Changed.Kind = 1;
    for (int Layout = 0; Layout < 2; ++Layout)
    {
        TMemoryStream Out;
        if (Layout == 0)
            Changed.Archive(1, Out);
        else
            Changed.WriteTo(Out);
        TMemoryStream In(Out.Bytes());
        TFilletWeldsEC3 Back;
        if (Layout == 0)
            Back.Archive(0, In);
        else
            Back.ReadFrom(In);
        EXPECT_EQ(In.Remaining(), 0u);
        EXPECT_EQ(Back.Throat, 6);
        EXPECT_EQ(Back.Length, 250);
        EXPECT_EQ(Back.Kind, 1);
        EXPECT_EQ(Back.FlangeWidth, 120.5);
        EXPECT_FALSE(Back.IsSingle);
        EXPECT_FALSE(Back.WithWebWeld);
    }
}

TEST(Weld, OlderFilesKeepTheFlagsTheyLack)
{
    struct Case
    {
        uint16_t Version;
        const char* Hex; // Throat 6, Length 200, Kind 1, FlangeWidth 50, then the stored flags
        bool IsSingle;
        bool WithWebWeld;
    };
    // The object read into starts with IsSingle False and WithWebWeld False.
    const Case Cases[] = {
        {17, "0000000000001840 0000000000006940 01 0000000000004940", false, false},
        {18, "0000000000001840 0000000000006940 01 0000000000004940 01", true, false},
        {19, "0000000000001840 0000000000006940 01 0000000000004940 01 01", true, true},
        {22, "0000000000001840 0000000000006940 01 0000000000004940 00 01", false, true},
    };
    for (const Case& C : Cases)
    {
        SCOPED_TRACE(C.Version);
        TFileVersionScope Scope;
        FileVersion = C.Version;
        TFilletWeldPN90 W;
        W.IsSingle = false;
        W.WithWebWeld = false;
        TMemoryStream In(WeldHex(C.Hex));
        W.Archive(0, In);
        EXPECT_EQ(In.Remaining(), 0u);
        EXPECT_EQ(W.Throat, 6);
        EXPECT_EQ(W.Length, 200);
        EXPECT_EQ(W.Kind, 1);
        EXPECT_EQ(W.FlangeWidth, 50);
        EXPECT_EQ(W.IsSingle, C.IsSingle);
        EXPECT_EQ(W.WithWebWeld, C.WithWebWeld);
    }
    // A version-18 file into a new weld: WithWebWeld stays True.
    TFileVersionScope Scope;
    FileVersion = 18;
    TFilletWeldPN90 Fresh;
    TMemoryStream In(WeldHex("0000000000001840 0000000000006940 01 0000000000004940 00"));
    Fresh.Archive(0, In);
    EXPECT_FALSE(Fresh.IsSingle);
    EXPECT_TRUE(Fresh.WithWebWeld);
}

TEST(Weld, DamagedBytesAreRefused)
{
    const std::vector<uint8_t> Good = WeldHex(NewWeldHex);
    struct Case
    {
        size_t Offset;
        uint8_t Byte;
        const char* Field;
    };
    const Case Cases[] = {
        {16, 0x02, "TWeld.Kind"},
        {25, 0x02, "TFilletWeld.IsSingle"},
        {26, 0xFF, "TFilletWeld.WithWebWeld"},
        {7, 0x7F, "TWeld.Throat"}, // 0x7FF0... : +infinity
    };
    for (const Case& C : Cases)
    {
        std::vector<uint8_t> Bad = Good;
        Bad[C.Offset] = C.Byte;
        if (C.Offset == 7) Bad[6] = 0xF0;
        for (int Layout = 0; Layout < 2; ++Layout)
        {
            TMemoryStream In(Bad);
            TFilletWeldPN90 W;
            try
            {
                if (Layout == 0)
                    W.Archive(0, In);
                else
                    W.ReadFrom(In);
                ADD_FAILURE() << C.Field << " accepted";
            }
            catch (const StreamReadError& E)
            {
                EXPECT_EQ(E.Field, C.Field);
            }
        }
    }
    // Every cut of the file is refused too.
    for (size_t Cut = 0; Cut < Good.size(); ++Cut)
    {
        TMemoryStream In(std::vector<uint8_t>(Good.begin(), Good.begin() + static_cast<long>(Cut)));
        TFilletWeldPN90 W;
        EXPECT_THROW(W.Archive(0, In), StreamReadError) << Cut;
    }
}

} // namespace
