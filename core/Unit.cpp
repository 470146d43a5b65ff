#include "Unit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "Numbers.h"

std::unique_ptr<TUnit> Units;

namespace {

// One row of a unit table: the label's unit name and the multiplier from the internal unit.
struct TUnitRow
{
    const char* Name;
    double Factor;
};

constexpr std::array<TUnitRow, 3> LengthUnits{{{"mm", 1}, {"cm", 0.1}, {"m", 0.001}}};
constexpr std::array<TUnitRow, 3> AreaUnits{{{"mm", 1}, {"cm", 0.01}, {"m", 1e-6}}};
constexpr std::array<TUnitRow, 4> ForceUnits{{{"N", 1}, {"daN", 0.1}, {"kN", 0.001}, {"MN", 1e-6}}};
constexpr std::array<TUnitRow, 12> MomentUnits{{{"Nmm", 1},
                                                {"Ncm", 0.1},
                                                {"Nm", 0.001},
                                                {"daNmm", 0.1},
                                                {"daNcm", 0.01},
                                                {"daNm", 1e-4},
                                                {"kNmm", 0.001},
                                                {"kNcm", 1e-4},
                                                {"kNm", 1e-6},
                                                {"MNmm", 1e-6},
                                                {"MNcm", 1e-7},
                                                {"MNm", 1e-9}}};
// The internal stress unit is MPa.
constexpr std::array<TUnitRow, 4> StressUnits{
    {{"Pa", 1000000}, {"kPa", 1000}, {"MPa", 1}, {"GPa", 0.001}}};
constexpr std::array<TUnitRow, 3> AngleUnits{
    {{"Deg", 1}, {"Rad", std::numbers::pi / 180}, {"Gra", 400.0 / 360.0}}};
// Second moments (mm4 -> unit^4) and section moduli (mm3 -> unit^3) share the unit names.
constexpr std::array<const char*, 3> SectionNames{"mm", "cm", "m"};
constexpr std::array<double, 3> InertiaFactors{1, 1e-4, 1e-12};
constexpr std::array<double, 3> ModulusFactors{1, 0.001, 1e-9};

template <size_t N>
const char* NameOf(const std::array<TUnitRow, N>& Table, uint8_t Selector)
{
    return Selector < N ? Table[Selector].Name : "";
}

// Stores a changed selector and takes its factor; an out-of-table selector keeps the factor.
template <size_t N>
void Select(const std::array<TUnitRow, N>& Table, uint8_t Selector, uint8_t& Unit, double& Factor)
{
    if (Selector == Unit)
        return;
    Unit = Selector;
    if (Selector < N)
        Factor = Table[Selector].Factor;
}

constexpr uint8_t MaxDecimals = 15;

bool SameFactor(double Stored, double Expected)
{
    return std::abs(Stored - Expected) <= 1e-9 * std::abs(Expected);
}

// One unit of a loaded file put right: true when the selector or the factor was changed.
template <size_t N>
bool Match(const std::array<TUnitRow, N>& Table, uint8_t Default, uint8_t& Unit, double& Factor)
{
    bool Changed = false;
    if (Unit >= N) {
        Unit = Default;
        Changed = true;
    }
    if (!SameFactor(Factor, Table[Unit].Factor)) {
        Factor = Table[Unit].Factor;
        Changed = true;
    }
    return Changed;
}

} // namespace

TUnit::TUnit()
{
    // The factors start at 1 by their initialisers; ResetDefaults sets them again anyway.
    ResetDefaults();
}

void TUnit::ResetDefaults()
{
    AreaUnit = LengthUnit = ForceUnit = MomentUnit = 0;
    StressUnit = 2;
    AngleUnit = InertiaUnit = SpareUnit = Spare15Unit = 0;
    for (uint8_t* Decimals : {&AreaDecimals, &InertiaDecimals, &SectionDecimals, &LengthDecimals,
                              &ForceDecimals, &MomentDecimals, &StressDecimals, &RatioDecimals,
                              &SpareDecimals, &AngleDecimals, &Spare15Decimals, &Spare14Decimals})
        *Decimals = 2;
    for (double* Factor : {&ForceFactor, &MomentFactor, &StressFactor, &LengthFactor, &AreaFactor,
                           &InertiaFactor, &ModulusFactor, &Spare14Factor, &Spare15Factor, &AngleFactor})
        *Factor = 1;
    // The selectors are 0 by now, so these two take effect.
    SetForceUnit(2);
    SetMomentUnit(8);
}

