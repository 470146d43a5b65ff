#include "BeamToGirderColumn.h"

#include <algorithm>
#include <cmath>

#include "Numbers.h"
#include "Unit.h"
#include "wendoral.h"

TConnectionGroup ConnectionGroup(uint8_t Code)
{
    switch (Code)
    {
    case 0: case 4: case 5: case 10:
        return TConnectionGroup::Plate;
    case 1: case 8: case 9: case 11:
        return TConnectionGroup::Angle;
    case 2: case 3:
        return TConnectionGroup::Stiffener;
    default:
        return TConnectionGroup::None;
    }
}

namespace
{

// Creates every part of the connection in the classes of one design code.
template <class TProfileT, class TPlateT, class TStiffT, class TBoltsT, class TWeldT, class THalvunoT>
void CreateParts(TBeamToGirderColumn& C)
{
    for (auto* Section : {&C.Support, &C.Beam, &C.Angle, &C.ExtraSection1, &C.ExtraSection2, &C.ExtraSection3,
                          &C.ExtraSection4})
        *Section = std::make_unique<TProfileT>();
    C.Stiffener = std::make_unique<TStiffT>();
    for (auto* P : {&C.Plate, &C.ExtraPlate, &C.UpperCoverPlate, &C.LowerCoverPlate, &C.UpperWebStiffenerPlate,
                    &C.LowerWebStiffenerPlate})
        *P = std::make_unique<TPlateT>();
    C.RowBolts = std::make_unique<THalvunoT>();
    for (auto* B : {&C.AngleSupportBolts, &C.AngleBeamBolts, &C.PlateBolts, &C.StiffenerBolts, &C.UpperCoverBolts,
                    &C.LowerCoverBolts})
        *B = std::make_unique<TBoltsT>();
    for (auto& B : C.ExtraBolts)
        B = std::make_unique<TBoltsT>();
    for (auto* W : {&C.AngleSupportWeld, &C.AngleBeamWeld, &C.StiffenerWeld, &C.PlateSupportWeld, &C.PlateBeamWeld,
                    &C.UpperCoverSupportWeld, &C.LowerCoverSupportWeld, &C.UpperCoverBeamWeld,
                    &C.LowerCoverBeamWeld})
        *W = std::make_unique<TWeldT>();
    for (auto& W : C.ExtraWelds)
        W = std::make_unique<TWeldT>();
}

void CheckSupportPosition(uint8_t Value, const TStream& Stream, uint64_t Offset)
{
    if (Value != spGirderWeb && Value != spColumnFlange && Value != spColumnWeb)
        throw StreamReadError(Stream.Name(), Offset, "TConnection.SupportPosition",
                              "support position " + std::to_string(Value) + " is not one of 1, 3, 4");
}

// The parts of the project stream and the transfer layout, in their order. Gated tells the
// four plates that files up to version 7 do not hold.
template <class TVisit> void VisitParts(TBeamToGirderColumn& C, TVisit&& Visit)
{
    for (TArchive* P : {static_cast<TArchive*>(C.Support.get()), static_cast<TArchive*>(C.Beam.get()),
                        static_cast<TArchive*>(C.Angle.get()), static_cast<TArchive*>(C.ExtraSection1.get()),
                        static_cast<TArchive*>(C.ExtraSection2.get()), static_cast<TArchive*>(C.ExtraSection3.get()),
                        static_cast<TArchive*>(C.ExtraSection4.get()), static_cast<TArchive*>(C.Plate.get()),
                        static_cast<TArchive*>(C.Stiffener.get()), static_cast<TArchive*>(C.ExtraPlate.get())})
        Visit(*P, false);
    for (TPlate* P : {C.UpperCoverPlate.get(), C.LowerCoverPlate.get(), C.UpperWebStiffenerPlate.get(),
                      C.LowerWebStiffenerPlate.get()})
        Visit(*P, true);
    Visit(*C.RowBolts, false);
    for (TBoltsGroup* B : {C.AngleSupportBolts.get(), C.AngleBeamBolts.get(), C.PlateBolts.get(), C.StiffenerBolts.get()})
        Visit(*B, false);
    for (auto& B : C.ExtraBolts)
        Visit(*B, false);
    Visit(*C.UpperCoverBolts, false);
    Visit(*C.LowerCoverBolts, false);
    for (TFilletWeld* W : {C.AngleSupportWeld.get(), C.AngleBeamWeld.get(), C.StiffenerWeld.get(),
                           C.PlateSupportWeld.get(), C.PlateBeamWeld.get()})
        Visit(*W, false);
    for (auto& W : C.ExtraWelds)
        Visit(*W, false);
    for (TFilletWeld* W : {C.UpperCoverSupportWeld.get(), C.LowerCoverSupportWeld.get(), C.UpperCoverBeamWeld.get(),
                           C.LowerCoverBeamWeld.get()})
        Visit(*W, false);
    Visit(*C.Notch, false);
}

} // namespace

