#include "TubeChecksCHS.h"

#include <cmath>
#include <numbers>
#include <string>

#include "Numbers.h"
#include "TubeParameters.h"
#include "Unit.h"

namespace
{
constexpr double Pi = std::numbers::pi;

double Sine(const TTube& J, uint8_t Slot) { return std::sin(J.Angles[Slot] * Pi / 180); }

// The chord wall in every check: a rolled tube's tf, whatever tw its row holds.
double Wall(const TTube& J) { return J.Chord->WallThickness(); }

// "d" for a round brace, "h" for any other.
std::string Dim(const TTube& J, uint8_t Slot) { return J.IsCircularBrace(Slot) ? "d" : "h"; }

void SetResistance(TTubeVariable& V, double Value, const std::string& Text, const char* Reference)
{
    SetVariable(V, Value, Text);
    V.SetReference(Reference);
}

// The limit d_i ≤ d0 − 2t0 of both punching checks, in the condition record; whether it holds.
bool PunchingLimit(const TTube& J, TTubeVariable& V, uint8_t Slot, uint8_t Number)
{
    const double di = J.Braces[Slot]->Height;
    const double Inner = J.Chord->Height - 2 * Wall(J);
    TCondition& C = V.Condition;
    C.IsSet = true;
    C.Left.Value = di;
    C.Left.Text = Format("d{%d}", Number);
    C.Right.Value = Inner;
    C.Right.Text = "d{0}-2*t{0}";
    C.Relation = relLess;
    return di <= Inner;
}

bool Overlapped(const TTube& J, const TResultsTube& R)
{
    return (J.JointType == jtK || J.JointType == jtN) && R.LambdaOv.Computed && R.LambdaOv.Value > 1e-11;
}
} // namespace

uint8_t ChordFaceGapKN(const TTube& J, TResultsTube& R, uint8_t a)
{
    const double fy0 = YieldStrength(J.Chord->Material.get());
    const double d0 = J.Chord->Height, t0 = Wall(J), gM5 = J.GammaM5;
    const double kp = R.Kp[a].Value, kg = R.Kg.Value;
    const double da = J.Braces[a]->Height;
    const double Na = kg * kp * fy0 * t0 * t0 / Sine(J, a) * (1.8 + 10.2 * da / d0) / gM5;
    const int No = BraceNumber(a);
    const std::string Symbolic =
        Format("[k{p}*k{g}*f{y0}*t{0}{^2}/sin(@q{%d})]*(1.8 +10.2*" + Dim(J, a) + "{%d}/d{0}) /@g{M5}", No, No);
    const std::string Numbers =
        Format("[%s*%s*%s*(%s){^2}/sin(%s)]*(1.8+10.2*%s/%s)/%s", Html(qRatio, kp), Html(qRatio, kg),
               Html(qStress, fy0), Html(qLength, t0), Html(qAngle, J.Angles[a]), Html(qLength, da), Html(qLength, d0),
               Html(qRatio, gM5));
    SetResistance(R.ChordFaceN[a], Na, Format("N{%d,Rd} = %s = %s = %s", No, Symbolic, Numbers, Html(qForce, Na)), "7.2");

    const uint8_t j = J.JointType == jtN ? (a == 0 ? 2 : 0) : (a == 0 ? 1 : 0);
    const int Nj = BraceNumber(j);
    const double Value = Sine(J, a) / Sine(J, j) * Na;
    SetResistance(R.ChordFaceN[j], Value,
                  Format("N{%d,Rd}=[sin(@q{%d})/sin(@q{%d})]*N{%d,Rd} = [sin(@q{%d})/sin(@q{%d})]*%s = "
                         "[sin(%s)/sin(%s)]*%s = %s",
                         Nj, No, Nj, No, No, Nj, Symbolic, Html(qAngle, J.Angles[a]), Html(qAngle, J.Angles[j]),
                         Numbers, Html(qForce, Value)),
                  "7.2");
    return 2;
}

uint8_t ChordFaceCHS(const TTube& J, TResultsTube& R)
{
    if (J.JointType == jtK)
        return ChordFaceGapKN(J, R, R.BraceNEd[1] < 1e-10 ? 1 : 0);
    if (J.JointType == jtN)
        return ChordFaceGapKN(J, R, R.BraceNEd[2] < 1e-10 ? 2 : 0);

    const double fy0 = YieldStrength(J.Chord->Material.get());
    const double t0 = Wall(J), gM5 = J.GammaM5, Gamma = R.Gamma.Value;
    uint8_t Count = 0;
    ForEachBrace(J.JointType, [&](uint8_t Slot, uint8_t No) {
        const double kp = R.Kp[Slot].Value, Beta = R.Beta[Slot].Value, Theta = J.Angles[Slot];
        if (J.JointType == jtX) {
            const double N = kp * fy0 * t0 * t0 / Sine(J, Slot) * 5.2 / (1 - 0.81 * Beta) / gM5;
            SetResistance(R.ChordFaceN[Slot], N,
                          Format("N{%d,Rd}= k{p}*f{y0}*t{0}{^2}/sin(@q{%d}) * 5.2/(1-0.81*@b) /@g{M5} = "
                                 "%s*%s*(%s){^2}/sin(%s) * 5.2/(1-0.81*%s) /%s = %s",
                                 No, No, Html(qRatio, kp), Html(qStress, fy0), Html(qLength, t0), Html(qAngle, Theta),
                                 Html(qRatio, Beta), Html(qRatio, gM5), Html(qForce, N)),
                          "7.2");
        }
        else {
            const double N = std::pow(Gamma, 0.2) * kp * fy0 * t0 * t0 / Sine(J, Slot) * (2.8 + 14.2 * Beta * Beta) / gM5;
            SetResistance(R.ChordFaceN[Slot], N,
                          Format("N{%d,Rd} = [@g{^0.2}*k{p}*f{y0}*t{0}{^2}/sin(@q{%d})] * (2.8 + 14.2*@b{^2}) /@g{M5}"
                                 " = [(%s){^0.2}*%s*%s*(%s){^2}/sin(%s)] * (2.8 + 14.2*%s) /%s = %s",
                                 No, No, Html(qRatio, Gamma), Html(qRatio, kp), Html(qStress, fy0), Html(qLength, t0),
                                 Html(qAngle, Theta), Html(qRatio, Beta * Beta), Html(qRatio, gM5), Html(qForce, N)),
                          "7.2");
        }
        ++Count;
    });
    return Count;
}

