#include "TubeParameters.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "Catalogue.h"
#include "Numbers.h"
#include "SteelMaterial.h"
#include "TubeSections.h"
#include "Unit.h"

double YieldStrength(const TSteelMaterial* Material)
{
    if (const auto* EC3 = dynamic_cast<const TSteelMaterialEC3*>(Material))
        return EC3->Fy;
    // A PN-90 steel's yield point as GetRe gives it, without storing it back.
    if (const auto* PN90 = dynamic_cast<const TSteelMaterialPN90*>(Material))
        return PN90->Grade < FirstEnGrade ? YieldPointFromFd(PN90->Fd) : PN90->Re;
    return std::numeric_limits<double>::quiet_NaN();
}

std::string Html(uint8_t Quantity, double Value)
{
    return Units ? Units->FormatWithUnitHtml(Quantity, Value) : std::string();
}

void SetVariable(TTubeVariable& V, double Value, const std::string& Text)
{
    V.Value = Value;
    V.Text = Text;
    V.Computed = true;
}

namespace
{
// λov of the joint into its variable, where an overlap applies.
void StoreOverlap(const TTube& Joint, TResultsTube& R)
{
    if (Joint.OverlapRatio(&R.LambdaOv) >= 0)
        R.LambdaOv.Computed = true;
    else
        R.LambdaOv.ClearVariable();
}
} // namespace

void ChordParametersCHS(const TTube& J, TResultsTube& R)
{
    const TProfile& C = *J.Chord;
    const double d0 = C.Height;
    const double t0 = C.WallThickness();
    const double A0 = C.SectionArea();
    const double W0 = C.InertiaY() / C.CentroidAlongHeight();
    const double fy0 = YieldStrength(C.Material.get());
    const double gM5 = J.GammaM5;

    // The chord's most compressed fibre at end 1: the axial stress less the bending stress.
    const double SigmaP = R.N01Ed / A0 - std::fabs(R.M01Ed) / W0;
    SetVariable(R.ChordPreStress, SigmaP,
                Format("@s{p,Ed} = N{01,Ed}/A{0} - |M{01,Ed}|/W{0} = %s/%s - |%s|/%s = %s", Html(qForce, R.N01Ed),
                       Html(qArea, A0), Html(qMoment, R.M01Ed), Html(qModulus, W0), Html(qStress, SigmaP)));
    // n_p is positive in compression.
    const double np = -SigmaP / (fy0 * gM5);
    SetVariable(R.Np, np,
                SigmaP < 0 ? Format("n{p} = |@s{p,Ed}|/(f{y0}*@g{M5}) = |%s|/(%s*%s) = %s", Html(qStress, SigmaP),
                                    Html(qStress, fy0), Html(qRatio, gM5), Html(qRatio, np))
                           : Format("n{p} = -@s{p,Ed}/(f{y0}*@g{M5}) = %s/(%s*%s) = %s", Html(qStress, -SigmaP),
                                    Html(qStress, fy0), Html(qRatio, gM5), Html(qRatio, np)));

    const double Gamma = d0 / (2 * t0);
    SetVariable(R.Gamma, Gamma,
                Format("@g = d{0}/(2*t{0}) = %s/(2*%s) = %s", Html(qLength, d0), Html(qLength, t0), Html(qRatio, Gamma)));
    const double g = J.Gap;
    const double kg = std::pow(Gamma, 0.2) *
                      (1 + 0.024 * std::pow(Gamma, 1.2) / (1 + std::exp(0.5 * g / t0 - 1.33)));
    SetVariable(R.Kg, kg,
                Format("k{g} = @g{^0.2}*[1 + (0.024*@g{^1.2}) / (1+exp(0.5*g/t{0} - 1.33)] = "
                       "(%s){^0.2}*[1 + (0.024*(%s){^1.2}) / (1+exp(0.5*%s/%s - 1.33)] = %s",
                       Html(qRatio, Gamma), Html(qRatio, Gamma), Html(qLength, g), Html(qLength, t0), Html(qRatio, kg)));
    StoreOverlap(J, R);

    const double d1 = J.Braces[1]->Height, d2 = J.Braces[0]->Height, d3 = J.Braces[2]->Height;
    ForEachBrace(J.JointType, [&](uint8_t Slot, uint8_t Number) {
        if (np > 0) {
            const double kp = std::min(1.0, 1 - 0.3 * np * (1 + np));
            SetVariable(R.Kp[Slot], kp,
                        Format("k{p} = 1-0.3*n{p}*(1+n{p}) = 1-0.3*%s*(1+%s) = %s", Html(qRatio, np),
                               Html(qRatio, np), Html(qRatio, kp)));
        }
        else
            SetVariable(R.Kp[Slot], 1.0, Format("k{p} = %s", Html(qRatio, 1.0)));

        double Beta = 0;
        std::string Line;
        switch (J.JointType) {
        case jtK:
            Beta = (d1 + d2) / (2 * d0);
            Line = Format("@b = (d{1}+d{2})/(2*d{0}) = (%s+%s)/(2*%s) = %s", Html(qLength, d1), Html(qLength, d2),
                          Html(qLength, d0), Html(qRatio, Beta));
            break;
        case jtN:
            Beta = (d2 + d3) / (2 * d0);
            Line = Format("@b = (d{2}+d{3})/(2*d{0}) = (%s+%s)/(2*%s) = %s", Html(qLength, d2), Html(qLength, d3),
                          Html(qLength, d0), Html(qRatio, Beta));
            break;
        case jtX: {
            const double di = J.Braces[Slot]->Height;
            Beta = di / d0;
            Line = Format("@b = d{%d}/d{0} = %s/%s = %s", Number, Html(qLength, di), Html(qLength, d0), Html(qRatio, Beta));
            break;
        }
        case jtY:
            Beta = d2 / d0;
            Line = Format("@b = d{2}/d{0} = %s/%s = %s", Html(qLength, d2), Html(qLength, d0), Html(qRatio, Beta));
            break;
        default: // T
            Beta = d3 / d0;
            Line = Format("@b = d{3}/d{0} = %s/%s = %s", Html(qLength, d3), Html(qLength, d0), Html(qRatio, Beta));
            break;
        }
        SetVariable(R.Beta[Slot], Beta, Line);
    });
}

