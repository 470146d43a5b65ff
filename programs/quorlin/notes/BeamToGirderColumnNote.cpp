#include "BeamToGirderColumnNote.h"

#include "Global.h"
#include "Unit.h"

namespace
{
std::string DefaultDrawingFileName(uint8_t SupportPosition)
{
    switch (SupportPosition) {
    case spGirderWeb: return "StrevanDraw.bmp";
    case spColumnFlange:
    case spColumnWeb: return "QuorlinDraw.bmp";
    default: return "";
    }
}

// The label of a cover plate's support weld by its weld type and the support position.
uint16_t CoverSupportWeldLabel(bool Upper, uint8_t WeldKind, uint8_t SupportPosition)
{
    const uint16_t Base = WeldKind == 0 ? 408 : 410;
    return static_cast<uint16_t>(Base + (SupportPosition == spColumnWeb ? 4 : 0) + (Upper ? 0 : 1));
}
} // namespace

TStrevanColumnNote::TStrevanColumnNote(TBeamToGirderColumn& AConnection, bool AShortData, bool AShortWarnings,
                                       bool AShortResults)
    : TConnectionNote(AShortData, AShortWarnings, AShortResults),
      DrawingFileName(DefaultDrawingFileName(AConnection.SupportPosition)), Connection(AConnection),
      Results(AConnection.BaseResults())
{
}

std::string TStrevanColumnNote::CodeName() const
{
    return dynamic_cast<const TBeamToGirderColumnPN90*>(&Connection) ? "PN-90/B-03200" : "EN 1993-1-8:2006";
}

void TStrevanColumnNote::WriteHeader()
{
    switch (Connection.SupportPosition) {
    case spGirderWeb: Note.AddTitleTable(StrevanProgramText, 1, 545, TitleRatio(Results.Ratios), CodeName()); break;
    case spColumnFlange: Note.AddTitleTable(QuorlinProgramText, 2, 546, TitleRatio(Results.Ratios), CodeName()); break;
    case spColumnWeb: Note.AddTitleTable(QuorlinProgramText, 2, 547, TitleRatio(Results.Ratios), CodeName()); break;
    default: break;
    }
}

void TStrevanColumnNote::WriteDrawing()
{
    if (!DrawingFileName.empty()) Note.AddImage("./" + DrawingFileName);
}

void TStrevanColumnNote::WriteMemberTable(uint16_t TitleId, const std::string& Index, TProfile& Member)
{
    if (ShortData)
        WriteElementTableRes(TitleId, Member);
    else
        WriteSectionTableRes(TitleId, Index, Member);
}

void TStrevanColumnNote::WriteData()
{
    TBeamToGirderColumn& C = Connection;
    TConnectionNote::WriteData();
    if (C.SupportPosition == spGirderWeb)
        WriteMemberTable(14, "p", *C.Support);
    else
        WriteMemberTable(15, "c", *C.Support);
    Note.AddBreak();
    WriteMemberTable(13, "b", *C.Beam);
    Note.AddBreak();
    switch (C.ConnectionType) {
    case 0:
    case 10: WritePlateTable(17, *C.Plate, "p", 380); break;
    case 1:
    case 11: WriteMemberTable(16, "a", *C.Angle); break;
    case 2: WritePlateTable(18, *C.Stiffener, "s", 387); break;
    default: break;
    }
    if (C.ConnectionType == 10 || C.ConnectionType == 11) {
        Note.AddBreak();
        WritePlateTable(158, *C.UpperCoverPlate, "pu", 709);
        Note.AddBreak();
        WritePlateTable(159, *C.LowerCoverPlate, "pd", 711);
    }
    Note.AddBreak();
    Note.AddBreak();
    if (C.HasBoltedParts()) WriteBoltGroupsData();
    if (C.HasWeldedParts()) WriteWeldData();
    if (const auto* EC3 = dynamic_cast<const TBeamToGirderColumnEC3*>(&C)) {
        Note.AddBreak();
        Note.AddBreak();
        WritePartialFactors(EC3->GammaM0, EC3->GammaM2, EC3->GammaM3, EC3->GammaM3ser, C.Category);
    }
}

