// The PN-90/B-03200 calculation of the splice: the input check, then per member the split of
// the forces between web and flanges and the checks of the web plate, the beam web and the
// flange plates.
#include "Mendrit.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "Catalogue.h"
#include "CheckInputParts.h"
#include "SteelMaterial.h"

namespace {

const TSteelMaterialPN90& Pn90(const TSteelMaterial* Material)
{
    const auto* Typed = dynamic_cast<const TSteelMaterialPN90*>(Material);
    if (!Typed)
        throw std::logic_error("a material of the PN-90 splice is not a PN-90 material");
    return *Typed;
}
double Fd(const TSteelMaterial* Material) { return Pn90(Material).Fd; }
double Rm(const TSteelMaterial* Material) { return Pn90(Material).Rm; }

const TBoltsGroupPN90& Pn90(const TBoltsGroup& Group) { return static_cast<const TBoltsGroupPN90&>(Group); }

} // namespace

std::vector<TCalculationInputProblem> TMendritPN90::CalculationInputProblems() const
{
    return SpliceInputProblems(inputparts::PN90Labels, [](TInputProblems& P, const TSteelMaterial* Material) {
        P.Positive("Fd", "f{d}", Material ? Fd(Material) : 0, qStress);
        P.Positive("Rm", "R{m}", Material ? Rm(Material) : 0, qStress);
    });
}

void TMendritPN90::Calculate()
{
    // The sections are looked up in their catalogues many times in one calculation; the files
    // are checked on the disk once.
    const TCatalogueSnapshot Snapshot;
    RunRefusingBadInput(CalculationInputProblems(), [this] { Results->Clear(); }, [this] {
        Results->Clear();
        CalculateMember(0);
        CalculateMember(1);
    });
}

