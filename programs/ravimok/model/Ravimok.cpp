#include "Ravimok.h"

#include <cmath>
#include <string>

#include "Loads.h"
#include "Stream.h"
#include "Unit.h"

TRavimok::TRavimok() : TConnection(std::make_unique<TBeamLoads>())
{
    SupportPosition = spPlateJoint;
}

TRavimok::~TRavimok() = default;

void TRavimok::InitParts()
{
    Plate->SetPlateLength(270);
    Plate->SetPlateHeight(130);
    Plate->SetPlateThickness(10);
    // The setter passes a thickness on only when it changes, and 10 is the plate's own default:
    // the steel gets it here so that its strength band is that of the plate.
    Plate->Material->SetThickness(Plate->Thickness);
    SpliceWelds->IsSingle = false;
    FrontWeld->IsSingle = true;
}

void TRavimok::Archive(uint8_t Mode, TStream& Stream)
{
    TConnection::Archive(Mode, Stream);
    if (Mode != 0 && Mode != 1)
        return;
    Plate->Archive(Mode, Stream);
    Bolts->Archive(Mode, Stream);
    SpliceWelds->Archive(Mode, Stream);
    FrontWeld->Archive(Mode, Stream);
    ElementMaterial->Archive(Mode, Stream);
    ArchiveDouble(Mode, Stream, SpliceLength, "TRavimok.SpliceLength");
    ArchiveTwoValued(Mode, Stream, Fastening, "TRavimok.Fastening");
    ArchiveDouble(Mode, Stream, ElementThickness, "TRavimok.ElementThickness");
    ArchiveTwoValued(Mode, Stream, JointType, "TRavimok.JointType");
    ArchiveBool(Mode, Stream, OneSided, "TRavimok.OneSided");
    // Files up to version 12 have no switch for the outer welds.
    if (Mode == 1 || FileVersion > 12)
        ArchiveBool(Mode, Stream, OnlyExternalWelds, "TRavimok.OnlyExternalWelds");
}

void TRavimok::WriteTo(TStream& Stream)
{
    TConnection::WriteTo(Stream);
    Plate->WriteTo(Stream);
    Bolts->WriteTo(Stream);
    SpliceWelds->WriteTo(Stream);
    FrontWeld->WriteTo(Stream);
    ElementMaterial->WriteTo(Stream);
    WriteDouble(Stream, SpliceLength);
    WriteByte(Stream, Fastening);
    WriteDouble(Stream, ElementThickness);
    WriteByte(Stream, JointType);
    WriteBool(Stream, OneSided);
    WriteBool(Stream, OnlyExternalWelds);
}

void TRavimok::ReadFrom(TStream& Stream)
{
    TConnection::ReadFrom(Stream);
    Plate->ReadFrom(Stream);
    Bolts->ReadFrom(Stream);
    SpliceWelds->ReadFrom(Stream);
    FrontWeld->ReadFrom(Stream);
    ElementMaterial->ReadFrom(Stream);
    SpliceLength = ReadDouble(Stream, "TRavimok.SpliceLength");
    Fastening = ReadTwoValued(Stream, "TRavimok.Fastening");
    ElementThickness = ReadDouble(Stream, "TRavimok.ElementThickness");
    JointType = ReadTwoValued(Stream, "TRavimok.JointType");
    OneSided = ReadBool(Stream, "TRavimok.OneSided");
    OnlyExternalWelds = ReadBool(Stream, "TRavimok.OnlyExternalWelds");
}

