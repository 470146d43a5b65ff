// The PN-90/B-03200 calculation of the beam-to-girder/column connection, first stage: the
// validation of the input, the preparation of the forces and the checks of the web connection
// (fin plate, girder stiffener or web angles, on the beam side and on the support side).
#include "BeamToGirderColumn.h"

#include "CalculatePN90Internal.h"
#include "InputParts.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

using namespace calcpn90;

namespace {

using namespace inputparts;

// The setters of the plates never store less than this: a plate at the floor was emptied.
constexpr double kPlateFloor = 1e-11 * 1.5;

void Strengths(TInputProblems& P, const TSteelMaterial* Material)
{
    P.Positive("Fd", "f{d}", Fd(Material), qStress);
    P.Positive("Rm", "R{m}", Rm(Material), qStress);
}

void CheckSection(TInputProblems& P, uint16_t Part, std::string_view Name, const TProfile& S, bool WithArea)
{
    P.Part(Part, Name);
    P.Section(S, WithArea);
    Strengths(P, S.Material.get());
}

void CheckPlate(TInputProblems& P, uint16_t Part, std::string_view Name, std::string_view Suffix,
                const TPlate& Pl)
{
    Plate(P, Part, Name, Suffix, Pl, kPlateFloor);
    Strengths(P, Pl.Material.get());
}

// Something must be left of a section of height H after Holes holes of diameter d0.
void CheckNet(TInputProblems& P, uint16_t Part, std::string_view Field, std::string_view Symbol, double H,
              double Holes, const TBoltsGroup& G)
{
    const double D0 = G.Bolt ? G.Bolt->HoleDiameter() : 0;
    P.Part(Part, "");
    if (H <= Holes * D0)
        P.Add(Field, Symbol, H, inputtext::NothingNet);
}

} // namespace

