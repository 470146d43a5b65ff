// The resistances of one bolt and the end-plate thickness; the reads of the bolt rows.
#include "SemiRigidNotePN90.h"

#include <algorithm>
#include <numbers>
#include <string>
#include <string_view>

#include "Bolt.h"
#include "Global.h"
#include "HTMLNote.h"
#include "HalvunoBolts.h"
#include "Numbers.h"
#include "Plate.h"
#include "SemiRigidNotePN90Internal.h"
#include "SteelMaterial.h"

using namespace usterna;

namespace semirigidpn90 {

TRow ReadRow(ISeRiResultsBoltsPN90& Bolts, int32_t Index)
{
    const std::string What = "Bolts.Rows(" + std::to_string(Index) + ")";
    vcom::ComPtr<IResultsBoltsInRowPN90> Row;
    vcom::Check(Bolts.Rows(Index, Row.Put()), What);
    if (!Row)
        vcom::Check(vcom::E_POINTER, What);
    IResultsBoltsInRowPN90& R = *Row.Get();
    TRow Out;
    Out.z = Read(R, &IResultsBoltsInRowPN90::get_z, "Row.z");
    Out.zred = Read(R, &IResultsBoltsInRowPN90::get_zred, "Row.zred");
    Out.omegatM = Read(R, &IResultsBoltsInRowPN90::get_omegatM, "Row.omegatM");
    Out.omegarM = Read(R, &IResultsBoltsInRowPN90::get_omegarM, "Row.omegarM");
    Out.omegatN = Read(R, &IResultsBoltsInRowPN90::get_omegatN, "Row.omegatN");
    Out.omegarN = Read(R, &IResultsBoltsInRowPN90::get_omegarN, "Row.omegarN");
    Out.m = Read(R, &IResultsBoltsInRowPN90::get_m, "Row.m");
    Out.Position = Read(R, &IResultsBoltsInRowPN90::get_Position, "Row.Position");
    return Out;
}

std::vector<TRow> ReadRows(ISeRiResultsBoltsPN90& Bolts, int Count)
{
    std::vector<TRow> Rows;
    for (int i = 1; i <= Count; ++i)
        Rows.push_back(ReadRow(Bolts, i));
    return Rows;
}

} // namespace semirigidpn90

using namespace semirigidpn90;

namespace {

double Fd(const TSteelMaterial* Material)
{
    const auto* PN90 = dynamic_cast<const TSteelMaterialPN90*>(Material);
    return PN90 ? PN90->Fd : 0;
}

// The server receives a 10.9 bolt by its class name, whichever row of the class table it
// comes from; the shear area follows the same name.
bool IsGrade109(const TBolt& Bolt)
{
    return Bolt.ClassIndex < BoltClassCount && std::string_view(BoltClasses[Bolt.ClassIndex].Name) == "10.9";
}

} // namespace

double TSemiRigidNotePN90::ShearArea(TBoltPN90& Bolt)
{
    if (Bolt.ShearPart != 1) return Bolt.GrossArea();
    return IsGrade109(Bolt) ? 0.8 * Bolt.StressArea() : Bolt.StressArea();
}

