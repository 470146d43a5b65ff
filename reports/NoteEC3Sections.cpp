// Formula notes of axially loaded bolts, bolts in tension and shear, block tearing and fillet
// welds by EN 1993-1-8. Every check row carries the limit its stored ratio was formed with, and
// where a writer forms a value itself it does so from the numbers it has just printed.
#include "NoteEC3.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <stdexcept>
#include <string>

#include "Bolt.h"
#include "BoltsGroup.h"
#include "Global.h"
#include "Numbers.h"
#include "Unit.h"
#include "Weld.h"

namespace
{
const double Sqrt3 = std::sqrt(3.0);

// The EN clause of the bolt resistances, with the word of the report language before it.
std::string TableReference()
{
    return Format("[%s 3.4]", LoadNoteString(214));
}

// The clause of the weld strengths.
std::string WeldReference()
{
    return Format("[ %s 24 ]", LoadNoteString(249));
}

void RequireCategory(uint8_t Category)
{
    if (Category > 2)
        throw std::invalid_argument("TNoteEC3: bolt category " + std::to_string(Category) +
                                    " is none of A, B, C");
}

// The resistance the axial check divides by: shear and bearing for A and B, bearing and slip
// for C.
double AxialResistance(uint8_t Category, const TResultsBoltsEC3& R)
{
    if (Category == 2)
        return std::min({R.Fb_Rd1x, R.Fb_Rd2x, R.Fb_Rd1z, R.Fb_Rd2z, R.Fs_Rd});
    return std::min({R.Fv_Rd, R.Fb_Rd1x, R.Fb_Rd2x, R.Fb_Rd1z, R.Fb_Rd2z});
}

// The one-plane shear resistance, which the shear-tension interaction divides by.
double OnePlaneShear(const TResultsBoltsEC3& R)
{
    return R.m > 1 ? R.Fv_Rd / R.m : R.Fv_Rd;
}

// F_v,Ed/F_v,Rd + F_t,Ed/(1.4 F_t,Rd), the linear interaction of EN 1993-1-8 Table 3.4.
double LinearInteraction(double Shear, double ShearResistance, double Tension, double TensionResistance)
{
    return Shear / ShearResistance + Tension / (1.4 * TensionResistance);
}

// The record was filled by a weld check, so the f_u given to the writer is the one it used.
void AssertWeldStrength([[maybe_unused]] const TResultsWeldsFilletEC3& R, [[maybe_unused]] double fu)
{
    assert(R.Method == TWeldCheckMethod::None || std::fabs(fu - R.Fu_w) <= 1e-9 * std::max(1.0, std::fabs(fu)));
}

double ShearLimit(const TResultsWeldsFilletEC3& R, double GammaM2)
{
    return R.Fu_w / (Sqrt3 * R.Beta_w * GammaM2);
}

double PerpLimit(const TResultsWeldsFilletEC3& R, double GammaM2)
{
    return 0.9 * R.Fu_w / GammaM2;
}

double EquivalentLimit(const TResultsWeldsFilletEC3& R, double GammaM2)
{
    return R.Fu_w / (R.Beta_w * GammaM2);
}

const char* const PerpCheckText = "|@s{@^}| @Ł 0.9*f{u}/@g{M2}";
const char* const GroupEquivalentText = "@Ö[@s{@^}{^2}+3*(@t{II}{^2}+@t{@^}{^2})] @Ł f{u}/(@b{w}*@g{M2})";
const char* const SideWeldText = "|@t{II}| @Ł f{u}/(@Ö3*@b{w}*@g{M2})";
} // namespace

// --- axially loaded bolts ----------------------------------------------------------------------

namespace
{
// The long-joint factor with the joint length and the diameter it came from.
void WriteLongJoint(THTMLNote& Note, const TBoltsGroupEC3& Group, const TResultsBoltsEC3& R, const char* Symbols,
                    std::string (*F)(uint8_t, double))
{
    const double D = Group.CodeBolt().Diameter;
    Note.AddTextRes(253);
    Note.AddFormula(Format("%s = max[0.75; min[1.0; 1 - (%s-15*%s)/(200*%s)]] = %s", Symbols, F(qLength, R.Lj),
                           F(qLength, D), F(qLength, D), F(qFactor, R.Beta_Lf)));
}
} // namespace

