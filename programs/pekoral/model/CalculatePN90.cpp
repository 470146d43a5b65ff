// The PN-90/B-03200 calculation of the truss-bar joint: the bar's bolts or welds, block
// tearing and the bar in tension, then the gusset plate's bolts with its net section or its
// weld to the chord. One ratio per check, in that order.
//
// The element checks take N along x (across the bolt columns) and V along z (along the rows).
// The bar's rows run along the bar, so its force is a V; the gusset's rows run up the plate,
// so the force across the chord (N sin alpha) is its V and the force along it its N.
#include "Pekoral.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "Catalogue.h"

namespace
{


const TSteelMaterialPN90& Steel(const TSteelMaterial& M) { return CodePart<TSteelMaterialPN90>(M); }
const TBoltsGroupPN90& Group(const TBoltsGroup& G) { return CodePart<TBoltsGroupPN90>(G); }

// The bolt checks refuse a distance of zero as bad input; a bolt outside the gusset plate
// (no distance at all) is a design that fails, so its bearing factor goes to its floor.
double BearingDistance(double Distance) { return std::max(Distance, 1e-9); }


} // namespace

void CheckOneLegTension(uint8_t Position, uint8_t JointKind, TResultsBarPN90& Results, const TProfile& Profile,
                        const TBoltsGroup& Bolts, double Nd)
{
    const uint8_t S = Profile.Series;
    const double h = Profile.Height, b = Profile.FlangeWidth, tf = Profile.FlangeThickness,
                 tw = Profile.WebThickness;
    double Outstanding = 0, Connected = 0;
    const bool Channel = S >= 33 && S <= 38;
    if (S >= 27 && S <= 29)
    {
        // Rolled and welded angles alike: the leg on the gusset and the other one.
        const bool Turned = Position == 2 || Position == 3;
        Outstanding = (Turned ? h : b) - tf;
        Connected = Turned ? b : h;
    }
    else if (Channel)
    {
        Outstanding = b - tw;
        Connected = h;
    }
    else
        return;

    // One cross-section through a row of bolts cuts the holes of every column.
    const bool Bolted = JointKind == jkBolts;
    Results.Holes = Bolted ? Bolts.Cols : 0;
    const double d0 = Bolted && Bolts.Bolt ? Bolts.Bolt->HoleDiameter() : 0;
    Results.A1 = (Connected - Results.Holes * d0) * tw;
    Results.A2 = Outstanding * tf * (Channel ? 2 : 1);
    if (Results.A1 > 0)
    {
        const double A1 = Results.A1, A2 = Results.A2;
        Results.A = std::min(Profile.SectionArea(), A1 + A2 * (3 * A1 / (3 * A1 + A2)));
    }
    else
        Results.A = 0; // the holes take the whole connected part
    Results.NR = Steel(*Profile.Material).Fd * Results.A;
    Results.Ratio = TBeamCalc::UtilisationRatio(Nd, Results.NR);
}

std::vector<TCalculationInputProblem> TPekoralPN90::CalculationInputProblems() const
{
    return CommonInputProblems(false);
}

void TPekoralPN90::Calculate()
{
    RunRefusingBadInput(CalculationInputProblems(), [this] { Results->Clear(); }, [this] {
        Results->Clear();
        FillForces(*Results);
        CalculateBar();
        CalculatePlate();
    });
}