// ---- TBeamToGirderColumn ---------------------------------------------------------------------

TBeamToGirderColumn::TBeamToGirderColumn() : TConnection(std::make_unique<TBeamLoads>())
{
    Notch = std::make_unique<TCutBeam>();
    SupportPosition = spGirderWeb;
}

TBeamToGirderColumn::~TBeamToGirderColumn() = default;

void TBeamToGirderColumn::InitParts()
{
    SetRolledEqualAngle(*Angle, "L80x80x10", 80, 10, 10, 5);

    for (TPlate* P : {UpperCoverPlate.get(), LowerCoverPlate.get()})
    {
        P->SetPlateLength(150);
        P->SetPlateHeight(120);
    }

    for (TBoltsGroup* B : {AngleSupportBolts.get(), AngleBeamBolts.get(), PlateBolts.get()})
    {
        B->SetRows(2);
        B->EndDistance = 35;
        B->EdgeDistance = 35;
    }
    StiffenerBolts->SetRows(3);
    StiffenerBolts->RowSpacing = 90;
    StiffenerBolts->EndDistance = 35;
    StiffenerBolts->EdgeDistance = 30;
    for (TBoltsGroup* B : {UpperCoverBolts.get(), LowerCoverBolts.get()})
    {
        B->EdgeDistance = 60;
        B->IsEqualSpacingV = false;
    }

    for (TFilletWeld* W : {AngleSupportWeld.get(), AngleBeamWeld.get(), StiffenerWeld.get(), PlateBeamWeld.get(),
                           UpperCoverBeamWeld.get(), LowerCoverBeamWeld.get()})
        W->IsSingle = false;

    // Set once here; afterwards the input frame and UpdateGeometry keep them.
    const double ClearDepth = Support->Height - Support->FlangeThickness - Support->FlangeThickness2;
    const double HalfFlange = (Support->FlangeWidth - Support->WebThickness) / 2;
    Stiffener->SetPlateHeight(ClearDepth);
    StiffenerWeld->Length = Support->Height - Notch->GetTopCut() - Notch->GetBottomCut();
    StiffenerWeld->FlangeWidth = HalfFlange - Gap;
    for (TPlate* P : {UpperWebStiffenerPlate.get(), LowerWebStiffenerPlate.get()})
    {
        P->SetPlateHeight(ClearDepth);
        P->SetPlateLength(HalfFlange);
    }
}

std::vector<TSteelMaterial*> TBeamToGirderColumn::Materials()
{
    std::vector<TSteelMaterial*> List;
    for (TProfile* P : {Support.get(), Beam.get(), Angle.get(), ExtraSection1.get(), ExtraSection2.get(),
                        ExtraSection3.get(), ExtraSection4.get()})
        if (P && P->Material)
            List.push_back(P->Material.get());
    for (TPlate* P : {static_cast<TPlate*>(Stiffener.get()), Plate.get(), ExtraPlate.get(), UpperCoverPlate.get(),
                      LowerCoverPlate.get(), UpperWebStiffenerPlate.get(), LowerWebStiffenerPlate.get()})
        if (P && P->Material)
            List.push_back(P->Material.get());
    return List;
}

