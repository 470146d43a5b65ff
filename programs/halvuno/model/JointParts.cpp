#include "JointParts.h"

#include <cmath>
#include <numbers>

#include "SteelMaterial.h"

namespace {

constexpr double Radian = std::numbers::pi / 180;

} // namespace

// --- TBracket ---------------------------------------------------------------------------

TBracket::TBracket(uint8_t APosition, std::unique_ptr<TSteelMaterial> AMaterial, std::unique_ptr<TProfile> ASection)
    : TPlate(std::move(AMaterial)), Position(APosition), Section(std::move(ASection))
{
    Length = 250;
    Height = 150;
    Thickness = Section->WebThickness;
    tf = Section->FlangeThickness;
    bf = Section->FlangeWidth;
}

double TBracket::EdgeAngle(double BeamAngle) const
{
    const double a = BeamAngle * Radian;
    const double Rise = Length * std::sin(a);
    const double e = Position == 0 ? Height - Rise : Height + Rise;
    return std::atan(e / (Length * std::cos(a))) / Radian;
}

void TBracket::ArchiveShape(uint8_t Mode, TStream& Stream)
{
    ArchiveDouble(Mode, Stream, tf, "TBracket.tf");
    ArchiveDouble(Mode, Stream, bf, "TBracket.bf");
}

void TBracket::Archive(uint8_t Mode, TStream& Stream)
{
    if (Mode > 1)
        return;
    TPlate::Archive(Mode, Stream);
    ArchiveShape(Mode, Stream);
    // On saving FileVersion is the current one, so these are always written.
    if (FileVersion > 15) {
        ArchiveDouble(Mode, Stream, c, "TBracket.c");
        ArchiveTwoValued(Mode, Stream, BracketType, "TBracket.BracketType");
        Section->Archive(Mode, Stream);
    }
}

void TBracket::WriteTo(TStream& Stream)
{
    TPlate::WriteTo(Stream);
    ArchiveShape(1, Stream);
    ArchiveDouble(1, Stream, c, "TBracket.c");
    ArchiveTwoValued(1, Stream, BracketType, "TBracket.BracketType");
    ArchiveTwoValued(1, Stream, Position, "TBracket.Position");
    Section->WriteTo(Stream);
}

void TBracket::ReadFrom(TStream& Stream)
{
    TPlate::ReadFrom(Stream);
    ArchiveShape(0, Stream);
    ArchiveDouble(0, Stream, c, "TBracket.c");
    ArchiveTwoValued(0, Stream, BracketType, "TBracket.BracketType");
    ArchiveTwoValued(0, Stream, Position, "TBracket.Position");
    Section->ReadFrom(Stream);
}

TBracketPN90::TBracketPN90(uint8_t APosition)
    : TBracket(APosition, std::make_unique<TSteelMaterialPN90>(), std::make_unique<TProfilePN90>())
{
}
std::unique_ptr<TPlate> TBracketPN90::Create() const { return std::make_unique<TBracketPN90>(Position); }

TBracketEC3::TBracketEC3(uint8_t APosition)
    : TBracket(APosition, std::make_unique<TSteelMaterialEC3>(), std::make_unique<TProfileEC3>())
{
}
std::unique_ptr<TPlate> TBracketEC3::Create() const { return std::make_unique<TBracketEC3>(Position); }

// --- TStiffFlangeBeam -------------------------------------------------------------------

TStiffFlangeBeam::TStiffFlangeBeam(std::unique_ptr<TSteelMaterial> AMaterial) : TPlate(std::move(AMaterial))
{
    Length = 100;
    Height = 60;
}

void TStiffFlangeBeam::SetCut(double Value)
{
    if (Value != c)
        c = Value;
}

void TStiffFlangeBeam::Archive(uint8_t Mode, TStream& Stream)
{
    TPlate::Archive(Mode, Stream);
    ArchiveDouble(Mode, Stream, c, "TStiffFlangeBeam.c");
}

void TStiffFlangeBeam::WriteTo(TStream& Stream)
{
    TPlate::WriteTo(Stream);
    ArchiveDouble(1, Stream, c, "TStiffFlangeBeam.c");
}

void TStiffFlangeBeam::ReadFrom(TStream& Stream)
{
    TPlate::ReadFrom(Stream);
    ArchiveDouble(0, Stream, c, "TStiffFlangeBeam.c");
}

