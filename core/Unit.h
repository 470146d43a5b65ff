// Units of measure: every calculation runs in fixed internal units (mm, mm2, mm4, mm3, N,
// N·mm, MPa, degrees); TUnit turns an internal value into text in the unit and with the
// decimals the user chose for its quantity, for the dialogs and for the report.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Archive.h"

// The Byte by which every value is formatted and labelled. The formatting operations take
// any Byte: 12, 13 and values above 16 format and label as empty text.
enum TQuantity : uint8_t
{
    qDimension = 0,
    qLength = 1,
    qArea = 2,
    qInertia = 3,
    qModulus = 4,
    qRatio = 5,
    qForce = 6,
    qMoment = 7,
    qStress = 8,
    qCount = 9,
    qFactor = 10,
    qAngle = 11,
    qSpare14 = 14,
    qSpare15 = 15,
    qPercent = 16,
};

class TUnit : public TArchive
{
public:
    // All factors 1, then the defaults of ResetDefaults.
    TUnit();

    // mm, mm2, kN, kNm, MPa, degrees and two decimals everywhere. SectionUnit is left as it
    // is, and its two factors are set to 1 with the others.
    void ResetDefaults();

    // Each stores a different selector and takes its factor from the unit table; a selector
    // outside the table is stored, keeps the factor and labels as empty text. An unchanged
    // selector does nothing, so a factor loaded from a file stays until the user picks again.
    void SetLengthUnit(uint8_t Selector);
    void SetAreaUnit(uint8_t Selector);
    void SetForceUnit(uint8_t Selector);
    void SetMomentUnit(uint8_t Selector);
    void SetStressUnit(uint8_t Selector);
    void SetAngleUnit(uint8_t Selector);
    // The factor of second moments only; their label follows SectionUnit.
    void SetInertiaUnit(uint8_t Selector);
    // The labels of second moments and section moduli, and both their factors.
    void SetSectionUnit(uint8_t Selector);

    // Value x factor in fixed point with the quantity's decimals (at most 15 are used).
    std::string FormatValue(uint8_t Quantity, double Value) const;
    // "[kN]", "[cm4]"; empty for quantities without a label and out-of-table selectors.
    std::string UnitLabel(uint8_t Quantity) const;
    // The same label in the report's formula mark-up, powers as superscripts, in an italic
    // Times New Roman span.
    std::string UnitLabelHtml(uint8_t Quantity) const;
    std::string FormatWithUnit(uint8_t Quantity, double Value) const;
    std::string FormatWithUnitHtml(uint8_t Quantity, double Value) const;

    // 100 bytes without InertiaUnit and InertiaDecimals. A load restores the fields as stored
    // and calls no setter; then MatchFactorsToSelectors puts right what the file got wrong.
    void Archive(uint8_t Mode, TStream& Stream) override;

    // The selector is what the user sees, and its factor follows from it: a factor that is
    // not its selector's factor (to a relative 1e-9) is set to it, and a selector outside its
    // table is set to the default unit with that unit's factor. SectionUnit governs both the
    // second-moment and the modulus factor. The spare units are left alone. Returns the
    // labels of the units that were corrected ("[kN]", "[cm4]"), in the order of the file.
    std::vector<std::string> MatchFactorsToSelectors();
    // What the last load corrected (see MatchFactorsToSelectors); not stored.
    std::vector<std::string> CorrectedUnits;

    // Multipliers from the internal unit to the chosen one.
    double ForceFactor = 1;
    double MomentFactor = 1;
    double StressFactor = 1;
    double LengthFactor = 1;
    double AreaFactor = 1;
    double InertiaFactor = 1;
    double ModulusFactor = 1;
    double Spare14Factor = 1;
    double Spare15Factor = 1;
    double AngleFactor = 1;

    // Kept as written (the preferences dialog writes them directly); formatting clamps to 15.
    // InertiaDecimals is only shown by the preferences dialog; qInertia uses SectionDecimals.
    uint8_t AreaDecimals = 2;
    uint8_t InertiaDecimals = 2;
    uint8_t SectionDecimals = 2;
    uint8_t LengthDecimals = 2;
    uint8_t ForceDecimals = 2;
    uint8_t MomentDecimals = 2;
    uint8_t StressDecimals = 2;
    uint8_t RatioDecimals = 2;
    uint8_t SpareDecimals = 2;
    uint8_t AngleDecimals = 2;
    uint8_t Spare15Decimals = 2;
    uint8_t Spare14Decimals = 2;

    // Selectors of the unit tables. Spare15Unit uses the area table and has no setter.
    uint8_t AreaUnit = 0;
    uint8_t LengthUnit = 0;
    uint8_t ForceUnit = 0;
    uint8_t MomentUnit = 0;
    uint8_t StressUnit = 0;
    uint8_t AngleUnit = 0;
    uint8_t InertiaUnit = 0;
    uint8_t SectionUnit = 0;
    uint8_t SpareUnit = 0;
    uint8_t Spare15Unit = 0;

private:
    // The unit name with its power, e.g. {"cm", 4}; an empty name for no label.
    struct TLabelParts
    {
        const char* Name = "";
        int Power = 1;
    };
    TLabelParts LabelParts(uint8_t Quantity) const;
};

// The one instance of the program; the main window creates it at start.
extern std::unique_ptr<TUnit> Units;