void TBeamToGirderColumn::Archive(uint8_t Mode, TStream& Stream)
{
    const uint64_t Start = Stream.Position();
    TConnection::Archive(Mode, Stream);
    if (Mode == 0)
        CheckSupportPosition(SupportPosition, Stream, Start + 1);

    ArchiveByte(Mode, Stream, ConnectionType, "TBeamToGirderColumn.ConnectionType");
    ArchiveTwoValued(Mode, Stream, AngleArm, "TBeamToGirderColumn.AngleArm");
    ArchiveBool(Mode, Stream, AngleSupportWelded, "TBeamToGirderColumn.AngleSupportWelded");
    ArchiveBool(Mode, Stream, AngleBeamWelded, "TBeamToGirderColumn.AngleBeamWelded");
    ArchiveBool(Mode, Stream, PlateWelded, "TBeamToGirderColumn.PlateWelded");
    ArchiveBool(Mode, Stream, ExtraFlag, "TBeamToGirderColumn.ExtraFlag");
    ArchiveBool(Mode, Stream, StiffenerWelded, "TBeamToGirderColumn.StiffenerWelded");
    ArchiveBool(Mode, Stream, SinglePlate, "TBeamToGirderColumn.SinglePlate");
    ArchiveBool(Mode, Stream, SingleAngle, "TBeamToGirderColumn.SingleAngle");

    ArchiveDouble(Mode, Stream, AngleLength, "TBeamToGirderColumn.AngleLength");
    ArchiveDouble(Mode, Stream, FirstRowLevel, "TBeamToGirderColumn.FirstRowLevel");
    ArchiveDouble(Mode, Stream, Gap, "TBeamToGirderColumn.Gap");
    ArchiveDouble(Mode, Stream, BeamLevel, "TBeamToGirderColumn.BeamLevel");
    ArchiveDouble(Mode, Stream, AngleOffset, "TBeamToGirderColumn.AngleOffset");
    ArchiveDouble(Mode, Stream, PlateOffset, "TBeamToGirderColumn.PlateOffset");
    ArchiveDouble(Mode, Stream, SupportBoltsEccentricity, "TBeamToGirderColumn.SupportBoltsEccentricity");
    ArchiveDouble(Mode, Stream, SupportWeldsEccentricity, "TBeamToGirderColumn.SupportWeldsEccentricity");
    ArchiveDouble(Mode, Stream, Eccentricity, "TBeamToGirderColumn.Eccentricity");

    // The cover plates and the column-web stiffeners came with version 8.
    const bool HasVersion8 = Mode != 0 || FileVersion > 7;
    if (HasVersion8)
    {
        ArchiveBool(Mode, Stream, UpperCoverWelded, "TBeamToGirderColumn.UpperCoverWelded");
        ArchiveBool(Mode, Stream, LowerCoverWelded, "TBeamToGirderColumn.LowerCoverWelded");
        ArchiveBool(Mode, Stream, UpperWebStiffener, "TBeamToGirderColumn.UpperWebStiffener");
        ArchiveBool(Mode, Stream, LowerWebStiffener, "TBeamToGirderColumn.LowerWebStiffener");
        ArchiveTwoValued(Mode, Stream, WebReinforcement, "TBeamToGirderColumn.WebReinforcement");
        ArchiveBool(Mode, Stream, OnlyExternalWelds, "TBeamToGirderColumn.OnlyExternalWelds");
    }

    // Only the four plates are gated; their bolt groups and welds were always in the file.
    VisitParts(*this, [&](TArchive& Part, bool Gated) {
        if (!Gated || HasVersion8)
            Part.Archive(Mode, Stream);
    });
}

void TBeamToGirderColumn::WriteTo(TStream& Stream)
{
    TConnection::WriteTo(Stream);
    WriteByte(Stream, ConnectionType);
    WriteBool(Stream, AngleSupportWelded);
    WriteBool(Stream, AngleBeamWelded);
    WriteBool(Stream, PlateWelded);
    WriteBool(Stream, ExtraFlag);
    WriteBool(Stream, StiffenerWelded);
    WriteBool(Stream, SinglePlate);
    WriteByte(Stream, AngleArm);
    WriteBool(Stream, SingleAngle);
    for (double Value : {AngleLength, FirstRowLevel, Gap, BeamLevel, AngleOffset, PlateOffset,
                         SupportBoltsEccentricity, SupportWeldsEccentricity, Eccentricity})
        WriteDouble(Stream, Value);
    WriteBool(Stream, UpperCoverWelded);
    WriteBool(Stream, LowerCoverWelded);
    WriteBool(Stream, UpperWebStiffener);
    WriteBool(Stream, LowerWebStiffener);
    WriteByte(Stream, WebReinforcement);
    WriteBool(Stream, OnlyExternalWelds);
    // Not in the project file, but a code change must not turn a channel girder round.
    WriteByte(Stream, ChannelPosition);
    VisitParts(*this, [&](TArchive& Part, bool) { Part.WriteTo(Stream); });
}

