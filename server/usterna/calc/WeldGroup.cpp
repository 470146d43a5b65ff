#include "WeldGroup.h"

#include "Geometry.h"

#include <algorithm>
#include <cmath>

namespace usterna::calc {

namespace {

struct Strip
{
    double Length;
    double Throat;
    double z; // of its centre, up from the lower face of the beam
    bool Vertical; // welds on both sides of a web: counted twice
};

double Area(const Strip& S) { return (S.Vertical ? 2 : 1) * S.Length * S.Throat; }

} // namespace

double FilletWeldKappa(double Re)
{
    if (Re <= 255)
        return 0.7;
    if (Re <= 355)
        return 0.85;
    return 1.0;
}

double CorrelationFactorByStrength(double fu)
{
    if (fu <= 360)
        return 0.8;
    if (fu <= 430)
        return 0.85;
    if (fu <= 510)
        return 0.9;
    return 1.0;
}

WeldGroupShape WeldGroupGeometry(double be_u, double be_l, double be_bu, double be_bl, const WeldGroupContext& Joint)
{
    WeldGroupShape Out;
    const BeamInput& Beam = Joint.Beam;
    const WeldsInput& W = Joint.Welds;
    const BracketInput& Bu = Joint.BracketUp;
    const BracketInput& Bl = Joint.BracketLow;
    const double C = CosAngle(Beam);
    const double hv = Beam.hb / C;
    const double tf = Beam.tfb / C;
    const double lw = hv - 2 * (Beam.rb + Beam.tfb) / C;
    const double af = W.Awf;

    const bool StiffenerUp = Joint.ElementUpper == ELEMENT_STIFFENER;
    const bool StiffenerLow = Joint.ElementLower == ELEMENT_STIFFENER;
    const bool BracketUp = Joint.ElementUpper == ELEMENT_BRACKET;
    const bool BracketLow = Joint.ElementLower == ELEMENT_BRACKET;
    const double CosU = BracketUp ? CosBracketUp(Beam, Bu) : 1;
    const double CosL = BracketLow ? CosBracketLow(Beam, Bl) : 1;
    // A bracket welded from plates has no root radius.
    const double rbu = Bu.BracketType == BRACKET_CUT_PROFILE ? Bu.rb : 0;
    const double rbl = Bl.BracketType == BRACKET_CUT_PROFILE ? Bl.rb : 0;

    const double li_u = std::max(be_u - Beam.twb - 2 * Beam.rb, 0.0);
    const double li_l = std::max(be_l - Beam.twb - 2 * Beam.rb, 0.0);
    const double li_bu = std::max(be_bu - Bu.twb - 2 * rbu, 0.0);
    const double li_bl = std::max(be_bl - Bl.twb - 2 * rbl, 0.0);
    const double Lbu = Bu.hb - Bu.cb - (Bu.tfb + rbu) / CosU;
    const double Lbl = Bl.hb - Bl.cb - (Bl.tfb + rbl) / CosL;

    std::vector<Strip> Strips{
        {be_u, af, hv + af / 2, false},
        {li_u, af, hv - tf - af / 2, false},
        {li_l, af, tf + af / 2, false},
        {be_l, af, -af / 2, false},
        {lw, W.Aww, hv / 2, true},
    };
    const double hsu = Joint.StiffUp.hs - Joint.StiffUp.cs;
    const double hsl = Joint.StiffLow.hs - Joint.StiffLow.cs;
    if (StiffenerUp)
        Strips.push_back({hsu, W.awsu, hv + (Joint.StiffUp.cs + Joint.StiffUp.hs) / 2, true});
    if (BracketUp) {
        Strips.push_back({be_bu, W.awbfu, hv + Bu.hb + W.awbfu / 2, false});
        Strips.push_back({li_bu, W.awbfu, hv + Bu.hb - Bu.tfb / CosU - W.awbfu / 2, false});
        Strips.push_back({Lbu, W.awbwu, hv + Bu.cb + Lbu / 2, true});
    }
    if (StiffenerLow)
        Strips.push_back({hsl, W.awsl, -(Joint.StiffLow.cs + Joint.StiffLow.hs) / 2, true});
    if (BracketLow) {
        Strips.push_back({be_bl, W.awbfl, -(Bl.hb + W.awbfl / 2), false});
        Strips.push_back({li_bl, W.awbfl, -(Bl.hb - Bl.tfb / CosL - W.awbfl / 2), false});
        Strips.push_back({Lbl, W.awbwl, -(Bl.cb + Lbl / 2), true});
    }

    Out.Awfu = af * (be_u + li_u);
    Out.Awfl = af * (be_l + li_l);
    if (StiffenerUp)
        Out.Awwu = 2 * W.awsu * hsu;
    else if (BracketUp)
        Out.Awwu = 2 * W.awbwu * Lbu;
    if (StiffenerLow)
        Out.Awwl = 2 * W.awsl * hsl;
    else if (BracketLow)
        Out.Awwl = 2 * W.awbwl * Lbl;
    if (BracketUp)
        Out.Awfbu = W.awbfu * (be_bu + li_bu);
    if (BracketLow)
        Out.Awfbl = W.awbfl * (be_bl + li_bl);
    Out.AwwBeam = 2 * W.Aww * lw;
    Out.Aw = Out.Awfu + Out.Awfl + Out.Awwu + Out.Awwl + Out.Awfbu + Out.Awfbl + Out.AwwBeam;

    double Moment = 0;
    for (const Strip& S : Strips)
        Moment += Area(S) * S.z;
    const double zc = Moment / Out.Aw;
    Out.e0w = zc - hv / 2;
    for (const Strip& S : Strips) {
        const double d = S.z - zc;
        if (S.Vertical)
            Out.IwY += 2 * (S.Throat * S.Length * S.Length * S.Length / 12 + S.Throat * S.Length * d * d);
        else
            Out.IwY += S.Length * S.Throat * S.Throat * S.Throat / 12 + S.Length * S.Throat * d * d;
    }

    auto Add = [&](SERI_WELDS_POINT_POSITION Position, double z) {
        WeldPoint P;
        P.Position = Position;
        P.z = z;
        Out.Points.push_back(P);
    };
    if (BracketUp) {
        Add(POINT_BRACKET_FLANGE_UPPER, hv + Bu.hb + W.awbfu / 2 - zc);
        Add(POINT_BRACKET_WEB_UPPER, hv + Bu.hb - (Bu.tfb + rbu) / CosU - zc);
    } else if (StiffenerUp) {
        Add(POINT_STIFFENER_UPPER, hv + Joint.StiffUp.hs - zc);
    }
    Add(POINT_BEAM_FLANGE_UPPER, hv + af / 2 - zc);
    Add(POINT_BEAM_WEB_UPPER, (hv + lw) / 2 - zc);
    Add(POINT_BEAM_WEB_LOWER, (hv - lw) / 2 - zc);
    Add(POINT_BEAM_FLANGE_LOWER, -af / 2 - zc);
    if (StiffenerLow) {
        Add(POINT_STIFFENER_LOWER, -Joint.StiffLow.hs - zc);
    } else if (BracketLow) {
        Add(POINT_BRACKET_WEB_LOWER, -(Bl.hb - (Bl.tfb + rbl) / CosL) - zc);
        Add(POINT_BRACKET_FLANGE_LOWER, -(Bl.hb + W.awbfl / 2) - zc);
    }
    return Out;
}

void WeldGroup(double be_u, double be_l, double be_bu, double be_bl, double Re, const WeldGroupContext& Joint,
               ResultsWeldsPN90& Out, std::vector<WeldPoint>& Points)
{
    WeldGroupShape G = WeldGroupGeometry(be_u, be_l, be_bu, be_bl, Joint);
    Out.Awfu += G.Awfu;
    Out.Awfl += G.Awfl;
    Out.Awwu += G.Awwu;
    Out.Awwl += G.Awwl;
    Out.Awfbu += G.Awfbu;
    Out.Awfbl += G.Awfbl;
    Out.Aww += G.AwwBeam;
    Out.Aw += G.Aw;
    Out.e0w = G.e0w;
    Out.IwY += G.IwY;
    Out.kappa = FilletWeldKappa(Re);
    Points.insert(Points.end(), G.Points.begin(), G.Points.end());
}

void WeldGroupEC3(double be_u, double be_l, double be_bu, double be_bl, double Betaw, const WeldGroupContext& Joint,
                  ResultsWeldsEC3& Out, std::vector<WeldPoint>& Points)
{
    WeldGroupShape G = WeldGroupGeometry(be_u, be_l, be_bu, be_bl, Joint);
    Out.AwfUp = G.Awfu;
    Out.AwfLow = G.Awfl;
    Out.Awfbu = G.Awfbu;
    Out.Awfbl = G.Awfbl;
    Out.Awwu = G.Awwu;
    Out.Awwl = G.Awwl;
    Out.Aww = G.AwwBeam + G.Awwu + G.Awwl;
    Out.Awf = G.Awfu + G.Awfl + G.Awfbu + G.Awfbl;
    Out.Aw = Out.Aww + Out.Awf;
    Out.e0w = G.e0w;
    Out.IwY = G.IwY;
    Out.Betaw = Betaw;
    Points.insert(Points.end(), G.Points.begin(), G.Points.end());
}

void WeldPointStresses(WeldPoint& P, double N, double V, double M, double Aw, double Aww, double IwY)
{
    // A point on the centroid has no section modulus to print and no bending stress.
    P.WwY = P.z != 0 ? IwY / std::abs(P.z) : 0;
    P.SigmaN = N / Aw;
    P.SigmaM = M * P.z / IwY;
    P.Sigma = P.SigmaM + P.SigmaN;
    P.Tau = V / Aww;
    P.Sigma_I_ = P.Tau_I_ = P.Sigma / std::sqrt(2.0);
    const bool Flange = P.Position == POINT_BRACKET_FLANGE_UPPER || P.Position == POINT_BEAM_FLANGE_UPPER ||
                        P.Position == POINT_BEAM_FLANGE_LOWER || P.Position == POINT_BRACKET_FLANGE_LOWER;
    P.TauII = Flange ? 0 : P.Tau;
    P.SqrtSigma = std::sqrt(P.Sigma_I_ * P.Sigma_I_ + 3 * (P.Tau_I_ * P.Tau_I_ + P.TauII * P.TauII));
}

void WeldPointCheckEC3(WeldPoint& P, double N, double V, double M, double fu, double gammaM2,
                       const ResultsWeldsEC3& Group)
{
    WeldPointStresses(P, N, V, M, Group.Aw, Group.Aww, Group.IwY);
    P.ratSigma_I_ = std::abs(P.Sigma_I_) / (0.9 * fu / gammaM2);
    P.ratSqrtSigma = P.SqrtSigma / (fu / (Group.Betaw * gammaM2));
}

void WeldPointCheck(WeldPoint& P, double N, double V, double M, double fd, const ResultsWeldsPN90& Group)
{
    WeldPointStresses(P, N, V, M, Group.Aw, Group.Aww, Group.IwY);
    P.ratSigma_I_ = std::abs(P.Sigma_I_) / fd;
    P.ratSqrtSigma = Group.kappa * P.SqrtSigma / fd;
}

} // namespace usterna::calc
