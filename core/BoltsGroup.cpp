#include "BoltsGroup.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "BoltRulesEC3.h"
#include "Numbers.h"

namespace {

// Floors of the resistances, so that a check's ratio stays finite.
constexpr double MinBearingPN90 = 1e-9;

[[noreturn]] void ThrowDomain(const char* Operation, const std::string& What)
{
    throw std::domain_error(std::string(Operation) + ": " + What);
}

double Divide(double Numerator, double Denominator, const char* Operation, const char* What)
{
    if (Denominator == 0 || !std::isfinite(Denominator))
        ThrowDomain(Operation, std::string(What) + " is zero");
    return Numerator / Denominator;
}

void RequirePositive(double Value, const char* Operation, const char* What)
{
    if (!(Value > 0) || !std::isfinite(Value))
        ThrowDomain(Operation, std::string(What) + " is not a positive number");
}

// Sum of the squared distances from the centre of Count lines Spacing apart.
double SumSquaresAboutCentre(int Count, double Spacing)
{
    const double Middle = (Count - 1) / 2.0;
    double Sum = 0;
    for (int i = 0; i < Count; ++i)
    {
        const double Distance = (i - Middle) * Spacing;
        Sum += Distance * Distance;
    }
    return Sum;
}

bool IsPositiveFinite(double Value)
{
    return std::isfinite(Value) && Value > 0;
}

} // namespace

std::string TBoltsGroupFault::Message() const
{
    return "TBoltsGroup." + Field + " = " + FloatToStr(Value) + ": " + Reason;
}

// --- TBoltsGroup ------------------------------------------------------------------------

TBoltsGroup::TBoltsGroup(std::unique_ptr<TBolt> ABolt) : Bolt(std::move(ABolt)) {}

void TBoltsGroup::SetRows(uint16_t Value)
{
    if (Value == 0)
        throw std::invalid_argument("TBoltsGroup.SetRows: a group has at least one row");
    Rows = Value;
}

void TBoltsGroup::SetCols(uint16_t Value)
{
    if (Value == 0)
        throw std::invalid_argument("TBoltsGroup.SetCols: a group has at least one column");
    Cols = Value;
}

std::vector<TBoltsGroupFault> TBoltsGroup::Validate() const
{
    std::vector<TBoltsGroupFault> Faults;
    if (Rows == 0)
        Faults.push_back({"Rows", 0, "a group has at least one row"});
    if (Cols == 0)
        Faults.push_back({"Cols", 0, "a group has at least one column"});
    if (!Bolt)
        Faults.push_back({"Bolt", 0, "the group has no bolt"});
    else if (!IsPositiveFinite(Bolt->Diameter))
        Faults.push_back({"Bolt.Diameter", Bolt->Diameter, "the diameter must be a positive number"});
    if (Rows > 1 && !IsPositiveFinite(RowSpacing))
        Faults.push_back({"RowSpacing", RowSpacing, "rows must be spaced apart"});
    if (Cols > 1 && !IsPositiveFinite(ColumnSpacing))
        Faults.push_back({"ColumnSpacing", ColumnSpacing, "columns must be spaced apart"});
    if (!IsPositiveFinite(EndDistance))
        Faults.push_back({"EndDistance", EndDistance, "the end distance must be a positive number"});
    if (!IsPositiveFinite(EdgeDistance))
        Faults.push_back({"EdgeDistance", EdgeDistance, "the edge distance must be a positive number"});
    return Faults;
}

double TBoltsGroup::BoltDiameter(const char* Operation) const
{
    if (!Bolt)
        ThrowDomain(Operation, "the group has no bolt");
    RequirePositive(Bolt->Diameter, Operation, "the bolt diameter");
    return Bolt->Diameter;
}

double TBoltsGroup::BoltHoleDiameter(const char* Operation) const
{
    if (!Bolt)
        ThrowDomain(Operation, "the group has no bolt");
    const double D0 = Bolt->HoleDiameter();
    RequirePositive(D0, Operation, "the hole diameter");
    return D0;
}

