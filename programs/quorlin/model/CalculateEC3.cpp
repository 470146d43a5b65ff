// The EN 1993-1-8 calculation of the beam-to-girder/column connection: the validation of the
// input, the preparation of the forces, the web connection (stiffener, fin plate, web angles on
// both sides) and the cover plates. Every deciding ratio goes into the record's list; a check
// that cannot run for the chosen options adds +infinity, so that it can never pass unseen.
#include "BeamToGirderColumn.h"

#include "Bolt.h"
#include "CheckInput.h"
#include "InputParts.h"
#include "RatioMarks.h"
#include "SteelMaterial.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <tuple>

namespace {

// "VEd > 0" of the block lengths: above this the block is measured from the top.
constexpr double kVEps = 1e-11;
constexpr double kInf = std::numeric_limits<double>::infinity();

const TSteelMaterialEC3& Ec3(const TSteelMaterial* Material)
{
    const auto* Typed = dynamic_cast<const TSteelMaterialEC3*>(Material);
    if (!Typed)
        throw std::logic_error("a material of the EN 1993-1-8 connection is not an EN material");
    return *Typed;
}
template <class TPart> double Fu(const TPart& P) { return Ec3(P.Material.get()).Fu; }
template <class TPart> double Fy(const TPart& P) { return Ec3(P.Material.get()).Fy; }
// The weld checks take the weaker part's f_u and the larger correlation factor of the two.
template <class A, class B> double FuOf(const A& P1, const B& P2) { return std::min(Fu(P1), Fu(P2)); }
template <class A, class B> double BetaOf(const A& P1, const B& P2)
{
    return std::max(CorrelationFactorBetaW(*P1.Material), CorrelationFactorBetaW(*P2.Material));
}

const TBoltsGroupEC3& Ec3Group(const TBoltsGroup& G)
{
    const auto* Typed = dynamic_cast<const TBoltsGroupEC3*>(&G);
    if (!Typed)
        throw std::logic_error("a bolt group of the EN 1993-1-8 connection is not an EN group");
    return *Typed;
}
TBoltEC3& BoltOf(const TBoltsGroup& G)
{
    auto* Bolt = dynamic_cast<TBoltEC3*>(G.Bolt.get());
    if (!Bolt)
        throw std::logic_error("a bolt of the EN 1993-1-8 connection is not an EN bolt");
    return *Bolt;
}

// Signed spans, never (Rows - 1) on an unsigned Word.
double RowsSpan(const TBoltsGroup& G) { return (double(G.Rows) - 1) * G.RowSpacing; }
double ColsSpan(const TBoltsGroup& G) { return (double(G.Cols) - 1) * G.ColumnSpacing; }
// From the free edge (the plate's far edge, the angle's toe) to the middle of the bolt columns.
double BoltLine(const TBoltsGroup& G) { return ColsSpan(G) / 2 + G.EdgeDistance; }

// The torn block from the tension length beyond the last bolt column: the check wants the width
// across every column.
TBlockTearingBlock Block(const TBoltsGroup& G, double TensionLength, double ShearLength)
{
    return {ShearLength, TensionLength + ColsSpan(G)};
}

double WeldGoverning(const TResultsWeldsFillet& W) { return GoverningOf({W.Ratio, W.RatioPerp, W.RatioEq}); }

// --- validation -----------------------------------------------------------------------------------

using namespace inputparts;

void Strengths(TInputProblems& P, double Fy, double Fu)
{
    P.Positive("Fy", "f{y}", Fy, qStress);
    P.Positive("Fu", "f{u}", Fu, qStress);
}

void CheckSection(TInputProblems& P, uint16_t Part, std::string_view Name, const TProfile& S, bool WithArea)
{
    P.Part(Part, Name);
    P.Section(S, WithArea);
    Strengths(P, Fy(S), Fu(S));
}

void CheckPlate(TInputProblems& P, uint16_t Part, std::string_view Name, std::string_view Suffix, const TPlate& Pl)
{
    Plate(P, Part, Name, Suffix, Pl);
    Strengths(P, Fy(Pl), Fu(Pl));
}

std::vector<TCalculationInputProblem> InputProblems(const TBeamToGirderColumnEC3& C)
{
    TInputProblems P;
    const TBoltLabels& BL = EC3Labels;
    const std::tuple<const char*, const char*, double> Factors[] = {{"GammaM0", "@g{M0}", C.GammaM0},
                                                                    {"GammaM1", "@g{M1}", C.GammaM1},
                                                                    {"GammaM2", "@g{M2}", C.GammaM2},
                                                                    {"GammaM3", "@g{M3}", C.GammaM3},
                                                                    {"GammaM3ser", "@g{M3,ser}", C.GammaM3ser}};
    P.Part(pFactors, "");
    for (const auto& [Name, Symbol, Value] : Factors)
        P.Positive(Name, Symbol, Value, qFactor);
    inputparts::Loads(P, static_cast<const TBeamLoads&>(*C.Loads), "Ed");
    P.Part(0, "");
    P.Finite("Gap", "s", C.Gap, qLength);
    P.Finite("Eccentricity", "e", C.Eccentricity, qLength);
    P.Finite("SupportBoltsEccentricity", "e", C.SupportBoltsEccentricity, qLength);
    P.Finite("SupportWeldsEccentricity", "e", C.SupportWeldsEccentricity, qLength);
    P.Finite("FirstRowLevel", "e", C.FirstRowLevel, qLength);
    CheckSection(P, pBeam, "Beam", *C.Beam, true);
    CheckSection(P, SupportPart(C), "Support", *C.Support, false);

    switch (C.Group())
    {
    case TConnectionGroup::Plate:
        CheckPlate(P, pPlate, "Plate", "p", *C.Plate);
        if (C.PlateWelded)
            Weld(P, pPlateBeamWeld, "PlateBeamWeld", "a{pb}", *C.PlateBeamWeld);
        else
            Bolts(P, pPlateBolts, "PlateBolts", *C.PlateBolts, BL);
        if (C.PlateSupportWeld->Kind <= 1)
            Weld(P, PlateSupportWeldPart(C), "PlateSupportWeld", PlateSupportWeldSymbol(C), *C.PlateSupportWeld);
        break;
    case TConnectionGroup::Stiffener:
        CheckPlate(P, pStiffener, "Stiffener", "s", *C.Stiffener);
        if (C.StiffenerWelded)
            Weld(P, pStiffenerWeld, "StiffenerWeld", "a{sb}", *C.StiffenerWeld);
        else
            Bolts(P, pStiffenerBolts, "StiffenerBolts", *C.StiffenerBolts, BL);
        break;
    case TConnectionGroup::Angle:
        CheckSection(P, pAngle, "Angle", *C.Angle, false);
        P.Part(pAngle, "");
        P.Positive("AngleLength", "l{a}", C.AngleLength);
        if (C.AngleSupportWelded)
            Weld(P, AngleSupportWeldPart(C), "AngleSupportWeld", AngleSupportWeldSymbol(C), *C.AngleSupportWeld);
        else
            Bolts(P, AngleSupportBoltsPart(C), "AngleSupportBolts", *C.AngleSupportBolts, BL);
        if (C.AngleBeamWelded)
            Weld(P, pAngleBeamWeld, "AngleBeamWeld", "a{ab}", *C.AngleBeamWeld);
        else
            Bolts(P, pAngleBeamBolts, "AngleBeamBolts", *C.AngleBeamBolts, BL);
        break;
    case TConnectionGroup::None:
        break;
    }
    if (C.ConnectionType == 10 || C.ConnectionType == 11)
    {
        for (const bool U : {true, false})
        {
            const std::string Name = U ? "UpperCover" : "LowerCover";
            CheckPlate(P, U ? pUpperCover : pLowerCover, Name + "Plate", U ? "pu" : "pd",
                       U ? *C.UpperCoverPlate : *C.LowerCoverPlate);
            const TFilletWeld& SW = U ? *C.UpperCoverSupportWeld : *C.LowerCoverSupportWeld;
            if (SW.Kind <= 1)
                Weld(P, CoverSupportWeldPart(C, U), Name + "SupportWeld", U ? "a{cpu}" : "a{cpd}", SW);
            if (U ? C.UpperCoverWelded : C.LowerCoverWelded)
                Weld(P, U ? pUpperCoverBeamWeld : pLowerCoverBeamWeld, Name + "BeamWeld", U ? "a{pub}" : "a{pdb}",
                     U ? *C.UpperCoverBeamWeld : *C.LowerCoverBeamWeld);
            else
                Bolts(P, U ? pUpperCoverBolts : pLowerCoverBolts, Name + "Bolts",
                      U ? *C.UpperCoverBolts : *C.LowerCoverBolts, BL);
        }
    }
    // Impossible geometry only once every field it measures is a number.
    if (P.List.empty())
        return C.GeometryInputProblems(true);
    return P.List;
}

// --- the calculation ------------------------------------------------------------------------------

class TCalculation
{
public:
    TCalculation(TBeamToGirderColumnEC3& AC) : C(AC), R(*AC.Results), CV(R.ConnectionValues), Calc(*AC.BeamCalc) {}

