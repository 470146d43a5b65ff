#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "Archive.h"
#include "Bolt.h"
#include "Stream.h"
#include "ArchiveBytes.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

std::unique_ptr<TBolt> MakeBolt(bool En)
{
    if (En)
        return std::make_unique<TBoltEC3>();
    return std::make_unique<TBoltPN90>();
}

// Field values as hex, little-endian binary64.
const char* const D10 = "00 00 00 00 00 00 24 40 ";
const char* const D58 = "00 00 00 00 00 00 4d 40 ";
const char* const D6_4 = "9a 99 99 99 99 99 19 40 ";
const char* const D17_77 = "85 eb 51 b8 1e c5 31 40 ";
const char* const D16 = "00 00 00 00 00 00 30 40 ";
const char* const D400 = "00 00 00 00 00 00 79 40 ";
const char* const D240 = "00 00 00 00 00 00 6e 40 ";
const char* const D1 = "00 00 00 00 00 00 f0 3f ";
const char* const D0_9 = "cd cc cc cc cc cc ec 3f ";

// d, As, k, e, s; SpareByte, ClassIndex, ShearPart; "4.6".
std::string BaseFields()
{
    return std::string(D10) + D58 + D6_4 + D17_77 + D16 + "00 01 00 03 00 34 2e 36 ";
}

TEST(Bolts, NewBoltsOfBothCodes)
{
    TBoltPN90 Pn;
    TBoltEC3 En;
    for (TBolt* Bolt : {static_cast<TBolt*>(&Pn), static_cast<TBolt*>(&En)})
    {
        EXPECT_EQ(Bolt->Diameter, 10);
        EXPECT_EQ(Bolt->AreaS, 58);
        EXPECT_EQ(Bolt->ClassIndex, 1);
        EXPECT_EQ(Bolt->Name, "4.6");
        EXPECT_EQ(Bolt->YieldStrength(), 240);
        EXPECT_EQ(Bolt->TensileStrength(), 400);
        EXPECT_EQ(Bolt->HoleCoeff->Value, 1);
        EXPECT_EQ(Bolt->SlipCoeff->Value, 1);
        EXPECT_EQ(typeid(*Bolt->HoleCoeff), typeid(TBoltCoeff));
    }
    EXPECT_EQ(typeid(*Pn.SlipCoeff), typeid(TMikroCoeffPN90));
    EXPECT_EQ(typeid(*En.SlipCoeff), typeid(TMikroCoeffEC3));
    EXPECT_EQ(Pn.LoadType, 0);
    EXPECT_EQ(En.K2, 0.9);

    // The virtual constructors give the same class with its defaults and coefficients of
    // its own code.
    Pn.SetDiameter(24);
    std::unique_ptr<TBolt> Fresh = Pn.Create();
    ASSERT_EQ(typeid(*Fresh), typeid(TBoltPN90));
    EXPECT_EQ(Fresh->Diameter, 10);
    EXPECT_EQ(typeid(*Fresh->SlipCoeff), typeid(TMikroCoeffPN90));
    EXPECT_NE(Fresh->SlipCoeff.get(), Pn.SlipCoeff.get());
    Fresh = En.Create();
    EXPECT_EQ(typeid(*Fresh), typeid(TBoltEC3));
    EXPECT_EQ(typeid(*Fresh->SlipCoeff), typeid(TMikroCoeffEC3));

    TMikroCoeffPN90 Mikro;
    Mikro.Value = 0.3;
    EXPECT_EQ(typeid(*Mikro.Create()), typeid(TMikroCoeffPN90));
    EXPECT_EQ(Mikro.Create()->Value, 1);
    EXPECT_EQ(typeid(*TMikroCoeffEC3().Create()), typeid(TMikroCoeffEC3));
    EXPECT_EQ(typeid(*TBoltCoeff().Create()), typeid(TBoltCoeff));
}

