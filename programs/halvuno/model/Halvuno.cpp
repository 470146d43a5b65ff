#include "Halvuno.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "GeometryMessages.h"
#include "Unit.h"

namespace {

constexpr double Radian = std::numbers::pi / 180;

// The categories of a rigid joint: D, E and F.
constexpr uint8_t FirstCategory = 3;
constexpr uint8_t LastCategory = 5;

// What TConnection read at Start (category, support position) must be this joint's.
void CheckConnectionHead(const THalvuno& Joint, const TStream& Stream, uint64_t Start)
{
    if (Joint.Category < FirstCategory || Joint.Category > LastCategory)
        throw StreamReadError(Stream.Name(), Start, "TConnection.Category",
                              "category " + std::to_string(Joint.Category) + " is not one of 3, 4, 5 (D, E, F)");
    if (Joint.SupportPosition != spRigidBeamToColumn)
        throw StreamReadError(Stream.Name(), Start + 1, "TConnection.SupportPosition",
                              "support position " + std::to_string(Joint.SupportPosition) +
                                  " is not that of a rigid beam-to-column joint (7)");
}

} // namespace

// ---- THalvuno ----------------------------------------------------------------------------------

THalvuno::THalvuno() : TConnection(std::make_unique<THalvunoLoads>())
{
    SupportPosition = spRigidBeamToColumn;
    Category = FirstCategory;
    Welds = std::make_unique<TSemiRigidWelds>();
    // A failure leaves the constructor here: the welds and the base parts are freed with it.
    vcom::Check(vcom::CoCreateInstanceByProgID(HalvunoServerProgId, usterna::IID_ISeRiQuorlin, Server.PutVoid()),
                HalvunoServerProgId);
    HalvunoLoads().Md = 30'000'000;
    HalvunoLoads().Mk = 20'000'000;
}

THalvuno::~THalvuno()
{
    Column.reset();
    Beam.reset();
    Welds.reset();
    Plate.reset();
    SparePlateA.reset();
    SparePlateB.reset();
    BracketUp.reset();
    BracketLow.reset();
    StiffUp.reset();
    StiffLow.reset();
    PlateWeb.reset();
    Bolts.reset();
    Results.reset();
    Server.Reset();
    StiffMaterial.reset();
}

void THalvuno::InitParts()
{
    Plate->SetPlateLength(135);
    Plate->SetPlateHeight(360);
    Plate->SetPlateThickness(20);
}

void THalvuno::UpdatePlateHeight()
{
    Plate->SetPlateHeight(Beam->Height / std::cos(Angle * Radian) + ep1 + ep2);
    if (ElementFlangeUpper == 1)
        Plate->SetPlateHeight(Plate->Height + StiffUp->Height);
    else if (ElementFlangeUpper == 2)
        Plate->SetPlateHeight(Plate->Height + BracketUp->Height);
    if (ElementFlangeLower == 1)
        Plate->SetPlateHeight(Plate->Height + StiffLow->Height);
    else if (ElementFlangeLower == 2)
        Plate->SetPlateHeight(Plate->Height + BracketLow->Height);
}

void THalvuno::SetElementColumnWeb(uint8_t Value)
{
    if (Value != ElementColumnWeb)
        ElementColumnWeb = Value;
}

void THalvuno::CheckGeometry()
{
    TConnection::CheckGeometry();
    if (TypeConnection != 0)
        return;
    auto Add = [this](uint16_t MsgNo, uint8_t Relation, double Value1, double Value2, uint8_t Kind,
                      const TMessageName& Name1, const TMessageName& Name2) {
        Messages->AddMessage({.MsgNo = MsgNo,
                              .Relation = Relation,
                              .Value1 = Value1,
                              .Value2 = Value2,
                              .Category = mgHalvuno,
                              .Kind = Kind,
                              .Quantity = qLength},
                             Name1, Name2);
    };
    const double lp = Plate->Length;
    const double bfb = Beam->FlangeWidth;
    const double bfc = Column->FlangeWidth;
    Add(1, relLess, lp, bfb, 3, "l{p}", "b{fb}");
    Add(2, relGreater, lp, bfc, 3, "l{p}", "b{fc}");
    Add(3, relGreater, bfb, bfc, 3, "b{fb}", "b{fc}");
    // The flange weld needs af*sqrt(2) of plate beyond the flange.
    const double af = Welds->af;
    const TMessageName Weld("a{f}*@Ö2 = %s*@Ö2", {af});
    if (ElementFlangeUpper == 0)
        Add(21, relLess, ep1, std::numbers::sqrt2 * af, 2, "e{p1}", Weld);
    if (ElementFlangeLower == 0)
        Add(22, relLess, ep2, std::numbers::sqrt2 * af, 2, "e{p2}", Weld);
}