    void Run()
    {
        Start();
        // The bolt checks know the categories A to C (0 to 2) only: another one checks nothing.
        if (C.Category > 2)
        {
            Unchecked(9184);
            return;
        }
        switch (C.Group())
        {
        case TConnectionGroup::Plate: FinPlate(); break;
        case TConnectionGroup::Angle: Angles(); break;
        case TConnectionGroup::Stiffener: Stiffener(); break;
        case TConnectionGroup::None: break;
        }
        if (C.ConnectionType == 10 || C.ConnectionType == 11)
        {
            CoverPlate(true);
            CoverPlate(false);
        }
        if (R.Ratios.empty())
            Unchecked(9185);
    }

private:
    TBeamToGirderColumnEC3& C;
    TResultsBeamToGirderEC3& R;
    TConnectionValues& CV;
    const TBeamCalcEC3& Calc;
    double C1 = 0, C2 = 0; // notch depths at the top and the bottom

    bool VPositive() const { return CV.V > kVEps; }

    // A check the chosen options leave out never passes: +infinity in the list.
    void Unchecked(uint16_t Id)
    {
        R.AddRatio(kInf);
        R.Unchecked.push_back(Id);
    }

    void Start()
    {
        R.Clear();
        const auto& L = static_cast<const TBeamLoads&>(*C.Loads);
        CV.N = L.Nd;
        CV.V = L.Vd;
        CV.M = L.Md;
        CV.N_ser = L.Nk;
        CV.V_ser = L.Vk;
        CV.M_ser = L.Mk;
        const TProfile& B = *C.Beam;
        // Web with the four root fillets: (4 - pi) * r^2.
        CV.A_web = (B.Height - B.FlangeThickness - B.FlangeThickness2) * B.WebThickness +
                   0.8584073464102068 * B.RootRadius * B.RootRadius;
        const double A = B.SectionArea();
        CV.A_flange = (A - CV.A_web) * 0.5;
        CV.N_web = CV.N * CV.A_web / A;
        CV.N_flange = CV.N * CV.A_flange / A;
        CV.N_web_ser = CV.N_ser * CV.A_web / A;
        CV.N_flange_ser = CV.N_ser * CV.A_flange / A;

        auto& BB = R.BeamBoltsResults();
        BB.NameId1 = 115;
        const uint8_t Kind = C.SupportPosition;
        const uint8_t Family = B.Family;
        if (Kind == spGirderWeb)
            BB.PictureId1 = Family <= 1 ? 350 : Family == sfT ? 1019 : 0;
        else if (Kind == spColumnFlange || Kind == spColumnWeb)
            BB.PictureId1 = Family <= 1 ? 348 : Family == sfT ? 1101 : 0;
        C1 = C.Notch->GetTopCut();
        C2 = C.Notch->GetBottomCut();
    }

