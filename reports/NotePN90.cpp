#include "NotePN90.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "BoltsGroup.h"
#include "Global.h"
#include "Numbers.h"
#include "Unit.h"

namespace {

// The "[%s 16]" reference: report string 214 names a table of the code.
std::string TableReference(int Table)
{
    return Format("[%s %d]", LoadNoteString(214), Table);
}

std::string EtaText(double Eta)
{
    return Units->FormatWithUnit(qFactor, Eta);
}

} // namespace

double TNotePN90::DesignResistance(uint8_t Category, const TResultsBoltsPN90& Results)
{
    if (Category <= 1)
        return std::min({Results.S_Rv, Results.S_Rb1, Results.S_Rb2});
    if (Category == 2)
        return Results.S_Rs;
    return kNotComputed;
}

bool TNotePN90::WriteUncomputedCategory(uint8_t Category, const std::string& Text)
{
    if (Category > 5)
        throw std::invalid_argument("TNotePN90: connection category " + std::to_string(Category) +
                                    " is not one of 0-5");
    if (Category <= 2)
        return false;
    // The code gives these categories no design resistance here: say so in red rather than
    // leave a check row without a ratio.
    Note.AddCheckRow(Text, "", RatioText(kNotComputed), 1);
    return true;
}

// --- bolt resistances ------------------------------------------------------------------------

void TNotePN90::WriteBearingPart(int Element, const TBoltsGroupPN90& Group, double fd, double t,
                                 const TResultsBoltsPN90& Results)
{
    const TBoltPN90& Bolt = Group.CodeBolt();
    const bool First = Element == 1;
    const TDistanceList& List = First ? Results.A1List1 : Results.A1List2;
    const std::string Alpha = First ? "@a{^|}" : "@a{^||}";
    const double AlphaValue = First ? Results.Alpha_b1 : Results.Alpha_b2;

    Note.AddBreak();
    if (First) {
        Note.AddUnderlinedTextRes(63);
        Note.AddBreak();
    }
    Note.AddBoldTextRes(First ? Results.NameId1 : Results.NameId2);
    Note.AddBreak();
    std::vector<std::string> Names;
    std::vector<double> Values;
    for (const TNamedDistance& Distance : List) {
        Names.push_back(Distance.Name);
        Values.push_back(Distance.Value);
    }
    Note.AddMinimumTable(First ? Results.PictureId1 : Results.PictureId2, "a{1min}", Names, Values);
    Note.AddBreak();
    Note.AddTextRes(67);

    const std::string d = F(qLength, Bolt.Diameter);
    const std::string a = F(qLength, Group.RowSpacing);
    const std::string a3 = F(qLength, Group.ColumnSpacing);
    const std::string Result = V(qRatio, AlphaValue);
    const bool ManyRows = Group.Rows >= 2;
    const bool ManyCols = Group.Cols >= 2;
    // Without an end distance in the list the minimum would be infinite: its term has no say
    // in the minimum and is left out rather than printed as infinity.
    if (List.empty()) {
        if (!ManyRows && !ManyCols)
            Note.AddFormula(Format("%s = %s", Alpha + " = 2.5", Result));
        else if (!ManyRows)
            Note.AddFormula(Format("%s = min[(%s/%s)-0.75; 2.5] = %s", Alpha + " = min[(a{3}/d)-0.75; 2.5]", a3, d,
                                   Result));
        else if (!ManyCols)
            Note.AddFormula(
                Format("%s = min[(%s/%s)-0.75; 2.5] = %s", Alpha + " = min[(a/d)-0.75; 2.5]", a, d, Result));
        else
            Note.AddFormula(Format("%s = min[(min[%s, %s]/%s)-0.75; 2.5] = %s",
                                   Alpha + " = min[(min[a, a{3}]/d)-0.75; 2.5]", a, a3, d, Result));
    } else {
        const std::string a1 = F(qLength, TResultsBolts::MinOf(List));
        if (!ManyRows && !ManyCols)
            Note.AddFormula(Format("%s = min[%s/%s; 2.5] = %s", Alpha + " = min[a{1min}/d; 2.5]", a1, d, Result));
        else if (!ManyRows)
            Note.AddFormula(Format("%s = min[%s/%s; (%s/%s)-0.75; 2.5] = %s",
                                   Alpha + " = min[a{1min}/d; (a{3}/d)-0.75; 2.5]", a1, d, a3, d, Result));
        else if (!ManyCols)
            Note.AddFormula(Format("%s = min[%s/%s; (%s/%s)-0.75; 2.5] = %s",
                                   Alpha + " = min[a{1min}/d; (a/d)-0.75; 2.5]", a1, d, a, d, Result));
        else
            Note.AddFormula(Format("%s = min[%s/%s; (min[%s, %s]/%s)-0.75; 2.5] = %s",
                                   Alpha + " = min[a{1min}/d; (min[a, a{3}]/d)-0.75; 2.5]", a1, d, a, a3, d,
                                   Result));
    }
    Note.AddBreak();
    Note.AddLimitCheck(Alpha + " @> 0", AlphaValue, 0, 1.5);

    Note.AddTextRes(66);
    const std::string Rb = First ? "S{^|}{Rb}" : "S{^||}{Rb}";
    const double SRb = First ? Results.S_Rb1 : Results.S_Rb2;
    if (Bolt.ShearPart == 0)
        Note.AddFormula(Format("%s = %s*%s*%s*%s = %s", Rb + " = " + Alpha + "*f{d}*d*@St{i}", V(qRatio, AlphaValue),
                               F(qStress, fd), d, F(qLength, t), F(qForce, SRb)));
    else
        Note.AddFormula(Format("%s = %s*%s*0.7*%s*%s = %s", Rb + " = " + Alpha + "*f{d}*0.7*d*@St{i}",
                               V(qRatio, AlphaValue), F(qStress, fd), d, F(qLength, t), F(qForce, SRb)));
}

