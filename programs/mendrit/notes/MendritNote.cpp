#include "MendritNote.h"
#include "MendritNoteIds.h"

#include "Global.h"
#include "Numbers.h"
#include "Unit.h"

using namespace mendritnote;

namespace {

// Report strings and pictures of the splice report.
constexpr uint16_t sTitle = 3;
constexpr uint16_t bSplice = 548;
constexpr uint16_t sLeftBeam = 300, sRightBeam = 301;
constexpr uint16_t bWebPlate = 707, bUpperPlate = 709, bLowerPlate = 711;
constexpr uint16_t sWelds = 24;
constexpr uint16_t sWebThroat = 235, sUpperThroat = 236, sLowerThroat = 237;
constexpr uint16_t sFactors = 272, sFactor = 273;
constexpr uint16_t sWebInertia = 405, sWebMoment = 406, sFlangeMoment = 407;

std::string F(uint8_t Quantity, double Value)
{
    return Units ? Units->FormatWithUnitHtml(Quantity, Value) : std::string();
}

void ReplaceAll(std::string& Text, const std::string& From, const std::string& To)
{
    for (size_t At = Text.find(From); At != std::string::npos; At = Text.find(From, At + To.size()))
        Text.replace(At, From.size(), To);
}

} // namespace

std::string MemberText(const std::string& Text, int Member)
{
    if (Member == 0)
        return Text;
    std::string Result = Text;
    for (const char* Subscript : {"d", "k", "Ed"})
        ReplaceAll(Result, std::string("{") + Subscript + "L}", std::string("{") + Subscript + "P}");
    return Result;
}

TMendritNote::TMendritNote(TMendrit& ASplice, bool AShortData, bool AShortWarnings, bool AShortResults)
    : TConnectionNote(AShortData, AShortWarnings, AShortResults), Splice(ASplice), Results(ASplice.BaseResults())
{
}

void TMendritNote::WriteHeader()
{
    // An empty list checked nothing: neither passed nor failed.
    const double Ratio = Results.Ratios.empty() ? kNotComputed : TitleRatio(Results.Ratios);
    Note.AddTitleTable(ProgramText, sTitle, bSplice, Ratio, CodeName());
}

void TMendritNote::WriteDrawing()
{
    if (!DrawingFileName.empty())
        Note.AddImage("./" + DrawingFileName);
}

void TMendritNote::WriteData()
{
    TConnectionNote::WriteData();
    for (int i = 0; i < 2; ++i)
    {
        const uint16_t Title = i == 0 ? sLeftBeam : sRightBeam;
        if (ShortData)
            WriteElementTableRes(Title, *Splice.Beams[size_t(i)]);
        else
            WriteSectionTableRes(Title, "b", *Splice.Beams[size_t(i)]);
        Note.AddBreak();
    }
    WritePlateTable(sWebPlate, *Splice.WebPlate, "pw", bWebPlate);
    Note.AddBreak();
    if (Splice.FlangePlates)
    {
        WritePlateTable(sUpperPlate, *Splice.UpperPlate, "pu", bUpperPlate);
        Note.AddBreak();
        WritePlateTable(sLowerPlate, *Splice.LowerPlate, "pd", bLowerPlate);
        Note.AddBreak();
    }
    for (size_t i = 0; i < 2; ++i)
    {
        const int Member = int(i);
        Note.AddHeading(3, sMember[i]);
        const bool Flanges = Splice.FlangePlates;
        if (Splice.HasBoltedJoint(Member))
        {
            const auto Bolts = [&](bool Used, uint16_t Heading, const TBoltsGroup& Group) {
                if (!Used)
                    return;
                Note.AddHeading(4, Heading);
                WriteBoltData(Group);
                Note.AddBreak();
            };
            Bolts(Splice.WebJoint[i] == jtBolted, sWebBolts, *Splice.WebBolts[i]);
            Bolts(Flanges && Splice.UpperJoint[i] == jtBolted, sUpperBolts, *Splice.UpperBolts[i]);
            Bolts(Flanges && Splice.LowerJoint[i] == jtBolted, sLowerBolts, *Splice.LowerBolts[i]);
        }
        if (Splice.HasWeldedJoint(Member))
        {
            Note.AddHeading(4, sWelds);
            if (Splice.WebJoint[i] == jtWelded)
                Note.AddDataRow("a{w}", qLength, Splice.WebWelds[i]->Throat, sWebThroat, "");
            if (Flanges && Splice.UpperJoint[i] == jtWelded)
                Note.AddDataRow("a{fu}", qLength, Splice.UpperWelds[i]->Throat, sUpperThroat, "");
            if (Flanges && Splice.LowerJoint[i] == jtWelded)
                Note.AddDataRow("a{fd}", qLength, Splice.LowerWelds[i]->Throat, sLowerThroat, "");
        }
    }
    if (const auto* EC3 = dynamic_cast<const TMendritEC3*>(&Splice))
    {
        // Only the two factors the checks of the splice print; both rows share one label.
        Note.AddBreak();
        Note.AddBreak();
        Note.AddHeading(4, sFactors);
        Note.AddDataRow("@g{M0}", qRatio, EC3->GammaM0, sFactor, "");
        Note.AddDataRow("@g{M2}", qRatio, EC3->GammaM2, sFactor, "");
    }
}