    // The bolt check with the full-pin rule and its ratios; the support legs of angles add the
    // service pair themselves, after their design interaction.
    void MomentBolts(uint8_t Planes, double NSer, double VSer, double N, double V, double FtSer, double Ft,
                     double fu1, double fu2, double t1, double t2, double E1a, double E1b, double E2a, double E2b,
                     const TBoltsGroup& G, TResultsBoltsBendingEC3& Rec, bool WithService = true)
    {
        const bool Pin = G.IsFullPinned;
        Calc.CheckMomentBolts(C.Category, Planes, NSer, VSer, Pin ? 0.0 : Rec.M_0_ser, N, V, Pin ? 0.0 : Rec.M_0,
                              FtSer, Ft, fu1, fu2, t1, t2, E1a, E1b, E2a, E2b, C.GammaM2, C.GammaM3, C.GammaM3ser,
                              Ec3Group(G), Rec);
        R.AddRatio(Rec.GoverningRatio());
        if (WithService && C.Category == 1)
            R.AddRatio(Rec.GoverningRatioSer());
    }

    void Tearing(const TBoltsGroup& G, TResultsProfileOnBlockTearingEC3& Rec, double V, double Lt, double Lv,
                 double t, double fy, double fu)
    {
        Calc.CheckBlockTearing(Ec3Group(G), Rec, V, Block(G, Lt, Lv), t, fy, fu, C.GammaM0, C.GammaM2);
        R.AddRatio(Rec.Ratio);
    }

    // A bolted fin plate or angle leg as a member at its bolt line, under its share V.
    void PlateAtBoltLine(const TBoltsGroup& G, TResultsProfileWithHolesEC3& Rec, double V, double h, double t,
                         double z, double fy, double fu)
    {
        Calc.CheckPlateAtBoltLine(Ec3Group(G), Rec, V, h, t, z, fy, fu, C.GammaM0, C.GammaM2);
        R.AddRatio(Rec.RatioGross);
        R.AddRatio(Rec.RatioNet);
        if (Rec.BendingChecked)
            R.AddRatio(Rec.RatioM);
    }

    // The beam web at the bolts in net shear, over the depth its torn block takes.
    void WebNetShear(const TBoltsGroup& G)
    {
        const TProfile& B = *C.Beam;
        auto& Rec = R.WebNetResults();
        Calc.CheckNetShear(Ec3Group(G), Rec, CV.V, R.WebBlockTearingResults().h_v, B.WebThickness, Fu(B),
                           C.GammaM2);
        R.AddRatio(Rec.RatioNet);
    }

    // The beam web's block below the top notch (or above the bottom one).
    double BeamWebShearLength(const TBoltsGroup& G) const
    {
        if (VPositive())
            return C.FirstRowLevel - C1 + RowsSpan(G);
        return C.Beam->Height - C2 - C.FirstRowLevel;
    }

    // Beam-top distances of a bolted web connection, less the notch on a girder.
    void BeamWebEnds(double Top, const TBoltsGroup& G, double& ETop, double& EBottom) const
    {
        ETop = Top;
        EBottom = C.Beam->Height - Top - RowsSpan(G);
        if (C.SupportPosition == spGirderWeb && C.Notch->GetCutLength() > kVEps)
        {
            if (C1 > kVEps)
                ETop -= C1;
            if (C2 > kVEps)
                EBottom -= C2;
        }
    }