TMember BraceMember(const TTube& J, uint8_t Slot)
{
    const TProfile& P = *J.Braces[Slot];
    const uint8_t Position = J.BracePosition(Slot);
    const bool Turned = IsTurnedRectangular(P, Position);
    const bool Round = P.Family == sfRoundTube;
    const double h = InPlaneDepth(P, Position);
    // A round brace is its diameter wide.
    return {h, Round ? h : Turned ? P.Height : P.FlangeWidth, P.WallThickness(), YieldStrength(P.Material.get()),
            Round, BraceNumber(Slot)};
}

TOverlapPair OverlapPair(const TTube& J)
{
    TOverlapPair P;
    if (J.JointType == jtK) {
        if (J.Brace1Overlaps)
            P = {1, 0};
        if (J.Brace2Overlaps)
            P = {0, 1};
    }
    return P;
}

void LimitOverlappedBrace(const TTube& J, TResultsTube& R, TOverlapPair Pair)
{
    const TMember I = BraceMember(J, Pair.i), Jm = BraceMember(J, Pair.j);
    const double Ai = J.Braces[Pair.i]->SectionArea(), Aj = J.Braces[Pair.j]->SectionArea();
    const double Share = (Aj * Jm.fy) / (Ai * I.fy);
    if (!(Share < 1))
        return;
    const double Ni = R.BraceFailureN[Pair.i].Value;
    TTubeVariable& V = R.BraceFailureN[Pair.j];
    V.Value = Ni * Share;
    V.Text += "\n" + Format("N{%d,Rd} = N{%d,Rd}*(A{%d}*f{y%d})/(A{%d}*f{y%d})", Jm.Number, I.Number, Jm.Number,
                            Jm.Number, I.Number, I.Number) +
              Format(" = %s*(%s*%s)/(%s*%s) = %s", Html(qForce, Ni), Html(qArea, Aj), Html(qStress, Jm.fy),
                     Html(qArea, Ai), Html(qStress, I.fy), Html(qForce, V.Value));
}

