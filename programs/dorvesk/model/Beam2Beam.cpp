#include "Beam2Beam.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "Stream.h"

namespace {

constexpr double Radian = std::numbers::pi / 180;

bool IsPossibleAngle(double Degrees) { return std::isfinite(Degrees) && std::fabs(Degrees) < 90; }

// The whole material, a user grade's own strengths included: the archive layout carries every
// field of either code's class.
void CopyMaterial(TSteelMaterial& From, TSteelMaterial& To)
{
    TMemoryStream Stream;
    From.Archive(1, Stream);
    Stream.Seek(0);
    To.Archive(0, Stream);
}

// Every dimension through the setters (the lower flange directly, the flange setters set both),
// the series, the name and the material.
void CopySection(TProfile& From, TProfile& To)
{
    To.SetHeight(From.Height);
    To.SetWebThickness(From.WebThickness);
    To.SetFlangeWidth(From.FlangeWidth);
    To.SetFlangeThickness(From.FlangeThickness);
    To.FlangeWidth2 = From.FlangeWidth2;
    To.FlangeThickness2 = From.FlangeThickness2;
    To.SetRootRadius(From.RootRadius);
    To.SetToeRadius(From.ToeRadius);
    To.SetSeries(From.Series);
    To.Name = From.Name;
    CopyMaterial(*From.Material, *To.Material);
}

void CopyPlate(TPlate& From, TPlate& To)
{
    To.SetPlateLength(From.Length);
    To.SetPlateHeight(From.Height);
    To.SetPlateThickness(From.Thickness);
    CopyMaterial(*From.Material, *To.Material);
}

void CopyStiffener(TStiffFlangeBeam& From, TStiffFlangeBeam& To)
{
    CopyPlate(From, To);
    To.SetCut(From.c);
}

void CopyBracket(TBracket& From, TBracket& To)
{
    CopyPlate(From, To);
    To.SetTf(From.tf);
    To.SetBf(From.bf);
    To.SetCut(From.c);
    To.SetBracketType(From.BracketType);
    // The server takes the cut bracket's root radius and the drawings its dimensions: the
    // whole section goes across, not only its name.
    CopySection(*From.Section, *To.Section);
}

void CheckSide(int Side)
{
    if (Side != 0 && Side != 1)
        throw std::out_of_range("a beam-to-beam joint has sides 0 and 1, not " + std::to_string(Side));
}

// Side prefixed field names for the messages of a refused file.
const char* const UpperElementFields[2] = {"TBeam2Beam.UpperFlangeElements[0]", "TBeam2Beam.UpperFlangeElements[1]"};
const char* const LowerElementFields[2] = {"TBeam2Beam.LowerFlangeElements[0]", "TBeam2Beam.LowerFlangeElements[1]"};
const char* const AngleFields[2] = {"TBeam2Beam.Angles[0]", "TBeam2Beam.Angles[1]"};

void ArchiveAngle(uint8_t Mode, TStream& Stream, double& Angle, const char* Field)
{
    if (Mode != 0) {
        ArchiveDouble(Mode, Stream, Angle, Field);
        return;
    }
    const uint64_t Start = Stream.Position();
    const double Value = ReadDouble(Stream, Field);
    if (!IsPossibleAngle(Value))
        throw StreamReadError(Stream.Name(), Start, Field,
                              "a slope of " + std::to_string(Value) + " degrees is not below 90");
    Angle = Value;
}

} // namespace

TBeam2Beam::TBeam2Beam(TBeam2BeamCalculatorFactory AFactory)
    : TConnection(std::make_unique<TMendritLoads>()), Factory(std::move(AFactory))
{
    Category = FirstBeamToBeamCategory;
    SupportPosition = spBeamToBeam;
    Welds = {std::make_unique<TSemiRigidWelds>(), std::make_unique<TSemiRigidWelds>()};
    Results = std::make_unique<TResultsBeam2Beam>();
    TMendritLoads& L = JointLoads();
    L.Md = L.Mk = L.MdL = L.MkL = 10'000'000;
    if (Factory)
        Calc = Factory();
}