void TNoteEC3::WriteAxialBoltsCheck(uint8_t Category, uint16_t BoltCount, double N, double GammaM3,
                                    const TBoltsGroupEC3& Group, const TResultsBoltsEC3& Results)
{
    RequireCategory(Category);
    const double Resistance = AxialResistance(Category, Results);

    Note.AddTextRes(73);
    Note.AddFormula(Format("%s = %s/%d = %s", "F{Ed} = N{0}/n{b}", F(qForce, N), BoltCount,
                           F(qForce, BoltCount > 0 ? N / BoltCount : Results.F_Ed)));
    if (Category == 2)
    {
        Note.AddBreak();
        WritePreload(Group, Results);
        WriteSlipResistance(Group, Results, GammaM3, false);
    }
    Note.AddBreak();
    Note.AddTextRes(74);
    if (Category == 2)
        Note.AddFormula(Format("%s = min[%s; %s; %s; %s; %s] = %s",
                               "F{Rd} = min[F{bRd1x}; F{bRd2x}; F{bRd1z}; F{bRd2z}; F{s,Rd}]",
                               F(qForce, Results.Fb_Rd1x), F(qForce, Results.Fb_Rd2x), F(qForce, Results.Fb_Rd1z),
                               F(qForce, Results.Fb_Rd2z), F(qForce, Results.Fs_Rd), F(qForce, Resistance)));
    else
        Note.AddFormula(Format("%s = min[%s; %s; %s; %s; %s] = %s",
                               "F{Rd} = min[F{vRd}; F{bRd1x}; F{bRd2x}; F{bRd1z}; F{bRd2z}]",
                               F(qForce, Results.Fv_Rd), F(qForce, Results.Fb_Rd1x), F(qForce, Results.Fb_Rd2x),
                               F(qForce, Results.Fb_Rd1z), F(qForce, Results.Fb_Rd2z), F(qForce, Resistance)));
    Note.AddBreak();
    WriteLongJoint(Note, Group, Results, "@b{Lf} = max[0.75; min[1.0; 1 - (L-15*d)/(200*d)]]", &TNote::F);
    Note.AddBreak();
    Note.AddCheck("|F{Ed}| @Ł @b{Lf}*F{Rd}", qForce, Results.F_Ed, Results.Beta_Lf * Resistance, Results.Ratio,
                  true, false);
}

void TNoteEC3::WriteAxialBoltsCheckShort(uint8_t Category, const TResultsBoltsEC3& Results)
{
    RequireCategory(Category);
    const double Resistance = AxialResistance(Category, Results);
    Note.AddResultRow("F{Ed}", qForce, Results.F_Ed, 73, "");
    Note.AddResultRow("F{Rd}", qForce, Resistance, 74, TableReference());
    Note.AddBreak();
    Note.AddCheck("|F{Ed}| @Ł @b{Lf}*F{Rd}", qForce, Results.F_Ed, Results.Beta_Lf * Resistance, Results.Ratio,
                  true, false);
}

void TNoteEC3::WriteAxialBoltsServiceCheck(uint16_t BoltCount, const TBoltsGroupEC3& Group, double NSer,
                                           double GammaM3ser, const TResultsBoltsEC3& Results)
{
    Note.AddTextRes(73);
    Note.AddFormula(Format("%s = %s/%d = %s", "F{Ed,ser} = N{0}/n{b}", F(qForce, NSer), BoltCount,
                           F(qForce, BoltCount > 0 ? NSer / BoltCount : Results.F_Ed_ser)));
    Note.AddBreak();
    WritePreload(Group, Results);
    WriteSlipResistance(Group, Results, GammaM3ser, true);
    Note.AddBreak();
    Note.AddTextRes(74);
    Note.AddFormula(Format("F{Rd} = F{s,Rd,ser} = %s", F(qForce, Results.Fs_Rd_ser)));
    Note.AddBreak();
    WriteLongJoint(Note, Group, Results, "@b{Lf} = max[0.75; min[1.0; 1- (L-15*d)/(200*d)]]", &TNote::F);
    Note.AddBreak();
    Note.AddCheck("|F{Ed,ser}| @Ł @b{Lf}*F{Rd}", qForce, Results.F_Ed_ser, Results.Beta_Lf * Results.Fs_Rd_ser,
                  Results.RatioSer, true, false);
}

void TNoteEC3::WriteAxialBoltsServiceCheckShort(const TResultsBoltsBendingEC3& Results)
{
    Note.AddResultRow("F{Ed,ser}", qForce, Results.F_Ed_ser, 73, "");
    Note.AddResultRow("F{Rd,ser}", qForce, Results.Fs_Rd_ser, 74, TableReference());
    Note.AddBreak();
    Note.AddCheck("|F{Ed,ser}| @Ł @b{Lf}*F{Rd,ser}", qForce, Results.F_Ed_ser, Results.Beta_Lf * Results.Fs_Rd_ser,
                  Results.RatioSer, true, false);
}

// --- bolts in tension and shear ----------------------------------------------------------------

namespace
{
// The values of one load set: design or characteristic.
struct TTensionSet
{
    const char* Tension;     // "F{t,Ed}" or "F{t,k}"
    const char* Resultant;   // the resultant line when the x part is absent, with its pattern
    const char* Components;  // the resultant line of two components
    const char* Interaction; // the interaction formula
    double N, M_0t, z_max, SumZ2, Ft, Fx, Fz, F, RatioT, RatioVT;
};

TTensionSet DesignSet(const TResultsBoltsBendingEC3& R, double N)
{
    return {"F{t,Ed}",
            "F{Ed} = F{z,Ed} = %s",
            "F{Ed} = @Ö[ F{x,Ed}{^2} + F{z,Ed}{^2} ] = @Ö[ (%s){^2} + (%s){^2} ] = %s",
            "F{Ed}/F{v,Rd} + F{t,Ed}/(1.4*F{t,Rd})",
            N, R.M_0t, R.z_max, R.SumZ2, R.Ft_Ed, R.Fx_Ed, R.Fz_Ed, R.F_Ed, R.RatioT, R.RatioVT};
}

TTensionSet ServiceSet(const TResultsBoltsBendingEC3& R, double NSer)
{
    return {"F{t,k}",
            "F{k} = F{z,k} = %s",
            "F{k} = @Ö[ F{x,k}{^2} + F{z,k}{^2} ] = @Ö[ (%s){^2} + (%s){^2} ] = %s",
            "F{k}/F{v,Rd} + F{t,k}/(1.4*F{t,Rd})",
            NSer, R.M_0t_ser, R.z_max_ser, R.SumZ2_ser, R.Ft_Ed_ser, R.Fx_Ed_ser, R.Fz_Ed_ser, R.F_Ed_ser,
            R.RatioTSer, R.RatioVTSer};
}
} // namespace