namespace
{
// "d" for a round brace, else Other ("b" or "h").
const char* Letter(const TMember& M, const char* Other) { return M.Round ? "d" : Other; }

// β of a K or N joint from its two braces A (the lower number) and B.
void TwoBraceBeta(const TTube& J, const TMember& A, const TMember& B, double b0, double& Beta, std::string& Line)
{
    const std::string Na = std::to_string(A.Number), Nb = std::to_string(B.Number);
    if (J.HasRectangularMember()) {
        // The four-dimension mean; a round brace counts its diameter twice.
        Beta = (A.h + A.b + B.h + B.b) / (4 * b0);
        if (A.Round && B.Round) {
            Beta = (A.h + B.h) / (2 * b0);
            Line = Format("@b = (d{" + Na + "}+d{" + Nb + "})/(2*b{0}) = (%s+%s)/(2*%s) = %s", Html(qLength, A.h),
                          Html(qLength, B.h), Html(qLength, b0), Html(qRatio, Beta));
        }
        else if (A.Round)
            Line = Format("@b = (2*d{" + Na + "}+h{" + Nb + "}+b{" + Nb + "})/(4*b{0}) = (2*%s+%s+%s)/(4*%s) = %s",
                          Html(qLength, A.h), Html(qLength, B.h), Html(qLength, B.b), Html(qLength, b0), Html(qRatio, Beta));
        else if (B.Round)
            Line = Format("@b = (h{" + Na + "}+b{" + Na + "}+2*d{" + Nb + "})/(4*b{0}) = (%s+%s+2*%s)/(4*%s) = %s",
                          Html(qLength, A.h), Html(qLength, A.b), Html(qLength, B.h), Html(qLength, b0), Html(qRatio, Beta));
        else
            Line = Format("@b = (h{" + Na + "}+b{" + Na + "}+h{" + Nb + "}+b{" + Nb + "})/(4*b{0}) = (%s+%s+%s+%s)/(4*%s) = %s",
                          Html(qLength, A.h), Html(qLength, A.b), Html(qLength, B.h), Html(qLength, B.b),
                          Html(qLength, b0), Html(qRatio, Beta));
        return;
    }
    const double ba = A.b, bb = B.b;
    Beta = (ba + bb) / (2 * b0);
    Line = Format(std::string("@b = (") + Letter(A, "b") + "{" + Na + "}+" + Letter(B, "b") + "{" + Nb +
                      "})/(2*b{0}) = (%s+%s)/(2*%s) = %s",
                  Html(qLength, ba), Html(qLength, bb), Html(qLength, b0), Html(qRatio, Beta));
}
} // namespace

