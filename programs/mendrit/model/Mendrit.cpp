#include "Mendrit.h"

#include <stdexcept>
#include <string>

namespace
{

// Creates every part of the splice in the classes of one design code, member 0 first.
template <class TProfileT, class TBoltsT, class TWeldT, class TPlateT> void CreateParts(TMendrit& C)
{
    for (size_t i = 0; i < 2; ++i)
    {
        C.Beams[i] = std::make_unique<TProfileT>();
        for (auto* B : {&C.WebBolts, &C.UpperBolts, &C.LowerBolts})
            (*B)[i] = std::make_unique<TBoltsT>();
        for (auto* W : {&C.WebWelds, &C.UpperWelds, &C.LowerWelds})
            (*W)[i] = std::make_unique<TWeldT>();
    }
    for (auto* P : {&C.WebPlate, &C.UpperPlate, &C.LowerPlate})
        *P = std::make_unique<TPlateT>();
}

// A splice is calculated for categories A to C only.
void CheckCategory(uint8_t Value, const TStream& Stream, uint64_t Offset)
{
    if (Value > MaxSpliceCategory)
        throw StreamReadError(Stream.Name(), Offset, "TConnection.Category",
                              "a splice has category 0 to " + std::to_string(MaxSpliceCategory) + ", not " +
                                  std::to_string(Value));
}

const char* const JointFields[2][3] = {
    {"TMendrit.WebJoint[0]", "TMendrit.UpperJoint[0]", "TMendrit.LowerJoint[0]"},
    {"TMendrit.WebJoint[1]", "TMendrit.UpperJoint[1]", "TMendrit.LowerJoint[1]"},
};

} // namespace

// ---- TMendrit ------------------------------------------------------------------------------

TMendrit::TMendrit() : TConnection(std::make_unique<TMendritLoads>())
{
    SupportPosition = spSplice;
    Category = 0;
}

TMendrit::~TMendrit() = default;

void TMendrit::InitParts()
{
    for (size_t i = 0; i < 2; ++i)
    {
        WebBolts[i]->SetRows(2);
        WebBolts[i]->SetCols(2);
        for (TBoltsGroup* B : {UpperBolts[i].get(), LowerBolts[i].get()})
        {
            B->SetRows(2);
            B->SetCols(1);
            B->EdgeDistance = 70;
            B->ColumnSpacing = 30;
            B->IsEqualSpacingV = false;
        }
        for (TFilletWeld* W : {WebWelds[i].get(), UpperWelds[i].get(), LowerWelds[i].get()})
            W->IsSingle = false;
    }
    for (TPlate* P : {WebPlate.get(), UpperPlate.get(), LowerPlate.get()})
    {
        P->SetPlateLength(270);
        P->SetPlateHeight(130);
        P->SetPlateThickness(10);
        // A new plate is already 10 thick, so the setter leaves the material's band alone.
        P->Material->SetThickness(10);
    }
}

template <class TVisit> void TMendrit::VisitParts(TVisit&& Visit)
{
    for (size_t i = 0; i < 2; ++i)
    {
        Visit(static_cast<TArchive&>(*Beams[i]));
        for (auto* B : {&WebBolts, &UpperBolts, &LowerBolts})
            Visit(static_cast<TArchive&>(*(*B)[i]));
        for (auto* W : {&WebWelds, &UpperWelds, &LowerWelds})
            Visit(static_cast<TArchive&>(*(*W)[i]));
    }
    for (TPlate* P : {WebPlate.get(), UpperPlate.get(), LowerPlate.get()})
        Visit(static_cast<TArchive&>(*P));
}

std::vector<TSteelMaterial*> TMendrit::Materials()
{
    std::vector<TSteelMaterial*> List;
    for (auto& B : Beams)
        if (B && B->Material)
            List.push_back(B->Material.get());
    for (TPlate* P : {WebPlate.get(), UpperPlate.get(), LowerPlate.get()})
        if (P && P->Material)
            List.push_back(P->Material.get());
    return List;
}