TBeam2Beam::~TBeam2Beam() = default;

void TBeam2Beam::SetSymmetric(bool Value)
{
    if (Value == Symmetric)
        return;
    Symmetric = Value;
    if (!Value)
        return;
    Angles[1] = Angles[0];
    CopySection(*Beams[0], *Beams[1]);
    *Welds[1] = *Welds[0];
    CopyStiffener(*UpperStiffeners[0], *UpperStiffeners[1]);
    CopyStiffener(*LowerStiffeners[0], *LowerStiffeners[1]);
    CopyBracket(*UpperBrackets[0], *UpperBrackets[1]);
    CopyBracket(*LowerBrackets[0], *LowerBrackets[1]);
    UpperFlangeElements[1] = UpperFlangeElements[0];
    LowerFlangeElements[1] = LowerFlangeElements[0];
}

void TBeam2Beam::SetAngle(int Side, double Degrees)
{
    CheckSide(Side);
    if (!IsPossibleAngle(Degrees))
        throw std::invalid_argument("the slope of a beam must be a number of degrees below 90 in size, not " +
                                    std::to_string(Degrees));
    Angles[Side] = Degrees;
}

double TBeam2Beam::PlateDepth(int Side) const
{
    CheckSide(Side);
    return Beams[Side]->Height / std::cos(Angles[Side] * Radian);
}

double TBeam2Beam::PlateFlange(int Side) const
{
    CheckSide(Side);
    return Beams[Side]->FlangeThickness / std::cos(Angles[Side] * Radian);
}

double TBeam2Beam::UpperElementHeight() const
{
    switch (UpperFlangeElements[0]) {
    case feStiffener: return UpperStiffeners[0]->Height;
    case feBracket: return UpperBrackets[0]->Height;
    default: return 0;
    }
}

double TBeam2Beam::LowerElementHeight() const
{
    switch (LowerFlangeElements[0]) {
    case feStiffener: return LowerStiffeners[0]->Height;
    case feBracket: return LowerBrackets[0]->Height;
    default: return 0;
    }
}

double TBeam2Beam::BeamTop(int Side) const
{
    CheckSide(Side);
    double Top = Ep1 + UpperElementHeight();
    if (Side == 1)
        Top += (PlateDepth(0) - PlateDepth(1)) / 2;
    return Top;
}

void TBeam2Beam::UpdatePlateHeight()
{
    EndPlate->SetPlateHeight(PlateDepth(0) + Ep1 + Ep2 + UpperElementHeight() + LowerElementHeight());
}

void TBeam2Beam::UpdateGeometry()
{
    UpdatePlateHeight();
    RequireCalculator().UpdateGeometry(*this);
}

void TBeam2Beam::SendLoads()
{
    RequireCalculator().SendLoads(*this);
}

void TBeam2Beam::Calculate()
{
    Results->Clear();
    RequireCalculator().Calculate(*this);
}

TBeam2BeamCalculator& TBeam2Beam::RequireCalculator() const
{
    if (!Calc)
        throw std::logic_error("the beam-to-beam joint has no calculation server: it was made without one or "
                               "the server could not be created");
    return *Calc;
}

void TBeam2Beam::ArchiveSides(uint8_t Mode, TStream& Stream)
{
    for (int i = 0; i < 2; ++i) {
        Beams[i]->Archive(Mode, Stream);
        Welds[i]->Archive(Mode, Stream);
        UpperStiffeners[i]->Archive(Mode, Stream);
        LowerStiffeners[i]->Archive(Mode, Stream);
        // Files up to version 13 have no brackets; they keep their values then.
        if (Mode == 1 || FileVersion > 13) {
            UpperBrackets[i]->Archive(Mode, Stream);
            LowerBrackets[i]->Archive(Mode, Stream);
        }
    }
}

