#include "TubeChecksIH.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "Numbers.h"
#include "SteelMaterial.h"
#include "TubeParameters.h"
#include "Unit.h"

namespace
{
// π/4 of a circular brace.
constexpr double Quarter = 0.7853981633974483;
constexpr double Tiny = 1e-11;
constexpr const char* Table = "7.21";
constexpr const char* MomentTable = "7.22";

bool IsXYT(uint8_t Type) { return Type == jtX || Type == jtY || Type == jtT; }
bool IsKN(uint8_t Type) { return Type == jtK || Type == jtN; }

double Sine(const TTube& J, uint8_t Slot) { return std::sin(J.Angles[Slot] * std::numbers::pi / 180); }

// The brace's wall: a rolled tube has one; the welded box keeps its face plates for the brace
// failure of X, Y and T joints and its moment, its side walls for every other check.
double BraceWall(const TProfile& P, bool Faces) { return P.Series == 49 && Faces ? P.FlangeThickness : P.WallThickness(); }

// The chord values a check works with.
struct TChordI
{
    double tw = 0;
    double tf = 0;
    double r = 0;
    double fy0 = 0;
};

TChordI OwnChord(const TTube& J)
{
    const TProfile& C = *J.Chord;
    return {C.WebThickness, C.FlangeThickness, C.RootRadius, YieldStrength(C.Material.get())};
}

std::string L(double v) { return Html(qLength, v); }
std::string S(double v) { return Html(qStress, v); }
std::string A(double v) { return Html(qAngle, v); }
std::string F(double v) { return Html(qForce, v); }
std::string P(double v) { return Html(qRatio, v); }
std::string Ar(double v) { return Html(qArea, v); }
std::string M(double v) { return Html(qMoment, v); }

// A value and its line for the report, not a resistance.
void SetValue(TTubeVariable& V, double Value, const std::string& Text)
{
    V.Value = Value;
    V.Text = Text;
}

void SetResistance(TTubeVariable& V, double Value, const std::string& Text, const char* Reference)
{
    SetVariable(V, Value, Text);
    V.SetReference(Reference);
}

// p_eff, or p_eff,s with a stiffener, capped at b_i + h_i − 2·t_i; Spaced picks the cap line
// of the K and N joints.
double EffectiveLength(TTubeVariable& V, const std::string& Name, double Value, const std::string& Line,
                       const TMember& B, double ti, uint8_t No, bool Spaced)
{
    SetValue(V, Value, Line);
    const double Cap = B.b + B.h - 2 * ti;
    if (Value > Cap) {
        if (B.Round)
            SetValue(V, Cap,
                     Format(Name + (Spaced ? " = 2*(d{%d} - t{%d})" : " = 2*(d{%d}-t{%d})"), No, No) +
                         Format(Spaced ? " = 2*(%s - %s) = %s" : " = 2*(%s-%s) = %s", L(B.h), L(ti), L(Cap)));
        else
            SetValue(V, Cap,
                     Format(Name + (Spaced ? " = b{%d} + h{%d} - 2*t{%d}" : " = b{%d}+h{%d}-2*t{%d}"), No, No, No) +
                         Format(Spaced ? " = %s + %s - 2*%s = %s" : " = %s+%s-2*%s = %s", L(B.b), L(B.h), L(ti),
                                L(Cap)));
    }
    return V.Value;
}

double PEffOf(TResultsTube& R, uint8_t Slot, const TMember& B, double ti, uint8_t No, const TChordI& C, bool Spaced)
{
    const double p = C.tw + 2 * C.r + 7 * C.tf * C.fy0 / B.fy;
    return EffectiveLength(R.PEff[Slot], "p{eff}", p,
                           Format("p{eff} = t{w}+2*r+7*t{f}*f{y0}/f{y%d}", No) +
                               Format(" = %s+2*%s+7*%s*%s/%s = %s", L(C.tw), L(C.r), L(C.tf), S(C.fy0), S(B.fy), L(p)),
                           B, ti, No, Spaced);
}

// The common steps after p_eff: the stiffener's p_eff,s where there is one, N_i,Rd, π/4 for a
// round brace.
void BraceFailureResistance(const TTube& J, TResultsTube& R, uint8_t Slot, const TMember& B, double ti,
                            const TChordI& C, bool Spaced)
{
    const uint8_t No = B.Number;
    const double peff = R.PEff[Slot].Value, gM5 = J.GammaM5;
    const double Factor = B.Round ? Quarter : 1.0;
    double N = 0;
    std::string Text;
    if (J.StiffenerExists[Slot]) {
        const double ts = J.StiffenerThickness[Slot], aw = J.StiffenerWeld;
        const double p = ts + 2 * aw + 7 * C.tf * C.fy0 / B.fy;
        const double peffs = EffectiveLength(
            R.PEffS[Slot], "p{eff,s}", p,
            Format("p{eff,s} = t{s%d}+2*a{w}+7*t{f}*f{y0}/f{y%d}", No, No) +
                Format(" = %s+2*%s+7*%s*%s/%s = %s", L(ts), L(aw), L(C.tf), S(C.fy0), S(B.fy), L(p)),
            B, ti, No, false);
        N = 2 * B.fy * ti * (peff + peffs) / gM5 * Factor;
        // The round line's "(p{eff}+{peff,s})" is the report's own.
        Text = B.Round ? Format("N{%d,Rd} = 0.25*@p*(2*f{y%d}*t{%d}*(p{eff}+{peff,s}) /@g{M5}", No, No, No) +
                             Format(" = 0.25*@p*(2*%s*%s*(%s+%s)) /%s = %s", S(B.fy), L(ti), L(peff), L(peffs), P(gM5),
                                    F(N))
                       : Format("N{%d,Rd} = (2*f{y%d}*t{%d}*(p{eff}+p{eff,s})) /@g{M5}", No, No, No) +
                             Format(" = (2*%s*%s*(%s+%s)) /%s = %s", S(B.fy), L(ti), L(peff), L(peffs), P(gM5), F(N));
    }
    else {
        N = 2 * B.fy * ti * peff / gM5 * Factor;
        if (Spaced)
            Text = B.Round ? Format("N{%d,Rd}= 0.25*@p*(2*f{y%d}*t{%d}*p{eff})/@g{M5}", No, No, No) +
                                 Format(" = 0.25*@p*( 2*%s*%s*%s )/%s = %s", S(B.fy), L(ti), L(peff), P(gM5), F(N))
                           : Format("N{%d,Rd} = (2*f{y%d}*t{%d}*p{eff})/@g{M5}", No, No, No) +
                                 Format(" = ( 2*%s*%s*%s )/%s = %s", S(B.fy), L(ti), L(peff), P(gM5), F(N));
        else
            Text = B.Round ? Format("N{%d,Rd} = 0.25*@p*(2*f{y%d}*t{%d}*p{eff}) /@g{M5}", No, No, No) +
                                 Format(" = 0.25*@p*(2*%s*%s*%s) /%s = %s", S(B.fy), L(ti), L(peff), P(gM5), F(N))
                           : Format("N{%d,Rd} = (2*f{y%d}*t{%d}*p{eff}) /@g{M5}", No, No, No) +
                                 Format(" = (2*%s*%s*%s) /%s = %s", S(B.fy), L(ti), L(peff), P(gM5), F(N));
    }
    SetResistance(R.BraceFailureN[Slot], N, Text, Table);
}

double Overlap(const TResultsTube& R) { return R.LambdaOv.Computed ? R.LambdaOv.Value : -1.0; }
} // namespace

