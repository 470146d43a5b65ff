#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <vector>

#include "Stream.h"
#include "Unit.h"

namespace {

using TBytes = std::vector<uint8_t>;

TBytes Saved(TUnit& Unit)
{
    TMemoryStream Stream;
    Unit.Archive(1, Stream);
    return Stream.Bytes();
}

// Appends the little-endian bytes of an IEEE 754 bit pattern, so the goldens below do not
// depend on the stream's own Double writer.
void AppendBits(TBytes& Bytes, uint64_t Bits)
{
    for (int i = 0; i < 8; ++i)
        Bytes.push_back(static_cast<uint8_t>(Bits >> (8 * i)));
}

constexpr uint64_t Bits1 = 0x3FF0000000000000;      // 1.0
constexpr uint64_t BitsCenti = 0x3F847AE147AE147B;  // 0.01
constexpr uint64_t BitsMilli = 0x3F50624DD2F1A9FC;  // 0.001
constexpr uint64_t BitsMicro = 0x3EB0C6F7A0B5ED8D;  // 1e-6
constexpr uint64_t BitsE4 = 0x3F1A36E2EB1C432D;     // 1e-4
constexpr uint64_t BitsHalf = 0x3FE0000000000000;   // 0.5

// The program's start state: the defaults plus cm2, cm4 and cm3 (set by the main window).
TUnit StartState()
{
    TUnit Unit;
    Unit.SetAreaUnit(1);
    Unit.SetInertiaUnit(1);
    Unit.SetSectionUnit(1);
    return Unit;
}

TBytes StartStateBytes()
{
    // LengthUnit mm, AreaUnit cm2, ForceUnit kN, MomentUnit kNm, StressUnit MPa, AngleUnit
    // degrees, SectionUnit cm, SpareUnit, Spare15Unit.
    TBytes Bytes{0x00, 0x01, 0x02, 0x08, 0x02, 0x00, 0x01, 0x00, 0x00};
    Bytes.insert(Bytes.end(), 11, 0x02); // every stored decimals field
    // LengthFactor, AreaFactor, ForceFactor, MomentFactor, StressFactor, AngleFactor,
    // InertiaFactor, ModulusFactor, Spare14Factor, Spare15Factor.
    for (uint64_t Bits : {Bits1, BitsCenti, BitsMilli, BitsMicro, Bits1, Bits1, BitsE4, BitsMilli, Bits1, Bits1})
        AppendBits(Bytes, Bits);
    return Bytes;
}

const std::string SpanOpen = "<span style=\"font-family:Times New Roman\"><i>";
const std::string SpanClose = "</i></span>";

} // namespace

