#include "HalvunoNoteEC3.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "Bolt.h"
#include "Global.h"
#include "NoteEC3.h"
#include "Numbers.h"
#include "RigidNoteValues.h"
#include "SteelMaterial.h"
#include "Unit.h"

using namespace usterna;
using namespace rigidnote;

namespace {

// The server's bits of what it did not compute.
constexpr int32_t MissingTensionZone = 1, MissingColumnWeb = 2, MissingAxialForce = 4, MissingHaunch = 8,
                  MissingClass4 = 16, MissingSlenderPanel = 32;


double Fy(const std::unique_ptr<TSteelMaterial>& M)
{
    const auto* S = dynamic_cast<const TSteelMaterialEC3*>(M.get());
    return S ? S->Fy : 0;
}
double Fu(const std::unique_ptr<TSteelMaterial>& M)
{
    const auto* S = dynamic_cast<const TSteelMaterialEC3*>(M.get());
    return S ? S->Fu : 0;
}


template <class I, class Owner> vcom::ComPtr<I> Child(Owner& O, vcom::HRESULT (Owner::*Getter)(I**), const char* Name)
{
    vcom::ComPtr<I> Sub;
    vcom::Check((O.*Getter)(Sub.Put()), Name);
    return Sub;
}

// The clauses of each part the server leaves out, as the not-computed line names them.
constexpr const char* TensionZoneClauses = "6.2.6.4, 6.2.6.5, 6.2.6.8, 6.2.7.2";
constexpr const char* ColumnWebClauses = "6.2.6";

} // namespace