uint8_t BraceFailureIH(const TTube& J, TResultsTube& R)
{
    if (IsKN(J.JointType))
        return BraceFailureKNIH(J, R);
    if (!IsXYT(J.JointType))
        return 0;
    const TProfile& Ch = *J.Chord;
    TChordI C = OwnChord(J);
    // Vertical plates make an equivalent web, with the flange as it is; a horizontal plate
    // thickens the flange.
    if (J.VerticalReinforcement)
        C.tw = ((Ch.Height - 2 * C.tf) * C.tw + J.VerticalPlate->Thickness * J.VerticalPlate->Length) / Ch.WebHeight();
    if (J.HorizontalReinforcement)
        C.tf += J.HorizontalPlate->Thickness;
    uint8_t Count = 0;
    ForEachBrace(J.JointType, [&](uint8_t Slot, uint8_t No) {
        const TMember B = BraceMember(J, Slot);
        const double ti = BraceWall(*J.Braces[Slot], true);
        PEffOf(R, Slot, B, ti, No, C, false);
        BraceFailureResistance(J, R, Slot, B, ti, C, false);
        ++Count;
    });
    return Count;
}

uint8_t BraceFailureKNIH(const TTube& J, TResultsTube& R)
{
    if (!IsKN(J.JointType))
        return 0;
    const TChordI C = OwnChord(J);
    const double Lov = Overlap(R), gM5 = J.GammaM5;
    uint8_t Count = 0;
    if (Lov < Tiny) {
        const double g = J.JointType == jtK ? J.Gap : J.Gap2;
        const uint8_t Other = J.JointType == jtK ? 1 : 2;
        // The widths b of the sections, whatever the positions.
        const double Widths = J.Braces[0]->FlangeWidth / J.Braces[Other]->FlangeWidth;
        ForEachBrace(J.JointType, [&](uint8_t Slot, uint8_t No) {
            const TMember B = BraceMember(J, Slot);
            const double ti = BraceWall(*J.Braces[Slot], false);
            PEffOf(R, Slot, B, ti, No, C, true);
            const double Beta = R.Beta[Slot].Value;
            // A brace inside these limits needs no brace-failure check.
            const bool Skip = g / C.tf <= 20 - 28 * Beta && Beta <= 1.0 - 0.03 * R.Gamma.Value && Widths >= 0.75 &&
                              Widths <= 1.33;
            if (Skip)
                return;
            BraceFailureResistance(J, R, Slot, B, ti, C, true);
            ++Count;
        });
        return Count;
    }

    const TOverlapPair Pair = OverlapPair(J);
    const TMember I = BraceMember(J, Pair.i);
    const double ti = BraceWall(*J.Braces[Pair.i], false);
    const uint8_t Ni = I.Number;
    ForEachBrace(J.JointType, [&](uint8_t Slot, uint8_t No) {
        const double peff = PEffOf(R, Slot, I, ti, Ni, C, true);
        // λov of exactly 1e-11 lies in no row.
        if (!(Lov > Tiny))
            return;
        const bool Round = J.IsCircularBrace(Slot);
        const double beov = R.BEOv[Slot].Value;
        double N = 0;
        std::string Row;
        if (Lov < 50) {
            N = I.fy * ti * (peff + beov + 2 * I.h * Lov / 50 - 4 * ti) / gM5;
            Row = Format(Round ? "0.25*@p*f{y%d}*t{%d} * [p{eff} + b{eov} + 2*d{%d}*(@l{ov}/50)-4*t{%d}] /@g{M5}"
                               : "f{y%d}*t{%d} * [p{eff}+b{eov} + 2*h{%d}*(@l{ov}/50)-4*t{%d}] /@g{M5}",
                         Ni, Ni, Ni, Ni);
        }
        else if (Lov < 80) {
            N = I.fy * ti * (peff + beov + 2 * I.h - 4 * ti) / gM5;
            Row = Format(Round ? "0.25*@p*f{y%d}*t{%d} * (p{eff} + b{eov} + 2*d{%d} - 4*t{%d})/@g{M5}"
                               : "f{y%d}*t{%d} * [p{eff} + b{eov} + 2*h{%d} - 4*t{%d}] /@g{M5}",
                         Ni, Ni, Ni, Ni);
        }
        else {
            N = I.fy * ti * (I.b + beov + 2 * I.h - 4 * ti) / gM5;
            Row = Format(Round ? "0.25*@p*f{y%d}*t{%d}* [b{%d} + b{eov} + 2*d{%d} - 4*t{%d}] /@g{M5}"
                               : "f{y%d}*t{%d}* [b{%d} + b{eov} + 2*h{%d} - 4*t{%d}] /@g{M5}",
                         Ni, Ni, Ni, Ni, Ni);
        }
        if (Round)
            N *= Quarter;
        const std::string Pre = Round ? " = 0.25*@p*" : " = ";
        std::string Numbers;
        if (Lov < 50)
            Numbers = Format(Pre + "%s*%s * [%s + %s + 2*%s*(%s/50)-4*%s] /%s = %s", S(I.fy), L(ti), L(peff), L(beov),
                             L(I.h), P(Lov), L(ti), P(gM5), F(N));
        else if (Lov < 80)
            Numbers = Format(Pre + "%s*%s * (%s + %s + 2*%s - 4*%s)/ %s = %s", S(I.fy), L(ti), L(peff), L(beov), L(I.h),
                             L(ti), P(gM5), F(N));
        else
            Numbers = Format(Pre + "%s*%s* [%s + %s + 2*%s - 4*%s] /%s = %s", S(I.fy), L(ti), L(I.b), L(beov), L(I.h),
                             L(ti), P(gM5), F(N));
        const std::string Head = Slot == Pair.j ? Format("N{%d,Rd} = N{%d,Rd} = ", No, Ni) : Format("N{%d,Rd} = ", No);
        SetResistance(R.BraceFailureN[Slot], N, Head + Row + Numbers, Table);
        ++Count;
    });
    if (R.BraceFailureN[Pair.i].Computed && R.BraceFailureN[Pair.j].Computed)
        LimitOverlappedBrace(J, R, Pair);
    return Count;
}