    void Stiffener()
    {
        const TProfile& B = *C.Beam;
        const TStiff& St = *C.Stiffener;
        const double s = C.Gap;
        if (!C.StiffenerWelded)
        {
            const TBoltsGroup& G = *C.StiffenerBolts;
            auto& BB = R.BeamBoltsResults();
            BB.NameId2 = 118;
            BB.PictureId2 = 356;
            BB.e_0 = C.Eccentricity;
            BB.M_0 = CV.V * BB.e_0 + CV.M;
            BB.M_0_ser = CV.V_ser * BB.e_0 + CV.M_ser;
            const double c = C1 + C.BeamLevel + G.EndDistance - C.Support->FlangeThickness;
            BB.AddEndDistanceE1(1, "e{1{1}}", G.EndDistance);
            BB.AddEndDistanceE1(1, "e{1{2}}", B.Height - (C1 + C2) - (RowsSpan(G) + G.EndDistance));
            BB.AddEdgeDistanceE2(1, "e{2{1}}", G.EdgeDistance);
            BB.AddEndDistanceE1(2, "e{1{1}}", c);
            BB.AddEndDistanceE1(2, "e{1{2}}", St.Height - c - RowsSpan(G));
            BB.AddEdgeDistanceE2(2, "e{2{1}}", s + G.EdgeDistance);
            BB.AddEdgeDistanceE2(2, "e{2{2}}", St.Length - (s + G.EdgeDistance + ColsSpan(G)));
            MomentBolts(1, CV.N_ser, CV.V_ser, CV.N, CV.V, 0, 0, Fu(B), Fu(St), B.WebThickness, St.Thickness,
                        BB.MinE1Element1(), BB.MinE1Element2(), G.EdgeDistance, BB.MinE2Element2(), G, BB);
            const double Level = C.BeamLevel + C.FirstRowLevel - C.Support->FlangeThickness;
            const double Lv = VPositive() ? Level + RowsSpan(G) : St.Height - Level;
            // The stiffener is welded along its edge on the girder: its block tears out toward
            // the free edge, beyond the last bolt column.
            Tearing(G, R.BeamBlockTearingResults(), CV.V, St.Length - (s + G.EdgeDistance + ColsSpan(G)), Lv,
                    St.Thickness, Fy(St), Fu(St));
            const double LvWeb = VPositive() ? RowsSpan(G) + G.EndDistance : Lv - C2 + RowsSpan(G);
            Tearing(G, R.WebBlockTearingResults(), CV.V, G.EdgeDistance, LvWeb, B.WebThickness, Fy(B), Fu(B));
            WebNetShear(G);
            return;
        }
        const TFilletWeld& W = *C.StiffenerWeld;
        auto& BW = R.BeamWeldResults();
        CV.BoltedWeb = false;
        const double w = C.ConnectionType == 2 ? B.WebThickness : B.FlangeWidth;
        BW.e = s + 0.5 * w + W.FlangeWidth - W.WeldGroupCentroid(W.FlangeWidth);
        BW.M_0 = CV.V * BW.e + CV.M;
        Calc.CheckFilletWeldsDirectional(W, BW, CV.N, CV.V, BW.M_0, FuOf(B, St), BetaOf(B, St), C.GammaM2);
        R.AddRatio(WeldGoverning(BW));
    }

    // Beam side of a welded plate or angle: the weld centroid from the support face.
    double WeldedEccentricity(const TFilletWeld& W) const
    {
        const double Centroid = W.WeldGroupCentroid(W.FlangeWidth);
        if (C.SupportPosition == spGirderWeb || C.SupportPosition == spColumnWeb)
            return Centroid + C.Gap + 0.5 * C.Support->WebThickness;
        if (C.SupportPosition == spColumnFlange)
            return Centroid + C.Gap;
        return 0;
    }