void TBeamToGirderColumn::ReadFrom(TStream& Stream)
{
    const uint64_t Start = Stream.Position();
    TConnection::ReadFrom(Stream);
    CheckSupportPosition(SupportPosition, Stream, Start + 1);
    ConnectionType = ReadByte(Stream, "TBeamToGirderColumn.ConnectionType");
    AngleSupportWelded = ReadBool(Stream, "TBeamToGirderColumn.AngleSupportWelded");
    AngleBeamWelded = ReadBool(Stream, "TBeamToGirderColumn.AngleBeamWelded");
    PlateWelded = ReadBool(Stream, "TBeamToGirderColumn.PlateWelded");
    ExtraFlag = ReadBool(Stream, "TBeamToGirderColumn.ExtraFlag");
    StiffenerWelded = ReadBool(Stream, "TBeamToGirderColumn.StiffenerWelded");
    SinglePlate = ReadBool(Stream, "TBeamToGirderColumn.SinglePlate");
    AngleArm = ReadTwoValued(Stream, "TBeamToGirderColumn.AngleArm");
    SingleAngle = ReadBool(Stream, "TBeamToGirderColumn.SingleAngle");
    AngleLength = ReadDouble(Stream, "TBeamToGirderColumn.AngleLength");
    FirstRowLevel = ReadDouble(Stream, "TBeamToGirderColumn.FirstRowLevel");
    Gap = ReadDouble(Stream, "TBeamToGirderColumn.Gap");
    BeamLevel = ReadDouble(Stream, "TBeamToGirderColumn.BeamLevel");
    AngleOffset = ReadDouble(Stream, "TBeamToGirderColumn.AngleOffset");
    PlateOffset = ReadDouble(Stream, "TBeamToGirderColumn.PlateOffset");
    SupportBoltsEccentricity = ReadDouble(Stream, "TBeamToGirderColumn.SupportBoltsEccentricity");
    SupportWeldsEccentricity = ReadDouble(Stream, "TBeamToGirderColumn.SupportWeldsEccentricity");
    Eccentricity = ReadDouble(Stream, "TBeamToGirderColumn.Eccentricity");
    UpperCoverWelded = ReadBool(Stream, "TBeamToGirderColumn.UpperCoverWelded");
    LowerCoverWelded = ReadBool(Stream, "TBeamToGirderColumn.LowerCoverWelded");
    UpperWebStiffener = ReadBool(Stream, "TBeamToGirderColumn.UpperWebStiffener");
    LowerWebStiffener = ReadBool(Stream, "TBeamToGirderColumn.LowerWebStiffener");
    WebReinforcement = ReadTwoValued(Stream, "TBeamToGirderColumn.WebReinforcement");
    OnlyExternalWelds = ReadBool(Stream, "TBeamToGirderColumn.OnlyExternalWelds");
    ChannelPosition = ReadTwoValued(Stream, "TBeamToGirderColumn.ChannelPosition");
    VisitParts(*this, [&](TArchive& Part, bool) { Part.ReadFrom(Stream); });
}

// ---- derived geometry ------------------------------------------------------------------------

void TBeamToGirderColumn::UpdateGeometry()
{
    Eccentricity = 0;
    const double S = Gap;
    // Distance of the centre of a bolt group's columns from its element's outer edge.
    auto BoltLine = [](const TBoltsGroup& B) { return (B.Cols - 1) * B.ColumnSpacing / 2 + B.EdgeDistance; };
    const bool ArmKnown = AngleArm == 0 || AngleArm == 1;

    switch (Group())
    {
    case TConnectionGroup::Plate:
        PlateSupportWeld->Length = Plate->Height;
        if (PlateWelded)
        {
            PlateBeamWeld->FlangeWidth = Plate->Length - S;
            PlateBeamWeld->Length = Plate->Height;
        }
        else
        {
            Eccentricity = Plate->Length - BoltLine(*PlateBolts);
            FirstRowLevel = PlateOffset + PlateBolts->EndDistance;
        }
        break;
    case TConnectionGroup::Angle:
    {
        const double Ls = SupportLeg();
        if (AngleSupportWelded)
        {
            AngleSupportWeld->FlangeWidth = Ls;
            AngleSupportWeld->Length = AngleLength;
            SupportWeldsEccentricity = Beam->WebThickness / 2 + Ls - AngleSupportWeld->WeldGroupCentroid(Ls);
        }
        else if (ArmKnown)
            SupportBoltsEccentricity = Beam->WebThickness / 2 + Ls - BoltLine(*AngleSupportBolts);

        const double Lb = BeamLeg();
        if (AngleBeamWelded)
        {
            AngleBeamWeld->Length = AngleLength;
            AngleBeamWeld->FlangeWidth = Lb - S;
            Eccentricity = AngleBeamWeld->WeldGroupCentroid(AngleBeamWeld->FlangeWidth) + S;
        }
        else
        {
            if (ArmKnown)
                Eccentricity = Lb - BoltLine(*AngleBeamBolts);
            FirstRowLevel = AngleOffset + AngleBeamBolts->EndDistance;
        }
        break;
    }
    case TConnectionGroup::Stiffener:
    {
        const TBoltsGroup& B = *StiffenerBolts;
        if (ConnectionType == 2)
        {
            Stiffener->SetPlateHeight(Support->Height - Support->FlangeThickness - Support->FlangeThickness2);
            if (StiffenerWelded)
            {
                StiffenerWeld->Length = Support->Height - Notch->GetTopCut() - Notch->GetBottomCut();
                StiffenerWeld->FlangeWidth = Stiffener->Length - S;
            }
            else
            {
                Eccentricity = S + B.EdgeDistance + (B.Cols - 1) * B.ColumnSpacing / 2;
                FirstRowLevel = Notch->GetTopCut() + B.EndDistance;
            }
        }
        else if (StiffenerWelded)
        {
            StiffenerWeld->Length = Stiffener->Height - Stiffener->Snip1 - Stiffener->Snip2;
            StiffenerWeld->FlangeWidth = Stiffener->Length - S;
        }
        else
            Eccentricity = S + B.EdgeDistance + (B.Cols - 1) * B.ColumnSpacing / 2;
        break;
    }
    case TConnectionGroup::None:
        break;
    }

    // From the support's reference plane: the web's axis, or the flange's mid-plane.
    if (SupportPosition == spGirderWeb || SupportPosition == spColumnWeb)
        Eccentricity += Support->WebThickness / 2;
    else if (SupportPosition == spColumnFlange)
        Eccentricity += Support->FlangeThickness / 2;

    if (ConnectionType == 10 || ConnectionType == 11)
    {
        UpperCoverSupportWeld->Length = std::min(Beam->FlangeWidth, UpperCoverPlate->Height);
        LowerCoverSupportWeld->Length = std::min(Beam->FlangeWidth2, LowerCoverPlate->Height);
    }
}

