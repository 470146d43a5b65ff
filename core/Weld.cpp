#include "Weld.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// A weld of zero throat or length has no area or no inertia: a stress over it is no number,
// and must never read as a passed check.
double Divided(double Numerator, double Divisor, const char* Operation)
{
    if (Divisor == 0)
        throw std::domain_error(std::string(Operation) + ": the weld's divisor is 0");
    return Numerator / Divisor;
}

} // namespace

// --- TWeld ------------------------------------------------------------------------------

void TWeld::SetWeldType(uint8_t AKind)
{
    if (AKind > 1)
        throw std::invalid_argument("TWeld.SetWeldType: kind " + std::to_string(AKind) + " is neither 0 nor 1");
    if (AKind != Kind)
        Kind = AKind;
}

double TWeld::WeldArea() const
{
    return Length * Throat;
}

double TWeld::WeldModulus() const
{
    return Throat * Length * Length / 6;
}

void TWeld::ArchiveWeld(uint8_t Mode, TStream& Stream)
{
    ArchiveDouble(Mode, Stream, Throat, "TWeld.Throat");
    ArchiveDouble(Mode, Stream, Length, "TWeld.Length");
    ArchiveTwoValued(Mode, Stream, Kind, "TWeld.Kind");
}

void TWeld::Archive(uint8_t Mode, TStream& Stream)
{
    ArchiveWeld(Mode, Stream);
}

void TWeld::WriteTo(TStream& Stream)
{
    ArchiveWeld(1, Stream);
}

void TWeld::ReadFrom(TStream& Stream)
{
    ArchiveWeld(0, Stream);
}

// --- TFilletWeld ------------------------------------------------------------------------

std::unique_ptr<TFilletWeld> TFilletWeld::Create() const
{
    return std::make_unique<TFilletWeld>();
}

double TFilletWeld::WeldArea() const
{
    if (!IsGroup())
        return Length * Throat;
    double Area = 2 * FlangeWidth * Throat;
    if (WithWebWeld)
        Area += Length * Throat;
    return Area;
}

double TFilletWeld::WeldInertiaY() const
{
    // The same predicate as the area and the checks: a narrow "group" is one weld line, and a
    // line has no group inertia (1 keeps a division by it finite).
    if (!IsGroup())
        return 1;
    const double A = Throat;
    const double B = FlangeWidth;
    const double L = Length;
    const double Arm = (L + A) / 2;
    double Inertia = 2 * (A * A * A * B / 12 + Arm * Arm * B * A);
    if (WithWebWeld)
        Inertia += L * L * L * A / 12;
    return Inertia;
}

double TFilletWeld::WeldInertiaZ() const
{
    if (!IsGroup())
        return 1;
    const double A = Throat;
    const double B = FlangeWidth;
    const double L = Length;
    double Moment = B * B * A;
    if (WithWebWeld)
        Moment += A * L * (B + A / 2);
    const double C = Divided(Moment, WeldArea(), "TFilletWeld.WeldInertiaZ");
    const double G = C - B / 2;
    double Inertia = 2 * (B * B * B * A / 12 + G * G * A * B);
    if (WithWebWeld)
    {
        const double Arm = A / 2 + B - C;
        Inertia += A * A * A * L / 12 + Arm * Arm * A * L;
    }
    return Inertia;
}

double TFilletWeld::WeldGroupCentroid(double X) const
{
    if (!IsGroup())
        return FlangeWidth / 2;
    const double A = Throat;
    double Moment = FlangeWidth * FlangeWidth * A;
    if (WithWebWeld)
        Moment += A * Length * (A / 2 + X);
    return Divided(Moment, WeldArea(), "TFilletWeld.WeldGroupCentroid");
}

double TFilletWeld::AxialStress(double N) const
{
    return Divided(N, WeldArea(), "TFilletWeld.AxialStress");
}

double TFilletWeld::ShearStress(double V) const
{
    return Divided(V, WeldArea(), "TFilletWeld.ShearStress");
}

double TFilletWeld::BendingStress(double M) const
{
    return Divided(M, Throat * Length * Length / 6, "TFilletWeld.BendingStress");
}

double TFilletWeld::NormalStress(double N, double M) const
{
    // Both parts reach the most stressed fibre, whatever their signs.
    return BendingStress(std::fabs(M)) + AxialStress(std::fabs(N));
}

double TFilletWeld::TorsionStress(double M, double R) const
{
    return Divided(M * R, TorsionInertia(), "TFilletWeld.TorsionStress");
}

double TFilletWeld::ResultantStress(double Vx, double Vz, double M, double Rx, double Rz) const
{
    const double Area = WeldArea();
    const double Inertia = TorsionInertia();
    // On magnitudes: the group has a corner point for every sign combination, so the terms
    // never cancel at the most stressed point.
    const double X = Divided(std::fabs(Vx), Area, "TFilletWeld.ResultantStress") +
                     Divided(std::fabs(M * Rz), Inertia, "TFilletWeld.ResultantStress");
    const double Z = Divided(std::fabs(Vz), Area, "TFilletWeld.ResultantStress") +
                     Divided(std::fabs(M * Rx), Inertia, "TFilletWeld.ResultantStress");
    return std::sqrt(X * X + Z * Z);
}

void TFilletWeld::ArchiveFillet(uint8_t Mode, TStream& Stream, bool Gated)
{
    ArchiveDouble(Mode, Stream, FlangeWidth, "TFilletWeld.FlangeWidth");
    // Files before these fields existed keep the values the object had.
    const bool Saving = Mode == 1;
    if (!Gated || Saving || FileVersion > 17)
        ArchiveBool(Mode, Stream, IsSingle, "TFilletWeld.IsSingle");
    if (!Gated || Saving || FileVersion > 18)
        ArchiveBool(Mode, Stream, WithWebWeld, "TFilletWeld.WithWebWeld");
}

void TFilletWeld::Archive(uint8_t Mode, TStream& Stream)
{
    TWeld::Archive(Mode, Stream);
    ArchiveFillet(Mode, Stream, true);
}

void TFilletWeld::WriteTo(TStream& Stream)
{
    TWeld::WriteTo(Stream);
    ArchiveFillet(1, Stream, false);
}

void TFilletWeld::ReadFrom(TStream& Stream)
{
    TWeld::ReadFrom(Stream);
    ArchiveFillet(0, Stream, false);
}

// --- Code classes -----------------------------------------------------------------------

std::unique_ptr<TFilletWeld> TFilletWeldPN90::Create() const
{
    return std::make_unique<TFilletWeldPN90>();
}

std::unique_ptr<TFilletWeld> TFilletWeldsEC3::Create() const
{
    return std::make_unique<TFilletWeldsEC3>();
}
