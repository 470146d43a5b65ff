// The weld group of the joint and its check points.
#include "SemiRigidNotePN90.h"

#include <string>

#include "Global.h"
#include "HTMLNote.h"
#include "JointParts.h"
#include "Numbers.h"
#include "Profile.h"
#include "SemiRigidNotePN90Internal.h"

using namespace usterna;
using namespace semirigidpn90;

namespace {

using TGet = vcom::HRESULT (ISeRiResultsWeldsPN90::*)(double*);
using TPointGet = vcom::HRESULT (ISeRiResultsWeldsInPointPN90::*)(double*);

// A bracket welded from plates has no root radius.
double BracketRootRadius(const TBracket& B)
{
    return B.BracketType == 0 && B.Section ? B.Section->RootRadius : 0;
}

// One flange's weld area: the full width b and the inner runs beside the web, as the server
// sums them (Text names the symbols, the values follow it).
std::string FlangeAreaLine(const std::string& Text, double Width, double Web, double r, double a, double Area)
{
    return Format("%s = [%s+max(0; %s-%s-2*%s)]*%s = %s", Text, F(qLength, Width), F(qLength, Width), F(qLength, Web),
                  F(qLength, r), F(qLength, a), F(qArea, Area));
}

// The two sums of symbols and of values the total area line prints.
struct TAreaSums
{
    std::string Symbols, Values;
    void Add(const std::string& Symbol, double Area)
    {
        if (!Symbols.empty()) {
            Symbols += " + ";
            Values += " + ";
        }
        Symbols += Symbol;
        Values += F(qArea, Area);
    }
};

} // namespace