void TBeam2Beam::ArchiveSettings(uint8_t Mode, TStream& Stream)
{
    ArchiveTwoValued(Mode, Stream, JointKind, "TBeam2Beam.JointKind");
    ArchiveBool(Mode, Stream, Symmetric, "TBeam2Beam.Symmetric");
    for (int i = 0; i < 2; ++i) {
        ArchiveRangedByte(Mode, Stream, UpperFlangeElements[i], UpperElementFields[i], feNone, feBracket);
        ArchiveRangedByte(Mode, Stream, LowerFlangeElements[i], LowerElementFields[i], feNone, feBracket);
        ArchiveAngle(Mode, Stream, Angles[i], AngleFields[i]);
    }
    ArchiveDouble(Mode, Stream, Ep1, "TBeam2Beam.Ep1");
    ArchiveDouble(Mode, Stream, Ep2, "TBeam2Beam.Ep2");
}

void TBeam2Beam::Archive(uint8_t Mode, TStream& Stream)
{
    const uint64_t Start = Stream.Position();
    TConnection::Archive(Mode, Stream);
    if (Mode != 0 && Mode != 1)
        return;
    if (Mode == 0 && Category < FirstBeamToBeamCategory)
        throw StreamReadError(Stream.Name(), Start, "TConnection.Category",
                              "category " + std::to_string(Category) + " is not one of D, E, F (3 to 5)");
    ArchiveSides(Mode, Stream);
    Bolts->Archive(Mode, Stream);
    EndPlate->Archive(Mode, Stream);
    ArchiveSettings(Mode, Stream);
}

void TBeam2Beam::WriteTo(TStream& Stream)
{
    TConnection::WriteTo(Stream);
    for (int i = 0; i < 2; ++i) {
        Beams[i]->WriteTo(Stream);
        Welds[i]->WriteTo(Stream);
        UpperStiffeners[i]->WriteTo(Stream);
        LowerStiffeners[i]->WriteTo(Stream);
        UpperBrackets[i]->WriteTo(Stream);
        LowerBrackets[i]->WriteTo(Stream);
    }
    Bolts->WriteTo(Stream);
    EndPlate->WriteTo(Stream);
    ArchiveSettings(1, Stream);
}

void TBeam2Beam::ReadFrom(TStream& Stream)
{
    const uint64_t Start = Stream.Position();
    TConnection::ReadFrom(Stream);
    if (Category < FirstBeamToBeamCategory)
        throw StreamReadError(Stream.Name(), Start, "TConnection.Category",
                              "category " + std::to_string(Category) + " is not one of D, E, F (3 to 5)");
    for (int i = 0; i < 2; ++i) {
        Beams[i]->ReadFrom(Stream);
        Welds[i]->ReadFrom(Stream);
        UpperStiffeners[i]->ReadFrom(Stream);
        LowerStiffeners[i]->ReadFrom(Stream);
        UpperBrackets[i]->ReadFrom(Stream);
        LowerBrackets[i]->ReadFrom(Stream);
    }
    Bolts->ReadFrom(Stream);
    EndPlate->ReadFrom(Stream);
    ArchiveSettings(0, Stream);
}

std::vector<TSteelMaterial*> TBeam2Beam::Materials()
{
    std::vector<TSteelMaterial*> List;
    for (int i = 0; i < 2; ++i) {
        List.push_back(Beams[i]->Material.get());
        for (TPlate* P : {static_cast<TPlate*>(UpperStiffeners[i].get()), static_cast<TPlate*>(LowerStiffeners[i].get())})
            List.push_back(P->Material.get());
        for (TBracket* B : {UpperBrackets[i].get(), LowerBrackets[i].get()}) {
            List.push_back(B->Material.get());
            List.push_back(B->Section->Material.get());
        }
    }
    List.push_back(EndPlate->Material.get());
    return List;
}

// ---- the code classes ------------------------------------------------------------------------

