#include "LumavetColumn.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "Catalogue.h"
#include "Unit.h"

// ---- construction ----------------------------------------------------------------------------

TLumavetColumn::TLumavetColumn() : TConnection(std::make_unique<TShearLoads>())
{
    SupportPosition = ctGirderWeb;
    ShearWelds = std::make_unique<TShearWelds>();
    CutBeam = std::make_unique<TCutBeam>();
}

TLumavetColumn::~TLumavetColumn() = default;

void TLumavetColumn::InitParts()
{
    // The beam: an IPE 200 of the older rolling, given by its dimensions.
    TProfile& B = *BeamProfile;
    B.SetSeries(5);
    B.SetHeight(202);
    B.SetFlangeWidth(102);
    B.SetFlangeThickness(9.5);
    B.SetWebThickness(6.2);
    B.SetRootRadius(12);
    B.Name = "IPEo200";

    Plate->SetPlateLength(100);
    Plate->SetPlateThickness(15);
    Plate->SetPlateHeight(B.Height - Ep1 - Ep2);

    Bolts->IsFullPinned = true;
    Bolts->SetCols(2);
    Bolts->RowSpacing = 72;
}

TShearLoads& TLumavetColumn::ShearLoads() const
{
    // The constructor gives a TShearLoads and nothing replaces it with another class.
    return static_cast<TShearLoads&>(*Loads);
}

std::vector<TSteelMaterial*> TLumavetColumn::Materials()
{
    std::vector<TSteelMaterial*> List;
    for (TProfile* P : {MainProfile.get(), BeamProfile.get()})
        if (P && P->Material)
            List.push_back(P->Material.get());
    if (Plate && Plate->Material)
        List.push_back(Plate->Material.get());
    return List;
}

// ---- project stream --------------------------------------------------------------------------

void TLumavetColumn::ArchiveLayout(uint8_t Mode, TStream& Stream)
{
    TConnection::Archive(Mode, Stream);
    ArchiveDouble(Mode, Stream, Level, "TLumavetColumn.Level");
    ArchiveDouble(Mode, Stream, Ep1, "TLumavetColumn.Ep1");
    ArchiveDouble(Mode, Stream, Ep2, "TLumavetColumn.Ep2");
    ArchiveTwoValued(Mode, Stream, ChannelPosition, "TLumavetColumn.ChannelPosition");
    MainProfile->Archive(Mode, Stream);
    BeamProfile->Archive(Mode, Stream);
    Plate->Archive(Mode, Stream);
    Bolts->Archive(Mode, Stream);
    ShearWelds->Archive(Mode, Stream);
    CutBeam->Archive(Mode, Stream);
}

void TLumavetColumn::TakeStoredFields(TLumavetColumn& Source)
{
    Category = Source.Category;
    SupportPosition = Source.SupportPosition;
    NodeNumber = Source.NodeNumber;
    std::swap(Loads, Source.Loads);
    Level = Source.Level;
    Ep1 = Source.Ep1;
    Ep2 = Source.Ep2;
    ChannelPosition = Source.ChannelPosition;
    std::swap(MainProfile, Source.MainProfile);
    std::swap(BeamProfile, Source.BeamProfile);
    std::swap(Plate, Source.Plate);
    std::swap(Bolts, Source.Bolts);
    std::swap(ShearWelds, Source.ShearWelds);
    std::swap(CutBeam, Source.CutBeam);
}

void TLumavetColumn::Archive(uint8_t Mode, TStream& Stream)
{
    if (Mode != 0)
    {
        ArchiveLayout(Mode, Stream);
        return;
    }
    std::unique_ptr<TConnection> Fresh = Create();
    auto& Read = static_cast<TLumavetColumn&>(*Fresh); // Create gives an object of this class
    Read.ArchiveLayout(0, Stream);
    TakeStoredFields(Read);
}

