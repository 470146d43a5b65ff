// One bolt of a joint (diameter, stress area, property class, shear plane, head sizes) with
// its two coefficients, and the resistance formulas of PN-90/B-03200 and EN 1993-1-8.
// Lengths in mm, areas in mm2, strengths in MPa, forces in N.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "Archive.h"

// --- Coefficients -----------------------------------------------------------------------

// A coefficient of a bolt (the hole coefficient), entered directly (Method 0) or taken from
// the design code's table (Method 1).
class TBoltCoeff : public TArchive
{
public:
    double Value = 1;
    uint8_t Method = 0;
    int32_t SpareInteger = 0;

    TBoltCoeff() = default;
    // A fresh object of the same class with its defaults.
    virtual std::unique_ptr<TBoltCoeff> Create() const;

    // Versioned: Value, Method. Transfer: Value, Method, SpareInteger. A Method other than 0
    // or 1 is refused on reading.
    void Archive(uint8_t Mode, TStream& Stream) override;
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;
};

// The slip coefficient of the contact surfaces under PN-90.
class TMikroCoeffPN90 : public TBoltCoeff
{
public:
    uint8_t SpareByte1 = 0;
    uint8_t SpareByte2 = 0;

    std::unique_ptr<TBoltCoeff> Create() const override;
    // The base's versioned layout, then SpareByte2 and SpareByte1 (in that order). The
    // transfer layout is the base's.
    void Archive(uint8_t Mode, TStream& Stream) override;
};

// The slip factor of the contact surfaces under EN 1993-1-8. Both layouts are the base's.
class TMikroCoeffEC3 : public TBoltCoeff
{
public:
    int32_t SpareInteger2 = 0; // never stored

    std::unique_ptr<TBoltCoeff> Create() const override;
};

// --- Tables -----------------------------------------------------------------------------

struct TBoltClassRow
{
    const char* Name;
    double Rm; // tensile strength (fub)
    double Re; // yield strength (fyb)
};

// Indices 0-9 are the PN-90 property classes, 10-16 those of EN 1993-1-8.
constexpr uint8_t FirstEnBoltClass = 10;
constexpr uint8_t BoltClassCount = 17;
// A bolt the user defined himself (diameter, As and strengths typed in).
constexpr uint8_t UserBoltClass = 17;
// The PN-90 class 8.8, whose strengths depend on the diameter.
constexpr uint8_t BoltClass88PN90 = 7;

constexpr std::array<TBoltClassRow, BoltClassCount> BoltClasses = {{
    {"3.6", 330, 190},  {"4.6", 400, 240},  {"4.8", 420, 340},   {"5.6", 500, 300},
    {"5.8", 520, 420},  {"6.6", 600, 360},  {"6.8", 600, 480},   {"8.8", 830, 660},
    {"10.9", 1040, 940}, {"12.9", 1220, 1100}, {"4.6", 400, 240}, {"4.8", 400, 320},
    {"5.6", 500, 300},  {"5.8", 500, 400},  {"6.8", 600, 480},   {"8.8", 800, 640},
    {"10.9", 1000, 900},
}};

// The row of a property class for a bolt of diameter D: the PN-90 class 8.8 takes 800/640 up
// to d = 16 and 830/660 above. Index must be below BoltClassCount.
constexpr TBoltClassRow BoltClassFor(uint8_t Index, double D)
{
    if (Index == BoltClass88PN90 && !(D > 16))
        return {"8.8", 800, 640};
    return BoltClasses[Index];
}

struct TBoltHeadRow
{
    double D;
    double K; // head height
    double S; // width across flats
    double E; // width across corners
};

// Head and nut sizes of the standard diameters. M30's e is the minimum width across corners
// of the product standard for hexagon head bolts.
constexpr std::array<TBoltHeadRow, 14> BoltHeads = {{
    {8, 5.3, 13, 14.38},   {10, 6.4, 16, 17.77},  {12, 7.5, 18, 20.03},  {14, 9, 21, 23},
    {16, 10, 24, 26.75},   {18, 11.5, 27, 30},    {20, 12.5, 30, 33.53}, {24, 15, 36, 39.98},
    {30, 18.7, 46, 50.85}, {36, 22.5, 55, 60.79}, {42, 26, 65, 71.3},    {48, 30, 75, 82.6},
    {56, 35, 85, 93.56},   {64, 40, 95, 104.86},
}};

struct TStressAreaRow
{
    double D;
    double As;
};

// Tensile stress areas of the standard metric coarse threads.
constexpr std::array<TStressAreaRow, 16> StressAreas = {{
    {8, 36.6},  {10, 58},   {12, 84.3}, {14, 115},  {16, 157},  {18, 192},   {20, 245},   {22, 303},
    {24, 353},  {27, 459},  {30, 561},  {36, 817},  {42, 1121}, {48, 1473},  {56, 2030},  {64, 2676},
}};

// A diameter matches a table row when it lies within this of it (mm).
constexpr double BoltDiameterTolerance = 1e-8;

// The stress area of the table for D, or pi*D^2/4 for a size the table lacks.
double StandardStressArea(double D);

// --- Bolt -------------------------------------------------------------------------------

class TBolt : public TArchive
{
public:
    double Diameter = 10;
    double AreaS = 58;
    uint8_t ClassIndex = 1;
    std::string Name = "4.6";
    uint8_t SpareByte = 0;
    uint8_t ShearPart = 0; // 0 unthreaded shank in the shear plane, 1 thread
    std::unique_ptr<TBoltCoeff> HoleCoeff;
    std::unique_ptr<TBoltCoeff> SlipCoeff; // a TMikroCoeffPN90 or a TMikroCoeffEC3
    double HeadHeight = 6.4;          // k
    double WidthAcrossCorners = 17.77; // e
    double WidthAcrossFlats = 16;      // s