uint8_t ChordFaceMomentCHS(const TTube& J, TResultsTube& R)
{
    if (J.JointType != jtX && J.JointType != jtY && J.JointType != jtT)
        return 0;
    const double fy0 = YieldStrength(J.Chord->Material.get());
    const double t0 = Wall(J), gM5 = J.GammaM5, Gamma = R.Gamma.Value;
    uint8_t Count = 0;
    ForEachBrace(J.JointType, [&](uint8_t Slot, uint8_t No) {
        const double kp = R.Kp[Slot].Value, Beta = R.Beta[Slot].Value, di = J.Braces[Slot]->Height;
        const double M = 4.85 * fy0 * t0 * t0 * di / Sine(J, Slot) * std::sqrt(Gamma) * Beta * kp / gM5;
        SetResistance(R.ChordFaceM[Slot], M,
                      Format("M{%d,Rd} = 4.85*[f{y0}*t{0}{^2}*" + Dim(J, Slot) +
                                 "{%d}/sin(@q{%d})]*@Ö@g*@b*k{p} /@g{M5} = 4.85*[ %s*(%s){^2}*%s/sin(%s)]*@Ö%s*%s*%s/%s = %s",
                             No, No, No, Html(qStress, fy0), Html(qLength, t0), Html(qLength, di), Html(qAngle, J.Angles[Slot]),
                             Html(qRatio, Gamma), Html(qRatio, Beta), Html(qRatio, kp), Html(qRatio, gM5), Html(qMoment, M)),
                      "7.5");
        ++Count;
    });
    return Count;
}

namespace
{
// Both punching checks: no overlapped K or N joint; per brace the limit first, then, where it
// holds, Resistance(Slot, Number, fy0, t0, di, sin θ).
template <class F> uint8_t PunchingBraces(const TTube& J, TResultsTube& R, TSlotVariables& Array, F&& Resistance)
{
    if (Overlapped(J, R))
        return 0;
    const double fy0 = YieldStrength(J.Chord->Material.get());
    uint8_t Count = 0;
    ForEachBrace(J.JointType, [&](uint8_t Slot, uint8_t No) {
        if (!PunchingLimit(J, Array[Slot], Slot, No))
            return;
        Resistance(Slot, No, fy0, Wall(J), J.Braces[Slot]->Height, Sine(J, Slot));
        ++Count;
    });
    return Count;
}
} // namespace

uint8_t PunchingShearCHS(const TTube& J, TResultsTube& R)
{
    const double gM5 = J.GammaM5;
    return PunchingBraces(J, R, R.PunchingN, [&](uint8_t Slot, uint8_t No, double fy0, double t0, double di, double s) {
        const double Theta = J.Angles[Slot];
        const double N = fy0 / std::sqrt(3.0) * t0 * Pi * di * (1 + s) / (2 * s * s) / gM5;
        SetResistance(R.PunchingN[Slot], N,
                      Format("N{%d,Rd}= (f{y0}/@Ö3) * t{0}*@p*" + Dim(J, Slot) +
                                 "{%d}* (1+sin(@q{%d}))/(2*sin{^2}(@q{%d})) /@g{M5}"
                                 " = %s/@Ö3 * %s*@p*%s*(1+sin(%s))/(2*sin{^2}(%s)) /%s = %s",
                             No, No, No, No, Html(qStress, fy0), Html(qLength, t0), Html(qLength, di), Html(qAngle, Theta),
                             Html(qAngle, Theta), Html(qRatio, gM5), Html(qForce, N)),
                      "7.2");
    });
}

uint8_t PunchingShearMomentCHS(const TTube& J, TResultsTube& R)
{
    const double gM5 = J.GammaM5;
    return PunchingBraces(J, R, R.PunchingM, [&](uint8_t Slot, uint8_t No, double fy0, double t0, double di, double s) {
        const double Theta = J.Angles[Slot];
        const double M = fy0 * t0 * di * di / std::sqrt(3.0) * (1 + 3 * s) / (4 * s * s) / gM5;
        SetResistance(R.PunchingM[Slot], M,
                      Format("M{%d,Rd}= (f{y0}/@Ö3) * t{0}*" + Dim(J, Slot) +
                                 "{%d}{^2}* (1+3*sin(@q{%d}))/(4*sin{^2}(@q{%d})) /@g{M5}"
                                 " = %s/@Ö3 * %s*(%s){^2}*(1+3*sin(%s))/(4*sin{^2}(%s)) /%s = %s",
                             No, No, No, No, Html(qStress, fy0), Html(qLength, t0), Html(qLength, di), Html(qAngle, Theta),
                             Html(qAngle, Theta), Html(qRatio, gM5), Html(qMoment, M)),
                      "7.5");
    });
}
