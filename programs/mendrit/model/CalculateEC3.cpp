// The EN 1993-1-8 calculation of the splice: the input check, then per member the split of the
// moment between web and flanges and the checks of the web plate, the beam web and the flange
// plates with the splice's partial factors.
#include "Mendrit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "Catalogue.h"
#include "CheckInputParts.h"
#include "SteelMaterial.h"

namespace {

const TSteelMaterialEC3& Ec3(const TSteelMaterial* Material)
{
    const auto* Typed = dynamic_cast<const TSteelMaterialEC3*>(Material);
    if (!Typed)
        throw std::logic_error("a material of the EN 1993-1-8 splice is not an EN material");
    return *Typed;
}
double Fy(const TSteelMaterial* Material) { return Ec3(Material).Fy; }
double Fu(const TSteelMaterial* Material) { return Ec3(Material).Fu; }

const TBoltsGroupEC3& Ec3(const TBoltsGroup& Group) { return static_cast<const TBoltsGroupEC3&>(Group); }

} // namespace

std::vector<TCalculationInputProblem> TMendritEC3::CalculationInputProblems() const
{
    std::vector<TCalculationInputProblem> List =
        SpliceInputProblems(inputparts::EC3Labels, [](TInputProblems& P, const TSteelMaterial* Material) {
            P.Positive("Fy", "f{y}", Material ? Fy(Material) : 0, qStress);
            P.Positive("Fu", "f{u}", Material ? Fu(Material) : 0, qStress);
        });
    TInputProblems P;
    P.Part(inputparts::pFactors, "");
    P.Positive("GammaM0", "@g{M0}", GammaM0, qCount);
    P.Positive("GammaM2", "@g{M2}", GammaM2, qCount);
    P.Positive("GammaM3", "@g{M3}", GammaM3, qCount);
    P.Positive("GammaM3ser", "@g{M3,ser}", GammaM3ser, qCount);
    List.insert(List.end(), P.List.begin(), P.List.end());
    return List;
}

void TMendritEC3::Calculate()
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

