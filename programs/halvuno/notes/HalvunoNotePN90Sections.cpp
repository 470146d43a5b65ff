// The sections of the PN-90 report that belong to the joint itself: the beam's section, the
// effective widths of its flanges and the column web opposite a beam flange. Every value but
// epsilon, 0.7*b_fb and the choice of the width line is the server's.
#include "HalvunoNotePN90.h"

#include <cmath>

#include "Global.h"
#include "Numbers.h"
#include "SemiRigidNotePN90Internal.h"
#include "SteelMaterial.h"
#include "SymbolMarkup.h"
#include "Unit.h"

using namespace semirigidpn90;
using namespace usterna;

void THalvunoNotePN90::WriteSectionProperties(ISeRiResultsSection& Section)
{
    const bool Up = PN90.ElementFlangeUpper == 2, Low = PN90.ElementFlangeLower == 2;
    const uint16_t PictureId = Up && Low ? 2145 : Up ? 2147 : Low ? 2146 : 2148;
    const double A = Read(Section, &ISeRiResultsSection::get_A, "ResultsSection.A");
    const double z0 = Read(Section, &ISeRiResultsSection::get_z0, "ResultsSection.z0");
    const double Iy = Read(Section, &ISeRiResultsSection::get_Iy, "ResultsSection.Iy");
    auto Label = [](uint16_t Id) { return "<td width=\"60%\">" + ToIso88592(LoadNoteString(Id)) + "</td>"; };
    auto Value = [](const std::string& Line) { return "<td width=\"20%\">" + MarkupToHtml(Line) + "</td>"; };
    auto& Lines = Note.Lines;
    Lines.push_back("<table width=\"100%\" border=\"1\" rules=\"none\">");
    Lines.push_back("<tr>");
    Lines.push_back(Label(3032));
    Lines.push_back(Value(Format("A = %s", F(qArea, A))));
    Lines.push_back("<td width=\"20%\" align=\"center\" rowspan=\"3\"><img src=\"" +
                    Note.SaveNoteBitmap(PictureId) + "\"/></td>");
    Lines.push_back("</tr>");
    Lines.push_back("<tr>");
    Lines.push_back(Label(3034));
    Lines.push_back(Value(Format("%s = %s", "z{0}", F(qLength, z0))));
    Lines.push_back("</tr>");
    Lines.push_back("<tr>");
    Lines.push_back(Label(3033));
    Lines.push_back(Value(Format("%s = %s", "I{y0}", F(qInertia, Iy))));
    Lines.push_back("</tr>");
    Lines.push_back("</table>");
}