    // A fresh object of the same class with its defaults and new coefficients of its code.
    virtual std::unique_ptr<TBolt> Create() const = 0;

    // d0 of the design code.
    virtual double HoleDiameter() const = 0;
    // The tabled stress area of the diameter, also stored into AreaS; a user bolt
    // (ClassIndex 17) keeps and returns its own AreaS.
    virtual double StressArea() = 0;
    // Nothing when Index equals ClassIndex. Otherwise stores it and, for an index of the
    // table, sets Name and the two strengths (8.8 of PN-90 by the current diameter). An index
    // outside the table changes only ClassIndex.
    virtual void SetBoltClass(uint8_t Index);

    // Stores d and, for a tabled diameter, k, e and s; other diameters keep the head sizes.
    // AreaS is left alone. A bolt of the PN-90 class 8.8 re-takes the strengths of its new
    // diameter. A non-finite or non-positive D throws std::invalid_argument.
    void SetDiameter(double D);
    // pi*d^2/4.
    double GrossArea() const;

    // The two strengths under the names of either code: Re/Rm of PN-90, fyb/fub of EN.
    virtual double YieldStrength() const = 0;
    virtual double TensileStrength() const = 0;
    virtual void SetStrengths(double Yield, double Tensile) = 0;

    // Diameter, AreaS, k, e, s (read only when FileVersion > 11, else kept), SpareByte,
    // ClassIndex, ShearPart, Name, then the two coefficients' own layouts. The code classes
    // append their strengths.
    void Archive(uint8_t Mode, TStream& Stream) override;
    // The same base fields without gates and the coefficients' transfer layouts; the code
    // classes append their yield strength, then their tensile strength.
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;

protected:
    explicit TBolt(std::unique_ptr<TBoltCoeff> ASlipCoeff);
    // The table rule of StressArea shared by both codes.
    double TabledStressArea();

private:
    void ArchiveBase(uint8_t Mode, TStream& Stream, bool Gated);
};

class TBoltPN90 : public TBolt
{
public:
    double Re = 240;
    double Rm = 400;
    uint8_t LoadType = 0; // 0 static, 1 dynamic; set by the input frame, never stored

    TBoltPN90();
    std::unique_ptr<TBolt> Create() const override;

    // d + 1 for 8 <= d <= 14, d + 2 for 16 <= d <= 24, d + 3 for 27 <= d <= 45, d otherwise
    // (the sizes between the bands keep d).
    double HoleDiameter() const override;
    double StressArea() override;

    double YieldStrength() const override { return Re; }
    double TensileStrength() const override { return Rm; }
    void SetStrengths(double Yield, double Tensile) override;

    // 0.45 * Rm * M * A: A the gross area with the shank in the shear plane, the stress area
    // with the thread (and then 0.8 more for class 10.9).
    double ShearResistance(uint8_t M);
    // min(0.65 * Rm * As, 0.85 * Re * As).
    double TensionResistance();
    // alpha_s * mu * (TensionResistance - St) * M, never below 1e-8.
    double SlipResistance(uint8_t M, double St);
    // (Sv / ShearResistance(1))^2 + (St / TensionResistance)^2: PN-90's own rule for a bolt
    // in shear and tension. The bolt group's check of the same name uses this. A zero
    // resistance throws std::domain_error.
    double ShearTensionInteraction(double St, double Sv);

    // Versioned: base, Rm, Re. Transfer: base, Re, Rm.
    void Archive(uint8_t Mode, TStream& Stream) override;
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;
};

class TBoltEC3 : public TBolt
{
public:
    double K2 = 0.9; // stored, not used by the formulas
    double Fyb = 240;
    double Fub = 400;

    TBoltEC3();
    std::unique_ptr<TBolt> Create() const override;

    // d + 1 below 12, d + 2 below 24, d + 3 from 24.
    double HoleDiameter() const override;
    double StressArea() override;

    double YieldStrength() const override { return Fyb; }
    double TensileStrength() const override { return Fub; }
    void SetStrengths(double Yield, double Tensile) override;

    // alpha_v: 0.5 with the thread in the shear plane for the classes 4.8, 5.8, 6.8, 10.9
    // (either standard's index) and 12.9; 0.6 otherwise.
    double ShearFactorAlphaV() const;
    // alpha_v * M * fub * A / gamma_M2 (A gross with the shank, stress area with the thread).
    double ShearResistance(uint8_t M, double GammaM2);
    // 0.9 * fub * As / gamma_M2.
    double TensionResistance(double GammaM2);
    // 0.7 * fub * As.
    double PreloadForce();
    // Fv,Ed / Fv,Rd + Ft,Ed / (1.4 * Ft,Rd), linear. A zero resistance or a gamma_M2 that
    // is not positive throws std::domain_error.
    double ShearTensionRatio(double FvEd, double FtEd, double GammaM2);
    // N * ks * mu * (PreloadForce - 0.8 * FtEd) / gamma_M3, never below 1e-8. A gamma_M3
    // that is not positive throws std::domain_error.
    double SlipResistance(uint8_t N, double GammaM3, double FtEd);
    // The same at the serviceability limit state.
    double SlipResistanceSer(uint8_t N, double GammaM3Ser, double FtEdSer);

    // Versioned: base, Fyb, Fub, K2. Transfer: base, Fyb, Fub.
    void Archive(uint8_t Mode, TStream& Stream) override;
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;
};