// Shared by the design and the serviceability writer; only the load set differs, the
// resistances are the design ones.
static void WriteTensionShear(THTMLNote& Note, const TBoltsGroupEC3& Group, const TResultsBoltsBendingEC3& R,
                              const TTensionSet& S, double GammaM2, std::string (*F)(uint8_t, double),
                              std::string (*V)(uint8_t, double), bool (*IsPresent)(double))
{
    TBoltEC3& Bolt = Group.CodeBolt();
    // F_t,Rd takes k2 = 0.9, as the resistance does; the bolt's stored K2 is not what it used.
    Note.AddTextRes(275);
    Note.AddFormula(Format("%s = (%s*%s*%s)/%s = %s", "F{t,Rd} = (k{2}*f{ub}*A{s})/@g{M2}", V(qRatio, 0.9),
                           F(qStress, Bolt.Fub), F(qArea, Bolt.StressArea()), V(qRatio, GammaM2), F(qForce, R.Ft_Rd)));
    Note.AddBoldTextRes(124);

    const bool Moment = IsPresent(S.M_0t);
    std::string Symbols = "N{0}/n{b}";
    std::string Numbers = Format("%s/%d", F(qForce, S.N), Group.BoltCount());
    if (Moment)
    {
        Symbols += " + (M{0t}*z{max})/@Sz{i}{^2}";
        Numbers += Format(" + (%s*%s)/%s", F(qMoment, S.M_0t), F(qLength, S.z_max), F(qArea, S.SumZ2));
    }
    Note.AddFormula(Format("%s = %s = %s = %s", S.Tension, Symbols, Numbers, F(qForce, S.Ft)));
    Note.AddBreak();
    Note.AddCheck(Format("%s @Ł F{t,Rd}", S.Tension), qForce, S.Ft, R.Ft_Rd, S.RatioT, false, false);
    Note.AddBreak();

    Note.AddBoldTextRes(281);
    Note.AddBreak();
    Note.AddFormulaRes(73);
    if (!IsPresent(S.Fx))
        Note.AddFormula(Format(S.Resultant, F(qForce, S.F)));
    else
        Note.AddFormula(Format(S.Components, F(qForce, S.Fx), F(qForce, S.Fz), F(qForce, S.F)));

    // The interaction divides by the one-plane shear resistance, so that is the one printed.
    const double Shear = OnePlaneShear(R);
    Note.AddBreak();
    Note.AddFormula(Format("%s = %s/%s + %s/(1.4*%s) = %s", S.Interaction, F(qForce, S.F), F(qForce, Shear),
                           F(qForce, S.Ft), F(qForce, R.Ft_Rd), V(qRatio, S.RatioVT)));
    Note.AddBreak();
    Note.AddCheck(Format("%s @Ł 1", S.Interaction), qRatio, LinearInteraction(S.F, Shear, S.Ft, R.Ft_Rd), 1,
                  S.RatioVT, false, false);
}

void TNoteEC3::WriteBoltTensionShearCheck(const TBoltsGroupEC3& Group, const TResultsBoltsBendingEC3& Results,
                                          double N, double GammaM2)
{
    WriteTensionShear(Note, Group, Results, DesignSet(Results, N), GammaM2, &TNote::F, &TNote::V, &TNote::IsPresent);
}

void TNoteEC3::WriteBoltTensionShearServiceCheck(const TBoltsGroupEC3& Group, const TResultsBoltsBendingEC3& Results,
                                                 double NSer, double GammaM2)
{
    WriteTensionShear(Note, Group, Results, ServiceSet(Results, NSer), GammaM2, &TNote::F, &TNote::V,
                      &TNote::IsPresent);
}

void TNoteEC3::WriteBoltTensionShearCheckShort(const TResultsBoltsBendingEC3& Results)
{
    const TTensionSet S = DesignSet(Results, 0);
    Note.AddBoldTextRes(124);
    Note.AddResultRow("F{t,Ed}", qForce, Results.Ft_Ed, 73, "");
    Note.AddResultRow("F{t,Rd}", qForce, Results.Ft_Rd, 275, "");
    Note.AddCheck("F{t,Ed} @Ł F{t,Rd}", qForce, Results.Ft_Ed, Results.Ft_Rd, Results.RatioT, false, false);
    Note.AddBreak();
    Note.AddBoldTextRes(281);
    Note.AddBreak();
    Note.AddResultRow("F{Ed}", qForce, Results.F_Ed, 73, "");
    Note.AddCheck(Format("%s @Ł 1", S.Interaction), qRatio,
                  LinearInteraction(Results.F_Ed, OnePlaneShear(Results), Results.Ft_Ed, Results.Ft_Rd), 1,
                  Results.RatioVT, false, false);
}