TEST(Unit, FormatsInternalValuesInTheChosenUnit)
{
    struct TCase
    {
        const char* Name;
        std::function<void(TUnit&)> Setup;
        uint8_t Quantity;
        double Value;
        const char* Plain; // FormatWithUnit
    };
    const auto None = [](TUnit&) {};
    const TCase Cases[] = {
        {"force in kN by default", None, qForce, 12500, "12.50[kN]"},
        // 2.5e6 N·mm = 250 daN·m = 250 kN·cm = 2.5 kN·m
        {"moment in daNm, one decimal", [](TUnit& U) { U.SetMomentUnit(5); U.MomentDecimals = 1; }, qMoment,
         2.5e6, "250.0[daNm]"},
        {"moment in kNcm", [](TUnit& U) { U.SetMomentUnit(7); }, qMoment, 2.5e6, "250.00[kNcm]"},
        {"moment in kNm by default", None, qMoment, 2.5e6, "2.50[kNm]"},
        {"count rounds to a whole number", [](TUnit& U) { U.RatioDecimals = 5; }, qCount, 3.6, "4"},
        {"ratio has no label", None, qRatio, 0.857, "0.86"},
        {"factor takes the ratio decimals", [](TUnit& U) { U.RatioDecimals = 3; }, qFactor, 1.23456, "1.235"},
        {"percent has no plain label", None, qPercent, 85.7, "85.70"},
        {"quantity 12 is empty", None, 12, 5, ""},
        {"quantity 13 is empty", None, 13, 5, ""},
        {"unknown quantity is empty", None, 200, 5, ""},
        {"stress in Pa is a million times MPa", [](TUnit& U) { U.SetStressUnit(0); }, qStress, 235,
         "235000000.00[Pa]"},
        {"dimension is a length", [](TUnit& U) { U.SetLengthUnit(1); U.LengthDecimals = 1; }, qDimension, 55,
         "5.5[cm]"},
        // InertiaDecimals is for the preferences page only; second moments use SectionDecimals.
        {"second moments use the section decimals",
         [](TUnit& U) { U.InertiaDecimals = 0; U.SectionDecimals = 1; }, qInertia, 12345678, "12345678.0[mm4]"},
        // Spare15Unit labels as an area; its factor has no setter and stays 1.
        {"spare 15 labels as an area", [](TUnit& U) { U.Spare15Unit = 1; U.Spare15Decimals = 0; }, qSpare15,
         150, "150[cm2]"},
        {"spare 14 has no label", [](TUnit& U) { U.Spare14Factor = 0.5; }, qSpare14, 3, "1.50"},
        // (1000/3) N in kN is 0.33333333333333331483...; 20 decimals are cut to 15.
        {"decimals above 15 format as 15", [](TUnit& U) { U.ForceDecimals = 20; }, qForce, 1000.0 / 3,
         "0.333333333333333[kN]"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TUnit Unit;
        Case.Setup(Unit);
        const std::string Label = Unit.UnitLabel(Case.Quantity);
        EXPECT_EQ(Unit.FormatWithUnit(Case.Quantity, Case.Value), Case.Plain);
        EXPECT_EQ(Unit.FormatValue(Case.Quantity, Case.Value) + Label, Case.Plain);
    }
}

TEST(Unit, EverySelectorHasItsLabelAndFactor)
{
    using TSetter = void (TUnit::*)(uint8_t);
    struct TCase
    {
        TSetter Set;
        uint8_t Selector;
        uint8_t Quantity;
        double Value;
        const char* Expected;
    };
    // Internal values: 12340 mm, 2.5e6 mm2, 2.5e6 N, 2.5e9 N·mm, 210000 MPa, 90 degrees,
    // 1e12 mm4, 1e9 mm3; each result is that value times the unit's factor.
    const TCase Cases[] = {
        {&TUnit::SetLengthUnit, 0, qLength, 12340, "12340.00[mm]"},
        {&TUnit::SetLengthUnit, 1, qLength, 12340, "1234.00[cm]"},
        {&TUnit::SetLengthUnit, 2, qLength, 12340, "12.34[m]"},
        {&TUnit::SetAreaUnit, 0, qArea, 2.5e6, "2500000.00[mm2]"},
        {&TUnit::SetAreaUnit, 1, qArea, 2.5e6, "25000.00[cm2]"},
        {&TUnit::SetAreaUnit, 2, qArea, 2.5e6, "2.50[m2]"},
        {&TUnit::SetForceUnit, 0, qForce, 2.5e6, "2500000.00[N]"},
        {&TUnit::SetForceUnit, 1, qForce, 2.5e6, "250000.00[daN]"},
        {&TUnit::SetForceUnit, 2, qForce, 2.5e6, "2500.00[kN]"},
        {&TUnit::SetForceUnit, 3, qForce, 2.5e6, "2.50[MN]"},
        {&TUnit::SetMomentUnit, 0, qMoment, 2.5e9, "2500000000.00[Nmm]"},
        {&TUnit::SetMomentUnit, 1, qMoment, 2.5e9, "250000000.00[Ncm]"},
        {&TUnit::SetMomentUnit, 2, qMoment, 2.5e9, "2500000.00[Nm]"},
        {&TUnit::SetMomentUnit, 3, qMoment, 2.5e9, "250000000.00[daNmm]"},
        {&TUnit::SetMomentUnit, 4, qMoment, 2.5e9, "25000000.00[daNcm]"},
        {&TUnit::SetMomentUnit, 5, qMoment, 2.5e9, "250000.00[daNm]"},
        {&TUnit::SetMomentUnit, 6, qMoment, 2.5e9, "2500000.00[kNmm]"},
        {&TUnit::SetMomentUnit, 7, qMoment, 2.5e9, "250000.00[kNcm]"},
        {&TUnit::SetMomentUnit, 8, qMoment, 2.5e9, "2500.00[kNm]"},
        {&TUnit::SetMomentUnit, 9, qMoment, 2.5e9, "2500.00[MNmm]"},
        {&TUnit::SetMomentUnit, 10, qMoment, 2.5e9, "250.00[MNcm]"},
        {&TUnit::SetMomentUnit, 11, qMoment, 2.5e9, "2.50[MNm]"},
        {&TUnit::SetStressUnit, 0, qStress, 210000, "210000000000.00[Pa]"},
        {&TUnit::SetStressUnit, 1, qStress, 210000, "210000000.00[kPa]"},
        {&TUnit::SetStressUnit, 2, qStress, 210000, "210000.00[MPa]"},
        {&TUnit::SetStressUnit, 3, qStress, 210000, "210.00[GPa]"},
        {&TUnit::SetAngleUnit, 0, qAngle, 90, "90.00[Deg]"},
        {&TUnit::SetAngleUnit, 1, qAngle, 90, "1.57[Rad]"}, // pi/2
        {&TUnit::SetAngleUnit, 2, qAngle, 90, "100.00[Gra]"},
        {&TUnit::SetSectionUnit, 0, qInertia, 1e12, "1000000000000.00[mm4]"},
        {&TUnit::SetSectionUnit, 1, qInertia, 1e12, "100000000.00[cm4]"},
        {&TUnit::SetSectionUnit, 2, qInertia, 1e12, "1.00[m4]"},
        {&TUnit::SetSectionUnit, 0, qModulus, 1e9, "1000000000.00[mm3]"},
        {&TUnit::SetSectionUnit, 1, qModulus, 1e9, "1000000.00[cm3]"},
        {&TUnit::SetSectionUnit, 2, qModulus, 1e9, "1.00[m3]"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Expected);
        TUnit Unit;
        // Start from another selector, so the setter cannot skip an unchanged one.
        (Unit.*Case.Set)(Case.Selector == 1 ? 2 : 1);
        (Unit.*Case.Set)(Case.Selector);
        EXPECT_EQ(Unit.FormatWithUnit(Case.Quantity, Case.Value), Case.Expected);
    }
}

TEST(Unit, MarkupLabelsWritePowersAsSuperscripts)
{
    struct TCase
    {
        uint8_t Quantity;
        const char* Label; // inside the span; "" for no span at all
    };
    const TCase Cases[] = {
        {qLength, "[mm]"},    {qArea, "[cm{^2}]"}, {qInertia, "[cm{^4}]"}, {qModulus, "[cm{^3}]"},
        {qForce, "[kN]"},     {qMoment, "[kNm]"},  {qStress, "[MPa]"},     {qAngle, "[Deg]"},
        {qSpare15, "[mm{^2}]"}, {qPercent, "[%]"},   {qRatio, ""},           {qCount, ""},
        {qFactor, ""},        {qSpare14, ""},      {12, ""},               {17, ""},
    };
    TUnit Unit = StartState();
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(static_cast<int>(Case.Quantity));
        const std::string Expected = *Case.Label ? SpanOpen + Case.Label + SpanClose : "";
        EXPECT_EQ(Unit.UnitLabelHtml(Case.Quantity), Expected);
    }
    EXPECT_EQ(Unit.UnitLabel(qPercent), "");
    EXPECT_EQ(Unit.FormatWithUnitHtml(qPercent, 85.7), "85.70" + SpanOpen + "[%]" + SpanClose);
    EXPECT_EQ(Unit.FormatWithUnitHtml(qInertia, 1e6), "100.00" + SpanOpen + "[cm{^4}]" + SpanClose);
}

