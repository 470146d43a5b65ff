#include "TubeChecksRHS.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "Numbers.h"
#include "SteelMaterial.h"
#include "TubeParameters.h"
#include "TubeSections.h"
#include "Unit.h"

namespace
{
constexpr double Pi = std::numbers::pi;
// π/4 of a circular brace.
constexpr double Quarter = 0.7853981633974483;
constexpr double Tiny = 1e-11;
constexpr double BetaLow = 0.84999999999;
constexpr double BetaHigh = 1.00000000001;
const std::string RoundHead = "0.25*@p*";

bool IsXYT(uint8_t Type) { return Type == jtX || Type == jtY || Type == jtT; }

double Sine(const TTube& J, uint8_t Slot) { return std::sin(J.Angles[Slot] * Pi / 180); }

double ChordYield(const TTube& J) { return YieldStrength(J.Chord->Material.get()); }

double ChordWall(const TTube& J) { return J.Chord->WallThickness(); }

// b0: the chord's height when it is turned, else its width.
double ChordWidth(const TTube& J)
{
    return IsTurnedRectangular(*J.Chord, J.ChordPosition) ? J.Chord->Height : J.Chord->FlangeWidth;
}

// The loaded chord face: the horizontal plate where there is one.
double FaceThickness(const TTube& J) { return J.HorizontalReinforcement ? J.HorizontalPlate->Thickness : ChordWall(J); }
std::string FaceName(const TTube& J) { return J.HorizontalReinforcement ? "t{ph}" : "t{0}"; }

// The side wall: the chord wall with the vertical plates where there are some.
double PlateWall(const TTube& J) { return J.VerticalReinforcement ? J.VerticalPlate->Thickness : 0.0; }

bool Overlapped(const TTube& J, const TResultsTube& R)
{
    return (J.JointType == jtK || J.JointType == jtN) && R.LambdaOv.Computed && R.LambdaOv.Value > Tiny;
}

void SetResistance(TTubeVariable& V, double Value, const std::string& Text, const char* Reference)
{
    SetVariable(V, Value, Text);
    V.SetReference(Reference);
}

std::string L(double v) { return Html(qLength, v); }
std::string S(double v) { return Html(qStress, v); }
std::string A(double v) { return Html(qAngle, v); }
std::string F(double v) { return Html(qForce, v); }
std::string P(double v) { return Html(qRatio, v); }

// The X, Y and T route of the width ratios above 0.85, whatever the section shapes: below it a
// joint of square members only takes the square chord-face form alone.
bool WideRoute(const TTube& J, double Beta) { return J.HasRectangularMember() || Beta > 0.85; }
} // namespace