void TNoteEC3::WriteBoltTensionShearServiceCheckShort(const TResultsBoltsBendingEC3& Results)
{
    const TTensionSet S = ServiceSet(Results, 0);
    Note.AddBoldTextRes(124);
    Note.AddResultRow("F{t,k}", qForce, Results.Ft_Ed_ser, 124, "");
    Note.AddResultRow("F{t,Rd}", qForce, Results.Ft_Rd, 275, "");
    Note.AddCheck("F{t,k} @Ł F{t,Rd}", qForce, Results.Ft_Ed_ser, Results.Ft_Rd, Results.RatioTSer, false, false);
    Note.AddBreak();
    Note.AddBoldTextRes(281);
    Note.AddBreak();
    Note.AddResultRow("F{k}", qForce, Results.F_Ed_ser, 73, "");
    Note.AddBreak();
    Note.AddCheck(Format("%s @Ł 1", S.Interaction), qRatio,
                  LinearInteraction(Results.F_Ed_ser, OnePlaneShear(Results), Results.Ft_Ed_ser, Results.Ft_Rd), 1,
                  Results.RatioVTSer, false, false);
}

// --- block tearing -----------------------------------------------------------------------------

void TNoteEC3::WriteBlockTearingCheck(const TBoltsGroupEC3& Group, const TResultsProfileOnBlockTearingEC3& Results,
                                      double V0, double fy, double fu, double t, double GammaM0, double GammaM2,
                                      int /*Unused*/)
{
    const double D0 = Group.CodeBolt().HoleDiameter();
    Note.AddTextRes(78);
    Note.AddFormula(Format("%s = [%s - (%d - 0.5)*%s]*%s = %s", "A{nt} = [ w{t} - (n{t} - 0.5)*d{0}]*t",
                           F(qLength, Results.w_t), Group.Cols, F(qLength, D0), F(qLength, t),
                           F(qArea, Results.A_nt)));
    Note.AddTextRes(79);
    Note.AddFormula(Format("%s = [%s - (%d - 0.5)*%s]*%s = %s", "A{nv} = [h{v} - (n{v} - 0.5)*d{0}]*t",
                           F(qLength, Results.h_v), Group.Rows, F(qLength, D0), F(qLength, t),
                           F(qArea, Results.A_nv)));
    Note.AddFormulaRes(285);
    Note.AddFormula(Format("%s = 0.5*%s*%s/%s + (1/@Ö3)*%s*%s/%s = %s",
                           "V{eff,2,Rd} = 0.5*f{u}*A{nt}/@g{M2} + (1/@Ö3)*f{y}*A{nv}/@g{M0}", F(qStress, fu),
                           F(qArea, Results.A_nt), V(qRatio, GammaM2), F(qStress, fy), F(qArea, Results.A_nv),
                           V(qRatio, GammaM0), F(qForce, Results.Veff_2_Rd)));
    Note.AddBreak();
    Note.AddCheck("|V{0}| @Ł V{eff,2,Rd}", qForce, V0, Results.Veff_2_Rd, Results.Ratio, true, false);
}

void TNoteEC3::WriteBlockTearingCheckShort(const TResultsProfileOnBlockTearingEC3& Results, double V0)
{
    Note.AddResultRow("V{eff,2,Rd}", qForce, Results.Veff_2_Rd, 285, "[3.10.2 (3)]");
    Note.AddCheck("|V{0}| @Ł V{eff,2,Rd}", qForce, V0, Results.Veff_2_Rd, Results.Ratio, true, false);
}

// --- plates at their bolt line -------------------------------------------------------------------

void TNoteEC3::WriteNetShearCheck(const TResultsProfileWithHolesEC3& Results, const char* hSymbol,
                                  const char* tSymbol, double fu, double GammaM2)
{
    Note.AddBoldTextRes(9306);
    Note.AddTextRes(182);
    Note.AddFormula(Format("A{v,net} = %s*(%s - n{1}*d{0}) = %s*(%s - %d*%s) = %s", tSymbol, hSymbol,
                           F(qLength, Results.t), F(qLength, Results.h), int(Results.n1), F(qLength, Results.d0),
                           F(qArea, Results.A_v_net)));
    Note.AddTextRes(9309);
    Note.AddFormula(Format("%s = %s*%s/(@Ö3*%s) = %s", "V{Rd,n} = A{v,net}*f{u}/(@Ö3*@g{M2})",
                           F(qArea, Results.A_v_net), F(qStress, fu), V(qRatio, GammaM2), F(qForce, Results.V_Rd_n)));
    Note.AddBreak();
    Note.AddCheck("|V{0}| @Ł V{Rd,n}", qForce, Results.V_Ed, Results.V_Rd_n, Results.RatioNet, true, false);
}

void TNoteEC3::WriteNetShearCheckShort(const TResultsProfileWithHolesEC3& Results)
{
    Note.AddResultRow("V{Rd,n}", qForce, Results.V_Rd_n, 9309, "");
    Note.AddCheck("|V{0}| @Ł V{Rd,n}", qForce, Results.V_Ed, Results.V_Rd_n, Results.RatioNet, true, false);
}

