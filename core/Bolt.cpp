#include "Bolt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "BoltRulesEC3.h"

namespace {

// A resistance never falls below this (N), so that a check's ratio stays finite.
constexpr double MinSlipResistance = 1e-8;

bool SameDiameter(double A, double B)
{
    return std::fabs(A - B) <= BoltDiameterTolerance;
}

void RequirePositive(double Value, const char* Operation, const char* What)
{
    if (!(Value > 0))
        throw std::domain_error(std::string(Operation) + ": " + What + " is not positive");
}

} // namespace

double StandardStressArea(double D)
{
    for (const TStressAreaRow& Row : StressAreas)
        if (SameDiameter(D, Row.D))
            return Row.As;
    return std::numbers::pi * D * D / 4;
}

// --- TBoltCoeff -------------------------------------------------------------------------

std::unique_ptr<TBoltCoeff> TBoltCoeff::Create() const
{
    return std::make_unique<TBoltCoeff>();
}

void TBoltCoeff::Archive(uint8_t Mode, TStream& Stream)
{
    ArchiveDouble(Mode, Stream, Value, "TBoltCoeff.Value");
    ArchiveTwoValued(Mode, Stream, Method, "TBoltCoeff.Method");
}

void TBoltCoeff::WriteTo(TStream& Stream)
{
    TBoltCoeff::Archive(1, Stream);
    ArchiveInt(1, Stream, SpareInteger, "TBoltCoeff.SpareInteger");
}

void TBoltCoeff::ReadFrom(TStream& Stream)
{
    TBoltCoeff::Archive(0, Stream);
    ArchiveInt(0, Stream, SpareInteger, "TBoltCoeff.SpareInteger");
}

std::unique_ptr<TBoltCoeff> TMikroCoeffPN90::Create() const
{
    return std::make_unique<TMikroCoeffPN90>();
}

void TMikroCoeffPN90::Archive(uint8_t Mode, TStream& Stream)
{
    TBoltCoeff::Archive(Mode, Stream);
    ArchiveByte(Mode, Stream, SpareByte2, "TMikroCoeffPN90.SpareByte2");
    ArchiveByte(Mode, Stream, SpareByte1, "TMikroCoeffPN90.SpareByte1");
}

std::unique_ptr<TBoltCoeff> TMikroCoeffEC3::Create() const
{
    return std::make_unique<TMikroCoeffEC3>();
}

// --- TBolt ------------------------------------------------------------------------------

TBolt::TBolt(std::unique_ptr<TBoltCoeff> ASlipCoeff)
    : HoleCoeff(std::make_unique<TBoltCoeff>()), SlipCoeff(std::move(ASlipCoeff))
{
}

void TBolt::SetBoltClass(uint8_t Index)
{
    if (Index == ClassIndex)
        return;
    ClassIndex = Index;
    if (Index >= BoltClassCount)
        return;
    const TBoltClassRow Row = BoltClassFor(Index, Diameter);
    Name = Row.Name;
    SetStrengths(Row.Re, Row.Rm);
}

void TBolt::SetDiameter(double D)
{
    if (!std::isfinite(D) || !(D > 0))
        throw std::invalid_argument("TBolt.SetDiameter: the diameter must be a positive finite number");
    Diameter = D;
    for (const TBoltHeadRow& Row : BoltHeads)
        if (SameDiameter(D, Row.D))
        {
            HeadHeight = Row.K;
            WidthAcrossCorners = Row.E;
            WidthAcrossFlats = Row.S;
            break;
        }
    // The strengths of 8.8 change at d = 16: they follow the diameter, not the moment the
    // class was chosen.
    if (ClassIndex == BoltClass88PN90)
    {
        const TBoltClassRow Row = BoltClassFor(ClassIndex, Diameter);
        SetStrengths(Row.Re, Row.Rm);
    }
}

double TBolt::GrossArea() const
{
    return std::numbers::pi * Diameter * Diameter / 4;
}

double TBolt::TabledStressArea()
{
    // A user bolt's As was typed in with it; the table knows nothing of it.
    if (ClassIndex != UserBoltClass)
        AreaS = StandardStressArea(Diameter);
    return AreaS;
}