THalvunoComponentsEC3 ReadComponentsEC3(ISeRiResultsQuorlinEC3& R)
{
    THalvunoComponentsEC3 C;
    {
        auto K = Child(R, &ISeRiResultsQuorlinEC3::get_Components, "ISeRiResultsQuorlinEC3.Components");
        using I = ISeRiResultsComponentsEC3;
        I& k = *K.Get();
        VARIANT_BOOL Complete = 0;
        vcom::Check(k.get_Complete(&Complete), "ISeRiResultsComponentsEC3.Complete");
        C.Complete = Complete != 0;
        vcom::Check(k.get_Missing(&C.Missing), "ISeRiResultsComponentsEC3.Missing");
        vcom::Check(k.get_BeamClass(&C.BeamClass), "ISeRiResultsComponentsEC3.BeamClass");
        const struct
        {
            vcom::HRESULT (I::*Getter)(double*);
            double THalvunoComponentsEC3::*Field;
            const char* Name;
        } Values[] = {
            {&I::get_beta, &THalvunoComponentsEC3::beta, "beta"},
            {&I::get_z, &THalvunoComponentsEC3::z, "z"},
            {&I::get_VwpEd, &THalvunoComponentsEC3::VwpEd, "VwpEd"},
            {&I::get_omega, &THalvunoComponentsEC3::omega, "omega"},
            {&I::get_dwc, &THalvunoComponentsEC3::dwc, "dwc"},
            {&I::get_kwc, &THalvunoComponentsEC3::kwc, "kwc"},
            {&I::get_beffcwc, &THalvunoComponentsEC3::beffcwc, "beffcwc"},
            {&I::get_rho, &THalvunoComponentsEC3::rho, "rho"},
            {&I::get_lambdap, &THalvunoComponentsEC3::lambdap, "lambdap"},
            {&I::get_FcwcRd, &THalvunoComponentsEC3::FcwcRd, "FcwcRd"},
            {&I::get_beffctwc, &THalvunoComponentsEC3::beffctwc, "beffctwc"},
            {&I::get_omegat, &THalvunoComponentsEC3::omegat, "omegat"},
            {&I::get_FtwcRd, &THalvunoComponentsEC3::FtwcRd, "FtwcRd"},
            {&I::get_kfc, &THalvunoComponentsEC3::kfc, "kfc"},
            {&I::get_beffbfc, &THalvunoComponentsEC3::beffbfc, "beffbfc"},
            {&I::get_FfcRd, &THalvunoComponentsEC3::FfcRd, "FfcRd"},
            {&I::get_Wb, &THalvunoComponentsEC3::Wb, "Wb"},
            {&I::get_McRd, &THalvunoComponentsEC3::McRd, "McRd"},
            {&I::get_FcfbRd, &THalvunoComponentsEC3::FcfbRd, "FcfbRd"},
            {&I::get_NplRd, &THalvunoComponentsEC3::NplRd, "NplRd"},
            {&I::get_MjRd, &THalvunoComponentsEC3::MjRd, "MjRd"},
            {&I::get_ratioMjRd, &THalvunoComponentsEC3::ratioMjRd, "ratioMjRd"},
            {&I::get_k1, &THalvunoComponentsEC3::k1, "k1"},
            {&I::get_k2, &THalvunoComponentsEC3::k2, "k2"},
            {&I::get_k3, &THalvunoComponentsEC3::k3, "k3"},
            {&I::get_SjIni, &THalvunoComponentsEC3::SjIni, "SjIni"},
            {&I::get_Sj, &THalvunoComponentsEC3::Sj, "Sj"},
            {&I::get_ratioBoltShear, &THalvunoComponentsEC3::ratioBoltShear, "ratioBoltShear"},
        };
        for (const auto& V : Values)
            C.*V.Field = Read(k, V.Getter, (std::string("ISeRiResultsComponentsEC3.") + V.Name).c_str());
    }
    {
        auto Panel = Child(R, &ISeRiResultsQuorlinEC3::get_ShearPanelColumn, "ISeRiResultsQuorlinEC3.ShearPanelColumn");
        using I = ISeRiResultsShearPanelColumnEC3;
        C.Avc = Read(*Panel.Get(), &I::get_Avc, "ISeRiResultsShearPanelColumnEC3.Avc");
        C.VwpRd = Read(*Panel.Get(), &I::get_VwpRd, "ISeRiResultsShearPanelColumnEC3.VwpRd");
        C.ratioVwpRd = Read(*Panel.Get(), &I::get_ratioVwpRd, "ISeRiResultsShearPanelColumnEC3.ratioVwpRd");
    }
    {
        auto B = Child(R, &ISeRiResultsQuorlinEC3::get_Bolts, "ISeRiResultsQuorlinEC3.Bolts");
        using I = ISeRiResultsBoltsEC3;
        I& b = *B.Get();
        C.FtRd = Read(b, &I::get_FtRd, "ISeRiResultsBoltsEC3.FtRd");
        C.FvRd = Read(b, &I::get_FvRd, "ISeRiResultsBoltsEC3.FvRd");
        C.k1Z1 = Read(b, &I::get_k1Z1, "ISeRiResultsBoltsEC3.k1Z1");
        C.alphaZ1 = Read(b, &I::get_alphaZ1, "ISeRiResultsBoltsEC3.alphaZ1");
        C.FbRdZ1 = Read(b, &I::get_FbRdZ1, "ISeRiResultsBoltsEC3.FbRdZ1");
        C.k1Z2 = Read(b, &I::get_k1Z2, "ISeRiResultsBoltsEC3.k1Z2");
        C.alphaZ2 = Read(b, &I::get_alphaZ2, "ISeRiResultsBoltsEC3.alphaZ2");
        C.FbRdZ2 = Read(b, &I::get_FbRdZ2, "ISeRiResultsBoltsEC3.FbRdZ2");
    }
    {
        auto Up = Child(R, &ISeRiResultsQuorlinEC3::get_FlangeUp, "ISeRiResultsQuorlinEC3.FlangeUp");
        auto Low = Child(R, &ISeRiResultsQuorlinEC3::get_FlangeLow, "ISeRiResultsQuorlinEC3.FlangeLow");
        using I = ISeRiResultsFlangeBeamEC3;
        C.kUp = Read(*Up.Get(), &I::get_k, "ISeRiResultsFlangeBeamEC3.k");
        C.beffUp = Read(*Up.Get(), &I::get_beff, "ISeRiResultsFlangeBeamEC3.beff");
        C.kLow = Read(*Low.Get(), &I::get_k, "ISeRiResultsFlangeBeamEC3.k");
        C.beffLow = Read(*Low.Get(), &I::get_beff, "ISeRiResultsFlangeBeamEC3.beff");
    }
    {
        auto W = Child(R, &ISeRiResultsQuorlinEC3::get_Welds, "ISeRiResultsQuorlinEC3.Welds");
        C.Welds = ReadWeldsResultsEC3(*W.Get());
    }
    return C;
}

THalvunoNoteEC3::THalvunoNoteEC3(THalvunoEC3& AJoint, bool AShortData, bool AShortWarnings, bool AShortResults)
    : THalvunoNote(AJoint, AShortData, AShortWarnings, AShortResults)
{
    SectionWriter = std::make_unique<TSemiRigidNoteEC3>(Note);
    if (!Server)
        throw std::invalid_argument("the EN 1993-1-8 report needs the joint's calculation server object");
    vcom::Check(Server.Get()->get_ResultsEC3(ResultsEC3.Put()), "ISeRiQuorlin.ResultsEC3");
}

THalvunoNoteEC3::~THalvunoNoteEC3()
{
    ResultsEC3 = vcom::ComPtr<ISeRiResultsQuorlinEC3>();
}

THalvunoEC3& THalvunoNoteEC3::EC3() const
{
    return static_cast<THalvunoEC3&>(Joint);
}

TSemiRigidNoteEC3& THalvunoNoteEC3::Sections() const
{
    return static_cast<TSemiRigidNoteEC3&>(*SectionWriter);
}