void TNoteEC3::WritePlateAtBoltLineCheck(const TResultsProfileWithHolesEC3& Results, const char* hSymbol,
                                         const char* tSymbol, double fy, double fu, double GammaM0, double GammaM2)
{
    const std::string h = hSymbol, t = tSymbol;
    Note.AddBoldTextRes(9305);
    Note.AddTextRes(9308);
    Note.AddFormula(Format("V{Rd,g} = (" + h + "*" + t + "/1.27)*f{y}/(@Ö3*@g{M0}) = (%s*%s/1.27)*%s/(@Ö3*%s) = %s",
                           F(qLength, Results.h), F(qLength, Results.t), F(qStress, fy), V(qRatio, GammaM0),
                           F(qForce, Results.V_Rd_g)));
    Note.AddBreak();
    Note.AddCheck("|V{0}| @Ł V{Rd,g}", qForce, Results.V_Ed, Results.V_Rd_g, Results.RatioGross, true, false);
    Note.AddBreak();
    WriteNetShearCheck(Results, hSymbol, tSymbol, fu, GammaM2);
    Note.AddBreak();
    Note.AddBoldTextRes(9307);
    Note.AddTextRes(9315);
    Note.AddFormula(Format("z = %s", F(qLength, Results.z)));
    if (!Results.BendingChecked) {
        // A plate this deep yields in shear first: no bending check and no ratio.
        Note.AddTextRes(9314);
        Note.AddFormula(Format("2.73*z = 2.73*%s = %s @Ł " + h + " = %s", F(qLength, Results.z),
                               F(qLength, 2.73 * Results.z), F(qLength, Results.h)));
        return;
    }
    Note.AddFormula(Format(h + " = %s @< 2.73*z = 2.73*%s = %s", F(qLength, Results.h), F(qLength, Results.z),
                           F(qLength, 2.73 * Results.z)));
    Note.AddTextRes(9311);
    Note.AddFormula(Format("W{el} = " + t + "*" + h + "{^2}/6 = %s*(%s){^2}/6 = %s", F(qLength, Results.t),
                           F(qLength, Results.h), F(qModulus, Results.W_el)));
    Note.AddTextRes(9312);
    Note.AddFormula(Format("M{Ed} = V{0}*z = %s*%s = %s", F(qForce, Results.V_Ed), F(qLength, Results.z),
                           F(qMoment, Results.M_Ed)));
    Note.AddTextRes(9313);
    Note.AddFormula(Format("M{Rd} = W{el}*f{y}/@g{M0} = %s*%s/%s = %s", F(qModulus, Results.W_el), F(qStress, fy),
                           V(qRatio, GammaM0), F(qMoment, Results.M_Rd)));
    Note.AddBreak();
    Note.AddCheck("|M{Ed}| @Ł M{Rd}", qMoment, Results.M_Ed, Results.M_Rd, Results.RatioM, true, false);
}

void TNoteEC3::WritePlateAtBoltLineCheckShort(const TResultsProfileWithHolesEC3& Results)
{
    Note.AddResultRow("V{Rd,g}", qForce, Results.V_Rd_g, 9308, "");
    Note.AddCheck("|V{0}| @Ł V{Rd,g}", qForce, Results.V_Ed, Results.V_Rd_g, Results.RatioGross, true, false);
    Note.AddBreak();
    WriteNetShearCheckShort(Results);
    Note.AddBreak();
    if (!Results.BendingChecked) {
        Note.AddTextRes(9314);
        return;
    }
    Note.AddResultRow("M{Rd}", qMoment, Results.M_Rd, 9313, "");
    Note.AddCheck("|M{Ed}| @Ł M{Rd}", qMoment, Results.M_Ed, Results.M_Rd, Results.RatioM, true, false);
}

// --- weld groups -------------------------------------------------------------------------------

void TNoteEC3::WriteWeldGroupStressCheck(const TResultsWeldsFilletEC3& Results, double N, double V0, double fu,
                                         double GammaM2)
{
    AssertWeldStrength(Results, fu);
    WriteWeldGroupStresses(Results, N, V0);
    Note.AddTextRes(282);
    Note.AddFormula(Format("%s = %s", "@b{w}", V(qRatio, Results.Beta_w)));
    Note.AddBreak();
    Note.AddCheck("@t @Ł f{u}/(@Ö3*@b{w}*@g{M2})", qStress, Results.tau, ShearLimit(Results, GammaM2), Results.Ratio,
                  false, false);
    Note.AddBreak();
}

void TNoteEC3::WriteWeldGroupStressCheckShort(const TResultsWeldsFilletEC3& Results, double fu, double GammaM2)
{
    AssertWeldStrength(Results, fu);
    Note.AddBreak();
    Note.AddCheck("@t @Ł f{u}/(@Ö3*@b{w}*@g{M2})", qStress, Results.tau, ShearLimit(Results, GammaM2), Results.Ratio,
                  false, false);
    Note.AddBreak();
}