uint8_t BraceFailureMomentIH(const TTube& J, TResultsTube& R)
{
    if (J.JointType != jtY && J.JointType != jtT)
        return 0;
    const double gM5 = J.GammaM5;
    uint8_t Count = 0;
    ForEachBrace(J.JointType, [&](uint8_t Slot, uint8_t No) {
        const TMember B = BraceMember(J, Slot);
        const double ti = BraceWall(*J.Braces[Slot], true), peff = R.PEff[Slot].Value;
        // The lever arm is h_z = h_i − t_i, between the centres of the two effective widths.
        const double Mrd = B.fy * ti * peff * (B.h - ti) / gM5;
        const std::string Text =
            Format(B.Round ? "M{%d,Rd} = [f{y%d}*t{%d}*p{eff}*(d{%d}-t{%d})] /@g{M5}"
                           : "M{%d,Rd} = [f{y%d}*t{%d}*p{eff}*(h{%d}-t{%d})] /@g{M5}",
                   No, No, No, No, No) +
            Format(" = [ %s*%s*%s*(%s-%s) ]/%s = %s", S(B.fy), L(ti), L(peff), L(B.h), L(ti), P(gM5), M(Mrd));
        SetResistance(R.BraceFailureM[Slot], Mrd, Text, MomentTable);
        ++Count;
    });
    return Count;
}