// ---- non-virtual queries ---------------------------------------------------------------------

bool TBeamToGirderColumn::HasBoltedParts() const
{
    const uint8_t Code = ConnectionType;
    // Codes 6 and 7 hold nothing, whatever the spare switches say.
    if (Code == 6 || Code == 7)
        return false;
    bool Result = false;
    switch (Group())
    {
    case TConnectionGroup::Plate: Result = !PlateWelded; break;
    case TConnectionGroup::Angle: Result = !AngleSupportWelded || !AngleBeamWelded; break;
    case TConnectionGroup::Stiffener: Result = !StiffenerWelded; break;
    case TConnectionGroup::None: return false;
    }
    if (Code >= 4 && Code <= 9)
        Result = Result || !ExtraWelded1 || !ExtraWelded2 || !ExtraWelded3 || !ExtraWelded4;
    if (Code == 10 || Code == 11)
        Result = Result || !UpperCoverWelded || !LowerCoverWelded;
    return Result;
}

bool TBeamToGirderColumn::HasWeldedParts() const
{
    const uint8_t Code = ConnectionType;
    bool Result = false;
    switch (Group())
    {
    case TConnectionGroup::Plate: Result = true; break; // the plate is welded to the support
    case TConnectionGroup::Angle: Result = AngleSupportWelded || AngleBeamWelded; break;
    case TConnectionGroup::Stiffener: Result = StiffenerWelded; break;
    case TConnectionGroup::None: return false;
    }
    if (Code == 4 || Code == 5 || Code == 8 || Code == 9)
        Result = Result || ExtraWelded1 || ExtraWelded2 || ExtraWelded3 || ExtraWelded4;
    if (Code == 10 || Code == 11)
        Result = true; // the cover plates are welded to the support
    return Result;
}

int TBeamToGirderColumn::SideIndex(int Default) const
{
    switch (ConnectionType)
    {
    case 4: case 6: case 8: return 0;
    case 5: case 7: case 9: return 1;
    default: return Default;
    }
}

double TBeamToGirderColumn::BeamSideEdgeOffset() const
{
    switch (Group())
    {
    case TConnectionGroup::Plate: return PlateBolts->EdgeDistance - Gap;
    case TConnectionGroup::Angle: return AngleBeamBolts->EdgeDistance - Gap;
    case TConnectionGroup::Stiffener: return StiffenerBolts->EdgeDistance;
    case TConnectionGroup::None: break;
    }
    return 0;
}

double TBeamToGirderColumn::ElementEdgeDistance() const
{
    auto Smaller = [](const TBoltsGroup& B, double X, double L) {
        return std::min(X, L - ((B.Cols - 1) * B.ColumnSpacing + X));
    };
    switch (Group())
    {
    case TConnectionGroup::Plate: return Smaller(*PlateBolts, PlateBolts->EdgeDistance, Plate->Length);
    case TConnectionGroup::Angle: return Smaller(*AngleBeamBolts, AngleBeamBolts->EdgeDistance, BeamLeg());
    case TConnectionGroup::Stiffener:
        return Smaller(*StiffenerBolts, Gap + StiffenerBolts->EdgeDistance, Stiffener->Length);
    case TConnectionGroup::None: break;
    }
    return 0;
}