void TSemiRigidNotePN90::WriteWeldGroupProperties(uint8_t UpperElement, uint8_t LowerElement, bool StiffBeamFlangeUp,
                                                  bool StiffBeamFlangeLow, bool StiffBracketUp, bool StiffBracketLow,
                                                  double Angle, const TProfile& Beam, const TSemiRigidWelds& Welds,
                                                  const TStiffFlangeBeam& StiffUp, const TStiffFlangeBeam& StiffLow,
                                                  const TBracket& BracketUp, const TBracket& BracketLow, double beu,
                                                  double bel, double bebu, double bebl,
                                                  ISeRiResultsWeldsPN90& WeldResults)
{
    THTMLNote& H = Html;
    auto G = [&WeldResults](TGet Getter, const char* What) { return Read(WeldResults, Getter, What); };
    TAreaSums Flanges, Webs;

    H.AddHeading(3, 388);
    if (UpperElement == 1) {
        const double Awwu = G(&ISeRiResultsWeldsPN90::get_Awwu, "Welds.Awwu");
        H.AddHeading(4, 3039);
        H.AddFormula(Format("%s = 2*(%s-%s)*%s = %s", "A{wwu} = 2*(h{su}-c{su})*a{wsu}", F(qLength, StiffUp.Height),
                            F(qLength, StiffUp.c), F(qLength, Welds.awsu), F(qArea, Awwu)));
        Webs.Add("A{wwu}", Awwu);
    } else if (UpperElement == 2) {
        const double Awfbu = G(&ISeRiResultsWeldsPN90::get_Awfbu, "Welds.Awfbu");
        const double Awwu = G(&ISeRiResultsWeldsPN90::get_Awwu, "Welds.Awwu");
        const double r = BracketRootRadius(BracketUp);
        H.AddBreak();
        H.AddHeading(4, 21);
        H.AddTextRes(374);
        H.AddFormula(FlangeAreaLine(StiffBracketUp ? "A{wfbu} = [b{fbu}+max(0; b{fbu}-t{wbu}-2*r{bu})]*a{fu}"
                                                   : "A{wfbu} = [b{ebu}+max(0; b{ebu}-t{wbu}-2*r{bu})]*a{fu}",
                                    StiffBracketUp ? BracketUp.bf : bebu, BracketUp.Thickness, r, Welds.awbfu, Awfbu));
        Flanges.Add("A{wfbu}", Awfbu);
        H.AddTextRes(375);
        H.AddFormula(Format("%s = 2*[%s-%s-(%s+%s)/cos(%s)]*%s = %s",
                            "A{wwu} = 2*[h{bu}-c{bu}-(t{fbu}+r{bu})/cos(@b{u})]*a{wu}", F(qLength, BracketUp.Height),
                            F(qLength, BracketUp.c), F(qLength, BracketUp.tf), F(qLength, r),
                            F(qAngle, BracketUp.EdgeAngle(Angle)), F(qLength, Welds.awbwu), F(qArea, Awwu)));
        Webs.Add("A{wwu}", Awwu);
    }

    const double Awfu = G(&ISeRiResultsWeldsPN90::get_Awfu, "Welds.Awfu");
    const double Awfl = G(&ISeRiResultsWeldsPN90::get_Awfl, "Welds.Awfl");
    const double Aww = G(&ISeRiResultsWeldsPN90::get_Aww, "Welds.Aww");
    H.AddHeading(4, 13);
    H.AddFormulaRes(389);
    H.AddFormula(FlangeAreaLine(StiffBeamFlangeUp ? "A{wfu} = [b{fb}+max(0; b{fb}-t{wb}-2*r{b})]*a{f}"
                                                  : "A{wfu} = [b{eu}+max(0; b{eu}-t{wb}-2*r{b})]*a{f}",
                                StiffBeamFlangeUp ? Beam.FlangeWidth : beu, Beam.WebThickness, Beam.RootRadius,
                                Welds.af, Awfu));
    Flanges.Add("A{wfu}", Awfu);
    H.AddFormulaRes(390);
    H.AddFormula(FlangeAreaLine(StiffBeamFlangeLow ? "A{wfl} = [b{fb}+max(0; b{fb}-t{wb}-2*r{b})]*a{f}"
                                                   : "A{wfl} = [b{el}+max(0; b{el}-t{wb}-2*r{b})]*a{f}",
                                StiffBeamFlangeLow ? Beam.FlangeWidth : bel, Beam.WebThickness, Beam.RootRadius,
                                Welds.af, Awfl));
    Flanges.Add("A{wfl}", Awfl);
    H.AddTextRes(375);
    H.AddFormula(Format("%s = 2*[(%s-2*(%s+%s))/cos(%s)]*%s = %s", "A{ww} = 2*[(h{b}-2*(t{fb}+r{b}))/cos(@a)]*a{w}",
                        F(qLength, Beam.Height), F(qLength, Beam.FlangeThickness), F(qLength, Beam.RootRadius),
                        F(qAngle, Angle), F(qLength, Welds.aw), F(qArea, Aww)));
    Webs.Add("A{ww}", Aww);
    H.AddBreak();

    if (LowerElement == 1) {
        const double Awwl = G(&ISeRiResultsWeldsPN90::get_Awwl, "Welds.Awwl");
        H.AddHeading(4, 3040);
        H.AddFormula(Format("%s = 2*(%s-%s)*%s = %s", "A{wwl} = 2*(h{sl}-c{sl})*a{wsl}", F(qLength, StiffLow.Height),
                            F(qLength, StiffLow.c), F(qLength, Welds.awsl), F(qArea, Awwl)));
        Webs.Add("A{wwl}", Awwl);
    } else if (LowerElement == 2) {
        const double Awfbl = G(&ISeRiResultsWeldsPN90::get_Awfbl, "Welds.Awfbl");
        const double Awwl = G(&ISeRiResultsWeldsPN90::get_Awwl, "Welds.Awwl");
        const double r = BracketRootRadius(BracketLow);
        H.AddBreak();
        H.AddHeading(4, 22);
        H.AddBreak();
        H.AddTextRes(374);
        H.AddFormula(FlangeAreaLine(StiffBracketLow ? "A{wfbl} = [b{fbl}+max(0; b{fbl}-t{wbl}-2*r{bl})]*a{fl}"
                                                    : "A{wfbl} = [b{ebl}+max(0; b{ebl}-t{wbl}-2*r{bl})]*a{fl}",
                                    StiffBracketLow ? BracketLow.bf : bebl, BracketLow.Thickness, r, Welds.awbfl,
                                    Awfbl));
        Flanges.Add("A{wfbl}", Awfbl);
        H.AddBreak();
        H.AddTextRes(375);
        H.AddFormula(Format("%s = 2*[%s-%s-(%s+%s)/cos(%s)]*%s = %s",
                            "A{wwl} = 2*[h{bl}-c{bl}-(t{fbl}+r{bl})/cos(@b{l})]*a{wl}", F(qLength, BracketLow.Height),
                            F(qLength, BracketLow.c), F(qLength, BracketLow.tf), F(qLength, r),
                            F(qAngle, BracketLow.EdgeAngle(Angle)), F(qLength, Welds.awbwl), F(qArea, Awwl)));
        Webs.Add("A{wwl}", Awwl);
    }

    const double Aw = G(&ISeRiResultsWeldsPN90::get_Aw, "Welds.Aw");
    const double e0w = G(&ISeRiResultsWeldsPN90::get_e0w, "Welds.e0w");
    const double IwY = G(&ISeRiResultsWeldsPN90::get_IwY, "Welds.IwY");
    H.AddBreak();
    H.AddTextRes(376);
    H.AddFormula(Format("A{w} = %s + %s = %s + %s = %s", Flanges.Symbols, Webs.Symbols, Flanges.Values, Webs.Values,
                        F(qArea, Aw)));
    H.AddTextRes(391);
    H.AddFormula(Format("e{0w} = %s", F(qLength, e0w)));
    H.AddTextRes(392);
    H.AddFormula(Format("I{w} = %s", F(qInertia, IwY)));
}