TEST(Unit, InertiaUnitChangesOnlyTheSecondMomentFactor)
{
    TUnit Inertia;
    Inertia.SetInertiaUnit(1);
    EXPECT_EQ(Inertia.InertiaUnit, 1);
    EXPECT_EQ(Inertia.SectionUnit, 0);
    EXPECT_EQ(Inertia.InertiaFactor, 1e-4);
    EXPECT_EQ(Inertia.ModulusFactor, 1);
    // 1e6 mm4 is 100 cm4, but the label still follows SectionUnit.
    EXPECT_EQ(Inertia.FormatWithUnit(qInertia, 1e6), "100.00[mm4]");
    EXPECT_EQ(Inertia.FormatWithUnit(qModulus, 1e6), "1000000.00[mm3]");

    TUnit Section;
    Section.SetSectionUnit(1);
    EXPECT_EQ(Section.InertiaUnit, 0);
    EXPECT_EQ(Section.InertiaFactor, 1e-4);
    EXPECT_EQ(Section.ModulusFactor, 0.001);
    EXPECT_EQ(Section.FormatWithUnit(qInertia, 1e6), "100.00[cm4]");
    EXPECT_EQ(Section.FormatWithUnit(qModulus, 1e6), "1000.00[cm3]");
}

TEST(Unit, OutOfTableSelectorIsStoredKeepsTheFactorAndHasNoLabel)
{
    using TSetter = void (TUnit::*)(uint8_t);
    struct TCase
    {
        TSetter Set;
        uint8_t TUnit::*Selector;
        uint8_t Value;
        uint8_t Quantity;
    };
    const TCase Cases[] = {
        {&TUnit::SetLengthUnit, &TUnit::LengthUnit, 3, qLength},
        {&TUnit::SetAreaUnit, &TUnit::AreaUnit, 3, qArea},
        {&TUnit::SetForceUnit, &TUnit::ForceUnit, 4, qForce},
        {&TUnit::SetMomentUnit, &TUnit::MomentUnit, 12, qMoment},
        {&TUnit::SetStressUnit, &TUnit::StressUnit, 4, qStress},
        {&TUnit::SetAngleUnit, &TUnit::AngleUnit, 3, qAngle},
        {&TUnit::SetSectionUnit, &TUnit::SectionUnit, 3, qInertia},
        {&TUnit::SetSectionUnit, &TUnit::SectionUnit, 255, qModulus},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(static_cast<int>(Case.Quantity));
        TUnit Unit = StartState();
        const std::string Before = Unit.FormatValue(Case.Quantity, 12345.678);
        (Unit.*Case.Set)(Case.Value);
        EXPECT_EQ(Unit.*Case.Selector, Case.Value);
        EXPECT_EQ(Unit.FormatValue(Case.Quantity, 12345.678), Before);
        EXPECT_EQ(Unit.UnitLabel(Case.Quantity), "");
        EXPECT_EQ(Unit.UnitLabelHtml(Case.Quantity), "");
    }

    TUnit Unit;
    Unit.SetInertiaUnit(7);
    EXPECT_EQ(Unit.InertiaUnit, 7);
    EXPECT_EQ(Unit.InertiaFactor, 1);
}