uint8_t ChordWebIH(const TTube& J, TResultsTube& R)
{
    if (!IsKN(J.JointType) && !IsXYT(J.JointType))
        return 0;
    if (IsKN(J.JointType) && Overlap(R) > Tiny)
        return 0;
    const TChordI C = OwnChord(J);
    const double tf = J.HorizontalReinforcement ? C.tf + J.HorizontalPlate->Thickness : C.tf, gM5 = J.GammaM5;
    uint8_t Count = 0;
    ForEachBrace(J.JointType, [&](uint8_t Slot, uint8_t No) {
        const TMember B = BraceMember(J, Slot);
        const double ti = BraceWall(*J.Braces[Slot], false), s = Sine(J, Slot), Theta = J.Angles[Slot];
        const double bw = B.h / s + 5 * (tf + C.r);
        SetValue(R.BW[Slot], bw,
                 Format(B.Round ? "b{w} = d{%d}/sin(@q{%d}) + 5*(t{f}+r)" : "b{w} = h{%d}/sin(@q{%d}) + 5*(t{f}+r)", No,
                        No) +
                     Format(" = %s/sin(%s) + 5*(%s+%s) = %s", L(B.h), A(Theta), L(tf), L(C.r), L(bw)));
        const double Cap = 2 * ti + 10 * (tf + C.r);
        if (bw > Cap)
            SetValue(R.BW[Slot], Cap,
                     Format("b{w} = 2*t{%d} + 10*(t{f}+r)", No) +
                         Format(" = 2*%s + 10*(%s+%s) = %s", L(ti), L(tf), L(C.r), L(Cap)));
        const double b = R.BW[Slot].Value;
        const double N = C.fy0 * C.tw * b / s / gM5 * (B.Round ? Quarter : 1.0);
        const std::string Pre = B.Round ? "0.25*@p*" : "";
        SetResistance(R.ChordWebN[Slot], N,
                      Format("N{%d,Rd} = " + Pre + "[f{y0}*t{w}*b{w}/sin(@q{%d})]/@g{M5}", No, No) +
                          Format(" = " + Pre + "[%s*%s*%s/sin(%s)]/%s = %s", S(C.fy0), L(C.tw), L(b), A(Theta), P(gM5),
                                 F(N)),
                      Table);
        ++Count;
    });
    return Count;
}