void ChordParametersRHS(const TTube& J, TResultsTube& R)
{
    const TProfile& C = *J.Chord;
    const bool Turned = IsTurnedRectangular(C, J.ChordPosition);
    const double b0 = Turned ? C.Height : C.FlangeWidth;
    const double t0 = C.FlangeThickness;
    const double A0 = C.SectionArea();
    const double W0 = ElasticModulusInPlane(C, J.ChordPosition);
    const double fy0 = YieldStrength(C.Material.get());
    const double gM5 = J.GammaM5;
    const double tph = J.HorizontalPlate->Thickness;

    // σ0,Ed: the smaller when the ends differ in sign, the larger when both pull, else the one
    // of larger magnitude; a tie goes to end 2.
    const double s1 = R.N01Ed / A0 + R.M01Ed / W0;
    const double s2 = R.N02Ed / A0 + R.M02Ed / W0;
    bool End1 = false;
    if (s1 * s2 < 0)
        End1 = s1 < s2;
    else if (s1 > 0 && s2 > 0)
        End1 = s1 > s2;
    else
        End1 = std::fabs(s1) > std::fabs(s2);
    const double Sigma = End1 ? s1 : s2;
    SetVariable(R.ChordStress, Sigma,
                End1 ? Format("@s{0,Ed} = N{01,Ed}/A{0} + M{01,Ed}/W{0} = %s/%s + %s/%s = %s", Html(qForce, R.N01Ed),
                              Html(qArea, A0), Html(qMoment, R.M01Ed), Html(qModulus, W0), Html(qStress, Sigma))
                     : Format("@s{0,Ed} = N{02,Ed}/A{0} + M{02,Ed}/W{0} = %s/%s + %s/%s = %s", Html(qForce, R.N02Ed),
                              Html(qArea, A0), Html(qMoment, R.M02Ed), Html(qModulus, W0), Html(qStress, Sigma)));
    const double n = -Sigma / (fy0 * gM5);
    SetVariable(R.ChordStressRatio, n,
                Sigma < 0 ? Format("n = |@s{0,Ed}|/(f{y0}*@g{M5}) = |%s|/(%s*%s) = %s", Html(qStress, Sigma),
                                   Html(qStress, fy0), Html(qRatio, gM5), Html(qRatio, n))
                          : Format("n = -@s{0,Ed}/(f{y0}*@g{M5}) = %s/(%s*%s) = %s", Html(qStress, Sigma),
                                   Html(qStress, fy0), Html(qRatio, gM5), Html(qRatio, n)));
    const double Gamma = b0 / (2 * t0);
    SetVariable(R.Gamma, Gamma,
                Format("@g = b{0}/(2*t{0}) = %s/(2*%s) = %s", Html(qLength, b0), Html(qLength, t0), Html(qRatio, Gamma)));
    StoreOverlap(J, R);

    const TMember B1 = BraceMember(J, 1), B2 = BraceMember(J, 0), B3 = BraceMember(J, 2);
    ForEachBrace(J.JointType, [&](uint8_t Slot, uint8_t Number) {
        const TMember Own = BraceMember(J, Slot);
        double Beta = 0;
        std::string Line;
        switch (J.JointType) {
        case jtK:
            TwoBraceBeta(J, B1, B2, b0, Beta, Line);
            break;
        case jtN:
            TwoBraceBeta(J, B2, B3, b0, Beta, Line);
            break;
        case jtX:
            Beta = Own.b / b0;
            Line = Format("@b = b{%d}/b{0} = %s/%s = %s", Number, Html(qLength, Own.b), Html(qLength, b0), Html(qRatio, Beta));
            break;
        default: { // Y: brace 2, T: brace 3
            const TMember& M = J.JointType == jtY ? B2 : B3;
            Beta = M.b / b0;
            Line = Format(std::string("@b = ") + Letter(M, "b") + "{" + std::to_string(M.Number) +
                              "}/b{0} = %s/%s = %s",
                          Html(qLength, M.b), Html(qLength, b0), Html(qRatio, Beta));
            break;
        }
        }
        SetVariable(R.Beta[Slot], Beta, Line);

        // The overlapping brace i' and the overlapped j of steps e and f.
        uint8_t Ip = Slot, Jj = 0;
        if ((J.JointType == jtK || J.JointType == jtN) && R.LambdaOv.Computed && R.LambdaOv.Value > 1e-11) {
            const TOverlapPair Pair = OverlapPair(J);
            Ip = Pair.i;
            Jj = Pair.j;
        }

        // k_n: a negative value is stored as 1e-11 while the line keeps what was computed.
        if (n > 0) {
            const double kn = 1.3 - 0.4 * n / Beta;
            if (kn > 1.0)
                SetVariable(R.Kn[Slot], 1.0, Format("k{n} = %s", Html(qRatio, 1.0)));
            else
                SetVariable(R.Kn[Slot], kn < 0 ? 1e-11 : kn,
                            Format("k{n} = 1.3-(0.4*n)/@b = 1.3-(0.4*%s)/%s = %s", Html(qRatio, n),
                                   Html(qRatio, Beta), Html(qRatio, kn)));
        }
        else
            SetVariable(R.Kn[Slot], 1.0, Format("k{n} = %s", Html(qRatio, 1.0)));

        const double Eta = Own.h / b0;
        SetVariable(R.Eta[Slot], Eta,
                    Format(std::string("@h = ") + Letter(Own, "h") + "{%d}/b{0} = %s/%s = %s", Number,
                           Html(qLength, Own.h), Html(qLength, b0), Html(qRatio, Eta)));

        const char* L = Letter(Own, "b");
        const double bep = 10 * Own.b / (b0 / t0);
        if (bep > Own.b)
            SetVariable(R.BEP[Slot], Own.b, Format(std::string("b{e,p} = ") + L + "{%d} = %s", Number, Html(qLength, Own.b)));
        else
            SetVariable(R.BEP[Slot], bep,
                        Format(std::string("b{e,p} = (10*") + L + "{%d})/(b{0}/t{0}) = (10*%s)/(%s/%s) = %s", Number,
                               Html(qLength, Own.b), Html(qLength, b0), Html(qLength, t0), Html(qLength, bep)));

        const TMember I = BraceMember(J, Ip);
        const double tf = J.HorizontalReinforcement ? tph : t0;
        const std::string Tf = J.HorizontalReinforcement ? "t{ph}" : "t{0}";
        const double beff = (10 / (b0 / tf)) * (fy0 * tf) / (I.fy * I.t) * I.b;
        if (beff > I.b)
            SetVariable(R.BEff[Slot], I.b, Format(std::string("b{eff} = ") + L + "{%d} = %s", I.Number, Html(qLength, I.b)));
        else
            SetVariable(R.BEff[Slot], beff,
                        Format("b{eff} = (10/(b{0}/" + Tf + ")) * ( (f{y0}*" + Tf + ")/(f{y%d}*t{%d}) ) * " + L +
                                   "{%d} = (10/(%s/%s)) * ( (%s*%s)/(%s*%s) ) * %s = %s",
                               I.Number, I.Number, I.Number, Html(qLength, b0), Html(qLength, tf), Html(qStress, fy0),
                               Html(qLength, tf), Html(qStress, I.fy), Html(qLength, I.t), Html(qLength, I.b),
                               Html(qLength, beff)));

        // b_e,ov against the cross plate or the overlapped brace j.
        double bx = 0, tx = 0, fyx = 0;
        std::string Head;
        if (J.ToCrossPlate) {
            bx = J.CrossPlate->Length;
            tx = J.CrossPlate->Thickness;
            fyx = YieldStrength(J.CrossPlate->Material.get());
            Head = std::string("b{e,ov} = [10/(b{p}/t{p})] * [(f{yp}*t{p})/(f{y%d}*t{%d})] * ") + L +
                   "{%d} = [10/(%s/%s)] * [(%s*%s)/(%s*%s)] * %s = %s";
        }
        else {
            const TMember X = BraceMember(J, Jj);
            bx = X.b;
            tx = X.t;
            fyx = X.fy;
            const std::string Nj = std::to_string(X.Number);
            Head = std::string("b{e,ov} = [10/(") + Letter(X, "b") + "{" + Nj + "}/t{" + Nj + "})] * [(f{y" + Nj +
                   "}*t{" + Nj + "})/(f{y%d}*t{%d})] * " + L + "{%d} = [10/(%s/%s)] * [(%s*%s)/(%s*%s)] * %s = %s";
        }
        const double beov = (10 / (bx / tx)) * (fyx * tx) / (I.fy * I.t) * I.b;
        if (beov > I.b)
            SetVariable(R.BEOv[Slot], I.b, Format(std::string("b{e,ov} = ") + L + "{%d} = %s", I.Number, Html(qLength, I.b)));
        else
            SetVariable(R.BEOv[Slot], beov,
                        Format(Head, I.Number, I.Number, I.Number, Html(qLength, bx), Html(qLength, tx), Html(qStress, fyx),
                               Html(qLength, tx), Html(qStress, I.fy), Html(qLength, I.t), Html(qLength, I.b),
                               Html(qLength, beov)));
    });
}