void TMendrit::Archive(uint8_t Mode, TStream& Stream)
{
    const uint64_t Start = Stream.Position();
    TConnection::Archive(Mode, Stream);
    if (Mode == 0)
        CheckCategory(Category, Stream, Start);
    VisitParts([&](TArchive& Part) { Part.Archive(Mode, Stream); });
    if (Mode != 0 && Mode != 1)
        return;

    ArchiveDouble(Mode, Stream, WebPlateOffset, "TMendrit.WebPlateOffset");
    // The flange-plate offsets and the centring flags came with version 2.
    if (Mode == 1 || FileVersion > 1)
    {
        ArchiveDouble(Mode, Stream, UpperPlateOffset, "TMendrit.UpperPlateOffset");
        ArchiveDouble(Mode, Stream, LowerPlateOffset, "TMendrit.LowerPlateOffset");
        ArchiveBool(Mode, Stream, WebPlateCentred, "TMendrit.WebPlateCentred");
        ArchiveBool(Mode, Stream, UpperPlateCentred, "TMendrit.UpperPlateCentred");
        ArchiveBool(Mode, Stream, LowerPlateCentred, "TMendrit.LowerPlateCentred");
    }
    ArchiveBool(Mode, Stream, FlangePlates, "TMendrit.FlangePlates");
    ArchiveBool(Mode, Stream, OneSidedWebPlate, "TMendrit.OneSidedWebPlate");
    ArchiveDouble(Mode, Stream, Gap, "TMendrit.Gap");
    ArchiveDouble(Mode, Stream, Level, "TMendrit.Level");
    if (Mode == 1 || FileVersion > 2)
        ArchiveBool(Mode, Stream, ReservedFlag, "TMendrit.ReservedFlag");
    for (size_t i = 0; i < 2; ++i)
    {
        ArchiveTwoValued(Mode, Stream, WebJoint[i], JointFields[i][0]);
        ArchiveTwoValued(Mode, Stream, UpperJoint[i], JointFields[i][1]);
        ArchiveTwoValued(Mode, Stream, LowerJoint[i], JointFields[i][2]);
    }
}

void TMendrit::WriteTo(TStream& Stream)
{
    TConnection::WriteTo(Stream);
    VisitParts([&](TArchive& Part) { Part.WriteTo(Stream); });
    WriteDouble(Stream, WebPlateOffset);
    WriteDouble(Stream, UpperPlateOffset);
    WriteDouble(Stream, LowerPlateOffset);
    for (bool Flag : {WebPlateCentred, UpperPlateCentred, LowerPlateCentred, FlangePlates, OneSidedWebPlate})
        WriteBool(Stream, Flag);
    WriteDouble(Stream, Gap);
    WriteDouble(Stream, Level);
    WriteBool(Stream, ReservedFlag);
    for (size_t i = 0; i < 2; ++i)
        for (uint8_t Joint : {WebJoint[i], UpperJoint[i], LowerJoint[i]})
            WriteByte(Stream, Joint);
}

void TMendrit::ReadFrom(TStream& Stream)
{
    const uint64_t Start = Stream.Position();
    TConnection::ReadFrom(Stream);
    CheckCategory(Category, Stream, Start);
    VisitParts([&](TArchive& Part) { Part.ReadFrom(Stream); });
    WebPlateOffset = ReadDouble(Stream, "TMendrit.WebPlateOffset");
    UpperPlateOffset = ReadDouble(Stream, "TMendrit.UpperPlateOffset");
    LowerPlateOffset = ReadDouble(Stream, "TMendrit.LowerPlateOffset");
    WebPlateCentred = ReadBool(Stream, "TMendrit.WebPlateCentred");
    UpperPlateCentred = ReadBool(Stream, "TMendrit.UpperPlateCentred");
    LowerPlateCentred = ReadBool(Stream, "TMendrit.LowerPlateCentred");
    FlangePlates = ReadBool(Stream, "TMendrit.FlangePlates");
    OneSidedWebPlate = ReadBool(Stream, "TMendrit.OneSidedWebPlate");
    Gap = ReadDouble(Stream, "TMendrit.Gap");
    Level = ReadDouble(Stream, "TMendrit.Level");
    ReservedFlag = ReadBool(Stream, "TMendrit.ReservedFlag");
    for (size_t i = 0; i < 2; ++i)
    {
        WebJoint[i] = ReadTwoValued(Stream, JointFields[i][0]);
        UpperJoint[i] = ReadTwoValued(Stream, JointFields[i][1]);
        LowerJoint[i] = ReadTwoValued(Stream, JointFields[i][2]);
    }
}

