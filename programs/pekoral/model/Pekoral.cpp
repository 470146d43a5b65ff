#include "Pekoral.h"

#include <string>

#include "Catalogue.h"
#include "GeometryMessages.h"
#include "Numbers.h"
#include "Unit.h"

// Puts the lengths, formatted for the screen or for the report, into the "%s" of Pattern in
// turn; without units the values are left out.
std::string LimitText(std::string_view Pattern, std::initializer_list<double> Values, bool Report)
{
    std::string Text;
    auto Value = Values.begin();
    for (size_t I = 0; I < Pattern.size(); ++I)
        if (Pattern[I] == '%' && I + 1 < Pattern.size() && Pattern[I + 1] == 's' && Value != Values.end())
        {
            if (Units)
                Text += Report ? Units->FormatWithUnitHtml(qLength, *Value) : Units->FormatWithUnit(qLength, *Value);
            ++Value;
            ++I;
        }
        else
            Text += Pattern[I];
    return Text;
}

// ---- TDiagonal -------------------------------------------------------------------------------

TDiagonal::TDiagonal(std::unique_ptr<TProfile> AProfile) : Profile(std::move(AProfile)) {}

bool TDiagonal::IsAngle() const { return IsAngleFamily(Profile->Family); }

double TDiagonal::ConnectedLegWidth() const { return IsTurned() ? Profile->FlangeWidth : Profile->Height; }

double TDiagonal::OutstandingLegWidth() const { return IsTurned() ? Profile->Height : Profile->FlangeWidth; }

int TDiagonal::SectionCount() const { return IsDoubleFamily(Profile->Family) ? 2 : 1; }

void TDiagonal::Archive(uint8_t Mode, TStream& Stream)
{
    if (Mode != 0 && Mode != 1)
        return;
    Profile->Archive(Mode, Stream);
    ArchiveRangedByte(Mode, Stream, Position, "TDiagonal.Position", 0, 3);
    ArchiveDouble(Mode, Stream, Reserved1, "TDiagonal.Reserved1");
    ArchiveDouble(Mode, Stream, Reserved2, "TDiagonal.Reserved2");
}

void TDiagonal::WriteTo(TStream& Stream)
{
    Profile->WriteTo(Stream);
    WriteByte(Stream, Position);
    WriteDouble(Stream, Reserved1);
    WriteDouble(Stream, Reserved2);
}

void TDiagonal::ReadFrom(TStream& Stream)
{
    Profile->ReadFrom(Stream);
    Position = ReadRangedByte(Stream, "TDiagonal.Position", 0, 3);
    Reserved1 = ReadDouble(Stream, "TDiagonal.Reserved1");
    Reserved2 = ReadDouble(Stream, "TDiagonal.Reserved2");
}

TDiagonalPN90::TDiagonalPN90() : TDiagonal(std::make_unique<TProfilePN90>()) {}

TDiagonalEC3::TDiagonalEC3() : TDiagonal(std::make_unique<TProfileEC3>()) {}

// ---- TTrussMainElement -----------------------------------------------------------------------

TTrussMainElement::TTrussMainElement(std::unique_ptr<TProfile> AProfile, std::unique_ptr<TPlate> APlate)
    : Profile(std::move(AProfile)), Plate(std::move(APlate))
{
}

TSteelMaterial& TTrussMainElement::Material() const { return IsPlate() ? *Plate->Material : *Profile->Material; }

int TTrussMainElement::SectionCount() const
{
    if (IsPlate())
        return 1;
    return IsDoubleFamily(Profile->Family) ? 2 : 1;
}

void TTrussMainElement::UpdateJoinedThickness()
{
    if (IsPlate())
    {
        PlateThickness = Plate->Thickness;
        return;
    }
    switch (Profile->Family)
    {
    case sfChannel:
    case sfDoubleChannel:
        PlateThickness = Profile->WebThickness;
        break;
    default: // an angle's leg, an I or tee flange, a hollow section's wall
        PlateThickness = Profile->FlangeThickness;
        break;
    }
}

void TTrussMainElement::ArchiveOwn(uint8_t Mode, TStream& Stream)
{
    ArchiveTwoValued(Mode, Stream, Kind, "TTrussMainElement.Kind");
    ArchiveDouble(Mode, Stream, Offset, "TTrussMainElement.Offset");
    ArchiveRangedByte(Mode, Stream, Position, "TTrussMainElement.Position", 0, 3);
    if (Mode == 0)
        UpdateJoinedThickness();
}

void TTrussMainElement::Archive(uint8_t Mode, TStream& Stream)
{
    if (Mode != 0 && Mode != 1)
        return;
    Profile->Archive(Mode, Stream);
    Plate->Archive(Mode, Stream);
    ArchiveOwn(Mode, Stream);
}

void TTrussMainElement::WriteTo(TStream& Stream)
{
    Profile->WriteTo(Stream);
    Plate->WriteTo(Stream);
    ArchiveOwn(1, Stream);
}

void TTrussMainElement::ReadFrom(TStream& Stream)
{
    Profile->ReadFrom(Stream);
    Plate->ReadFrom(Stream);
    ArchiveOwn(0, Stream);
}

