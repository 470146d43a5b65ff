// The PN-90/B-03200 calculation of the beam-to-girder/column connection, second stage: the
// cover plates, the beam web at the bolts of the web connection, the notched beam end at a
// girder and the column web under the cover-plate forces.
#include "BeamToGirderColumn.h"

#include "CalculatePN90Internal.h"

#include <algorithm>
#include <cmath>

using namespace calcpn90;

namespace {

// The notched end section, measured from its lowest remaining fibre. Case 1: both flanges cut
// away; 2: the bottom flange remains; 3: the top flange remains; 4: both remain.
struct TNotchedSection
{
    int Case = 4;
    double hw = 0, tb = 0, tt = 0; // web height, remaining bottom and top flange
    double A = 0, y = 0, I = 0;
    double FibreTop = 0, FibreBottom = 0; // centroid to the extreme fibres (moduli)
    double WebTop = 0, WebBottom = 0;     // the distances the classification stresses use
    double yWeb = 0;                      // height of the web's centre
};

TNotchedSection NotchedSection(const TProfile& P, double c1, double c2, bool TException)
{
    const double h = P.Height, tw = P.WebThickness, b = P.FlangeWidth, tf = P.FlangeThickness,
                 b2 = P.FlangeWidth2, tf2 = P.FlangeThickness2;
    const bool T = TException && P.Family == sfT;
    TNotchedSection S;
    auto Web = [&](double hw) {
        S.Case = 1;
        S.hw = hw;
        S.A = hw * tw;
        S.y = hw / 2;
        S.I = tw * hw * hw * hw / 12;
        S.FibreTop = S.FibreBottom = S.WebTop = S.WebBottom = hw / 2;
        S.yWeb = hw / 2;
    };
    if (c1 > tf && (c2 > tf2 || T))
        Web(T ? h - c1 : h - c1 - c2);
    else if (c1 > tf)
    {
        S.Case = 2;
        const double hw = h - c1 - tf2, t = tf2 - c2;
        S.hw = hw;
        S.tb = t;
        S.A = hw * tw + t * b2;
        S.y = (b2 * t * t / 2 + tw * hw * (t + hw / 2)) / S.A;
        S.I = b2 * t * t * t / 12 + b2 * t * std::pow(S.y - t / 2, 2) + tw * hw * hw * hw / 12 +
              tw * hw * std::pow(t + hw / 2 - S.y, 2);
        S.FibreTop = S.WebTop = h - c1 - c2 - S.y;
        S.FibreBottom = S.y;
        S.WebBottom = S.y - t;
        S.yWeb = t + hw / 2;
    }
    else if (c2 > tf2)
    {
        S.Case = 3;
        const double hw = h - c2 - tf, t = tf - c1;
        S.hw = hw;
        S.tt = t;
        S.A = t * b + hw * tw;
        S.y = (tw * hw * hw / 2 + b * t * (t / 2 + hw)) / S.A;
        S.I = tw * hw * hw * hw / 12 + tw * hw * std::pow(S.y - hw / 2, 2) + b * t * t * t / 12 +
              b * t * std::pow(t / 2 + hw - S.y, 2);
        S.FibreTop = h - c1 - c2 - S.y;
        S.WebTop = h - c2 - S.y - t;
        S.FibreBottom = S.WebBottom = S.y;
        S.yWeb = hw / 2;
    }
    else
    {
        S.Case = 4;
        const double hw = h - tf - tf2, tB = tf2 - c2, tT = tf - c1;
        S.hw = hw;
        S.tb = tB;
        S.tt = tT;
        S.A = tT * b + tB * b2 + hw * tw;
        S.y = (b2 * tB * tB / 2 + tw * hw * (tB + hw / 2) + b * tT * (tB + hw + tT / 2)) / S.A;
        S.I = b2 * tB * tB * tB / 12 + b2 * tB * std::pow(S.y - tB / 2, 2) + tw * hw * hw * hw / 12 +
              tw * hw * std::pow(tB + hw / 2 - S.y, 2) + b * tT * tT * tT / 12 +
              b * tT * std::pow(tB + hw + tT / 2 - S.y, 2);
        S.FibreTop = S.WebTop = tB + hw + tT - S.y;
        S.FibreBottom = S.WebBottom = S.y;
        S.yWeb = tB + hw / 2;
    }
    return S;
}

double Ratio(double Effect, double Resistance) { return TBeamCalc::UtilisationRatio(Effect, Resistance); }
double Div(double A, double B) { return B != 0 && std::isfinite(B) ? A / B : 0; }

// The class by the limits p < q < r (9, 10, 14 for a flange outstand).
uint8_t ClassOf(double Lambda, double L1, double L2, double L3)
{
    if (Lambda <= L1)
        return 1;
    if (TConnection::InInterval(Lambda, L1, L2))
        return 2;
    if (TConnection::InInterval(Lambda, L2, L3))
        return 3;
    return 4;
}

} // namespace