void TStrevanColumnNote::WriteBoltGroupsData()
{
    TBeamToGirderColumn& C = Connection;
    const uint8_t Type = C.ConnectionType;
    switch (C.Group()) {
    case TConnectionGroup::Angle:
        if (!C.AngleSupportWelded) {
            Note.AddHeading(4, C.SupportPosition == spGirderWeb ? 99 : 102);
            WriteBoltData(*C.AngleSupportBolts);
            Note.AddBreak();
        }
        if (!C.AngleBeamWelded) {
            Note.AddBreak();
            Note.AddHeading(4, 105);
            WriteBoltData(*C.AngleBeamBolts);
        }
        break;
    case TConnectionGroup::Stiffener:
        if (!C.StiffenerWelded) {
            Note.AddBreak();
            Note.AddHeading(4, 106);
            WriteBoltData(*C.StiffenerBolts);
        }
        break;
    case TConnectionGroup::Plate:
        if (!C.PlateWelded) {
            Note.AddBreak();
            Note.AddHeading(4, 107);
            WriteBoltData(*C.PlateBolts);
        }
        break;
    case TConnectionGroup::None: break;
    }
    if (Type == 10 || Type == 11) {
        if (!C.UpperCoverWelded) {
            Note.AddHeading(4, 110);
            WriteBoltData(*C.UpperCoverBolts);
        }
        if (!C.LowerCoverWelded) {
            Note.AddHeading(4, 111);
            WriteBoltData(*C.LowerCoverBolts);
        }
    }
}

void TStrevanColumnNote::WriteWeldData()
{
    TBeamToGirderColumn& C = Connection;
    const bool Girder = C.SupportPosition == spGirderWeb;
    auto Row = [this](const char* Symbol, uint16_t LabelId, const TWeld& Weld) {
        Note.AddDataRow(Symbol, qLength, Weld.Throat, LabelId, "");
    };
    Note.AddHeading(4, 24);
    switch (C.Group()) {
    case TConnectionGroup::Plate: {
        const uint8_t Kind = C.PlateSupportWeld->Kind;
        if (Kind == 0 || Kind == 1) {
            if (Girder)
                Row("a{gp}", Kind == 0 ? 221 : 222, *C.PlateSupportWeld);
            else
                Row("a{cp}", Kind == 0 ? 226 : 227, *C.PlateSupportWeld);
        }
        if (C.PlateWelded) Row("a{pb}", 223, *C.PlateBeamWeld);
        break;
    }
    case TConnectionGroup::Stiffener:
        if (C.StiffenerWelded) Row("a{sb}", 224, *C.StiffenerWeld);
        break;
    case TConnectionGroup::Angle:
        if (C.AngleSupportWelded) {
            if (Girder)
                Row("a{ga}", 219, *C.AngleSupportWeld);
            else
                Row("a{ca}", 225, *C.AngleSupportWeld);
        }
        if (C.AngleBeamWelded) Row("a{ab}", 220, *C.AngleBeamWeld);
        break;
    case TConnectionGroup::None: break;
    }
    if (C.ConnectionType == 10 || C.ConnectionType == 11) {
        Row("a{cpu}", CoverSupportWeldLabel(true, C.UpperCoverSupportWeld->Kind, C.SupportPosition),
            *C.UpperCoverSupportWeld);
        if (C.UpperCoverWelded) Row("a{pub}", 236, *C.UpperCoverBeamWeld);
        Row("a{cpd}", CoverSupportWeldLabel(false, C.LowerCoverSupportWeld->Kind, C.SupportPosition),
            *C.LowerCoverSupportWeld);
        if (C.LowerCoverWelded) Row("a{pdb}", 237, *C.LowerCoverBeamWeld);
    }
    Note.AddBreak();
}

void TStrevanColumnNote::WriteWarnings()
{
    WriteWarningList(*Connection.Messages);
}

void TStrevanColumnNote::WriteResults()
{
    TConnectionNote::WriteResults();
}