void TNotePN90::WriteBoltResistances(uint8_t Category, const TBoltsGroupPN90& Group, double fd1, double fd2,
                                     double t1, double t2, const TResultsBoltsPN90& Results, bool WithTension)
{
    if (Category > 5)
        throw std::invalid_argument("TNotePN90::WriteBoltResistances: connection category " +
                                    std::to_string(Category) + " is not one of 0-5");
    TBoltPN90& Bolt = Group.CodeBolt();
    const double As = Bolt.StressArea();

    Note.AddBoldText(LoadNoteString(60));
    Note.AddBreak();
    if (WithTension) {
        Note.AddUnderlinedTextRes(61);
        Note.AddBreak();
        Note.AddTextRes(64);
        Note.AddFormula(Format("%s = min[0.65*%s*%s; 0.85*%s*%s] = %s",
                               "S{Rt} = min[0.65*R{m}*A{s}; 0.85*R{e}*A{s}]", F(qStress, Bolt.Rm), F(qArea, As),
                               F(qStress, Bolt.Re), F(qArea, As), F(qForce, Bolt.TensionResistance())));
    }
    Note.AddBreak();
    Note.AddUnderlinedTextRes(62);
    Note.AddBreak();
    Note.AddTextRes(258);
    double Av = As;
    if (Bolt.ShearPart == 0) {
        Av = Bolt.GrossArea();
        Note.AddFormula(Format("%s = 0.25*%s*(%s){^2} = %s", "A{v} = 0.25*@p*d{^2}", V(qRatio, std::numbers::pi),
                               F(qLength, Bolt.Diameter), F(qArea, Av)));
    } else if (Bolt.ClassIndex == 8) {
        Av = 0.8 * As;
        Note.AddFormula(Format("%s = 0.8*%s = %s", "A{v} = 0.8*A{s}", F(qArea, As), F(qArea, Av)));
    } else {
        Note.AddFormula(Format("%s = %s", "A{v} = A{s}", F(qArea, Av)));
    }
    Note.AddTextRes(65);
    Note.AddFormula(Format("%s = 0.45*%d*%s*%s = %s", "S{Rv} = 0.45*m*R{m}*A{v}", int(Results.m),
                           F(qStress, Bolt.Rm), F(qArea, Av), F(qForce, Results.S_Rv)));

    if (Category != 2) {
        WriteBearingPart(1, Group, fd1, t1, Results);
        WriteBearingPart(2, Group, fd2, t2, Results);
    }
}