// A step of a bolt's history: set the diameter (when D > 0), then the class (when Index >= 0).
struct TClassCase
{
    const char* What;
    bool En;
    std::vector<std::pair<double, int>> Steps;
    const char* Name;
    double Re;
    double Rm;
};

TEST(Bolts, PropertyClassStrengthsFollowTheTableAndThe88Diameter)
{
    const TClassCase Cases[] = {
        {"PN M20 8.8", false, {{20, 7}}, "8.8", 660, 830},
        {"PN 8.8 set at d 16", false, {{16, 7}}, "8.8", 640, 800},
        {"PN 8.8 set at d 16, then M20", false, {{16, 7}, {20, -1}}, "8.8", 660, 830},
        {"PN 8.8 at M20, then M16", false, {{20, 7}, {16, -1}}, "8.8", 640, 800},
        {"EN bolt given the PN 8.8 follows too", true, {{16, 7}, {24, -1}}, "8.8", 660, 830},
        {"EN 8.8 is one row", true, {{12, 15}, {30, -1}}, "8.8", 640, 800},
        {"PN 10.9", false, {{20, 8}}, "10.9", 940, 1040},
        {"EN 4.8", true, {{20, 11}}, "4.8", 320, 400},
        {"EN 10.9 (last row)", true, {{20, 16}}, "10.9", 900, 1000},
        {"PN 3.6 (first row)", false, {{20, 0}}, "3.6", 190, 330},
        {"PN 12.9", false, {{20, 9}}, "12.9", 1100, 1220},
        // Outside the table only the index changes; a user bolt keeps what was typed.
        {"user bolt", false, {{20, 17}}, "4.6", 240, 400},
        {"index past the table", true, {{20, 200}}, "4.6", 240, 400},
        // 4.6 is already the class: nothing is re-applied.
        {"equal index", false, {{20, 1}}, "4.6", 240, 400},
    };
    for (const TClassCase& Case : Cases)
    {
        SCOPED_TRACE(Case.What);
        std::unique_ptr<TBolt> Bolt = MakeBolt(Case.En);
        for (const auto& [D, Index] : Case.Steps)
        {
            if (D > 0)
                Bolt->SetDiameter(D);
            if (Index >= 0)
                Bolt->SetBoltClass(static_cast<uint8_t>(Index));
        }
        EXPECT_EQ(Bolt->Name, Case.Name);
        EXPECT_EQ(Bolt->YieldStrength(), Case.Re);
        EXPECT_EQ(Bolt->TensileStrength(), Case.Rm);
    }

    // An equal index re-applies nothing, also when the strengths were typed in.
    TBoltPN90 Pn;
    Pn.SetBoltClass(3);
    Pn.Re = 111;
    Pn.SetBoltClass(3);
    EXPECT_EQ(Pn.Re, 111);
    Pn.SetBoltClass(200);
    EXPECT_EQ(Pn.ClassIndex, 200);
    EXPECT_EQ(Pn.Name, "5.6");
    EXPECT_EQ(Pn.Re, 111);
}

TEST(Bolts, DiameterSetsTheHeadSizesButNotTheStressArea)
{
    TBoltPN90 Bolt;
    Bolt.SetDiameter(30);
    EXPECT_EQ(Bolt.HeadHeight, 18.7);
    EXPECT_EQ(Bolt.WidthAcrossFlats, 46);
    EXPECT_EQ(Bolt.WidthAcrossCorners, 50.85);
    EXPECT_EQ(Bolt.AreaS, 58);

    // Within 1e-8 a row still matches; a size between rows keeps the last head.
    Bolt.SetDiameter(8 + 5e-9);
    EXPECT_EQ(Bolt.HeadHeight, 5.3);
    EXPECT_EQ(Bolt.WidthAcrossCorners, 14.38);
    EXPECT_EQ(Bolt.WidthAcrossFlats, 13);
    Bolt.SetDiameter(22);
    EXPECT_EQ(Bolt.Diameter, 22);
    EXPECT_EQ(Bolt.HeadHeight, 5.3);
    Bolt.SetDiameter(8 + 2e-8);
    EXPECT_EQ(Bolt.HeadHeight, 5.3);
    Bolt.SetDiameter(64);
    EXPECT_EQ(Bolt.WidthAcrossCorners, 104.86);

    // Every head's width across corners lies between 1.09 s and 1.12 s (a typo in the table
    // would leave the band).
    for (const TBoltHeadRow& Row : BoltHeads)
    {
        SCOPED_TRACE(Row.D);
        EXPECT_GT(Row.E, 1.09 * Row.S);
        EXPECT_LT(Row.E, 1.12 * Row.S);
    }

    for (double Bad : {0.0, -10.0, std::numeric_limits<double>::quiet_NaN(),
                       std::numeric_limits<double>::infinity()})
    {
        EXPECT_THROW(Bolt.SetDiameter(Bad), std::invalid_argument);
        EXPECT_EQ(Bolt.Diameter, 64);
    }
}