std::string TBeamToGirderColumn::ScreenValue(uint8_t Quantity, double Value)
{
    return Units ? Units->FormatWithUnit(Quantity, Value) : std::string();
}

std::string TBeamToGirderColumn::ReportValue(uint8_t Quantity, double Value)
{
    return Units ? Units->FormatWithUnitHtml(Quantity, Value) : std::string();
}

// ---- code-independent detailing rules --------------------------------------------------------

namespace
{

// A name whose "%s" are filled with lengths, once for the screen and once for the report,
// when its message applies.
using TFilledName = TMessageName;

template <typename... TValues>
TFilledName FillLengthsApart(std::string_view ScreenPattern, std::string_view ReportPattern, TValues... Values)
{
    return TFilledName(ScreenPattern, ReportPattern, {double(Values)...});
}

template <typename... TValues> TFilledName FillLengths(std::string_view Pattern, TValues... Values)
{
    return FillLengthsApart(Pattern, Pattern, Values...);
}

TFilledName Plain(const char* Name) { return TFilledName(Name); }

// One rule "Value1 relation Value2" of a message group.
void Rule(TGeometryMessages& Messages, uint8_t Category, uint16_t MsgNo, uint8_t Kind, uint8_t Quantity,
          double Value1, const TFilledName& Name1, uint8_t Relation, double Value2, const TFilledName& Name2)
{
    Messages.AddMessage({.MsgNo = MsgNo,
                         .Relation = Relation,
                         .Value1 = Value1,
                         .Value2 = Value2,
                         .Category = Category,
                         .Kind = Kind,
                         .Quantity = Quantity},
                        Name1, Name2);
}

} // namespace

void TBeamToGirderColumn::CheckGeometry()
{
    TConnection::CheckGeometry();
    if (SupportPosition == spGirderWeb)
    {
        CheckGirderWebRules();
        CheckNotchRules();
    }
    else if (SupportPosition == spColumnFlange)
        CheckColumnFlangeRules();
}

void TBeamToGirderColumn::CheckGirderWebRules()
{
    TGeometryMessages& M = *Messages;
    const TProfile& B = *Beam;
    const TProfile& Sup = *Support;
    const uint8_t G = mgGirderBase;
    const double BeamClear = B.Height - B.FlangeThickness - B.FlangeThickness2 - 2 * B.RootRadius;

    if (ConnectionType == 0)
    {
        const double Dp = PlateOffset;
        const double Hp = Plate->Height;
        Rule(M, G, 7, 3, qLength, Dp, Plain("d{p}"), relLess, B.FlangeThickness + B.RootRadius, Plain("t{fb}+R{b}"));
        Rule(M, G, 8, 3, qLength, B.Height - (Dp + Hp), Plain("h{b}-d{p}-h{p}"), relLess,
             B.FlangeThickness2 + B.RootRadius, Plain("t{fb}+R{b}"));
        Rule(M, G, 9, 3, qLength, Hp, Plain("h{p}"), relGreater, BeamClear, Plain("h{b}-2*(t{fb}+R{b})"));
        if (!PlateWelded)
            Rule(M, G, 13, 1, qCount, double(PlateBolts->BoltCount()), Plain("n{b}=w*k"), relLess, 2,
                 Plain("n{bmin}"));
    }
    else if (ConnectionType == 1)
    {
        const double La = AngleLength;
        const double Da = AngleOffset;
        // Compared with the support's clear web depth; the text shows the support's own values.
        Rule(M, G, 1, 3, qLength, La, Plain("l{a}"), relGreater,
             Sup.Height - Sup.FlangeThickness - Sup.FlangeThickness2 - 2 * Sup.RootRadius,
             FillLengths("h-2*(t{f}+R) = %s-2*(%s+%s)", Sup.Height, Sup.FlangeThickness, Sup.RootRadius));
        Rule(M, G, 4, 3, qLength, Da, Plain("d{a}"), relLess, B.FlangeThickness + B.RootRadius,
             FillLengths("t{fb}+R{b} = %s+%s", B.FlangeThickness, B.RootRadius));
        Rule(M, G, 5, 3, qLength, B.Height - (Da + La), FillLengths("h{b}-d{a}-l{a} = %s-%s-%s", B.Height, Da, La),
             relLess, B.FlangeThickness2 + B.RootRadius,
             FillLengths("t{fb}+R{b} = %s+%s", B.FlangeThickness2, B.RootRadius));
        Rule(M, G, 6, 3, qLength, La, Plain("l{a}"), relGreater, BeamClear,
             FillLengths("h{b}-2*(t{fb}+R{b}) = %s-2*(%s+%s)", B.Height, B.FlangeThickness, B.RootRadius));
        if (!AngleBeamWelded)
            Rule(M, G, 13, 1, qCount, double(AngleBeamBolts->BoltCount()), Plain("n{b}=w*k"), relLess, 2,
                 Plain("n{bmin}"));
    }
}

