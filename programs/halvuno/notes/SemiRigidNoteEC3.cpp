#include "SemiRigidNoteEC3.h"

#include <cmath>

#include "Global.h"
#include "HTMLNote.h"
#include "JointParts.h"
#include "Numbers.h"
#include "RigidNoteValues.h"
#include "Profile.h"
#include "Unit.h"
#include "usterna.h"
#include "vcom/Com.h"

using namespace usterna;
using namespace rigidnote;

namespace {


bool Present(double Value) { return std::fabs(Value) > 1e-11; }

// A report string with its one placeholder ("%s", "%d") replaced by Value: the text is a
// string of the module, never a pattern read as such.
std::string Filled(uint16_t Id, const char* Placeholder, const std::string& Value)
{
    std::string Text = LoadNoteString(Id);
    if (const size_t At = Text.find(Placeholder); At != std::string::npos)
        Text.replace(At, 2, Value);
    return Text;
}

// Flange points carry no shear parallel to the weld.
bool FlangePoint(int32_t Position) { return Position == 0 || Position == 3 || Position == 6 || Position == 9; }

// The stiffness of a joint in its moment unit per radian: "47771.00 [kNm/rad]".
std::string Rotational(double Value)
{
    if (!Units)
        return std::string();
    std::string Label = Units->UnitLabelHtml(qMoment);
    if (const size_t Close = Label.rfind(']'); Close != std::string::npos)
        Label.insert(Close, "/rad");
    return Units->FormatValue(qMoment, Value) + Label;
}

// A stiffness coefficient: a length, or the infinity sign for a rigid zone.
std::string K(double Value) { return std::isinf(Value) ? std::string("@Ą") : L(Value); }


// The bordered table of a weld point opened with its title row: note 378 and the point's z.
void OpenPointTable(THTMLNote& N, double z)
{
    N.Lines.push_back("<table width=\"100%\" border=\"1\" rules=\"none\" >");
    N.Lines.push_back("<tr>");
    N.Lines.push_back("<td width=\"80%\" align = \"center\"><b>" + MarkupToHtml(LoadNoteString(378)) + "</b></td>");
    N.Lines.push_back("<td width=\"80%\" align = \"center\">" + MarkupToHtml(Format("z{i} = %s", L(z))) + "</td>");
    N.Lines.push_back("</tr>");
}

// The two checks of a weld point, with the server's ratios: σ⊥ against 0.9·f_u/γM2, and the
// interaction root of the stresses present against f_u/(β_w·γM2).
void NormalStressCheck(THTMLNote& N, const TWeldPointEC3& Pt, double fu, double GammaM2)
{
    N.AddCheck("|@s{@^}| @Ł 0.9*f{u}/@g{M2}", qStress, Pt.Sigma_I_, 0.9 * fu / GammaM2, Pt.ratSigma_I_, true, false);
}
void InteractionCheck(THTMLNote& N, const TWeldPointEC3& Pt, double Betaw, double fu, double GammaM2)
{
    N.AddCheck(Format("%s @Ł f{u}/(@b{w}*@g{M2})",
                      TSemiRigidNote::InteractionExpression(Pt.Sigma_I_, Pt.Tau_I_, Pt.TauII)),
               qStress, Pt.SqrtSigma, fu / (Betaw * GammaM2), Pt.ratSqrtSigma, false, false);
}

} // namespace