void TLumavetColumn::WriteTo(TStream& Stream)
{
    TConnection::WriteTo(Stream);
    WriteDouble(Stream, Level);
    WriteDouble(Stream, Ep1);
    WriteDouble(Stream, Ep2);
    WriteByte(Stream, ChannelPosition);
    MainProfile->WriteTo(Stream);
    BeamProfile->WriteTo(Stream);
    Plate->WriteTo(Stream);
    Bolts->WriteTo(Stream);
    ShearWelds->WriteTo(Stream);
    CutBeam->WriteTo(Stream);
}

void TLumavetColumn::ReadTransfer(TStream& Stream)
{
    TConnection::ReadFrom(Stream);
    Level = ReadDouble(Stream, "TLumavetColumn.Level");
    Ep1 = ReadDouble(Stream, "TLumavetColumn.Ep1");
    Ep2 = ReadDouble(Stream, "TLumavetColumn.Ep2");
    ChannelPosition = ReadTwoValued(Stream, "TLumavetColumn.ChannelPosition");
    MainProfile->ReadFrom(Stream);
    BeamProfile->ReadFrom(Stream);
    Plate->ReadFrom(Stream);
    Bolts->ReadFrom(Stream);
    ShearWelds->ReadFrom(Stream);
    CutBeam->ReadFrom(Stream);
}

void TLumavetColumn::ReadFrom(TStream& Stream)
{
    std::unique_ptr<TConnection> Fresh = Create();
    auto& Read = static_cast<TLumavetColumn&>(*Fresh);
    Read.ReadTransfer(Stream);
    // The transfer carries no factors: an EN object keeps its own.
    TLumavetColumn::TakeStoredFields(Read);
}

// ---- geometry --------------------------------------------------------------------------------

void TLumavetColumn::UpdateGeometry() { Plate->SetPlateHeight(BeamProfile->Height - Ep1 - Ep2); }

void TLumavetColumn::CheckGeometry()
{
    TConnection::CheckGeometry();
    switch (SupportPosition)
    {
    case ctGirderWeb: CheckGirderGeometry(); break;
    case ctColumnFlange: CheckColumnFlangeGeometry(); break;
    case ctColumnWeb: CheckColumnWebGeometry(); break;
    default: break;
    }
}

void TLumavetColumn::CheckColumnWebGeometry()
{
    const TProfile& C = *MainProfile;
    Messages->AddMessage({.MsgNo = 1,
                          .Relation = relGreater,
                          .Value1 = Plate->Length,
                          .Value2 = C.Height - C.FlangeThickness - C.FlangeThickness2,
                          .Category = mgPlateOnColumnWeb,
                          .Kind = 3,
                          .Quantity = qLength,
                          .Name1 = "l{p}",
                          .Name2 = "h{wc}",
                          .Name1Html = "l{p}",
                          .Name2Html = "h{wc}"});
}

void TLumavetColumn::CheckColumnFlangeGeometry()
{
    Messages->AddMessage({.MsgNo = 1,
                          .Relation = relGreater,
                          .Value1 = Plate->Length,
                          .Value2 = MainProfile->FlangeWidth,
                          .Category = mgPlateOnColumnFlange,
                          .Kind = 3,
                          .Quantity = qLength,
                          .Name1 = "l{p}",
                          .Name2 = "b{fc}",
                          .Name1Html = "l{p}",
                          .Name2Html = "b{fc}"});
}

// ---- calculation -----------------------------------------------------------------------------

bool TLumavetColumn::UpperFlangeWelded() const
{
    return ShearWelds->FlangeWelds && Ep1 < BeamProfile->FlangeThickness;
}

bool TLumavetColumn::LowerFlangeWelded() const
{
    return ShearWelds->FlangeWelds && BeamProfile->Family == sfIH && Ep2 < BeamProfile->FlangeThickness2;
}

double TLumavetColumn::WebWeldTop() const
{
    const TProfile& B = *BeamProfile;
    return std::max(B.FlangeThickness + B.RootRadius, Ep1);
}

double TLumavetColumn::WebWeldLength() const
{
    const TProfile& B = *BeamProfile;
    // A T (half I) has no lower flange, so its web weld keeps the upper flange's limit there:
    // the weld then ends no lower than it would under an equal flange.
    const double LowerLimit = (B.Family == sfIH ? B.FlangeThickness2 : B.FlangeThickness) + B.RootRadius;
    return B.Height - WebWeldTop() - std::max(LowerLimit, Ep2);
}