void TBeamToGirderColumn::CheckColumnFlangeRules()
{
    TGeometryMessages& M = *Messages;
    const TProfile& B = *Beam;
    const uint8_t G = mgColumnFlangeBase;
    const double BeamClear = B.Height - B.FlangeThickness - B.FlangeThickness2 - 2 * B.RootRadius;

    if (ConnectionType == 0)
    {
        const double Dp = PlateOffset;
        const double Hp = Plate->Height;
        if (!PlateWelded)
            Rule(M, G, 8, 1, qCount, double(PlateBolts->BoltCount()), Plain("n{b}=w*k"), relLess, 2,
                 Plain("n{bmin}"));
        Rule(M, G, 5, 3, qLength, Dp, Plain("d{p}"), relLess, B.FlangeThickness + B.RootRadius, Plain("t{fb}+R{b}"));
        Rule(M, G, 6, 3, qLength, B.Height - (Dp + Hp), Plain("h{b}-d{p}-h{p}"), relLess,
             B.FlangeThickness2 + B.RootRadius, Plain("t{fb}+R{b}"));
        Rule(M, G, 7, 3, qLength, Hp, Plain("h{p}"), relGreater, BeamClear, Plain("h{b}-2*(t{fb}+R{b})"));
    }
    else if (ConnectionType == 1)
    {
        const double La = AngleLength;
        const double Da = AngleOffset;
        // Two angles side by side must fit on the flange, also for a single angle.
        Rule(M, G, 1, 3, qLength, Support->FlangeWidth, Plain("b{fc}"), relLess,
             B.WebThickness + 2 * SupportLeg(),
             Plain(AngleArm == 1 ? "b{fcmin}=t{wb}+2*b{fa}" : "b{fcmin}=t{wb}+2*h{a}"));
        Rule(M, G, 2, 3, qLength, Da, TFilledName("da", "d{a}", {}), relLess, B.FlangeThickness + B.RootRadius,
             FillLengths("t{fb}+R{b} = %s+%s", B.FlangeThickness, B.RootRadius));
        Rule(M, G, 3, 3, qLength, B.Height - (Da + La),
             FillLengthsApart("h{b}-d{a}-l{a} = %s-%s-%s", "h{b}-d{a}-la = %s-%s-%s", B.Height, Da, La), relLess,
             B.FlangeThickness2 + B.RootRadius, FillLengths("t{fb}+R{b} = %s+%s", B.FlangeThickness2, B.RootRadius));
        Rule(M, G, 4, 3, qLength, La, Plain("l{a}"), relGreater, BeamClear,
             FillLengths("h{b}-2*(t{fb}+R{b}) = %s-2*(%s+%s)", B.Height, B.FlangeThickness, B.RootRadius));
        if (!AngleBeamWelded)
            Rule(M, G, 8, 1, qCount, double(AngleBeamBolts->BoltCount()), Plain("n{b}=w*k"), relLess, 2,
                 Plain("n{bmin}"));
    }
}

void TBeamToGirderColumn::CheckNotchRules()
{
    TGeometryMessages& M = *Messages;
    const TProfile& Sup = *Support;
    const double C1 = Notch->GetTopCut();
    const double C2 = Notch->GetBottomCut();
    const double L = Notch->GetCutLength();
    const double S = Gap;
    // The girder flange's overhang beside its web, the same measure in both rules.
    const double Overhang = (Sup.FlangeWidth - Sup.WebThickness) / 2;

    if (Overhang > S)
    {
        Rule(M, mgGirderBase, 10, 3, qLength, C1, Plain("c{1}"), relLess, Sup.FlangeThickness - BeamLevel,
             Plain("c{1min}"));
        Rule(M, mgGirderBase, 11, 3, qLength, C2, Plain("c{2}"), relLess,
             BeamLevel + Beam->Height - (Sup.Height - Sup.FlangeThickness), Plain("c{2min}"));
    }
    const bool Notched = C1 > 1e-11 || C2 > 1e-11;
    const bool OutsideClearDepth =
        BeamLevel < Sup.FlangeThickness || Sup.Height - Sup.FlangeThickness < BeamLevel + Beam->Height;
    if (Notched && Overhang > L + S && OutsideClearDepth)
        Rule(M, mgGirderBase, 12, 3, qLength, L, Plain("l"), relLess, Overhang - S, Plain("l{min}"));
}