// --- partial factors and loads ------------------------------------------------------------------

void THalvunoNoteEC3::WriteMaterialFactors()
{
    Note.AddBoldText("Współczynniki materiałowe------------------");
    Note.AddBreak();
    const THalvunoEC3& J = EC3();
    Note.AddDataRow("@g{M0}", qRatio, J.gammaM0, 273, "");
    Note.AddDataRow("@g{M1}", qRatio, J.gammaM1, 273, "");
    Note.AddDataRow("@g{M2}", qRatio, J.gammaM2, 273, "");
}

void THalvunoNoteEC3::WriteMemberLoads(bool Characteristic)
{
    const THalvunoLoads& Lo = Joint.HalvunoLoads();
    struct TMember
    {
        bool Present;
        const char* Title;
        const char* Index;
        double N, V, M;
    };
    const char* const Down = Characteristic ? "Słup dolny --------------" : "Słup dolny ------------";
    const char* const Up = Characteristic ? "Słup górny --------------" : "Słup górny ------------";
    const TMember Members[] = {
        {true, "Belka prawa", "b1", Characteristic ? Lo.Nk : Lo.Nd, Characteristic ? Lo.Vk : Lo.Vd,
         Characteristic ? Lo.Mk : Lo.Md},
        {Lo.BeamLeftExists, "Belka lewa --------------", "b2", Characteristic ? Lo.Nb2k : Lo.Nb2d,
         Characteristic ? Lo.Vb2k : Lo.Vb2d, Characteristic ? Lo.Mb2k : Lo.Mb2d},
        {Lo.ColumnDownExists, Down, "c1", Characteristic ? Lo.Nc1k : Lo.Nc1d, Characteristic ? Lo.Vc1k : Lo.Vc1d,
         Characteristic ? Lo.Mc1k : Lo.Mc1d},
        {Lo.ColumnUpExists, Up, "c2", Characteristic ? Lo.Nc2k : Lo.Nc2d, Characteristic ? Lo.Vc2k : Lo.Vc2d,
         Characteristic ? Lo.Mc2k : Lo.Mc2d},
    };
    int Rows = 0;
    for (const TMember& M : Members)
        Rows += M.Present ? 4 : 0;
    auto& Lines = Note.Lines;
    const auto ForceRow = [&](uint16_t LabelId, const std::string& Symbol, uint8_t Quantity, double Value) {
        Lines.push_back("<tr>");
        Lines.push_back("<td width=\"20%\">" + ToIso88592(LoadNoteString(LabelId)) + "</td>");
        Lines.push_back("<td width=\"8%\">" + MarkupToHtml(Symbol) + "</td>");
        Lines.push_back("<td width=\"15%\">" + (Units ? Units->FormatValue(Quantity, Value) : std::string()) + "</td>");
        Lines.push_back("<td width=\"8%\" align=\"center\">" + (Units ? Units->UnitLabelHtml(Quantity) : std::string()) +
                        "</td>");
        Lines.push_back("</tr>");
    };
    const char* const Ser = Characteristic ? ",Ed,ser" : ",Ed";
    Lines.push_back("<table width=\"100%\">");
    bool First = true;
    for (const TMember& M : Members) {
        if (!M.Present)
            continue;
        Lines.push_back("<tr>");
        Lines.push_back(std::string("<td width=\"51%\" colspan = \"4\"><b>") + ToIso88592(M.Title) + "</b></td>");
        if (First)
            Lines.push_back("<td width=\"37%\" align=\"center\"" +
                            Format(" rowspan=\"%d\" ><img src=\"%s\"/></td>", Rows,
                                   SaveResourceBitmap("VedoBmp", Characteristic ? 631 : 1136)));
        Lines.push_back("</tr>");
        First = false;
        ForceRow(54, Format("N{%s%s} =", M.Index, Ser), qForce, M.N);
        ForceRow(55, Format("V{%s%s} =", M.Index, Ser), qForce, M.V);
        ForceRow(56, Format("M{%s%s} =", M.Index, Ser), qMoment, M.M);
    }
    Lines.push_back("</table>");
}

void THalvunoNoteEC3::WriteLoads()
{
    TConnectionNote::WriteLoads();
    Note.AddBoldTextRes(256);
    Note.AddBreak();
    WriteMemberLoads(false);
    if (Joint.Category == 4) {
        Note.AddBreak();
        Note.AddBoldTextRes(257);
        Note.AddBreak();
        WriteMemberLoads(true);
    }
}

// --- column side ------------------------------------------------------------------------------