void TMendritPN90::CalculateMember(int Member)
{
    const size_t i = TResultsMendrit::Slot(Member);
    TResultsMendritPN90& R = *Results;
    const TBeamCalcPN90& C = *Calc;
    const TProfile& S = *Beams[i];
    ShareMemberForces(Member, R);

    const double tpwEff = OneSidedWebPlate ? WebPlate->Thickness : 2 * WebPlate->Thickness;
    const double f = OneSidedWebPlate ? 1.0 : 0.5;
    const double h = S.Height, tw = S.WebThickness, tf = S.FlangeThickness, Rr = S.RootRadius;
    const double A = S.SectionArea(), Iy = S.InertiaY();
    const double fdS = Fd(S.Material.get()), RmS = Rm(S.Material.get());

    double Nwd = R.Nd[i], Nwk = R.Nk[i];
    if (FlangePlates)
    {
        // The axial force goes in thirds to the web and the two flanges whatever their areas.
        Nwd = R.Nd[i] / 3;
        Nwk = R.Nk[i] / 3;
        double Aw = S.WebHeight() * tw;
        if (S.Family == sfIH || S.Family == sfChannel)
            Aw += (4 - std::numbers::pi) * Rr * Rr;
        R.WebArea[i] = Aw;
        R.FlangeArea[i] = (A - Aw) / 2;
        R.WebAxialForce[i] = R.Nd[i] * Aw / A; // for the report; the checks use the third
    }

    const double s = Gap;
    const double lpw = WebPlate->Length, hpw = WebPlate->Height, tpw = WebPlate->Thickness;
    const double fdP = Fd(WebPlate->Material.get()), RmP = Rm(WebPlate->Material.get());
    if (WebJoint[i] == jtBolted)
    {
        const TBoltsGroupPN90& G = Pn90(*WebBolts[i]);
        const double a = G.RowSpacing, a1 = G.EndDistance, a2 = G.EdgeDistance, a3 = G.ColumnSpacing;
        const double RowsSpan = (G.Rows - 1) * a, ColsSpan = (G.Cols - 1) * a3;
        const double d = WebPlateOffset;
        TResultsBoltsBendingPN90& B = R.WebBoltsPN90(Member);
        B.NameId1 = 115;
        B.NameId2 = 161;
        B.PictureId1 = uint16_t(345 + 2 * i);
        B.PictureId2 = uint16_t(260 + 2 * i);
        const double A12Beam = h - (RowsSpan + d + a1);
        const double A22 = (lpw - s) / 2 - (ColsSpan + a2);
        const double A12Plate = hpw - (RowsSpan + a1);
        B.AddEndDistanceA1(1, "a{1{1}}", d + a1);
        B.AddEndDistanceA1(1, "a{1{2}}", A12Beam);
        B.AddEndDistanceA1(1, "a{2{1}}", A22);
        B.AddEndDistanceA1(2, "a{1{1}}", a1);
        B.AddEndDistanceA1(2, "a{1{2}}", A12Plate);
        B.AddEndDistanceA1(2, "a{2{1}}", a2);

        const double e = lpw / 2 - a2 - ColsSpan / 2;
        const double Mgd = R.Vd[i] * e + R.WebMomentD[i];
        const double Mgk = R.Vk[i] * e + R.WebMomentK[i];
        const bool Pin = G.IsFullPinned;
        // Element 1, the beam web, keeps the plate's a1 as its first distance (conservative);
        // element 2, the plate, bears towards its lower edge too.
        const double Min1 = std::min({a1, A12Plate, A22});
        const double Min2 = std::min({a1, A12Plate, a2});
        C.CheckMomentBolts(Category, OneSidedWebPlate ? 1 : 2, Nwk, R.Vk[i], Pin ? 0.0 : Mgk, Nwd, R.Vd[i],
                           Pin ? 0.0 : Mgd, 0, 0, fdS, fdP, tw, tpwEff, Min1, Min2, G, B);
        B.e_0 = e;
        B.M_0 = Mgd;
        B.M_0_ser = Mgk;
        R.AddRatio(B.Ratio);
        if (Category == 1)
            R.AddRatio(B.RatioSer);

        TResultsProfileWithHolesPN90& PlateNet = R.WebPlateNetSectionPN90(Member);
        C.CheckNetSection(G, PlateNet, f * Nwd, f * R.Vd[i], f * Mgd, hpw, tpw, hpw * tpw, hpw * hpw * tpw / 6, a1,
                          A12Plate, fdP, RmP);
        R.AddRatio(PlateNet.MaxRatio());

        // The farther fibre governs the modulus of an unequal section.
        const double Zc = S.CentroidAlongHeight();
        TResultsProfileWithHolesPN90& BeamNet = R.BeamNetSectionPN90(Member);
        C.CheckNetSection(G, BeamNet, Nwd, R.Vd[i], Mgd, h - 2 * (tf + Rr), tw, A, Iy / std::max(Zc, h - Zc),
                          d + a1, A12Beam, fdS, RmS);
        R.AddRatio(BeamNet.MaxRatio());

        // Gross lengths: the check deducts the holes itself.
        TProfileOnShearPN90& BeamTear = R.BeamBlockTearingPN90(Member);
        C.CheckBlockTearing(G, BeamTear, R.Vd[i], {d + a1 + RowsSpan, (lpw - s) / 2 - a2}, tw, fdS);
        R.AddRatio(BeamTear.MaxRatio());
        TProfileOnShearPN90& PlateTear = R.PlateBlockTearingPN90(Member);
        C.CheckBlockTearing(G, PlateTear, f * R.Vd[i], {a1 + RowsSpan, a2 + ColsSpan}, tpw, fdP);
        R.AddRatio(PlateTear.MaxRatio());
    }
    else
    {
        const TFilletWeld& W = *WebWelds[i];
        TResultsWeldsFilletPN90& Rec = R.WebWeldsPN90(Member);
        const double ew = s / 2 + W.WeldGroupCentroid(W.FlangeWidth);
        const double Mw = f * (R.Vd[i] * ew + R.WebMomentD[i]);
        Rec.e = ew;
        Rec.M_0 = Mw;
        C.CheckFilletWeldsDirectional(W, Rec, f * Nwd, f * R.Vd[i], Mw, std::min(fdP, fdS));
        R.AddRatio(std::max(Rec.Ratio, Rec.RatioPerp));
    }

    if (!FlangePlates)
        return;
    for (const bool Upper : {true, false})
    {
        const TPlate& Pl = Upper ? *UpperPlate : *LowerPlate;
        const double Mf = R.FlangeMomentD[i] / h, Mfk = R.FlangeMomentK[i] / h;
        const double Fdes = Upper ? Mf + R.Nd[i] / 3 : R.Nd[i] / 3 - Mf;
        const double Fk = Upper ? Mfk + R.Nk[i] / 3 : R.Nk[i] / 3 - Mfk;
        const double fdPl = Fd(Pl.Material.get()), RmPl = Rm(Pl.Material.get());
        if ((Upper ? UpperJoint[i] : LowerJoint[i]) == jtBolted)
        {
            const TBoltsGroupPN90& G = Pn90(Upper ? *UpperBolts[i] : *LowerBolts[i]);
            TResultsBoltsBendingPN90& B = Upper ? R.UpperBoltsPN90(Member) : R.LowerBoltsPN90(Member);
            const double a = G.RowSpacing, a1 = G.EndDistance, a2 = G.EdgeDistance, a3 = G.ColumnSpacing;
            const double RowsSpan = (G.Rows - 1) * a, ColsSpan = (G.Cols - 1) * a3;
            const double bf = Upper ? S.FlangeWidth : S.FlangeWidth2;
            const double tfl = Upper ? S.FlangeThickness : S.FlangeThickness2;
            const double lp = Pl.Length, hp = Pl.Height;
            const bool Family0 = S.Family == sfIH;
            B.NameId1 = 116;
            B.NameId2 = 162;
            const double End1 = (lp - s) / 2 - (RowsSpan + a1);
            double Min1 = 0, Min2 = 0;
            uint16_t Count = 0, Holes = 0;
            if (Family0)
            {
                B.PictureId1 = uint16_t(264 + 2 * i);
                B.PictureId2 = uint16_t(268 + 2 * i);
                const double Edge1 = (bf - a2) / 2 - ColsSpan, Edge2 = (hp - a2) / 2 - ColsSpan;
                B.AddEndDistanceA1(1, "a{1{1}}", End1);
                B.AddEndDistanceA1(1, "a{2{1}}", Edge1);
                B.AddEndDistanceA1(2, "a{1{1}}", a1);
                B.AddEndDistanceA1(2, "a{2{1}}", Edge2);
                Min1 = std::min(End1, Edge1);
                Min2 = std::min(a1, Edge2);
                Count = uint16_t(2 * G.Rows * G.Cols);
                Holes = uint16_t(2 * G.Cols);
            }
            else
            {
                B.PictureId1 = uint16_t(1257 + 2 * i);
                B.PictureId2 = uint16_t(1261 + 2 * i);
                const double dp = Upper ? UpperPlateOffset : LowerPlateOffset;
                B.AddEndDistanceA1(1, "a{1{1}}", End1);
                B.AddEndDistanceA1(1, "a{2{1}}", dp + a2);
                B.AddEndDistanceA1(1, "a{2{2}}", bf - (dp + a2 + ColsSpan));
                B.AddEndDistanceA1(2, "a{1{1}}", a1);
                B.AddEndDistanceA1(2, "a{2{1}}", a2);
                B.AddEndDistanceA1(2, "a{2{2}}", hp - (ColsSpan + a2));
                Min1 = std::min(End1, dp + a2);
                Min2 = std::min(a1, a2);
                Count = uint16_t(G.Rows * G.Cols);
                Holes = G.Cols;
            }
            C.CheckAxialBolts(Category, Count, Fk, Fdes, fdS, fdPl, tfl, Pl.Thickness, Min1, Min2, G, B);
            R.AddRatio(B.Ratio);
            if (Category == 1)
                R.AddRatio(B.RatioSer);
            TResultsTensionProfileWithHolesPN90& Net =
                Upper ? R.UpperPlateNetSectionPN90(Member) : R.LowerPlateNetSectionPN90(Member);
            C.CheckNetSectionTension(Holes, G, Fdes, hp, Pl.Thickness, fdPl, RmPl, Net);
            R.AddRatio(Net.MaxRatio());
        }
        else
        {
            const TFilletWeld& W = Upper ? *UpperWelds[i] : *LowerWelds[i];
            TResultsWeldsFilletPN90& Rec = Upper ? R.UpperWeldsPN90(Member) : R.LowerWeldsPN90(Member);
            C.CheckSideWelds(W, Rec, Fdes, std::min(fdPl, fdS));
            R.AddRatio(Rec.Ratio);
        }
    }
}
