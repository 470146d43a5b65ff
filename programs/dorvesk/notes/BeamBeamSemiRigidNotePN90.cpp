#include "BeamBeamSemiRigidNotePN90.h"

#include <algorithm>
#include <numbers>
#include <string_view>

#include "Bolt.h"
#include "Global.h"
#include "HTMLNote.h"
#include "HalvunoBolts.h"
#include "Numbers.h"
#include "SemiRigidNotePN90Internal.h"

using namespace usterna;
using namespace semirigidpn90;

namespace {
// The server receives a 10.9 bolt by its class name, whichever row of the class table it comes
// from; the shear area follows the same name.
bool IsGrade109(const TBolt& Bolt)
{
    return Bolt.ClassIndex < BoltClassCount && std::string_view(BoltClasses[Bolt.ClassIndex].Name) == "10.9";
}
} // namespace

double TBeamBeamSemiRigidNotePN90::ShearArea(TBoltPN90& Bolt)
{
    if (Bolt.ShearPart != 1) return Bolt.GrossArea();
    return IsGrade109(Bolt) ? 0.8 * Bolt.StressArea() : Bolt.StressArea();
}

void TBeamBeamSemiRigidNotePN90::WriteBeamBeamBoltResistances(uint8_t Category, THalvunoBoltsPN90& Bolts,
                                                              double fd, double t,
                                                              ISeRiResultsBoltsPN90& BoltResults)
{
    THTMLNote& H = Html;
    auto& Bolt = dynamic_cast<TBoltPN90&>(*Bolts.Bolt);
    auto R = [&BoltResults](vcom::HRESULT (ISeRiResultsBoltsPN90::*Get)(double*), const char* What) {
        return Read(BoltResults, Get, What);
    };
    const double d = Bolt.Diameter;
    const double As = Bolt.StressArea();
    const double Av = ShearArea(Bolt);

    H.AddBoldText(LoadNoteString(60));
    H.AddBreak();
    H.AddUnderlinedTextRes(61);
    H.AddBreak();

    // Tension.
    const double SRt = R(&ISeRiResultsBoltsPN90::get_SRt, "Bolts.SRt");
    H.AddTextRes(64);
    H.AddFormula(Format("%s = min[0.65*%s*%s; 0.85*%s*%s] = %s",
                        "S{Rt} = min[0.65*R{m}*A{s}; 0.85*R{e}*A{s}]", F(qStress, Bolt.Rm), F(qArea, As),
                        F(qStress, Bolt.Re), F(qArea, As), F(qForce, SRt)));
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
    if (Bolt.ShearPart == 0)
        H.AddFormula(Format("%s = 0.25*%s*(%s){^2} = %s", "A{v} = 0.25*@p*d{^2}", F(qRatio, std::numbers::pi),
                            F(qLength, d), F(qArea, Av)));
    else if (Bolt.ShearPart == 1 && IsGrade109(Bolt))
        H.AddFormula(Format("%s = 0.8*%s = %s", "A{v} = 0.8*A{s}", F(qArea, As), F(qArea, Av)));
    else if (Bolt.ShearPart == 1)
        H.AddFormula(Format("%s = %s", "A{v} = A{s}", F(qArea, Av)));
    const double SRv = R(&ISeRiResultsBoltsPN90::get_SRv, "Bolts.SRv");
    H.AddTextRes(65);
    // The bolts of the two end plates are sheared in one plane.
    H.AddFormula(Format("%s = 0.45*%d*%s*%s = %s", "S{Rv} = 0.45*m*R{m}*A{v}", 1, F(qStress, Bolt.Rm),
                        F(qArea, Av), F(qForce, SRv)));
    H.AddBreak();

    // Bearing on the end plate.
    H.AddUnderlinedTextRes(63);
    H.AddBreak();
    const double a11p = R(&ISeRiResultsBoltsPN90::get_a11p, "Bolts.a11p");
    const double a12p = R(&ISeRiResultsBoltsPN90::get_a12p, "Bolts.a12p");
    const double a21p = R(&ISeRiResultsBoltsPN90::get_a21p, "Bolts.a21p");
    const double a1min = std::min({a11p, a12p, a21p});
    H.AddBoldText(LoadNoteString(119));
    H.AddBreak();
    H.AddMinimumTable(805, "a{1min}", {"a{11}", "a{12}", "a{21}"}, {a11p, a12p, a21p});
    H.AddBreak();

    bool FourBolts = false;
    for (int32_t i = 0; i < Bolts.BoltsInRow.Count(); ++i)
        if (Bolts.BoltsInRow.GetItem(i) == 4) FourBolts = true;
    const double MinSpacing = Bolts.MinSpacing();
    const double Alpha = R(&ISeRiResultsBoltsPN90::get_alpha2, "Bolts.alpha2");
    H.AddTextRes(67);
    if (FourBolts)
        H.AddFormula(Format("%s = min[%s/%s; (min[%s; %s; %s]/%s)-0.75; 2.5] = %s",
                            "@a = min[a{1min}/d; (min[a{^`}{i}; w{1}; w{2}]/d)-0.75; 2.5]", F(qLength, a1min),
                            F(qLength, d), F(qLength, MinSpacing), F(qLength, Bolts.W1), F(qLength, Bolts.W2),
                            F(qLength, d), F(qRatio, Alpha)));
    else
        H.AddFormula(Format("%s = min[%s/%s; (min[%s; %s]/%s)-0.75; 2.5] = %s",
                            "@a = min[a{1min}/d; (min[a{^`}{i}; w{1}]/d)-0.75; 2.5]", F(qLength, a1min),
                            F(qLength, d), F(qLength, MinSpacing), F(qLength, Bolts.W1), F(qLength, d),
                            F(qRatio, Alpha)));
    H.AddBreak();
    H.AddLimitCheck("@a @> 0", Alpha, 0, 1.5);
    H.AddBreak();

    const double SRb = R(&ISeRiResultsBoltsPN90::get_SRb2, "Bolts.SRb2");
    H.AddTextRes(66);
    if (Bolt.ShearPart == 0)
        H.AddFormula(Format("%s = %s*%s*%s*%s = %s", "S{Rb} = @a*f{d}*d*@St{i}", V(qRatio, Alpha),
                            F(qStress, fd), F(qLength, d), F(qLength, t), F(qForce, SRb)));
    else if (Bolt.ShearPart == 1)
        H.AddFormula(Format("%s = %s*%s*0.7*%s*%s = %s", "S{Rb} = @a*f{d}*0.7*d*@St{i}", V(qRatio, Alpha),
                            F(qStress, fd), F(qLength, d), F(qLength, t), F(qForce, SRb)));
}