void TBolt::ArchiveBase(uint8_t Mode, TStream& Stream, bool Gated)
{
    ArchiveDouble(Mode, Stream, Diameter, "TBolt.Diameter");
    ArchiveDouble(Mode, Stream, AreaS, "TBolt.AreaS");
    // Files before version 12 have no head sizes; the bolt keeps the ones it has.
    if (Mode != 0 || !Gated || FileVersion > 11)
    {
        ArchiveDouble(Mode, Stream, HeadHeight, "TBolt.HeadHeight");
        ArchiveDouble(Mode, Stream, WidthAcrossCorners, "TBolt.WidthAcrossCorners");
        ArchiveDouble(Mode, Stream, WidthAcrossFlats, "TBolt.WidthAcrossFlats");
    }
    ArchiveByte(Mode, Stream, SpareByte, "TBolt.SpareByte");
    ArchiveByte(Mode, Stream, ClassIndex, "TBolt.ClassIndex");
    ArchiveTwoValued(Mode, Stream, ShearPart, "TBolt.ShearPart");
    ArchiveString(Mode, Stream, Name, "TBolt.Name");
}

void TBolt::Archive(uint8_t Mode, TStream& Stream)
{
    ArchiveBase(Mode, Stream, true);
    HoleCoeff->Archive(Mode, Stream);
    SlipCoeff->Archive(Mode, Stream);
}

void TBolt::WriteTo(TStream& Stream)
{
    ArchiveBase(1, Stream, false);
    HoleCoeff->WriteTo(Stream);
    SlipCoeff->WriteTo(Stream);
}

void TBolt::ReadFrom(TStream& Stream)
{
    ArchiveBase(0, Stream, false);
    HoleCoeff->ReadFrom(Stream);
    SlipCoeff->ReadFrom(Stream);
}

// --- TBoltPN90 --------------------------------------------------------------------------

TBoltPN90::TBoltPN90() : TBolt(std::make_unique<TMikroCoeffPN90>()) {}

std::unique_ptr<TBolt> TBoltPN90::Create() const
{
    return std::make_unique<TBoltPN90>();
}

double TBoltPN90::HoleDiameter() const
{
    // The bands leave gaps (15, 25, 26, above 45): those sizes get a hole of their own d.
    const double D = Diameter;
    if (D >= 8 && D <= 14)
        return D + 1;
    if (D >= 16 && D <= 24)
        return D + 2;
    if (D >= 27 && D <= 45)
        return D + 3;
    return D;
}

double TBoltPN90::StressArea()
{
    return TabledStressArea();
}

void TBoltPN90::SetStrengths(double Yield, double Tensile)
{
    Re = Yield;
    Rm = Tensile;
}

double TBoltPN90::ShearResistance(uint8_t M)
{
    if (ShearPart == 0)
        return 0.45 * Rm * M * GrossArea();
    const double Thread = 0.45 * Rm * M * StressArea();
    return ClassIndex == 8 ? 0.8 * Thread : Thread;
}

double TBoltPN90::TensionResistance()
{
    const double As = StressArea();
    return std::min(0.65 * Rm * As, 0.85 * Re * As);
}

double TBoltPN90::SlipResistance(uint8_t M, double St)
{
    const double Result = HoleCoeff->Value * SlipCoeff->Value * (TensionResistance() - St) * M;
    return Result < MinSlipResistance ? MinSlipResistance : Result;
}

double TBoltPN90::ShearTensionInteraction(double St, double Sv)
{
    const double Shear = ShearResistance(1);
    const double Tension = TensionResistance();
    RequirePositive(Shear, "TBoltPN90.ShearTensionInteraction", "the shear resistance");
    RequirePositive(Tension, "TBoltPN90.ShearTensionInteraction", "the tension resistance");
    const double V = Sv / Shear;
    const double T = St / Tension;
    return V * V + T * T;
}

void TBoltPN90::Archive(uint8_t Mode, TStream& Stream)
{
    TBolt::Archive(Mode, Stream);
    ArchiveDouble(Mode, Stream, Rm, "TBoltPN90.Rm");
    ArchiveDouble(Mode, Stream, Re, "TBoltPN90.Re");
}