uint8_t ChordFaceRHS(const TTube& J, TResultsTube& R)
{
    const double fy0 = ChordYield(J), t = FaceThickness(J), gM5 = J.GammaM5, Gamma = R.Gamma.Value;
    const std::string Tn = FaceName(J);
    uint8_t Count = 0;
    if (J.JointType == jtK || J.JointType == jtN) {
        if (Overlapped(J, R))
            return 0;
        ForEachBrace(J.JointType, [&](uint8_t Slot, uint8_t No) {
            const bool Round = J.IsCircularBrace(Slot);
            const double Beta = R.Beta[Slot].Value, kn = R.Kn[Slot].Value, s = Sine(J, Slot);
            const double N = 8.9 * Beta * kn * fy0 * t * t * std::sqrt(Gamma) / s / gM5 * (Round ? Quarter : 1.0);
            const std::string Pre = Round ? RoundHead : "";
            const std::string Text =
                Format("N{%d,Rd} = " + Pre + "[(8.9*@b*k{n}*f{y0}*" + Tn + "{^2}*@Ö@g)/sin(@q{%d})]/@g{M5}", No, No) +
                Format(" = " + Pre + "[(8.9*%s*%s*%s*(%s){^2}*@Ö%s)/sin(%s)]/%s = %s", P(Beta), P(kn), S(fy0), L(t),
                       P(Gamma), A(J.Angles[Slot]), P(gM5), F(N));
            SetResistance(R.ChordFaceN[Slot], N, Text, "7.11");
            ++Count;
        });
        return Count;
    }
    if (!IsXYT(J.JointType))
        return 0;
    ForEachBrace(J.JointType, [&](uint8_t Slot, uint8_t No) {
        const bool Round = J.IsCircularBrace(Slot);
        const double Beta = R.Beta[Slot].Value, kn = R.Kn[Slot].Value, s = Sine(J, Slot), Theta = J.Angles[Slot];
        const std::string Pre = Round ? RoundHead : "";
        const std::string NumbersPart = " = " + Pre + "[(%s*%s*(%s){^2})/((1-%s)*sin(%s))]*[2*%s/sin(%s) + 4*@Ö(1-%s)]/%s = %s";
        if (!WideRoute(J, Beta)) {
            // Square members only, β ≤ 0.85: the face formula with β in the place of η.
            const double N = kn * fy0 * t * t / ((1 - Beta) * s) * (2 * Beta / s + 4 * std::sqrt(1 - Beta)) / gM5 *
                             (Round ? Quarter : 1.0);
            const std::string Text =
                Format("N{%d,Rd} = " + Pre + "[(k{n}*f{y0}*" + Tn +
                           "{^2})/(1-@b)*sin(@q{%d})]*[2*@b/sin(@q{%d}) + 4*@Ö(1-@b)] /@g{M5}",
                       No, No, No) +
                Format(NumbersPart, P(kn), S(fy0), L(t), P(Beta), A(Theta), P(Beta), A(Theta), P(Beta), P(gM5), F(N));
            SetResistance(R.ChordFaceN[Slot], N, Text, "7.10");
            ++Count;
            return;
        }
        // Wider braces are held at β = 0.85; the side wall and the transition cover the rest.
        const bool Capped = Beta > 0.85;
        const double Bc = Capped ? 0.85 : Beta;
        // A round brace without a plate: η and β are the same ratio.
        const bool BetaForEta = Round && !J.HorizontalReinforcement;
        const double Eta = BetaForEta ? Bc : R.Eta[Slot].Value;
        const double N =
            kn * fy0 * t * t / ((1 - Bc) * s) * (2 * Eta / s + 4 * std::sqrt(1 - Bc)) / gM5 * (Round ? Quarter : 1.0);
        const std::string Head = Capped ? Format("N{%d,Rd(@b=0.85)} = ", No) : Format("N{%d,Rd} = ", No);
        const std::string Text =
            Head +
            Format(Pre + "[(k{n}*f{y0}*" + Tn + "{^2})/(1-@b)*sin(@q{%d})]*[2*" + (BetaForEta ? "@b" : "@h") +
                       "/sin(@q{%d}) + 4*@Ö(1-@b)] /@g{M5}",
                   No, No) +
            Format(NumbersPart, P(kn), S(fy0), L(t), P(Bc), A(Theta), P(Eta), A(Theta), P(Bc), P(gM5), F(N));
        SetResistance(R.ChordFaceN[Slot], N, Text, "7.11");
        ++Count;
    });
    return Count;
}

uint8_t PunchingShearRHS(const TTube& J, TResultsTube& R)
{
    const bool KN = J.JointType == jtK || J.JointType == jtN;
    if ((!KN && !IsXYT(J.JointType)) || Overlapped(J, R))
        return 0;
    const double fy0 = ChordYield(J), t = FaceThickness(J), gM5 = J.GammaM5;
    const double BetaMax = 1 - 1 / R.Gamma.Value;
    const std::string Tn = FaceName(J);
    uint8_t Count = 0;
    ForEachBrace(J.JointType, [&](uint8_t Slot, uint8_t No) {
        const double Beta = R.Beta[Slot].Value;
        if (Beta > BetaMax || (!KN && Beta < BetaLow))
            return;
        const TMember M = BraceMember(J, Slot);
        const double s = Sine(J, Slot), Theta = J.Angles[Slot], bep = R.BEP[Slot].Value;
        const std::string Pre = M.Round ? RoundHead : "";
        const std::string h = M.Round ? "d" : "h";
        const double Factor = M.Round ? Quarter : 1.0;
        std::string Text;
        double N = 0;
        if (KN) {
            N = fy0 * t / (std::sqrt(3.0) * s) * (2 * M.h / s + M.b + bep) / gM5 * Factor;
            const std::string b = M.Round ? "d" : "b";
            // The numbers part keeps the bracket of the symbolic part open, as the report has it.
            Text = Format("N{%d,Rd} = " + Pre + "f{y0}*" + Tn + "/(@Ö3*sin(@q{%d}))*[2*" + h + "{%d}/sin(@q{%d})+" + b +
                              "{%d}+b{e,p}]/@g{M5}",
                          No, No, No, No, No) +
                   Format(" = " + Pre + "%s*%s/(@Ö3*sin(%s)*[2*%s/sin(%s)+%s+%s]/%s = %s", S(fy0), L(t), A(Theta),
                          L(M.h), A(Theta), L(M.b), L(bep), P(gM5), F(N));
        }
        else {
            N = fy0 * t / (std::sqrt(3.0) * s) * (2 * M.h / s + 2 * bep) / gM5 * Factor;
            Text = Format("N{%d,Rd} = " + Pre + "(f{y0}*" + Tn + ")/(@Ö3*sin(@q{%d}))*[2*" + h +
                              "{%d}/sin(@q{%d})+2*b{e,p}]/@g{M5}",
                          No, No, No, No) +
                   Format(" = (%s*%s)/(@Ö3*sin(%s)*[2*%s/sin(%s)+2*%s]/%s = %s", S(fy0), L(t), A(Theta), L(M.h),
                          A(Theta), L(bep), P(gM5), F(N));
        }
        SetResistance(R.PunchingN[Slot], N, Text, KN ? "7.12" : "7.11");
        ++Count;
    });
    return Count;
}