void TMendritNote::WriteWarnings()
{
    WriteWarningList(*Splice.Messages);
}

void TMendritNote::WriteResults()
{
    TConnectionNote::WriteResults();
    for (int m = 0; m < 2; ++m)
    {
        const size_t i = size_t(m);
        Note.AddHeading(2, sMember[i]);
        Note.AddBreak();
        const bool Flanges = Splice.FlangePlates;
        if (Splice.HasWeldedJoint(m))
        {
            if (Splice.WebJoint[i] == jtWelded)
                WriteWebWeldChapter(m);
            if (Flanges && Splice.UpperJoint[i] == jtWelded)
                WriteFlangeWeldChapter(m, true);
            if (Flanges && Splice.LowerJoint[i] == jtWelded)
                WriteFlangeWeldChapter(m, false);
        }
        if (Splice.HasBoltedJoint(m))
            WriteBoltedChapters(m);
    }
}

std::string TMendritNote::ForceLine(char Load, int Member, bool Characteristic, const std::string& Factor,
                                    const std::string& Divisor, double Whole, double Part) const
{
    const std::string Left = std::string(1, Load) + "{0} = " + Factor + LoadSymbol(Member, Load, Characteristic) + Divisor;
    const uint8_t Quantity = Load == 'M' ? qMoment : qForce;
    if (Factor.empty() && Divisor.empty())
        return Format("%s = %s", Left, F(Quantity, Part));
    return Format("%s = " + Factor + "%s" + Divisor + " = %s", Left, F(Quantity, Whole), F(Quantity, Part));
}

std::string TMendritNote::MomentLine(int Member, bool Characteristic, bool WebShare, bool Half, double M, double V0,
                                     double e0, double M0) const
{
    const std::string K = Half ? "0.5*" : "";
    const std::string Text =
        "M{0} = " + K + (WebShare ? std::string("M{w}") : LoadSymbol(Member, 'M', Characteristic)) + "+V{0}*e{0}";
    return Format("%s = " + K + "%s + %s*%s = %s", Text, F(qMoment, M), F(qForce, V0), F(qLength, e0), F(qMoment, M0));
}

void TMendritNote::WriteLoadsTables(uint16_t DesignPicture, uint16_t CharacteristicPicture, bool BreakAfterDesign)
{
    TConnectionNote::WriteLoads();
    const TMendritLoads& L = Splice.SpliceLoads();
    const auto Table = [&](bool Characteristic) {
        // The case name is the user's text: escaped, and an argument, never the pattern.
        Note.AddBoldText(Format("%s   %s", LoadNoteString(Characteristic ? 257 : 256),
                                EscapeHtml(Characteristic ? L.NkCaseName : L.NdCaseName)));
        // One table of both members, the picture spanning its six rows.
        Note.Lines.push_back("<table width=\"100%\">");
        for (int i = 0; i < 2; ++i)
        {
            const TMemberForces M = L.MemberForces(i);
            const TForces& Forces = Characteristic ? M.Characteristic : M.Design;
            const uint16_t Picture = Characteristic ? CharacteristicPicture : DesignPicture;
            AddLoadsRow(54, (LoadSymbol(i, 'N', Characteristic) + " =").c_str(), qForce, Forces.N, Picture,
                        i == 0 ? 6 : 0);
            AddLoadsRow(55, (LoadSymbol(i, 'V', Characteristic) + " =").c_str(), qForce, Forces.V, 0, 0);
            AddLoadsRow(56, (LoadSymbol(i, 'M', Characteristic) + " =").c_str(), qMoment, Forces.M, 0, 0);
        }
        Note.Lines.push_back("</table>");
    };
    Table(false);
    if (BreakAfterDesign || Splice.Category != 1)
        Note.AddBreak();
    if (Splice.Category == 1)
    {
        Table(true);
        Note.AddBreak();
    }
}