void TBoltPN90::WriteTo(TStream& Stream)
{
    TBolt::WriteTo(Stream);
    ArchiveDouble(1, Stream, Re, "TBoltPN90.Re");
    ArchiveDouble(1, Stream, Rm, "TBoltPN90.Rm");
}

void TBoltPN90::ReadFrom(TStream& Stream)
{
    TBolt::ReadFrom(Stream);
    ArchiveDouble(0, Stream, Re, "TBoltPN90.Re");
    ArchiveDouble(0, Stream, Rm, "TBoltPN90.Rm");
}

// --- TBoltEC3 ---------------------------------------------------------------------------

TBoltEC3::TBoltEC3() : TBolt(std::make_unique<TMikroCoeffEC3>()) {}

std::unique_ptr<TBolt> TBoltEC3::Create() const
{
    return std::make_unique<TBoltEC3>();
}

double TBoltEC3::HoleDiameter() const
{
    return ec3::HoleDiameter(Diameter);
}

double TBoltEC3::StressArea()
{
    return TabledStressArea();
}

void TBoltEC3::SetStrengths(double Yield, double Tensile)
{
    Fyb = Yield;
    Fub = Tensile;
}

double TBoltEC3::ShearFactorAlphaV() const
{
    return ec3::ShearFactorAlphaV(ClassIndex, ShearPart);
}

double TBoltEC3::ShearResistance(uint8_t M, double GammaM2)
{
    RequirePositive(GammaM2, "TBoltEC3.ShearResistance", "gamma_M2");
    const double A = ShearPart == 0 ? GrossArea() : StressArea();
    return ec3::ShearResistance(ShearFactorAlphaV(), M, Fub, A, GammaM2);
}

double TBoltEC3::TensionResistance(double GammaM2)
{
    RequirePositive(GammaM2, "TBoltEC3.TensionResistance", "gamma_M2");
    return ec3::TensionResistance(Fub, StressArea(), GammaM2);
}

double TBoltEC3::PreloadForce()
{
    return ec3::PreloadForce(Fub, StressArea());
}

double TBoltEC3::ShearTensionRatio(double FvEd, double FtEd, double GammaM2)
{
    RequirePositive(GammaM2, "TBoltEC3.ShearTensionRatio", "gamma_M2");
    const double FvRd = ShearResistance(1, GammaM2);
    const double FtRd = TensionResistance(GammaM2);
    RequirePositive(FvRd, "TBoltEC3.ShearTensionRatio", "the shear resistance");
    RequirePositive(FtRd, "TBoltEC3.ShearTensionRatio", "the tension resistance");
    return ec3::ShearTensionRatio(FvEd, FtEd, FvRd, FtRd);
}

double TBoltEC3::SlipResistance(uint8_t N, double GammaM3, double FtEd)
{
    RequirePositive(GammaM3, "TBoltEC3.SlipResistance", "gamma_M3");
    return ec3::SlipResistance(N, HoleCoeff->Value, SlipCoeff->Value, PreloadForce(), FtEd, GammaM3);
}

double TBoltEC3::SlipResistanceSer(uint8_t N, double GammaM3Ser, double FtEdSer)
{
    return SlipResistance(N, GammaM3Ser, FtEdSer);
}

void TBoltEC3::Archive(uint8_t Mode, TStream& Stream)
{
    TBolt::Archive(Mode, Stream);
    ArchiveDouble(Mode, Stream, Fyb, "TBoltEC3.Fyb");
    ArchiveDouble(Mode, Stream, Fub, "TBoltEC3.Fub");
    ArchiveDouble(Mode, Stream, K2, "TBoltEC3.K2");
}

void TBoltEC3::WriteTo(TStream& Stream)
{
    TBolt::WriteTo(Stream);
    ArchiveDouble(1, Stream, Fyb, "TBoltEC3.Fyb");
    ArchiveDouble(1, Stream, Fub, "TBoltEC3.Fub");
}

void TBoltEC3::ReadFrom(TStream& Stream)
{
    TBolt::ReadFrom(Stream);
    ArchiveDouble(0, Stream, Fyb, "TBoltEC3.Fyb");
    ArchiveDouble(0, Stream, Fub, "TBoltEC3.Fub");
}