void RequireFiniteDrawnSizes(const TRavimok& J)
{
    const auto Check = [](double Value, const char* Name) {
        if (!std::isfinite(Value))
            throw std::invalid_argument(std::string("the plate joint cannot be drawn: ") + Name + " is not a number");
    };
    Check(J.Plate->Length, "plate length");
    Check(J.Plate->Height, "plate height");
    Check(J.Plate->Thickness, "plate thickness");
    Check(J.ElementThickness, "element thickness");
    Check(J.SpliceLength, "splice length");
    Check(J.SpliceWelds->Throat, "splice weld throat");
    Check(J.FrontWeld->Throat, "front weld throat");
    const TBoltsGroup& G = *J.Bolts;
    Check(G.EndDistance, "bolt end distance");
    Check(G.EdgeDistance, "bolt edge distance");
    Check(G.RowSpacing, "bolt row spacing");
    Check(G.ColumnSpacing, "bolt column spacing");
    if (!G.Bolt) return;
    Check(G.Bolt->Diameter, "bolt diameter");
    Check(G.Bolt->HeadHeight, "bolt head height");
    Check(G.Bolt->WidthAcrossCorners, "bolt width across corners");
    Check(G.Bolt->WidthAcrossFlats, "bolt width across flats");
}

void TRavimok::UpdateGeometry()
{
    FrontWeld->Length = Plate->Height;
}

void TRavimok::CheckGeometry()
{
    TConnection::CheckGeometry();
    if (!IsBoltedSplice())
        return;
    Messages->AddMessage({.MsgNo = 1,
                          .Relation = relLess,
                          .Value1 = double(Bolts->BoltCount()),
                          .Value2 = 2,
                          .Category = mgPlateJoint,
                          .Kind = 1,
                          .Quantity = qCount,
                          .Name1 = "n{b}",
                          .Name2 = "n{bmin}",
                          .Name1Html = "n{b}",
                          .Name2Html = "n{bmin}"});
}

void TRavimok::Calculate()
{
    TResultsRavimok& R = BaseResults();
    R.Clear();
    const TBeamLoads& L = BeamLoads();
    R.Nd = L.Nd;
    R.Vd = L.Vd;
    R.Md = L.Md;
    R.Nk = L.Nk;
    R.Vk = L.Vk;
    R.Mk = L.Mk;
}

std::vector<TSteelMaterial*> TRavimok::Materials()
{
    return {Plate->Material.get(), ElementMaterial.get()};
}

// ---- the code classes ------------------------------------------------------------------------

namespace {

template <class TPlateOfCode, class TGroupOfCode, class TWeldOfCode, class TSteelOfCode>
void CreateParts(TRavimok& J)
{
    J.Plate = std::make_unique<TPlateOfCode>();
    J.Bolts = std::make_unique<TGroupOfCode>();
    J.SpliceWelds = std::make_unique<TWeldOfCode>();
    J.FrontWeld = std::make_unique<TWeldOfCode>();
    J.ElementMaterial = std::make_unique<TSteelOfCode>();
}

} // namespace

TRavimokPN90::TRavimokPN90()
    : Results(std::make_unique<TResultsRavimokPN90>()), BeamCalc(std::make_unique<TBeamCalcPN90>())
{
    CreateParts<TPlatePN90, TBoltsGroupPN90, TFilletWeldPN90, TSteelMaterialPN90>(*this);
    InitParts();
}

TRavimokPN90::~TRavimokPN90()
{
    // The calculator and the record go before the parts the base owns.
    BeamCalc.reset();
    Results.reset();
}

std::unique_ptr<TConnection> TRavimokPN90::Create() const
{
    return std::make_unique<TRavimokPN90>();
}

TRavimokEC3::TRavimokEC3()
    : Results(std::make_unique<TResultsRavimokEC3>()), BeamCalc(std::make_unique<TBeamCalcEC3>())
{
    CreateParts<TPlateEC3, TBoltsGroupEC3, TFilletWeldsEC3, TSteelMaterialEC3>(*this);
    InitParts();
}

TRavimokEC3::~TRavimokEC3()
{
    BeamCalc.reset();
    Results.reset();
}

std::unique_ptr<TConnection> TRavimokEC3::Create() const
{
    return std::make_unique<TRavimokEC3>();
}