uint8_t BraceFailureRHS(const TTube& J, TResultsTube& R)
{
    const bool KN = J.JointType == jtK || J.JointType == jtN;
    if (KN && Overlapped(J, R))
        return OverlapBraceFailureRHS(J, R);
    if (!KN && !IsXYT(J.JointType))
        return 0;
    if (KN && !J.HasRectangularMember())
        return 0;
    const double gM5 = J.GammaM5;
    uint8_t Count = 0;
    ForEachBrace(J.JointType, [&](uint8_t Slot, uint8_t No) {
        const double Beta = R.Beta[Slot].Value;
        if (!KN && (Beta < BetaLow || !WideRoute(J, Beta)))
            return;
        const TMember M = BraceMember(J, Slot);
        const double beff = R.BEff[Slot].Value;
        const double N = M.fy * M.t * (2 * M.h - 4 * M.t + 2 * beff) / gM5 * (M.Round ? Quarter : 1.0);
        const std::string Pre = M.Round ? RoundHead : "";
        const std::string h = M.Round ? "d" : "h";
        const std::string Text =
            Format("N{%d,Rd} = " + Pre + "f{y%d}*t{%d}*(2*" + h + "{%d}-4*t{%d} + 2*b{eff})/@g{M5}", No, No, No, No, No) +
            Format(" = " + Pre + "%s*%s*(2*%s-4*%s+2*%s)/%s = %s", S(M.fy), L(M.t), L(M.h), L(M.t), L(beff), P(gM5),
                   F(N));
        SetResistance(R.BraceFailureN[Slot], N, Text, "7.10");
        ++Count;
    });
    return Count;
}

uint8_t OverlapBraceFailureRHS(const TTube& J, TResultsTube& R)
{
    // The overlapping brace i and the overlapped j; brace 2's flag wins in a K joint.
    const TOverlapPair Pair = OverlapPair(J);
    const uint8_t i = Pair.i, j = Pair.j;
    const TMember I = BraceMember(J, i);
    const double Lov = R.LambdaOv.Value, gM5 = J.GammaM5;
    const uint8_t Ni = I.Number;
    for (uint8_t s : {i, j}) {
        const bool Round = J.IsCircularBrace(s);
        const double beff = R.BEff[s].Value, beov = R.BEOv[s].Value;
        double N = 0;
        std::string Row;
        if (Lov < 50) {
            N = I.fy * I.t * (beff + beov + 2 * I.h * (Lov / 50) - 4 * I.t) / gM5;
            Row = Format(Round ? "0.25*@p*f{y%d}*t{%d} * [b{eff}+b{e,ov} + 2*d{%d} * (@l{ov}/50) - 4*t{%d}] /@g{M5}"
                               : "f{y%d}*t{%d} * [b{eff}+b{e,ov} + 2*h{%d} * (@l{ov}/50) - 4*t{%d}] /@g{M5}",
                         Ni, Ni, Ni, Ni);
        }
        else if (Lov < 80) {
            N = I.fy * I.t * (beff + beov + 2 * I.h - 4 * I.t) / gM5;
            Row = Format(Round ? "0.25*@p*f{y%d}*t{%d}* [b{eff} + b{e,ov} + 2*d{%d}-4*t{%d}] /@g{M5}"
                               : "f{y%d}*t{%d}* [b{eff} + b{e,ov} + 2*h{%d}-4*t{%d}] /@g{M5}",
                         Ni, Ni, Ni, Ni);
        }
        else {
            N = I.fy * I.t * (I.b + beov + 2 * I.h - 4 * I.t) / gM5;
            Row = Format(Round ? "0.25*@p*f{y%d}*t{%d} * [d{%d}+b{e,ov}+ 2*d{%d}-4*t{%d}] /@g{M5}"
                               : "f{y%d}*t{%d}* [b{%d}+b{e,ov} + 2*h{%d}-4*t{%d}] /@g{M5}",
                         Ni, Ni, Ni, Ni, Ni);
        }
        if (Round)
            N *= Quarter;
        // The numbers part of each row as the report prints it.
        std::string Numbers;
        if (Lov < 50)
            Numbers = Format(" = %s*%s * [%s+%s + 2*%s * (%s/50) - 4*%s] /%s = %s", S(I.fy), L(I.t), L(beff), L(beov),
                             L(I.h), P(Lov), L(I.t), P(gM5), F(N));
        else if (Lov < 80)
            Numbers = Format(std::string(Round ? " = 0.25*@p*" : " = ") + "%s*%s* [%s + %s + 2*%s-4*%s] /%s = %s", S(I.fy),
                             L(I.t), L(beff), L(beov), L(I.h), L(I.t), P(gM5), F(N));
        else
            Numbers = Format(std::string(Round ? " = 0.25*@p*" : " = ") + "%s*%s * [%s+%s+ 2*%s-4*%s] /%s = %s", S(I.fy),
                             L(I.t), L(I.b), L(beov), L(I.h), L(I.t), P(gM5), F(N));
        const uint8_t Ns = BraceNumber(s);
        const std::string Head = s == j ? Format("N{%d,Rd} = N{%d,Rd} = ", Ns, Ni) : Format("N{%d,Rd} = ", Ns);
        SetResistance(R.BraceFailureN[s], N, Head + Row + Numbers, "7.10");
    }
    LimitOverlappedBrace(J, R, Pair);
    return 2;
}

