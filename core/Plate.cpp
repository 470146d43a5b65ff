#include "Plate.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// Plates are never thinner, shorter or lower than this (mm), so that no later division meets 0.
constexpr double MinPlateDimension = 1e-11;
// A notch dimension counts as present only above this (mm).
constexpr double NotchTolerance = 1e-14;

double PlateDimension(double Value, const char* What)
{
    if (!std::isfinite(Value))
        throw std::invalid_argument(std::string(What) + ": the value is not a finite number");
    return std::max(Value, MinPlateDimension);
}

} // namespace

// --- TPlate -----------------------------------------------------------------------------

TPlate::TPlate(std::unique_ptr<TSteelMaterial> AMaterial) : Material(std::move(AMaterial)) {}

void TPlate::SetPlateHeight(double Value)
{
    if (Value != Height)
        Height = PlateDimension(Value, "TPlate.Height");
}

void TPlate::SetPlateLength(double Value)
{
    if (Value != Length)
        Length = PlateDimension(Value, "TPlate.Length");
}

void TPlate::SetPlateThickness(double Value)
{
    if (Value == Thickness)
        return;
    Thickness = PlateDimension(Value, "TPlate.Thickness");
    Material->SetThickness(Thickness);
}

void TPlate::ArchiveDimensions(uint8_t Mode, TStream& Stream)
{
    ArchiveDouble(Mode, Stream, Length, "TPlate.Length");
    ArchiveDouble(Mode, Stream, Height, "TPlate.Height");
    ArchiveDouble(Mode, Stream, Thickness, "TPlate.Thickness");
}

void TPlate::Archive(uint8_t Mode, TStream& Stream)
{
    Material->Archive(Mode, Stream);
    ArchiveDimensions(Mode, Stream);
}

void TPlate::WriteTo(TStream& Stream)
{
    Material->WriteTo(Stream);
    ArchiveDimensions(1, Stream);
}

void TPlate::ReadFrom(TStream& Stream)
{
    Material->ReadFrom(Stream);
    ArchiveDimensions(0, Stream);
}

// --- TStiff -----------------------------------------------------------------------------

namespace {

void StoreChanged(double& Field, double Value)
{
    if (Field != Value)
        Field = Value;
}

} // namespace

void TStiff::SetSnip1(double Value) { StoreChanged(Snip1, Value); }
void TStiff::SetSnip2(double Value) { StoreChanged(Snip2, Value); }
void TStiff::SetSnip3(double Value) { StoreChanged(Snip3, Value); }
void TStiff::SetSnip4(double Value) { StoreChanged(Snip4, Value); }

void TStiff::ArchiveSnips(uint8_t Mode, TStream& Stream)
{
    ArchiveDouble(Mode, Stream, Snip1, "TStiff.Snip1");
    ArchiveDouble(Mode, Stream, Snip2, "TStiff.Snip2");
    ArchiveDouble(Mode, Stream, Snip3, "TStiff.Snip3");
    ArchiveDouble(Mode, Stream, Snip4, "TStiff.Snip4");
}

void TStiff::Archive(uint8_t Mode, TStream& Stream)
{
    TPlate::Archive(Mode, Stream);
    ArchiveSnips(Mode, Stream);
}

void TStiff::WriteTo(TStream& Stream)
{
    TPlate::WriteTo(Stream);
    ArchiveSnips(1, Stream);
}

void TStiff::ReadFrom(TStream& Stream)
{
    TPlate::ReadFrom(Stream);
    ArchiveSnips(0, Stream);
}

// --- code classes -----------------------------------------------------------------------

TPlatePN90::TPlatePN90() : TPlate(std::make_unique<TSteelMaterialPN90>()) {}
std::unique_ptr<TPlate> TPlatePN90::Create() const { return std::make_unique<TPlatePN90>(); }

TPlateEC3::TPlateEC3() : TPlate(std::make_unique<TSteelMaterialEC3>()) {}
std::unique_ptr<TPlate> TPlateEC3::Create() const { return std::make_unique<TPlateEC3>(); }

TStiffPN90::TStiffPN90() : TStiff(std::make_unique<TSteelMaterialPN90>()) {}
std::unique_ptr<TPlate> TStiffPN90::Create() const { return std::make_unique<TStiffPN90>(); }

TStiffEC3::TStiffEC3() : TStiff(std::make_unique<TSteelMaterialEC3>()) {}
std::unique_ptr<TPlate> TStiffEC3::Create() const { return std::make_unique<TStiffEC3>(); }

// --- TCutBeam ---------------------------------------------------------------------------

std::unique_ptr<TCutBeam> TCutBeam::Create() const
{
    return std::make_unique<TCutBeam>();
}

double TCutBeam::GetTopCut() const
{
    return CutLength <= NotchTolerance ? 0 : TopDepth;
}

double TCutBeam::GetBottomCut() const
{
    return CutLength <= NotchTolerance ? 0 : BottomDepth;
}

double TCutBeam::GetCutLength() const
{
    return (TopDepth <= NotchTolerance && BottomDepth <= NotchTolerance) ? 0 : CutLength;
}

void TCutBeam::Archive(uint8_t Mode, TStream& Stream)
{
    ArchiveDouble(Mode, Stream, TopDepth, "TCutBeam.TopDepth");
    ArchiveDouble(Mode, Stream, BottomDepth, "TCutBeam.BottomDepth");
    ArchiveDouble(Mode, Stream, CutLength, "TCutBeam.CutLength");
}

void TCutBeam::WriteTo(TStream& Stream)
{
    Archive(1, Stream);
}

void TCutBeam::ReadFrom(TStream& Stream)
{
    Archive(0, Stream);
}
