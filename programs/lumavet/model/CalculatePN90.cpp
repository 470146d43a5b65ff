// The PN-90/B-03200 calculation of the beam-plate connection: the input check, the bolt group
// in shear with bolt tension (and slip in category B) and the shear welds between beam and
// plate.
#include "LumavetColumn.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "Catalogue.h"
#include "SteelMaterial.h"
#include "Unit.h"

namespace
{

// Report strings naming the elements in the bolt record, and the pictures of its distance
// tables.
constexpr uint16_t tGirderWeb = 114, tPlate = 119, tColumnFlange = 120, tColumnWeb = 121;
constexpr uint16_t bPlate = 1759, bChannelTurnedOut = 1763, bColumnFlange = 1779, bColumnWeb = 1781,
                   bGirderWeb = 1783;

const TSteelMaterialPN90& PN90Material(const TSteelMaterial& M)
{
    const auto* Typed = dynamic_cast<const TSteelMaterialPN90*>(&M);
    if (!Typed)
        throw std::logic_error("a material of the PN-90 beam-plate connection is not a PN-90 material");
    return *Typed;
}

} // namespace

std::vector<TCalculationInputProblem> TLumavetColumnPN90::CalculationInputProblems() const
{
    TInputProblems P;
    AddInputProblems(P, false, [](TInputProblems& Q, const TSteelMaterial* M) {
        const auto* Typed = dynamic_cast<const TSteelMaterialPN90*>(M);
        Q.Positive("Material.Fd", "f{d}", Typed ? Typed->Fd : 0, qStress);
        Q.Positive("Material.Rm", "R{m}", Typed ? Typed->Rm : 0, qStress);
    });
    return P.List;
}

void TLumavetColumnPN90::CheckShearWelds(TResultsShearWeldsPN90& W, double V, double N) const
{
    checkinput::RequireFinite("CheckShearWelds", "V", V);
    checkinput::RequireFinite("CheckShearWelds", "N", N);
    checkinput::RequirePositive("CheckShearWelds", "Aw", W.Aw);
    checkinput::RequirePositive("CheckShearWelds", "Aww", W.Aww);
    const double Fd = std::min(PN90Material(*Plate->Material).Fd, PN90Material(*BeamProfile->Material).Fd);
    checkinput::RequirePositive("CheckShearWelds", "fd", Fd);

    const double Re = YieldPointFromFd(Fd);
    W.Kappa = Re <= 255 ? 0.7 : Re <= 355 ? 0.85 : 1.0;
    W.Sigma = N / W.Aw;
    W.SigmaPerp = W.Sigma / std::numbers::sqrt2;
    W.TauPerp = W.SigmaPerp;
    W.SigmaPerpRatio = std::abs(W.SigmaPerp) / Fd;
    W.TauPar = V / W.Aww;
    W.Reduced = std::sqrt(W.SigmaPerp * W.SigmaPerp + 3 * (W.TauPerp * W.TauPerp + W.TauPar * W.TauPar));
    W.Ratio = W.Kappa * W.Reduced / Fd;
}

void TLumavetColumnPN90::Calculate()
{
    // A geometry that only an element check finds impossible (a bolt outside the plate, say)
    // is refused in words as bad input is, never shown as the check's own message.
    RunRefusingBadInput(CalculationInputProblems(), [this] { Results->Clear(); }, [this] { CalculateChecked(); });
}

void TLumavetColumnPN90::CalculateChecked()
{
    TLumavetColumn::Calculate();
    TResultsLumavetColumnPN90& R = *Results;
    TResultsBoltsBendingPN90& B = R.BoltsResults();
    const auto& G = dynamic_cast<const TBoltsGroupPN90&>(*Bolts);
    const TProfile& Main = *MainProfile;
    const double A1 = G.EndDistance;
    const double W1 = G.ColumnSpacing;
    const double RowsSpan = (static_cast<double>(G.Rows) - 1.0) * G.RowSpacing;

    // Element 1, the main member: its name, picture, distances and the thickness the bolts
    // bear on.
    double T1 = 0;
    switch (SupportPosition)
    {
    case ctGirderWeb:
    {
        B.NameId1 = tGirderWeb;
        B.PictureId1 = Main.Family == sfChannel && ChannelPosition == 1 ? bChannelTurnedOut : bGirderWeb;
        const double A11 = Level + Ep1 + A1;
        B.AddEndDistanceA1(1, "a{1{1}}", A11);
        B.AddEndDistanceA1(1, "a{1{2}}", Main.Height - (RowsSpan + A11));
        T1 = Main.WebThickness;
        break;
    }
    case ctColumnFlange:
        B.NameId1 = tColumnFlange;
        B.PictureId1 = bColumnFlange;
        B.AddEndDistanceA1(1, "a{2{1}}", (Main.FlangeWidth - W1) / 2);
        T1 = Main.FlangeThickness;
        break;
    case ctColumnWeb:
        B.NameId1 = tColumnWeb;
        B.PictureId1 = bColumnWeb;
        B.AddEndDistanceA1(1, "a{2{1}}", (Main.Height - W1) / 2);
        T1 = Main.WebThickness;
        break;
    default: break;
    }
    const bool KnownType = T1 > 0;

    if (KnownType)
    {
        // Element 2, the plate.
        B.NameId2 = tPlate;
        B.PictureId2 = bPlate;
        B.AddEndDistanceA1(2, "a{1{1}}", A1);
        B.AddEndDistanceA1(2, "a{1{2}}", Plate->Height - (RowsSpan + A1));
        B.AddEndDistanceA1(2, "a{2{1}}", (Plate->Length - W1) / 2);

        const double N = static_cast<double>(G.BoltCount());
        const double St = R.Nd / N;
        const double StK = R.Nk / N;
        // No moment and no horizontal force: the axial force only puts the bolts in tension.
        Calc->CheckMomentBolts(Category, 1, 0, R.Vk, 0, 0, R.Vd, 0, StK, St, PN90Material(*Main.Material).Fd,
                               PN90Material(*Plate->Material).Fd, T1, Plate->Thickness, B.MinA1Element1(),
                               B.MinA1Element2(), G, B);

        TBoltPN90& Bolt = G.CodeBolt();
        const double SRt = Bolt.TensionResistance();
        B.S_Rt = SRt;
        B.S_t = St;
        B.S_t_ser = StK;
        if (TensionCountedPN90(St))
        {
            B.RatioT = TBeamCalc::UtilisationRatio(St, SRt);
            B.RatioVT = G.ShearTensionInteraction(St, B.S);
            R.AddRatio(std::max(B.RatioT, B.RatioVT));
        }
        const bool SlipChecked = Category == 1;
        if (SlipChecked && TensionCountedPN90(StK))
        {
            B.RatioTSer = TBeamCalc::UtilisationRatio(StK, SRt);
            B.RatioVTSer = G.ShearTensionInteraction(StK, B.S_ser);
            R.AddRatio(std::max(B.RatioTSer, B.RatioVTSer));
        }
        R.AddRatio(B.Ratio);
        if (SlipChecked)
            R.AddRatio(B.RatioSer);
    }

    TResultsShearWeldsPN90& W = R.ShearWeldsResults();
    CheckShearWelds(W, R.Vd, R.Nd);
    R.AddRatio(std::max(W.SigmaPerpRatio, W.Ratio));
}