// A group check computes the shear part only; the normal-stress lines follow only when a caller
// filled them (GroupWithNormal), so that no cleared field is printed as a check.
void TNoteEC3::WriteWeldGroupCheck(const TResultsWeldsFilletEC3& Results, double N, double V0, double fu,
                                   double GammaM2)
{
    WriteWeldGroupStressCheck(Results, N, V0, fu, GammaM2);
    if (Results.Method != TWeldCheckMethod::GroupWithNormal)
        return;

    Note.AddTextRes(9316);
    Note.AddFormula(Format("%s = %s/%s = %s", "@s{N} = N{0}/A{s}", F(qForce, N), F(qArea, Results.A_s),
                           F(qStress, Results.sigma_N)));
    Note.AddTextRes(180);
    Note.AddFormula(Format("%s = %s/%s = %s", "@s{M} = M{0}/W{s}", F(qMoment, Results.M_0), F(qModulus, Results.W_s),
                           F(qStress, Results.sigma_M)));
    Note.AddTextRes(210);
    Note.AddFormula(Format("%s = %s + %s = %s", "@s = |@s{N}| + |@s{M}|", F(qStress, std::fabs(Results.sigma_N)),
                           F(qStress, std::fabs(Results.sigma_M)), F(qStress, Results.sigma)));
    Note.AddTextRes(96);
    Note.AddFormula(Format("%s = @Ö[(%s){^2} + (%s){^2}] = %s", "@s{z} = @Ö[@t{^2} + @s{^2}]",
                           F(qStress, Results.tau), F(qStress, Results.sigma), F(qStress, Results.sigma_z)));
    Note.AddBreak();
    Note.AddTextRes(282);
    Note.AddFormula(Format("%s = %s", "@b{w}", V(qRatio, Results.Beta_w)));
    Note.AddBreak();
    Note.AddCheck("@s{z} @Ł f{u}/(@Ö3*@b{w}*@g{M2})", qStress, Results.sigma_z, ShearLimit(Results, GammaM2),
                  Results.RatioSigmaZ, false, false);
    Note.AddBreak();
    Note.AddTextRes(210);
    // The components are taken on their magnitudes, at the corner where they add.
    Note.AddFormula(Format("%s=%s/@Ö2+(%s+%s)/@Ö2 = %s", "@s{@^}=@s/@Ö2+(|@t{Fx}|+|@t{Mx}|)/@Ö2",
                           F(qStress, Results.sigma), F(qStress, std::fabs(Results.tau_N)),
                           F(qStress, std::fabs(Results.tau_Mx)), F(qStress, Results.sigma_perp)));
    Note.AddTextRes(210);
    Note.AddFormula(Format("%s=%s = %s", "@t{@^}=@s{@^}", F(qStress, Results.sigma_perp),
                           F(qStress, Results.tau_perp)));
    Note.AddTextRes(210);
    Note.AddFormula(Format("%s=%s+%s = %s", "@t{II}=|@t{Fz}|+|@t{Mz}|", F(qStress, std::fabs(Results.tau_V)),
                           F(qStress, std::fabs(Results.tau_Mz)), F(qStress, Results.tau_par)));
    Note.AddBreak();
    Note.AddCheck(GroupEquivalentText, qStress, Results.sigma_eq, EquivalentLimit(Results, GammaM2), Results.RatioEq,
                  false, false);
}

void TNoteEC3::WriteWeldGroupCheckShort(const TResultsWeldsFilletEC3& Results, double fu, double GammaM2)
{
    WriteWeldGroupStressCheckShort(Results, fu, GammaM2);
    if (Results.Method != TWeldCheckMethod::GroupWithNormal)
        return;

    Note.AddBreak();
    Note.AddBreak();
    const std::string Reference = WeldReference();
    Note.AddResultRow("@s", qStress, Results.sigma, 92, "");
    Note.AddBreak();
    Note.AddCheck("@Ö[@t{^2} + @s{^2}] @Ł f{u}/(@Ö3*@b{w}*@g{M2})", qStress, Results.sigma_z,
                  ShearLimit(Results, GammaM2), Results.RatioSigmaZ, false, false);
    Note.AddBreak();
    Note.AddBreak();
    Note.AddResultRow("@s{@^}", qStress, Results.sigma_perp, 93, Reference);
    Note.AddBreak();
    Note.AddCheck(PerpCheckText, qStress, Results.sigma_perp, PerpLimit(Results, GammaM2), Results.RatioPerp, true,
                  false);
    Note.AddBreak();
    Note.AddResultRow("@t{II}", qStress, Results.tau_par, 95, Reference);
    Note.AddTextRes(282);
    Note.AddFormula(Format("%s = %s", "@b{w}", V(qRatio, Results.Beta_w)));
    Note.AddBreak();
    Note.AddCheck(GroupEquivalentText, qStress, Results.sigma_eq, EquivalentLimit(Results, GammaM2), Results.RatioEq,
                  false, false);
}

// --- one weld line -----------------------------------------------------------------------------

namespace
{
// sqrt[sigma_perp^2 + 3*(tau_perp^2 + tau_par^2)] with the absent terms left out: the symbols
// and the numbers of the equivalent stress.
struct TEquivalentTerms
{
    std::string Symbols;
    std::string Numbers;
};

TEquivalentTerms EquivalentTerms(const TResultsWeldsFilletEC3& R, std::string (*F)(uint8_t, double),
                                 bool (*IsPresent)(double))
{
    const bool Perp = IsPresent(R.sigma_perp);
    const bool TauPerp = IsPresent(R.tau_perp);
    const bool TauPar = IsPresent(R.tau_par);
    const bool Tau = TauPerp || TauPar;
    TEquivalentTerms T{"@Ö[", "@Ö["};
    if (Perp)
    {
        T.Symbols += "@s{@^}{^2}";
        T.Numbers += Format("(%s){^2}", F(qStress, R.sigma_perp));
    }
    if (Perp && Tau)
    {
        T.Symbols += "+";
        T.Numbers += "+";
    }
    if (Tau)
    {
        T.Symbols += "3*(";
        T.Numbers += "3*(";
    }
    if (TauPerp)
    {
        T.Symbols += "@t{@^}{^2}";
        T.Numbers += Format("(%s){^2}", F(qStress, R.tau_perp));
    }
    if (TauPerp && TauPar)
    {
        T.Symbols += "+";
        T.Numbers += "+";
    }
    if (TauPar)
    {
        T.Symbols += "@t{II}{^2}";
        T.Numbers += Format("(%s){^2}", F(qStress, R.tau_par));
    }
    if (Tau)
    {
        T.Symbols += ")";
        T.Numbers += ")";
    }
    T.Symbols += "]";
    T.Numbers += "]";
    return T;
}
} // namespace