namespace {

struct TPoint
{
    int32_t Position = -1;
    double z = 0, WwY = 0, SigmaN = 0, SigmaM = 0, Sigma = 0, SigmaPerp = 0, TauPerp = 0, TauPar = 0, SqrtSigma = 0,
           ratSigmaPerp = 0, ratSqrtSigma = 0;
};

TPoint ReadPoint(ISeRiResultsWeldsPN90& Welds, int32_t Index)
{
    const std::string What = "Welds.Points(" + std::to_string(Index) + ")";
    vcom::ComPtr<ISeRiResultsWeldsInPointPN90> Ptr;
    vcom::Check(Welds.Points(Index, Ptr.Put()), What);
    if (!Ptr)
        vcom::Check(vcom::E_POINTER, What);
    ISeRiResultsWeldsInPointPN90& P = *Ptr.Get();
    using I = ISeRiResultsWeldsInPointPN90;
    TPoint Out;
    Out.Position = Read(P, &I::get_Position, "Point.Position");
    Out.z = Read(P, &I::get_z, "Point.z");
    Out.WwY = Read(P, &I::get_WwY, "Point.WwY");
    Out.SigmaN = Read(P, &I::get_SigmaN, "Point.SigmaN");
    Out.SigmaM = Read(P, &I::get_SigmaM, "Point.SigmaM");
    Out.Sigma = Read(P, &I::get_Sigma, "Point.Sigma");
    Out.SigmaPerp = Read(P, &I::get_Sigma_I_, "Point.Sigma_I_");
    Out.TauPerp = Read(P, &I::get_Tau_I_, "Point.Tau_I_");
    Out.TauPar = Read(P, &I::get_TauII, "Point.TauII");
    Out.SqrtSigma = Read(P, &I::get_SqrtSigma, "Point.SqrtSigma");
    Out.ratSigmaPerp = Read(P, &I::get_ratSigma_I_, "Point.ratSigma_I_");
    Out.ratSqrtSigma = Read(P, &I::get_ratSqrtSigma, "Point.ratSqrtSigma");
    return Out;
}

// The bordered table's first row: the point's title and its distance from the group's axis.
void PointTableHead(THTMLNote& H, const TPoint& P)
{
    H.Lines.push_back("<table width=\"100%\" border=\"1\" rules=\"none\">");
    H.Lines.push_back("<tr>");
    H.Lines.push_back("<td width=\"80%\" align=\"center\"><b>" + MarkupToHtml(LoadNoteString(378)) + "</b></td>");
    H.Lines.push_back("<td width=\"80%\" align=\"center\">" + MarkupToHtml(Format("z{i} = %s", F(qLength, P.z))) +
                      "</td>");
    H.Lines.push_back("</tr>");
}

void SigmaPerpCheck(THTMLNote& H, const TPoint& P, double fd)
{
    H.AddBreak();
    H.AddCheck(std::string("|@s{@^}| ") + kLe + " f{d}", qStress, P.SigmaPerp, fd, P.ratSigmaPerp, true, false);
}

void InteractionCheck(THTMLNote& H, const TPoint& P, double kappa, double fd)
{
    H.AddBreak();
    const std::string Expression =
        TSemiRigidNote::InteractionExpression(P.SigmaPerp, P.TauPerp, P.TauPar);
    H.AddCheck(Format("%s " + std::string(kLe) + " f{d}", "@c*" + Expression), qStress, kappa * P.SqrtSigma, fd,
               P.ratSqrtSigma, false, false);
}

bool IsFlangePoint(int32_t Position) { return Position == 0 || Position == 3 || Position == 6 || Position == 9; }

} // namespace

