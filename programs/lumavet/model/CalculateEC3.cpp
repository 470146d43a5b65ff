// The EN 1993-1-8 calculation of the beam-plate connection: the input check, bolt tension,
// the bolt group (bearing per direction, shear on the resultant, slip), the linear
// shear-tension interaction, block tearing of the plate and the shear welds by the
// directional method.
#include "LumavetColumn.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Catalogue.h"
#include "CheckInputParts.h"
#include "SteelMaterial.h"
#include "Unit.h"

namespace
{

// A force "exceeds" zero above this.
constexpr double kEps = 1e-11;
// Distances that never govern the bearing: the column runs on vertically, the girder web
// horizontally.
constexpr double kNoEnd = 1e9;
constexpr double kNoEdge = 1e6;

constexpr uint16_t tGirderWeb = 114, tPlate = 119, tColumnFlange = 120, tColumnWeb = 121;
constexpr uint16_t bPlate = 1760, bChannelTurnedOut = 1764, bColumnFlange = 1780, bColumnWeb = 1782,
                   bGirderWeb = 1784;

const TSteelMaterialEC3& EC3Material(const TSteelMaterial& M)
{
    const auto* Typed = dynamic_cast<const TSteelMaterialEC3*>(&M);
    if (!Typed)
        throw std::logic_error("a material of the EN 1993-1-8 beam-plate connection is not an EN material");
    return *Typed;
}

} // namespace

void CheckConcentricBlockTearing(const TBoltsGroupEC3& Group, TResultsProfileOnBlockTearingEC3& R, double V,
                                 double E, double T, double Fy, double Fu, double GammaM0, double GammaM2)
{
    const char* Check = "CheckConcentricBlockTearing";
    checkinput::RequireFinite(Check, "V", V);
    checkinput::RequireFinite(Check, "e", E);
    checkinput::RequirePositive(Check, "t", T);
    checkinput::RequirePositive(Check, "fy", Fy);
    checkinput::RequirePositive(Check, "fu", Fu);
    checkinput::RequirePositive(Check, "GammaM0", GammaM0);
    checkinput::RequirePositive(Check, "GammaM2", GammaM2);
    const double D0 = Group.Bolt->HoleDiameter();
    const double Rows = Group.Rows;
    R.A_nt = (Group.ColumnSpacing - D0) * T;
    R.A_nv = Group.Rows >= 2 ? (E + (Rows - 1) * Group.RowSpacing - (Rows - 0.5) * D0) * T : (E - 0.5 * D0) * T;
    R.Veff_1_Rd = Fu * R.A_nt / GammaM2 + Fy * R.A_nv / (std::numbers::sqrt3 * GammaM0);
    const bool Sound = R.A_nt > 0 && R.A_nv > 0;
    R.Ratio = Sound ? TBeamCalc::UtilisationRatio(V, R.Veff_1_Rd) : std::numeric_limits<double>::infinity();
}

double TLumavetColumnEC3::BlockTearingEndDistance(double V) const
{
    const double E1 = Bolts->EndDistance;
    if (V <= kEps)
        return E1;
    return Plate->Height - ((static_cast<double>(Bolts->Rows) - 1.0) * Bolts->RowSpacing + E1);
}

std::vector<TCalculationInputProblem> TLumavetColumnEC3::CalculationInputProblems() const
{
    TInputProblems P;
    AddInputProblems(P, true, [](TInputProblems& Q, const TSteelMaterial* M) {
        const auto* Typed = dynamic_cast<const TSteelMaterialEC3*>(M);
        Q.Positive("Material.Fy", "f{y}", Typed ? Typed->Fy : 0, qStress);
        Q.Positive("Material.Fu", "f{u}", Typed ? Typed->Fu : 0, qStress);
    });
    if (Bolts->Bolt)
    {
        P.Positive("Bolt.Fyb", "f{yb}", Bolts->Bolt->YieldStrength(), qStress);
        P.Positive("Bolt.Fub", "f{ub}", Bolts->Bolt->TensileStrength(), qStress);
    }
    P.Part(inputparts::pFactors, "");
    for (const auto& [Value, Field, Symbol] :
         {std::tuple{GammaM0, "GammaM0", "@g{M0}"}, std::tuple{GammaM2, "GammaM2", "@g{M2}"},
          std::tuple{GammaM3, "GammaM3", "@g{M3}"}, std::tuple{GammaM3ser, "GammaM3ser", "@g{M3,ser}"}})
        P.Positive(Field, Symbol, Value, qCount);
    return P.List;
}

void TLumavetColumnEC3::CheckShearWelds(TResultsShearWeldsEC3& W, double V, double N) const
{
    const char* Check = "CheckShearWelds";
    checkinput::RequireFinite(Check, "V", V);
    checkinput::RequireFinite(Check, "N", N);
    checkinput::RequirePositive(Check, "Aw", W.Aw);
    checkinput::RequirePositive(Check, "Aww", W.Aww);
    checkinput::RequirePositive(Check, "GammaM2", GammaM2);
    const TSteelMaterialEC3& PlateSteel = EC3Material(*Plate->Material);
    const TSteelMaterialEC3& BeamSteel = EC3Material(*BeamProfile->Material);
    const double Fu = std::min(PlateSteel.Fu, BeamSteel.Fu);
    checkinput::RequirePositive(Check, "fu", Fu);

    W.BetaW = std::max(CorrelationFactorBetaW(PlateSteel), CorrelationFactorBetaW(BeamSteel));
    W.Fu = Fu;
    W.Sigma = N / W.Aw;
    W.SigmaPerp = W.Sigma / std::numbers::sqrt2;
    W.TauPerp = W.SigmaPerp;
    W.SigmaPerpRatio = std::abs(W.SigmaPerp) / (0.9 * Fu / GammaM2);
    W.TauPar = V / W.Aww;
    W.Reduced = std::sqrt(W.SigmaPerp * W.SigmaPerp + 3 * (W.TauPerp * W.TauPerp + W.TauPar * W.TauPar));
    W.Ratio = W.Reduced / (Fu / (W.BetaW * GammaM2));
}