void THalvunoNoteEC3::WriteFlangeEffectiveWidth(char Suffix, double k, double beff)
{
    const TProfile& C = *Joint.Column;
    const TProfile& B = *Joint.Beam;
    const double fyb = Fy(Joint.Beam->Material), fub = Fu(Joint.Beam->Material), bfb = B.FlangeWidth;
    Note.AddBoldTextRes(Suffix == 'u' ? 386 : 387);
    if (Joint.TypeConnection == 0) {
        // At an end plate the flange is welded across its full width.
        Note.AddFormulaRes(9847);
        Note.AddFormula(Format("b{eff} = b{fb} = %s", L(beff)));
        Note.AddBreak();
        return;
    }
    // The server counts a rolled column's root radius, none for a welded one.
    const double s = C.IsRolled() ? C.RootRadius : 0;
    const double Unbound = C.WebThickness + 2 * s + 7 * k * C.FlangeThickness;
    Note.AddFormula(Format("b{eff} = t{wc}+2*s+7*k*t{fc} = %s+2*%s+7*%s*%s = %s", L(C.WebThickness), L(s), P(k),
                           L(C.FlangeThickness), L(Unbound)));
    if (s == 0)
        Note.AddTextRes(9848);
    if (beff < Unbound - 1e-9)
        Note.AddFormula(Format("b{eff} = min(b{eff}; b{fb}) = min(%s; %s) = %s", L(Unbound), L(bfb), L(beff)));
    Note.AddBreak();
    const double Lower = fyb / fub * bfb;
    Note.AddRangeCheck("(f{yb}/f{ub})*b{fb} @Ł b{eff} @Ł b{fb}",
                       Format("(f{yb}/f{ub})*b{fb}=(%s/%s)*%s = %s", St(fyb), St(fub), L(bfb), L(Lower)), L(beff),
                       L(bfb), Lower, beff, bfb, 1, 1);
    if (Lower > beff)
        Note.AddTextRes(9849);
    Note.AddBreak();
    Note.AddTextRes(396);
    // Below the ductility bound the welds still take the width the column flange can carry:
    // the line states that width, never (f_yb/f_ub)·b_fb equal to a number it is not.
    if (beff > bfb)
        Note.AddFormula(Format("b{eff%s} = b{fb} = %s = %s", std::string(1, Suffix), L(bfb), L(beff)));
    else
        Note.AddFormula(Format("b{eff%s} = b{eff} = %s", std::string(1, Suffix), L(beff)));
    Note.AddBreak();
}

void THalvunoNoteEC3::WriteColumnWebPanelShear(const TColumnSide& K)
{
    const TProfile& C = *Joint.Column;
    const bool Rolled = C.IsRolled();
    const double r = Rolled ? C.RootRadius : 0, tfc = C.FlangeThickness, twc = C.WebThickness, bfc = C.FlangeWidth;
    // The section area as the server takes it: flanges, web and the four fillets.
    const double Ac = 2 * bfc * tfc + (C.Height - 2 * tfc) * twc + (4 - std::numbers::pi) * r * r;
    const double hw = C.Height - 2 * tfc;
    Note.AddFormulaRes(2001);
    if (Rolled && Ac - 2 * bfc * tfc + (twc + 2 * r) * tfc >= hw * twc)
        Note.AddFormula(Format("A{vc} = A{c}-2*b{fc}*t{fc}+(t{wc}+2*r{c})*t{fc} = %s-2*%s*%s+(%s+2*%s)*%s = %s", A(Ac),
                               L(bfc), L(tfc), L(twc), L(r), L(tfc), A(K.Avc)));
    else
        Note.AddFormula(Format("A{vc} = h{wc}*t{wc} = %s*%s = %s", L(hw), L(twc), A(K.Avc)));
    if (Joint.StiffColWebBeamFlangeUpExist || Joint.StiffColWebBeamFlangeLowExist || Joint.ElementColumnWeb == 2)
        Note.AddTextRes(9844);
    if (K.Missing & MissingSlenderPanel) {
        Sections().WriteNotComputed("6.2.6.1(1)");
        return;
    }
    Note.AddFormulaRes(2002);
    const double fy = Fy(Joint.Column->Material);
    Note.AddFormula(Format("V{wp,Rd} = (0.9*A{vc}*f{ywc})/(@Ö3*@g{M0}) = (0.9*%s*%s)/(@Ö3*%s) = %s", A(K.Avc), St(fy),
                           P(EC3().gammaM0), Fo(K.VwpRd)));
    Note.AddFormula(Format("V{wp,Ed} = |M{0}|/z = |%s|/%s = %s", H(qMoment, Joint.HalvunoLoads().Md), L(K.z),
                           Fo(K.VwpEd)));
    Note.AddTextRes(9845);
    Note.AddCheck("V{wp,Ed} @Ł V{wp,Rd}/@b", qForce, K.VwpEd, K.VwpRd / K.beta, K.ratioVwpRd, true, false);
}