// --- shared lines of the group checks ---------------------------------------------------------

void TNotePN90::WriteSlipResistance(const TBoltsGroupPN90& Group, uint8_t Planes, double SRt, double St,
                                    double SRs)
{
    const TBoltPN90& Bolt = Group.CodeBolt();
    Note.AddTextRes(403);
    Note.AddFormula(Format("%s = %s*%s*(%s-%s)*%d = %s", "S{Rs} = @a{s}*@m*(S{Rt}-S{t})*m",
                           V(qRatio, Bolt.HoleCoeff->Value), V(qRatio, Bolt.SlipCoeff->Value),
                           F(qForce, SRt), F(qForce, St), int(Planes), F(qForce, SRs)));
}

void TNotePN90::WriteDesignResistance(uint8_t Category, const TResultsBoltsPN90& Results)
{
    Note.AddTextRes(74);
    if (Category == 2)
        Note.AddFormula(Format("S{R} = S{Rs} = %s", F(qForce, Results.S_Rs)));
    else
        Note.AddFormula(Format("%s = min[%s; %s; %s] = %s", "S{R} = min[S{Rv}; S{^|}{Rb}; S{^||}{Rb}]",
                               F(qForce, Results.S_Rv), F(qForce, Results.S_Rb1), F(qForce, Results.S_Rb2),
                               F(qForce, DesignResistance(Category, Results))));
}

void TNotePN90::WriteLongJointFactor(const TBoltsGroupPN90& Group, const TResultsBoltsPN90& Results)
{
    // The check bounds the factor below by 0.75; the line shows that bound.
    const std::string d = F(qLength, Group.CodeBolt().Diameter);
    Note.AddBreak();
    Note.AddTextRes(253);
    Note.AddFormula(Format("%s = max[0.75; min[1.0; 1 - (%s-15*%s)/(200*%s)]] = %s",
                           "@h = max[0.75; min[1.0; 1 - (L-15*d)/(200*d)]]", F(qLength, Results.Lj), d, d,
                           EtaText(Results.Eta)));
}

