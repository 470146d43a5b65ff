// The EN 1993-1-8 calculation of the truss-bar joint: the bar's bolts (directional bearing,
// the bolt shear on the resultant force) with block tearing and the bar in tension, or the
// bar's welds; then the gusset plate's bolts in the chord or its weld. One ratio per check.
//
// The bolt forces follow each group's own axes as in the PN-90 calculation: the bar force runs
// along the bar's rows (a V), the force across the chord along the gusset's rows.
#include "Pekoral.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "CheckInputParts.h"

namespace
{


const TSteelMaterialEC3& Steel(const TSteelMaterial& M) { return CodePart<TSteelMaterialEC3>(M); }
const TBoltsGroupEC3& Group(const TBoltsGroup& G) { return CodePart<TBoltsGroupEC3>(G); }

// The bolt checks refuse distances that leave k1 or alpha_b at zero or below as bad input. A
// bolt outside the gusset plate, or one so near an edge that EN 1993-1-8 leaves it no bearing
// (k1 = 2.8*e/d0 - 1.7 not above zero), is a design that fails: its distance is passed just
// above the point where k1 vanishes, so the bearing resistance takes its floor and the ratio
// fails. The record's distance lists keep the real distances.
double BearingDistance(double Distance, double d0) { return std::max(Distance, d0 * (1.7 + 1e-9) / 2.8); }

constexpr uint16_t pFactors = 272;

} // namespace

double OneLegReductionFactor(int Rows, double p1, double d0)
{
    // EN 1993-1-8 Table 3.8, linear between p1 = 2.5 d0 and 5.0 d0 and constant beyond.
    const double Share = std::clamp((p1 - 2.5 * d0) / (2.5 * d0), 0.0, 1.0);
    return Rows == 2 ? 0.4 + 0.3 * Share : 0.5 + 0.2 * Share;
}

double OneLegGrossArea(const TDiagonal& Bar)
{
    const TProfile& S = *Bar.Profile;
    const double Lc = Bar.ConnectedLegWidth();
    const bool Unequal = S.Series == 28 || S.Series == 31;
    if (Unequal && Lc < Bar.OutstandingLegWidth())
    {
        // An unequal angle on its smaller leg counts as the equal angle of that leg.
        const double t = S.FlangeThickness, r = S.RootRadius, r1 = S.ToeRadius;
        const double One = t * (2 * Lc - t) + (1 - std::numbers::pi / 4) * (r * r - 2 * r1 * r1);
        return One * Bar.SectionCount();
    }
    return S.SectionArea();
}

void CheckOneLegTension(const TDiagonal& Bar, const TBoltsGroup& Bolts, TResultsTensionProfileWithHolesEC3& R,
                        double GammaM2, double GammaM0, double NEd)
{
    const TProfile& S = *Bar.Profile;
    const TSteelMaterialEC3& M = Steel(*S.Material);
    const double t = S.WebThickness, d0 = Bolts.Bolt->HoleDiameter();
    const int n = Bolts.Rows;
    R.A = OneLegGrossArea(Bar);
    if (n == 1)
        R.N_u_Rd = 2.0 * (Bolts.EdgeDistance - 0.5 * d0) * t * M.Fu / GammaM2;
    else
    {
        R.Beta = OneLegReductionFactor(n, Bolts.RowSpacing, d0);
        // One section through a row cuts the holes of every column in every angle.
        R.A_net = R.A - Bar.SectionCount() * Bolts.Cols * t * d0;
        R.N_u_Rd = R.Beta * R.A_net * M.Fu / GammaM2;
    }
    R.N_pl_Rd = S.SectionArea() * M.Fy / GammaM0;
    R.N_t_Rd = std::min(R.N_pl_Rd, R.N_u_Rd);
    R.RatioPl = TBeamCalc::UtilisationRatio(NEd, R.N_pl_Rd);
    R.RatioU = TBeamCalc::UtilisationRatio(NEd, R.N_u_Rd);
    R.Ratio = R.MaxRatio();
}