namespace {

template <class TSectionOfCode, class TStiffenerOfCode, class TBracketOfCode>
void CreateSide(TBeam2Beam& J, int i)
{
    J.Beams[i] = std::make_unique<TSectionOfCode>();
    J.UpperStiffeners[i] = std::make_unique<TStiffenerOfCode>();
    J.LowerStiffeners[i] = std::make_unique<TStiffenerOfCode>();
    J.UpperBrackets[i] = std::make_unique<TBracketOfCode>(uint8_t(0));
    J.LowerBrackets[i] = std::make_unique<TBracketOfCode>(uint8_t(1));
}

void ShapeEndPlate(TPlate& Plate, double Height)
{
    Plate.SetPlateHeight(Height);
    Plate.SetPlateLength(135);
    Plate.SetPlateThickness(20);
}

} // namespace

TBeam2BeamPN90::TBeam2BeamPN90(TBeam2BeamCalculatorFactory AFactory) : TBeam2Beam(std::move(AFactory))
{
    Results = std::make_unique<TResultsBeam2BeamPN90>();
    for (int i = 0; i < 2; ++i) {
        CreateSide<TProfilePN90, TStiffFlangeBeamPN90, TBracketPN90>(*this, i);
        for (TBracket* B : {UpperBrackets[i].get(), LowerBrackets[i].get()}) {
            B->SetPlateLength(250);
            B->SetPlateHeight(150);
        }
        DistributionFactors[i] = std::make_unique<TCoeffsLoadPN90>();
    }
    Bolts = std::make_unique<THalvunoBoltsPN90>();
    EndPlate = std::make_unique<TPlatePN90>();
    ShapeEndPlate(*EndPlate, 360);
}

TBeam2BeamPN90::~TBeam2BeamPN90() = default;

std::unique_ptr<TConnection> TBeam2BeamPN90::Create() const
{
    return std::make_unique<TBeam2BeamPN90>(Factory);
}

void TBeam2BeamPN90::Archive(uint8_t Mode, TStream& Stream)
{
    TBeam2Beam::Archive(Mode, Stream);
    if (Mode != 0 && Mode != 1)
        return;
    ArchiveBool(Mode, Stream, AutoDistributionFactors, "TBeam2BeamPN90.AutoDistributionFactors");
    for (auto& Factors : DistributionFactors)
        Factors->Archive(Mode, Stream);
}

TBeam2BeamEC3::TBeam2BeamEC3(TBeam2BeamCalculatorFactory AFactory) : TBeam2Beam(std::move(AFactory))
{
    for (int i = 0; i < 2; ++i) {
        CreateSide<TProfileEC3, TStiffFlangeBeamEC3, TBracketEC3>(*this, i);
        for (TStiffFlangeBeam* S : {UpperStiffeners[i].get(), LowerStiffeners[i].get()}) {
            S->SetPlateLength(100);
            S->SetPlateHeight(50);
        }
    }
    Bolts = std::make_unique<THalvunoBoltsEC3>();
    EndPlate = std::make_unique<TPlateEC3>();
    ShapeEndPlate(*EndPlate, 350);
}

std::unique_ptr<TConnection> TBeam2BeamEC3::Create() const
{
    return std::make_unique<TBeam2BeamEC3>(Factory);
}

void TBeam2BeamEC3::Archive(uint8_t Mode, TStream& Stream)
{
    TBeam2Beam::Archive(Mode, Stream);
    const TPositiveDouble Factors[] = {
        {&GammaM0, "TBeam2BeamEC3.GammaM0"},
        {&GammaM1, "TBeam2BeamEC3.GammaM1"},
        {&GammaM2, "TBeam2BeamEC3.GammaM2"},
        {&GammaM3, "TBeam2BeamEC3.GammaM3"},
        {&GammaM3ser, "TBeam2BeamEC3.GammaM3ser"},
    };
    ArchivePositiveDoubles(Mode, Stream, Factors);
}