TWeldsResultsEC3 ReadWeldsResultsEC3(ISeRiResultsWeldsEC3& W)
{
    using I = ISeRiResultsWeldsEC3;
    TWeldsResultsEC3 R;
    R.Aw = Read(W, &I::get_Aw, "ISeRiResultsWeldsEC3.Aw");
    R.Aww = Read(W, &I::get_Aww, "ISeRiResultsWeldsEC3.Aww");
    R.Awf = Read(W, &I::get_Awf, "ISeRiResultsWeldsEC3.Awf");
    R.AwfUp = Read(W, &I::get_AwfUp, "ISeRiResultsWeldsEC3.AwfUp");
    R.AwfLow = Read(W, &I::get_AwfLow, "ISeRiResultsWeldsEC3.AwfLow");
    R.Awfbu = Read(W, &I::get_Awfbu, "ISeRiResultsWeldsEC3.Awfbu");
    R.Awfbl = Read(W, &I::get_Awfbl, "ISeRiResultsWeldsEC3.Awfbl");
    R.Awwu = Read(W, &I::get_Awwu, "ISeRiResultsWeldsEC3.Awwu");
    R.Awwl = Read(W, &I::get_Awwl, "ISeRiResultsWeldsEC3.Awwl");
    R.IwY = Read(W, &I::get_IwY, "ISeRiResultsWeldsEC3.IwY");
    R.Betaw = Read(W, &I::get_Betaw, "ISeRiResultsWeldsEC3.Betaw");
    R.e0w = Read(W, &I::get_e0w, "ISeRiResultsWeldsEC3.e0w");
    int32_t Count = 0;
    vcom::Check(W.get_PointsCount(&Count), "ISeRiResultsWeldsEC3.PointsCount");
    for (int32_t i = 1; i <= Count; ++i) {
        vcom::ComPtr<ISeRiResultsWeldsInPointEC3> Point;
        vcom::Check(W.Points(i, Point.Put()), "ISeRiResultsWeldsEC3.Points");
        using J = ISeRiResultsWeldsInPointEC3;
        J& Q = *Point.Get();
        TWeldPointEC3 T;
        vcom::Check(Q.get_Position(&T.Position), "ISeRiResultsWeldsInPointEC3.Position");
        T.z = Read(Q, &J::get_z, "ISeRiResultsWeldsInPointEC3.z");
        T.WwY = Read(Q, &J::get_WwY, "ISeRiResultsWeldsInPointEC3.WwY");
        T.SigmaN = Read(Q, &J::get_SigmaN, "ISeRiResultsWeldsInPointEC3.SigmaN");
        T.SigmaM = Read(Q, &J::get_SigmaM, "ISeRiResultsWeldsInPointEC3.SigmaM");
        T.Sigma = Read(Q, &J::get_Sigma, "ISeRiResultsWeldsInPointEC3.Sigma");
        T.Sigma_I_ = Read(Q, &J::get_Sigma_I_, "ISeRiResultsWeldsInPointEC3.Sigma_I_");
        T.Tau_I_ = Read(Q, &J::get_Tau_I_, "ISeRiResultsWeldsInPointEC3.Tau_I_");
        T.TauII = Read(Q, &J::get_TauII, "ISeRiResultsWeldsInPointEC3.TauII");
        T.SqrtSigma = Read(Q, &J::get_SqrtSigma, "ISeRiResultsWeldsInPointEC3.SqrtSigma");
        T.ratSigma_I_ = Read(Q, &J::get_ratSigma_I_, "ISeRiResultsWeldsInPointEC3.ratSigma_I_");
        T.ratSqrtSigma = Read(Q, &J::get_ratSqrtSigma, "ISeRiResultsWeldsInPointEC3.ratSqrtSigma");
        R.Points.push_back(T);
    }
    return R;
}

void TSemiRigidNoteEC3::WriteNotComputed(const std::string& Clauses)
{
    Html.AddText(Filled(9840, "%s", Clauses));
}

// --- welds ------------------------------------------------------------------------------------