void TSemiRigidNotePN90::WriteWeldPointCheck(int32_t Index, uint8_t UpperElement, uint8_t LowerElement,
                                             ISeRiResultsWeldsPN90& WeldResults, double fd, double M0, double V0,
                                             double N0)
{
    THTMLNote& H = Html;
    const double Aw = Read(WeldResults, &ISeRiResultsWeldsPN90::get_Aw, "Welds.Aw");
    const double Aww = Read(WeldResults, &ISeRiResultsWeldsPN90::get_Aww, "Welds.Aww");
    const double kappa = Read(WeldResults, &ISeRiResultsWeldsPN90::get_kappa, "Welds.kappa");
    const TPoint P = ReadPoint(WeldResults, Index);
    const bool Flange = IsFlangePoint(P.Position);

    PointTableHead(H, P);
    H.Lines.push_back("<tr>");
    H.Lines.push_back("<td width=\"80%\">" + MarkupToHtml(LoadNoteString(377)) + "</td>");
    H.Lines.push_back(Format("<td width=\"20%%\" align=\"center\" rowspan=\"%d\"><img src=\"", Flange ? 13 : 16) +
                      SaveResourceBitmap("VedoBmp", WeldPointPicture(UpperElement, LowerElement, P.Position)) +
                      "\"/></td>");
    H.Lines.push_back("</tr>");
    auto Row = [&H](const std::string& Text) {
        H.Lines.push_back("<tr>");
        H.Lines.push_back("<td width=\"80%\">" + MarkupToHtml(Text) + "</td>");
        H.Lines.push_back("</tr>");
    };
    Row(Format("W{w} = %s", F(qModulus, P.WwY)));
    Row(LoadNoteString(178));
    Row(Format("%s = %s/%s = %s", "@s{N} = N{0}/A{w}", F(qForce, N0), F(qArea, Aw), F(qStress, P.SigmaN)));
    Row(LoadNoteString(180));
    // The server's bending stress carries the sign of the point's side of the axis.
    Row(TSemiRigidNote::BendingStressLine(P.z, M0, P.WwY, P.SigmaM));
    Row(LoadNoteString(210));
    Row(Format("%s = %s + %s = %s", "@s = @s{N} + @s{M}", F(qStress, P.SigmaN), F(qStress, P.SigmaM),
               F(qStress, P.Sigma)));
    Row(LoadNoteString(93));
    Row(Format("%s = %s/" + std::string(kRoot) + "2 = %s", std::string("@s{@^} = @s/") + kRoot + "2",
               F(qStress, P.Sigma), F(qStress, P.SigmaPerp)));
    Row(LoadNoteString(94));
    Row(Format("%s = %s/" + std::string(kRoot) + "2 = %s", std::string("@t{@^} = @s/") + kRoot + "2",
               F(qStress, P.Sigma), F(qStress, P.TauPerp)));
    if (!Flange) {
        Row(LoadNoteString(95));
        Row(Format("%s = %s/%s = %s", "@t{II} = V{0}/A{ww}", F(qForce, V0), F(qArea, Aww), F(qStress, P.TauPar)));
    }
    H.Lines.push_back("</table>");

    H.AddTextRes(86);
    H.AddFormula(Format("%s = %s", "@c", F(qRatio, kappa)));
    if (Present(P.SigmaPerp))
        SigmaPerpCheck(H, P, fd);
    if (Present(P.Sigma) || Present(P.TauPar))
        InteractionCheck(H, P, kappa, fd);
    H.AddBreak();
}

void TSemiRigidNotePN90::WriteWeldPointCheckShort(int32_t Index, ISeRiResultsWeldsPN90& WeldResults, double fd)
{
    THTMLNote& H = Html;
    const double kappa = Read(WeldResults, &ISeRiResultsWeldsPN90::get_kappa, "Welds.kappa");
    const TPoint P = ReadPoint(WeldResults, Index);
    PointTableHead(H, P);
    H.Lines.push_back("</table>");
    const std::string Reference = Format("[ %s 24 ]", LoadNoteString(249));
    if (Present(P.SigmaPerp)) {
        H.AddResultRow("@s{@^}", qStress, P.SigmaPerp, 93, Reference);
        SigmaPerpCheck(H, P, fd);
    }
    if (Present(P.TauPerp))
        H.AddResultRow("@t{@^}", qStress, P.TauPerp, 94, Reference);
    if (Present(P.TauPar))
        H.AddResultRow("@t{II}", qStress, P.TauPar, 95, Reference);
    H.AddResultRow("@c", qRatio, kappa, 86, Reference);
    if (Present(P.Sigma) || Present(P.TauPar))
        InteractionCheck(H, P, kappa, fd);
    H.AddBreak();
    H.AddBreak();
}