void TPekoralPN90::CalculateBar()
{
    TResultsPekoralPN90& R = *Results;
    const TProfile& S = *Diagonal->Profile;
    const double Nd = Loads->Nd, Nk = Loads->Nk;
    const double FdBar = Steel(*S.Material).Fd, FdPlate = Steel(*Plate->Material).Fd;
    const double tw = Diagonal->LegThickness(), tp = Plate->Thickness;
    const uint8_t Planes = uint8_t(Diagonal->SectionCount());

    if (BarJointKind == jkBolts)
    {
        const TBoltsGroupPN90& G = Group(*BarBolts);
        double Ep = 1000000;
        for (const TPoint2D& P : BarBoltPositions())
            Ep = std::min(Ep, Plate->DistanceToOutline(P, Alpha));
        const double FarEdge = BarFarEdge();
        const double Eb = std::min({G.EdgeDistance, G.EndDistance, FarEdge});

        TResultsBoltsBendingPN90& B = R.BoltsBar();
        const double e = BarBoltsEccentricity();
        const double Md = G.IsFullPinned ? 0 : Nd * e, Mk = G.IsFullPinned ? 0 : Nk * e;
        Calc->CheckMomentBolts(Category, Planes, 0, Nk, Mk, 0, Nd, Md, 0, 0, FdBar, FdPlate, tw, tp,
                               BearingDistance(Eb), BearingDistance(Ep), G, B);
        B.NameId1 = 112;
        B.NameId2 = 119;
        if (IsAngleFamily(S.Family))
            B.PictureId1 = Diagonal->Position == 0 || Diagonal->Position == 2 ? 285 : 287;
        else
            B.PictureId1 = 325;
        B.PictureId2 = 309;
        B.AddEndDistanceA1(1, "a{1{1}}", G.EndDistance);
        B.AddEndDistanceA1(1, "a{2{1}}", G.EdgeDistance);
        B.AddEndDistanceA1(1, "a{2{2}}", FarEdge);
        B.AddEndDistanceA1(2, "a{1{1}}", Ep);
        // The record keeps the moments of the eccentricity even where a pin passes none.
        B.e_0 = e;
        B.M_0 = Nd * e;
        B.M_0_ser = Nk * e;
        R.AddRatio(B.Ratio);

        const TBlockTearingBlock Block{(G.Rows - 1) * G.RowSpacing + G.EndDistance, FarEdge};
        Calc->CheckBlockTearing(G, R.BlockTearing(), Nd, Block, tw, FdBar);
        R.AddRatio(R.BlockTearing().Ratio);
    }
    else if (BarJointKind == jkWelds)
    {
        TResultsWeldsFilletPN90& W = R.WeldsBar();
        const double e = std::fabs(Diagonal->ConnectedLegWidth() - BarWelds->WeldCentroidZ() - S.CentroidAlongHeight());
        const double N = Planes == 2 ? Nd / 2 : Nd;
        Calc->CheckFilletWeldsDirectional(*BarWelds, W, N, 0, N * e, std::min(FdBar, FdPlate));
        W.e = e;
        W.M_0 = N * e;
        R.AddRatio(W.Ratio);
    }

    // The bar in tension. Double angles and double channels have no check of their own here.
    TResultsBarPN90& T = R.ResultsBar();
    if (S.Family == sfRectangularTube || S.Family == sfRoundTube)
    {
        T.A = S.SectionArea();
        T.NR = FdBar * T.A;
        T.Ratio = TBeamCalc::UtilisationRatio(Nd, T.NR); // compression counts by its magnitude
    }
    else if (S.Family == sfChannel || S.Family == sfAngle)
        CheckOneLegTension(Diagonal->Position, BarJointKind, T, S, *BarBolts, Nd);
    R.AddRatio(T.Ratio);
}