void TMendritEC3::CalculateMember(int Member)
{
    const size_t i = TResultsMendrit::Slot(Member);
    TResultsMendritEC3& R = *Results;
    const TBeamCalcEC3& C = *Calc;
    const TProfile& S = *Beams[i];
    ShareMemberForces(Member, R);

    const double f = OneSidedWebPlate ? 1.0 : 0.5;
    const double h = S.Height, tw = S.WebThickness;
    const double fyS = Fy(S.Material.get()), fuS = Fu(S.Material.get());

    // The web takes the whole axial force, the flanges a third each on top (conservative).
    const double s = Gap;
    const double lpw = WebPlate->Length, hpw = WebPlate->Height, tpw = WebPlate->Thickness;
    const double fyP = Fy(WebPlate->Material.get()), fuP = Fu(WebPlate->Material.get());
    if (WebJoint[i] == jtBolted)
    {
        const TBoltsGroupEC3& G = Ec3(*WebBolts[i]);
        const double p1 = G.RowSpacing, e1 = G.EndDistance, e2 = G.EdgeDistance, p2 = G.ColumnSpacing;
        const double RowsSpan = (G.Rows - 1) * p1, ColsSpan = (G.Cols - 1) * p2;
        const double d = WebPlateOffset;
        TResultsBoltsBendingEC3& B = R.WebBoltsEC3(Member);
        B.NameId1 = 161;
        B.NameId2 = 115;
        B.PictureId1 = uint16_t(346 + 2 * i);
        B.PictureId2 = uint16_t(261 + 2 * i);
        B.AddEndDistanceE1(1, "e{1{1}}", d + e1);
        B.AddEndDistanceE1(1, "e{1{2}}", h - (RowsSpan + d + e1));
        B.AddEdgeDistanceE2(1, "e{2{1}}", (lpw - s) / 2 - (ColsSpan + e2));
        B.AddEndDistanceE1(2, "e{1{1}}", e1);
        B.AddEndDistanceE1(2, "e{1{2}}", hpw - (RowsSpan + e1));
        B.AddEdgeDistanceE2(2, "e{2{1}}", e2);

        const double e = lpw / 2 - e2 - ColsSpan / 2;
        const double Mgd = R.Vd[i] * e + R.WebMomentD[i];
        const double Mgk = R.Vk[i] * e + R.WebMomentK[i];
        const bool Pin = G.IsFullPinned;
        // Bearing on the thickness of one web plate, also with two (conservative).
        C.CheckMomentBolts(Category, OneSidedWebPlate ? 1 : 2, R.Nk[i], R.Vk[i], Pin ? 0.0 : Mgk, R.Nd[i], R.Vd[i],
                           Pin ? 0.0 : Mgd, 0, 0, fuS, fuP, tw, tpw, B.MinE1Element1(), B.MinE1Element2(),
                           B.MinE2Element1(), B.MinE2Element2(), GammaM2, GammaM3, GammaM3ser, G, B);
        B.e_0 = e;
        B.M_0 = Mgd;
        B.M_0_ser = Mgk;
        // The resultant on the corner bolt counts, not only its two components.
        R.AddRatio(B.GoverningRatio());
        if (Category == 1)
            R.AddRatio(B.GoverningRatioSer());

        // Gross lengths: the check deducts the holes itself.
        TResultsProfileOnBlockTearingEC3& PlateTear = R.PlateBlockTearingEC3(Member);
        C.CheckBlockTearing(G, PlateTear, f * R.Vd[i], {e1 + RowsSpan, e2 + ColsSpan}, tpw, fyP, fuP, GammaM0,
                            GammaM2);
        R.AddRatio(PlateTear.MaxRatio());
        TResultsProfileOnBlockTearingEC3& BeamTear = R.BeamBlockTearingEC3(Member);
        C.CheckBlockTearing(G, BeamTear, R.Vd[i], {d + e1 + RowsSpan, (lpw - s) / 2 - e2}, tw, fyS, fuS, GammaM0,
                            GammaM2);
        R.AddRatio(BeamTear.MaxRatio());
    }
    else
    {
        const TFilletWeld& W = *WebWelds[i];
        TResultsWeldsFilletEC3& Rec = R.WebWeldsEC3(Member);
        const double ew = s / 2 + W.WeldGroupCentroid(W.FlangeWidth);
        const double Mw = f * (R.Vd[i] * ew + R.WebMomentD[i]);
        Rec.e = ew;
        Rec.M_0 = Mw;
        const double BetaW =
            std::max(CorrelationFactorBetaW(*WebPlate->Material), CorrelationFactorBetaW(*S.Material));
        C.CheckFilletWeldsDirectional(W, Rec, f * R.Nd[i], f * R.Vd[i], Mw, std::min(fuP, fuS), BetaW, GammaM2);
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
        const double fyPl = Fy(Pl.Material.get()), fuPl = Fu(Pl.Material.get());
        if ((Upper ? UpperJoint[i] : LowerJoint[i]) == jtBolted)
        {
            const TBoltsGroupEC3& G = Ec3(Upper ? *UpperBolts[i] : *LowerBolts[i]);
            TResultsBoltsBendingEC3& B = Upper ? R.UpperBoltsEC3(Member) : R.LowerBoltsEC3(Member);
            const double p1 = G.RowSpacing, e1 = G.EndDistance, e2 = G.EdgeDistance, p2 = G.ColumnSpacing;
            const double RowsSpan = (G.Rows - 1) * p1, ColsSpan = (G.Cols - 1) * p2;
            const double bf = Upper ? S.FlangeWidth : S.FlangeWidth2;
            const double tfl = Upper ? S.FlangeThickness : S.FlangeThickness2;
            const double lp = Pl.Length, hp = Pl.Height;
            B.NameId1 = 116;
            B.NameId2 = 162;
            B.AddEndDistanceE1(1, "e{1{1}}", (lp - s) / 2 - (RowsSpan + e1));
            B.AddEndDistanceE1(2, "e{1{1}}", e1);
            uint16_t Count = 0, Holes = 0;
            if (S.Family == sfIH)
            {
                B.PictureId1 = uint16_t(265 + 2 * i);
                B.PictureId2 = uint16_t(269 + 2 * i);
                B.AddEdgeDistanceE2(1, "e{2{1}}", (bf - e2) / 2 - ColsSpan);
                B.AddEdgeDistanceE2(2, "e{2{1}}", (hp - e2) / 2 - ColsSpan);
                Count = uint16_t(2 * G.Rows * G.Cols);
                Holes = uint16_t(2 * G.Cols);
            }
            else
            {
                const double dp = Upper ? UpperPlateOffset : LowerPlateOffset;
                B.PictureId1 = uint16_t(1258 + 2 * i);
                B.PictureId2 = uint16_t(1262 + 2 * i);
                B.AddEdgeDistanceE2(1, "e{2{1}}", dp + e2);
                B.AddEdgeDistanceE2(1, "e{2{2}}", bf - (dp + e2 + ColsSpan));
                B.AddEdgeDistanceE2(2, "e{2{1}}", e2);
                B.AddEdgeDistanceE2(2, "e{2{2}}", hp - (ColsSpan + e2));
                Count = uint16_t(G.Rows * G.Cols);
                Holes = G.Cols;
            }
            C.CheckAxialBolts(Category, Count, Fk, Fdes, fuS, fuPl, tfl, Pl.Thickness, B.MinE1Element1(),
                              B.MinE1Element2(), B.MinE2Element1(), B.MinE2Element2(), GammaM2, GammaM3,
                              GammaM3ser, G, B);
            R.AddRatio(B.Ratio);
            if (Category == 1)
                R.AddRatio(B.RatioSer);

            // The plate as a member: in tension its gross and net section, in compression its
            // gross section (holes with bolts in them are not deducted).
            TResultsTensionProfileWithHolesEC3& Net =
                Upper ? R.UpperPlateNetSectionEC3(Member) : R.LowerPlateNetSectionEC3(Member);
            C.CheckNetSectionTension(Holes, G, Fdes, hp, Pl.Thickness, fyPl, fuPl, GammaM0, GammaM2, Net);
            if (Fdes < 0)
            {
                Net.N_u_Rd = 0;
                Net.N_t_Rd = Net.N_pl_Rd;
                Net.Ratio = std::fabs(Fdes) / Net.N_pl_Rd;
            }
            else if (Category == 2)
            {
                // A slip-resistant joint in tension keeps its net section below yield too.
                const double NNet = Net.A_net * fyPl / GammaM0;
                if (Net.A_net > 0 && NNet < Net.N_t_Rd)
                {
                    Net.N_t_Rd = NNet;
                    Net.Ratio = Fdes / NNet;
                }
            }
            R.AddRatio(Net.MaxRatio());
        }
        else
        {
            const TFilletWeld& W = Upper ? *UpperWelds[i] : *LowerWelds[i];
            TResultsWeldsFilletEC3& Rec = Upper ? R.UpperWeldsEC3(Member) : R.LowerWeldsEC3(Member);
            const double BetaW = std::max(CorrelationFactorBetaW(*Pl.Material), CorrelationFactorBetaW(*S.Material));
            C.CheckSideWelds(W, Rec, Fdes, std::min(fuPl, fuS), BetaW, GammaM2);
            R.AddRatio(Rec.Ratio);
        }
    }
}