void TNoteEC3::WriteFilletWeldsCheck(const TFilletWeld& Weld, const TResultsWeldsFilletEC3& Results, double N,
                                     double V0, double fu, double GammaM2)
{
    AssertWeldStrength(Results, fu);
    Note.AddTextRes(82);
    Note.AddFormula(Format("%s = %s*%s = %s", "A{s} = l*a", F(qLength, Weld.Length), F(qLength, Weld.Throat),
                           F(qArea, Results.A_s)));
    Note.AddTextRes(9300);
    Note.AddFormula(Format("%s = [(%s){^2}*%s]/6 = %s", "W{s} = [l{^2}*a]/6", F(qLength, Weld.Length),
                           F(qLength, Weld.Throat), F(qModulus, Results.W_s)));
    Note.AddTextRes(209);
    Note.AddFormula(Format("%s = %s/%s + %s/%s = %s", "@s = |N{0}|/A{s} + |M{0}|/W{s}", F(qForce, std::fabs(N)),
                           F(qArea, Results.A_s), F(qMoment, std::fabs(Results.M_0)), F(qModulus, Results.W_s),
                           F(qStress, Results.sigma)));
    Note.AddBreak();
    if (IsPresent(Results.tau_par))
    {
        Note.AddTextRes(95);
        Note.AddFormula(Format("%s = %s/%s = %s", "@t{II} = V{0}/A{s}", F(qForce, V0), F(qArea, Results.A_s),
                               F(qStress, Results.tau_par)));
    }
    // A butt weld takes the normal stress wholly as sigma_perp.
    if (Weld.Kind == 1)
    {
        Note.AddTextRes(93);
        Note.AddFormula(Format("%s = %s", "@s{@^} = @s", F(qStress, Results.sigma_perp)));
        Note.AddTextRes(94);
        Note.AddFormula("@t{@^} = 0");
    }
    else
    {
        Note.AddTextRes(93);
        Note.AddFormula(Format("%s = %s/@Ö2 = %s", "@s{@^} = @s/@Ö2", F(qStress, Results.sigma),
                               F(qStress, Results.sigma_perp)));
        Note.AddTextRes(94);
        Note.AddFormula(Format("%s = %s/@Ö2 = %s", "@t{@^} = @s/@Ö2", F(qStress, Results.sigma),
                               F(qStress, Results.tau_perp)));
    }
    const TEquivalentTerms T = EquivalentTerms(Results, &TNote::F, &TNote::IsPresent);
    Note.AddBreak();
    Note.AddTextRes(96);
    Note.AddFormula(Format("%s = %s = %s", T.Symbols, T.Numbers, F(qStress, Results.sigma_z)));
    Note.AddBreak();
    Note.AddTextRes(282);
    Note.AddFormula(Format("%s = %s", "@b{w}", V(qRatio, Results.Beta_w)));
    Note.AddBreak();
    Note.AddCheck(PerpCheckText, qStress, Results.sigma_perp, PerpLimit(Results, GammaM2), Results.RatioPerp, true,
                  false);
    Note.AddCheck(Format("%s @Ł f{u}/(@b{w}*@g{M2})", T.Symbols), qStress, Results.sigma_z,
                  EquivalentLimit(Results, GammaM2), Results.RatioEq, false, false);
}

void TNoteEC3::WriteFilletWeldsCheckShort(const TResultsWeldsFilletEC3& Results, double fu, double GammaM2)
{
    AssertWeldStrength(Results, fu);
    Note.AddResultRow("@s{@^}", qStress, Results.sigma_perp, 93, "");
    Note.AddResultRow("@t{@^}", qStress, Results.tau_perp, 94, "");
    Note.AddResultRow("@t{II}", qStress, Results.tau_par, 95, "");
    const TEquivalentTerms T = EquivalentTerms(Results, &TNote::F, &TNote::IsPresent);
    Note.AddBreak();
    Note.AddCheck(PerpCheckText, qStress, Results.sigma_perp, PerpLimit(Results, GammaM2), Results.RatioPerp, true,
                  false);
    Note.AddCheck(Format("%s @Ł f{u}/(@b{w}*@g{M2})", T.Symbols), qStress, Results.sigma_z,
                  EquivalentLimit(Results, GammaM2), Results.RatioEq, false, false);
}