double TBoltsGroup::Count(const char* Operation) const
{
    const int64_t N = BoltCount();
    if (N == 0)
        ThrowDomain(Operation, "the group has no bolts (Rows or Cols is 0)");
    return double(N);
}

double TBoltsGroup::ForcePerBolt(double F) const
{
    return F / Count("TBoltsGroup.ForcePerBolt");
}

double TBoltsGroup::SumSquaresX() const
{
    if (ArrayKind != 0 || Cols <= 1)
        return 0;
    return Rows * SumSquaresAboutCentre(Cols, ColumnSpacing);
}

double TBoltsGroup::SumSquaresZ() const
{
    if (ArrayKind != 0 || Rows <= 1)
        return 0;
    return Cols * SumSquaresAboutCentre(Rows, RowSpacing);
}

double TBoltsGroup::SumSquaresFrom(double X0) const
{
    double Sum = 0;
    for (int i = 0; i < Rows; ++i)
    {
        const double Distance = X0 + i * RowSpacing;
        Sum += Distance * Distance;
    }
    return Sum;
}

double TBoltsGroup::RowForceFromMoment(double M, double Z, double X0) const
{
    return Divide(M * Z, SumSquaresFrom(X0), "TBoltsGroup.RowForceFromMoment", "the sum of squared lever arms");
}

double TBoltsGroup::TorsionForce(double M, double R) const
{
    // A staggered array has no polar sum of its own here: it takes no torsion share.
    if (ArrayKind != 0 || (Rows == 1 && Cols == 1))
        return 0;
    return Divide(M * R, SumSquaresX() + SumSquaresZ(), "TBoltsGroup.TorsionForce",
                  "the polar sum of squared distances");
}

double TBoltsGroup::MaxBoltForce(double Fx, double Fz, double M) const
{
    const double N = Count("TBoltsGroup.MaxBoltForce");
    // Real halves: with an even count the corner bolt lies half a spacing off a line.
    const double ZMax = (Rows - 1) / 2.0 * RowSpacing;
    const double XMax = (Cols - 1) / 2.0 * ColumnSpacing;
    const double Horizontal = std::fabs(Fx) / N + std::fabs(TorsionForce(M, ZMax));
    const double Vertical = std::fabs(Fz) / N + std::fabs(TorsionForce(M, XMax));
    return std::sqrt(Horizontal * Horizontal + Vertical * Vertical);
}

double TBoltsGroup::NetTensionArea(double Edge, double T) const
{
    // Edge already spans every column, so no column spacing is added here.
    return T * (Edge - (Cols - 0.5) * BoltHoleDiameter("TBoltsGroup.NetTensionArea"));
}

double TBoltsGroup::NetShearArea(double L, double T) const
{
    return T * (L - BoltHoleDiameter("TBoltsGroup.NetShearArea") * (Rows - 0.5));
}