void THalvunoNoteEC3::WriteColumnWebCompression(const TColumnSide& K)
{
    if (K.Missing & MissingHaunch) {
        Sections().WriteNotComputed("6.2.6.2, 6.2.6.7(1)");
        return;
    }
    const TResultsZoneCompressionEC3& Z = *EC3().EC3Results().ZoneCompression;
    const TProfile& C = *Joint.Column;
    const double cosA = std::cos(Joint.Angle * std::numbers::pi / 180);
    const double tfb = Joint.Beam->FlangeThickness / cosA;
    const double s = C.IsRolled() ? C.RootRadius : 0, twc = C.WebThickness, fy = Fy(Joint.Column->Material);
    const double af = Joint.Welds->af;
    const bool Bolted = Joint.TypeConnection == 0;
    Note.AddFormulaRes(2005);
    if (Bolted) {
        // The dispersion at 45° through the end plate beyond the compressed flange: at least
        // t_p, at most 2·t_p where the plate projects that far (the lower flange under M ≥ 0).
        const double tp = Joint.Plate->Thickness;
        const double Projection = std::max(Joint.HalvunoLoads().Md >= 0 ? Joint.ep2 : Joint.ep1, 0.0);
        const double sp = tp + std::min(tp, Projection);
        Note.AddFormula(Format("s{p} = t{p}+min(t{p}; e{p}) = %s+min(%s; %s) = %s", L(tp), L(tp), L(Projection),
                               L(sp)));
        Note.AddFormula(Format("b{eff,c,wc} = t{fb}+2*@Ö2*a{f}+5*(t{fc}+s)+s{p} = %s+2*@Ö2*%s+5*(%s+%s)+%s  = %s",
                               L(tfb), L(af), L(C.FlangeThickness), L(s), L(sp), L(Z.b_eff_c_wc)));
    } else {
        Note.AddFormula(Format("b{eff,c,wc} = t{fb}+2*@Ö2*a{f}+5*(t{fc}+s) = %s+2*@Ö2*%s+5*(%s+%s)  = %s", L(tfb), L(af),
                               L(C.FlangeThickness), L(s), L(Z.b_eff_c_wc)));
    }
    if (s == 0)
        Note.AddTextRes(9848);
    Note.AddBreak();
    Note.AddFormula("Współczynnik @w --------------------");
    Note.AddFormula(Format("@w = 1/@Ö[1+1.3*((b{eff,c,wc}*t{wc})/A{vc}){^2}] = 1/@Ö[1+1.3*((%s*%s)/%s){^2}] = %s",
                           L(Z.b_eff_c_wc), L(twc), A(K.Avc), P(Z.omega)));
    Note.AddTextRes(9846);
    const double g0 = EC3().gammaM0, g1 = EC3().gammaM1;
    const double Base = Z.omega * Z.k_wc * Z.b_eff_c_wc * twc * fy;
    Note.AddFormulaRes(2007);
    Note.AddFormula(Format("F{c,wc,Rd1} = (@w*k{wc}*b{eff,c,wc}*t{wc}*f{y,wc})/@g{M0} = (%s*%s*%s*%s*%s)/%s = %s",
                           P(Z.omega), P(Z.k_wc), L(Z.b_eff_c_wc), L(twc), St(fy), P(g0), Fo(Base / g0)));
    Note.AddBreak();
    Note.AddFormula("Współczynnik wyboczeniowy @r --------------------");
    Note.AddFormula(Format("@l{p} = 0.932*@Ö[(b{eff,c,wc}*d{wc}*f{y,wc})/(E*t{wc}{^2})] = 0.932*@Ö[(%s*%s*%s)/(%s*%s{^2})]"
                           " = %s",
                           L(Z.b_eff_c_wc), L(Z.d_wc), St(fy), St(210000), L(twc), P(Z.lambda_p)));
    if (Z.lambda_p <= 0.72)
        Note.AddFormula(Format("@r = 1 (@l{p} @Ł 0.72) = %s", P(Z.rho)));
    else
        Note.AddFormula(Format("@r = (@l{p}-0.2)/@l{p}{^2} = (%s-0.2)/%s{^2} = %s", P(Z.lambda_p), P(Z.lambda_p),
                               P(Z.rho)));
    Note.AddFormulaRes(2007);
    Note.AddFormula(Format("F{c,wc,Rd2} = (@w*k{wc}*@r*b{eff,c,wc}*t{wc}*f{y,wc})/@g{M1} = (%s*%s*%s*%s*%s*%s)/%s = %s",
                           P(Z.omega), P(Z.k_wc), P(Z.rho), L(Z.b_eff_c_wc), L(twc), St(fy), P(g1),
                           Fo(Z.rho * Base / g1)));
    Note.AddBreak();
    Note.AddFormulaRes(2007);
    Note.AddFormula(Format("F{c,wc,Rd} = min(F{c,wc,Rd1}; F{c,wc,Rd2}) = min(%s; %s) = %s", Fo(Base / g0),
                           Fo(Z.rho * Base / g1), Fo(Z.F_c_wc_Rd)));
}