void TSemiRigidNotePN90::WriteBoltTensionAndShear(uint8_t Category, TBoltPN90& Bolt,
                                                  ISeRiResultsBoltsPN90& BoltResults)
{
    THTMLNote& H = Html;
    auto R = [&BoltResults](vcom::HRESULT (ISeRiResultsBoltsPN90::*Get)(double*), const char* What) {
        return Read(BoltResults, Get, What);
    };
    const double SRt = R(&ISeRiResultsBoltsPN90::get_SRt, "Bolts.SRt");
    const double d = Bolt.Diameter;
    const double As = Bolt.StressArea();

    H.AddBoldText(LoadNoteString(60));
    H.AddBreak();

    // Tension.
    H.AddUnderlinedTextRes(61);
    H.AddBreak();
    H.AddTextRes(64);
    H.AddFormula(Format("%s = min[0.65*%s*%s; 0.85*%s*%s] = %s", "S{Rt} = min[0.65*R{m}*A{s}; 0.85*R{e}*A{s}]",
                        F(qStress, Bolt.Rm), F(qArea, As), F(qStress, Bolt.Re), F(qArea, As), F(qForce, SRt)));
    H.AddBreak();

    // Joint-opening tension.
    if (Category != 3) {
        const double SRr = R(&ISeRiResultsBoltsPN90::get_SRr, "Bolts.SRr");
        H.AddFormulaRes(319);
        if (Bolt.LoadType == 0)
            H.AddFormula(Format("%s = 0.85*%s = %s", "S{Rr} = 0.85*S{Rt}", F(qForce, SRt), F(qForce, SRr)));
        else if (Bolt.LoadType == 1)
            H.AddFormula(Format("%s = 0.6*%s = %s", "S{Rr} = 0.6*S{Rt}", F(qForce, SRt), F(qForce, SRr)));
        H.AddBreak();
    }

    // Shear.
    H.AddUnderlinedTextRes(62);
    H.AddBreak();
    H.AddTextRes(258);
    const double Av = ShearArea(Bolt);
    if (Bolt.ShearPart != 1)
        H.AddFormula(Format("%s = 0.25*%s*(%s){^2} = %s", "A{v} = 0.25*@p*d{^2}", F(qRatio, std::numbers::pi),
                            F(qLength, d), F(qArea, Av)));
    else if (IsGrade109(Bolt))
        H.AddFormula(Format("%s = 0.8*%s = %s", "A{v} = 0.8*A{s}", F(qArea, As), F(qArea, Av)));
    else
        H.AddFormula(Format("%s = %s", "A{v} = A{s}", F(qArea, As)));
    const double SRv = R(&ISeRiResultsBoltsPN90::get_SRv, "Bolts.SRv");
    H.AddTextRes(65);
    // The joint's bolts are sheared in one plane.
    H.AddFormula(Format("%s = 0.45*%d*%s*%s = %s", "S{Rv} = 0.45*m*R{m}*A{v}", 1, F(qStress, Bolt.Rm), F(qArea, Av),
                        F(qForce, SRv)));
    H.AddBreak();
}

void TSemiRigidNotePN90::WriteBoltBearing(const std::string& Alpha, const std::string& Resistance,
                                          TBoltPN90& Bolt, THalvunoBoltsPN90& Bolts, double a1min,
                                          double AlphaValue, double fd, double t, double SRb)
{
    THTMLNote& H = Html;
    const double d = Bolt.Diameter;
    bool FourBolts = false;
    for (int32_t i = 0; i < Bolts.BoltsInRow.Count(); ++i)
        if (Bolts.BoltsInRow.GetItem(i) == 4)
            FourBolts = true;
    const double MinSpacing = Bolts.MinSpacing();
    H.AddTextRes(67);
    if (FourBolts)
        H.AddFormula(Format("%s = min[%s/%s; (min[%s; %s; %s]/%s)-0.75; 2.5] = %s",
                            Alpha + " = min[a{1min}/d; (min[a{^`}{i}; w{1}; w{2}]/d)-0.75; 2.5]", F(qLength, a1min),
                            F(qLength, d), F(qLength, MinSpacing), F(qLength, Bolts.W1), F(qLength, Bolts.W2),
                            F(qLength, d), F(qRatio, AlphaValue)));
    else
        H.AddFormula(Format("%s = min[%s/%s; (min[%s; %s]/%s)-0.75; 2.5] = %s",
                            Alpha + " = min[a{1min}/d; (min[a{^`}{i}; w{1}]/d)-0.75; 2.5]", F(qLength, a1min),
                            F(qLength, d), F(qLength, MinSpacing), F(qLength, Bolts.W1), F(qLength, d),
                            F(qRatio, AlphaValue)));
    H.AddBreak();
    H.AddLimitCheck(Alpha + " @> 0", AlphaValue, 0, 1.5);
    H.AddBreak();
    H.AddTextRes(66);
    if (Bolt.ShearPart == 1)
        H.AddFormula(Format("%s = %s*%s*0.7*%s*%s = %s", Resistance + " = " + Alpha + "*f{d}*0.7*d*@St{i}",
                            V(qRatio, AlphaValue), F(qStress, fd), F(qLength, d), F(qLength, t), F(qForce, SRb)));
    else
        H.AddFormula(Format("%s = %s*%s*%s*%s = %s", Resistance + " = " + Alpha + "*f{d}*d*@St{i}",
                            V(qRatio, AlphaValue), F(qStress, fd), F(qLength, d), F(qLength, t), F(qForce, SRb)));
}