struct THoleCase
{
    bool En;
    double D;
    double D0;
};

TEST(Bolts, HoleDiametersOfBothCodes)
{
    const THoleCase Cases[] = {
        // PN-90 by bands; the sizes between the bands (15, 25, 26, above 45) keep d.
        {false, 8, 9},   {false, 14, 15}, {false, 15, 15}, {false, 16, 18}, {false, 20, 22},
        {false, 24, 26}, {false, 25, 25}, {false, 26, 26}, {false, 27, 30}, {false, 45, 48},
        {false, 48, 48}, {false, 6, 6},
        // EN 1993-1-8 by the normal clearances of EN 1090-2: 2 mm up to M24, 3 mm above.
        {true, 10, 11}, {true, 11.9, 12.9}, {true, 12, 14}, {true, 20, 22}, {true, 23, 25},
        {true, 24, 26}, {true, 27, 30}, {true, 64, 67},
    };
    for (const THoleCase& Case : Cases)
    {
        SCOPED_TRACE((Case.En ? "EN M" : "PN M") + std::to_string(Case.D));
        std::unique_ptr<TBolt> Bolt = MakeBolt(Case.En);
        Bolt->SetDiameter(Case.D);
        EXPECT_DOUBLE_EQ(Bolt->HoleDiameter(), Case.D0);
    }
}

struct TAreaCase
{
    double D;
    double As;
};

TEST(Bolts, StressAreasFromTheStandardTable)
{
    const TAreaCase Cases[] = {
        {8, 36.6},   {10, 58},     {12, 84.3},   {14, 115},  {16, 157},   {18, 192},
        {20, 245},   {22, 303},    {24, 353},    {27, 459},  {30, 561},   {36, 817},
        {42, 1121},  {48, 1473},   {56, 2030},   {64, 2676}, {20 + 5e-9, 245},
        {33, 855.2985999398212}, // pi * 33^2 / 4, a size the table lacks
        {20 + 1e-7, Pi * (20 + 1e-7) * (20 + 1e-7) / 4},
    };
    for (bool En : {false, true})
        for (const TAreaCase& Case : Cases)
        {
            SCOPED_TRACE(std::to_string(Case.D) + (En ? " EN" : " PN"));
            std::unique_ptr<TBolt> Bolt = MakeBolt(En);
            Bolt->SetDiameter(Case.D);
            EXPECT_EQ(Bolt->AreaS, 58); // the diameter alone does not touch As
            EXPECT_NEAR(Bolt->StressArea(), Case.As, 1e-9);
            EXPECT_NEAR(Bolt->AreaS, Case.As, 1e-9);
        }

    // A user bolt keeps the As typed in with it.
    for (bool En : {false, true})
    {
        std::unique_ptr<TBolt> Bolt = MakeBolt(En);
        Bolt->SetDiameter(20);
        Bolt->SetBoltClass(UserBoltClass);
        Bolt->AreaS = 200;
        EXPECT_EQ(Bolt->StressArea(), 200);
        EXPECT_EQ(Bolt->AreaS, 200);
    }
}