TStiffFlangeBeamPN90::TStiffFlangeBeamPN90() : TStiffFlangeBeam(std::make_unique<TSteelMaterialPN90>()) {}
std::unique_ptr<TPlate> TStiffFlangeBeamPN90::Create() const { return std::make_unique<TStiffFlangeBeamPN90>(); }

TStiffFlangeBeamEC3::TStiffFlangeBeamEC3() : TStiffFlangeBeam(std::make_unique<TSteelMaterialEC3>()) {}
std::unique_ptr<TPlate> TStiffFlangeBeamEC3::Create() const { return std::make_unique<TStiffFlangeBeamEC3>(); }

// --- TSemiRigidWelds --------------------------------------------------------------------

void TSemiRigidWelds::ArchiveFields(uint8_t Mode, TStream& Stream)
{
    ArchiveDouble(Mode, Stream, awbfu, "TSemiRigidWelds.awbfu");
    ArchiveDouble(Mode, Stream, awbfl, "TSemiRigidWelds.awbfl");
    ArchiveDouble(Mode, Stream, awbwu, "TSemiRigidWelds.awbwu");
    ArchiveDouble(Mode, Stream, awbwl, "TSemiRigidWelds.awbwl");
    ArchiveTwoValued(Mode, Stream, WeldsType, "TSemiRigidWelds.WeldsType");
    ArchiveDouble(Mode, Stream, aw, "TSemiRigidWelds.aw");
    ArchiveDouble(Mode, Stream, af, "TSemiRigidWelds.af");
    ArchiveDouble(Mode, Stream, awsu, "TSemiRigidWelds.awsu");
    ArchiveDouble(Mode, Stream, awsl, "TSemiRigidWelds.awsl");
}

void TSemiRigidWelds::Archive(uint8_t Mode, TStream& Stream) { ArchiveFields(Mode, Stream); }
void TSemiRigidWelds::WriteTo(TStream& Stream) { ArchiveFields(1, Stream); }
void TSemiRigidWelds::ReadFrom(TStream& Stream) { ArchiveFields(0, Stream); }

// --- TCoeffsLoadPN90 --------------------------------------------------------------------

void TCoeffsLoadPN90::Archive(uint8_t Mode, TStream& Stream)
{
    ArchiveDouble(Mode, Stream, omegar1M, "TCoeffsLoadPN90.omegar1M");
    ArchiveDouble(Mode, Stream, omegat1M, "TCoeffsLoadPN90.omegat1M");
    ArchiveDouble(Mode, Stream, omegar2M, "TCoeffsLoadPN90.omegar2M");
    ArchiveDouble(Mode, Stream, omegat2M, "TCoeffsLoadPN90.omegat2M");
    ArchiveDouble(Mode, Stream, omegar3M, "TCoeffsLoadPN90.omegar3M");
    ArchiveDouble(Mode, Stream, omegat3M, "TCoeffsLoadPN90.omegat3M");
    ArchiveDouble(Mode, Stream, omegar4M, "TCoeffsLoadPN90.omegar4M");
    ArchiveDouble(Mode, Stream, omegat4M, "TCoeffsLoadPN90.omegat4M");
    ArchiveDouble(Mode, Stream, omegatN_External, "TCoeffsLoadPN90.omegatN_External");
    ArchiveDouble(Mode, Stream, omegatN_Internal, "TCoeffsLoadPN90.omegatN_Internal");
    ArchiveDouble(Mode, Stream, omegatN_Central, "TCoeffsLoadPN90.omegatN_Central");
    ArchiveDouble(Mode, Stream, omegarN_External, "TCoeffsLoadPN90.omegarN_External");
    ArchiveDouble(Mode, Stream, omegarN_Internal, "TCoeffsLoadPN90.omegarN_Internal");
    ArchiveDouble(Mode, Stream, omegarN_Central, "TCoeffsLoadPN90.omegarN_Central");
}

void TCoeffsLoadPN90::WriteTo(TStream&) {}
void TCoeffsLoadPN90::ReadFrom(TStream&) {}

TRowZone EndPlateRowZonePN90(double x, double H, double T)
{
    if (x > H - T / 2)
        return {0, x - H};
    if (H / 2 < x && x < H - T / 2)
        return {1, H - T - x};
    if (T / 2 < x && x < H / 2)
        return {2, x - T};
    if (x < T / 2)
        return {3, std::fabs(x)};
    return {};
}