    void FinPlate()
    {
        const TProfile& B = *C.Beam;
        const TPlate& P = *C.Plate;
        const double s = C.Gap;
        const bool One = C.SinglePlate;
        const double k = One ? 1.0 : 0.5;
        const bool Type0 = C.ConnectionType == 0;
        const double Nd = Type0 ? CV.N : CV.N_web;
        const double Nk = Type0 ? CV.N_ser : CV.N_web_ser;
        double Me = 0;
        if (!C.PlateWelded)
        {
            const TBoltsGroup& G = *C.PlateBolts;
            auto& BB = R.BeamBoltsResults();
            BB.e_0 = C.Eccentricity;
            BB.M_0 = CV.V * BB.e_0 + (Type0 ? CV.M : 0.0);
            BB.M_0_ser = CV.V_ser * BB.e_0 + (Type0 ? CV.M_ser : 0.0);
            BB.NameId2 = 119;
            BB.PictureId2 = 354;
            double Top = 0, Bottom = 0;
            BeamWebEnds(C.PlateOffset + G.EndDistance, G, Top, Bottom);
            BB.AddEndDistanceE1(1, "e{1{1}}", Top);
            BB.AddEndDistanceE1(1, "e{1{2}}", Bottom);
            BB.AddEdgeDistanceE2(1, "e{2{1}}", P.Length - s - (ColsSpan(G) + G.EdgeDistance));
            BB.AddEndDistanceE1(2, "e{1{1}}", G.EndDistance);
            BB.AddEndDistanceE1(2, "e{1{2}}", P.Height - G.EndDistance - RowsSpan(G));
            BB.AddEdgeDistanceE2(2, "e{2{1}}", G.EdgeDistance);
            BB.AddEdgeDistanceE2(2, "e{2{2}}", P.Length - G.EdgeDistance - ColsSpan(G));
            MomentBolts(One ? 1 : 2, Nk, CV.V_ser, Nd, CV.V, 0, 0, Fu(B), Fu(P), B.WebThickness,
                        One ? P.Thickness : 2 * P.Thickness, BB.MinE1Element1(), BB.MinE1Element2(),
                        BB.MinE2Element1(), BB.MinE2Element2(), G, BB);
            // The plate's block tears out toward its free edge (EdgeDistance is measured from
            // it); toward the weld the block is held.
            const double Lv = VPositive() ? RowsSpan(G) + G.EndDistance : P.Height - G.EndDistance;
            Tearing(G, R.BeamBlockTearingResults(), k * CV.V, G.EdgeDistance, Lv, P.Thickness, Fy(P), Fu(P));
            Tearing(G, R.WebBlockTearingResults(), CV.V, P.Length - G.EdgeDistance - s - ColsSpan(G),
                    BeamWebShearLength(G), B.WebThickness, Fy(B), Fu(B));
            // The lever arm of its bending from the weld, without the support's own thickness
            // that the bolts' eccentricity adds.
            PlateAtBoltLine(G, R.BeamNetResults(), k * CV.V, P.Height, P.Thickness, P.Length - BoltLine(G), Fy(P),
                            Fu(P));
            WebNetShear(G);
            Me = CV.V * BB.e_0;
        }
        else
        {
            const TFilletWeld& W = *C.PlateBeamWeld;
            auto& BW = R.BeamWeldResults();
            CV.BoltedWeb = false;
            BW.e = WeldedEccentricity(W);
            BW.M_0 = CV.V * BW.e + CV.M;
            Calc.CheckFilletWeldsDirectional(W, BW, k * Nd, k * CV.V, k * BW.M_0, FuOf(B, P), BetaOf(B, P),
                                             C.GammaM2);
            R.AddRatio(WeldGoverning(BW));
            BW.M_0 = k * (CV.V * BW.e + CV.M);
            Me = CV.V * BW.e;
        }

        const TFilletWeld& SW = *C.PlateSupportWeld;
        auto& SR = R.SupportWeldResults();
        const TProfile& S = *C.Support;
        if (SW.Kind == 1)
        {
            const double f = One ? 1.0 : 0.5;
            SR.M_0 = f * (CV.M + Me);
            Calc.CheckFilletWelds(SW, SR, f * Nd, f * CV.V, SR.M_0, FuOf(P, S), BetaOf(P, S), C.GammaM2);
            R.AddRatio(WeldGoverning(SR));
        }
        else if (SW.Kind == 0)
        {
            const double f = One ? 0.5 : C.OnlyExternalWelds ? 0.5 : 0.25;
            SR.M_0 = f * (CV.M + Me);
            Calc.CheckFilletWeldsDirectional(SW, SR, f * Nd, f * CV.V, SR.M_0, FuOf(P, S), BetaOf(P, S),
                                             C.GammaM2);
            R.AddRatio(WeldGoverning(SR));
        }
        else
            Unchecked(9182);
    }

    void Angles()
    {
        const bool One = C.SingleAngle;
        const double k = One ? 1.0 : 0.5;
        const bool Type1 = C.ConnectionType == 1;
        const double Nd = Type1 ? CV.N : CV.N_web;
        const double Nk = Type1 ? CV.N_ser : CV.N_web_ser;
        if (C.AngleSupportWelded)
            SupportAngleWelded(k, Nd);
        else
            SupportAngleBolted(k, Nd, Nk);
        if (C.AngleBeamWelded)
            BeamAngleWelded(k, Nd);
        else
            BeamAngleBolted(k, Nd, Nk);
    }