void TBoltsGroup::ArchiveFields(uint8_t Mode, TStream& Stream, bool Gated)
{
    auto ArchiveCount = [&](uint16_t& Value, const char* Field, const char* What) {
        if (Mode != 0)
        {
            ArchiveWord(Mode, Stream, Value, Field);
            return;
        }
        const uint64_t Offset = Stream.Position();
        const uint16_t Read = ReadWord(Stream, Field);
        if (Read == 0)
            throw StreamReadError(Stream.Name(), Offset, Field, std::string("a bolt group has at least one ") + What);
        Value = Read;
    };
    ArchiveCount(Rows, "TBoltsGroup.Rows", "row");
    ArchiveCount(Cols, "TBoltsGroup.Cols", "column");
    ArchiveDouble(Mode, Stream, ColumnSpacing, "TBoltsGroup.ColumnSpacing");
    ArchiveDouble(Mode, Stream, RowSpacing, "TBoltsGroup.RowSpacing");
    ArchiveDouble(Mode, Stream, EdgeDistance, "TBoltsGroup.EdgeDistance");
    ArchiveDouble(Mode, Stream, EndDistance, "TBoltsGroup.EndDistance");
    ArchiveTwoValued(Mode, Stream, ArrayKind, "TBoltsGroup.ArrayKind");
    // Files before version 4 know no full pin, files before version 22 neither centring
    // switch: those fields take False (and 0), whatever the object held.
    if (Mode == 0 && Gated && FileVersion < 4)
        IsFullPinned = false;
    else
        ArchiveBool(Mode, Stream, IsFullPinned, "TBoltsGroup.IsFullPinned");
    if (Mode == 0 && Gated && FileVersion < 22)
    {
        IsEqualSpacingV = false;
        SpareFlag = 0;
    }
    else
    {
        ArchiveBool(Mode, Stream, IsEqualSpacingV, "TBoltsGroup.IsEqualSpacingV");
        ArchiveByte(Mode, Stream, SpareFlag, "TBoltsGroup.SpareFlag");
    }
}

void TBoltsGroup::Archive(uint8_t Mode, TStream& Stream)
{
    if (Mode != 0 && Mode != 1)
        return;
    if (!Bolt)
        throw std::logic_error("TBoltsGroup.Archive: the group has no bolt");
    Bolt->Archive(Mode, Stream);
    ArchiveFields(Mode, Stream, true);
}

void TBoltsGroup::WriteTo(TStream& Stream)
{
    if (!Bolt)
        throw std::logic_error("TBoltsGroup.WriteTo: the group has no bolt");
    Bolt->WriteTo(Stream);
    ArchiveFields(1, Stream, false);
}

void TBoltsGroup::ReadFrom(TStream& Stream)
{
    if (!Bolt)
        throw std::logic_error("TBoltsGroup.ReadFrom: the group has no bolt");
    Bolt->ReadFrom(Stream);
    ArchiveFields(0, Stream, false);
}

// --- TBoltsGroupPN90 --------------------------------------------------------------------

TBoltsGroupPN90::TBoltsGroupPN90() : TBoltsGroup(std::make_unique<TBoltPN90>()) {}

std::unique_ptr<TBoltsGroup> TBoltsGroupPN90::Create() const
{
    return std::make_unique<TBoltsGroupPN90>();
}

TBoltPN90& TBoltsGroupPN90::CodeBolt() const
{
    auto* Code = dynamic_cast<TBoltPN90*>(Bolt.get());
    if (!Code)
        throw std::logic_error("TBoltsGroupPN90: the group's bolt is not a PN-90 bolt");
    return *Code;
}

double TBoltsGroupPN90::ShearTensionInteraction(double St, double Sv) const
{
    const char* Operation = "TBoltsGroupPN90.ShearTensionInteraction";
    TBoltPN90& B = CodeBolt();
    const double Shear = Divide(Sv, B.ShearResistance(1), Operation, "the shear resistance");
    const double Tension = Divide(St, B.TensionResistance(), Operation, "the tension resistance");
    return Shear * Shear + Tension * Tension;
}

double TBoltsGroupPN90::BearingFactor(double A1) const
{
    const double D = BoltDiameter("TBoltsGroupPN90.BearingFactor");
    const double ByEnd = std::min(A1 / D, 2.5);
    if (Rows == 1 && Cols == 1)
        return ByEnd;
    const double S = Rows < 2 ? ColumnSpacing : Cols < 2 ? RowSpacing : std::min(ColumnSpacing, RowSpacing);
    return std::min(ByEnd, S / D - 0.75);
}

double TBoltsGroupPN90::BearingFactorX(double E) const
{
    const double D = BoltDiameter("TBoltsGroupPN90.BearingFactorX");
    const double ByEdge = std::min(E / D, 2.5);
    return Cols >= 2 ? std::min(ByEdge, ColumnSpacing / D - 0.75) : ByEdge;
}