void TPekoralPN90::CalculatePlate()
{
    TResultsPekoralPN90& R = *Results;
    const double Nd = Loads->Nd, Nk = Loads->Nk;
    const TLine2D Axis = BarAxis();
    const TTrussMainElement& Chord = *MainElement;
    const double lp = Plate->Length, hp = Plate->Height, tp = Plate->Thickness, tpm = Chord.PlateThickness;
    const double FdPlate = Steel(*Plate->Material).Fd, FdChord = Steel(Chord.Material()).Fd;
    const uint8_t ChordPlanes = uint8_t(Chord.SectionCount());

    if (PlateJointKind == jkBolts)
    {
        const TBoltsGroupPN90& G = Group(*PlateBolts);
        TResultsBoltsBendingPN90& B = R.BoltsPlate();
        const double e = Axis.DistanceTo(PlateBoltsCentre());
        const double FarEdge = lp - ((G.Cols - 1) * G.ColumnSpacing + G.EdgeDistance);

        // The gusset plate is element 1, the chord element 2.
        TResultsBoltsBendingPN90 Distances;
        Distances.AddEndDistanceA1(1, "a{1{1}}", G.EndDistance);
        Distances.AddEndDistanceA1(1, "a{1{2}}", hp - ((G.Rows - 1) * G.RowSpacing + G.EndDistance));
        Distances.AddEndDistanceA1(1, "a{2{1}}", G.EdgeDistance);
        Distances.AddEndDistanceA1(1, "a{2{2}}", FarEdge);
        uint16_t ChordPicture = 0;
        if (Chord.IsPlate())
        {
            ChordPicture = 323;
            Distances.AddEndDistanceA1(2, "a{2{1}}", G.EdgeDistance);
            Distances.AddEndDistanceA1(2, "a{2{2}}", FarEdge);
        }
        else if (Chord.Profile->Family == sfChannel || Chord.Profile->Family == sfDoubleChannel)
            ChordPicture = 743;
        else if (IsAngleFamily(Chord.Profile->Family))
            ChordPicture = 745;
        Distances.AddEndDistanceA1(2, "a{1{1}}", ChordNearEnd());
        Distances.AddEndDistanceA1(2, "a{1{2}}", ChordFarEnd());

        const double Md = G.IsFullPinned ? 0 : Nd * e;
        // Category C checks the slip under the design moment as well.
        const double Mk = G.IsFullPinned ? 0 : (Category == 2 ? Nd * e : Nk * e);
        Calc->CheckMomentBolts(Category, ChordPlanes, R.NkCos, R.NkSin, Mk, R.NdCos, R.NdSin, Md, 0, 0, FdPlate,
                               FdChord, tp, tpm, BearingDistance(Distances.MinA1Element1()),
                               BearingDistance(Distances.MinA1Element2()), G, B);
        B.NameId1 = 119;
        B.NameId2 = 113;
        B.PictureId1 = 321;
        B.PictureId2 = ChordPicture;
        B.A1List1 = Distances.A1List1;
        B.A1List2 = Distances.A1List2;
        B.e_0 = e;
        B.M_0 = Nd * e;
        B.M_0_ser = Nk * e;
        R.AddRatio(B.Ratio);

        // The gusset's section along the chord cuts the holes of every column: the check
        // counts holes along its height, so it gets the group turned a quarter turn.
        std::unique_ptr<TBoltsGroup> Across = G.Create();
        {
            TMemoryStream Copy;
            PlateBolts->WriteTo(Copy);
            Copy.Seek(0);
            Across->ReadFrom(Copy);
        }
        std::swap(Across->Rows, Across->Cols);
        std::swap(Across->RowSpacing, Across->ColumnSpacing);
        std::swap(Across->EndDistance, Across->EdgeDistance);
        const double Rm = Steel(*Plate->Material).Rm;
        Calc->CheckNetSection(Group(*Across), R.NetSection(), R.NdSin, R.NdCos, Nd * e, lp, tp, lp * tp,
                              lp * lp * tp / 6, G.EdgeDistance, FarEdge, FdPlate, Rm);
        R.AddRatio(R.NetSection().MaxRatio());
    }
    else if (PlateJointKind == jkWelds)
    {
        const TFilletWeld& W = *PlateWeld;
        const double Fd = std::min(FdPlate, FdChord);
        if (W.Kind == 0)
        {
            const double e = Axis.DistanceTo(PlateWeldPoint());
            const double k = PlateWeldShare();
            const double N = k * R.NdSin, V = k * R.NdCos, M = k * Nd * e;
            Calc->CheckFilletWeldsDirectional(W, R.WeldsPlate1(), N, V, M, Fd);
            R.WeldsPlate1().e = e;
            R.WeldsPlate1().M_0 = M;
            R.AddRatio(R.WeldsPlate1().Ratio);
            if (W.IsSingle)
            {
                const double e2 = Axis.DistanceTo(TPoint2D(lp / 2, 0));
                const double M2 = Nd * e2 / 2;
                Calc->CheckFilletWelds(W, R.WeldsPlate2(), R.NdSin / 2, R.NdCos / 2, M2, Fd);
                R.WeldsPlate2().e = e2;
                R.WeldsPlate2().M_0 = M2;
                R.AddRatio(R.WeldsPlate2().Ratio);
            }
        }
        else if (W.Kind == 1)
        {
            const double e = Axis.DistanceTo(TPoint2D(lp / 2, 0));
            Calc->CheckFilletWelds(W, R.WeldsPlate1(), R.NdSin, R.NdCos, Nd * e, Fd);
            R.WeldsPlate1().e = e;
            R.WeldsPlate1().M_0 = Nd * e;
            R.AddRatio(R.WeldsPlate1().Ratio);
        }
    }
}