TEST(Unit, UnchangedSelectorKeepsADisagreeingFactor)
{
    TUnit Unit;
    Unit.ForceFactor = 0.5; // as a file may bring it, with ForceUnit 2 (kN)
    Unit.SetForceUnit(2);
    EXPECT_EQ(Unit.ForceFactor, 0.5);
    Unit.SetForceUnit(1);
    EXPECT_EQ(Unit.ForceFactor, 0.1);
}

TEST(Unit, ResetDefaultsKeepsOnlyTheSectionSelector)
{
    TUnit Unit = StartState();
    Unit.SetLengthUnit(2);
    Unit.SetStressUnit(0);
    Unit.SetAngleUnit(1);
    Unit.ForceDecimals = 7;
    Unit.InertiaDecimals = 4;
    Unit.Spare15Unit = 2;
    Unit.Spare14Factor = 3;
    Unit.ResetDefaults();

    TUnit Fresh;
    TBytes Expected = Saved(Fresh);
    Expected[6] = 0x01; // SectionUnit stays cm, although its two factors are back at 1
    EXPECT_EQ(Saved(Unit), Expected);
    EXPECT_EQ(Unit.InertiaUnit, 0);
    EXPECT_EQ(Unit.InertiaDecimals, 2);
}

TEST(Unit, StartStateGoldenBytesAndReload)
{
    TUnit Unit = StartState();
    const TBytes Golden = StartStateBytes();
    ASSERT_EQ(Golden.size(), 100u);
    EXPECT_EQ(Saved(Unit), Golden);

    TMemoryStream In(Golden);
    TUnit Loaded;
    Loaded.Archive(0, In);
    EXPECT_EQ(In.Position(), 100u);
    EXPECT_EQ(Saved(Loaded), Golden);
    // InertiaUnit is not stored: the fresh object keeps its own, the factor comes from the file.
    EXPECT_EQ(Loaded.InertiaUnit, 0);
    EXPECT_EQ(Loaded.InertiaFactor, 1e-4);
}