void TSemiRigidNoteEC3::WriteWeldAreas(const TWeldAreasInputEC3& In, const TWeldsResultsEC3& W)
{
    THTMLNote& N = Html;
    const TProfile& Beam = *In.Beam;
    const TSemiRigidWelds& Welds = *In.Welds;
    const double twb = Beam.WebThickness, rb = Beam.RootRadius;
    N.AddHeading(4, 388);
    N.AddFormulaRes(389);
    // The flange welds as the server sums them: the outer weld along the width, the inner one
    // on both sides of the web clear of the root radii, never below zero.
    const auto FlangeLine = [&](const char* Name, const char* WidthSymbol, double Width, double Area) {
        N.AddFormula(Format("%s = [%s+max(0; %s-t{wb}-2*r{b})]*a{f} = [%s+max(0; %s-%s-2*%s)]*%s = %s", Name,
                            WidthSymbol, WidthSymbol, L(Width), L(Width), L(twb), L(rb), L(Welds.af), A(Area)));
    };
    if (In.StiffenedUp)
        FlangeLine("A{wfu}", "b{fb}", Beam.FlangeWidth, W.AwfUp);
    else
        FlangeLine("A{wfu}", "b{effu}", In.beffu, W.AwfUp);
    N.AddFormulaRes(390);
    if (In.StiffenedLow)
        FlangeLine("A{wfl}", "b{fb}", Beam.FlangeWidth, W.AwfLow);
    else
        FlangeLine("A{wfl}", "b{effl}", In.beffl, W.AwfLow);

    // A bracket: the welds of its flange across its width, of its web along the sloping edge.
    const bool BracketUp = In.UpperElement == 2 && In.BracketUp;
    const bool BracketLow = In.LowerElement == 2 && In.BracketLow;
    const auto BracketLines = [&](const TBracket& B, const char* s, uint16_t TitleId, double FlangeAreas,
                                  double WebAreas, double FlangeThroat, double WebThroat) {
        // A bracket welded from plates has no root radius.
        const double r = B.BracketType == 0 && B.Section ? B.Section->RootRadius : 0;
        const double Slope = B.EdgeAngle(In.BeamAngle);
        N.AddTextRes(TitleId);
        N.AddTextRes(374);
        N.AddFormula(Format("A{wfb%s} = [b{fb%s}+max(0; b{fb%s}-t{wb%s}-2*r{b%s})]*a{f%s} = "
                            "[%s+max(0; %s-%s-2*%s)]*%s = %s",
                            s, s, s, s, s, s, L(B.bf), L(B.bf), L(B.Thickness), L(r), L(FlangeThroat),
                            A(FlangeAreas)));
        N.AddTextRes(375);
        N.AddFormula(Format("A{ww%s} = 2*[h{b%s}-c{b%s}-(t{fb%s}+r{b%s})/cos(@b{%s})]*a{w%s} = "
                            "2*[%s-%s-(%s+%s)/cos(%s)]*%s = %s",
                            s, s, s, s, s, s, s, L(B.Height), L(B.c), L(B.tf), L(r), H(qAngle, Slope),
                            L(WebThroat), A(WebAreas)));
    };
    if (BracketUp)
        BracketLines(*In.BracketUp, "u", 21, W.Awfbu, W.Awwu, Welds.awbfu, Welds.awbwu);
    if (BracketLow)
        BracketLines(*In.BracketLow, "l", 22, W.Awfbl, W.Awwl, Welds.awbfl, Welds.awbwl);

    // The flange welds together (374 names those of a bracket's flange, as in the PN-90 group).
    std::string Sum = "A{wf} = ", Values;
    const auto Term = [](std::string& Text, const std::string& Add) { Text += (Text.empty() ? "" : "+") + Add; };
    std::string Symbols;
    if (BracketUp)
        Term(Symbols, "A{wfbu}"), Term(Values, A(W.Awfbu));
    Term(Symbols, "A{wfu}"), Term(Values, A(W.AwfUp));
    Term(Symbols, "A{wfl}"), Term(Values, A(W.AwfLow));
    if (BracketLow)
        Term(Symbols, "A{wfbl}"), Term(Values, A(W.Awfbl));
    N.AddFormula(Format("%s%s = %s = %s", Sum, Symbols, Values, A(W.Awf)));

    N.AddTextRes(375);
    const double hb = Beam.Height, tfb = Beam.FlangeThickness;
    std::string Text = "A{ww} = 2*[(h{b}-2*(t{fb}+r{b}))/cos(@a)]*a{w}";
    std::string Numbers = Format("2*[(%s-2*(%s+%s))/cos(%s)]*%s", L(hb), L(tfb), L(rb), H(qAngle, In.BeamAngle),
                                 L(Welds.aw));
    // A flange stiffener is welded along its height clear of its corner cut.
    if (In.UpperElement == 1 && In.StiffUp) {
        Text += "+ 2*(h{su}-c{su})*a{wsu}";
        Numbers += Format("+ 2*(%s-%s)*%s", L(In.StiffUp->Height), L(In.StiffUp->c), L(Welds.awsu));
    } else if (BracketUp) {
        Text += "+A{wwu}";
        Numbers += "+" + A(W.Awwu);
    }
    if (In.LowerElement == 1 && In.StiffLow) {
        Text += "+ 2*(h{sl}-c{sl})*a{wsl}";
        Numbers += Format("+ 2*(%s-%s)*%s", L(In.StiffLow->Height), L(In.StiffLow->c), L(Welds.awsl));
    } else if (BracketLow) {
        Text += "+A{wwl}";
        Numbers += "+" + A(W.Awwl);
    }
    N.AddFormula(Format("%s = %s = %s", Text, Numbers, A(W.Aww)));

    N.AddTextRes(376);
    N.AddFormula(Format("A{w} = A{wf}+A{ww} = %s+%s = %s", A(W.Awf), A(W.Aww), A(W.Aw)));
    N.AddTextRes(391);
    N.AddFormula(Format("e{0w} = %s", L(W.e0w)));
    N.AddTextRes(392);
    N.AddFormula(Format("I{w} = %s", H(qInertia, W.IwY)));
}