TTrussMainElementPN90::TTrussMainElementPN90()
    : TTrussMainElement(std::make_unique<TProfilePN90>(), std::make_unique<TPlatePN90>())
{
}

TTrussMainElementEC3::TTrussMainElementEC3()
    : TTrussMainElement(std::make_unique<TProfileEC3>(), std::make_unique<TPlateEC3>())
{
}

// ---- TPekoral --------------------------------------------------------------------------------

TPekoral::TPekoral() : TConnection(std::make_unique<TLoads>())
{
    SupportPosition = spTrussJoint;
    Loads->Nd = 25000;
}

TPekoral::~TPekoral() = default;

void TPekoral::InitParts()
{
    Plate->SetPlateLength(250);
    Plate->SetPlateHeight(250);
    Plate->SetPlateThickness(15);

    BarBolts->SetRows(3);
    BarBolts->SetCols(1);
    BarBolts->EdgeDistance = 35;
    BarBolts->IsEqualSpacingV = false;

    PlateBolts->SetRows(1);
    PlateBolts->SetCols(4);
    PlateBolts->IsEqualSpacingV = false;

    PlateWeld->IsSingle = false;

    SetRolledEqualAngle(*MainElement->Profile, "L80x80x10", 80, 10, 10, 5);
    MainElement->Plate->SetPlateLength(270);
    MainElement->UpdateJoinedThickness();
}

void TPekoral::CheckBar(const TStream& Stream, uint64_t FamilyOffset) const
{
    const uint8_t Family = Diagonal->Profile->Family;
    if (Family == sfIH || Family == sfT)
        throw StreamReadError(Stream.Name(), FamilyOffset, "TDiagonal.Profile.Family",
                              "a truss bar cannot be an I or a tee section (family " + std::to_string(Family) + ")");
    if ((Family == sfRectangularTube || Family == sfRoundTube) && BarJointKind == jkBolts)
        throw StreamReadError(Stream.Name(), FamilyOffset, "TDiagonal.Profile.Family",
                              "a hollow-section bar is only welded to the gusset plate, never bolted");
}

void TPekoral::ArchiveOwn(uint8_t Mode, TStream& Stream)
{
    ArchiveTwoValued(Mode, Stream, BarJointKind, "TPekoral.BarJointKind");
    ArchiveTwoValued(Mode, Stream, PlateJointKind, "TPekoral.PlateJointKind");
    ArchiveDouble(Mode, Stream, Dx, "TPekoral.Dx");
    ArchiveDouble(Mode, Stream, Dz, "TPekoral.Dz");
    ArchiveDouble(Mode, Stream, Alpha, "TPekoral.Alpha");
}

void TPekoral::Archive(uint8_t Mode, TStream& Stream)
{
    if (Mode != 0 && Mode != 1)
        return;
    TConnection::Archive(Mode, Stream);
    ArchiveOwn(Mode, Stream);
    // The family byte follows the nine dimensions of the profile.
    const uint64_t FamilyOffset = Stream.Position() + 9 * 8 + 1;
    Diagonal->Archive(Mode, Stream);
    if (Mode == 0)
        CheckBar(Stream, FamilyOffset);
    Plate->Archive(Mode, Stream);
    BarBolts->Archive(Mode, Stream);
    BarWelds->Archive(Mode, Stream);
    PlateBolts->Archive(Mode, Stream);
    PlateWeld->Archive(Mode, Stream);
    MainElement->Archive(Mode, Stream);
}

void TPekoral::WriteTo(TStream& Stream)
{
    TConnection::WriteTo(Stream);
    ArchiveOwn(1, Stream);
    Diagonal->WriteTo(Stream);
    Plate->WriteTo(Stream);
    BarBolts->WriteTo(Stream);
    BarWelds->WriteTo(Stream);
    PlateBolts->WriteTo(Stream);
    PlateWeld->WriteTo(Stream);
    MainElement->WriteTo(Stream);
}

void TPekoral::ReadFrom(TStream& Stream)
{
    TConnection::ReadFrom(Stream);
    ArchiveOwn(0, Stream);
    // The transfer layout puts the material before the dimensions: the bar is named by where
    // it begins.
    const uint64_t BarOffset = Stream.Position();
    Diagonal->ReadFrom(Stream);
    CheckBar(Stream, BarOffset);
    Plate->ReadFrom(Stream);
    BarBolts->ReadFrom(Stream);
    BarWelds->ReadFrom(Stream);
    PlateBolts->ReadFrom(Stream);
    PlateWeld->ReadFrom(Stream);
    MainElement->ReadFrom(Stream);
}