void CheckMemberTension(const TDiagonal& Bar, const TBoltsGroup* Bolts, TResultsTensionProfileWithHolesEC3& R,
                        double GammaM2, double GammaM0, double NEd)
{
    const TProfile& S = *Bar.Profile;
    const TSteelMaterialEC3& M = Steel(*S.Material);
    R.A = S.SectionArea();
    R.N_pl_Rd = R.A * M.Fy / GammaM0;
    R.RatioPl = TBeamCalc::UtilisationRatio(NEd, R.N_pl_Rd);
    R.N_t_Rd = R.N_pl_Rd;
    if (Bolts)
    {
        // The holes go through the web of every channel.
        R.A_net = R.A - Bar.SectionCount() * Bolts->Cols * S.WebThickness * Bolts->Bolt->HoleDiameter();
        R.N_u_Rd = 0.9 * R.A_net * M.Fu / GammaM2;
        R.N_t_Rd = std::min(R.N_pl_Rd, R.N_u_Rd);
        R.RatioU = TBeamCalc::UtilisationRatio(NEd, R.N_u_Rd);
    }
    R.Ratio = R.MaxRatio();
}

std::vector<TCalculationInputProblem> TPekoralEC3::CalculationInputProblems() const
{
    TInputProblems P;
    P.List = CommonInputProblems(true);
    P.Part(pFactors, "");
    P.Positive("GammaM0", "@g{M0}", GammaM0, qRatio);
    P.Positive("GammaM2", "@g{M2}", GammaM2, qRatio);
    P.Positive("GammaM3", "@g{M3}", GammaM3, qRatio);
    P.Positive("GammaM3ser", "@g{M3,ser}", GammaM3ser, qRatio);
    auto BoltStrength = [&](uint16_t Part, const std::string& Name, const TBoltsGroup& G) {
        P.Part(Part, Name);
        if (const auto* B = dynamic_cast<const TBoltEC3*>(G.Bolt.get()))
            P.Positive("Bolt.Fub", "f{ub}", B->Fub, qStress);
    };
    if (BarJointKind == jkBolts)
        BoltStrength(9400, "BarBolts", *BarBolts);
    if (PlateJointKind == jkBolts)
        BoltStrength(9402, "PlateBolts", *PlateBolts);
    return P.List;
}

void TPekoralEC3::Calculate()
{
    RunRefusingBadInput(CalculationInputProblems(), [this] { Results->Clear(); }, [this] {
        Results->Clear();
        FillForces(*Results);
        CalculateBar();
        CalculatePlate();
    });
}