uint8_t BraceFailureMomentRHS(const TTube& J, TResultsTube& R)
{
    if (J.JointType != jtX && J.JointType != jtT)
        return 0;
    const double gM5 = J.GammaM5;
    uint8_t Count = 0;
    ForEachBrace(J.JointType, [&](uint8_t Slot, uint8_t No) {
        const double Beta = R.Beta[Slot].Value;
        if (Beta < BetaLow || Beta > BetaHigh)
            return;
        const TMember M = BraceMember(J, Slot);
        // A turned brace bends about its weak axis.
        const double Wpl = PlasticModulusInPlane(*J.Braces[Slot], J.BracePosition(Slot));
        const double beff = R.BEff[Slot].Value;
        const double Mrd = M.fy * (Wpl - (1 - beff / M.b) * M.b * (M.h - M.t) * M.t) / gM5;
        const std::string Text =
            Format(M.Round ? "M{%d,Rd} = f{y%d}*(W{pl,%d}-(1-b{eff}/d{%d})*d{%d}*(d{%d}-t{%d})*t{%d}) / @g{M5}"
                           : "M{%d,Rd} = f{y%d}*(W{pl,%d}-(1-b{eff}/b{%d})*b{%d}*(h{%d}-t{%d})*t{%d}) / @g{M5}",
                   No, No, No, No, No, No, No, No) +
            Format(" = %s*(%s-(1-%s/%s)*%s*(%s-%s)*%s) / %s = %s", S(M.fy), Html(qModulus, Wpl), L(beff), L(M.b),
                   L(M.b), L(M.h), L(M.t), L(M.t), P(gM5), Html(qMoment, Mrd));
        SetResistance(R.BraceFailureM[Slot], Mrd, Text, "7.14");
        ++Count;
    });
    return Count;
}

uint8_t ChordFaceMomentRHS(const TTube& J, TResultsTube& R)
{
    if (!IsXYT(J.JointType))
        return 0;
    // The chord's own wall, also under a horizontal plate.
    const double fy0 = ChordYield(J), t0 = ChordWall(J), gM5 = J.GammaM5;
    uint8_t Count = 0;
    ForEachBrace(J.JointType, [&](uint8_t Slot, uint8_t No) {
        const double Beta = R.Beta[Slot].Value;
        if (Beta > 0.85)
            return;
        const TMember M = BraceMember(J, Slot);
        const double kn = R.Kn[Slot].Value, Eta = R.Eta[Slot].Value;
        const double Mrd =
            kn * fy0 * t0 * t0 * M.h * (1 / (2 * Eta) + 2 / std::sqrt(1 - Beta) + Eta / (1 - Beta)) / gM5;
        const std::string Text =
            Format(std::string("M{%d,Rd} = k{n}*f{y0}*t{0}{^2}*") + (M.Round ? "d" : "h") +
                       "{%d}*[1/(2*@h) + 2/@Ö[1-@b] + @h/(1-@b)] / @g{M5}",
                   No, No) +
            Format(" = %s*%s*(%s){^2}*%s*[1/(2*%s) + 2/@Ö[1-%s] + %s/(1-%s)] / %s = %s", P(kn), S(fy0), L(t0), L(M.h),
                   P(Eta), P(Beta), P(Eta), P(Beta), P(gM5), Html(qMoment, Mrd));
        SetResistance(R.ChordFaceM[Slot], Mrd, Text, "7.14");
        ++Count;
    });
    return Count;
}