void TSemiRigidNoteEC3::WriteWeldPointCheck(int32_t Index, uint8_t UpperElement, uint8_t LowerElement, double N0,
                                            double V0, double M0, double fu, double GammaM2,
                                            const TWeldsResultsEC3& Welds)
{
    if (Index < 1 || static_cast<size_t>(Index) > Welds.Points.size())
        return;
    const TWeldPointEC3& Pt = Welds.Points[static_cast<size_t>(Index - 1)];
    const bool Flange = FlangePoint(Pt.Position);
    THTMLNote& N = Html;
    OpenPointTable(N, Pt.z);
    N.Lines.push_back("<tr>");
    N.Lines.push_back("<td width=\"80%\">" + MarkupToHtml(LoadNoteString(377)) + "</td>");
    N.Lines.push_back(std::string("<td width=\"20%\" align=\"center\" rowspan=\"") + (Flange ? "13" : "16") +
                      "\"><img src=\"" +
                      SaveResourceBitmap("VedoBmp", WeldPointPicture(UpperElement, LowerElement, Pt.Position)) +
                      "\"/></td>");
    N.Lines.push_back("</tr>");
    const auto Row = [&](const std::string& Line) {
        N.Lines.push_back("<tr>");
        N.Lines.push_back("<td width=\"80%\">" + MarkupToHtml(Line) + "</td>");
        N.Lines.push_back("</tr>");
    };
    Row(Format("W{w} = %s", H(qModulus, Pt.WwY)));
    Row(LoadNoteString(178));
    Row(Format("@s{N} = N{0}/A{w} = %s/%s = %s", Fo(N0), A(Welds.Aw), St(Pt.SigmaN)));
    Row(LoadNoteString(180));
    Row(BendingStressLine(Pt.z, M0, Pt.WwY, Pt.SigmaM));
    Row(LoadNoteString(210));
    Row(Format("@s = @s{N} + @s{M} = %s + %s = %s", St(Pt.SigmaN), St(Pt.SigmaM), St(Pt.Sigma)));
    Row(LoadNoteString(93));
    Row(Format("@s{@^} = @s/@Ö2 = %s/@Ö2 = %s", St(Pt.Sigma), St(Pt.Sigma_I_)));
    Row(LoadNoteString(94));
    Row(Format("@t{@^} = @s/@Ö2 = %s/@Ö2 = %s", St(Pt.Sigma), St(Pt.Tau_I_)));
    if (!Flange) {
        Row(LoadNoteString(95));
        Row(Format("@t{II} = V{0}/A{ww} = %s/%s = %s", Fo(V0), A(Welds.Aww), St(Pt.TauII)));
    }
    N.Lines.push_back("</table>");
    N.AddTextRes(86);
    N.AddFormula(Format("%s = %s", "@b{w}", P(Welds.Betaw)));
    if (Present(Pt.Sigma_I_)) {
        N.AddBreak();
        NormalStressCheck(N, Pt, fu, GammaM2);
    }
    if (Present(Pt.Sigma) || Present(Pt.TauII)) {
        N.AddBreak();
        InteractionCheck(N, Pt, Welds.Betaw, fu, GammaM2);
    }
    N.AddBreak();
}