void TSemiRigidNotePN90::WriteJointBoltResistances(uint8_t Category, uint8_t ColumnPosition, double fdc, double fdp,
                                                   double tc, double tp, THalvunoBoltsPN90& Bolts,
                                                   ISeRiResultsBoltsPN90& BoltResults)
{
    THTMLNote& H = Html;
    auto& Bolt = dynamic_cast<TBoltPN90&>(*Bolts.Bolt);
    auto R = [&BoltResults](vcom::HRESULT (ISeRiResultsBoltsPN90::*Get)(double*), const char* What) {
        return Read(BoltResults, Get, What);
    };
    WriteBoltTensionAndShear(Category, Bolt, BoltResults);

    // Bearing. The signs: "|" across the rows (the column element), "||" along them (the end plate).
    H.AddUnderlinedTextRes(63);
    H.AddBreak();
    const double a21 = R(&ISeRiResultsBoltsPN90::get_a21, "Bolts.a21");
    const double Alpha1 = R(&ISeRiResultsBoltsPN90::get_alpha1, "Bolts.alpha1");
    const double SRb1 = R(&ISeRiResultsBoltsPN90::get_SRb1, "Bolts.SRb1");
    H.AddBoldText(LoadNoteString(ColumnPosition == 0 ? 120 : 121));
    H.AddBreak();
    H.AddMinimumTable(ColumnPosition == 0 ? 803 : 2117, "a{1min}", {"a{21}"}, {a21});
    H.AddBreak();
    WriteBoltBearing("@a{^|}", "S{^|}{Rb}", Bolt, Bolts, a21, Alpha1, fdc, tc, SRb1);
    H.AddBreak();

    const double a11p = R(&ISeRiResultsBoltsPN90::get_a11p, "Bolts.a11p");
    const double a12p = R(&ISeRiResultsBoltsPN90::get_a12p, "Bolts.a12p");
    const double a21p = R(&ISeRiResultsBoltsPN90::get_a21p, "Bolts.a21p");
    const double Alpha2 = R(&ISeRiResultsBoltsPN90::get_alpha2, "Bolts.alpha2");
    const double SRb2 = R(&ISeRiResultsBoltsPN90::get_SRb2, "Bolts.SRb2");
    H.AddBoldText(LoadNoteString(119));
    H.AddBreak();
    H.AddMinimumTable(805, "a{1min}", {"a{11}", "a{12}", "a{21}"}, {a11p, a12p, a21p});
    H.AddBreak();
    WriteBoltBearing("@a{^||}", "S{^||}{Rb}", Bolt, Bolts, std::min({a11p, a12p, a21p}), Alpha2, fdp, tp, SRb2);
}