uint8_t SideWallMomentRHS(const TTube& J, TResultsTube& R)
{
    if (J.JointType != jtX && J.JointType != jtT)
        return 0;
    const double fy0 = ChordYield(J), t0 = ChordWall(J), gM5 = J.GammaM5;
    const bool X = J.JointType == jtX;
    const double fyk = X ? 0.8 * fy0 : fy0;
    uint8_t Count = 0;
    ForEachBrace(J.JointType, [&](uint8_t Slot, uint8_t No) {
        const double Beta = R.Beta[Slot].Value;
        if (Beta < BetaLow || Beta > BetaHigh)
            return;
        const TMember M = BraceMember(J, Slot);
        const double Mrd = 0.5 * fyk * t0 * (M.h + 5 * t0) * (M.h + 5 * t0) / gM5;
        const std::string Pre = X ? "0.5*0.8*" : "0.5*";
        const std::string Text =
            Format("M{%d,Rd} = " + Pre + "f{y0}*t{0}*(" + (M.Round ? "d" : "h") + "{%d}+5*t{0}){^2} /@g{M5}", No, No) +
            Format(" = " + Pre + "%s*%s*(%s+5*%s){^2}/%s = %s", S(fy0), L(t0), L(M.h), L(t0), P(gM5), Html(qMoment, Mrd));
        SetResistance(R.SideWallM[Slot], Mrd, Text, "7.14");
        ++Count;
    });
    return Count;
}