void TSemiRigidNoteEC3::WriteWeldStressTable(int32_t Index, const TWeldsResultsEC3& Welds, double fu,
                                             double GammaM2)
{
    if (Index < 1 || static_cast<size_t>(Index) > Welds.Points.size())
        return;
    const TWeldPointEC3& Pt = Welds.Points[static_cast<size_t>(Index - 1)];
    THTMLNote& N = Html;
    OpenPointTable(N, Pt.z);
    N.Lines.push_back("</table>");
    const std::string Reference = Format("[ %s 24 ]", LoadNoteString(249));
    if (Present(Pt.Sigma_I_)) {
        N.AddResultRow("@s{@^}", qStress, Pt.Sigma_I_, 93, Reference);
        NormalStressCheck(N, Pt, fu, GammaM2);
    }
    if (Present(Pt.Tau_I_))
        N.AddResultRow("@t{@^}", qStress, Pt.Tau_I_, 94, Reference);
    if (Present(Pt.TauII))
        N.AddResultRow("@t{II}", qStress, Pt.TauII, 95, Reference);
    N.AddResultRow("@b{w}", qFactor, Welds.Betaw, 86, "");
    if (Present(Pt.Sigma) || Present(Pt.TauII)) {
        N.AddBreak();
        InteractionCheck(N, Pt, Welds.Betaw, fu, GammaM2);
    }
    N.AddBreak();
    N.AddBreak();
}

// --- tension zone -----------------------------------------------------------------------------

void TSemiRigidNoteEC3::WriteTStubGeometry(const TTStubEC3& T)
{
    THTMLNote& N = Html;
    const auto Label = [&](uint16_t Id, const char* Width = "80%") {
        N.Lines.push_back(std::string("<td width=\"") + Width + "\">" + ToIso88592(LoadNoteString(Id)) + "</td>");
        N.Lines.push_back("</tr>");
        N.Lines.push_back("<tr>");
    };
    const auto Value = [&](const std::string& Line, bool Last = false) {
        N.Lines.push_back("<td width=\"80%\">" + MarkupToHtml(Line) + "</td>");
        if (!Last) {
            N.Lines.push_back("</tr>");
            N.Lines.push_back("<tr>");
        }
    };
    N.Lines.push_back("<table width=\"100%\" border=\"1\">");
    N.Lines.push_back("<tr>");
    N.Lines.push_back("<td width=\"80%\">" + ToIso88592(LoadNoteString(2050)) + "</td>");
    // The T-stub's own picture: m, e and p on a bolted flange.
    N.Lines.push_back("<td width=\"20%\" align=\"center\" rowspan=\"22\" ><img src=\"" + N.SaveNoteBitmap(9840) +
                      "\"/></td>");
    N.Lines.push_back("</tr>");
    N.Lines.push_back("<tr>");
    Value(Format("m = %s", L(T.m)));
    Label(2051);
    Value(Format("m{x} = %s", L(T.mx)));
    Label(2052);
    Value(Format("e = %s", L(T.e)));
    Label(2053, "20%");
    Value(Format("e{x} = %s", L(T.ex)));
    Label(2054);
    Value(Format("p = %s", L(T.p)));
    Value(Format("@l{1} = m/(m+e) = %s/(%s + %s) =  %s", L(T.m), L(T.m), L(T.e), P(T.lambda1)));
    Value(Format("@l{2} = m{2}/(m+e) = %s/(%s + %s) =  %s", L(T.m2), L(T.m), L(T.e), P(T.lambda2)));
    Value(Format("@a = %s", P(T.alpha)));
    Label(2055);
    Value(Format("l{eff,cp} = %s", L(T.leffcp)));
    Label(2056);
    Value(Format("l{eff,nc} = %s", L(T.leffnc)));
    Label(2057);
    Value(Format("l{eff,1} = %s", L(T.leff1)));
    Label(2058);
    Value(Format("l{eff,2} = %s", L(T.leff2)), true);
    N.Lines.push_back("</tr>");
    N.Lines.push_back("</table>");
}