TEST(Bolts, PN90Resistances)
{
    TBoltPN90 Bolt;
    Bolt.SetDiameter(20); // 4.6
    // min(0.65 * 400 * 245 = 63700, 0.85 * 240 * 245 = 49980)
    EXPECT_DOUBLE_EQ(Bolt.TensionResistance(), 49980);
    // 0.45 * 400 * pi * 20^2 / 4
    EXPECT_NEAR(Bolt.ShearResistance(1), 56548.6678, 1e-4);
    EXPECT_NEAR(Bolt.ShearResistance(2), 2 * 56548.6678, 2e-4);
    // Thread, not 10.9: 0.45 * 400 * 2 * 245
    Bolt.ShearPart = 1;
    EXPECT_DOUBLE_EQ(Bolt.ShearResistance(2), 88200);

    // 10.9 on the thread takes 0.8 more: 0.45 * 1040 * 157 * 0.8; on the shank it does not.
    TBoltPN90 Strong;
    Strong.SetDiameter(16);
    Strong.SetBoltClass(8);
    Strong.ShearPart = 1;
    EXPECT_NEAR(Strong.ShearResistance(1), 58780.8, 1e-6);
    Strong.ShearPart = 0;
    EXPECT_NEAR(Strong.ShearResistance(1), 94096.9832, 1e-4); // 0.45 * 1040 * pi * 64
    // 8.8 (index 7) on the thread has no such factor: 0.45 * 830 * 245
    Strong.SetDiameter(20);
    Strong.SetBoltClass(7);
    Strong.ShearPart = 1;
    EXPECT_NEAR(Strong.ShearResistance(1), 91507.5, 1e-6);

    // alpha_s * mu * (S_Rt - St) * m; (49980 - 10000) with the defaults of 1.
    EXPECT_NEAR(Bolt.SlipResistance(1, 10000), 39980, 1e-9);
    Bolt.HoleCoeff->Value = 0.9;
    Bolt.SlipCoeff->Value = 0.45;
    EXPECT_NEAR(Bolt.SlipResistance(2, 10000), 0.9 * 0.45 * 39980 * 2, 1e-6);
    EXPECT_EQ(Bolt.SlipResistance(1, 60000), 1e-8);
    EXPECT_EQ(Bolt.SlipResistance(1, 49980), 1e-8);

    // PN-90 keeps the squares: M20 4.6 on the shank, Sv half of 56548.67, St 0.6 of 49980
    // give 0.25 + 0.36.
    Bolt.ShearPart = 0;
    EXPECT_NEAR(Bolt.ShearTensionInteraction(0.6 * 49980, 0.5 * 56548.66776461628), 0.61, 1e-12);
    Bolt.Rm = 0;
    EXPECT_THROW(Bolt.ShearTensionInteraction(1, 1), std::domain_error);
}

struct TAlphaCase
{
    uint8_t ClassIndex;
    uint8_t ShearPart;
    double AlphaV;
};

TEST(Bolts, EC3ShearFactorByPropertyClass)
{
    const TAlphaCase Cases[] = {
        {11, 1, 0.5}, {11, 0, 0.6}, {13, 1, 0.5}, {14, 1, 0.5}, {16, 1, 0.5}, {10, 1, 0.6},
        {12, 1, 0.6}, {15, 1, 0.6}, {15, 0, 0.6},
        // The PN-90 list's classes of the same kind, and 12.9 (conservatively).
        {2, 1, 0.5},  {4, 1, 0.5},  {6, 1, 0.5},  {8, 1, 0.5},  {9, 1, 0.5},  {9, 0, 0.6},
        {0, 1, 0.6},  {1, 1, 0.6},  {3, 1, 0.6},  {5, 1, 0.6},  {7, 1, 0.6},  {17, 1, 0.6},
    };
    for (const TAlphaCase& Case : Cases)
    {
        SCOPED_TRACE(std::to_string(Case.ClassIndex) + "/" + std::to_string(Case.ShearPart));
        TBoltEC3 Bolt;
        Bolt.SetBoltClass(Case.ClassIndex);
        Bolt.ShearPart = Case.ShearPart;
        EXPECT_EQ(Bolt.ShearFactorAlphaV(), Case.AlphaV);
    }
}