// ---- TBeamToGirderColumnPN90 -----------------------------------------------------------------

TBeamToGirderColumnPN90::TBeamToGirderColumnPN90()
    : Results(std::make_unique<TResultsBeamToGirderColumnPN90>()), BeamCalc(std::make_unique<TBeamCalcPN90>())
{
    CreateParts<TProfilePN90, TPlatePN90, TStiffPN90, TBoltsGroupPN90, TFilletWeldPN90, THalvunoBoltsPN90>(*this);
    SetRolledEqualAngle(*ExtraSection1, "L100x100x10", 100, 10, 12, 6);
    SetRolledEqualAngle(*ExtraSection2, "L100x100x10", 100, 10, 12, 6);
    InitParts();
}

TBeamToGirderColumnPN90::~TBeamToGirderColumnPN90()
{
    // The calculator and the record go before the parts the base owns.
    BeamCalc.reset();
    Results.reset();
}

std::unique_ptr<TConnection> TBeamToGirderColumnPN90::Create() const
{
    return std::make_unique<TBeamToGirderColumnPN90>();
}

void TBeamToGirderColumnPN90::CheckGeometry()
{
    TBeamToGirderColumn::CheckGeometry();
    CheckGeometryPN90Rules(*this);
}

// ---- TBeamToGirderColumnEC3 ------------------------------------------------------------------

TBeamToGirderColumnEC3::TBeamToGirderColumnEC3() : TBeamToGirderColumnEC3(InitWendoralObj()) {}

TBeamToGirderColumnEC3::TBeamToGirderColumnEC3(TVanstEC3* SectionObject)
{
    Wendoral.reset(SectionObject);
    if (!Wendoral)
        throw std::runtime_error("the Wendoral library handed out no section object (InitWendoralObj returned null)");
    Results = std::make_unique<TResultsBeamToGirderEC3>(Wendoral->GetResults());
    BeamCalc = std::make_unique<TBeamCalcEC3>();
    CreateParts<TProfileEC3, TPlateEC3, TStiffEC3, TBoltsGroupEC3, TFilletWeldsEC3, THalvunoBoltsEC3>(*this);
    TProfile& S = *Support;
    S.Name = "IPE360";
    S.SetHeight(360);
    S.SetFlangeWidth(170);
    S.SetFlangeThickness(12.7);
    S.SetWebThickness(8);
    S.SetRootRadius(18);
    InitParts();
}

TBeamToGirderColumnEC3::~TBeamToGirderColumnEC3()
{
    // The calculator and the record go before the parts the base owns; the section object
    // after the record that points at its results.
    BeamCalc.reset();
    Results.reset();
    Wendoral.reset();
}

std::unique_ptr<TConnection> TBeamToGirderColumnEC3::Create() const
{
    return std::make_unique<TBeamToGirderColumnEC3>();
}

void TBeamToGirderColumnEC3::Archive(uint8_t Mode, TStream& Stream)
{
    TBeamToGirderColumn::Archive(Mode, Stream);
    const std::array<TPositiveDouble, 5> Factors = {{
        {&GammaM0, "TBeamToGirderColumnEC3.GammaM0"},
        {&GammaM1, "TBeamToGirderColumnEC3.GammaM1"},
        {&GammaM2, "TBeamToGirderColumnEC3.GammaM2"},
        {&GammaM3, "TBeamToGirderColumnEC3.GammaM3"},
        {&GammaM3ser, "TBeamToGirderColumnEC3.GammaM3ser"},
    }};
    ArchivePositiveDoubles(Mode, Stream, Factors);
}

void TBeamToGirderColumnEC3::CheckGeometry()
{
    TBeamToGirderColumn::CheckGeometry();
    CheckGeometryEC3Rules(*this);
}

void TBeamToGirderColumnEC3::UpdateGeometry()
{
    TBeamToGirderColumn::UpdateGeometry();
    Wendoral->SetGammaM0(GammaM0);
    Wendoral->SetGammaM2(GammaM2);
    Wendoral->SetSectionH(Beam->Height);
    Wendoral->SetSectionB(Beam->FlangeWidth);
    Wendoral->SetSectionTf(Beam->FlangeThickness);
    Wendoral->SetSectionTw(Beam->WebThickness);
    Wendoral->SetSectionR(Beam->RootRadius);
}

// TBeamToGirderColumnEC3::Calculate: CalculateEC3.cpp.