uint8_t SideWallRHS(const TTube& J, TResultsTube& R)
{
    if (!IsXYT(J.JointType))
        return 0;
    const double fy0 = ChordYield(J), t0 = ChordWall(J), tpv = PlateWall(J), tw = t0 + tpv, gM5 = J.GammaM5;
    const double h0 = J.ChordDepth(), E = J.Chord->Material->E;
    const bool Plates = J.VerticalReinforcement;
    uint8_t Count = 0;
    ForEachBrace(J.JointType, [&](uint8_t Slot, uint8_t No) {
        R.SideWallPhi[Slot].Value = 0;
        R.SideWallLambda[Slot].Value = 1.0;
        R.SideWallChi[Slot].Value = 1.0;
        TTubeVariable& Fb = R.SideWallFb[Slot];
        Fb.Value = fy0;
        Fb.Text = Format("f{b} = f{y0} = %s", S(fy0));
        const double Beta = R.Beta[Slot].Value;
        if (0.85 >= Beta)
            return;
        const TMember M = BraceMember(J, Slot);
        const double s = Sine(J, Slot), Theta = J.Angles[Slot];
        const bool Compressed = R.BraceNEd[Slot] < -Tiny;
        if (Compressed) {
            const double Lambda = 3.46 * (h0 / tw - 2) * std::sqrt(1 / s) / (Pi * std::sqrt(E / fy0));
            SetVariable(R.SideWallLambda[Slot], Lambda,
                        Plates ? Format("@l = [3.46*(h{0}/(t{0}+t{pv})-2)*@Ö(1/sin(@q{%d}))]/[@p*@Ö(E/f{y0})]", No) +
                                     Format(" = [3.46*(%s/(%s+%s)-2)*@Ö(1/sin(%s))]/[@p*@Ö(%s/%s)] = %s", L(h0), L(t0),
                                            L(tpv), A(Theta), S(E), S(fy0), P(Lambda))
                               : Format("@l = [3.46*(h{0}/t{0}-2)*@Ö(1/sin(@q{%d}))]/[@p*@Ö(E/f{y0})]", No) +
                                     Format(" = [3.46*(%s/%s-2)*@Ö(1/sin(%s))]/[@p*@Ö(%s/%s)] = %s", L(h0), L(t0),
                                            A(Theta), S(E), S(fy0), P(Lambda)));
            const double Alpha1 = std::fabs(fy0 - 460) < Tiny ? 0.13 : 0.21;
            for (const double Alpha : {Alpha1, 0.49}) {
                const double Phi = 0.5 * (1 + Alpha * (Lambda - 0.2) + Lambda * Lambda);
                SetVariable(R.SideWallPhi[Slot], Phi,
                            Format("@F = 0.5*[1+@a*(@l-0.2)+@l{^2}] = 0.5*[1+%s*(%s-0.2)+(%s){^2}] = %s", P(Alpha),
                                   P(Lambda), P(Lambda), P(Phi)));
                const double Chi = 1 / (Phi + std::sqrt(Phi * Phi - Lambda * Lambda));
                if (R.SideWallChi[Slot].Value > Chi)
                    SetVariable(R.SideWallChi[Slot], Chi,
                                Format("@c = 1/( @F + @Ö[@F{^2}-@l{^2}] = 1/( %s + @Ö[(%s){^2}-(%s){^2}] ) = %s", P(Phi),
                                       P(Phi), P(Lambda), P(Chi)));
            }
            const double Chi = R.SideWallChi[Slot].Value;
            Fb.Value = Chi * fy0;
            Fb.Text = Format("f{b} = @c*f{y0} = %s*%s = %s", P(Chi), S(fy0), S(Fb.Value));
            if (J.JointType == jtX) {
                Fb.Value = 0.8 * Chi * fy0 * s;
                Fb.Text = Format("f{b} = 0.8*@c*f{y0}*sin(@q{%d}) = 0.8*%s*%s*sin(%s) = %s", No, P(Chi), S(fy0),
                                 A(Theta), S(Fb.Value));
            }
        }
        // The wall of the chord under its axial stress carries k_n as the face does.
        const double kn = R.Kn[Slot].Value, fb = Fb.Value;
        const double N = kn * fb * tw / s * (2 * M.h / s + 10 * tw) / gM5 * (M.Round ? Quarter : 1.0);
        const std::string Pre = M.Round ? RoundHead : "";
        const std::string h = M.Round ? "d" : "h";
        std::string Text = Format("N{%d,Rd(@b=1.0)} = ", No) + Pre;
        if (Plates)
            Text += Format("[(k{n}*f{b}*(t{0}+t{pv}))/sin(@q{%d})]*[(2*" + h +
                               "{%d})/sin(@q{%d}) + 10*(t{0}+t{pv})] /@g{M5}",
                           No, No, No) +
                    Format(" = " + Pre + "[(%s*%s*(%s+%s))/sin(%s)]*[(2*%s)/sin(%s) + 10*(%s+%s)] /%s = %s", P(kn), S(fb),
                           L(t0), L(tpv), A(Theta), L(M.h), A(Theta), L(t0), L(tpv), P(gM5), F(N));
        else
            Text += Format("[(k{n}*f{b}*t{0})/sin(@q{%d})]*[(2*" + h + "{%d})/sin(@q{%d}) + 10*t{0}] /@g{M5}", No, No, No) +
                    Format(" = " + Pre + "[(%s*%s*%s)/sin(%s)]*[(2*%s)/sin(%s) + 10*%s] /%s = %s", P(kn), S(fb), L(t0),
                           A(Theta), L(M.h), A(Theta), L(t0), P(gM5), F(N));
        SetResistance(R.SideWallN[Slot], N, Text, "7.11");
        ++Count;
    });
    return Count;
}

namespace
{
void SetValue(TTubeVariable& V, double Value, const std::string& Text)
{
    V.Value = Value;
    V.Text = Text;
}
} // namespace