    void SupportAngleBolted(double k, double Nd, double Nk)
    {
        const TProfile& S = *C.Support;
        const TProfile& B = *C.Beam;
        const TProfile& An = *C.Angle;
        const TBoltsGroup& G = *C.AngleSupportBolts;
        auto& SB = R.SupportBoltsResults();
        const uint8_t Kind = C.SupportPosition;
        const double Leg = C.SupportLeg();
        const bool One = C.SingleAngle;
        double E1 = 0, E2 = 0;
        if (Kind == spGirderWeb)
        {
            SB.NameId1 = 114;
            SB.PictureId1 = 338;
            const double Top = C.BeamLevel + C.AngleOffset + G.EndDistance;
            SB.AddEndDistanceE1(1, "e{1{1}}", Top);
            SB.AddEndDistanceE1(1, "e{1{2}}", S.Height - (Top + RowsSpan(G)));
            E1 = SB.MinE1Element1();
            E2 = 1e6; // no edge on the girder web
        }
        else
        {
            const bool Flange = Kind == spColumnFlange;
            SB.NameId1 = Flange ? 120 : 121;
            SB.PictureId1 = Flange ? (One ? 713 : 340) : (One ? 721 : 342);
            const double W = Flange ? S.FlangeWidth : S.Height;
            const double Inner = (W - B.WebThickness) * 0.5 - Leg + G.EdgeDistance;
            SB.AddEdgeDistanceE2(1, "e{2{1}}", Inner);
            SB.AddEdgeDistanceE2(1, "e{2{2}}",
                                 One ? (W + B.WebThickness) * 0.5 + Leg - (ColsSpan(G) + G.EdgeDistance) : Inner);
            E1 = 1e9; // no end on the column
            E2 = SB.MinE2Element1();
        }
        SB.NameId2 = 117;
        SB.PictureId2 = 352;
        const double E1b = C.AngleLength - (RowsSpan(G) + G.EndDistance);
        SB.AddEndDistanceE1(2, "e{1{1}}", G.EndDistance);
        SB.AddEndDistanceE1(2, "e{1{2}}", E1b);
        SB.AddEdgeDistanceE2(2, "e{2{1}}", G.EdgeDistance);
        SB.AddEdgeDistanceE2(2, "e{2{2}}", Leg - (ColsSpan(G) + G.EdgeDistance));
        SB.e_0 = C.SupportBoltsEccentricity;
        SB.M_0 = std::abs(k * CV.V) * SB.e_0;
        SB.M_0_ser = std::abs(k * CV.V_ser) * SB.e_0;

        // The top row in tension from the moment about the bottom of the angle.
        const double PerBolt = double(G.Rows) * double(G.Cols);
        auto TopRow = [&](double V, double M, double N, double& M0t, double& Z, double& SumZ2, double& Ft) {
            M0t = std::abs(k * (V * C.Eccentricity + M));
            const double X0 = M0t > kVEps ? E1b : G.EndDistance;
            Z = M0t > kVEps ? C.AngleLength - G.EndDistance : C.AngleLength - E1b;
            SumZ2 = G.SumSquaresFrom(X0);
            Ft = G.RowForceFromMoment(M0t, Z, X0) + k * N / PerBolt;
        };
        TopRow(CV.V, CV.M, Nd, SB.M_0t, SB.z_max, SB.SumZ2, SB.Ft_Ed);
        TopRow(CV.V_ser, CV.M_ser, Nk, SB.M_0t_ser, SB.z_max_ser, SB.SumZ2_ser, SB.Ft_Ed_ser);
        TBoltEC3& Bolt = BoltOf(G);
        if (SB.Ft_Ed > kVEps)
        {
            SB.RatioT = SB.Ft_Ed / Bolt.TensionResistance(C.GammaM2);
            R.AddRatio(SB.RatioT);
        }
        if (SB.Ft_Ed_ser > kVEps)
        {
            SB.RatioTSer = SB.Ft_Ed_ser / Bolt.TensionResistance(C.GammaM2);
            R.AddRatio(SB.RatioTSer);
        }
        // A column flange carries the bolts in its flange, a web in its web.
        const double t1 = Kind == spColumnFlange ? S.FlangeThickness : S.WebThickness;
        MomentBolts(1, 0, std::abs(k * CV.V_ser), 0, std::abs(k * CV.V), SB.Ft_Ed_ser, SB.Ft_Ed, Fu(S), Fu(An), t1,
                    An.WebThickness, E1, SB.MinE1Element2(), E2, SB.MinE2Element2(), G, SB, false);
        if (SB.Ft_Ed > kVEps)
        {
            SB.RatioVT = Bolt.ShearTensionRatio(SB.F_Ed, SB.Ft_Ed, C.GammaM2);
            R.AddRatio(SB.RatioVT);
        }
        if (C.Category == 1)
        {
            R.AddRatio(SB.GoverningRatioSer());
            if (SB.Ft_Ed_ser > kVEps)
            {
                SB.RatioVTSer = Bolt.ShearTensionRatio(SB.F_Ed_ser, SB.Ft_Ed_ser, C.GammaM2);
                R.AddRatio(SB.RatioVTSer);
            }
        }
        // The support legs tear like the beam-side legs do, with the share of one angle, toward
        // the toe (EdgeDistance is measured from it); the heel holds the block.
        const double Lv = VPositive() ? RowsSpan(G) + G.EndDistance : C.AngleLength - G.EndDistance;
        Tearing(G, R.SupportBlockTearingResults(), k * CV.V, G.EdgeDistance, Lv, An.WebThickness, Fy(An),
                Fu(An));
        // Each support leg bends in its plane over the lever from the heel to its bolt line.
        PlateAtBoltLine(G, R.SupportNetResults(), k * CV.V, C.AngleLength, An.WebThickness, Leg - BoltLine(G),
                        Fy(An), Fu(An));
    }