TEST(Bolts, EC3Resistances)
{
    TBoltEC3 Bolt;
    Bolt.SetDiameter(20);
    Bolt.SetBoltClass(15); // 8.8
    Bolt.ShearPart = 1;
    // 0.6 * 800 * 245 / 1.25 and 0.9 * 800 * 245 / 1.25
    EXPECT_NEAR(Bolt.ShearResistance(1, 1.25), 94080, 1e-8);
    EXPECT_NEAR(Bolt.ShearResistance(2, 1.25), 188160, 1e-8);
    EXPECT_NEAR(Bolt.TensionResistance(1.25), 141120, 1e-8);
    // Linear interaction: 0.7 + 0.5 (a squared sum would give 0.74).
    EXPECT_NEAR(Bolt.ShearTensionRatio(0.7 * 94080, 0.5 * 1.4 * 141120, 1.25), 1.2, 1e-12);
    EXPECT_NEAR(Bolt.ShearTensionRatio(94080, 0, 1.25), 1.0, 1e-12);
    EXPECT_NEAR(Bolt.ShearTensionRatio(0, 1.4 * 141120, 1.25), 1.0, 1e-12);

    // 0.7 * 800 * 245
    EXPECT_NEAR(Bolt.PreloadForce(), 137200, 1e-8);
    Bolt.SlipCoeff->Value = 0.5;
    // 1 * 1 * 0.5 * (137200 - 0.8 * 10000) / 1.25
    EXPECT_NEAR(Bolt.SlipResistance(1, 1.25, 10000), 51680, 1e-8);
    Bolt.HoleCoeff->Value = 0.85;
    EXPECT_NEAR(Bolt.SlipResistance(2, 1.25, 0), 2 * 0.85 * 0.5 * 137200 / 1.25, 1e-8);
    // The serviceability check, gamma_M3,ser 1.1: 0.85 * 0.5 * 137200 / 1.1
    EXPECT_NEAR(Bolt.SlipResistanceSer(1, 1.1, 0), 53009.0909090909, 1e-6);
    EXPECT_EQ(Bolt.SlipResistance(1, 1.25, 200000), 1e-8);

    // 10.9 on the thread: 0.5 * 1000 * 245 / 1.25; on the shank 0.6 * 1000 * pi * 100 / 1.25
    Bolt.SetBoltClass(16);
    EXPECT_NEAR(Bolt.ShearResistance(1, 1.25), 98000, 1e-8);
    Bolt.ShearPart = 0;
    EXPECT_NEAR(Bolt.ShearResistance(1, 1.25), 480 * Pi * 100, 1e-8);

    // No infinite ratio passes for a result: zero denominators are refused.
    EXPECT_THROW(Bolt.ShearTensionRatio(1, 1, 0), std::domain_error);
    EXPECT_THROW(Bolt.TensionResistance(0), std::domain_error);
    EXPECT_THROW(Bolt.SlipResistance(1, 0, 0), std::domain_error);
    Bolt.Fub = 0;
    try
    {
        Bolt.ShearTensionRatio(1, 1, 1.25);
        ADD_FAILURE() << "a bolt without strength gave a ratio";
    }
    catch (const std::domain_error& Error)
    {
        EXPECT_NE(std::string(Error.what()).find("ShearTensionRatio"), std::string::npos);
    }
}