void TBeamToGirderColumnPN90::NotchedSectionProperties(const TProfile& ABeam, double& A, double TopCut,
                                                       double BottomCut, double& W) const
{
    const TNotchedSection S = NotchedSection(ABeam, TopCut, BottomCut, true);
    A = S.A;
    W = Div(S.I, std::max(S.FibreTop, S.FibreBottom));
}

double TBeamToGirderColumnPN90::PlasticModulus(double Bt, double Tt, double Bb, double Tb, double Hw, double Tw) const
{
    const double A = Bt * Tt + Bb * Tb + Tw * Hw;
    if (Bb * Tb > Tw * Hw + Bt * Tt)
    {
        const double z = A / (2 * Bb);
        return Bb * z * z / 2 + Bb * (Tb - z) * (Tb - z) / 2 + Tw * Hw * (Tb - z + Hw / 2) +
               Bt * Tt * (Tb - z + Hw + Tt / 2);
    }
    if (Bt * Tt > Tw * Hw + Bb * Tb)
    {
        const double z = A / (2 * Bt);
        return Bt * z * z / 2 + Bt * (Tt - z) * (Tt - z) / 2 + Tw * Hw * (Tt - z + Hw / 2) +
               Bb * Tb * (Tt - z + Hw + Tb / 2);
    }
    const double z = Div(A / 2 - Bb * Tb, Tw);
    return Tw * z * z / 2 + Bb * Tb * (Tb / 2 + z) + Tw * (Hw - z) * (Hw - z) / 2 + Bt * Tt * (Hw - z + Tt / 2);
}

void TBeamToGirderColumnPN90::CheckColumnWeb(TResultsProfileWebPN90& R, double P, double PlateThickness,
                                             double WeldThroat) const
{
    const TProfile& S = *Support;
    const double fd = Fd(S.Material.get());
    R.P = P;
    R.c = std::sqrt(2.0) * WeldThroat + PlateThickness;
    R.P_Rf = ((2 * S.RootRadius + S.WebThickness) * R.c + 7 * S.FlangeThickness * S.FlangeThickness) * fd;
    R.RatioF = Ratio(P, R.P_Rf);
    R.c_0 = 5 * (S.FlangeThickness + S.RootRadius) + R.c;
    // The web of a pinned joint's column is taken at half its strength in compression.
    R.sigma_c = 0.5 * fd;
    R.Eta_c = 1.25 - 0.5 * Div(R.sigma_c, fd);
    R.P_Rw = R.c_0 * S.WebThickness * R.Eta_c * fd;
    R.RatioW = Ratio(P, R.P_Rw);
}