double TBoltsGroupPN90::BearingFactorZ(double E) const
{
    const double D = BoltDiameter("TBoltsGroupPN90.BearingFactorZ");
    const double ByEdge = std::min(E / D, 2.5);
    return Rows >= 2 ? std::min(ByEdge, RowSpacing / D - 0.75) : ByEdge;
}

double TBoltsGroupPN90::BearingResistance(double Alpha, double Fd, double T) const
{
    const double D = BoltDiameter("TBoltsGroupPN90.BearingResistance");
    double Result = Alpha * Fd * T * D;
    if (CodeBolt().ShearPart == 1)
        Result *= 0.7;
    return std::max(Result, MinBearingPN90);
}

double TBoltsGroupPN90::BlockTearingResistance(double Fd, double L, double Edge, double T) const
{
    const double N = Count("TBoltsGroupPN90.BlockTearingResistance");
    const double Result = Fd * (0.6 * NetShearArea(L, T) + NetTensionArea(Edge, T) * Rows / N);
    return std::max(Result, MinBearingPN90);
}

// --- TBoltsGroupEC3 ---------------------------------------------------------------------

TBoltsGroupEC3::TBoltsGroupEC3() : TBoltsGroup(std::make_unique<TBoltEC3>()) {}

std::unique_ptr<TBoltsGroup> TBoltsGroupEC3::Create() const
{
    return std::make_unique<TBoltsGroupEC3>();
}

TBoltEC3& TBoltsGroupEC3::CodeBolt() const
{
    auto* Code = dynamic_cast<TBoltEC3*>(Bolt.get());
    if (!Code)
        throw std::logic_error("TBoltsGroupEC3: the group's bolt is not an EN 1993-1-8 bolt");
    return *Code;
}

double TBoltsGroupEC3::BearingAlphaB(double E1, double Fu) const
{
    const char* Operation = "TBoltsGroupEC3.BearingAlphaB";
    const double D0 = BoltHoleDiameter(Operation);
    RequirePositive(Fu, Operation, "fu of the plate");
    return ec3::BearingAlphaB(E1, RowSpacing, Rows, D0, CodeBolt().Fub, Fu);
}

double TBoltsGroupEC3::BearingAlphaBX(double E, double Fu) const
{
    const char* Operation = "TBoltsGroupEC3.BearingAlphaBX";
    const double D0 = BoltHoleDiameter(Operation);
    RequirePositive(Fu, Operation, "fu of the plate");
    return ec3::BearingAlphaB(E, ColumnSpacing, Cols, D0, CodeBolt().Fub, Fu);
}

double TBoltsGroupEC3::BearingK1(double E2) const
{
    return ec3::BearingK1(E2, ColumnSpacing, Cols, BoltHoleDiameter("TBoltsGroupEC3.BearingK1"));
}

double TBoltsGroupEC3::BearingK1X(double E) const
{
    return ec3::BearingK1(E, RowSpacing, Rows, BoltHoleDiameter("TBoltsGroupEC3.BearingK1X"));
}

double TBoltsGroupEC3::BearingResistance(double K1, double AlphaB, double Fu, double T, double GammaM2) const
{
    const char* Operation = "TBoltsGroupEC3.BearingResistance";
    const double D = BoltDiameter(Operation);
    RequirePositive(GammaM2, Operation, "gamma_M2");
    return ec3::BearingResistance(K1, AlphaB, Fu, D, T, GammaM2);
}

double TBoltsGroupEC3::BlockTearingResistance(double Edge, double L, double T, double Fy, double Fu,
                                              double GammaM0, double GammaM2) const
{
    const char* Operation = "TBoltsGroupEC3.BlockTearingResistance";
    RequirePositive(GammaM0, Operation, "gamma_M0");
    RequirePositive(GammaM2, Operation, "gamma_M2");
    return ec3::BlockTearingResistance(NetTensionArea(Edge, T), NetShearArea(L, T), Fy, Fu, GammaM0, GammaM2);
}