void TSemiRigidNoteEC3::WriteTStubFailureModes(const TTStubEC3& T)
{
    THTMLNote& N = Html;
    const auto Plastic = [&](const char* Text, double SumLeff, double Mpl) {
        N.AddFormula(Format("%s = (0.25*%s*%s{^2}*%s)/%s = %s", Text, L(SumLeff), L(T.tf), St(T.fy), P(T.GammaM0),
                            H(qMoment, Mpl)));
    };
    N.AddBoldText("1 model zniszczenia - Całkowite uplastycznienie pasa słupa ______________");
    N.AddBreak();
    N.AddFormula("");
    Plastic("M{pl,1,Rd} = (0.25*@Sl{eff,1}*t{f}{^2}*f{y})/@g{M0}", T.SumLeff1, T.Mpl1Rd);
    N.AddBreak();
    N.AddFormula(Format("%s = 4*%s/%s = %s", "F{T,1,Rd} = (4*M{pl,1,Rd})/m", H(qMoment, T.Mpl1Rd), L(T.m),
                        Fo(T.FT1Rd)));
    N.AddBoldText("2 model zniszczenia - zniszczenie śrub wraz z uplastycznieniem pasa słupa");
    Plastic("M{pl,2,Rd} = (0.25*@Sl{eff,2}*t{f}{^2}*f{y})/@g{M0}", T.SumLeff2, T.Mpl2Rd);
    N.AddBreak();
    N.AddFormula(Format("%s = (2*%s+%s*%s)/(%s+%s) = %s", "F{T,2,Rd} = (2*M{pl,2,Rd}+n*@SF{t,Rd})/(m+n)",
                        H(qMoment, T.Mpl2Rd), L(T.n), Fo(T.SumFtRd), L(T.m), L(T.n), Fo(T.FT2Rd)));
    N.AddBoldText("3 model zniszczenia - zerwanie śrub");
    N.AddFormula(Format("%s = %s", "F{T,3,Rd} = @SF{t,Rd}", Fo(T.FT3Rd)));
    N.AddBreak();
    N.AddFormulaRes(9854);
    N.AddFormula(Format("F{t,fc,Rd} = min(F{T,1,Rd}; F{T,2,Rd}; F{T,3,Rd}) = min(%s; %s; %s) = %s", Fo(T.FT1Rd),
                        Fo(T.FT2Rd), Fo(T.FT3Rd), Fo(T.FtfcRd)));
}

void TSemiRigidNoteEC3::WriteYieldLineLengths(const TTStubEC3& T)
{
    THTMLNote& N = Html;
    N.AddFormula("Kołowe linie załomu");
    N.AddFormula(Format("%s = min[ 2*@p*%s; @p*%s+%s; @p*%s+2*%s ] = %s",
                        "l{eff,cp} = min[ 2*@p*m{x}; @p*m{x}+w; @p*m{x}+2*e ]", L(T.mx), L(T.mx), L(T.w), L(T.mx),
                        L(T.e), L(T.leffcp)));
    N.AddBreak();
    N.AddFormula("Mechanizmy niekołowe");
    N.AddFormula(Format("%s = min[ 4*%s+1.25*%s; %s+2*%s+0.625*%s; 0.5*%s; 0.5*%s+2*%s+0.625*%s ] = %s",
                        "l{eff,nc} = min[ 4*m{x}+1.25*e{x}; e+2*m{x}+0.625*e{x}; 0.5*b{p}; "
                        "0.5*w+2*m{x}+0.625*e{x} ]",
                        L(T.mx), L(T.ex), L(T.e), L(T.mx), L(T.ex), L(T.bp), L(T.w), L(T.mx), L(T.ex),
                        L(T.leffnc)));
    N.AddBreak();
    N.AddFormula(Format("%s = (%s*%s*%s)/%s = %s", "F{t,wb,Rd} = (b{eff,t,wb}*t{wb}*f{yb})/@g{M0}", L(T.befftwb),
                        L(T.twb), St(T.fyb), P(T.GammaM0), Fo(T.FtwbRd)));
}

void TSemiRigidNoteEC3::WriteRowResistance(uint16_t Row, const TRowResistanceEC3& R)
{
    Html.AddFormulaRes(9855);
    Html.AddFormula(Format("F{t%d,Rd} = min( F{t,fc,Rd}; F{t,wc,Rd}; F{t,ep,Rd}; F{t,wb,Rd}; V{wp,Rd}/@b; "
                           "F{c,wc,Rd}; F{c,fb,Rd} ) = min( %s; %s; %s; %s; %s; %s; %s ) = %s",
                           static_cast<int>(Row), Fo(R.FtfcRd), Fo(R.FtwcRd), Fo(R.FtepRd), Fo(R.FtwbRd),
                           Fo(R.VwpRdBeta), Fo(R.FcwcRd), Fo(R.FcfbRd), Fo(R.FtRd)));
}

