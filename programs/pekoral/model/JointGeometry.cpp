// The geometry of the joint that both codes' calculations share: where the bar's bolts lie on
// the gusset plate, the eccentricities, the chord's end distances, and the input check.
#include "Pekoral.h"

#include <cmath>
#include <numbers>

#include "CheckInputParts.h"
#include "Numbers.h"
#include "Unit.h"

namespace
{

// Report strings naming the parts of the joint.
constexpr uint16_t pBar = 112, pChord = 113, pGusset = 119;
constexpr uint16_t pBarBolts = 9400, pBarWelds = 9401, pPlateBolts = 9402, pPlateWeld = 9403;

} // namespace

std::vector<TPoint2D> TPekoral::BarBoltPositions() const
{
    const TBoltsGroup& G = *BarBolts;
    const TProfile& S = *Diagonal->Profile;
    const double Lc = Diagonal->ConnectedLegWidth();
    const bool Angle = IsAngleFamily(S.Family);
    const double zh = Angle ? S.CentroidAlongHeight() : 0, zb = Angle ? S.CentroidAlongWidth() : 0;
    std::vector<TPoint2D> Points;
    for (int i = 0; i < G.Rows; ++i)
        for (int j = 0; j < G.Cols; ++j)
        {
            const double s = j * G.ColumnSpacing + G.EdgeDistance;
            double y = S.Height / 2 - s;
            if (Angle)
                switch (Diagonal->Position)
                {
                case 0: y = -(Lc - zh - s); break;
                case 1: y = Lc - zh - s; break;
                case 2: y = -(Lc - zb - s); break;
                default: y = Lc - zb - s; break;
                }
            TPoint2D P(i * G.RowSpacing + G.EndDistance, y);
            P.Rotate(Alpha);
            P.Translate(Dx, Dz);
            Points.push_back(P);
        }
    return Points;
}

double TPekoral::BarFarEdge() const
{
    const TBoltsGroup& G = *BarBolts;
    return Diagonal->ConnectedLegWidth() - ((G.Cols - 1) * G.ColumnSpacing + G.EdgeDistance);
}

double TPekoral::BarBoltsEccentricity() const
{
    const TBoltsGroup& G = *BarBolts;
    const TProfile& S = *Diagonal->Profile;
    const double Lc = Diagonal->ConnectedLegWidth();
    double e = Lc / 2;
    if (S.Series == 27)
        e = Diagonal->Position == 0 || Diagonal->Position == 3 ? Lc - S.CentroidAlongHeight()
                                                               : Lc - S.CentroidAlongWidth();
    return e - ((G.Cols - 1) * G.ColumnSpacing / 2 + G.EdgeDistance);
}

void TPekoral::FillForces(TResultsPekoral& R) const
{
    const double Sin = std::sin(Alpha * std::numbers::pi / 180), Cos = std::cos(Alpha * std::numbers::pi / 180);
    R.Nd = Loads->Nd;
    R.Nk = Loads->Nk;
    R.NkSin = R.Nk * Sin;
    R.NkCos = R.Nk * Cos;
    R.NdSin = R.Nd * Sin;
    R.NdCos = R.Nd * Cos;
}

double TPekoral::PlateWeldShare() const
{
    const TTrussMainElement& Chord = *MainElement;
    return PlateWeld->IsSingle || (!Chord.IsPlate() && Chord.SectionCount() == 2) ? 0.5 : 1.0;
}

TLine2D TPekoral::BarAxis() const { return TLine2D::AtAngle(TPoint2D(Dx, Dz), Alpha); }

TPoint2D TPekoral::PlateBoltsCentre() const
{
    const TBoltsGroup& G = *PlateBolts;
    return {(G.Cols - 1) * G.ColumnSpacing / 2 + G.EdgeDistance, (G.Rows - 1) * G.RowSpacing / 2 + G.EndDistance};
}

double TPekoral::ChordHeightTerm() const
{
    const TTrussMainElement& C = *MainElement;
    if (C.IsPlate())
        return C.Plate->Height;
    const TProfile& S = *C.Profile;
    if (IsAngleFamily(S.Family) && (C.Position == 2 || C.Position == 3))
        return S.FlangeWidth;
    return S.Height;
}