// A load keeps the decimals as stored, but no factor may disagree with the unit the user
// sees: a file with kN and a factor of 1 would print 5000 for 5 kN.
TEST(Unit, LoadSetsEveryFactorToItsSelector)
{
    struct TCase
    {
        const char* Name;
        size_t Offset; // of the patched field in the 100 bytes
        TBytes Patch;
        std::vector<std::string> Corrected;
        uint8_t Quantity;
        double Value; // internal units
        std::string Formatted;
    };
    auto Double = [](double Value) {
        uint64_t Bits;
        std::memcpy(&Bits, &Value, 8);
        TBytes Bytes;
        AppendBits(Bytes, Bits);
        return Bytes;
    };
    // Double fields start at 20: Length, Area, Force, Moment, Stress, Angle, Inertia, Modulus.
    const TCase Cases[] = {
        {"consistent file", 0, {}, {}, qForce, 5000, "5.00[kN]"},
        {"force factor 1 with kN", 36, Double(1), {"[kN]"}, qForce, 5000, "5.00[kN]"},
        {"force factor 0.5 with kN", 36, Double(0.5), {"[kN]"}, qForce, 5000, "5.00[kN]"},
        {"force factor zero", 36, Double(0), {"[kN]"}, qForce, 5000, "5.00[kN]"},
        {"force factor negative", 36, Double(-0.001), {"[kN]"}, qForce, 5000, "5.00[kN]"},
        {"force factor within 1e-9", 36, Double(0.001 * (1 + 5e-10)), {}, qForce, 5000, "5.00[kN]"},
        {"force factor beyond 1e-9", 36, Double(0.001 * (1 + 5e-9)), {"[kN]"}, qForce, 5000, "5.00[kN]"},
        {"force selector out of table", 2, {4}, {"[kN]"}, qForce, 5000, "5.00[kN]"},
        {"force selector N with the kN factor", 2, {0}, {"[N]"}, qForce, 5000, "5000.00[N]"},
        {"length factor of cm with mm", 20, Double(0.1), {"[mm]"}, qLength, 5000, "5000.00[mm]"},
        {"length selector 255", 0, {255}, {"[mm]"}, qLength, 5000, "5000.00[mm]"},
        {"area factor 1 with cm2", 28, Double(1), {"[cm2]"}, qArea, 5000, "50.00[cm2]"},
        {"moment selector 40", 3, {40}, {"[kNm]"}, qMoment, 5e6, "5.00[kNm]"},
        {"moment factor of Nmm with kNm", 44, Double(1), {"[kNm]"}, qMoment, 5e6, "5.00[kNm]"},
        {"stress selector out of table", 4, {9}, {"[MPa]"}, qStress, 5000, "5000.00[MPa]"},
        {"stress factor of Pa with MPa", 52, Double(1e6), {"[MPa]"}, qStress, 5000, "5000.00[MPa]"},
        {"angle factor of rad with degrees", 60, Double(0.0174533), {"[Deg]"}, qAngle, 5000, "5000.00[Deg]"},
        {"inertia factor of mm4 with cm", 68, Double(1), {"[cm4]", "[cm3]"}, qInertia, 5e4, "5.00[cm4]"},
        {"modulus factor of mm3 with cm", 76, Double(1), {"[cm4]", "[cm3]"}, qModulus, 5000, "5.00[cm3]"},
        {"section selector 3", 6, {3}, {"[mm4]", "[mm3]"}, qInertia, 5000, "5000.00[mm4]"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TBytes Bytes = StartStateBytes();
        std::copy(Case.Patch.begin(), Case.Patch.end(), Bytes.begin() + static_cast<long>(Case.Offset));
        TMemoryStream In(Bytes);
        TUnit Unit;
        Unit.Archive(0, In);
        EXPECT_EQ(Unit.CorrectedUnits, Case.Corrected);
        EXPECT_EQ(Unit.FormatWithUnit(Case.Quantity, Case.Value), Case.Formatted);
        // What the first load made loads again without a correction.
        TMemoryStream Again(Saved(Unit));
        TUnit Reloaded;
        Reloaded.Archive(0, Again);
        EXPECT_TRUE(Reloaded.CorrectedUnits.empty());
        EXPECT_EQ(Saved(Reloaded), Saved(Unit));
    }

    // Decimals are not corrected: formatting clamps them.
    TBytes Bytes = StartStateBytes();
    Bytes[11] = 20;
    TMemoryStream In(Bytes);
    TUnit Unit;
    Unit.Archive(0, In);
    EXPECT_EQ(Unit.ForceDecimals, 20);
    EXPECT_TRUE(Unit.CorrectedUnits.empty());
    EXPECT_EQ(Saved(Unit), Bytes);
}

TEST(Unit, ShortStreamNamesTheField)
{
    TBytes Bytes = StartStateBytes();
    Bytes.pop_back();
    TMemoryStream In(Bytes);
    TUnit Unit;
    try {
        Unit.Archive(0, In);
        FAIL() << "a 99-byte block was accepted";
    } catch (const StreamReadError& Error) {
        EXPECT_EQ(Error.Field, "TUnit.Spare15Factor");
        EXPECT_EQ(Error.Offset, 92u); // 20 Bytes and 9 Doubles before it
    }
}

TEST(Unit, OtherModesMoveNoByteAndTransferIsRefused)
{
    TUnit Unit = StartState();
    TMemoryStream Empty;
    Unit.Archive(2, Empty);
    EXPECT_EQ(Empty.Size(), 0u);

    TBytes Other(100, 0x05);
    TMemoryStream Full(Other);
    Unit.Archive(2, Full);
    Unit.Archive(255, Full);
    EXPECT_EQ(Full.Position(), 0u);
    EXPECT_EQ(Saved(Unit), StartStateBytes());

    TMemoryStream Stream;
    EXPECT_THROW(Unit.WriteTo(Stream), std::logic_error);
    EXPECT_THROW(Unit.ReadFrom(Stream), std::logic_error);
}