void TNotePN90::WriteMomentComponents(const TBoltsGroupPN90& Group, double N, double V, double M, double SN,
                                      double SV, double SMx, double SMz, double S)
{
    const int Count = int(Group.Rows) * int(Group.Cols);
    const double ZMax = (Group.Rows - 1) / 2.0 * Group.RowSpacing;
    const double XMax = (Group.Cols - 1) / 2.0 * Group.ColumnSpacing;
    const double Sum = Group.SumSquaresX() + Group.SumSquaresZ();
    const bool A = IsPresent(SN);
    const bool B = IsPresent(SMx);
    const bool C = IsPresent(SV);
    const bool D = IsPresent(SMz);
    if (A) {
        Note.AddTextRes(69);
        Note.AddFormula(Format("%s = %s/%d = %s", "S{N} = N{0}/n{b}", F(qForce, N), Count, F(qForce, SN)));
    }
    if (C) {
        Note.AddTextRes(70);
        Note.AddFormula(Format("%s = %s/%d = %s", "S{V} = V{0}/n{b}", F(qForce, V), Count, F(qForce, SV)));
    }
    if (B) {
        Note.AddTextRes(71);
        Note.AddFormula(Format("%s = (%s*%s)/%s = %s", "S{Mx} = (M{0}*z{max})/@S[x{i}{^2}+z{i}{^2}]",
                               F(qMoment, M), F(qLength, ZMax), F(qArea, Sum), F(qForce, SMx)));
    }
    if (D) {
        Note.AddTextRes(72);
        Note.AddFormula(Format("%s = (%s*%s)/%s = %s", "S{Mz} = (M{0}*x{max})/@S[x{i}{^2}+z{i}{^2}]",
                               F(qMoment, M), F(qLength, XMax), F(qArea, Sum), F(qForce, SMz)));
    }

    // S adds the components on their magnitudes: where two share a square the symbols get bars
    // and the numbers are printed as magnitudes, so the line recomputes S.
    std::string Symbols = "S = @Ö[";
    std::string Numbers = "@Ö[";
    auto Square = [&](bool First, bool Second, const char* FirstSymbol, double FirstValue, const char* SecondSymbol,
                      const char* LoneSecondSymbol, double SecondValue) {
        const bool Both = First && Second;
        if (Both) Symbols += " (";
        if (First || Second) Numbers += " (";
        if (First) {
            Symbols += Both ? std::string("|") + FirstSymbol + "|" : std::string(FirstSymbol);
            Numbers += F(qForce, Both ? std::fabs(FirstValue) : FirstValue);
        }
        if (Both) {
            Symbols += "+";
            Numbers += " + ";
        }
        if (Second) {
            Symbols += Both ? std::string("|") + SecondSymbol + "|" : std::string(LoneSecondSymbol);
            Numbers += F(qForce, Both ? std::fabs(SecondValue) : SecondValue);
        }
        if (Both) Symbols += ")";
        if (First || Second) {
            Numbers += ")";
            Symbols += "{^2}";
            Numbers += "{^2}";
        }
    };
    Square(A, B, "S{N}", SN, "S{Mx}", "S{Mx}", SMx);
    if ((A || B) && (C || D)) {
        Symbols += "+";
        Numbers += " + ";
    }
    Square(C, D, "S{V}", SV, "S{Mz}", " S{Mz} ", SMz);
    Symbols += " ]";
    Numbers += " ]";
    Note.AddTextRes(73);
    Note.AddFormula(Format("%s = %s = %s", Symbols, Numbers, F(qForce, S)));
}

// --- axially loaded groups --------------------------------------------------------------------

void TNotePN90::WriteAxialBoltsCheck(uint8_t Category, int BoltCount, double N, const TBoltsGroupPN90& Group,
                                     const TResultsBoltsPN90& Results)
{
    const std::string Check = "|S| @Ł @h*S{R}";
    if (Category > 5)
        WriteUncomputedCategory(Category, Check); // throws
    Note.AddTextRes(73);
    Note.AddFormula(Format("%s = %s/%d = %s", "S = N{0}/n{b}", F(qForce, N), BoltCount, F(qForce, Results.S)));
    Note.AddBreak();
    if (WriteUncomputedCategory(Category, Check))
        return;
    if (Category == 2)
        WriteSlipResistance(Group, Results.m, Results.S_Rt, Results.S_t, Results.S_Rs);
    WriteDesignResistance(Category, Results);
    WriteLongJointFactor(Group, Results);
    Note.AddBreak();
    Note.AddCheck(Check, qForce, Results.S, Results.Eta * DesignResistance(Category, Results), Results.Ratio, true,
                  false);
}

void TNotePN90::WriteAxialBoltsCheckShort(uint8_t Category, const TResultsBoltsPN90& Results)
{
    const std::string Check = "|S| @Ł @h*S{R}";
    if (Category > 5)
        WriteUncomputedCategory(Category, Check); // throws
    Note.AddResultRow("S", qForce, Results.S, 73, "[6.2.4.2 (79)]");
    if (WriteUncomputedCategory(Category, Check))
        return;
    Note.AddResultRow("S{R}", qForce, DesignResistance(Category, Results), 74, TableReference(16));
    Note.AddBreak();
    Note.AddCheck(Check, qForce, Results.S, Results.Eta * DesignResistance(Category, Results), Results.Ratio, true,
                  false);
}

