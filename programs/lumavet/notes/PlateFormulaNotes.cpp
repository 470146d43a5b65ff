#include "PlateFormulaNotes.h"

#include <cmath>

#include "BoltsGroup.h"
#include "Numbers.h"
#include "Unit.h"

namespace
{
bool IsZero(double Value) { return std::abs(Value) <= 1e-11; }
} // namespace

void TPlateNotePN90::WriteShearForceLines(const TBoltsGroupPN90& Group, bool WithShare, double V0, double SV, double S)
{
    if (WithShare) {
        Note.AddTextRes(70);
        Note.AddFormula(Format("%s = %s/%d = %s", "S{V} = V{0}/n{b}", F(qForce, V0), Group.BoltCount(), F(qForce, SV)));
    }
    Note.AddTextRes(73);
    Note.AddFormula(Format("S = S{V} = %s", F(qForce, S)));
    Note.AddBreak();
}

void TPlateNotePN90::WriteShearBoltsCheck(uint8_t Category, const TBoltsGroupPN90& Group,
                                          const TResultsBoltsBendingPN90& R, double V0)
{
    WriteShearForceLines(Group, !IsZero(R.S_V), V0, R.S_V, R.S);
    if (Category == 2) WriteSlipResistance(Group, R.m, R.S_Rt, R.S_t, R.S_Rs);
    WriteDesignResistance(Category, R);
    Note.AddBreak();
    Note.AddCheck("S @Ł S{R}", qForce, R.S, DesignResistance(Category, R), R.Ratio, false, false);
}

void TPlateNotePN90::WriteShearBoltsServiceCheck(const TBoltsGroupPN90& Group, const TResultsBoltsBendingPN90& R,
                                                 double VSer)
{
    // The share line follows the design check's, so both blocks show the same lines.
    WriteShearForceLines(Group, !IsZero(R.S_V), VSer, R.S_V_ser, R.S_ser);
    WriteSlipResistance(Group, R.m, R.S_Rt, R.S_t_ser, R.S_Rs_ser);
    Note.AddTextRes(74);
    Note.AddFormula(Format("S{R} = S{Rs} = %s", F(qForce, R.S_Rs_ser)));
    Note.AddBreak();
    Note.AddCheck("S @Ł S{R}", qForce, R.S_ser, R.S_Rs_ser, R.RatioSer, false, false);
}

void TPlateNoteEC3::WriteConcentricBlockTearingCheckShort(const TResultsProfileOnBlockTearingEC3& R, double V0)
{
    Note.AddResultRow("V{eff,1,Rd}", qForce, R.Veff_1_Rd, 285, "[3.10.2 (2)]");
    Note.AddCheck("|V{0}| @Ł V{eff,1,Rd}", qForce, V0, R.Veff_1_Rd, R.Ratio, true, false);
}

void TPlateNoteEC3::WriteConcentricBlockTearingCheck(const TBoltsGroupEC3& Group,
                                                     const TResultsProfileOnBlockTearingEC3& R, double GammaM2,
                                                     double GammaM0, double E, double t, double fu, double fy,
                                                     double V0)
{
    const double D0 = Group.Bolt->HoleDiameter();
    const int Rows = Group.Rows;
    Note.AddTextRes(78);
    Note.AddFormula(Format("%s = ( %s - %s )*%s = %s", "A{nt} = (w{1} - d{0})*t", F(qLength, Group.ColumnSpacing),
                           F(qLength, D0), F(qLength, t), F(qArea, R.A_nt)));
    Note.AddTextRes(79);
    if (Rows >= 2)
        // The factors of p1 and d0 printed as the numbers they are: n_v-1 and n_v-0.5.
        Note.AddFormula(Format("%s = [%s + %d*%s - %d.5*%s]*%s = %s",
                               "A{nv} = [e + (n{v}-1)*p{1} - (n{v}-0.5)*d{0}]*t", F(qLength, E), Rows - 1,
                               F(qLength, Group.RowSpacing), Rows - 1, F(qLength, D0), F(qLength, t),
                               F(qArea, R.A_nv)));
    else
        Note.AddFormula(Format("%s = (%s - 0.5*%s)*%s = %s", "A{nv} = (e - 0.5*d{0})*t", F(qLength, E), F(qLength, D0),
                               F(qLength, t), F(qArea, R.A_nv)));
    Note.AddFormulaRes(285);
    Note.AddFormula(Format("%s = %s*%s/%s + (1/@Ö3)*%s*%s/%s = %s",
                           "V{eff,1,Rd} = f{u}*A{nt}/@g{M2} + (1/@Ö3)*f{y}*A{nv}/@g{M0}", F(qStress, fu),
                           F(qArea, R.A_nt), F(qRatio, GammaM2), F(qStress, fy), F(qArea, R.A_nv),
                           F(qRatio, GammaM0), F(qForce, R.Veff_1_Rd)));
    Note.AddBreak();
    Note.AddCheck("|V{0}| @Ł V{eff,1,Rd}", qForce, V0, R.Veff_1_Rd, R.Ratio, true, false);
}