uint8_t ChordShearRHS(const TTube& J, TResultsTube& R)
{
    const double fy0 = ChordYield(J), t0 = ChordWall(J), tpv = PlateWall(J), tw = t0 + tpv, gM5 = J.GammaM5;
    const double h0 = J.ChordDepth(), b0 = ChordWidth(J), A0 = J.Chord->SectionArea();
    const auto* EC3 = dynamic_cast<const TTubeEC3*>(&J);
    const double gM0 = EC3 ? EC3->GammaM0 : 1.0;
    const bool Plates = J.VerticalReinforcement;
    SetValue(R.Alpha, 0, Format("@a = %s", P(0)));

    // The shear force in the gap: θ1 slot 1, θ2 slot 0, θ3 slot 2.
    const double N1 = R.BraceNEd[1], N2 = R.BraceNEd[0], N3 = R.BraceNEd[2];
    const double s1 = Sine(J, 1), s2 = Sine(J, 0), s3 = Sine(J, 2);
    double VEd = 0;
    std::string VLine;
    switch (J.JointType) {
    case jtK:
        VEd = std::max(std::fabs(N1 * s1), std::fabs(N2 * s2));
        VLine = Format("V{Ed} = max( |N{1,Ed}*sin(@q{1})|, |N{2,Ed}*sin(@q{2})| ) = max( |%s*sin(%s)|, |%s*sin(%s)| ) = %s",
                       F(N1), A(J.Angles[1]), F(N2), A(J.Angles[0]), F(VEd));
        break;
    case jtN:
        // The post's force without the sine of its angle.
        VEd = std::max(std::fabs(N2 * s2), std::fabs(N3));
        VLine = Format("V{Ed} = max( |N{2,Ed}*sin(@q{2})|, |N{3,Ed}*sin(@q{3})| ) = max( |%s*sin(%s)|, |%s*sin(%s)| ) = %s",
                       F(N2), A(J.Angles[0]), F(N3), A(J.Angles[2]), F(VEd));
        break;
    case jtY:
        VEd = std::fabs(N2 * s2);
        VLine = Format("V{Ed} = |N{2,Ed}*sin(@q{2})| = |%s*sin(%s)| = %s", F(N2), A(J.Angles[0]), F(VEd));
        break;
    case jtT:
        VEd = std::fabs(N3 * s3);
        VLine = Format("V{Ed} = |N{3,Ed}*sin(@q{3})| = |%s*sin(%s)| = %s", F(N3), A(J.Angles[2]), F(VEd));
        break;
    default:
        break;
    }
    ForEachBrace(J.JointType, [&](uint8_t Slot, uint8_t) { SetValue(R.ShearForce[Slot], VEd, VLine); });

    const bool KN = J.JointType == jtK || J.JointType == jtN;
    if ((!KN && !IsXYT(J.JointType)) || (KN && Overlapped(J, R)))
        return 0;
    uint8_t Count = 0;
    bool Stopped = false;
    ForEachBrace(J.JointType, [&](uint8_t Slot, uint8_t No) {
        if (Stopped)
            return;
        const double Beta = R.Beta[Slot].Value, Theta = J.Angles[Slot], s = Sine(J, Slot);
        double Av = 0;
        if (KN) {
            if (J.IsCircularBrace(Slot))
                // A round brace takes no share of the chord flange.
                SetValue(R.Alpha, 0, Format("@a = %s", P(0)));
            else {
                const bool K = J.JointType == jtK;
                const double g = K ? J.Gap : J.Gap2;
                const double Alpha = std::sqrt(1 / (1 + 4 * g * g / (3 * tw * tw)));
                std::string Line;
                if (Plates)
                    Line = Format(K ? "@a = @Ö[ 1/(1+(4*g{^2})/(3*(t{0}+t{pv}){^2})) ] = @Ö[ 1/(1+(4*(%s){^2})/(3*(%s+%s){^2})) ] = %s"
                                    : "@a = @Ö[ 1/(1+(4*g{2}{^2})/(3*(t{0}+{tpv}){^2})) ] = @Ö[ 1/(1+(4*(%s){^2})/(3*(%s+%s){^2})) ] = %s",
                                  L(g), L(t0), L(tpv), P(Alpha));
                else
                    Line = Format(K ? "@a = @Ö[ 1/(1+(4*g{^2})/(3*t{0}{^2})) ] = @Ö[ 1/(1+(4*(%s){^2})/(3*(%s){^2})) ] = %s"
                                    : "@a = @Ö[ 1/(1+(4*g{2}{^2})/(3*t{0}{^2})) ] = @Ö[ 1/(1+(4*(%s){^2})/(3*(%s){^2})) ] = %s",
                                  L(g), L(t0), P(Alpha));
                SetValue(R.Alpha, Alpha, Line);
            }
            const double Alpha = R.Alpha.Value;
            Av = (2 * h0 + Alpha * b0) * tw;
            SetValue(R.ShearArea[Slot], Av,
                     Plates ? Format("A{v} = (2*h{0} + @a*b{0})*(t{0}+t{pv}) = (2*%s + %s*%s)*(%s+%s) = %s", L(h0), P(Alpha),
                                     L(b0), L(t0), L(tpv), Html(qArea, Av))
                            : Format("A{v} = (2*h{0} + @a*b{0})*t{0} = (2*%s + %s*%s)*%s = %s", L(h0), P(Alpha), L(b0),
                                     L(t0), Html(qArea, Av)));
        }
        else {
            if ((J.JointType != jtX && Beta < 0.85) || (J.JointType == jtX && Theta > 90)) {
                Stopped = true;
                return;
            }
            Av = 2 * h0 * tw;
            SetValue(R.ShearArea[Slot], Av,
                     Plates ? Format("A{v} = 2*h{0}*(t{0}+t{pv}) = 2*%s*(%s+%s) = %s", L(h0), L(t0), L(tpv), Html(qArea, Av))
                            : Format("A{v} = 2*h{0}*t{0} = 2*%s*%s = %s", L(h0), L(t0), Html(qArea, Av)));
        }
        const double N = fy0 * Av / (std::sqrt(3.0) * s) / gM5;
        SetResistance(R.ChordShearN[Slot], N,
                      Format("N{%d,Rd} = f{y0}*A{v}/[@Ö3*sin(@q{%d})] / @g{M5}", No, No) +
                          Format(" = %s*%s/[@Ö3*sin(%s)] / %s = %s", S(fy0), Html(qArea, Av), A(Theta), P(gM5), F(N)),
                      "7.10");
        // The shear resistance of the chord is a member resistance: γM0.
        const double Vpl = Av * (fy0 / std::sqrt(3.0)) / gM0;
        SetVariable(R.ShearResistance[Slot], Vpl,
                    Format("V{pl,Rd} = [A{v}*(f{y0}/@Ö3)]/@g{M0} = [%s*(%s/@Ö3)]/%s = %s", Html(qArea, Av), S(fy0),
                           P(gM0), F(Vpl)));
        SetValue(R.ShearForce[Slot], VEd, VLine);
        double N0 = 0;
        std::string Line;
        if (VEd >= Vpl) {
            N0 = std::max(1e-5, (A0 - Av) * fy0 / gM5);
            Line = Format("N{0%d,Rd} = [ (A{0}-A{v})*f{y0} ]/@g{M5}", No) +
                   Format(" = [ (%s-%s)*%s ]/%s = %s", Html(qArea, A0), Html(qArea, Av), S(fy0), P(gM5), F(N0));
        }
        else {
            const double r = VEd / Vpl;
            N0 = ((A0 - Av) * fy0 + Av * fy0 * std::sqrt(1 - r * r)) / gM5;
            Line = Format("N{0%d,Rd} = [ (A{0}-A{v})*f{y0} + A{v}*f{y0}*@Ö[1-(V{Ed}/V{pl,Rd}){^2}] ]/@g{M5}", No) +
                   Format(" = [ (%s-%s)*%s + %s*%s*@Ö[1-(%s/%s){^2}] ]/%s = %s", Html(qArea, A0), Html(qArea, Av), S(fy0),
                          Html(qArea, Av), S(fy0), F(VEd), F(Vpl), P(gM5), F(N0));
        }
        SetResistance(R.ChordAxialN[Slot], N0, Line, "7.12");
        ++Count;
    });
    return Count;
}