    void SupportAngleWelded(double k, double Nd)
    {
        const TProfile& S = *C.Support;
        const TProfile& An = *C.Angle;
        const TFilletWeld& W = *C.AngleSupportWeld;
        auto& SR = R.SupportWeldResults();
        SR.e = C.SupportWeldsEccentricity;
        SR.M_0 = k * CV.V * SR.e;
        const double fu = FuOf(An, S);
        const double BetaW = BetaOf(An, S);
        Calc.CheckFilletWeldsDirectional(W, SR, 0, k * CV.V, SR.M_0, fu, BetaW, C.GammaM2);
        const double G2 = C.GammaM2;
        const double Bw = SR.Beta_w > 0 ? SR.Beta_w : BetaW;
        const double ShearLimit = fu / (std::sqrt(3.0) * Bw * G2);
        // A leg too narrow for a group is one weld line: its in-plane stress is the shear alone
        // (the line's bending joins the normal stress below), so that the stresses that follow
        // keep V whichever branch the check took.
        if (SR.Method != TWeldCheckMethod::Group)
        {
            SR.tau_N = SR.tau_Mx = SR.tau_Mz = 0;
            SR.tau_V = W.ShearStress(k * CV.V);
            SR.tau = std::abs(SR.tau_V);
            SR.Ratio = SR.tau / ShearLimit;
        }
        // The axial share and the bending stresses completed on the weld group, all taken at the
        // corner where their magnitudes add (an uplift must not relieve the normal stress).
        const double Nw = k * Nd;
        SR.W_s = W.Throat * W.Length * W.Length / 6;
        SR.sigma_N = W.AxialStress(Nw);
        SR.sigma_M = W.BendingStress(SR.M_0);
        SR.sigma = W.NormalStress(Nw, SR.M_0);
        // The resultant in-plane shear tau (with its torsion part along the weld, tau_Mz) and
        // the normal stress, at right angles to each other.
        SR.sigma_z = std::hypot(SR.tau, SR.sigma);
        SR.RatioSigmaZ = SR.sigma_z / ShearLimit;
        SR.sigma_perp = std::numbers::sqrt2 / 2 * SR.sigma +
                        std::numbers::sqrt2 / 2 * (std::abs(SR.tau_N) + std::abs(SR.tau_Mx));
        SR.tau_perp = SR.sigma_perp;
        SR.tau_par = std::abs(SR.tau_V) + std::abs(SR.tau_Mz);
        SR.RatioPerp = std::abs(SR.sigma_perp) / (0.9 * fu / G2);
        SR.sigma_eq = std::sqrt(SR.sigma_perp * SR.sigma_perp +
                                3 * (SR.tau_perp * SR.tau_perp + SR.tau_par * SR.tau_par));
        SR.RatioEq = SR.sigma_eq / (fu / (Bw * G2));
        // The report prints the normal-stress checks whose ratios count here.
        SR.Method = TWeldCheckMethod::GroupWithNormal;
        R.AddRatio(GoverningOf({SR.Ratio, SR.RatioSigmaZ, SR.RatioPerp, SR.RatioEq}));
    }

    void BeamAngleBolted(double k, double Nd, double Nk)
    {
        const TProfile& B = *C.Beam;
        const TProfile& An = *C.Angle;
        const TBoltsGroup& G = *C.AngleBeamBolts;
        const double Leg = C.BeamLeg();
        const bool One = C.SingleAngle;
        auto& BB = R.BeamBoltsResults();
        double Top = 0, Bottom = 0;
        BeamWebEnds(C.FirstRowLevel, G, Top, Bottom);
        BB.AddEndDistanceE1(1, "e{1{1}}", Top);
        BB.AddEndDistanceE1(1, "e{1{2}}", Bottom);
        BB.AddEdgeDistanceE2(1, "e{2{1}}", Leg - C.Gap - (ColsSpan(G) + G.EdgeDistance));
        BB.AddEndDistanceE1(2, "e{1{1}}", G.EndDistance);
        BB.AddEndDistanceE1(2, "e{1{2}}", C.AngleLength - (C.FirstRowLevel - C.AngleOffset + RowsSpan(G)));
        BB.AddEdgeDistanceE2(2, "e{2{1}}", G.EdgeDistance);
        BB.AddEdgeDistanceE2(2, "e{2{2}}", Leg - (ColsSpan(G) + G.EdgeDistance));
        const bool Type1 = C.ConnectionType == 1;
        BB.e_0 = C.Eccentricity;
        BB.M_0 = CV.V * BB.e_0 + (Type1 ? CV.M : 0.0);
        BB.M_0_ser = CV.V_ser * BB.e_0 + (Type1 ? CV.M_ser : 0.0);
        BB.NameId2 = 117;
        BB.PictureId2 = 344;
        MomentBolts(One ? 1 : 2, Nk, CV.V_ser, Nd, CV.V, 0, 0, Fu(B), Fu(An), B.WebThickness,
                    One ? An.WebThickness : 2 * An.WebThickness, BB.MinE1Element1(), BB.MinE1Element2(),
                    BB.MinE2Element1(), BB.MinE2Element2(), G, BB);
        // Toward the toe, as for the support legs.
        const double Lv = VPositive() ? RowsSpan(G) + G.EndDistance : C.AngleLength - G.EndDistance;
        Tearing(G, R.BeamBlockTearingResults(), k * CV.V, G.EdgeDistance, Lv, An.WebThickness, Fy(An), Fu(An));
        Tearing(G, R.WebBlockTearingResults(), CV.V, Leg - G.EdgeDistance - C.Gap - ColsSpan(G),
                BeamWebShearLength(G), B.WebThickness, Fy(B), Fu(B));
        PlateAtBoltLine(G, R.BeamNetResults(), k * CV.V, C.AngleLength, An.WebThickness, Leg - BoltLine(G), Fy(An),
                        Fu(An));
        WebNetShear(G);
    }