void THalvuno::ArchiveOwnFields(uint8_t Mode, TStream& Stream, bool Gated)
{
    ArchiveTwoValued(Mode, Stream, TypeConnection, "THalvuno.TypeConnection");
    ArchiveDouble(Mode, Stream, Angle, "THalvuno.Angle");
    ArchiveDouble(Mode, Stream, ep1, "THalvuno.ep1");
    ArchiveDouble(Mode, Stream, ep2, "THalvuno.ep2");
    ArchiveDouble(Mode, Stream, SpareValueA, "THalvuno.SpareValueA");
    ArchiveRangedByte(Mode, Stream, ElementColumnWeb, "THalvuno.ElementColumnWeb", 0, 2);
    ArchiveDouble(Mode, Stream, ThickStiffColWebBeamFlangeUp, "THalvuno.ThickStiffColWebBeamFlangeUp");
    ArchiveDouble(Mode, Stream, ThickStiffColWebBeamFlangeLow, "THalvuno.ThickStiffColWebBeamFlangeLow");
    ArchiveDouble(Mode, Stream, SpareValueB, "THalvuno.SpareValueB");
    ArchiveBool(Mode, Stream, PlateWebOneSided, "THalvuno.PlateWebOneSided");
    ArchiveRangedByte(Mode, Stream, ElementFlangeUpper, "THalvuno.ElementFlangeUpper", 0, 2);
    ArchiveRangedByte(Mode, Stream, ElementFlangeLower, "THalvuno.ElementFlangeLower", 0, 2);
    ArchiveBool(Mode, Stream, StiffColWebBeamFlangeUpExist, "THalvuno.StiffColWebBeamFlangeUpExist");
    ArchiveBool(Mode, Stream, StiffColWebBeamFlangeLowExist, "THalvuno.StiffColWebBeamFlangeLowExist");
    // The column position came with version 11, the stiffeners opposite the brackets with 15.
    if (!Gated || Mode != 0 || FileVersion > 10)
        ArchiveTwoValued(Mode, Stream, ColumnPosition, "THalvuno.ColumnPosition");
    if (!Gated || Mode != 0 || FileVersion > 14) {
        ArchiveDouble(Mode, Stream, ThickStiffColWebBracketUp, "THalvuno.ThickStiffColWebBracketUp");
        ArchiveDouble(Mode, Stream, ThickStiffColWebBracketLow, "THalvuno.ThickStiffColWebBracketLow");
        ArchiveBool(Mode, Stream, StiffColWebBracketUpExist, "THalvuno.StiffColWebBracketUpExist");
        ArchiveBool(Mode, Stream, StiffColWebBracketLowExist, "THalvuno.StiffColWebBracketLowExist");
    }
}

// The parts in the order of both layouts; the column-web steel last.
template <class TVisit> void THalvuno::VisitParts(TVisit&& Visit)
{
    for (TArchive* Part : std::array<TArchive*, 12>{Column.get(), Beam.get(), Plate.get(), Welds.get(),
                                                    SparePlateA.get(), SparePlateB.get(), BracketUp.get(),
                                                    BracketLow.get(), StiffUp.get(), StiffLow.get(), PlateWeb.get(),
                                                    Bolts.get()})
        Visit(*Part);
}

void THalvuno::Archive(uint8_t Mode, TStream& Stream)
{
    if (Mode > 1)
        return;
    // Version 0 was never written, and a later program's file may hold fields this one
    // would take for others.
    if (Mode == 0 && (FileVersion == 0 || FileVersion > CurrentVersion))
        throw StreamReadError(Stream.Name(), 0, "FileVersion",
                              "file version " + std::to_string(FileVersion) + " is not one of 1 to " +
                                  std::to_string(CurrentVersion));
    const uint64_t Start = Stream.Position();
    TConnection::Archive(Mode, Stream);
    if (Mode == 0)
        CheckConnectionHead(*this, Stream, Start);
    ArchiveOwnFields(Mode, Stream, true);
    VisitParts([&](TArchive& Part) { Part.Archive(Mode, Stream); });
    // Gated on both sides, as the file has always been written; on saving FileVersion is the
    // current one, so the steel is always written.
    if (FileVersion > 9)
        StiffMaterial->Archive(Mode, Stream);
}

void THalvuno::WriteTo(TStream& Stream)
{
    TConnection::WriteTo(Stream);
    ArchiveOwnFields(1, Stream, false);
    VisitParts([&](TArchive& Part) { Part.WriteTo(Stream); });
    StiffMaterial->WriteTo(Stream);
}

void THalvuno::ReadFrom(TStream& Stream)
{
    const uint64_t Start = Stream.Position();
    TConnection::ReadFrom(Stream);
    CheckConnectionHead(*this, Stream, Start);
    ArchiveOwnFields(0, Stream, false);
    VisitParts([&](TArchive& Part) { Part.ReadFrom(Stream); });
    StiffMaterial->ReadFrom(Stream);
}