std::string TMendritNote::LoadSymbol(int Member, char Load, bool Characteristic) const
{
    // Written for member 0; member 1 turns the letter.
    return MemberText(std::string(1, Load) + "{" + (Characteristic ? std::string("k") : Design()) + "L}", Member);
}

// ---- the shared lines -------------------------------------------------------------------------

void TMendritNote::WriteWebInertiaLine(int Member)
{
    const TProfile& S = *Splice.Beams[TResultsMendrit::Slot(Member)];
    Note.AddFormulaRes(sWebInertia);
    Note.AddFormula(Format("%s = [%s*(%s){^3}]/12 = %s", "I{w} = [t{wb}*h{wb}{^3}]/12", F(qLength, S.WebThickness),
                           F(qLength, S.WebHeight()), F(qInertia, S.WebInertia())));
}

void TMendritNote::WriteWebMomentLine(int Member, bool Characteristic)
{
    const size_t i = TResultsMendrit::Slot(Member);
    const TProfile& S = *Splice.Beams[i];
    const double M = Characteristic ? Results.Mk[i] : Results.Md[i];
    const double Mw = Characteristic ? Results.WebMomentK[i] : Results.WebMomentD[i];
    const std::string Text = "M{w} = [" + LoadSymbol(Member, 'M', Characteristic) + "*I{w}]/I{y0}";
    Note.AddFormulaRes(sWebMoment);
    Note.AddFormula(Format("%s = [%s*%s]/%s = %s", Text, F(qMoment, M), F(qInertia, S.WebInertia()),
                           F(qInertia, S.InertiaY()), F(qMoment, Mw)));
}

void TMendritNote::WriteFlangeMomentLine(int Member, bool Characteristic, bool Spaced)
{
    const size_t i = TResultsMendrit::Slot(Member);
    const double M = Characteristic ? Results.Mk[i] : Results.Md[i];
    const double Mw = Characteristic ? Results.WebMomentK[i] : Results.WebMomentD[i];
    const double Mf = Characteristic ? Results.FlangeMomentK[i] : Results.FlangeMomentD[i];
    const std::string Text = "M{f} = " + LoadSymbol(Member, 'M', Characteristic) + (Spaced ? " - M{w}" : "-M{w}");
    Note.AddFormulaRes(sFlangeMoment);
    Note.AddFormula(Format("%s = %s-%s = %s", Text, F(qMoment, M), F(qMoment, Mw), F(qMoment, Mf)));
}

double TMendritNote::FlangeForce(int Member, bool Upper, bool Characteristic) const
{
    const size_t i = TResultsMendrit::Slot(Member);
    const double h = Splice.Beams[i]->Height;
    const double Mf = (Characteristic ? Results.FlangeMomentK[i] : Results.FlangeMomentD[i]) / h;
    const double N = Characteristic ? Results.Nk[i] : Results.Nd[i];
    return Upper ? Mf + N / 3 : N / 3 - Mf;
}

std::string TMendritNote::FlangeForceLine(int Member, bool Upper, bool Characteristic) const
{
    const size_t i = TResultsMendrit::Slot(Member);
    const double h = Splice.Beams[i]->Height;
    const double Mf = Characteristic ? Results.FlangeMomentK[i] : Results.FlangeMomentD[i];
    const double N = Characteristic ? Results.Nk[i] : Results.Nd[i];
    const std::string NSym = LoadSymbol(Member, 'N', Characteristic);
    const double N0 = FlangeForce(Member, Upper, Characteristic);
    if (Upper)
        return Format("%s = %s/%s + %s/3 = %s", "N{0} = M{f}/h{b} + " + NSym + "/3", F(qMoment, Mf), F(qLength, h),
                      F(qForce, N), F(qForce, N0));
    return Format("%s = %s/3 - %s/%s = %s", "N{0} = " + NSym + "/3 - M{f}/h{b}", F(qForce, N), F(qMoment, Mf),
                  F(qLength, h), F(qForce, N0));
}

uint16_t TMendritNote::FlangeBoltCount(int Member, const TBoltsGroup& Group) const
{
    const uint16_t n = uint16_t(Group.Rows * Group.Cols);
    return Splice.Beams[TResultsMendrit::Slot(Member)]->Family == sfIH ? uint16_t(2 * n) : n;
}

uint16_t TMendritNote::FlangePlateHoles(int Member, const TBoltsGroup& Group) const
{
    return Splice.Beams[TResultsMendrit::Slot(Member)]->Family == sfIH ? uint16_t(2 * Group.Cols) : Group.Cols;
}