void TPekoralEC3::CalculateBar()
{
    TResultsPekoralEC3& R = *Results;
    const TProfile& S = *Diagonal->Profile;
    const double Nd = Loads->Nd, Nk = Loads->Nk;
    const TSteelMaterialEC3 &Bar = Steel(*S.Material), &Gusset = Steel(*Plate->Material);
    const double tw = Diagonal->LegThickness(), tp = Plate->Thickness;
    const uint8_t Planes = uint8_t(Diagonal->SectionCount());
    const uint8_t F = S.Family;

    if (BarJointKind == jkBolts)
    {
        const TBoltsGroupEC3& G = Group(*BarBolts);
        const double d0 = G.Bolt->HoleDiameter();
        double E1p = 1000000, E2p = 1000000;
        for (const TPoint2D& P : BarBoltPositions())
        {
            E1p = std::min(E1p, Plate->DistanceAlong(P, Alpha));
            E2p = std::min(E2p, Plate->DistanceAcross(P, Alpha));
        }
        const double FarEdge = BarFarEdge();
        const double E2b = std::min(G.EdgeDistance, FarEdge);

        TResultsBoltsBendingEC3& B = R.BoltsBar();
        const double e = BarBoltsEccentricity();
        const double Md = G.IsFullPinned ? 0 : Nd * e;
        const double Mk = G.IsFullPinned ? 0 : (Category == CategorySlipSerEC3 ? Nk * e : Nd * e);
        Calc->CheckMomentBolts(Category, Planes, 0, Nk, Mk, 0, Nd, Md, 0, 0, Bar.Fu, Gusset.Fu, tw, tp,
                               BearingDistance(G.EndDistance, d0), BearingDistance(E1p, d0),
                               BearingDistance(E2b, d0), BearingDistance(E2p, d0), GammaM2, GammaM3, GammaM3ser,
                               G, B);
        B.NameId1 = 112;
        B.NameId2 = 119;
        if (IsAngleFamily(F))
            B.PictureId1 = Diagonal->Position == 0 || Diagonal->Position == 2 ? 286 : 288;
        else
            B.PictureId1 = 326;
        B.PictureId2 = 309;
        B.AddEndDistanceE1(1, "e{1{1}}", G.EndDistance);
        B.AddEdgeDistanceE2(1, "e{2{1}}", G.EdgeDistance);
        B.AddEdgeDistanceE2(1, "e{2{2}}", FarEdge);
        B.AddEndDistanceE1(2, "e{1{1}}", E1p);
        B.AddEdgeDistanceE2(2, "e{2{1}}", E2p);
        B.e_0 = e;
        B.M_0 = Nd * e;
        B.M_0_ser = Nk * e;
        R.AddRatio(B.GoverningRatio());

        const TBlockTearingBlock Block{(G.Rows - 1) * G.RowSpacing + G.EndDistance, FarEdge};
        Calc->CheckBlockTearing(G, R.BlockTearing(), Nd, Block, tw, Bar.Fy, Bar.Fu, GammaM0, GammaM2);
        R.AddRatio(R.BlockTearing().Ratio);

        if (S.Series >= 27 && S.Series <= 32)
        {
            CheckOneLegTension(*Diagonal, G, R.NetTension(), GammaM2, GammaM0, Nd);
            R.AddRatio(R.NetTension().MaxRatio());
        }
        else if (F == sfChannel || F == sfDoubleChannel)
        {
            CheckMemberTension(*Diagonal, &G, R.NetTension(), GammaM2, GammaM0, Nd);
            R.AddRatio(R.NetTension().MaxRatio());
        }
    }
    else if (BarJointKind == jkWelds)
    {
        TResultsWeldsFilletEC3& W = R.WeldsBar();
        const double e = std::fabs(Diagonal->ConnectedLegWidth() - BarWelds->WeldCentroidZ() - S.CentroidAlongHeight());
        const double N = Planes == 2 ? Nd / 2 : Nd;
        const double BetaW = std::max(CorrelationFactorBetaW(Bar), CorrelationFactorBetaW(Gusset));
        Calc->CheckFilletWeldsDirectional(*BarWelds, W, N, 0, N * e, std::min(Bar.Fu, Gusset.Fu), BetaW, GammaM2);
        W.e = e;
        W.M_0 = N * e;
        R.AddRatio(W.Ratio);
        // Welded channels and hollow bars have no holes: the gross section alone. Welded
        // angles get no further check.
        if (F == sfChannel || F == sfDoubleChannel || F == sfRectangularTube || F == sfRoundTube)
        {
            CheckMemberTension(*Diagonal, nullptr, R.NetTension(), GammaM2, GammaM0, Nd);
            R.AddRatio(R.NetTension().MaxRatio());
        }
    }
}

