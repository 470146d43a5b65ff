#include "Connection.h"

#include <algorithm>

#include "Global.h"
#include "Numbers.h"
#include "Unit.h"

TConnection::TConnection(std::unique_ptr<TLoads> ALoads)
    : Loads(std::move(ALoads)), Messages(std::make_unique<TGeometryMessages>())
{
}

void TConnection::ReadCategory(TStream& Stream)
{
    Category = ReadRangedByte(Stream, "TConnection.Category", 0, MaxCategory);
}

void TConnection::Archive(uint8_t Mode, TStream& Stream)
{
    if (Mode == 0)
        ReadCategory(Stream);
    else
        ArchiveByte(Mode, Stream, Category, "TConnection.Category");
    ArchiveByte(Mode, Stream, SupportPosition, "TConnection.SupportPosition");
    // Files before version 21 have no imported node.
    if (Mode != 0 || FileVersion > 20)
        ArchiveInt(Mode, Stream, NodeNumber, "TConnection.NodeNumber");
    Loads->Archive(Mode, Stream);
}

void TConnection::WriteTo(TStream& Stream)
{
    WriteByte(Stream, Category);
    WriteByte(Stream, SupportPosition);
    WriteInt(Stream, NodeNumber);
    Loads->WriteTo(Stream);
}

void TConnection::ReadFrom(TStream& Stream)
{
    ReadCategory(Stream);
    SupportPosition = ReadByte(Stream, "TConnection.SupportPosition");
    NodeNumber = ReadInt(Stream, "TConnection.NodeNumber");
    Loads->ReadFrom(Stream);
}

void TConnection::CheckGeometry()
{
    Messages->ClearMessages();
}

std::vector<TSteelMaterial*> TConnection::Materials()
{
    return {};
}

void TConnection::ReapplyGammaK()
{
    for (TSteelMaterial* Material : Materials())
        if (Material)
            Material->ReapplyGammaK();
}

std::string TConnection::CategoryText() const
{
    const std::string Letter = Category <= MaxCategory ? std::string(1, char('A' + Category)) : "?";
    return Format("%s:  %s", LoadNoteString(11), Letter);
}

// The caps of the two throat limits (mm).
constexpr double ThroatMinCap = 10;
constexpr double ThroatMaxCap = 16;

TWeldThroatLimits WeldThroatTerms(double TA, double TB)
{
    // 0.2·t and 0.7·t written as divisions by 10 so that a throat typed as the printed limit
    // (2.4 for 12 mm) is not refused by the last bit of 0.2 * 12 = 2.4000000000000004.
    return {2 * std::max(TA, TB) / 10, 7 * std::min(TA, TB) / 10};
}

TWeldThroatLimits WeldThroatLimits(double TA, double TB)
{
    const TWeldThroatLimits Terms = WeldThroatTerms(TA, TB);
    return {std::min(Terms.aMin, ThroatMinCap), std::min(Terms.aMax, ThroatMaxCap)};
}

void TConnection::CheckWeldThroat(const TWeldThroatArgs& Args)
{
    // Without units the texts are left empty; the checks themselves still run.
    auto Plain = [](double V) { return Units ? Units->FormatWithUnit(qLength, V) : std::string(); };
    auto Html = [](double V) { return Units ? Units->FormatWithUnitHtml(qLength, V) : std::string(); };

    // One limit: Limit = min(Value, Cap), raised when the throat stands in Relation to it.
    auto Check = [&](uint16_t MsgNo, uint8_t Relation, double Value, double Cap, double Limit,
                     const char* Pattern) {
        // The texts are written only for a limit the throat breaks.
        if (!RelationHolds(Relation, Args.Throat, Limit))
            return;
        auto Text = [&](auto Fmt) {
            return Format(Pattern, Args.NameA, Args.NameB, Fmt(Cap), Fmt(Args.TA), Fmt(Args.TB), Fmt(Cap),
                          Fmt(Value), Fmt(Cap));
        };
        Messages->AddMessage({.MsgNo = MsgNo,
                              .Relation = Relation,
                              .Value1 = Args.Throat,
                              .Value2 = Limit,
                              .Category = Args.Category,
                              .Kind = 2,
                              .Quantity = qLength,
                              .Name1 = Args.ThroatName,
                              .Name2 = Text(Plain),
                              .Name1Html = Args.ThroatName,
                              .Name2Html = Text(Html)});
    };

    const TWeldThroatLimits Terms = WeldThroatTerms(Args.TA, Args.TB);
    const TWeldThroatLimits Limits = WeldThroatLimits(Args.TA, Args.TB);
    Check(Args.MsgNoMin, relLess, Terms.aMin, ThroatMinCap, Limits.aMin,
          "min(0.2*max(%s; %s); %s) = min(0.2*max(%s; %s); %s) = min(%s; %s)");
    // The upper limit is the smaller of 0.7·t_min and 16 mm.
    Check(Args.MsgNoMax, relGreater, Terms.aMax, ThroatMaxCap, Limits.aMax,
          "min(0.7*min(%s; %s); %s) = min(0.7*min(%s; %s); %s) = min(%s; %s)");
}