void TSemiRigidNotePN90::WriteEndPlateThickness(const TPlate& Plate, THalvunoBoltsPN90& Bolts,
                                                ISeRiResultsPlatePN90& PlateResults)
{
    THTMLNote& H = Html;
    auto& Bolt = dynamic_cast<TBoltPN90&>(*Bolts.Bolt);
    auto R = [&PlateResults](vcom::HRESULT (ISeRiResultsPlatePN90::*Get)(double*), const char* What) {
        return Read(PlateResults, Get, What);
    };
    const double c = R(&ISeRiResultsPlatePN90::get_c, "Plate.c");
    const double bs = R(&ISeRiResultsPlatePN90::get_bs, "Plate.bs");
    const double tmin1 = R(&ISeRiResultsPlatePN90::get_tmin1, "Plate.tmin1");
    const double tmin2 = R(&ISeRiResultsPlatePN90::get_tmin2, "Plate.tmin2");
    const double tmin = R(&ISeRiResultsPlatePN90::get_tmin, "Plate.tmin");
    const double Beta = R(&ISeRiResultsPlatePN90::get_Beta, "Plate.Beta");
    const double d = Bolt.Diameter;
    const double tp = Plate.Thickness;
    const bool Dynamic = Bolt.LoadType == 1;

    H.AddBreak();
    H.AddFormulaRes(315);
    H.AddFormula(Format("c = %s", F(qLength, c)));
    H.AddFormulaRes(313);
    if (0.5 * Plate.Length >= 2 * (c + d))
        H.AddFormula(Format("b{s} = 2*(c+d) = 2*(%s+%s) = %s", F(qLength, c), F(qLength, d), F(qLength, bs)));
    else
        H.AddFormula(Format("b{s} = 0.5*l{p} = 0.5*%s = %s", F(qLength, Plate.Length), F(qLength, bs)));
    H.AddFormula(Format("t{min1} = 1.2 *@Ö[ (c*S{Rt})/(b{s}*f{d}) ] = 1.2 * @Ö[ (%s*%s)/(%s*%s) ] = %s",
                        F(qLength, c), F(qForce, Bolt.TensionResistance()), F(qLength, bs),
                        F(qStress, Fd(Plate.Material.get())), F(qLength, tmin1)));
    H.AddBreak();
    if (Dynamic) {
        H.AddRelationCheck("t @ł 1.62*t{min1}", Format("t = %s", F(qLength, tp)),
                           Format("1.62*t{min1} = 1.62*%s = %s", F(qLength, tmin1), F(qLength, 1.62 * tmin1)), tp,
                           1.62 * tmin1, 3);
        H.AddBreak();
    }
    H.AddFormula(Format("t{min2} = d * {^3}@Ö[R{m}/1000] = %s * {^3}@Ö[%s/1000] = %s", F(qLength, d),
                        F(qStress, Bolt.Rm), F(qLength, tmin2)));
    if (Dynamic) {
        H.AddBreak();
        H.AddRelationCheck("t @ł 1.25*t{min2}", Format("t{p} = %s", F(qLength, tp)),
                           Format("1.25*t{min2} = 1.25*%s = %s", F(qLength, tmin2), F(qLength, 1.25 * tmin2)), tp,
                           1.25 * tmin2, 3);
        H.AddBreak();
    }
    // This heading stays Polish in every report language.
    H.AddFormula("Minimalna grubość blachy czołowej");
    if (Dynamic)
        H.AddFormula(Format("t{min} = max(1.62*t{min1}, 1.25*t{min2}) = max(1.62*%s; 1.25*%s) = %s",
                            F(qLength, tmin1), F(qLength, tmin2), F(qLength, tmin)));
    else
        H.AddFormula(Format("t{min} = max(t{min1}, t{min2}) = max(%s; %s) = %s", F(qLength, tmin1),
                            F(qLength, tmin2), F(qLength, tmin)));
    H.AddBreak();
    H.AddRelationCheck("t{p} @ł t{min}", Format("t{p} = %s", F(qLength, tp)), Format("t{min} = %s", F(qLength, tmin)),
                       tp, tmin, 3);
    H.AddBreak();
    H.AddFormulaRes(314);
    // The server clamps beta at 1; the line says so, so that its arithmetic gives the value.
    H.AddFormula(Format("@b = max(1; 2.67-t{p}/t{min}) = max(1; 2.67-%s/%s) = %s", F(qLength, tp), F(qLength, tmin),
                        F(qRatio, Beta)));
}

void TSemiRigidNotePN90::WriteEndPlateThicknessShort(ISeRiResultsPlatePN90& PlateResults)
{
    const double tmin = Read(PlateResults, &ISeRiResultsPlatePN90::get_tmin, "Plate.tmin");
    const double Beta = Read(PlateResults, &ISeRiResultsPlatePN90::get_Beta, "Plate.Beta");
    Html.AddResultRow("t{min}", qLength, tmin, 314, "[6.2.4.3 (a)]");
    Html.AddResultRow("@b", qRatio, Beta, 314, "[6.2.4.3 (84)]");
}