void TNotePN90::WriteAxialBoltsServiceCheck(uint16_t BoltCount, const TBoltsGroupPN90& Group, double NSer,
                                            const TResultsBoltsPN90& Results)
{
    Note.AddTextRes(73);
    Note.AddFormula(
        Format("%s = %s/%d = %s", "S = N{0}/n{b}", F(qForce, NSer), int(BoltCount), F(qForce, Results.S_ser)));
    Note.AddBreak();
    WriteSlipResistance(Group, Results.m, Results.S_Rt, Results.S_t_ser, Results.S_Rs_ser);
    Note.AddTextRes(74);
    Note.AddFormula(Format("S{R} = S{Rs} = %s", F(qForce, Results.S_Rs_ser)));
    WriteLongJointFactor(Group, Results);
    Note.AddBreak();
    Note.AddCheck("|S| @Ł @h*S{R}", qForce, Results.S_ser, Results.Eta * Results.S_Rs_ser, Results.RatioSer, true,
                  false);
}

void TNotePN90::WriteAxialBoltsServiceCheckShort(const TResultsBoltsPN90& Results)
{
    Note.AddResultRow("S", qForce, Results.S_ser, 73, "[6.2.4.2 (79)]");
    Note.AddResultRow("S{R}", qForce, Results.S_Rs_ser, 74, TableReference(16));
    Note.AddBreak();
    Note.AddCheck("|S| @Ł @h*S{R}", qForce, Results.S_ser, Results.Eta * Results.S_Rs_ser, Results.RatioSer, true,
                  false);
}

// --- groups under N, V and M ------------------------------------------------------------------

void TNotePN90::WriteMomentBoltsCheck(uint8_t Category, const TBoltsGroupPN90& Group, double N, double V, double M,
                                      const TResultsBoltsBendingPN90& Results)
{
    const std::string Check = "S @Ł S{R}";
    if (Category > 5)
        WriteUncomputedCategory(Category, Check); // throws
    WriteMomentComponents(Group, N, V, M, Results.S_N, Results.S_V, Results.S_Mx, Results.S_Mz, Results.S);
    Note.AddBreak();
    if (WriteUncomputedCategory(Category, Check))
        return;
    if (Category == 2)
        WriteSlipResistance(Group, Results.m, Results.S_Rt, Results.S_t, Results.S_Rs);
    WriteDesignResistance(Category, Results);
    Note.AddBreak();
    Note.AddCheck(Check, qForce, Results.S, DesignResistance(Category, Results), Results.Ratio, false, false);
}

void TNotePN90::WriteMomentBoltsCheckShort(uint8_t Category, const TResultsBoltsBendingPN90& Results)
{
    const std::string Check = "S @Ł S{R}";
    if (Category > 5)
        WriteUncomputedCategory(Category, Check); // throws
    Note.AddResultRow("S", qForce, Results.S, 73, "[6.2.4.2 (79)]");
    if (WriteUncomputedCategory(Category, Check))
        return;
    Note.AddResultRow("S{R}", qForce, DesignResistance(Category, Results), 74, TableReference(16));
    Note.AddBreak();
    Note.AddCheck(Check, qForce, Results.S, DesignResistance(Category, Results), Results.Ratio, false, false);
}

void TNotePN90::WriteMomentBoltsServiceCheck(const TBoltsGroupPN90& Group, const TResultsBoltsBendingPN90& Results,
                                             double NSer, double VSer, double MSer)
{
    WriteMomentComponents(Group, NSer, VSer, MSer, Results.S_N_ser, Results.S_V_ser, Results.S_Mx_ser,
                          Results.S_Mz_ser, Results.S_ser);
    Note.AddBreak();
    WriteSlipResistance(Group, Results.m, Results.S_Rt, Results.S_t_ser, Results.S_Rs_ser);
    Note.AddTextRes(74);
    Note.AddFormula(Format("S{R} = S{Rs} = %s", F(qForce, Results.S_Rs_ser)));
    Note.AddBreak();
    Note.AddCheck("S @Ł S{R}", qForce, Results.S_ser, Results.S_Rs_ser, Results.RatioSer, false, false);
}