void THalvunoNoteEC3::WriteColumnWebTension(const TColumnSide& K)
{
    if (Joint.TypeConnection == 0) {
        Sections().WriteNotComputed("6.2.6.3");
        return;
    }
    const TProfile& C = *Joint.Column;
    const double cosA = std::cos(Joint.Angle * std::numbers::pi / 180);
    const double tfb = Joint.Beam->FlangeThickness / cosA;
    const double s = C.IsRolled() ? C.RootRadius : 0, twc = C.WebThickness, fy = Fy(Joint.Column->Material);
    Note.AddFormula(Format("b{eff,t,wc} = t{fb}+2*@Ö2*a{f}+5*(t{fc}+s) = %s+2*@Ö2*%s+5*(%s+%s)  = %s", L(tfb),
                           L(Joint.Welds->af), L(C.FlangeThickness), L(s), L(K.beffctwc)));
    Note.AddFormula("Współczynnik @w --------------------");
    Note.AddFormula(Format("@w = 1/@Ö[1+1.3*((b{eff,t,wc}*t{wc})/A{vc}){^2}] = 1/@Ö[1+1.3*((%s*%s)/%s){^2}] = %s",
                           L(K.beffctwc), L(twc), A(K.Avc), P(K.omegat)));
    Note.AddFormulaRes(2007);
    Note.AddFormula(Format("F{t,wc,Rd} = (@w*b{eff,t,wc}*t{wc}*f{y,wc})/@g{M0} = (%s*%s*%s*%s)/%s = %s", P(K.omegat),
                           L(K.beffctwc), L(twc), St(fy), P(EC3().gammaM0), Fo(K.FtwcRd)));
}

void THalvunoNoteEC3::WriteColumnFlangeBending(const TColumnSide& K)
{
    const TProfile& C = *Joint.Column;
    const TProfile& B = *Joint.Beam;
    const double s = C.IsRolled() ? C.RootRadius : 0;
    const double fyb = Fy(Joint.Beam->Material), fyc = Fy(Joint.Column->Material);
    Note.AddHeadingText(4, LoadNoteString(9843));
    Note.AddFormula(Format("k = min(1; (t{fc}/t{fb})*(f{y,fc}/f{y,fb})) = min(1; (%s/%s)*(%s/%s)) = %s",
                           L(C.FlangeThickness), L(B.FlangeThickness), St(fyc), St(fyb), P(K.kfc)));
    Note.AddFormula(Format("b{eff,b,fc} = min(b{fb}; t{wc}+2*s+7*k*t{fc}) = min(%s; %s+2*%s+7*%s*%s) = %s",
                           L(B.FlangeWidth), L(C.WebThickness), L(s), P(K.kfc), L(C.FlangeThickness), L(K.beffbfc)));
    Note.AddFormula(Format("F{fc,Rd} = b{eff,b,fc}*t{fb}*f{y,fb}/@g{M0} = %s*%s*%s/%s = %s", L(K.beffbfc),
                           L(B.FlangeThickness), St(fyb), P(EC3().gammaM0), Fo(K.FfcRd)));
}

// --- results ----------------------------------------------------------------------------------

void THalvunoNoteEC3::WriteBoltBlock(const TColumnSide& K, double V0)
{
    auto& Bolt = static_cast<TBoltEC3&>(*Joint.Bolts->Bolt);
    const double g2 = EC3().gammaM2;
    TNoteEC3 Bolts(Note);
    Note.AddHeadingText(4, LoadNoteString(9851));
    Bolts.WriteBoltTensionResistance(Bolt, K.FtRd, g2);
    Note.AddBreak();
    Bolts.WriteBoltShearResistance(Bolt, 1, K.FvRd, g2);
    Note.AddBreak();
    // Bearing under the vertical shear, on the column element and on the end plate.
    const double tc = Joint.ColumnPosition == 1 ? Joint.Column->WebThickness : Joint.Column->FlangeThickness;
    const struct
    {
        const char* Name;
        double k1, alpha, fu, t, Fb;
    } Parts[] = {
        {"F{b,Rd1}", K.k1Z1, K.alphaZ1, Fu(Joint.Column->Material), tc, K.FbRdZ1},
        {"F{b,Rd2}", K.k1Z2, K.alphaZ2, Fu(Joint.Plate->Material), Joint.Plate->Thickness, K.FbRdZ2},
    };
    for (const auto& Pt : Parts) {
        Note.AddTextRes(274);
        Note.AddFormula(Format("%s = (k{1}*@a{b}*f{u}*d*t)/@g{M2} = (%s*%s*%s*%s*%s)/%s = %s", Pt.Name, P(Pt.k1),
                               P(Pt.alpha), St(Pt.fu), L(Bolt.Diameter), L(Pt.t), P(g2), Fo(Pt.Fb)));
    }
    Note.AddBreak();
    int32_t Count = 0;
    for (int32_t i = 0; i < Joint.Bolts->BoltsInRow.Count(); ++i)
        Count += Joint.Bolts->BoltsInRow.GetItem(i);
    const double Least = std::min({K.FvRd, K.FbRdZ1, K.FbRdZ2});
    Note.AddCheck(Format("|V{0}| @Ł n{b}*min(F{v,Rd}; F{b,Rd1}; F{b,Rd2}) = %d*%s", static_cast<int>(Count),
                         Fo(Least)),
                  qForce, V0, Count * Least, K.ratioBoltShear, true, false);
    Note.AddTextRes(9850);
}