    void BeamAngleWelded(double k, double Nd)
    {
        const TProfile& B = *C.Beam;
        const TProfile& An = *C.Angle;
        const TFilletWeld& W = *C.AngleBeamWeld;
        auto& BW = R.BeamWeldResults();
        CV.BoltedWeb = false;
        BW.e = WeldedEccentricity(W);
        BW.M_0 = CV.V * BW.e + CV.M;
        Calc.CheckFilletWeldsDirectional(W, BW, k * Nd, k * CV.V, k * BW.M_0, FuOf(B, An), BetaOf(B, An),
                                         C.GammaM2);
        R.AddRatio(WeldGoverning(BW));
        BW.M_0 = k * (CV.V * BW.e + CV.M);
    }

    void CoverPlate(bool Upper)
    {
        const TProfile& B = *C.Beam;
        const TProfile& S = *C.Support;
        const TPlate& P = Upper ? *C.UpperCoverPlate : *C.LowerCoverPlate;
        const TFilletWeld& SW = Upper ? *C.UpperCoverSupportWeld : *C.LowerCoverSupportWeld;
        auto& SR = Upper ? R.UpperCoverSupportWeldResults() : R.LowerCoverSupportWeldResults();
        const double hb = B.Height;
        const double Fd = Upper ? CV.M / hb + CV.N_flange : CV.N_flange - CV.M / hb;
        const double Fk = Upper ? CV.M_ser / hb + CV.N_flange_ser : CV.N_flange_ser - CV.M_ser / hb;
        if (SW.Kind == 1)
        {
            SR.M_0 = 0;
            Calc.CheckFilletWelds(SW, SR, Fd, 0, 0, FuOf(P, S), BetaOf(P, S), C.GammaM2);
            R.AddRatio(WeldGoverning(SR));
        }
        else if (SW.Kind == 0)
        {
            Calc.CheckFilletWeldsDirectional(SW, SR, 0.5 * Fd, 0, 0, FuOf(P, S), BetaOf(P, S), C.GammaM2);
            R.AddRatio(WeldGoverning(SR));
        }
        else
            Unchecked(9183);

        // The lower plate sits on the bottom flange.
        const double FlangeWidth = Upper ? B.FlangeWidth : B.FlangeWidth2;
        const double FlangeThickness = Upper ? B.FlangeThickness : B.FlangeThickness2;
        if (!(Upper ? C.UpperCoverWelded : C.LowerCoverWelded))
        {
            const TBoltsGroup& G = Upper ? *C.UpperCoverBolts : *C.LowerCoverBolts;
            auto& CB = Upper ? R.UpperCoverBoltsResults() : R.LowerCoverBoltsResults();
            CB.NameId1 = 116;
            CB.NameId2 = 162;
            CB.PictureId1 = 2053;
            CB.PictureId2 = 2051;
            CB.AddEndDistanceE1(1, "e{1{1}}", P.Length - C.Gap - (RowsSpan(G) + G.EndDistance));
            CB.AddEdgeDistanceE2(1, "e{2{1}}", (FlangeWidth - G.EdgeDistance) * 0.5 - ColsSpan(G));
            CB.AddEndDistanceE1(2, "e{1{1}}", G.EndDistance);
            CB.AddEndDistanceE1(2, "e{1{2}}", P.Length - (RowsSpan(G) + G.EndDistance));
            CB.AddEdgeDistanceE2(2, "e{2{1}}", (P.Height - G.EdgeDistance) * 0.5 - ColsSpan(G));
            const auto Count = static_cast<uint16_t>(2 * G.Rows * G.Cols);
            Calc.CheckAxialBolts(C.Category, Count, Fk, Fd, Fu(B), Fu(P), FlangeThickness, P.Thickness,
                                 CB.MinE1Element1(), CB.MinE1Element2(), CB.MinE2Element1(), CB.MinE2Element2(),
                                 C.GammaM2, C.GammaM3, C.GammaM3ser, Ec3Group(G), CB);
            R.AddRatio(CB.Ratio);
            if (C.Category == 1)
                R.AddRatio(CB.RatioSer);
        }
        else
        {
            const TFilletWeld& BWeld = Upper ? *C.UpperCoverBeamWeld : *C.LowerCoverBeamWeld;
            auto& BR = Upper ? R.UpperCoverBeamWeldResults() : R.LowerCoverBeamWeldResults();
            Calc.CheckSideWelds(BWeld, BR, Fd, FuOf(P, B), BetaOf(P, B), C.GammaM2);
            R.AddRatio(BR.Ratio);
        }
    }
};

} // namespace

void TBeamToGirderColumnEC3::Calculate()
{
    // Geometry the input check does not cover is refused by the element checks before they
    // write; the run is then refused as a whole.
    RunRefusingBadInput(InputProblems(*this), [this] { Results->Clear(); }, [this] { TCalculation(*this).Run(); });
}