void TUnit::SetLengthUnit(uint8_t Selector) { Select(LengthUnits, Selector, LengthUnit, LengthFactor); }
void TUnit::SetAreaUnit(uint8_t Selector) { Select(AreaUnits, Selector, AreaUnit, AreaFactor); }
void TUnit::SetForceUnit(uint8_t Selector) { Select(ForceUnits, Selector, ForceUnit, ForceFactor); }
void TUnit::SetMomentUnit(uint8_t Selector) { Select(MomentUnits, Selector, MomentUnit, MomentFactor); }
void TUnit::SetStressUnit(uint8_t Selector) { Select(StressUnits, Selector, StressUnit, StressFactor); }
void TUnit::SetAngleUnit(uint8_t Selector) { Select(AngleUnits, Selector, AngleUnit, AngleFactor); }

void TUnit::SetInertiaUnit(uint8_t Selector)
{
    if (Selector == InertiaUnit)
        return;
    InertiaUnit = Selector;
    if (Selector < InertiaFactors.size())
        InertiaFactor = InertiaFactors[Selector];
}

void TUnit::SetSectionUnit(uint8_t Selector)
{
    if (Selector == SectionUnit)
        return;
    SectionUnit = Selector;
    if (Selector < InertiaFactors.size()) {
        InertiaFactor = InertiaFactors[Selector];
        ModulusFactor = ModulusFactors[Selector];
    }
}

std::string TUnit::FormatValue(uint8_t Quantity, double Value) const
{
    double Factor = 1;
    uint8_t Decimals = 0;
    switch (Quantity) {
    case qDimension:
    case qLength: Factor = LengthFactor, Decimals = LengthDecimals; break;
    case qArea: Factor = AreaFactor, Decimals = AreaDecimals; break;
    case qInertia: Factor = InertiaFactor, Decimals = SectionDecimals; break;
    case qModulus: Factor = ModulusFactor, Decimals = SectionDecimals; break;
    case qRatio:
    case qFactor:
    case qPercent: Decimals = RatioDecimals; break;
    case qForce: Factor = ForceFactor, Decimals = ForceDecimals; break;
    case qMoment: Factor = MomentFactor, Decimals = MomentDecimals; break;
    case qStress: Factor = StressFactor, Decimals = StressDecimals; break;
    case qCount: Decimals = 0; break;
    case qAngle: Factor = AngleFactor, Decimals = AngleDecimals; break;
    case qSpare14: Factor = Spare14Factor, Decimals = Spare14Decimals; break;
    case qSpare15: Factor = Spare15Factor, Decimals = Spare15Decimals; break;
    default: return "";
    }
    return FormatFixed(Value * Factor, std::min(Decimals, MaxDecimals));
}

TUnit::TLabelParts TUnit::LabelParts(uint8_t Quantity) const
{
    switch (Quantity) {
    case qDimension:
    case qLength: return {NameOf(LengthUnits, LengthUnit), 1};
    case qArea: return {NameOf(AreaUnits, AreaUnit), 2};
    case qInertia: return {SectionUnit < SectionNames.size() ? SectionNames[SectionUnit] : "", 4};
    case qModulus: return {SectionUnit < SectionNames.size() ? SectionNames[SectionUnit] : "", 3};
    case qForce: return {NameOf(ForceUnits, ForceUnit), 1};
    case qMoment: return {NameOf(MomentUnits, MomentUnit), 1};
    case qStress: return {NameOf(StressUnits, StressUnit), 1};
    case qAngle: return {NameOf(AngleUnits, AngleUnit), 1};
    case qSpare15: return {NameOf(AreaUnits, Spare15Unit), 2};
    default: return {};
    }
}

std::string TUnit::UnitLabel(uint8_t Quantity) const
{
    const TLabelParts Parts = LabelParts(Quantity);
    if (*Parts.Name == '\0')
        return "";
    std::string Label = std::string("[") + Parts.Name;
    if (Parts.Power != 1)
        Label += std::to_string(Parts.Power);
    return Label + "]";
}

std::string TUnit::UnitLabelHtml(uint8_t Quantity) const
{
    std::string Label;
    if (Quantity == qPercent) {
        Label = "[%]";
    } else {
        const TLabelParts Parts = LabelParts(Quantity);
        if (*Parts.Name == '\0')
            return "";
        Label = std::string("[") + Parts.Name;
        if (Parts.Power != 1)
            Label += "{^" + std::to_string(Parts.Power) + "}";
        Label += "]";
    }
    return "<span style=\"font-family:Times New Roman\"><i>" + Label + "</i></span>";
}

std::string TUnit::FormatWithUnit(uint8_t Quantity, double Value) const
{
    return FormatValue(Quantity, Value) + UnitLabel(Quantity);
}

std::string TUnit::FormatWithUnitHtml(uint8_t Quantity, double Value) const
{
    return FormatValue(Quantity, Value) + UnitLabelHtml(Quantity);
}