uint8_t ChordWebMomentIH(const TTube& J, TResultsTube& R)
{
    if (J.JointType != jtY && J.JointType != jtT)
        return 0;
    const TChordI C = OwnChord(J);
    const double gM5 = J.GammaM5;
    uint8_t Count = 0;
    ForEachBrace(J.JointType, [&](uint8_t Slot, uint8_t No) {
        const TMember B = BraceMember(J, Slot);
        const double ti = BraceWall(*J.Braces[Slot], false), bw = R.BW[Slot].Value;
        const double Mrd = 0.5 * C.fy0 * C.tw * bw * (B.h - ti) / gM5;
        SetResistance(R.ChordWebM[Slot], Mrd,
                      Format(B.Round ? "M{%d,Rd} = 0.5*f{y0}*t{w}*b{w}*(d{%d}-t{%d}) /@g{M5}"
                                     : "M{%d,Rd} = 0.5*f{y0}*t{w}*b{w}*(h{%d}-t{%d}) /@g{M5}",
                             No, No, No) +
                          Format(" = 0.5*%s*%s*%s*(%s-%s) /%s = %s", S(C.fy0), L(C.tw), L(bw), L(B.h), L(ti), P(gM5),
                                 M(Mrd)),
                      MomentTable);
        ++Count;
    });
    return Count;
}