std::vector<TCalculationInputProblem> TBeamToGirderColumnPN90::CalculationInputProblems() const
{
    TInputProblems P;
    const TBoltLabels& BL = PN90Labels;
    inputparts::Loads(P, static_cast<const TBeamLoads&>(*Loads), "d");

    const size_t Before = P.List.size();
    CheckSection(P, pBeam, "Beam", *Beam, true);
    // The depth left at the notches and the holes only means something for a valid beam.
    const bool BeamValid = P.List.size() == Before;
    const double C1 = Notch->GetTopCut();
    const double C2 = Notch->GetBottomCut();
    if (BeamValid && C1 + C2 >= Beam->Height)
    {
        P.Part(pNotch, "Notch");
        P.Add("TopDepth", "c{1}", C1, inputtext::NotchThrough);
    }

    const uint8_t Code = ConnectionType;
    const TConnectionGroup G = Group();
    const bool CoverCode = Code == 10 || Code == 11;
    const bool BoltedWeb = (G == TConnectionGroup::Plate && !PlateWelded) ||
                           (G == TConnectionGroup::Angle && !AngleBeamWelded) ||
                           (G == TConnectionGroup::Stiffener && !StiffenerWelded);
    const bool Uses = G != TConnectionGroup::None || CoverCode ||
                      (SupportPosition == spGirderWeb && C1 + C2 > kEps);
    if (Uses || SupportPosition == spColumnFlange)
        CheckSection(P, SupportPart(*this), "Support", *Support, false);

    const double NetH = Beam->Height - C1 - C2;
    if (G == TConnectionGroup::Plate)
    {
        CheckPlate(P, pPlate, "Plate", "p", *Plate);
        if (PlateWelded)
            Weld(P, pPlateBeamWeld, "PlateBeamWeld", "a{pb}", *PlateBeamWeld);
        else
        {
            Bolts(P, pPlateBolts, "PlateBolts", *PlateBolts, BL);
            CheckNet(P, pPlate, "Plate.Height", "h{p}", Plate->Height, PlateBolts->Rows, *PlateBolts);
        }
        if (PlateSupportWeld->Kind <= 1)
            Weld(P, PlateSupportWeldPart(*this), "PlateSupportWeld", PlateSupportWeldSymbol(*this), *PlateSupportWeld);
    }
    else if (G == TConnectionGroup::Stiffener)
    {
        CheckPlate(P, pStiffener, "Stiffener", "s", *Stiffener);
        if (StiffenerWelded)
            Weld(P, pStiffenerWeld, "StiffenerWeld", "a{sb}", *StiffenerWeld);
        else
        {
            Bolts(P, pStiffenerBolts, "StiffenerBolts", *StiffenerBolts, BL);
            CheckNet(P, pStiffener, "Stiffener.Height", "h{s}", Stiffener->Height, StiffenerBolts->Rows,
                     *StiffenerBolts);
        }
    }
    else if (G == TConnectionGroup::Angle)
    {
        CheckSection(P, pAngle, "Angle", *Angle, false);
        P.Part(pAngle, "");
        P.Positive("AngleLength", "l{a}", AngleLength);
        if (AngleSupportWelded)
            Weld(P, AngleSupportWeldPart(*this), "AngleSupportWeld", AngleSupportWeldSymbol(*this), *AngleSupportWeld);
        else
        {
            Bolts(P, AngleSupportBoltsPart(*this), "AngleSupportBolts", *AngleSupportBolts, BL);
            CheckNet(P, pAngle, "AngleLength", "l{a}", AngleLength, AngleSupportBolts->Rows, *AngleSupportBolts);
        }
        if (AngleBeamWelded)
            Weld(P, pAngleBeamWeld, "AngleBeamWeld", "a{ab}", *AngleBeamWeld);
        else
        {
            Bolts(P, pAngleBeamBolts, "AngleBeamBolts", *AngleBeamBolts, BL);
            CheckNet(P, pAngle, "AngleLength", "l{a}", AngleLength, AngleBeamBolts->Rows, *AngleBeamBolts);
        }
    }
    if (BoltedWeb && BeamValid)
    {
        const TBoltsGroup& WebBolts = G == TConnectionGroup::Plate       ? *PlateBolts
                                      : G == TConnectionGroup::Stiffener ? *StiffenerBolts
                                                                         : *AngleBeamBolts;
        CheckNet(P, pBeam, "Beam.Height", "h", NetH, WebBolts.Rows, WebBolts);
    }

    if (CoverCode)
    {
        for (const bool Upper : {true, false})
        {
            const std::string Name = Upper ? "UpperCover" : "LowerCover";
            const TPlate& Cover = Upper ? *UpperCoverPlate : *LowerCoverPlate;
            CheckPlate(P, Upper ? pUpperCover : pLowerCover, Name + "Plate", Upper ? "pu" : "pd", Cover);
            const TFilletWeld& SW = Upper ? *UpperCoverSupportWeld : *LowerCoverSupportWeld;
            if (SW.Kind <= 1)
                Weld(P, CoverSupportWeldPart(*this, Upper), Name + "SupportWeld", Upper ? "a{cpu}" : "a{cpd}", SW);
            if (Upper ? UpperCoverWelded : LowerCoverWelded)
                Weld(P, Upper ? pUpperCoverBeamWeld : pLowerCoverBeamWeld, Name + "BeamWeld",
                     Upper ? "a{pub}" : "a{pdb}", Upper ? *UpperCoverBeamWeld : *LowerCoverBeamWeld);
            else
            {
                const TBoltsGroup& B = Upper ? *UpperCoverBolts : *LowerCoverBolts;
                Bolts(P, Upper ? pUpperCoverBolts : pLowerCoverBolts, Name + "Bolts", B, BL);
                CheckNet(P, Upper ? pUpperCover : pLowerCover, Name + "Plate.Height", Upper ? "h{pu}" : "h{pd}",
                         Cover.Height, 2.0 * B.Cols, B);
            }
        }
    }
    // Impossible geometry only once every field it measures is a number.
    if (P.List.empty())
        return GeometryInputProblems(false);
    return P.List;
}