double TransitionValue(double Beta, double N085, double N1) { return N085 + (N1 - N085) * (Beta - 0.85) / 0.15; }

void TransitionRHS(const TTube& J, TResultsTube& R)
{
    if (!IsXYT(J.JointType))
        return;
    ForEachBrace(J.JointType, [&](uint8_t Slot, uint8_t No) {
        const double Beta = R.Beta[Slot].Value;
        const TTubeVariable &Face = R.ChordFaceN[Slot], &Shear = R.ChordShearN[Slot], &Wall = R.SideWallN[Slot];
        // Outside (0.85, 1.0) the line would be an extrapolation, and without its three ends no line.
        if (!(Beta > 0.85 && Beta < 1.0) || !Face.Computed || !Shear.Computed || !Wall.Computed)
            return;
        const double N085 = Face.Value, N1 = std::min(Shear.Value, Wall.Value);
        const double N = TransitionValue(Beta, N085, N1);
        SetResistance(R.TransitionN[Slot], N,
                      Format("N{%d,Rd} = [min(N{%d,Rd(*)};(N{%d,Rd(@b=1.0)})-N{%d,Rd(@b=0.85)})*(@b-0.85)]/0.15 + "
                             "N{%d,Rd(@b=0.85)}",
                             No, No, No, No, No) +
                          Format(" = [(min(%s;%s)-%s)*(%s-0.85)]/0.15 + %s = %s", F(Shear.Value), F(Wall.Value), F(N085),
                                 P(Beta), F(N085), F(N)),
                      "7.11  (2)");
    });
}