uint8_t ChordShearIH(const TTube& J, TResultsTube& R)
{
    const TProfile& Ch = *J.Chord;
    const TChordI C = OwnChord(J);
    const double A0 = Ch.SectionArea(), b0 = Ch.FlangeWidth, gM5 = J.GammaM5;
    const auto* EC3 = dynamic_cast<const TTubeEC3*>(&J);
    const double gM0 = EC3 ? EC3->GammaM0 : 1.0;

    // The shear force in the gap: θ1 slot 1, θ2 slot 0, θ3 slot 2.
    const double N1 = R.BraceNEd[1], N2 = R.BraceNEd[0], N3 = R.BraceNEd[2];
    double VEd = 0;
    std::string VLine;
    if (J.JointType == jtK) {
        VEd = std::max(std::fabs(N1 * Sine(J, 1)), std::fabs(N2 * Sine(J, 0)));
        VLine = Format("V{Ed} = max( |N{1,Ed}*sin(@q{1})|, |N{2,Ed}*sin(@q{2})| ) = max( |%s*sin(%s)|, |%s*sin(%s)| ) = %s",
                       F(N1), A(J.Angles[1]), F(N2), A(J.Angles[0]), F(VEd));
    }
    else if (J.JointType == jtN) {
        // The post's force without the sine of its angle.
        VEd = std::max(std::fabs(N2 * Sine(J, 0)), std::fabs(N3));
        VLine = Format("V{Ed} = max( |N{2,Ed}*sin(@q{2})|, |N{3,Ed}*sin(@q{3})| ) = max( |%s*sin(%s)|, |%s*sin(%s)| ) = %s",
                       F(N2), A(J.Angles[0]), F(N3), A(J.Angles[2]), F(VEd));
    }
    ForEachBrace(J.JointType, [&](uint8_t Slot, uint8_t) { SetValue(R.ShearForce[Slot], VEd, VLine); });
    if (!IsKN(J.JointType) || !(Overlap(R) < Tiny))
        return 0;

    const bool K = J.JointType == jtK;
    const double g = K ? J.Gap : J.Gap2;
    const bool Plates = J.VerticalReinforcement;
    const double Plate = Plates ? J.VerticalPlate->Length * J.VerticalPlate->Thickness : 0.0;
    uint8_t Count = 0;
    ForEachBrace(J.JointType, [&](uint8_t Slot, uint8_t No) {
        const bool Round = J.IsCircularBrace(Slot);
        if (Round)
            SetValue(R.Alpha, 0, "@a = 0.0");
        else {
            const double Alpha = std::sqrt(1 / (1 + 4 * g * g / (3 * C.tf * C.tf)));
            SetValue(R.Alpha, Alpha,
                     Format(K ? "@a = @Ö[ 1/(1+(4*g{^2})/(3*t{0}{^2})) ] = @Ö[ 1/(1+(4*(%s){^2})/(3*(%s){^2})) ] = %s"
                              : "@a = @Ö[ 1/(1+(4*g{2}{^2})/(3*t{f}{^2})) ] = @Ö[ 1/(1+(4*(%s){^2})/(3*(%s){^2})) ] = %s",
                            L(g), L(C.tf), P(Alpha)));
        }
        const double Alpha = R.Alpha.Value;
        const double Av = A0 - (2 - Alpha) * b0 * C.tf + (C.tw + 2 * C.r) * C.tf + Plate;
        SetValue(R.ShearArea[Slot], Av,
                 "A{v} =" +
                     Format("A{0}-(2-@a)*b{0}*t{f}+(t{w}+2*r)*t{f} = %s-(2-%s)*%s*%s+(%s+2*%s)*%s", Ar(A0), P(Alpha),
                            L(b0), L(C.tf), L(C.tw), L(C.r), L(C.tf)) +
                     (Plates ? "+l{vs}*t{pv}" : "") + Format(" = %s", Ar(Av)));
        const double Theta = J.Angles[Slot];
        const double N = C.fy0 * Av / (std::sqrt(3.0) * Sine(J, Slot)) / gM5 * (Round ? Quarter : 1.0);
        const std::string Pre = Round ? "0.25*@p*" : "";
        SetResistance(R.ChordShearN[Slot], N,
                      Format("N{%d,Rd} = " + Pre + "[(f{y0}*A{v})/(@Ö3*sin(@q{%d}))] /@g{M5}", No, No) +
                          Format(" = " + Pre + "[(%s*%s)/(@Ö3*sin(%s))]/%s = %s", S(C.fy0), Ar(Av), A(Theta), P(gM5),
                                 F(N)),
                      Table);
        // The shear resistance of the chord is a member resistance: γM0.
        const double Vpl = Av * (C.fy0 / std::sqrt(3.0)) / gM0;
        SetVariable(R.ShearResistance[Slot], Vpl,
                    Format("V{pl,Rd} = [A{v}*(f{y0}/@Ö3)]/@g{M0} = [%s*(%s/@Ö3)]/%s = %s", Ar(Av), S(C.fy0), P(gM0),
                           F(Vpl)));
        double N0 = 0;
        std::string Line;
        if (VEd < Vpl) {
            const double r = VEd / Vpl;
            N0 = ((A0 - Av) * C.fy0 + Av * C.fy0 * std::sqrt(1 - r * r)) / gM5;
            Line = "N{0,Rd} = [ (A{0}-A{v})*f{y0} + A{v}*f{y0}*@Ö[1-(V{Ed}/V{pl,Rd}){^2}] ]/@g{M5}" +
                   Format(" = [(%s-%s)*%s + %s*%s*@Ö[1-(%s/%s){^2}] ]/%s = %s", Ar(A0), Ar(Av), S(C.fy0), Ar(Av),
                          S(C.fy0), F(VEd), F(Vpl), P(gM5), F(N0));
        }
        else {
            N0 = std::max((A0 - Av) * C.fy0 / gM5, 1e-05);
            Line = "N{0,Rd} = [ (A{0}-A{v})*f{y0} ]/@g{M5}" +
                   Format(" = [ (%s-%s)*%s ]/%s = %s", Ar(A0), Ar(Av), S(C.fy0), P(gM5), F(N0));
        }
        SetResistance(R.ChordAxialN[Slot], N0, Line, Table);
        ++Count;
    });
    return Count;
}