void TBeamToGirderColumnPN90::Calculate()
{
    // Geometry the list does not cover (a bolt outside its element, say) is still refused by
    // the element checks before they write; the run is then refused as a whole.
    RunRefusingBadInput(CalculationInputProblems(), [this] { Results->Clear(); }, [this] {
        CalculateWebConnection();
        CalculateCoversAndEnd();
    });
}

void TBeamToGirderColumnPN90::CalculateWebConnection()
{
    TResultsBeamToGirderColumnPN90& R = *Results;
    TConnectionValues& CV = R.ConnectionValues;
    const TBeamCalcPN90& Calc = *BeamCalc;
    const auto& L = static_cast<const TBeamLoads&>(*Loads);

    // --- preparation ---------------------------------------------------------------------------
    R.Clear();
    CV.N = L.Nd;
    CV.V = L.Vd;
    CV.M = L.Md;
    CV.N_ser = L.Nk;
    CV.V_ser = L.Vk;
    CV.M_ser = L.Mk;
    const TProfile& B = *Beam;
    const TProfile& S = *Support;
    CV.A_web = (B.Height - B.FlangeThickness - B.FlangeThickness2) * B.WebThickness +
               (4 - std::numbers::pi) * B.RootRadius * B.RootRadius;
    const double A = B.SectionArea();
    CV.A_flange = (A - CV.A_web) / 2;
    CV.N_web = CV.N * CV.A_web / A;
    CV.N_flange = CV.N * CV.A_flange / A;
    CV.N_web_ser = CV.N_ser * CV.A_web / A;
    CV.N_flange_ser = CV.N_ser * CV.A_flange / A;

    const double N = CV.N, V = CV.V, M = CV.M, Nser = CV.N_ser, Vser = CV.V_ser, Mser = CV.M_ser;
    const uint8_t Code = ConnectionType;
    const uint8_t Cat = Category;
    const double s = Gap;
    const double h = B.Height;
    const double C1 = Notch->GetTopCut();
    const double C2 = Notch->GetBottomCut();
    const double Ln = Notch->GetCutLength();
    const double fdB = Fd(B.Material.get());
    const double fdS = Fd(S.Material.get());
    auto& BB = R.BeamBoltsResults();

    // The notch shortens the beam-web distances only at a girder, where the notch is cut.
    auto NotchedTopBottom = [&](double& Top, double& Bottom) {
        if (SupportPosition == spGirderWeb && Ln > kEps)
        {
            if (C1 > kEps)
                Top -= C1;
            if (C2 > kEps)
                Bottom -= C2;
        }
    };

    switch (Group())
    {
    case TConnectionGroup::Stiffener: {
        const TStiff& St = *Stiffener;
        const double fdSt = Fd(St.Material.get());
        if (!StiffenerWelded)
        {
            const auto& G = CodeClass<TBoltsGroupPN90>(StiffenerBolts);
            const double a1 = G.EndDistance, a2 = G.EdgeDistance;
            const double e11 = a1;
            const double e12 = h - C1 - C2 - (RowsSpan(G) + a1);
            const double e21 = a2;
            const double a1min1 = std::min({e11, e12, e21});
            const double d11 = C1 + BeamLevel + a1 - S.FlangeThickness;
            const double d12 = St.Height - d11 - RowsSpan(G);
            const double d21 = s + a2;
            const double d22 = St.Length - (s + a2 + ColsSpan(G));
            const double a1min2 = std::min({d11, d12, d21, d22});
            BB.e_0 = Eccentricity;
            BB.M_0 = V * BB.e_0 + M;
            BB.M_0_ser = Vser * BB.e_0 + Mser;
            BB.NameId2 = 118;
            BB.PictureId2 = 355;
            BB.Distances[0] = e11;
            BB.Distances[1] = e12;
            BB.Distances[2] = e21;
            BB.AddEndDistanceA1(1, "a{1{1}}", e11);
            BB.AddEndDistanceA1(1, "a{1{2}}", e12);
            BB.AddEndDistanceA1(1, "a{2{1}}", e21);
            BB.AddEndDistanceA1(2, "a{1{1}}", d11);
            BB.AddEndDistanceA1(2, "a{1{2}}", d12);
            BB.AddEndDistanceA1(2, "a{2{1}}", d21);
            BB.AddEndDistanceA1(2, "a{2{2}}", d22);
            const double Mom = G.IsFullPinned ? 0 : BB.M_0;
            const double MomSer = G.IsFullPinned ? 0 : BB.M_0_ser;
            Calc.CheckMomentBolts(Cat, 1, Nser, Vser, MomSer, N, V, Mom, 0, 0, fdB, fdSt, B.WebThickness,
                                  St.Thickness, a1min1, a1min2, G, BB);
            R.AddRatio(BB.Ratio);
            if (Cat == 1)
                R.AddRatio(BB.RatioSer);
            const double hSt = St.Height, tSt = St.Thickness;
            Calc.CheckNetSection(G, R.BeamNetResults(), N, V, BB.M_0, hSt, tSt, hSt * tSt, hSt * hSt * tSt / 6, d11,
                                 d12, fdSt, Rm(St.Material.get()));
            R.AddRatio(R.BeamNetResults().MaxRatio());
            const double r = BeamLevel + FirstRowLevel - S.FlangeThickness;
            const double Lv = V > kEps ? r + RowsSpan(G) : hSt - r;
            // Welded along its edge on the girder, the stiffener tears out toward its free edge:
            // from there across every bolt column.
            const double Et = St.Length - (s + a2);
            Calc.CheckBlockTearing(G, R.BeamBlockTearingResults(), V, {Lv, Et}, tSt, fdSt);
            R.AddRatio(R.BeamBlockTearingResults().Ratio);
        }
        else
        {
            CV.BoltedWeb = false;
            auto& W = R.BeamWeldResults();
            // Code 3 takes the same lever arm as code 2: the weld sits beside the support's web.
            W.e = S.WebThickness / 2 + s + StiffenerWeld->FlangeWidth - Cw(*StiffenerWeld);
            W.M_0 = V * W.e + M;
            Calc.CheckFilletWeldsDirectional(*StiffenerWeld, W, N, V, W.M_0, fdB);
            R.AddRatio(W.Ratio);
        }
        break;
    }
    case TConnectionGroup::Plate: {
        const TPlate& P = *Plate;
        const double fdP = Fd(P.Material.get());
        const double tp = P.Thickness, lp = P.Length, hp = P.Height;
        const double ne = SinglePlate ? 1 : 2;
        const double g = SinglePlate ? 1 : 0.5;
        const double Nw = Code == 0 ? N : CV.N_web;
        const double NwSer = Code == 0 ? Nser : CV.N_web_ser;
        double M1 = 0;
        if (!PlateWelded)
        {
            const auto& G = CodeClass<TBoltsGroupPN90>(PlateBolts);
            const double a1 = G.EndDistance, a2 = G.EdgeDistance;
            double eTop = PlateOffset + a1;
            double eBot = h - PlateOffset - a1 - RowsSpan(G);
            NotchedTopBottom(eTop, eBot);
            const double eEnd = lp - s - (ColsSpan(G) + a2);
            const double a1min1 = std::min({eEnd, eTop, eBot});
            const double p11 = a1, p12 = hp - a1 - RowsSpan(G), p21 = a2, p22 = lp - a2 - ColsSpan(G);
            const double a1min2 = std::min({p11, p12, p21, p22});
            BB.e_0 = Eccentricity;
            BB.M_0 = V * BB.e_0 + (Code == 0 ? M : 0);
            BB.M_0_ser = Vser * BB.e_0 + (Code == 0 ? Mser : 0);
            BB.NameId2 = 119;
            BB.PictureId2 = 353;
            BB.Distances[0] = eTop;
            BB.Distances[1] = eBot;
            BB.Distances[2] = eEnd;
            BB.AddEndDistanceA1(1, "a{1{1}}", eTop);
            BB.AddEndDistanceA1(1, "a{1{2}}", eBot);
            BB.AddEndDistanceA1(1, "a{2{1}}", eEnd);
            BB.AddEndDistanceA1(2, "a{1{1}}", p11);
            BB.AddEndDistanceA1(2, "a{1{2}}", p12);
            BB.AddEndDistanceA1(2, "a{2{1}}", p21);
            BB.AddEndDistanceA1(2, "a{2{2}}", p22);
            const double Mom = G.IsFullPinned ? 0 : BB.M_0;
            const double MomSer = G.IsFullPinned ? 0 : BB.M_0_ser;
            Calc.CheckMomentBolts(Cat, uint8_t(ne), NwSer, Vser, MomSer, Nw, V, Mom, 0, 0, fdB, fdP, B.WebThickness,
                                  ne * tp, a1min1, a1min2, G, BB);
            R.AddRatio(BB.Ratio);
            if (Cat == 1)
                R.AddRatio(BB.RatioSer);
            Calc.CheckNetSection(G, R.BeamNetResults(), g * Nw, g * V, g * BB.M_0, hp, tp, hp * tp, hp * hp * tp / 6,
                                 p11, p12, fdP, Rm(P.Material.get()));
            R.AddRatio(R.BeamNetResults().MaxRatio());
            // The whole V on one plate's thickness, also for a pair (kept as the program has it).
            // Toward the plate's free edge, from which a2 is measured; the weld holds the other side.
            const double Lv = V > kEps ? RowsSpan(G) + a1 : hp - a1;
            Calc.CheckBlockTearing(G, R.BeamBlockTearingResults(), V, {Lv, a2 + ColsSpan(G)}, tp, fdP);
            R.AddRatio(R.BeamBlockTearingResults().Ratio);
            M1 = V * BB.e_0;
        }
        else
        {
            CV.BoltedWeb = false;
            auto& W = R.BeamWeldResults();
            W.e = s + Cw(*PlateBeamWeld);
            if (SupportPosition == spGirderWeb || SupportPosition == spColumnWeb)
                W.e += S.WebThickness / 2;
            W.M_0 = V * W.e + (Code == 0 ? M : 0);
            Calc.CheckFilletWeldsDirectional(*PlateBeamWeld, W, g * Nw, g * V, g * W.M_0, std::min(fdB, fdP));
            R.AddRatio(GoverningOf({W.Ratio, W.RatioEq}));
            M1 = V * W.e;
        }
        // The weld to the support takes M for every plate code, also those whose flanges carry
        // the moment (kept as the program has it).
        auto& SW = R.SupportWeldResults();
        const double fdW = std::min(fdP, fdS);
        if (PlateSupportWeld->Kind == 1)
        {
            SW.M_0 = g * (M + M1);
            Calc.CheckFilletWelds(*PlateSupportWeld, SW, g * Nw, g * V, SW.M_0, fdW);
        }
        else if (PlateSupportWeld->Kind == 0)
        {
            const double q = (SinglePlate || OnlyExternalWelds) ? 0.5 : 0.25;
            SW.M_0 = q * (M + M1);
            Calc.CheckFilletWeldsDirectional(*PlateSupportWeld, SW, q * Nw, q * V, SW.M_0, fdW);
        }
        if (PlateSupportWeld->Kind <= 1)
            R.AddRatio(GoverningOf({SW.Ratio, SW.RatioPerp, SW.RatioEq}));
        break;
    }
    case TConnectionGroup::Angle: {
        const TProfile& An = *Angle;
        const double fdA = Fd(An.Material.get());
        const double RmA = Rm(An.Material.get());
        const double ta = An.WebThickness, la = AngleLength;
        const double Ls = SupportLeg(), Lb = BeamLeg();
        const double f = SingleAngle ? 1 : 0.5;
        const double ne = SingleAngle ? 1 : 2;

        // --- support legs ---
        if (!AngleSupportWelded)
        {
            const auto& G = CodeClass<TBoltsGroupPN90>(AngleSupportBolts);
            auto& SB = R.SupportBoltsResults();
            const double a = G.RowSpacing, a1 = G.EndDistance, a2 = G.EdgeDistance;
            const double w = G.Rows, k = G.Cols;
            SB.e_0 = SupportBoltsEccentricity;
            SB.M_0 = std::fabs(f * V) * SB.e_0;
            SB.M_0_ser = std::fabs(f * Vser) * SB.e_0;
            double a1min1 = 0;
            if (SupportPosition == spGirderWeb)
            {
                const double g1 = BeamLevel + AngleOffset + a1;
                const double g2 = S.Height - ((w - 1) * a + g1);
                SB.Distances[0] = g1;
                SB.Distances[1] = g2;
                SB.AddEndDistanceA1(1, "a{1{1}}", g1);
                SB.AddEndDistanceA1(1, "a{1{2}}", g2);
                a1min1 = std::min(g1, g2);
                SB.NameId1 = 114;
                SB.PictureId1 = 337;
            }
            else
            {
                // Position 4 measures over the whole depth of the column (kept; the owner decides).
                const double Across = SupportPosition == spColumnFlange ? S.FlangeWidth : S.Height;
                const double gd = (Across - B.WebThickness) / 2 - Ls + a2;
                SB.AddEndDistanceA1(1, "a{2{1}}", gd);
                a1min1 = gd;
                if (SupportPosition == spColumnFlange)
                {
                    SB.NameId1 = 120;
                    SB.PictureId1 = SingleAngle ? 712 : 339;
                }
                else
                {
                    SB.NameId1 = 121;
                    SB.PictureId1 = SingleAngle ? 720 : 341;
                }
            }
            const double q1 = a1, q2 = la - ((w - 1) * a + a1), q3 = a2, q4 = Ls - ((k - 1) * G.ColumnSpacing + a2);
            SB.Distances[4] = q1;
            SB.Distances[5] = q2;
            SB.Distances[6] = q3;
            SB.Distances[7] = q4;
            SB.AddEndDistanceA1(2, "a{1{1}}", q1);
            SB.AddEndDistanceA1(2, "a{1{2}}", q2);
            SB.AddEndDistanceA1(2, "a{2{1}}", q3);
            SB.AddEndDistanceA1(2, "a{2{2}}", q4);
            const double a1min2 = std::min({q1, q2, q3, q4});
            SB.NameId2 = 117;
            SB.PictureId2 = 351;

            // Tension in the bolts from the moment about the support face; the sum of squares
            // takes the rows only, which is on the safe side for more than one column.
            const double d = la - ((w - 1) * a + a1);
            auto Tension = [&](double M0t, double& Zmax, double& SumZ2, double& St, double Nx) {
                if (M0t > kEps)
                {
                    Zmax = la - a1;
                    SumZ2 = G.SumSquaresFrom(d);
                    St = G.RowForceFromMoment(M0t, Zmax, d);
                }
                else
                {
                    Zmax = la - d;
                    SumZ2 = G.SumSquaresFrom(a1);
                    St = G.RowForceFromMoment(M0t, Zmax, a1);
                }
                St += f * Nx / (w * k);
            };
            SB.M_0t = std::fabs(f * (V * Eccentricity + M));
            Tension(SB.M_0t, SB.z_max, SB.SumZ2, SB.S_t, N);
            SB.M_0t_ser = std::fabs(f * (Vser * Eccentricity + Mser));
            Tension(SB.M_0t_ser, SB.z_max_ser, SB.SumZ2_ser, SB.S_t_ser, Nser);

            const double Mom = G.IsFullPinned ? 0 : SB.M_0;
            const double MomSer = G.IsFullPinned ? 0 : SB.M_0_ser;
            // The bolts pass through the column flange in position 3, through a web otherwise.
            const double t1 = SupportPosition == spColumnFlange ? S.FlangeThickness : S.WebThickness;
            Calc.CheckMomentBolts(Cat, 1, 0, f * Vser, MomSer, 0, f * V, Mom, SB.S_t_ser, SB.S_t, fdS, fdA, t1, ta,
                                  a1min1, a1min2, G, SB);
            TBoltPN90& Bolt = BoltOf(G);
            const double SRt = Bolt.TensionResistance();
            if (SB.S_t > kEps)
            {
                SB.RatioT = TBeamCalc::UtilisationRatio(SB.S_t, SRt);
                SB.RatioVT = G.ShearTensionInteraction(SB.S_t, SB.S);
                R.AddRatio(GoverningOf({SB.RatioVT, SB.RatioT}));
            }
            if (Cat == 1 && SB.S_t_ser > kEps)
            {
                SB.RatioTSer = TBeamCalc::UtilisationRatio(SB.S_t_ser, SRt);
                SB.RatioVTSer = G.ShearTensionInteraction(SB.S_t_ser, SB.S_ser);
                R.AddRatio(GoverningOf({SB.RatioVTSer, SB.RatioTSer}));
            }
            R.AddRatio(SB.Ratio);
            if (Cat == 1)
                R.AddRatio(SB.RatioSer);
            // M_0 already holds one angle's share.
            Calc.CheckNetSection(G, R.SupportNetResults(), 0, f * V, SB.M_0, la, ta, la * ta, la * la * ta / 6, a1,
                                 d, fdA, RmA);
            R.AddRatio(R.SupportNetResults().MaxRatio());
        }
        else
        {
            auto& SW = R.SupportWeldResults();
            const TFilletWeld& W = *AngleSupportWeld;
            const double fdW = std::min(fdA, fdS);
            SW.e = SupportWeldsEccentricity;
            SW.M_0 = f * V * SW.e;
            Calc.CheckFilletWeldsDirectional(W, SW, f * N, f * V, SW.M_0, fdW);
            // A leg too narrow for a group is one weld line: keep its shear for the stresses
            // below, which read the group's components.
            if (SW.Method != TWeldCheckMethod::Group)
            {
                SW.tau_N = SW.tau_Mx = SW.tau_Mz = 0;
                SW.tau_V = W.ShearStress(f * V);
                SW.tau = std::fabs(SW.tau_V);
                SW.Ratio = TBeamCalc::UtilisationRatio(SW.tau, SW.Alpha_perp * fdW);
            }
            SW.W_s = W.Throat * W.Length * W.Length / 6;
            SW.sigma_N = W.AxialStress(f * N);
            SW.sigma_M = W.BendingStress(SW.M_0);
            SW.sigma = W.NormalStress(f * N, SW.M_0);
            SW.sigma_z = std::sqrt(SW.tau_Mx * SW.tau_Mx + SW.tau_V * SW.tau_V + SW.sigma * SW.sigma);
            SW.RatioSigmaZ = TBeamCalc::UtilisationRatio(SW.sigma_z, fdW);
            const double r2 = std::numbers::sqrt2 / 2;
            // At the corner where the magnitudes add: an uplift or a compression must not relieve
            // the normal stress.
            SW.sigma_perp = r2 * SW.sigma + r2 * (std::fabs(SW.tau_N) + std::fabs(SW.tau_Mx));
            SW.tau_perp = SW.sigma_perp;
            SW.tau_par = std::fabs(SW.tau_V) + std::fabs(SW.tau_Mz);
            SW.sigma_eq = std::sqrt(SW.sigma_perp * SW.sigma_perp +
                                    3 * (SW.tau_perp * SW.tau_perp + SW.tau_par * SW.tau_par));
            // The combined check chi*sigma_eq <= fd, as the element check and the report's row
            // have it: without chi the ratio would not be the one the row prints.
            SW.RatioEq = TBeamCalc::UtilisationRatio(SW.Chi * SW.sigma_eq, fdW);
            // The report prints |sigma_perp| <= fd for this weld too: store that ratio so the
            // row shows what was computed, and count it with the rest.
            SW.RatioPerp = TBeamCalc::UtilisationRatio(SW.sigma_perp, fdW);
            if (SW.Method == TWeldCheckMethod::Group)
                SW.Method = TWeldCheckMethod::GroupWithNormal;
            R.AddRatio(GoverningOf({SW.Ratio, SW.RatioEq, SW.RatioPerp}));
        }

        // --- beam legs ---
        const double Nw = Code == 1 ? N : CV.N_web;
        const double NwSer = Code == 1 ? Nser : CV.N_web_ser;
        if (!AngleBeamWelded)
        {
            const auto& G = CodeClass<TBoltsGroupPN90>(AngleBeamBolts);
            const double a1 = G.EndDistance, a2 = G.EdgeDistance;
            const double eEnd = Lb - s - (ColsSpan(G) + a2);
            double eTop = AngleOffset + a1;
            double eBot = h - AngleOffset - a1 - RowsSpan(G);
            NotchedTopBottom(eTop, eBot);
            const double a1min1 = std::min({eEnd, eTop, eBot});
            BB.Distances[0] = eTop;
            BB.Distances[1] = eBot;
            BB.Distances[2] = eEnd;
            BB.AddEndDistanceA1(1, "a{1{1}}", eTop);
            BB.AddEndDistanceA1(1, "a{1{2}}", eBot);
            BB.AddEndDistanceA1(1, "a{2{1}}", eEnd);
            const double q1 = a1, q2 = la - ((FirstRowLevel - AngleOffset) + RowsSpan(G)), q3 = a2,
                         q4 = Lb - (ColsSpan(G) + a2);
            BB.Distances[4] = q1;
            BB.Distances[5] = q2;
            BB.Distances[6] = q3;
            BB.Distances[7] = q4;
            BB.AddEndDistanceA1(2, "a{1{1}}", q1);
            BB.AddEndDistanceA1(2, "a{1{2}}", q2);
            BB.AddEndDistanceA1(2, "a{2{1}}", q3);
            BB.AddEndDistanceA1(2, "a{2{2}}", q4);
            const double a1min2 = std::min({a1, a2, la - (RowsSpan(G) + a1)});
            BB.e_0 = Eccentricity;
            BB.M_0 = V * BB.e_0 + (Code == 1 ? M : 0);
            BB.M_0_ser = Vser * BB.e_0 + (Code == 1 ? Mser : 0);
            BB.NameId2 = 117;
            BB.PictureId1 = 351;
            BB.PictureId2 = 343;
            const double Mom = G.IsFullPinned ? 0 : BB.M_0;
            const double MomSer = G.IsFullPinned ? 0 : BB.M_0_ser;
            Calc.CheckMomentBolts(Cat, uint8_t(ne), NwSer, Vser, MomSer, Nw, V, Mom, 0, 0, fdB, fdA, B.WebThickness,
                                  ne * ta, a1min1, a1min2, G, BB);
            R.AddRatio(BB.Ratio);
            // One leg's share of the moment: f, so a single angle takes it whole.
            Calc.CheckNetSection(G, R.BeamNetResults(), f * Nw, f * V, f * BB.M_0, la, ta, la * ta, la * la * ta / 6,
                                 q1, q2, fdA, RmA);
            R.AddRatio(R.BeamNetResults().MaxRatio());
            const double Lv = V > kEps ? RowsSpan(G) + a1 : la - a1;
            // Toward the toe, from which a2 is measured; the heel holds the other side.
            const double Et = a2 + ColsSpan(G);
            Calc.CheckBlockTearing(G, R.BeamBlockTearingResults(), f * V, {Lv, Et}, ta, fdA);
            R.AddRatio(R.BeamBlockTearingResults().Ratio);
        }
        else
        {
            CV.BoltedWeb = false;
            auto& W = R.BeamWeldResults();
            W.e = Cw(*AngleBeamWeld) + s;
            if (SupportPosition == spGirderWeb || SupportPosition == spColumnWeb)
                W.e += S.WebThickness / 2;
            // Code 11 keeps M on the welded legs (as the program has it).
            W.M_0 = f * (V * W.e + M);
            Calc.CheckFilletWeldsDirectional(*AngleBeamWeld, W, f * Nw, f * V, W.M_0, std::min(fdA, fdB));
            R.AddRatio(W.Ratio);
        }
        break;
    }
    case TConnectionGroup::None:
        break;
    }
}