void TPekoral::CheckGeometry()
{
    TConnection::CheckGeometry();
    auto Count = [&](uint16_t MsgNo, int64_t N) {
        Messages->AddMessage({.MsgNo = MsgNo,
                              .Relation = relLess,
                              .Value1 = double(N),
                              .Value2 = 2,
                              .Category = mgPekoralBase,
                              .Kind = 1,
                              .Quantity = qCount,
                              .Name1 = "nb",
                              .Name1Html = "n{b}"});
    };
    if (BarJointKind == jkBolts)
    {
        const int64_t N = BarBolts->BoltCount();
        const uint8_t Family = Diagonal->Profile->Family;
        if (Family == sfChannel)
            Count(3, N);
        else if (Family == sfAngle)
            Count(Diagonal->Position == 0 || Diagonal->Position == 2 ? 1 : 2, N);
    }
    if (PlateJointKind == jkBolts)
        Count(4, PlateBolts->BoltCount());
}

void TPekoral::UpdateGeometry()
{
    if (BarJointKind == jkWelds)
        BarWelds->Length = Diagonal->ConnectedLegWidth();
    if (PlateJointKind == jkWelds)
    {
        TFilletWeld& W = *PlateWeld;
        const TTrussMainElement& Chord = *MainElement;
        const TProfile& S = *Chord.Profile;
        if (Chord.IsPlate())
        {
            W.WithWebWeld = true;
            W.IsSingle = false;
            W.FlangeWidth = Chord.Offset;
            W.Length = Plate->Length;
        }
        else if (S.Family == sfIH || S.Family == sfT || S.Family == sfRectangularTube || S.Family == sfRoundTube)
        {
            W.IsSingle = true;
            W.Length = Plate->Length;
        }
        else
        {
            W.WithWebWeld = false;
            W.IsSingle = false;
            W.FlangeWidth = Plate->Length;
            const bool Turned = IsAngleFamily(S.Family) && (Chord.Position == 2 || Chord.Position == 3);
            W.Length = Turned ? S.FlangeWidth : S.Height;
        }
    }
    MainElement->UpdateJoinedThickness();
}

std::vector<TSteelMaterial*> TPekoral::Materials()
{
    std::vector<TSteelMaterial*> List;
    for (TSteelMaterial* M : {Diagonal->Profile->Material.get(), Plate->Material.get(),
                              MainElement->Profile->Material.get(), MainElement->Plate->Material.get()})
        if (M)
            List.push_back(M);
    return List;
}

// ---- code classes ----------------------------------------------------------------------------

TPekoralPN90::TPekoralPN90()
    : Results(std::make_unique<TResultsPekoralPN90>()), Calc(std::make_unique<TBeamCalcPN90>())
{
    Diagonal = std::make_unique<TDiagonalPN90>();
    Plate = std::make_unique<TTrussPlatePN90>();
    BarBolts = std::make_unique<TBoltsGroupPN90>();
    BarWelds = std::make_unique<TBarFilletWeldsPN90>();
    PlateBolts = std::make_unique<TBoltsGroupPN90>();
    PlateWeld = std::make_unique<TFilletWeldPN90>();
    MainElement = std::make_unique<TTrussMainElementPN90>();
    SetRolledEqualAngle(*Diagonal->Profile, "L80x80x10", 80, 10, 10, 5);
    InitParts();
}

TPekoralPN90::~TPekoralPN90()
{
    // The calculator first, then the record, before the parts the base owns.
    Calc.reset();
    Results.reset();
}

std::unique_ptr<TConnection> TPekoralPN90::Create() const { return std::make_unique<TPekoralPN90>(); }

TPekoralEC3::TPekoralEC3()
    : Results(std::make_unique<TResultsPekoralEC3>()), Calc(std::make_unique<TBeamCalcEC3>())
{
    Diagonal = std::make_unique<TDiagonalEC3>();
    Plate = std::make_unique<TTrussPlateEC3>();
    BarBolts = std::make_unique<TBoltsGroupEC3>();
    BarWelds = std::make_unique<TBarFilletWeldsEC3>();
    PlateBolts = std::make_unique<TBoltsGroupEC3>();
    PlateWeld = std::make_unique<TFilletWeldsEC3>();
    MainElement = std::make_unique<TTrussMainElementEC3>();
    SetRolledEqualAngle(*Diagonal->Profile, "L100x100x10", 100, 10, 12, 6);
    InitParts();
}

TPekoralEC3::~TPekoralEC3()
{
    Calc.reset();
    Results.reset();
}

std::unique_ptr<TConnection> TPekoralEC3::Create() const { return std::make_unique<TPekoralEC3>(); }

void TPekoralEC3::Archive(uint8_t Mode, TStream& Stream)
{
    if (Mode != 0 && Mode != 1)
        return;
    TPekoral::Archive(Mode, Stream);
    const std::array<TPositiveDouble, 5> Factors = {{
        {&GammaM0, "TPekoralEC3.GammaM0"},
        {&GammaM1, "TPekoralEC3.GammaM1"},
        {&GammaM2, "TPekoralEC3.GammaM2"},
        {&GammaM3, "TPekoralEC3.GammaM3"},
        {&GammaM3ser, "TPekoralEC3.GammaM3ser"},
    }};
    ArchivePositiveDoubles(Mode, Stream, Factors);
}

// ---- calculation -----------------------------------------------------------------------------
// TPekoralPN90::Calculate: CalculatePN90.cpp.

// TPekoralEC3::Calculate: CalculateEC3.cpp.