void TNotePN90::WriteMomentBoltsServiceCheckShort(const TResultsBoltsBendingPN90& Results)
{
    Note.AddResultRow("S", qForce, Results.S_ser, 73, "[6.2.4.2 (79)]");
    Note.AddResultRow("S{R}", qForce, Results.S_Rs_ser, 74, TableReference(16));
    Note.AddBreak();
    Note.AddCheck("S @Ł S{R}", qForce, Results.S_ser, Results.S_Rs_ser, Results.RatioSer, false, false);
}

// --- tension and shear ------------------------------------------------------------------------

namespace {

struct TTensionShearValues
{
    double M_0t, z_max, SumZ2, S_t, S, RatioT, RatioVT;
};

TTensionShearValues TensionShearValues(bool Characteristic, const TResultsBoltsBendingPN90& R)
{
    if (Characteristic)
        return {R.M_0t_ser, R.z_max_ser, R.SumZ2_ser, R.S_t_ser, R.S_ser, R.RatioTSer, R.RatioVTSer};
    return {R.M_0t, R.z_max, R.SumZ2, R.S_t, R.S, R.RatioT, R.RatioVT};
}

// The shear resistance the interaction divides by: one shear plane, S_Rv of the record being
// that of m planes.
double OnePlaneShearResistance(const TResultsBoltsBendingPN90& R)
{
    return R.m > 0 ? R.S_Rv / R.m : R.S_Rv;
}

const char* const InteractionCheck = "(S{t}/S{Rt}){^2} + (S/S{Rv}){^2} @Ł 1";

} // namespace

void TNotePN90::WriteBoltTensionShearCheck(bool Characteristic, const TBoltsGroupPN90& Group, double N,
                                           const TResultsBoltsBendingPN90& Results)
{
    const TTensionShearValues T = TensionShearValues(Characteristic, Results);
    const double SRv = OnePlaneShearResistance(Results);
    std::string Symbols = "N{0}/n{b}";
    std::string Numbers = Format("%s/%d", F(qForce, N), int(Group.Rows) * int(Group.Cols));
    if (IsPresent(T.M_0t)) {
        Symbols += " + (M{0t}*z{max})/@Sz{i}{^2}";
        Numbers += Format(" + (%s*%s)/%s", F(qMoment, T.M_0t), F(qLength, T.z_max), F(qArea, T.SumZ2));
    }
    Note.AddTextRes(75);
    Note.AddFormula(Format("S{t} = %s = %s = %s", Symbols, Numbers, F(qForce, T.S_t)));
    Note.AddBreak();
    Note.AddCheck("S{t} @Ł S{Rt}", qForce, T.S_t, Results.S_Rt, T.RatioT, false, false);
    Note.AddBreak();
    Note.AddBoldTextRes(77);
    Note.AddFormula(Format("(S{t}/S{Rt}){^2} + (S/S{Rv}){^2} = (%s/%s){^2}+(%s/%s){^2} = %s", F(qForce, T.S_t),
                           F(qForce, Results.S_Rt), F(qForce, T.S), F(qForce, SRv), V(qRatio, T.RatioVT)));
    Note.AddBreak();
    const double Left = std::pow(T.S_t / Results.S_Rt, 2) + std::pow(T.S / SRv, 2);
    Note.AddCheck(InteractionCheck, qRatio, Left, 1, T.RatioVT, false, false);
}

void TNotePN90::WriteBoltTensionShearCheckShort(bool Characteristic, const TResultsBoltsBendingPN90& Results)
{
    const TTensionShearValues T = TensionShearValues(Characteristic, Results);
    const double SRv = OnePlaneShearResistance(Results);
    Note.AddBreak();
    Note.AddBoldTextRes(124);
    Note.AddBreak();
    Note.AddCheck("S{t} @Ł S{Rt}", qForce, T.S_t, Results.S_Rt, T.RatioT, false, false);
    Note.AddBreak();
    Note.AddBoldTextRes(77);
    Note.AddBreak();
    const double Left = std::pow(T.S_t / Results.S_Rt, 2) + std::pow(T.S / SRv, 2);
    Note.AddCheck(InteractionCheck, qRatio, Left, 1, T.RatioVT, false, false);
}