std::vector<TSteelMaterial*> THalvuno::Materials()
{
    std::vector<TSteelMaterial*> List;
    for (TProfile* P : {Column.get(), Beam.get(), BracketUp ? BracketUp->Section.get() : nullptr,
                        BracketLow ? BracketLow->Section.get() : nullptr})
        if (P && P->Material)
            List.push_back(P->Material.get());
    for (TPlate* P : {Plate.get(), SparePlateA.get(), SparePlateB.get(), static_cast<TPlate*>(BracketUp.get()),
                      static_cast<TPlate*>(BracketLow.get()), static_cast<TPlate*>(StiffUp.get()),
                      static_cast<TPlate*>(StiffLow.get()), PlateWeb.get()})
        if (P && P->Material)
            List.push_back(P->Material.get());
    if (StiffMaterial)
        List.push_back(StiffMaterial.get());
    return List;
}

// ---- the code classes ----------------------------------------------------------------------------

namespace {

template <class TProfileT, class TPlateT, class TBracketT, class TStiffT, class TBoltsT, class TResultsT,
          class TSteelT>
void CreateParts(THalvuno& J)
{
    J.Column = std::make_unique<TProfileT>();
    J.Beam = std::make_unique<TProfileT>();
    J.Plate = std::make_unique<TPlateT>();
    J.SparePlateA = std::make_unique<TPlateT>();
    J.SparePlateB = std::make_unique<TPlateT>();
    J.BracketUp = std::make_unique<TBracketT>(0);
    J.BracketLow = std::make_unique<TBracketT>(1);
    J.StiffUp = std::make_unique<TStiffT>();
    J.StiffLow = std::make_unique<TStiffT>();
    J.PlateWeb = std::make_unique<TPlateT>();
    J.Bolts = std::make_unique<TBoltsT>();
    J.Results = std::make_unique<TResultsT>();
    J.StiffMaterial = std::make_unique<TSteelT>();
}

} // namespace

THalvunoPN90::THalvunoPN90()
{
    CreateParts<TProfilePN90, TPlatePN90, TBracketPN90, TStiffFlangeBeamPN90, THalvunoBoltsPN90, TResultsHalvunoPN90,
                TSteelMaterialPN90>(*this);
    InitParts();
    Factors = std::make_unique<TCoeffsLoadPN90>();
    THalvunoLoads& L = HalvunoLoads();
    L.BeamLeftExists = L.ColumnUpExists = L.ColumnDownExists = false;
}

THalvunoPN90::~THalvunoPN90()
{
    Factors.reset();
}

std::unique_ptr<TConnection> THalvunoPN90::Create() const
{
    return std::make_unique<THalvunoPN90>();
}

void THalvunoPN90::Archive(uint8_t Mode, TStream& Stream)
{
    if (Mode > 1)
        return;
    THalvuno::Archive(Mode, Stream);
    ArchiveBool(Mode, Stream, CalcAutomatic, "THalvunoPN90.CalcAutomatic");
    Factors->Archive(Mode, Stream);
}

THalvunoEC3::THalvunoEC3()
{
    CreateParts<TProfileEC3, TPlateEC3, TBracketEC3, TStiffFlangeBeamEC3, THalvunoBoltsEC3, TResultsHalvunoEC3,
                TSteelMaterialEC3>(*this);
    InitParts();
}

std::unique_ptr<TConnection> THalvunoEC3::Create() const
{
    return std::make_unique<THalvunoEC3>();
}

void THalvunoEC3::SetGammaM0(double Value)
{
    gammaM0 = Value;
    vcom::Check(Server->put_gammaM0(Value), "ISeRiQuorlin.gammaM0");
}

void THalvunoEC3::SetGammaM1(double Value)
{
    gammaM1 = Value;
    vcom::Check(Server->put_gammaM1(Value), "ISeRiQuorlin.gammaM1");
}

void THalvunoEC3::SetGammaM2(double Value)
{
    gammaM2 = Value;
    vcom::Check(Server->put_gammaM2(Value), "ISeRiQuorlin.gammaM2");
}

void THalvunoEC3::Archive(uint8_t Mode, TStream& Stream)
{
    if (Mode > 1)
        return;
    THalvuno::Archive(Mode, Stream);
    const std::array<TPositiveDouble, 5> Factors = {{
        {&gammaM0, "THalvunoEC3.gammaM0"},
        {&gammaM1, "THalvunoEC3.gammaM1"},
        {&gammaM2, "THalvunoEC3.gammaM2"},
        {&gammaM3, "THalvunoEC3.gammaM3"},
        {&gammaM3ser, "THalvunoEC3.gammaM3ser"},
    }};
    ArchivePositiveDoubles(Mode, Stream, Factors);
}