void THalvunoNotePN90::WriteFlangeEffectiveWidth(int Flange, ISeRiResultsSection& Section,
                                                 ISeRiResultsFlangeBeamPN90& Width, double M0, double N0)
{
    const THalvunoPN90& J = PN90;
    const double zi = Read(Width, &ISeRiResultsFlangeBeamPN90::get_zi, "ResultsFlangeBeamPN90.zi");
    const double Sigma = Read(Width, &ISeRiResultsFlangeBeamPN90::get_Sigma, "ResultsFlangeBeamPN90.Sigma");
    const double be = Read(Width, &ISeRiResultsFlangeBeamPN90::get_be, "ResultsFlangeBeamPN90.be");
    const double A = Read(Section, &ISeRiResultsSection::get_A, "ResultsSection.A");
    const double Iy = Read(Section, &ISeRiResultsSection::get_Iy, "ResultsSection.Iy");
    Note.AddDataRow("z{i}", qLength, zi, 378, "");

    static const char* const Index[] = {"bu", "u", "l", "bl"};
    const TBracket* Bracket = Flange == 0 ? J.BracketUp.get() : Flange == 3 ? J.BracketLow.get() : nullptr;
    const double bfb = Bracket ? Bracket->bf : J.Beam->FlangeWidth;
    const double fd = DesignStrength(Bracket ? Bracket->Material.get() : J.Beam->Material.get());
    const double Epsilon = std::sqrt(215 / fd);
    const double tfc = J.Column->FlangeThickness, twc = J.Column->WebThickness;

    Note.AddBreak();
    Note.AddFormulaRes(393);
    Note.AddFormula(Format("%s = %s/%s + (%s*(%s) )/%s = %s", "@s = N{0}/A + (M{0}*z{i})/I{y0}",
                           F(qForce, N0), F(qArea, A), F(qMoment, M0), F(qLength, zi), F(qInertia, Iy),
                           F(qStress, Sigma)));

    // A flange without stress counts as in tension.
    const bool Tension = Sigma >= 0;
    const double b = Tension ? Read(Width, &ISeRiResultsFlangeBeamPN90::get_bet, "ResultsFlangeBeamPN90.bet")
                             : Read(Width, &ISeRiResultsFlangeBeamPN90::get_bec, "ResultsFlangeBeamPN90.bec");
    const std::string Le = kLe;
    Note.AddTextRes(Tension ? 394 : 395);
    if (Tension)
        Note.AddFormula(Format("%s = 7*%s{^2}*%s+2*%s = %s", "b{et} = 7*@e{^2}*t{fc}+2*t{wc}",
                               V(qFactor, Epsilon), F(qLength, tfc), F(qLength, twc), F(qLength, b)));
    else
        Note.AddFormula(Format("%s = 10*%s{^2}*%s+2*%s = %s", "b{ec} = 10*@e{^2}*t{fc}+2*t{wc}",
                               V(qFactor, Epsilon), F(qLength, tfc), F(qLength, twc), F(qLength, b)));
    Note.AddBreak();
    const double Lower = 0.7 * bfb;
    Note.AddRangeCheck("0.7*b{fb} " + Le + (Tension ? " b{et} " : " b{ec} ") + Le + " b{fb}",
                       Format("0.7*b{fb}=0.7*%s = %s", F(qLength, bfb), F(qLength, Lower)), F(qLength, b),
                       F(qLength, bfb), Lower, b, bfb, 1, 1);
    Note.AddBreak();
    Note.AddTextRes(396);
    const char* I = Index[Flange < 0 || Flange > 3 ? 1 : Flange];
    if (b < Lower)
        Note.AddFormula(Format("b{e%s} = 0.7*b{fb} = 0.7*%s = %s", I, F(qLength, bfb), F(qLength, be)));
    else if (b > bfb)
        Note.AddFormula(Format("b{e%s} = b{fb} = %s = %s", I, F(qLength, bfb), F(qLength, be)));
    else
        Note.AddFormula(Format(Tension ? "b{e%s} = b{et} = %s" : "b{e%s} = b{ec} = %s", I, F(qLength, be)));
    Note.AddBreak();
}