void THalvunoNoteEC3::WriteMomentResistance(const TColumnSide& K, double M0)
{
    Note.AddHeadingText(4, LoadNoteString(9842));
    if (K.Complete) {
        Note.AddFormula(Format("M{j,Rd} = z*min(V{wp,Rd}/@b; F{c,wc,Rd}; F{t,wc,Rd}; F{fc,Rd}; F{c,fb,Rd}) = "
                               "%s*min(%s; %s; %s; %s; %s) = %s",
                               L(K.z), Fo(K.VwpRd / K.beta), Fo(K.FcwcRd), Fo(K.FtwcRd), Fo(K.FfcRd), Fo(K.FcfbRd),
                               H(qMoment, K.MjRd)));
        Note.AddCheck("|M{0}| @Ł M{j,Rd}", qMoment, M0, K.MjRd, K.ratioMjRd, true, false);
        return;
    }
    std::string Clauses;
    const auto Add = [&](const char* Text) { Clauses += (Clauses.empty() ? "" : "; ") + std::string(Text); };
    if (K.Missing & MissingTensionZone)
        Add(TensionZoneClauses);
    if (K.Missing & MissingColumnWeb)
        Add(ColumnWebClauses);
    if (K.Missing & MissingAxialForce)
        Add("6.2.7.1(2)");
    if (K.Missing & (MissingHaunch | MissingClass4))
        Add("6.2.6.7(1)");
    if (K.Missing & MissingSlenderPanel)
        Add("6.2.6.1(1)");
    Sections().WriteNotComputed("6.2.7.1; " + Clauses);
}

void THalvunoNoteEC3::WriteStiffness(const TColumnSide& K)
{
    if (!K.Complete) {
        Sections().WriteNotComputed(Joint.TypeConnection == 0 ? "6.3.1, Table 6.11: k4, k5, k10" : "6.3.1");
        return;
    }
    TJointStiffnessEC3 S;
    S.Avc = K.Avc;
    S.beta = K.beta;
    S.z = K.z;
    S.beffcwc = K.beffcwc;
    S.beffctwc = K.beffctwc;
    S.twc = Joint.Column->WebThickness;
    S.dc = K.dwc;
    S.k1 = K.k1;
    S.k2 = K.k2;
    S.k3 = K.k3;
    S.E = 210000;
    S.SjIni = K.SjIni;
    S.Sj = K.Sj;
    Sections().WriteJointStiffness(S);
}