TPoint2D TPekoral::PlateWeldPoint() const
{
    const TFilletWeld& W = *PlateWeld;
    const TTrussMainElement& Chord = *MainElement;
    double y = 0;
    if (!W.IsSingle)
    {
        if (Chord.IsPlate())
            y = W.FlangeWidth - W.WeldGroupCentroid(W.FlangeWidth);
        else
        {
            const TProfile& S = *Chord.Profile;
            const bool Turned = IsAngleFamily(S.Family) && (Chord.Position == 2 || Chord.Position == 3);
            y = Chord.Offset - (Turned ? S.FlangeWidth : S.Height) / 2;
        }
    }
    return {Plate->Length / 2, y};
}

double TPekoral::ChordNearEnd() const
{
    const TBoltsGroup& G = *PlateBolts;
    return MainElement->Offset - ((G.Rows - 1) * G.RowSpacing + G.EndDistance);
}

double TPekoral::ChordFarEnd() const
{
    return ChordHeightTerm() - MainElement->Offset + PlateBolts->EndDistance;
}

std::vector<TCalculationInputProblem> TPekoral::CommonInputProblems(bool EN) const
{
    using namespace inputparts;
    TInputProblems P;
    const TBoltLabels& BL = EN ? EC3Labels : PN90Labels;
    const std::string Design = EN ? "Ed" : "d";
    P.Part(pLoads, "Loads");
    P.Finite("Nd", "N{" + Design + "}", Loads->Nd, qForce);
    P.Finite("Nk", "N{k}", Loads->Nk, qForce);

    P.Part(pBar, "Diagonal.Profile");
    P.Section(*Diagonal->Profile, true);
    inputparts::Plate(P, pGusset, "Plate", "p", *Plate);

    if (BarJointKind == jkBolts)
        Bolts(P, pBarBolts, "BarBolts", *BarBolts, BL);
    else if (BarJointKind == jkWelds)
    {
        P.Part(pBarWelds, "BarWelds");
        P.Positive("Throat", "a{pm}", BarWelds->Throat);
        P.Positive("L1", "l{1}", BarWelds->L1);
        P.Positive("L2", "l{2}", BarWelds->L2);
        P.Positive("Length", "l", BarWelds->Length);
        if (BarWelds->HasCrossWeld)
            P.Positive("CrossThroat", "b{pm}", BarWelds->CrossThroat);
    }

    const TTrussMainElement& C = *MainElement;
    if (C.IsPlate())
        inputparts::Plate(P, pChord, "MainElement.Plate", "c", *C.Plate);
    else
    {
        P.Part(pChord, "MainElement.Profile");
        P.Section(*C.Profile, false);
    }
    if (PlateJointKind == jkBolts)
        Bolts(P, pPlateBolts, "PlateBolts", *PlateBolts, BL);
    else if (PlateJointKind == jkWelds)
    {
        P.Part(pPlateWeld, "PlateWeld");
        P.Positive("Throat", "a{mp}", PlateWeld->Throat);
        P.Positive("Length", "l", PlateWeld->Length);
        if (PlateWeld->Kind == 0 && !PlateWeld->IsSingle)
            P.Positive("FlangeWidth", "b", PlateWeld->FlangeWidth);
    }

    // The strengths of every material a check reads.
    auto Strengths = [&](uint16_t Part, const std::string& Name, const TSteelMaterial& M) {
        P.Part(Part, Name);
        if (const auto* PN = dynamic_cast<const TSteelMaterialPN90*>(&M))
        {
            P.Positive("Fd", "f{d}", PN->Fd, qStress);
            P.Positive("Rm", "R{m}", PN->Rm, qStress);
        }
        else if (const auto* E = dynamic_cast<const TSteelMaterialEC3*>(&M))
        {
            P.Positive("Fy", "f{y}", E->Fy, qStress);
            P.Positive("Fu", "f{u}", E->Fu, qStress);
        }
    };
    Strengths(pBar, "Diagonal.Profile.Material", *Diagonal->Profile->Material);
    Strengths(pGusset, "Plate.Material", *Plate->Material);
    Strengths(pChord, C.IsPlate() ? "MainElement.Plate.Material" : "MainElement.Profile.Material", C.Material());
    return P.List;
}