void THalvunoNotePN90::WriteColumnWebCheck(bool Upper, const TProfile& Column,
                                           ISeRiResultsStabilityWebColumnPN90& Web, const TProfile& Beam,
                                           double M0, double N0)
{
    using W = ISeRiResultsStabilityWebColumnPN90;
    const double Pf = Read(Web, &W::get_Pf, "StabilityWebColumnPN90.Pf");
    const double c = Read(Web, &W::get_c, "StabilityWebColumnPN90.c");
    const std::string Le = kLe, Root = kRoot;
    const bool Tension = Pf > 0;
    const char* Name = Tension ? "P{t}" : "P{c}";
    Note.AddFormulaRes(Tension ? 397 : 398);
    const char* Pattern =
        Upper ? "%s = 0.5*N{0} + M{0}/((h{b}-t{fb})/cos(@a)) = 0.5*%s + %s/((%s-%s)/cos(%s)) = %s"
              : "%s = 0.5*N{0} - M{0}/((h{b}-t{fb})/cos(@a)) = 0.5*%s - %s/((%s-%s)/cos(%s)) = %s";
    Note.AddFormula(Format(Pattern, Name, F(qForce, N0), F(qMoment, M0), F(qLength, Beam.Height),
                           F(qLength, Beam.FlangeThickness), F(qAngle, PN90.Angle), F(qForce, Pf)));
    Note.AddFormula(Format("%s  c", LoadNoteString(273)));
    Note.AddFormula(Format("c = t{fb}+2*a{f}/" + Root + "2 = %s+2*%s/" + Root + "2 = %s",
                           F(qLength, Beam.FlangeThickness), F(qLength, PN90.Welds->af), F(qLength, c)));
    const double fdc = DesignStrength(Column.Material.get());
    const double twc = Column.WebThickness, tfc = Column.FlangeThickness, rc = Column.RootRadius;
    if (Tension) {
        const double PRf = Read(Web, &W::get_PRf, "StabilityWebColumnPN90.PRf");
        Note.AddFormulaRes(399);
        Note.AddFormula(
            Format("P{R,f} = [c*(t{wc}+2*r{c})+7*t{fc}{^2}]*f{dc} = [%s*(%s+2*%s)+7*(%s){^2}]*%s = %s",
                   F(qLength, c), F(qLength, twc), F(qLength, rc), F(qLength, tfc), F(qStress, fdc),
                   F(qForce, PRf)));
        Note.AddBreak();
        Note.AddCheck("P{t} " + Le + " P{R,f}", qForce, Pf, PRf,
                      Read(Web, &W::get_ratPRf, "StabilityWebColumnPN90.ratPRf"), false, false);
        return;
    }
    const double c0 = Read(Web, &W::get_c0, "StabilityWebColumnPN90.c0");
    const double Sigmac = Read(Web, &W::get_Sigmac, "StabilityWebColumnPN90.Sigmac");
    const double nc = Read(Web, &W::get_nc, "StabilityWebColumnPN90.nc");
    const double PRw = Read(Web, &W::get_PRw, "StabilityWebColumnPN90.PRw");
    Note.AddFormulaRes(400);
    Note.AddFormula(Format("c{0} = c+5*(t{fc}+r{c}) = %s+5*(%s+%s) = %s", F(qLength, c), F(qLength, tfc),
                           F(qLength, rc), F(qLength, c0)));
    Note.AddFormulaRes(401);
    Note.AddFormula(Format("@s{c} = 0.5*f{dc} = 0.5*%s = %s", F(qStress, fdc), F(qStress, Sigmac)));
    Note.AddFormulaRes(252);
    Note.AddFormula(Format("@h{c} = 1.25-0.5*@s{c}/f{dc} = 1.25-0.5*%s/%s = %s", F(qStress, Sigmac),
                           F(qStress, fdc), F(qFactor, nc)));
    Note.AddFormulaRes(399);
    Note.AddFormula(Format("P{R,w} = c{0}*t{wc}*@h{c}*f{dc} = %s*%s*%s*%s = %s", F(qLength, c0),
                           F(qLength, twc), F(qFactor, nc), F(qStress, fdc), F(qForce, PRw)));
    Note.AddBreak();
    Note.AddCheck("|P{c}| " + Le + " P{R,w}", qForce, Pf, PRw,
                  Read(Web, &W::get_ratPRw, "StabilityWebColumnPN90.ratPRw"), true, false);
}

void THalvunoNotePN90::WriteColumnWebCheckShort(ISeRiResultsStabilityWebColumnPN90& Web)
{
    using W = ISeRiResultsStabilityWebColumnPN90;
    const double Pf = Read(Web, &W::get_Pf, "StabilityWebColumnPN90.Pf");
    // A force of 0 counts as compression.
    const bool Tension = Pf > 0;
    const double Resistance = Tension ? Read(Web, &W::get_PRf, "StabilityWebColumnPN90.PRf")
                                      : Read(Web, &W::get_PRw, "StabilityWebColumnPN90.PRw");
    const double Ratio = Tension ? Read(Web, &W::get_ratPRf, "StabilityWebColumnPN90.ratPRf")
                                 : Read(Web, &W::get_ratPRw, "StabilityWebColumnPN90.ratPRw");
    const std::string Le = kLe;
    Note.AddResultRow(Tension ? "P{t}" : "P{c}", qForce, Pf, Tension ? 397 : 398, "");
    Note.AddResultRow(Tension ? "P{R,f}" : "P{R,w}", qForce, Resistance, 399, Tension ? "(98)" : "(99)");
    Note.AddBreak();
    Note.AddCheck(Tension ? "P{t} " + Le + " P{R,f}" : "|P{c}| " + Le + " P{R,w}", qForce, Pf, Resistance, Ratio,
                  !Tension, false);
}
