// The PN-90 formula notes of net sections, block tearing and welds: each writer prints the
// check that BeamCalcPN90 (or a program's own calculation) stored in its record as sentences,
// formulas, the formulas with the record's numbers and a coloured check row. The writers compute
// nothing of their own beyond the products and sums that the printed formulas show, so every
// check row carries the ratio the calculation stored.
#include <cmath>
#include <string>

#include "BoltsGroup.h"
#include "Global.h"
#include "HTMLNote.h"
#include "NotePN90.h"
#include "Numbers.h"
#include "Results.h"
#include "SteelMaterial.h"
#include "Unit.h"
#include "Weld.h"

namespace
{

// A term is printed when its magnitude is above the noise of the calculation.
bool NonZero(double Value) { return std::fabs(Value) > 1e-11; }

std::string Html(uint8_t Quantity, double Value) { return Units->FormatWithUnitHtml(Quantity, Value); }
std::string Length(double Value) { return Html(qLength, Value); }
std::string Area(double Value) { return Html(qArea, Value); }
std::string Modulus(double Value) { return Html(qModulus, Value); }
std::string Force(double Value) { return Html(qForce, Value); }
std::string Moment(double Value) { return Html(qMoment, Value); }
std::string Stress(double Value) { return Html(qStress, Value); }
// Factors without a unit: alpha, psi, nu and chi.
std::string Number(double Value) { return Units->FormatValue(qRatio, Value); }

// R_e as the material reports it; GetRe may refresh the stored value, so it reads a copy.
double YieldPoint(const TSteelMaterialPN90& Material)
{
    TSteelMaterialPN90 Copy(Material);
    return Copy.GetRe();
}

// The table references of the short forms name the code's word for a table.
std::string TableRef() { return Format("[%s 4]", LoadNoteString(214)); }
std::string TableRef18() { return Format("[ %s 18 ]", LoadNoteString(214)); }
std::string TableRef24() { return Format("[ %s 24 ]", LoadNoteString(249)); }

// The formula text goes in first, the numbers after it.
template <typename... TArgs>
void Formula(THTMLNote& Note, const char* Symbols, const char* Pattern, const TArgs&... Args)
{
    Note.AddFormula(Format(Pattern, std::string(Symbols), Args...));
}

// The net-section check prints the shear part only for a shear force above this. The check
// itself computes that part above 1e-14; a shear stress between the two is negligible and is
// left out of the report.
constexpr double PrintedShearForce = 1e-8;

// Steps shared by both full net-section writers: the gross and net tension areas, the area of
// the ductility reduction and its factor.
void WriteNetSectionAreas(THTMLNote& Note, uint16_t Holes, const TSteelMaterialPN90& Material, double t, double d0,
                           const TResultsTensionProfileWithHolesPN90& Results)
{
    const double Re = YieldPoint(Material);
    Note.AddTextRes(174);
    Note.AddFormula(Format("%s = %s", "A{t}", Area(Results.A_t)));
    Note.AddTextRes(175);
    Formula(Note, "A{tn} = A{t} - t*d{0}*n{t}", "%s = %s - %s*%s*%d = %s", Area(Results.A_t), Length(t),
            Length(d0), Holes, Area(Results.A_tn));
    Note.AddTextRes(173);
    Formula(Note, "A{@y} = A{tn}*0.8*(R{m}/R{e})", "%s = %s*0.8*(%s/%s) = %s", Area(Results.A_tn),
            Stress(Material.Rm), Stress(Re), Area(Results.A_psi));
    Note.AddTextRes(176);
    Formula(Note, "@y{0t} = min[1.0, A{@y}/A{t}]", "%s = min[1.0, %s/%s] = %s", Area(Results.A_psi),
            Area(Results.A_t), Number(Results.Psi_0t));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Net sections.

void TNotePN90::WriteNetSectionTensionCheck(uint16_t Holes, const TSteelMaterialPN90& Material, double N, double /*B*/,
                                            double t, double d0,
                                            const TResultsTensionProfileWithHolesPN90& Results)
{
    WriteNetSectionAreas(Note, Holes, Material, t, d0, Results);
    Note.AddTextRes(178);
    Formula(Note, "@s = N{0}/A{t}", "%s = %s/%s = %s", Force(N), Area(Results.A_t), Stress(Results.sigma));
    Note.AddBreak();
    Note.AddTextRes(179);
    Formula(Note, "@s{et} = @s/@y{0t}", "%s = %s/%s = %s", Stress(Results.sigma), Number(Results.Psi_0t),
            Stress(Results.sigma_et));
    Note.AddBreak();
    Note.AddCheck("|@s{et}| @Ł f{d}", qStress, Results.sigma_et, Material.Fd, Results.Ratio, true, false);
    Note.AddBreak();
}

void TNotePN90::WriteNetSectionTensionCheckShort(const TResultsTensionProfileWithHolesPN90& Results, double fd)
{
    Note.AddResultRow("@s{e}", qStress, Results.sigma_et, 179, TableRef());
    Note.AddCheck("|@s{e}| @Ł f{d}", qStress, Results.sigma_et, fd, Results.Ratio, true, false);
}

void TNotePN90::WriteNetSectionCheck(uint16_t Holes, const TSteelMaterialPN90& Material, double N, double V, double M,
                                     double H, double t, double d0, const TResultsProfileWithHolesPN90& Results)
{
    WriteNetSectionAreas(Note, Results.n_t, Material, t, d0, Results);
    Note.AddTextRes(178);
    Formula(Note, "@s = N{0}/A", "%s = %s/%s = %s", Force(N), Area(Results.A), Stress(Results.sigma));
    Note.AddTextRes(180);
    Formula(Note, "@D@s = M{0}/W", "%s = %s/%s = %s", Moment(M), Modulus(Results.W), Stress(Results.sigma_M));
    Note.AddBreak();
    Note.AddTextRes(179);
    Formula(Note, "@s{e} = @s/@y{0t} + @D@s", "%s = %s/%s + %s = %s", Stress(Results.sigma),
            Number(Results.Psi_0t), Stress(Results.sigma_M), Stress(Results.sigma_et));
    Note.AddBreak();
    Note.AddCheck("|@s{e}| @Ł f{d}", qStress, Results.sigma_et, Material.Fd, Results.Ratio, true, false);
    Note.AddBreak();
    if (!(std::fabs(V) > PrintedShearForce)) return;

    const double Re = YieldPoint(Material);
    Note.AddTextRes(181);
    Formula(Note, "A{v} = H*t", "%s = %s*%s = %s", Length(H), Length(t), Area(Results.A_v));
    Note.AddTextRes(9310);
    Formula(Note, "V{R} = 0.58*A{v}*f{d}", "%s = 0.58*%s*%s = %s", Area(Results.A_v), Stress(Material.Fd),
            Force(Results.V_R));
    Note.AddBreak();
    Note.AddCheck("|V{0}| @Ł V{R}", qForce, V, Results.V_R, Results.RatioV, true, false);
    Note.AddBreak();
    Note.AddTextRes(182);
    Formula(Note, "A{vn} = A{v} - n{z}*d{0}*t", "%s = %s - %d*%s*%s = %s", Area(Results.A_v), Holes, Length(d0),
            Length(t), Area(Results.A_vn));
    Note.AddTextRes(183);
    Formula(Note, "@y{ov} = min[1.0; (A{vn}/A{v})*0.8*(R{m}/R{e})]", "%s = min[1.0; (%s/%s)*0.8*(%s/%s)] = %s",
            Area(Results.A_vn), Area(Results.A_v), Stress(Material.Rm), Stress(Re), Number(Results.Psi_ov));
    Note.AddTextRes(184);
    Formula(Note, "@t = V{0}/A{v}", "%s = %s/%s = %s", Force(V), Area(Results.A_v), Stress(Results.tau));
    Note.AddBreak();
    Note.AddTextRes(185);
    Formula(Note, "@t{e} = @t/@y{ov}", "%s = %s/%s = %s", Stress(Results.tau), Number(Results.Psi_ov),
            Stress(Results.tau_e));
    Note.AddBreak();
    Note.AddCheck("|@t{e}| @Ł 0.58*f{d}", qStress, Results.tau_e, 0.58 * Material.Fd, Results.RatioTau, true,
                  false);
    Note.AddBreak();
    Note.AddTextRes(96);
    Formula(Note, "@s{ze} = @Ö[@s{e}{^2} + 3*@t{e}{^2}]", "%s = @Ö[(%s){^2} + 3*(%s){^2}] = %s",
            Stress(Results.sigma_et), Stress(Results.tau_e), Stress(Results.sigma_ze));
    Note.AddBreak();
    Note.AddCheck("@s{ze} @Ł f{d}", qStress, Results.sigma_ze, Material.Fd, Results.RatioZe, false, false);
}

void TNotePN90::WriteNetSectionCheckShort(const TResultsProfileWithHolesPN90& Results, double fd)
{
    WriteNetSectionTensionCheckShort(Results, fd);
    Note.AddBreak();
    Note.AddResultRow("V{R}", qForce, Results.V_R, 9310, TableRef());
    Note.AddCheck("|V{0}| @Ł V{R}", qForce, Results.V_0, Results.V_R, Results.RatioV, true, false);
    Note.AddBreak();
    Note.AddResultRow("@t{e}", qStress, Results.tau_e, 185, TableRef());
    Note.AddCheck("|@t{e}| @Ł 0.58*f{d}", qStress, Results.tau_e, 0.58 * fd, Results.RatioTau, true, false);
    Note.AddBreak();
    Note.AddResultRow("@s{ze}", qStress, Results.sigma_ze, 96, TableRef());
    Note.AddBreak();
    Note.AddCheck("@s{ze} @Ł f{d}", qStress, Results.sigma_ze, fd, Results.RatioZe, false, false);
}

// ---------------------------------------------------------------------------------------------
// Block tearing: shear along the bolt rows, tension across the columns.

void TNotePN90::WriteBlockTearingCheck(const TBoltsGroupPN90& Group, const TProfileOnShearPN90& Results, double V,
                                       double fd, double t)
{
    const int nv = Group.Rows;
    const int nt = Group.Cols;
    const int nb = nv * nt;
    const double d0 = Group.CodeBolt().HoleDiameter();
    Note.AddTextRes(79);
    Formula(Note, "A{nv} = [h{v} - (n{v} - 0.5)*d{0}]*t", "%s = [%s - (%d - 0.5)*%s]*%s = %s", Length(Results.h_v),
            nv, Length(d0), Length(t), Area(Results.A_nv));
    Note.AddTextRes(78);
    Formula(Note, "A{nt} = [ w{t} - (n{t} - 0.5)*d{0}]*t", "%s = [%s - (%d - 0.5)*%s]*%s = %s",
            Length(Results.w_t), nt, Length(d0), Length(t), Area(Results.A_nt));
    Note.AddBreak();
    Note.AddTextRes(80);
    Formula(Note, "F{Rj} = f{d}*[0.6*A{nv}+(n{v}/n{b})*A{nt}]", "%s = %s*[0.6*%s+(%d/%d)*%s] = %s", Stress(fd),
            Area(Results.A_nv), nv, nb, Area(Results.A_nt), Force(Results.F_Rj));
    Note.AddBreak();
    Note.AddCheck("|V{0}| @Ł F{Rj}", qForce, V, Results.F_Rj, Results.Ratio, true, false);
}

void TNotePN90::WriteBlockTearingCheckShort(const TProfileOnShearPN90& Results, double V, double /*fd*/)
{
    Note.AddResultRow("F{Rj}", qForce, Results.F_Rj, 179, "[6.2.4.2 (81)]");
    Note.AddCheck("|V{0}| @Ł F{Rj}", qForce, V, Results.F_Rj, Results.Ratio, true, false);
}

// ---------------------------------------------------------------------------------------------
// Welds.

void TNotePN90::WriteSideWeldsCheck(const TFilletWeld& /*Weld*/, const TResultsWeldsFilletPN90& Results, double N,
                                    double fd)
{
    Note.AddTextRes(82);
    Note.AddFormula(Format("%s = %s", "A{s}", Area(Results.A_s)));
    Note.AddTextRes(86);
    Note.AddFormula(Format("%s = %s", "@a{II}", Number(Results.Alpha_par)));
    if (NonZero(Results.tau))
    {
        Note.AddTextRes(95);
        Formula(Note, "@t{II} = N{0}/A{s}", "%s = %s/%s = %s", Force(N), Area(Results.A_s), Stress(Results.tau));
    }
    Note.AddBreak();
    Note.AddCheck("|@t{II}| @Ł @a{II}*f{d}", qStress, Results.tau, Results.Alpha_par * fd, Results.Ratio, true,
                  false);
}

void TNotePN90::WriteSideWeldsCheckShort(const TResultsWeldsFilletPN90& Results, double fd)
{
    if (NonZero(Results.tau))
    {
        Note.AddTextRes(95);
        // The row is labelled as the stress it shows: along the weld axis.
        Note.AddResultRow("@t{II}", qStress, Results.tau, 95, TableRef24());
    }
    Note.AddBreak();
    Note.AddCheck("|@t{II}| @Ł @a{II}*f{d}", qStress, Results.tau, Results.Alpha_par * fd, Results.Ratio, true,
                  false);
}

void TNotePN90::WriteFilletWeldsCheck(const TFilletWeld& Weld, const TResultsWeldsFilletPN90& Results, double N,
                                      double V, double /*M*/, double fd)
{
    const double l = Weld.Length;
    const double a = Weld.Throat;
    Note.AddTextRes(82);
    Formula(Note, "A{s} = l*a", "%s = %s*%s = %s", Length(l), Length(a), Area(Results.A_s));
    Note.AddTextRes(9300);
    Formula(Note, "W{s} = [l{^2}*a]/6", "%s = [(%s){^2}*%s]/6 = %s", Length(l), Length(a), Modulus(Results.W_s));
    if (NonZero(Results.sigma_N))
    {
        Note.AddTextRes(9316);
        Formula(Note, "@s{N} = N{0}/A{s}", "%s = %s/%s = %s", Force(N), Area(Results.A_s),
                Stress(Results.sigma_N));
    }
    if (NonZero(Results.sigma_M))
    {
        Note.AddTextRes(9317);
        Formula(Note, "@s{M} = M{0}/W{s}", "%s = %s/%s = %s", Moment(Results.M_0), Modulus(Results.W_s),
                Stress(Results.sigma_M));
    }
    // Both parts add at the fibre where they have the same sign: the sum is of magnitudes.
    Note.AddTextRes(210);
    Formula(Note, "@s = |@s{N}|+|@s{M}|", "%s = %s+%s = %s", Stress(std::fabs(Results.sigma_N)),
            Stress(std::fabs(Results.sigma_M)), Stress(Results.sigma));
    if (NonZero(Results.tau))
    {
        Note.AddTextRes(211);
        Formula(Note, "@t = V{0}/A{s}", "%s = %s/%s = %s", Force(V), Area(Results.A_s), Stress(Results.tau));
    }
    Note.AddTextRes(87);
    if (Weld.Kind == 0)
    {
        Note.AddFormula(Format("%s = %s", "@a{@^}", Number(Results.Alpha_perp)));
    }
    else if (NonZero(Results.sigma))
    {
        Formula(Note, "@n = |@s{N}|/@s", "%s = %s/%s = %s", Stress(std::fabs(Results.sigma_N)),
                Stress(Results.sigma), Number(Results.Nu));
        Formula(Note, "@a{@^} = 1-0.15*@n", "%s = 1-0.15*%s = %s", Number(Results.Nu), Number(Results.Alpha_perp));
    }
    if (NonZero(Results.tau)) Note.AddFormula(Format("%s = %s", "@a{II}", Number(Results.Alpha_par)));

    std::string Symbols = "@Ö[";
    std::string Values = "@Ö[";
    const bool HasSigma = NonZero(Results.sigma);
    const bool HasTau = NonZero(Results.tau);
    if (HasSigma)
    {
        Symbols += "(@s/@a{@^}){^2}";
        Values += Format("(%s/%s){^2}", Stress(Results.sigma), Number(Results.Alpha_perp));
    }
    if (HasSigma && HasTau)
    {
        Symbols += "+";
        Values += "+";
    }
    if (HasTau)
    {
        Symbols += "(@t/@a{II}){^2}";
        Values += Format("(%s/%s){^2}", Stress(Results.tau), Number(Results.Alpha_par));
    }
    Symbols += "]";
    Values += "]";
    Note.AddBreak();
    Note.AddTextRes(212);
    Note.AddFormula(Format("%s = %s = %s", Symbols, Values, Stress(Results.sigma_z)));
    Note.AddBreak();
    Note.AddCheck(Format("%s @Ł f{d}", Symbols), qStress, Results.sigma_z, fd, Results.RatioEq, false, false);
}

void TNotePN90::WriteFilletWeldsCheckShort(const TResultsWeldsFilletPN90& Results, double /*N*/, double /*V*/,
                                           double /*M*/, double fd)
{
    const bool HasSigma = NonZero(Results.sigma);
    const bool HasTau = NonZero(Results.tau);
    std::string Symbols = "@Ö[";
    if (HasSigma)
    {
        Symbols += "(@s/@a{@^}){^2}";
        Note.AddResultRow("@s", qStress, Results.sigma, 94, "[6.3.3.2 b]");
    }
    if (HasSigma && HasTau) Symbols += "+";
    if (HasTau)
    {
        Symbols += "(@t/@a{II}){^2}";
        Note.AddResultRow("@t", qStress, Results.tau, 94, "[6.3.3.2 b]");
    }
    Symbols += "]";
    Note.AddBreak();
    Note.AddCheck(Format("%s @Ł f{d}", Symbols), qStress, Results.sigma_z, fd, Results.RatioEq, false, false);
}

namespace
{

// The reduced stress of the component formula, symbols and numbers side by side:
// sqrt[sigma_perp^2 + 3*(tau_perp^2 + tau_par^2)] with the absent terms left out.
struct TComponentRoot
{
    std::string Symbols = "@Ö[";
    std::string Values = "@Ö[";
};

} // namespace

void TNotePN90::WriteFilletWeldsDirectionalCheck(const TFilletWeld& Weld, const TResultsWeldsFilletPN90& Results,
                                                 double N, double V, double fd)
{
    Note.AddTextRes(82);
    Formula(Note, "A{s} = l*a", "%s = %s*%s = %s", Length(Weld.Length), Length(Weld.Throat), Area(Results.A_s));

    // The check adds the magnitudes of both normal stresses.
    std::string Symbols;
    std::string Values;
    if (NonZero(N))
    {
        Symbols = "|N{0}|/A{s}";
        Values = Format("%s/%s", Force(std::fabs(N)), Area(Results.A_s));
    }
    if (NonZero(Results.M_0))
    {
        if (NonZero(N))
        {
            Symbols += " + ";
            Values += " + ";
        }
        Note.AddTextRes(9300);
        Formula(Note, "W{s} = [l{^2}*a]/6", "%s = [(%s){^2}*%s]/6 = %s", Length(Weld.Length),
                Length(Weld.Throat), Modulus(Results.W_s));
        Symbols += "|M{0}|/W{s}";
        Values += Format("%s/%s", Moment(std::fabs(Results.M_0)), Modulus(Results.W_s));
    }
    Note.AddTextRes(209);
    Note.AddFormula(Format("@s = %s = %s = %s", Symbols, Values, Stress(Results.sigma)));

    Note.AddTextRes(93);
    Formula(Note, "@s{@^} = @s/@Ö2", "%s = %s/@Ö2 = %s", Stress(Results.sigma), Stress(Results.sigma_perp));
    Note.AddBreak();
    Note.AddCheck("|@s{@^}| @Ł f{d}", qStress, Results.sigma_perp, fd, Results.RatioPerp, true, false);
    Note.AddBreak();
    Note.AddTextRes(94);
    Formula(Note, "@t{@^} = @s/@Ö2", "%s = %s/@Ö2 = %s", Stress(Results.sigma), Stress(Results.tau_perp));
    if (NonZero(Results.tau_par))
    {
        Note.AddTextRes(95);
        Formula(Note, "@t{II} = V{0}/A{s}", "%s = %s/%s = %s", Force(V), Area(Results.A_s),
                Stress(Results.tau_par));
    }

    const bool HasSigma = NonZero(Results.sigma_perp);
    const bool HasTauPerp = NonZero(Results.tau_perp);
    const bool HasTauPar = NonZero(Results.tau_par);
    const bool HasShear = HasTauPerp || HasTauPar;
    TComponentRoot Root;
    auto Both = [&Root](const std::string& S, const std::string& U) {
        Root.Symbols += S;
        Root.Values += U;
    };
    if (HasSigma) Both("@s{@^}{^2}", Format("(%s){^2}", Stress(Results.sigma_perp)));
    if (HasSigma && HasShear) Both("+", "+");
    if (HasShear) Both("3*(", "3*(");
    if (HasTauPerp) Both("@t{@^}{^2}", Format("(%s){^2}", Stress(Results.tau_perp)));
    if (HasTauPerp && HasTauPar) Both("+", "+");
    if (HasTauPar) Both("@t{II}{^2}", Format("(%s){^2}", Stress(Results.tau_par)));
    if (HasShear) Both(")", ")");
    Both("]", "]");

    Note.AddBreak();
    Note.AddTextRes(96);
    Note.AddFormula(Format("%s = %s = %s", Root.Symbols, Root.Values, Stress(Results.sigma_eq)));
    Note.AddTextRes(86);
    Note.AddFormula(Format("%s = %s", "@c", Number(Results.Chi)));
    Note.AddBreak();
    Note.AddCheck(Format("%s @Ł f{d}", "@c*" + Root.Symbols), qStress, Results.Chi * Results.sigma_eq, fd,
                  Results.RatioEq, false, false);
}

void TNotePN90::WriteFilletWeldsDirectionalCheckShort(const TResultsWeldsFilletPN90& Results, double /*N*/,
                                                      double /*V*/, double /*M*/, double fd)
{
    const bool HasSigma = NonZero(Results.sigma_perp);
    const bool HasTauPerp = NonZero(Results.tau_perp);
    const bool HasTauPar = NonZero(Results.tau_par);
    const bool HasShear = HasTauPerp || HasTauPar;
    std::string Symbols = "@Ö[";
    if (HasSigma)
    {
        Symbols += "@s{@^}{^2}";
        Note.AddResultRow("@s{@^}", qStress, Results.sigma_perp, 93, TableRef24());
        Note.AddCheck("|@s{@^}| @Ł f{d}", qStress, Results.sigma_perp, fd, Results.RatioPerp, true, false);
        Note.AddResultRow("@t{@^}", qStress, Results.tau_perp, 94, TableRef24());
    }
    if (HasSigma && HasShear) Symbols += "+";
    if (HasShear) Symbols += "3*(";
    if (HasTauPerp) Symbols += "@t{@^}{^2}";
    if (HasTauPerp && HasTauPar) Symbols += "+";
    if (HasTauPar)
    {
        Symbols += "@t{II}{^2}";
        Note.AddResultRow("@t{II}", qStress, Results.tau_par, 95, TableRef24());
    }
    if (HasShear) Symbols += ")";
    Symbols += "]";
    Note.AddBreak();
    Note.AddCheck(Format("%s @Ł f{d}", "@c*" + Symbols), qStress, Results.Chi * Results.sigma_eq, fd,
                  Results.RatioEq, false, false);
}

// ---------------------------------------------------------------------------------------------
// Weld groups.

void TNotePN90::WriteWeldGroupStressCheck(const TResultsWeldsFilletPN90& Results, double N, double V, double fd)
{
    WriteWeldGroupStresses(Results, N, V);
    Note.AddTextRes(86);
    Note.AddFormula(Format("%s = %s", "@a{@^}", Number(Results.Alpha_perp)));
    Note.AddBreak();
    Note.AddCheck("@t @Ł @a{@^}*f{d}", qStress, Results.tau, Results.Alpha_perp * fd, Results.Ratio, false,
                  false);
    Note.AddBreak();
}

void TNotePN90::WriteWeldGroupStressCheckShort(const TResultsWeldsFilletPN90& Results, double fd)
{
    Note.AddResultRow("@t", qStress, Results.tau, 92, "[6.3.3.3 (95)]");
    Note.AddResultRow("@a{@^}", qRatio, Results.Alpha_perp, 86, TableRef18());
    Note.AddBreak();
    Note.AddCheck("@t @Ł @a{@^}*f{d}", qStress, Results.tau, Results.Alpha_perp * fd, Results.Ratio, false,
                  false);
}

namespace
{

// The reduced stress of a weld group whose normal stress was added (the welded angle support):
// the formula its calculation used, with the ratio it stored.
constexpr const char* GroupSigmaZ = "@s{z} = @Ö[@t{Mx}{^2} + @t{V}{^2} + @s{^2}]";
constexpr const char* GroupSigmaZRoot = "@Ö[@t{Mx}{^2} + @t{V}{^2} + @s{^2}]";
constexpr const char* GroupEquivalent = "@c*@Ö[@s{@^}{^2}+3*(@t{II}{^2}+@t{@^}{^2})] @Ł f{d}";

} // namespace

void TNotePN90::WriteWeldGroupCheck(const TResultsWeldsFilletPN90& Results, double N, double V, double fd)
{
    // A group of which only the shear part was computed: the normal-stress lines below would
    // print cleared fields as if they were checks.
    if (Results.Method == TWeldCheckMethod::Group)
    {
        WriteWeldGroupStressCheck(Results, N, V, fd);
        return;
    }
    // The normal force is printed below as a normal stress; its shear line appears only when
    // the group's shear part took it as well (tau_N), and then with the force that gave it.
    WriteWeldGroupStressCheck(Results, N, V, fd);
    Note.AddTextRes(9316);
    Formula(Note, "@s{N} = N{0}/A{s}", "%s = %s/%s = %s", Force(N), Area(Results.A_s), Stress(Results.sigma_N));
    Note.AddTextRes(180);
    Formula(Note, "@s{M} = M{0}/W{s}", "%s = %s/%s = %s", Moment(Results.M_0), Modulus(Results.W_s),
            Stress(Results.sigma_M));
    Note.AddTextRes(210);
    Formula(Note, "@s = |@s{N}| + |@s{M}|", "%s = %s + %s = %s", Stress(std::fabs(Results.sigma_N)),
            Stress(std::fabs(Results.sigma_M)), Stress(Results.sigma));
    Note.AddTextRes(96);
    Formula(Note, GroupSigmaZ, "%s = @Ö[(%s){^2} + (%s){^2} + (%s){^2}] = %s", Stress(Results.tau_Mx),
            Stress(Results.tau_V), Stress(Results.sigma), Stress(Results.sigma_z));
    Note.AddBreak();
    Note.AddCheck("@s{z} @Ł f{d}", qStress, Results.sigma_z, fd, Results.RatioSigmaZ, false, false);
    Note.AddTextRes(210);
    // The components on their magnitudes, at the corner where they add.
    Formula(Note, "@s{@^}=@s/@Ö2+(|@t{Fx}|+|@t{Mx}|)/@Ö2", "%s=%s/@Ö2+(%s+%s)/@Ö2 = %s", Stress(Results.sigma),
            Stress(std::fabs(Results.tau_N)), Stress(std::fabs(Results.tau_Mx)), Stress(Results.sigma_perp));
    Note.AddTextRes(210);
    Formula(Note, "@t{@^}=@s{@^}", "%s=%s = %s", Stress(Results.tau_perp), Stress(Results.sigma_perp));
    Note.AddTextRes(210);
    Formula(Note, "@t{II}=|@t{Fz}|+|@t{Mz}|", "%s=%s+%s = %s", Stress(std::fabs(Results.tau_V)),
            Stress(std::fabs(Results.tau_Mz)), Stress(Results.tau_par));
    Note.AddTextRes(86);
    Note.AddFormula(Format("%s = %s", "@c", Number(Results.Chi)));
    Note.AddBreak();
    Note.AddCheck(GroupEquivalent, qStress, Results.Chi * Results.sigma_eq, fd, Results.RatioEq, false, false);
}

void TNotePN90::WriteWeldGroupCheckShort(const TResultsWeldsFilletPN90& Results, double fd)
{
    WriteWeldGroupStressCheckShort(Results, fd);
    if (Results.Method == TWeldCheckMethod::Group) return;
    Note.AddBreak();
    Note.AddBreak();
    // No clause of the code is quoted for this row.
    Note.AddResultRow("@s", qStress, Results.sigma, 92, "");
    Note.AddBreak();
    Note.AddCheck(Format("%s @Ł f{d}", GroupSigmaZRoot), qStress, Results.sigma_z, fd, Results.RatioSigmaZ, false,
                  false);
    Note.AddBreak();
    Note.AddBreak();
    Note.AddResultRow("@s{@^}", qStress, Results.sigma_perp, 93, TableRef24());
    Note.AddCheck("|@s{@^}| @Ł f{d}", qStress, Results.sigma_perp, fd, Results.RatioPerp, true, false);
    Note.AddResultRow("@t{II}", qStress, Results.tau_par, 95, TableRef24());
    Note.AddDataRow("@c", qFactor, Results.Chi, 210, "");
    Note.AddCheck(GroupEquivalent, qStress, Results.Chi * Results.sigma_eq, fd, Results.RatioEq, false, false);
}