void TNoteEC3::WriteFilletWeldsDirectionalCheck(const TFilletWeld& Weld, const TResultsWeldsFilletEC3& Results,
                                                double N, double V0, double fu, double GammaM2)
{
    AssertWeldStrength(Results, fu);
    Note.AddTextRes(82);
    Note.AddFormula(Format("%s = %s*%s = %s", "A{s} = l*a", F(qLength, Weld.Length), F(qLength, Weld.Throat),
                           F(qArea, Results.A_s)));

    // The check adds the two parts on their magnitudes.
    std::string Symbols;
    std::string Numbers;
    if (IsPresent(N))
    {
        Symbols = "|N{0}|/A{s}";
        Numbers = Format("%s/%s", F(qForce, std::fabs(N)), F(qArea, Results.A_s));
    }
    if (IsPresent(Results.M_0))
    {
        if (IsPresent(N))
        {
            Symbols += " + ";
            Numbers += " + ";
        }
        Note.AddTextRes(9300);
        Note.AddFormula(Format("%s = [(%s){^2}*%s]/6 = %s", "W{s} = [l{^2}*a]/6", F(qLength, Weld.Length),
                               F(qLength, Weld.Throat), F(qModulus, Results.W_s)));
        Symbols += "|M{0}|/W{s}";
        Numbers += Format("%s/%s", F(qMoment, std::fabs(Results.M_0)), F(qModulus, Results.W_s));
    }
    Note.AddTextRes(209);
    if (Symbols.empty())
        Note.AddFormula(Format("@s = %s", F(qStress, Results.sigma)));
    else
        Note.AddFormula(Format("@s = %s = %s = %s", Symbols, Numbers, F(qStress, Results.sigma)));

    Note.AddTextRes(93);
    Note.AddFormula(Format("%s = %s/@Ö2 = %s", "@s{@^} = @s/@Ö2", F(qStress, Results.sigma),
                           F(qStress, Results.sigma_perp)));
    Note.AddBreak();
    Note.AddCheck(PerpCheckText, qStress, Results.sigma_perp, PerpLimit(Results, GammaM2), Results.RatioPerp, true,
                  false);
    Note.AddBreak();
    Note.AddTextRes(94);
    Note.AddFormula(Format("%s = %s/@Ö2 = %s", "@t{@^} = @s/@Ö2", F(qStress, Results.sigma),
                           F(qStress, Results.tau_perp)));
    if (IsPresent(Results.tau_par))
    {
        Note.AddTextRes(95);
        Note.AddFormula(Format("%s = %s/%s = %s", "@t{II} = V{0}/A{s}", F(qForce, V0), F(qArea, Results.A_s),
                               F(qStress, Results.tau_par)));
    }
    const TEquivalentTerms T = EquivalentTerms(Results, &TNote::F, &TNote::IsPresent);
    Note.AddBreak();
    Note.AddTextRes(96);
    Note.AddFormula(Format("%s = %s = %s", T.Symbols, T.Numbers, F(qStress, Results.sigma_eq)));
    Note.AddBreak();
    Note.AddTextRes(282);
    Note.AddFormula(Format("%s = %s", "@b{w}", V(qRatio, Results.Beta_w)));
    Note.AddBreak();
    Note.AddCheck(Format("%s @Ł f{u}/(@b{w}*@g{M2})", T.Symbols), qStress, Results.sigma_eq,
                  EquivalentLimit(Results, GammaM2), Results.RatioEq, false, false);
    Note.AddBreak();
}

void TNoteEC3::WriteFilletWeldsDirectionalCheckShort(const TResultsWeldsFilletEC3& Results, double fu,
                                                     double GammaM2)
{
    AssertWeldStrength(Results, fu);
    Note.AddResultRow("@s{@^}", qStress, Results.sigma_perp, 93, "");
    Note.AddCheck(PerpCheckText, qStress, Results.sigma_perp, PerpLimit(Results, GammaM2), Results.RatioPerp, true,
                  false);
    Note.AddResultRow("@t{@^}", qStress, Results.tau_perp, 94, "");
    if (IsPresent(Results.tau_par))
        Note.AddResultRow("@t{II}", qStress, Results.tau_par, 95, "");
    const TEquivalentTerms T = EquivalentTerms(Results, &TNote::F, &TNote::IsPresent);
    Note.AddBreak();
    Note.AddCheck(Format("%s @Ł f{u}/(@b{w}*@g{M2})", T.Symbols), qStress, Results.sigma_eq,
                  EquivalentLimit(Results, GammaM2), Results.RatioEq, false, false);
}

// --- longitudinal welds ------------------------------------------------------------------------

void TNoteEC3::WriteSideWeldsCheck(const TFilletWeld& /*Weld*/, const TResultsWeldsFilletEC3& Results, double N,
                                   double fu, double GammaM2)
{
    AssertWeldStrength(Results, fu);
    Note.AddTextRes(82);
    Note.AddFormula(Format("%s = %s", "A{s}", F(qArea, Results.A_s)));
    Note.AddTextRes(86);
    Note.AddFormula(Format("%s = %s", "@b{w}", V(qRatio, Results.Beta_w)));
    if (IsPresent(Results.tau))
    {
        Note.AddTextRes(95);
        Note.AddFormula(Format("%s = %s/%s = %s", "@t{II} = N{0}/A{s}", F(qForce, N), F(qArea, Results.A_s),
                               F(qStress, Results.tau)));
    }
    Note.AddBreak();
    Note.AddCheck(SideWeldText, qStress, Results.tau, ShearLimit(Results, GammaM2), Results.Ratio, true, false);
}

void TNoteEC3::WriteSideWeldsCheckShort(const TResultsWeldsFilletEC3& Results, double fu, double GammaM2)
{
    AssertWeldStrength(Results, fu);
    if (IsPresent(Results.tau))
    {
        const std::string Reference = WeldReference();
        Note.AddResultRow("@t{II}", qStress, Results.tau, 95, Reference);
        Note.AddResultRow("@b{w}", qRatio, Results.Beta_w, 86, Reference);
    }
    Note.AddBreak();
    Note.AddCheck(SideWeldText, qStress, Results.tau, ShearLimit(Results, GammaM2), Results.Ratio, true, false);
}