void TSemiRigidNoteEC3::WriteBeamFlangeCompression(const TBeamFlangeCompressionEC3& B)
{
    THTMLNote& N = Html;
    const bool Plastic = B.BeamClass <= 2;
    N.AddText(Filled(9852, "%d", std::to_string(B.BeamClass)));
    N.AddFormula(Plastic ? "Wskaźnik plastyczny przekroju belki --------------------------"
                         : "Wskaźnik sprężysty przekroju belki --------------------------");
    N.AddFormula(Format(Plastic ? "W{pl} = %s" : "W{el} = %s", H(qModulus, B.Wb)));
    N.AddFormula("Nośność przekroju belki na zginanie --------------------------------");
    N.AddFormula(Format(Plastic ? "M{c,Rd} = (W{pl}*f{yb})/@g{M0} = (%s*%s)/%s = %s"
                                : "M{c,Rd} = (W{el}*f{yb})/@g{M0} = (%s*%s)/%s = %s",
                        H(qModulus, B.Wb), St(B.fyb), P(B.GammaM0), H(qMoment, B.McRd)));
    N.AddBreak();
    N.AddFormula("Nośność belki przy ściskaniu -----------------------");
    N.AddFormula(Format("F{c,fb,Rd} = M{c,Rd}/(h{b}-t{fb}) = %s/(%s-%s) = %s", H(qMoment, B.McRd), L(B.hb),
                        L(B.tfb), Fo(B.FcfbRd)));
}

// --- stiffness --------------------------------------------------------------------------------

void TSemiRigidNoteEC3::WriteJointStiffness(const TJointStiffnessEC3& S)
{
    THTMLNote& N = Html;
    N.AddFormula(Format("k{1} = 0.38*A{vc}/(@b*z) = 0.38*%s/(%s*%s) = %s", A(S.Avc), P(S.beta), L(S.z), K(S.k1)));
    N.AddBreak();
    // A web stiffened opposite the flange makes its zone rigid.
    const auto WebLine = [&](const char* Name, const char* Width, double beff, double k) {
        if (std::isinf(k)) {
            N.AddFormula(Format("%s = @Ą", Name));
            N.AddTextRes(9856);
        } else {
            N.AddFormula(Format("%s = 0.7*%s*t{wc}/d{c} = 0.7*%s*%s/%s = %s", Name, Width, L(beff), L(S.twc),
                                L(S.dc), K(k)));
        }
        N.AddBreak();
    };
    WebLine("k{2}", "b{eff,c,wc}", S.beffcwc, S.k2);
    WebLine("k{3}", "b{eff,t,wc}", S.beffctwc, S.k3);
    std::string Sum;
    for (const double k : {S.k1, S.k2, S.k3})
        Sum += (Sum.empty() ? "" : "+") + Format("1/%s", K(k));
    N.AddBreak();
    N.AddFormula(Format("S{j,ini} = E*z{^2}/@S(1/k{i}) = %s*%s{^2}/(%s) = %s", St(S.E), L(S.z), Sum,
                        Rotational(S.SjIni)));
    N.AddBreak();
    N.AddFormula(Format("S{j} = S{j,ini}/2 = %s/2 = %s", Rotational(S.SjIni), Rotational(S.Sj)));
    N.AddBreak();
}

void TSemiRigidNoteEC3::WriteRowStiffness(uint16_t Row, const TRowStiffnessEC3& R)
{
    THTMLNote& N = Html;
    const int r = static_cast<int>(Row);
    N.AddFormula(Format("k{4,%d} = 0.9*l{eff}*t{fc}{^3}/m{^3} = 0.9*%s*%s{^3}/%s{^3} = %s", r, L(R.lefffc),
                        L(R.tfc), L(R.mc), L(R.k4)));
    N.AddBreak();
    N.AddFormula(Format("k{5,%d} = 0.9*l{eff}*t{p}{^3}/m{^3} = 0.9*%s*%s{^3}/%s{^3} = %s", r, L(R.leffp), L(R.tp),
                        L(R.mp), L(R.k5)));
    N.AddBreak();
    N.AddFormula(Format("k{10,%d} = 1.6*A{s}/L{b} = 1.6*%s/%s = %s", r, A(R.As), L(R.Lb), L(R.k10)));
    N.AddBreak();
}