TEST(Bolts, VersionedLayoutsGoldenBytes)
{
    TBoltPN90 Pn;
    // Hole coefficient Value, Method; slip coefficient Value, Method, SpareByte2, SpareByte1;
    // Rm, Re.
    EXPECT_EQ(Saved(Pn), Hex(BaseFields() + D1 + "00 " + D1 + "00 00 00 " + D400 + D240));
    EXPECT_EQ(Saved(Pn).size(), 84u);

    TBoltEC3 En;
    // Both coefficients Value, Method; Fyb, Fub, K2.
    EXPECT_EQ(Saved(En), Hex(BaseFields() + D1 + "00 " + D1 + "00 " + D240 + D400 + D0_9));

    // SpareByte2 is written before SpareByte1.
    auto& Mikro = static_cast<TMikroCoeffPN90&>(*Pn.SlipCoeff);
    Mikro.SpareByte1 = 0xA1;
    Mikro.SpareByte2 = 0xB2;
    const std::vector<uint8_t> Bytes = Saved(Pn);
    EXPECT_EQ(Bytes[66], 0xB2);
    EXPECT_EQ(Bytes[67], 0xA1);

    // A Mode other than 0 and 1 moves no byte.
    TMemoryStream Stream;
    Pn.Archive(2, Stream);
    EXPECT_EQ(Stream.Size(), 0u);
    TMemoryStream Full(Saved(En));
    TBoltEC3 Untouched;
    Untouched.Archive(2, Full);
    EXPECT_EQ(Full.Position(), 0u);
}

TEST(Bolts, TransferLayoutsCarryTheStrengthsAcrossCodes)
{
    TBoltPN90 Pn;
    // The coefficients' transfer layout holds their SpareInteger; Re comes before Rm.
    EXPECT_EQ(Transferred(Pn), Hex(BaseFields() + D1 + "00 00 00 00 00 " + D1 +
                                   "00 00 00 00 00 " + D240 + D400));

    Pn.SetDiameter(24);
    Pn.SetBoltClass(7);
    Pn.StressArea();
    Pn.ShearPart = 1;
    Pn.Name = "8.8 ż"; // Windows-1250 on the way
    Pn.HoleCoeff->Value = 0.8;
    Pn.HoleCoeff->Method = 1;
    Pn.HoleCoeff->SpareInteger = -7;
    Pn.SlipCoeff->Value = 0.45;
    Pn.LoadType = 1;

    TMemoryStream Stream(Transferred(Pn));
    TBoltEC3 En;
    En.ReadFrom(Stream);
    EXPECT_EQ(Stream.Remaining(), 0u);
    EXPECT_EQ(En.Fyb, 660);
    EXPECT_EQ(En.Fub, 830);
    EXPECT_EQ(En.K2, 0.9);
    EXPECT_EQ(En.Diameter, 24);
    EXPECT_EQ(En.AreaS, 353);
    EXPECT_EQ(En.HeadHeight, 15);
    EXPECT_EQ(En.ClassIndex, 7);
    EXPECT_EQ(En.ShearPart, 1);
    EXPECT_EQ(En.Name, "8.8 ż");
    EXPECT_EQ(En.HoleCoeff->Value, 0.8);
    EXPECT_EQ(En.HoleCoeff->Method, 1);
    EXPECT_EQ(En.HoleCoeff->SpareInteger, -7);
    EXPECT_EQ(En.SlipCoeff->Value, 0.45);

    // And back: the same transfer bytes (the load type is not carried).
    TMemoryStream Back(Transferred(En));
    TBoltPN90 Again;
    Again.ReadFrom(Back);
    EXPECT_EQ(Back.Remaining(), 0u);
    EXPECT_EQ(Transferred(Again), Transferred(Pn));
    EXPECT_EQ(Again.LoadType, 0);
}