bool TBeamToGirderColumnPN90::CheckNotchedEnd(const TProfile& ABeam, TResultsProfileWithCutsPN90& R, double N,
                                              double V, double M, double TopCut, double BottomCut) const
{
    const double fd = Fd(ABeam.Material.get());
    const double tw = ABeam.WebThickness, b = ABeam.FlangeWidth, b2 = ABeam.FlangeWidth2, tf = ABeam.FlangeThickness,
                 tf2 = ABeam.FlangeThickness2, Rr = ABeam.RootRadius;
    const double c1 = TopCut, c2 = BottomCut;
    const double Es = std::sqrt(Div(215, fd));
    const TNotchedSection S = NotchedSection(ABeam, c1, c2, false);
    const double hw = S.hw;

    // 1. the section
    R.A = S.A;
    R.W_2 = Div(S.I, S.FibreTop);
    R.W_1 = Div(S.I, S.FibreBottom);
    auto Flange = [&](double B, double T) {
        if (B * T > tw * hw)
        {
            const double z = S.A / (2 * B);
            return B * z * z / 2 + B * (T - z) * (T - z) / 2 + tw * hw * (hw / 2 + T - z);
        }
        const double z = Div(S.A / 2 - B * T, tw);
        return tw * z * z / 2 + B * T * (T / 2 + z) + tw * (hw - z) * (hw - z) / 2;
    };
    switch (S.Case)
    {
    case 1: R.W_pl = tw * hw * hw / 4; break;
    case 2: R.W_pl = Flange(b2, S.tb); break;
    case 3: R.W_pl = Flange(b, S.tt); break;
    default: R.W_pl = PlasticModulus(b, tf - c1, b2, tf2 - c2, hw, tw); break;
    }
    // 2. a web slender in shear; the fields a step sets only on its branch start clear, so that
    // the report can tell from them which branch ran
    const double Slender = S.Case == 1 ? 15 : S.Case == 4 ? 70 : 25;
    const double WebLambda = Div(hw, tw);
    R.WebClass = WebLambda > Slender * Es ? 4 : 1;
    R.Lambda_p = 0;
    R.Phi_p = 0;
    // 3. stresses; the moduli from the extreme fibres, the gradient from the web ends
    R.I_y = S.I;
    R.W_y = Div(S.I, std::max(S.FibreBottom, S.FibreTop));
    R.Alpha_p = (Div(R.W_pl, R.W_y) + 1) / 2;
    R.sigma_2 = Div(N, S.A) + Div(M * S.WebTop, S.I);
    R.sigma_1 = Div(N, S.A) - Div(M * S.WebBottom, S.I);
    const double s1 = R.sigma_1, s2 = R.sigma_2;
    // 4. gradient; a stress that is not negative counts as tension
    double Psi = 1, Alpha = 1;
    if (s2 < 0 && s1 < 0)
        Psi = 1, Alpha = 1;
    else if (s2 < 0)
    {
        Psi = (s2 + s1) / (2 * s2);
        Alpha = std::fabs(s2) / (std::fabs(s2) + std::fabs(s1));
    }
    else if (s1 < 0)
    {
        Psi = (s2 + s1) / (2 * s1);
        Alpha = std::fabs(s1) / (std::fabs(s2) + std::fabs(s1));
    }
    Psi = std::min(Psi, 1.0);
    // 5. classes
    uint8_t FlangeClass = 1, WebBend = 1;
    const double Kappa = S.Case == 4 ? (Psi <= 0 ? Div(0.4, 1 - Psi) : 0.6 * Psi + 0.4) : 0.8 * Psi + 2.2;
    if (s1 < 0 || s2 < 0)
    {
        auto WebCase1 = [&] { return ClassOf(WebLambda, 9 * Es / Alpha, 10 * Es / Alpha, 42 * Es / Kappa); };
        auto WebWithFlange = [&] {
            const double A15 = std::pow(Alpha, 1.5);
            return uint8_t(std::min<int>(ClassOf(WebLambda, 9 * Es / A15, 10 * Es / A15, 1e300), 3));
        };
        switch (S.Case)
        {
        case 1: WebBend = WebCase1(); break;
        case 2:
            if (s1 < 0)
            {
                FlangeClass = ClassOf(Div((b2 - tw) / 2 - Rr, tf2 - c2), 9 * Es, 10 * Es, 14 * Es);
                WebBend = WebWithFlange();
            }
            if (s2 < 0)
                WebBend = WebCase1();
            break;
        case 3:
            if (s2 < 0)
            {
                FlangeClass = ClassOf(Div((b - tw) / 2 - Rr, tf - c1), 9 * Es, 10 * Es, 14 * Es);
                WebBend = WebWithFlange();
            }
            if (s1 < 0)
                WebBend = WebCase1();
            break;
        default: {
            const double Tf = (s1 < 0 && s2 < 0) ? tf - std::max(c1, c2) : s2 < 0 ? tf - c1 : tf2 - c2;
            FlangeClass = ClassOf(Div((b - tw) / 2 - Rr, Tf), 9 * Es, 10 * Es, 14 * Es);
            WebBend = ClassOf(WebLambda, 33 * Es / Alpha, 39 * Es / Alpha, 42 * Es / Kappa);
            break;
        }
        }
    }
    R.NotchClass = std::max(FlangeClass, WebBend);
    // 6. shear
    R.I_V = tw * hw * hw * hw / 12 + tw * hw * std::pow(S.yWeb - S.y, 2);
    R.A_v = hw * tw;
    R.V_R = 0.58 * fd * R.A_v;
    R.Phi_pv = 1;
    if (S.Case == 1)
        R.V_R *= 0.9;
    if (R.WebClass == 4)
    {
        R.Lambda_p = std::min(std::sqrt(fd / 215) * WebLambda / 70, 5.0);
        R.Phi_pv = std::min(Div(1, R.Lambda_p), 1.0);
        R.V_R *= R.Phi_pv;
    }
    // 7. bending; a slender web never raises the resistance above the elastic one
    R.M_R = fd * R.W_y;
    if (WebBend >= 3)
    {
        R.Phi_p = 1;
        if (WebBend == 4)
        {
            R.Lambda_p = std::sqrt(fd / 215) * WebLambda * Kappa / 56;
            const double L = R.Lambda_p;
            const double Band = L <= 0.75 ? 1 : L <= 1 ? 0.8 * std::pow(L, -0.8)
                                : L <= 3            ? 0.8 * std::pow(L, -1.6)
                                                    : 0.8 * std::pow(3.0, -1.6);
            R.Phi_p = std::min(Band, 1.0);
            R.M_R *= R.Phi_p;
        }
    }
    // 8. bending with shear, on the magnitude of V
    const double Va = std::fabs(V);
    R.M_RV = R.M_R;
    const double v = Div(Va, R.V_R);
    if (c1 == c2 && R.NotchClass < 3)
    {
        if (Va > 0.6 * R.V_R)
            R.M_RV *= 1.1 - 0.3 * v * v;
    }
    else if (Va > 0.3 * R.V_R)
        R.M_RV *= 1 - v * v * Div(R.I_V, S.I);
    if (R.M_RV < 0)
        R.M_RV = R.M_R;
    // 9. shear with a normal force
    R.N_Rt = fd * S.A;
    const double Na = std::fabs(N);
    const bool WithN = Na > kEps;
    if (WithN)
    {
        if (Na >= R.N_Rt)
        {
            R.V_RN = 0;
            R.RatioVN = 1.0000001;
        }
        else
        {
            R.V_RN = R.V_R * std::sqrt(1 - std::pow(Na / R.N_Rt, 2));
            R.RatioVN = Ratio(Va, R.V_RN);
        }
    }
    // 10. ratios
    R.RatioN = Ratio(Na, R.N_Rt);
    R.RatioMRV = Ratio(M, R.M_RV);
    R.RatioM = Ratio(M, R.M_R);
    R.RatioV = Ratio(V, R.V_R);
    R.RatioVM = std::pow(Ratio(V, R.V_R), 2) + std::pow(Ratio(M, R.M_R), 2);
    if (WithN)
    {
        R.RatioMN = R.RatioN + R.RatioM;
        R.RatioMRVN = R.RatioN + R.RatioMRV;
    }
    return WithN;
}