void TPekoralEC3::CalculatePlate()
{
    TResultsPekoralEC3& R = *Results;
    const double Nd = Loads->Nd, Nk = Loads->Nk;
    const TLine2D Axis = BarAxis();
    const TTrussMainElement& Chord = *MainElement;
    const double lp = Plate->Length, hp = Plate->Height, tp = Plate->Thickness, tpm = Chord.PlateThickness;
    const TSteelMaterialEC3 &Gusset = Steel(*Plate->Material), &ChordSteel = Steel(Chord.Material());
    const uint8_t ChordPlanes = uint8_t(Chord.SectionCount());

    if (PlateJointKind == jkBolts)
    {
        const TBoltsGroupEC3& G = Group(*PlateBolts);
        const double d0 = G.Bolt->HoleDiameter();
        TResultsBoltsBendingEC3& B = R.BoltsPlate();
        const double e = Axis.DistanceTo(PlateBoltsCentre());

        TResultsBoltsBendingEC3 D; // the named distances, gathered before the check writes
        D.AddEndDistanceE1(1, "e{1{1}}", G.EndDistance);
        D.AddEndDistanceE1(1, "e{1{2}}", hp - ((G.Rows - 1) * G.RowSpacing + G.EndDistance));
        D.AddEdgeDistanceE2(1, "e{2{1}}", G.EdgeDistance);
        D.AddEdgeDistanceE2(1, "e{2{2}}", lp - ((G.Cols - 1) * G.ColumnSpacing + G.EdgeDistance));
        D.AddEndDistanceE1(2, "e{1{1}}", ChordNearEnd());
        D.AddEndDistanceE1(2, "e{1{2}}", ChordFarEnd());
        uint16_t ChordPicture = 0;
        double ChordEdge = 1.0e8; // a section chord runs on: no edge across the bolts
        if (Chord.IsPlate())
        {
            ChordPicture = 324;
            const double lc = Chord.Plate->Length;
            const double First = (lc - lp) / 2 + G.EdgeDistance;
            const double Last = lc - ((G.Cols - 1) * G.ColumnSpacing + First);
            D.AddEdgeDistanceE2(2, "e{2{1}}", First);
            D.AddEdgeDistanceE2(2, "e{2{2}}", Last);
            ChordEdge = std::min(First, Last);
        }
        else if (Chord.Profile->Family == sfChannel || Chord.Profile->Family == sfDoubleChannel)
            ChordPicture = 744;
        else if (IsAngleFamily(Chord.Profile->Family))
            ChordPicture = 746;

        const double Md = G.IsFullPinned ? 0 : Nd * e;
        const double Mk = G.IsFullPinned ? 0 : (Category == CategorySlipSerEC3 ? Nk * e : Nd * e);
        Calc->CheckMomentBolts(Category, ChordPlanes, R.NkCos, R.NkSin, Mk, R.NdCos, R.NdSin, Md, 0, 0, Gusset.Fu,
                               ChordSteel.Fu, tp, tpm, BearingDistance(D.MinE1Element1(), d0),
                               BearingDistance(D.MinE1Element2(), d0), BearingDistance(D.MinE2Element1(), d0),
                               BearingDistance(ChordEdge, d0), GammaM2, GammaM3, GammaM3ser, G, B);
        B.NameId1 = 119;
        B.NameId2 = 113;
        B.PictureId1 = 322;
        B.PictureId2 = ChordPicture;
        B.E1List1 = D.E1List1;
        B.E1List2 = D.E1List2;
        B.E2List1 = D.E2List1;
        B.E2List2 = D.E2List2;
        B.e_0 = e;
        B.M_0 = Nd * e;
        B.M_0_ser = Nk * e;
        R.AddRatio(B.GoverningRatio());
    }
    else if (PlateJointKind == jkWelds)
    {
        const TFilletWeld& W = *PlateWeld;
        const double Fu = std::min(Gusset.Fu, ChordSteel.Fu);
        const double BetaW = std::max(CorrelationFactorBetaW(Gusset), CorrelationFactorBetaW(ChordSteel));
        if (W.Kind == 0)
        {
            const double e = Axis.DistanceTo(PlateWeldPoint());
            const double k = PlateWeldShare();
            const double N = k * R.NdSin, V = k * R.NdCos, M = k * Nd * e;
            Calc->CheckFilletWeldsDirectional(W, R.WeldsPlate1(), N, V, M, Fu, BetaW, GammaM2);
            R.WeldsPlate1().e = e;
            R.WeldsPlate1().M_0 = M;
            R.AddRatio(R.WeldsPlate1().Ratio);
            if (W.IsSingle)
            {
                TResultsWeldsFilletEC3& W2 = R.WeldsPlate2();
                W2.e = Axis.DistanceTo(TPoint2D(lp / 2, 0));
                W2.M_0 = Nd * W2.e / 2;
                Calc->CheckFilletWelds(W, W2, R.NdSin / 2, R.NdCos / 2, W2.M_0, Fu, BetaW, GammaM2);
                R.AddRatio(W2.Ratio);
            }
        }
        else if (W.Kind == 1)
        {
            // The butt weld is checked into both records, as the report prints both.
            const double e = Axis.DistanceTo(TPoint2D(lp / 2, 0));
            for (TResultsWeldsFilletEC3* Record : {&R.WeldsPlate1(), &R.WeldsPlate2()})
            {
                Record->e = e;
                Record->M_0 = Nd * e;
                Calc->CheckFilletWelds(W, *Record, R.NdSin, R.NdCos, Record->M_0, Fu, BetaW, GammaM2);
                R.AddRatio(Record->Ratio);
            }
        }
    }
}