void TLumavetColumnEC3::Calculate()
{
    // A geometry that only an element check finds impossible (a bolt outside the plate, say)
    // is refused in words as bad input is, never shown as the check's own message.
    RunRefusingBadInput(CalculationInputProblems(), [this] { Results->Clear(); }, [this] { CalculateChecked(); });
}

void TLumavetColumnEC3::CalculateChecked()
{
    TLumavetColumn::Calculate();
    TResultsLumavetColumnEC3& R = *Results;
    TResultsBoltsBendingEC3& B = R.BoltsResults();
    const auto& G = dynamic_cast<const TBoltsGroupEC3&>(*Bolts);
    const TProfile& Main = *MainProfile;
    const TSteelMaterialEC3& PlateSteel = EC3Material(*Plate->Material);
    const double E1 = G.EndDistance;
    const double P2 = G.ColumnSpacing;
    const double RowsSpan = (static_cast<double>(G.Rows) - 1.0) * G.RowSpacing;
    const double LowerEnd = Plate->Height - (RowsSpan + E1);

    double T1 = 0;
    double End1 = kNoEnd;
    double Edge1 = kNoEdge;
    switch (SupportPosition)
    {
    case ctGirderWeb:
    {
        B.NameId1 = tGirderWeb;
        B.PictureId1 = Main.Family == sfChannel && ChannelPosition == 1 ? bChannelTurnedOut : bGirderWeb;
        const double E11 = Level + Ep1 + E1;
        B.AddEndDistanceE1(1, "e{1{1}}", E11);
        B.AddEndDistanceE1(1, "e{1{2}}", Main.Height - (RowsSpan + E11));
        T1 = Main.WebThickness;
        End1 = B.MinE1Element1();
        break;
    }
    case ctColumnFlange:
        B.NameId1 = tColumnFlange;
        B.PictureId1 = bColumnFlange;
        B.AddEdgeDistanceE2(1, "e{2{1}}", (Main.FlangeWidth - P2) / 2);
        T1 = Main.FlangeThickness;
        Edge1 = B.MinE2Element1();
        break;
    case ctColumnWeb:
        B.NameId1 = tColumnWeb;
        B.PictureId1 = bColumnWeb;
        B.AddEdgeDistanceE2(1, "e{2{1}}", (Main.Height - P2) / 2);
        T1 = Main.WebThickness;
        Edge1 = B.MinE2Element1();
        break;
    default: break;
    }

    if (T1 > 0)
    {
        B.NameId2 = tPlate;
        B.PictureId2 = bPlate;
        B.AddEndDistanceE1(2, "e{1{1}}", E1);
        B.AddEndDistanceE1(2, "e{1{2}}", LowerEnd);
        B.AddEdgeDistanceE2(2, "e{2{1}}", (Plate->Length - P2) / 2);

        // Tension per bolt, design and serviceability; the slip resistances read it.
        const double N = static_cast<double>(G.BoltCount());
        B.Ft_Ed = R.Nd / N;
        B.Ft_Ed_ser = R.Nk / N;
        TBoltEC3& Bolt = G.CodeBolt();
        const double FtRd = Bolt.TensionResistance(GammaM2);
        B.Ft_Rd = FtRd;
        if (TensionCountedEC3(B.Ft_Ed))
        {
            B.RatioT = TBeamCalc::UtilisationRatio(B.Ft_Ed, FtRd);
            R.AddRatio(B.RatioT);
        }
        if (TensionCountedEC3(B.Ft_Ed_ser))
        {
            B.RatioTSer = TBeamCalc::UtilisationRatio(B.Ft_Ed_ser, FtRd);
            R.AddRatio(B.RatioTSer);
        }

        // No moment and no horizontal force; the shear on its magnitude.
        Calc->CheckMomentBolts(Category, 1, 0, std::abs(R.Vk), 0, 0, std::abs(R.Vd), 0, B.Ft_Ed_ser, B.Ft_Ed,
                               EC3Material(*Main.Material).Fu, PlateSteel.Fu, T1, Plate->Thickness, End1,
                               B.MinE1Element2(), Edge1, B.MinE2Element2(), GammaM2, GammaM3, GammaM3ser, G, B);
        R.AddRatio(B.GoverningRatio());
        if (TensionCountedEC3(B.Ft_Ed))
        {
            B.RatioVT = Bolt.ShearTensionRatio(B.F_Ed, B.Ft_Ed, GammaM2);
            R.AddRatio(B.RatioVT);
        }
        if (Category == 1)
        {
            R.AddRatio(B.GoverningRatioSer());
            if (TensionCountedEC3(B.Ft_Ed_ser))
            {
                B.RatioVTSer = Bolt.ShearTensionRatio(B.F_Ed_ser, B.Ft_Ed_ser, GammaM2);
                R.AddRatio(B.RatioVTSer);
            }
        }

        const double E = BlockTearingEndDistance(R.Vd);
        TResultsProfileOnBlockTearingEC3& Block = R.BlockTearingResults();
        CheckConcentricBlockTearing(G, Block, R.Vd, E, Plate->Thickness, PlateSteel.Fy, PlateSteel.Fu, GammaM0,
                                    GammaM2);
        R.AddRatio(Block.Ratio);
    }

    TResultsShearWeldsEC3& W = R.ShearWeldsResults();
    CheckShearWelds(W, R.Vd, R.Nd);
    R.AddRatio(std::max(W.SigmaPerpRatio, W.Ratio));
}