void THalvunoNoteEC3::WriteResults()
{
    THalvunoNote::WriteResults();
    const THalvunoEC3& J = EC3();
    const THalvunoLoads& Lo = Joint.HalvunoLoads();
    const double a = Joint.Angle * std::numbers::pi / 180;
    const double N0 = Lo.Nd * std::cos(a) + Lo.Vd * std::sin(a);
    const double V0 = -Lo.Nd * std::sin(a) + Lo.Vd * std::cos(a);
    const double M0 = Lo.Md;
    const THalvunoComponentsEC3 K = ReadComponentsEC3(*ResultsEC3.Get());
    const bool Bolted = Joint.TypeConnection == 0;
    const bool AtFlange = !(K.Missing & MissingColumnWeb) && Joint.ColumnPosition == 0;

    // The bolts and the tension zone of a bolted joint.
    if (Bolted) {
        Note.AddChapterRes(BoltsTitleId());
        Note.AddBreak();
        WriteBoltBlock(K, V0);
        if (!ShortResults) {
            Note.AddBreak();
            Note.AddBreak();
            Note.AddChapter("----------------  STREFA ROZCIĄGANA ---------------------");
            Note.AddBreak();
            Note.AddBreak();
            for (int32_t r = 1; r <= Joint.Bolts->Rows; ++r) {
                Note.AddHeadingText(3, Format("_______________  Nośność %d szeregu śrub  _______________", r));
                Note.AddBreak();
                // The server computes no T-stub of a row.
                Sections().WriteNotComputed(TensionZoneClauses);
            }
        }
    }
    Note.AddBreak();

    // The column side, once for the joint.
    Note.AddChapterRes(9841);
    if (!AtFlange) {
        Sections().WriteNotComputed(ColumnWebClauses);
    } else {
        if (Joint.Angle != 0)
            Note.AddTextRes(9853);
        Note.AddHeadingText(4, "Nośność panelu środnika słupa przy ścinaniu-------------");
        WriteColumnWebPanelShear(K);
        Note.AddBreak();
        Note.AddHeadingText(4, "Nośność panelu środnika słupa przy ściskaniu-------------");
        WriteColumnWebCompression(K);
        Note.AddBreak();
        WriteColumnWebTension(K);
        Note.AddBreak();
        if (!Bolted) {
            WriteColumnFlangeBending(K);
            Note.AddBreak();
        }
        if (K.Missing & MissingClass4) {
            Sections().WriteNotComputed("6.2.6.7(1)");
        } else {
            TBeamFlangeCompressionEC3 Flange;
            Flange.BeamClass = K.BeamClass;
            Flange.Wb = K.Wb;
            Flange.fyb = Fy(Joint.Beam->Material);
            Flange.GammaM0 = J.gammaM0;
            Flange.McRd = K.McRd;
            const double c = std::cos(a);
            Flange.hb = Joint.Beam->Height / c;
            Flange.tfb = Joint.Beam->FlangeThickness / c;
            Flange.FcfbRd = K.FcfbRd;
            if (K.Missing & MissingHaunch)
                Sections().WriteNotComputed("6.2.6.7(1)");
            else
                Sections().WriteBeamFlangeCompression(Flange);
        }
    }
    Note.AddBreak();
    WriteMomentResistance(K, M0);
    Note.AddBreak();
    Note.AddBreak();

    // The welds of the beam end.
    double fu = 0;
    if (Bolted) {
        Note.AddChapterRes(320);
        fu = std::min(Fu(Joint.Beam->Material), Fu(Joint.Plate->Material));
    } else {
        Note.AddChapterRes(322);
        fu = std::min(Fu(Joint.Beam->Material), Fu(Joint.Column->Material));
    }
    Note.AddBreak();
    Note.AddBreak();
    if (!ShortResults) {
        Note.AddBoldTextRes(59);
        WriteAxisForces("b1,Ed", "@a", Lo.Nd, Lo.Vd, Lo.Md, Joint.Angle, true, true, true);
        Note.AddBreak();
        if (!Joint.StiffColWebBeamFlangeUpExist) {
            WriteFlangeEffectiveWidth('u', K.kUp, K.beffUp);
            Note.AddBreak();
        }
        if (!Joint.StiffColWebBeamFlangeLowExist)
            WriteFlangeEffectiveWidth('l', K.kLow, K.beffLow);
        Note.AddBreak();
        TWeldAreasInputEC3 In;
        In.UpperElement = Joint.ElementFlangeUpper;
        In.LowerElement = Joint.ElementFlangeLower;
        In.StiffenedUp = Joint.StiffColWebBeamFlangeUpExist;
        In.StiffenedLow = Joint.StiffColWebBeamFlangeLowExist;
        In.Beam = Joint.Beam.get();
        In.BeamAngle = Joint.Angle;
        In.Welds = Joint.Welds.get();
        In.StiffUp = Joint.StiffUp.get();
        In.StiffLow = Joint.StiffLow.get();
        In.BracketUp = Joint.BracketUp.get();
        In.BracketLow = Joint.BracketLow.get();
        In.beffu = K.beffUp;
        In.beffl = K.beffLow;
        Sections().WriteWeldAreas(In, K.Welds);
    }
    Note.AddBreak();
    // Butt welds are checked by the calculation with the fillet-weld formulas: their points are
    // printed as those of fillet welds.
    if (Joint.Welds->WeldsType == 1)
        Note.AddTextRes(9830);
    for (int32_t i = 1; i <= static_cast<int32_t>(K.Welds.Points.size()); ++i) {
        const TWeldPointEC3& Pt = K.Welds.Points[static_cast<size_t>(i - 1)];
        if (!(std::fabs(Pt.Sigma) > 1e-11 || std::fabs(Pt.TauII) > 1e-11))
            continue;
        if (ShortResults)
            Sections().WriteWeldStressTable(i, K.Welds, fu, J.gammaM2);
        else
            Sections().WriteWeldPointCheck(i, Joint.ElementFlangeUpper, Joint.ElementFlangeLower, N0, V0, M0, fu,
                                           J.gammaM2, K.Welds);
    }

    Note.AddChapter("Wyznaczanie sztywności połączenia ---------------------");
    Note.AddBreak();
    Note.AddBreak();
    WriteStiffness(K);
}