void TLumavetColumn::ShearWeldAreas(TResultsShearWelds& W) const
{
    const TProfile& B = *BeamProfile;
    const double R = B.RootRadius;
    const double Tw = B.WebThickness;
    const double L = WebWeldLength();

    W.Awfu = 0;
    W.Awfl = 0;
    const TShearWelds& S = *ShearWelds;
    const double Lp = Plate->Length;
    if (UpperFlangeWelded())
        W.Awfu = (std::min(Lp, B.FlangeWidth) - Tw - 2 * R) * S.Af;
    if (LowerFlangeWelded())
        W.Awfl = (std::min(Lp, B.FlangeWidth2) - Tw - 2 * R) * S.Af;
    W.Aww = 2 * S.Aw * L;
    W.Aw = W.Aww + W.Awfu + W.Awfl;
}

void TLumavetColumn::Calculate()
{
    TResultsLumavetColumn& R = BaseResults();
    R.Clear();
    const TShearLoads& L = ShearLoads();
    R.Nd = L.Nd;
    R.Vd = L.Vd;
    R.Nk = L.Nk;
    R.Vk = L.Vk;
    ShearWeldAreas(R.ShearWeldsResults());
}

// ---- PN-90 ------------------------------------------------------------------------------------

TLumavetColumnPN90::TLumavetColumnPN90()
{
    MainProfile = std::make_unique<TProfilePN90>();
    BeamProfile = std::make_unique<TProfilePN90>();
    Plate = std::make_unique<TPlatePN90>();
    Bolts = std::make_unique<TBoltsGroupPN90>();
    InitParts();
    Results = std::make_unique<TResultsLumavetColumnPN90>();
    Calc = std::make_unique<TBeamCalcPN90>();
}

TLumavetColumnPN90::~TLumavetColumnPN90() { Calc.reset(); }

std::unique_ptr<TConnection> TLumavetColumnPN90::Create() const { return std::make_unique<TLumavetColumnPN90>(); }

// ---- EN 1993-1-8 ------------------------------------------------------------------------------

TLumavetColumnEC3::TLumavetColumnEC3()
{
    Calc = std::make_unique<TBeamCalcEC3>();
    MainProfile = std::make_unique<TProfileEC3>();
    BeamProfile = std::make_unique<TProfileEC3>();
    Plate = std::make_unique<TPlateEC3>();
    Bolts = std::make_unique<TBoltsGroupEC3>();
    InitParts();
    Results = std::make_unique<TResultsLumavetColumnEC3>();
}

TLumavetColumnEC3::~TLumavetColumnEC3() { Calc.reset(); }

std::unique_ptr<TConnection> TLumavetColumnEC3::Create() const { return std::make_unique<TLumavetColumnEC3>(); }

void TLumavetColumnEC3::ArchiveLayout(uint8_t Mode, TStream& Stream)
{
    TLumavetColumn::ArchiveLayout(Mode, Stream);
    const std::array<TPositiveDouble, 5> Factors = {{
        {&GammaM0, "TLumavetColumnEC3.GammaM0"},
        {&GammaM1, "TLumavetColumnEC3.GammaM1"},
        {&GammaM2, "TLumavetColumnEC3.GammaM2"},
        {&GammaM3, "TLumavetColumnEC3.GammaM3"},
        {&GammaM3ser, "TLumavetColumnEC3.GammaM3ser"},
    }};
    ArchivePositiveDoubles(Mode, Stream, Factors);
}

void TLumavetColumnEC3::TakeStoredFields(TLumavetColumn& Source)
{
    TLumavetColumn::TakeStoredFields(Source);
    const auto& S = static_cast<const TLumavetColumnEC3&>(Source); // of this class (Archive)
    GammaM0 = S.GammaM0;
    GammaM1 = S.GammaM1;
    GammaM2 = S.GammaM2;
    GammaM3 = S.GammaM3;
    GammaM3ser = S.GammaM3ser;
}