void TMendrit::UpdateGeometry()
{
    for (size_t i = 0; i < 2; ++i)
    {
        const std::array<std::pair<TFilletWeld*, const TPlate*>, 3> Joints = {{
            {WebWelds[i].get(), WebPlate.get()},
            {UpperWelds[i].get(), UpperPlate.get()},
            {LowerWelds[i].get(), LowerPlate.get()},
        }};
        for (const auto& [Weld, Plate] : Joints)
        {
            Weld->Length = Plate->Height;
            Weld->FlangeWidth = (Plate->Length - Gap) / 2;
        }
    }
}

void TMendrit::ShareMemberForces(int Member, TResultsMendrit& R) const
{
    const size_t i = TResultsMendrit::Slot(Member);
    const TProfile& S = *Beams[i];
    const TMemberForces F = SpliceLoads().MemberForces(Member);
    R.Nd[i] = F.Design.N;
    R.Vd[i] = F.Design.V;
    R.Md[i] = F.Design.M;
    R.Nk[i] = F.Characteristic.N;
    R.Vk[i] = F.Characteristic.V;
    R.Mk[i] = F.Characteristic.M;
    const double Share = FlangePlates ? S.WebInertia() / S.InertiaY() : 1.0;
    R.WebMomentD[i] = R.Md[i] * Share;
    R.WebMomentK[i] = R.Mk[i] * Share;
    if (FlangePlates)
    {
        R.FlangeMomentD[i] = R.Md[i] - R.WebMomentD[i];
        R.FlangeMomentK[i] = R.Mk[i] - R.WebMomentK[i];
    }
}

bool TMendrit::HasBoltedJoint(int Member) const
{
    const size_t i = TResultsMendrit::Slot(Member);
    return WebJoint[i] == jtBolted || (FlangePlates && (UpperJoint[i] == jtBolted || LowerJoint[i] == jtBolted));
}

bool TMendrit::HasWeldedJoint(int Member) const
{
    const size_t i = TResultsMendrit::Slot(Member);
    return WebJoint[i] == jtWelded || (FlangePlates && (UpperJoint[i] == jtWelded || LowerJoint[i] == jtWelded));
}

double TMendrit::WebBoltsBottomDistance(int Member) const
{
    const TBoltsGroup& B = *WebBolts[TResultsMendrit::Slot(Member)];
    return WebPlate->Height - ((B.Rows - 1) * B.RowSpacing + B.EndDistance);
}

double TMendrit::WebBoltsEndDistance(int Member) const
{
    const TBoltsGroup& B = *WebBolts[TResultsMendrit::Slot(Member)];
    return (WebPlate->Length - Gap) / 2 - ((B.Cols - 1) * B.ColumnSpacing + B.EdgeDistance);
}

// ---- TMendritPN90 --------------------------------------------------------------------------

TMendritPN90::TMendritPN90() : Calc(std::make_unique<TBeamCalcPN90>())
{
    CreateParts<TProfilePN90, TBoltsGroupPN90, TFilletWeldPN90, TPlatePN90>(*this);
    InitParts();
    Results = std::make_unique<TResultsMendritPN90>();
}

TMendritPN90::~TMendritPN90()
{
    // The calculation object goes first, then the record, before the parts of the base.
    Calc.reset();
    Results.reset();
}

std::unique_ptr<TConnection> TMendritPN90::Create() const { return std::make_unique<TMendritPN90>(); }

// ---- TMendritEC3 ---------------------------------------------------------------------------

TMendritEC3::TMendritEC3() : Calc(std::make_unique<TBeamCalcEC3>())
{
    CreateParts<TProfileEC3, TBoltsGroupEC3, TFilletWeldsEC3, TPlateEC3>(*this);
    InitParts();
    Results = std::make_unique<TResultsMendritEC3>();
}

TMendritEC3::~TMendritEC3()
{
    Calc.reset();
    Results.reset();
}

std::unique_ptr<TConnection> TMendritEC3::Create() const { return std::make_unique<TMendritEC3>(); }

void TMendritEC3::Archive(uint8_t Mode, TStream& Stream)
{
    TMendrit::Archive(Mode, Stream);
    const std::array<TPositiveDouble, 5> Factors = {{
        {&GammaM0, "TMendritEC3.GammaM0"},
        {&GammaM1, "TMendritEC3.GammaM1"},
        {&GammaM2, "TMendritEC3.GammaM2"},
        {&GammaM3, "TMendritEC3.GammaM3"},
        {&GammaM3ser, "TMendritEC3.GammaM3ser"},
    }};
    ArchivePositiveDoubles(Mode, Stream, Factors);
}

// The element checks of the splice are not built yet: refuse rather than report nothing.