TEST(Bolts, LoadingReadsWhatWasStoredAndHonoursTheHeadGate)
{
    TFileVersionScope Scope;
    TBoltPN90 Source;
    Source.SetDiameter(20);
    Source.SetBoltClass(7);
    Source.Rm = 777; // typed strengths are not re-derived on loading
    Source.AreaS = 250;
    Source.ClassIndex = 200; // any index is tolerated
    static_cast<TMikroCoeffPN90&>(*Source.SlipCoeff).SpareByte1 = 5;
    const std::vector<uint8_t> Bytes = Saved(Source);

    FileVersion = 22;
    TBoltPN90 Loaded;
    TMemoryStream Stream(Bytes);
    Loaded.Archive(0, Stream);
    EXPECT_EQ(Stream.Remaining(), 0u);
    EXPECT_EQ(Saved(Loaded), Bytes);
    EXPECT_EQ(Loaded.Rm, 777);
    EXPECT_EQ(Loaded.AreaS, 250);
    EXPECT_EQ(Loaded.ClassIndex, 200);

    // Files before version 12 have no head sizes: the bolt keeps its own (12 holds them).
    std::vector<uint8_t> Old = Bytes;
    Old.erase(Old.begin() + 16, Old.begin() + 40);
    for (uint16_t Version : {uint16_t(11), uint16_t(3)})
    {
        FileVersion = Version;
        TBoltPN90 Legacy;
        TMemoryStream OldStream(Old);
        Legacy.Archive(0, OldStream);
        EXPECT_EQ(OldStream.Remaining(), 0u);
        EXPECT_EQ(Legacy.Diameter, 20);
        EXPECT_EQ(Legacy.HeadHeight, 6.4);
        EXPECT_EQ(Legacy.WidthAcrossCorners, 17.77);
        EXPECT_EQ(Legacy.WidthAcrossFlats, 16);
        EXPECT_EQ(Legacy.Re, 660);
        EXPECT_EQ(Legacy.Rm, 777);
    }
    FileVersion = 12;
    TBoltPN90 Current;
    TMemoryStream CurrentStream(Bytes);
    Current.Archive(0, CurrentStream);
    EXPECT_EQ(Current.HeadHeight, 12.5);
    EXPECT_EQ(CurrentStream.Remaining(), 0u);
}

struct TBadByteCase
{
    const char* What;
    size_t Offset;
    uint8_t Value;
    const char* Field;
};

TEST(Bolts, StrictReadingRefusesImpossibleAndShortFields)
{
    TFileVersionScope Scope;
    TBoltEC3 Source;
    const std::vector<uint8_t> Bytes = Saved(Source);
    const TBadByteCase Cases[] = {
        {"shear plane 2", 42, 2, "TBolt.ShearPart"},
        {"hole method 2", 56, 2, "TBoltCoeff.Method"},
        {"slip method 255", 65, 255, "TBoltCoeff.Method"},
        {"diameter NaN", 7, 0xFF, "TBolt.Diameter"}, // exponent all ones, mantissa set
    };
    for (const TBadByteCase& Case : Cases)
    {
        SCOPED_TRACE(Case.What);
        std::vector<uint8_t> Bad = Bytes;
        Bad[Case.Offset] = Case.Value;
        if (Case.Offset == 7)
            Bad[6] = 0xF8;
        TMemoryStream Stream(Bad);
        TBoltEC3 Target;
        try
        {
            Target.Archive(0, Stream);
            ADD_FAILURE() << "read without an error";
        }
        catch (const StreamReadError& Error)
        {
            EXPECT_EQ(Error.Field, Case.Field);
        }
    }

    // Cut at every length, both layouts of both codes.
    for (bool En : {false, true})
        for (bool Transfer : {false, true})
        {
            std::unique_ptr<TBolt> Writer = MakeBolt(En);
            const std::vector<uint8_t> Full = Transfer ? Transferred(*Writer) : Saved(*Writer);
            for (size_t Length = 0; Length < Full.size(); ++Length)
            {
                SCOPED_TRACE(std::to_string(Length) + (En ? " EN" : " PN") +
                             (Transfer ? " transfer" : " versioned"));
                TMemoryStream Stream(std::vector<uint8_t>(Full.begin(), Full.begin() + Length));
                std::unique_ptr<TBolt> Reader = MakeBolt(En);
                if (Transfer)
                    EXPECT_THROW(Reader->ReadFrom(Stream), StreamReadError);
                else
                    EXPECT_THROW(Reader->Archive(0, Stream), StreamReadError);
            }
        }
}

} // namespace
