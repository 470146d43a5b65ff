// The joint's parts and loads: defaults, the bracket's edge angle, the stored layouts with
// their version gates, and the result records' Clear.
#include <gtest/gtest.h>

#include <cmath>

#include "ArchiveBytes.h"
#include "GlobalsFixture.h"
#include "HalvunoLoads.h"
#include "JointParts.h"
#include "ResultsHalvuno.h"

namespace {

class HalvunoParts : public TGlobalsFixture {};

const std::string D5 = "00 00 00 00 00 00 14 40 "; // 5.0
const std::string D7 = "00 00 00 00 00 00 1C 40 "; // 7.0
const std::string D1 = "00 00 00 00 00 00 F0 3F "; // 1.0

TEST_F(HalvunoParts, BracketTakesItsShapeFromItsSection)
{
    TBracketPN90 Up(0);
    TBracketEC3 Low(1);
    for (TBracket* B : {static_cast<TBracket*>(&Up), static_cast<TBracket*>(&Low)}) {
        EXPECT_EQ(B->Length, 250);
        EXPECT_EQ(B->Height, 150);
        EXPECT_EQ(B->Thickness, B->Section->WebThickness);
        EXPECT_EQ(B->tf, B->Section->FlangeThickness);
        EXPECT_EQ(B->bf, B->Section->FlangeWidth);
        EXPECT_EQ(B->c, 20);
        EXPECT_EQ(B->BracketType, 0);
    }
    EXPECT_EQ(Up.Position, 0);
    EXPECT_EQ(Low.Position, 1);
    EXPECT_NE(dynamic_cast<TSteelMaterialEC3*>(Low.Material.get()), nullptr);
    EXPECT_NE(dynamic_cast<TProfileEC3*>(Low.Section.get()), nullptr);
    EXPECT_EQ(static_cast<TBracket&>(*Low.Create()).Position, 1);
}

TEST_F(HalvunoParts, BracketEdgeAngle)
{
    // atan(150/250) on a level beam; at 10 degrees e = 150 -/+ 250 sin 10 over 250 cos 10
    // (106.588 / 246.202 and 193.412 / 246.202), worked by hand.
    TBracketPN90 Up(0), Low(1);
    EXPECT_NEAR(Up.EdgeAngle(0), 30.9638, 1e-4);
    EXPECT_NEAR(Low.EdgeAngle(0), 30.9638, 1e-4);
    EXPECT_NEAR(Up.EdgeAngle(10), 23.409, 1e-3);
    EXPECT_NEAR(Low.EdgeAngle(10), 38.153, 1e-3);
}

TEST_F(HalvunoParts, BracketStoresChamferTypeAndSectionOnlyAfterVersion15)
{
    TBracketPN90 Written(0);
    Written.SetCut(33);
    Written.SetBracketType(1);
    Written.SetTf(12);
    Written.SetBf(140);
    Written.Section->Height = 300;
    const auto Current = Saved(Written);
    TPlatePN90 Plate;
    TMemoryStream SectionBytes;
    Written.Section->Archive(1, SectionBytes);
    // Plate part, tf, bf, c, BracketType, section.
    ASSERT_EQ(Current.size(), Saved(Plate).size() + 16 + 9 + SectionBytes.Bytes().size());
    EXPECT_EQ(Current[Saved(Plate).size() + 24], 0x01);

    TBracketPN90 Read(0);
    TMemoryStream In(Current);
    Read.Archive(0, In);
    EXPECT_EQ(Saved(Read), Current);
    EXPECT_EQ(Read.c, 33);
    EXPECT_EQ(Read.Section->Height, 300);

    // A version-15 file holds the plate part, tf and bf only.
    std::vector<uint8_t> Old(Current.begin(), Current.begin() + Saved(Plate).size() + 16);
    FileVersion = 15;
    TBracketPN90 FromOld(0);
    TMemoryStream OldIn(Old);
    FromOld.Archive(0, OldIn);
    EXPECT_EQ(OldIn.Position(), Old.size());
    EXPECT_EQ(FromOld.tf, 12);
    EXPECT_EQ(FromOld.c, 20);
    EXPECT_EQ(FromOld.BracketType, 0);
    EXPECT_EQ(FromOld.Section->Height, TProfilePN90().Height);
}

TEST_F(HalvunoParts, BracketTransferCarriesPositionAndRefusesABadType)
{
    TBracketPN90 From(1);
    From.SetCut(25);
    From.SetBracketType(1);
    TBracketEC3 To(0);
    TMemoryStream Stream;
    From.WriteTo(Stream);
    TMemoryStream In(Stream.Bytes());
    To.ReadFrom(In);
    EXPECT_EQ(To.Position, 1);
    EXPECT_EQ(To.c, 25);
    EXPECT_EQ(To.BracketType, 1);

    auto Bytes = Saved(From);
    TPlatePN90 Plate;
    Bytes[Saved(Plate).size() + 24] = 2; // BracketType
    TBracketPN90 Bad(1);
    TMemoryStream BadIn(Bytes);
    EXPECT_THROW(Bad.Archive(0, BadIn), StreamReadError);
}

TEST_F(HalvunoParts, WeldsAndFactorsLayouts)
{
    TSemiRigidWelds Welds;
    const auto WeldBytes = Hex(D5 + D5 + D5 + D5 + "00 " + D5 + D7 + D5 + D5);
    ASSERT_EQ(WeldBytes.size(), 65u);
    EXPECT_EQ(Saved(Welds), WeldBytes);
    EXPECT_EQ(Transferred(Welds), WeldBytes);

    Welds.awbfl = 6; // second in the file
    EXPECT_EQ(Saved(Welds)[14], 0x18);
    auto Bad = Saved(Welds);
    Bad[32] = 2; // WeldsType
    TSemiRigidWelds Read;
    TMemoryStream In(Bad);
    EXPECT_THROW(Read.Archive(0, In), StreamReadError);

    TCoeffsLoadPN90 Factors;
    std::string Ones;
    for (int i = 0; i < 14; ++i)
        Ones += D1;
    EXPECT_EQ(Saved(Factors), Hex(Ones));
    Factors.omegat1M = 2; // second in the file: rows go r before t
    Factors.omegarN_Central = 3;
    EXPECT_EQ(Saved(Factors)[15], 0x40);
    EXPECT_EQ(Transferred(Factors).size(), 0u);
    TCoeffsLoadPN90 Back;
    TMemoryStream FactorsIn(Saved(Factors));
    Back.Archive(0, FactorsIn);
    EXPECT_EQ(Back.omegat1M, 2);
    EXPECT_EQ(Back.omegarN_Central, 3);
}

TEST_F(HalvunoParts, StiffenerDefaultsAndLayout)
{
    TStiffFlangeBeamEC3 Stiff;
    EXPECT_EQ(Stiff.Length, 100);
    EXPECT_EQ(Stiff.Height, 60);
    EXPECT_EQ(Stiff.c, 20);
    Stiff.SetCut(15);
    TPlateEC3 Plate;
    const auto Bytes = Saved(Stiff);
    ASSERT_EQ(Bytes.size(), Saved(Plate).size() + 8);
    EXPECT_EQ(std::vector<uint8_t>(Bytes.end() - 8, Bytes.end()), Hex("00 00 00 00 00 00 2E 40"));
    EXPECT_EQ(Transferred(Stiff), Bytes);
}

TEST_F(HalvunoParts, LoadsOrderAndVersionGate)
{
    THalvunoLoads Loads;
    Loads.ColumnUpExists = true;
    Loads.Mb2d = 1; // the design triple of the left beam is stored N, M, V
    Loads.Vb2d = 2;
    Loads.Mc2k = 3;
    TBeamLoads Base;
    const size_t B = Saved(Base).size();
    const auto Bytes = Saved(Loads);
    ASSERT_EQ(Bytes.size(), B + 3 + 18 * 8);
    EXPECT_EQ(std::vector<uint8_t>(Bytes.begin() + B, Bytes.begin() + B + 3), Hex("00 01 00"));
    EXPECT_EQ(std::vector<uint8_t>(Bytes.begin() + B + 3 + 4 * 8, Bytes.begin() + B + 3 + 6 * 8),
              Hex(D1 + "00 00 00 00 00 00 00 40"));
    EXPECT_EQ(Transferred(Loads), Bytes);

    THalvunoLoads Back;
    TMemoryStream In(Bytes);
    Back.Archive(0, In);
    EXPECT_EQ(Saved(Back), Bytes);

    // Version 4 holds only the beam loads; version 5 already the additions.
    FileVersion = 4;
    THalvunoLoads Old;
    TMemoryStream OldIn(std::vector<uint8_t>(Bytes.begin(), Bytes.begin() + B));
    Old.Archive(0, OldIn);
    EXPECT_FALSE(Old.ColumnUpExists);
    EXPECT_EQ(Old.Mc2k, 0);
    FileVersion = 5;
    THalvunoLoads Five;
    TMemoryStream FiveIn(Bytes);
    Five.Archive(0, FiveIn);
    EXPECT_EQ(Five.Mc2k, 3);

    // A presence byte other than 0/1, or a cut list, leaves the loads as they were.
    FileVersion = CurrentVersion;
    auto Bad = Bytes;
    Bad[B + 1] = 2;
    THalvunoLoads Kept;
    TMemoryStream BadIn(Bad);
    EXPECT_THROW(Kept.Archive(0, BadIn), StreamReadError);
    TMemoryStream CutIn(std::vector<uint8_t>(Bytes.begin(), Bytes.end() - 1));
    EXPECT_THROW(Kept.Archive(0, CutIn), StreamReadError);
    EXPECT_EQ(Saved(Kept), Saved(*std::make_unique<THalvunoLoads>()));
}

TEST_F(HalvunoParts, ResultsClearEveryRecord)
{
    TResultsHalvunoEC3 EC3;
    EC3.AddRatio(0.5);
    EC3.Values[2] = 1;
    EC3.List = {1, 2};
    EC3.ZoneCompression->F_c_wc_Rd = 4;
    EC3.ZoneShear->Values[1] = 5;
    EC3.Clear();
    EXPECT_TRUE(EC3.Ratios.empty());
    EXPECT_EQ(EC3.Values[2], 0);
    EXPECT_TRUE(EC3.List.empty());
    EXPECT_EQ(EC3.ZoneCompression->F_c_wc_Rd, 0);
    EXPECT_EQ(EC3.ZoneShear->Values[1], 0);
    EXPECT_NE(dynamic_cast<TResultsBoltsEC3*>(EC3.Bolts.get()), nullptr);

    TResultsHalvunoPN90 PN90;
    PN90.Table[3][4] = 7;
    PN90.Welds->Table[1][8] = 8;
    PN90.Clear();
    EXPECT_EQ(PN90.Table[3][4], 0);
    // The weld record has a Clear of its own, which the joint record does not run.
    EXPECT_EQ(PN90.Welds->Table[1][8], 8);
    PN90.Welds->Clear();
    EXPECT_EQ(PN90.Welds->Table[1][8], 0);
}

} // namespace