void TUnit::Archive(uint8_t Mode, TStream& Stream)
{
    ArchiveByte(Mode, Stream, LengthUnit, "TUnit.LengthUnit");
    ArchiveByte(Mode, Stream, AreaUnit, "TUnit.AreaUnit");
    ArchiveByte(Mode, Stream, ForceUnit, "TUnit.ForceUnit");
    ArchiveByte(Mode, Stream, MomentUnit, "TUnit.MomentUnit");
    ArchiveByte(Mode, Stream, StressUnit, "TUnit.StressUnit");
    ArchiveByte(Mode, Stream, AngleUnit, "TUnit.AngleUnit");
    ArchiveByte(Mode, Stream, SectionUnit, "TUnit.SectionUnit");
    ArchiveByte(Mode, Stream, SpareUnit, "TUnit.SpareUnit");
    ArchiveByte(Mode, Stream, Spare15Unit, "TUnit.Spare15Unit");
    ArchiveByte(Mode, Stream, LengthDecimals, "TUnit.LengthDecimals");
    ArchiveByte(Mode, Stream, AreaDecimals, "TUnit.AreaDecimals");
    ArchiveByte(Mode, Stream, ForceDecimals, "TUnit.ForceDecimals");
    ArchiveByte(Mode, Stream, MomentDecimals, "TUnit.MomentDecimals");
    ArchiveByte(Mode, Stream, StressDecimals, "TUnit.StressDecimals");
    ArchiveByte(Mode, Stream, RatioDecimals, "TUnit.RatioDecimals");
    ArchiveByte(Mode, Stream, SpareDecimals, "TUnit.SpareDecimals");
    ArchiveByte(Mode, Stream, AngleDecimals, "TUnit.AngleDecimals");
    ArchiveByte(Mode, Stream, SectionDecimals, "TUnit.SectionDecimals");
    ArchiveByte(Mode, Stream, Spare14Decimals, "TUnit.Spare14Decimals");
    ArchiveByte(Mode, Stream, Spare15Decimals, "TUnit.Spare15Decimals");
    ArchiveDouble(Mode, Stream, LengthFactor, "TUnit.LengthFactor");
    ArchiveDouble(Mode, Stream, AreaFactor, "TUnit.AreaFactor");
    ArchiveDouble(Mode, Stream, ForceFactor, "TUnit.ForceFactor");
    ArchiveDouble(Mode, Stream, MomentFactor, "TUnit.MomentFactor");
    ArchiveDouble(Mode, Stream, StressFactor, "TUnit.StressFactor");
    ArchiveDouble(Mode, Stream, AngleFactor, "TUnit.AngleFactor");
    ArchiveDouble(Mode, Stream, InertiaFactor, "TUnit.InertiaFactor");
    ArchiveDouble(Mode, Stream, ModulusFactor, "TUnit.ModulusFactor");
    ArchiveDouble(Mode, Stream, Spare14Factor, "TUnit.Spare14Factor");
    ArchiveDouble(Mode, Stream, Spare15Factor, "TUnit.Spare15Factor");
    if (Mode == 0)
        CorrectedUnits = MatchFactorsToSelectors();
}

std::vector<std::string> TUnit::MatchFactorsToSelectors()
{
    // The defaults of ResetDefaults.
    std::vector<std::string> Corrected;
    if (Match(LengthUnits, 0, LengthUnit, LengthFactor))
        Corrected.push_back(UnitLabel(qLength));
    if (Match(AreaUnits, 0, AreaUnit, AreaFactor))
        Corrected.push_back(UnitLabel(qArea));
    if (Match(ForceUnits, 2, ForceUnit, ForceFactor))
        Corrected.push_back(UnitLabel(qForce));
    if (Match(MomentUnits, 8, MomentUnit, MomentFactor))
        Corrected.push_back(UnitLabel(qMoment));
    if (Match(StressUnits, 2, StressUnit, StressFactor))
        Corrected.push_back(UnitLabel(qStress));
    if (Match(AngleUnits, 0, AngleUnit, AngleFactor))
        Corrected.push_back(UnitLabel(qAngle));
    bool Section = false;
    if (SectionUnit >= SectionNames.size()) {
        SectionUnit = 0;
        Section = true;
    }
    for (auto [Factor, Expected] : {std::pair{&InertiaFactor, InertiaFactors[SectionUnit]},
                                    std::pair{&ModulusFactor, ModulusFactors[SectionUnit]}})
        if (!SameFactor(*Factor, Expected)) {
            *Factor = Expected;
            Section = true;
        }
    if (Section) {
        Corrected.push_back(UnitLabel(qInertia));
        Corrected.push_back(UnitLabel(qModulus));
    }
    return Corrected;
}