void TBeamToGirderColumnPN90::CalculateCoversAndEnd()
{
    TResultsBeamToGirderColumnPN90& R = *Results;
    TConnectionValues& CV = R.ConnectionValues;
    const TBeamCalcPN90& Calc = *BeamCalc;
    const TProfile& B = *Beam;
    const TProfile& S = *Support;
    const uint8_t Code = ConnectionType;
    const uint8_t Cat = Category;
    const double N = CV.N, V = CV.V, M = CV.M;
    const double h = B.Height, s = Gap;
    const double C1 = Notch->GetTopCut();
    const double C2 = Notch->GetBottomCut();
    const double Ln = Notch->GetCutLength();
    const double fdB = Fd(B.Material.get());
    const double fdS = Fd(S.Material.get());
    auto& BB = R.BeamBoltsResults();

    if (CV.BoltedWeb)
    {
        BB.NameId1 = 115;
        const bool IH = B.Family == 0 || B.Family == 1;
        const bool T = B.Family == sfT;
        if (SupportPosition == spGirderWeb)
            BB.PictureId1 = IH ? 349 : T ? 987 : BB.PictureId1;
        else if (SupportPosition == spColumnFlange || SupportPosition == spColumnWeb)
            BB.PictureId1 = IH ? 347 : T ? 1099 : BB.PictureId1;
    }
    if (Code == 6 || Code == 7)
        CV.BoltedWeb = false;

    // --- cover plates ------------------------------------------------------------------------
    if (Code == 10 || Code == 11)
    {
        for (int Side = 0; Side < 2; ++Side)
        {
            const bool Upper = Side == 0;
            const TPlate& Cover = Upper ? *UpperCoverPlate : *LowerCoverPlate;
            const TFilletWeld& SupW = Upper ? *UpperCoverSupportWeld : *LowerCoverSupportWeld;
            auto& SupR = Upper ? R.UpperCoverSupportWeldResults() : R.LowerCoverSupportWeldResults();
            const double F = Upper ? M / h + CV.N_flange : CV.N_flange - M / h;
            const double FSer = Upper ? CV.M_ser / h + CV.N_flange_ser : CV.N_flange_ser - CV.M_ser / h;
            const double fdC = Fd(Cover.Material.get());
            if (SupW.Kind == 1)
                Calc.CheckFilletWelds(SupW, SupR, F, 0, 0, std::min(fdC, fdS));
            else if (SupW.Kind == 0)
                Calc.CheckFilletWeldsDirectional(SupW, SupR, 0.5 * F, 0, 0, std::min(fdC, fdS));
            if (SupW.Kind <= 1)
                R.AddRatio(GoverningOf({SupR.RatioEq, SupR.RatioPerp}));
            const bool Welded = Upper ? UpperCoverWelded : LowerCoverWelded;
            if (!Welded)
            {
                const auto& G = CodeClass<TBoltsGroupPN90>(Upper ? UpperCoverBolts : LowerCoverBolts);
                auto& BR = Upper ? R.UpperCoverBoltsResults() : R.LowerCoverBoltsResults();
                BR.PictureId1 = 2045;
                BR.PictureId2 = 2043;
                const double lc = Cover.Length, hc = Cover.Height, tc = Cover.Thickness;
                // The lower plate sits on the lower flange: its width and thickness.
                const double bF = Upper ? B.FlangeWidth : B.FlangeWidth2;
                const double tF = Upper ? B.FlangeThickness : B.FlangeThickness2;
                BR.Distances[0] = lc - s - (RowsSpan(G) + G.EndDistance);
                BR.Distances[2] = (bF - G.EdgeDistance) / 2 - ColsSpan(G);
                BR.Distances[4] = G.EndDistance;
                BR.Distances[5] = lc - (RowsSpan(G) + G.EndDistance);
                BR.Distances[6] = (hc - G.EdgeDistance) / 2 - ColsSpan(G);
                BR.AddEndDistanceA1(1, "a{1{1}}", BR.Distances[0]);
                BR.AddEndDistanceA1(1, "a{2{1}}", BR.Distances[2]);
                BR.AddEndDistanceA1(2, "a{1{1}}", BR.Distances[4]);
                BR.AddEndDistanceA1(2, "a{1{2}}", BR.Distances[5]);
                BR.AddEndDistanceA1(2, "a{2{1}}", BR.Distances[6]);
                Calc.CheckAxialBolts(Cat, uint16_t(2 * G.Rows * G.Cols), FSer, F, fdB, fdC, tF, tc,
                                     BR.MinA1Element1(), BR.MinA1Element2(), G, BR);
                R.AddRatio(BR.Ratio);
                if (Cat == 1)
                    R.AddRatio(BR.RatioSer);
                auto& NR = Upper ? R.UpperCoverNetResults() : R.LowerCoverNetResults();
                Calc.CheckNetSectionTension(uint16_t(2 * G.Cols), G, F, hc, tc, fdC, Rm(Cover.Material.get()), NR);
                R.AddRatio(NR.MaxRatio());
            }
            else
            {
                auto& WR = Upper ? R.UpperCoverBeamWeldResults() : R.LowerCoverBeamWeldResults();
                Calc.CheckSideWelds(Upper ? *UpperCoverBeamWeld : *LowerCoverBeamWeld, WR, F, std::min(fdC, fdB));
                R.AddRatio(WR.Ratio);
            }
        }
    }

    // --- the section of the beam end --------------------------------------------------------
    double A = 0, W = 0;
    if (C1 > kEps || C2 > kEps)
        NotchedSectionProperties(B, A, C1, C2, W);
    else
    {
        A = B.SectionArea();
        W = Div(B.InertiaY(), B.CentroidAlongHeight());
    }

    // --- the beam web at the bolts of the web connection ------------------------------------
    const TConnectionGroup Grp = Group();
    if (CV.BoltedWeb && Grp != TConnectionGroup::None)
    {
        const TBoltsGroup& Base = Grp == TConnectionGroup::Plate       ? *PlateBolts
                                  : Grp == TConnectionGroup::Stiffener ? *StiffenerBolts
                                                                       : *AngleBeamBolts;
        const auto& G = dynamic_cast<const TBoltsGroupPN90&>(Base);
        const double Nb = Grp == TConnectionGroup::Stiffener ? N
                          : (Code == 0 || Code == 1)         ? N
                                                             : CV.N_web;
        Calc.CheckNetSection(G, R.WebNetResults(), Nb, V, BB.M_0, h - C1 - C2, B.WebThickness, A, W, BB.Distances[0],
                             BB.Distances[1], fdB, Rm(B.Material.get()));
        // Under uplift the block runs from the top row down to the bottom edge.
        const double Lv = V > kEps ? FirstRowLevel - C1 + RowsSpan(G) : h - C2 - FirstRowLevel;
        const double Et = Grp == TConnectionGroup::Plate       ? Plate->Length - G.EdgeDistance - s
                          : Grp == TConnectionGroup::Stiffener ? ColsSpan(G) + G.EdgeDistance
                                                               : BeamLeg() - G.EdgeDistance - s;
        Calc.CheckBlockTearing(G, R.WebBlockTearingResults(), V, {Lv, Et}, B.WebThickness, fdB);
        R.AddRatio(R.WebNetResults().MaxRatio());
        R.AddRatio(R.WebBlockTearingResults().Ratio);
    }

    // --- the notched end at a girder --------------------------------------------------------
    if (SupportPosition == spGirderWeb)
    {
        auto& NE = R.NotchedEndResults();
        if (CV.BoltedWeb)
            NE.e_n = Ln + S.WebThickness / 2 + s - BB.e_0;
        else if (Code == 0)
            NE.e_n = Ln - Cw(*PlateBeamWeld);
        else if (Code == 1)
            NE.e_n = Ln - Cw(*AngleBeamWeld);
        else if (Code == 2)
            NE.e_n = Ln - (StiffenerWeld->FlangeWidth - Cw(*StiffenerWeld));
        if ((C1 > kEps || C2 > kEps) && Ln > kEps)
        {
            NE.M_n = M - V * NE.e_n;
            CheckNotchedEnd(B, NE, N, V, NE.M_n, C1, C2);
            R.AddRatio(NE.MaxRatio());
        }
    }

    // --- the column web under the cover-plate forces ----------------------------------------
    if (SupportPosition == spColumnFlange && (Code == 10 || Code == 11))
    {
        if (!UpperWebStiffener)
        {
            auto& CW = R.UpperColumnWebResults();
            CheckColumnWeb(CW, M / h + CV.N_flange, UpperCoverPlate->Thickness, UpperCoverSupportWeld->Throat);
            R.AddRatio(GoverningOf({CW.RatioF, CW.RatioW}));
        }
        if (!LowerWebStiffener)
        {
            auto& CW = R.LowerColumnWebResults();
            CheckColumnWeb(CW, CV.N_flange - M / h, LowerCoverPlate->Thickness, LowerCoverSupportWeld->Throat);
            R.AddRatio(GoverningOf({CW.RatioF, CW.RatioW}));
        }
    }
}
