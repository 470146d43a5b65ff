// The fields of the beam-plate connection that no check of either code can work with.
#include "LumavetColumn.h"

#include <algorithm>
#include <cmath>

#include "CheckInputParts.h"
#include "Unit.h"

namespace
{

// Report strings naming the parts in a refusal.
constexpr uint16_t pBeam = 13, pGirder = 14, pColumn = 15, pPlate = 17, pBolts = 107, pWelds = 148;
// The reason: no room beside the web and its root radii for a flange weld.
constexpr uint16_t NoRoomForFlangeWelds = 9734;

} // namespace

void TLumavetColumn::AddInputProblems(TInputProblems& P, bool EN, const TStrengthsCheck& Strengths) const
{
    const TShearLoads& L = ShearLoads();
    const std::string_view Design = EN ? "Ed" : "d";
    P.Part(inputparts::pLoads, "Loads");
    P.Finite("Nd", {"N{", Design, "}"}, L.Nd, qForce);
    P.Finite("Vd", {"V{", Design, "}"}, L.Vd, qForce);
    P.Finite("Nk", "N{k}", L.Nk, qForce);
    P.Finite("Vk", "V{k}", L.Vk, qForce);

    const bool OnGirder = SupportPosition == ctGirderWeb;
    P.Part(OnGirder ? pGirder : pColumn, "MainProfile");
    P.Section(*MainProfile, false);
    Strengths(P, MainProfile->Material.get());

    const size_t BeamStart = P.List.size();
    P.Part(pBeam, "BeamProfile");
    P.Section(*BeamProfile, false);
    Strengths(P, BeamProfile->Material.get());
    const bool BeamValid = P.List.size() == BeamStart;

    P.Part(pPlate, "Plate");
    P.Positive("Thickness", "t{p}", Plate->Thickness);
    P.Positive("Length", "l{p}", Plate->Length);
    Strengths(P, Plate->Material.get());
    // The plate height is derived: a beam no deeper than both plate offsets leaves none.
    if (BeamValid && !(BeamProfile->Height - Ep1 - Ep2 > 0))
        P.Add("Height", "h{p}", BeamProfile->Height - Ep1 - Ep2, inputtext::NotPositive);

    inputparts::Bolts(P, pBolts, "Bolts", *Bolts, EN ? inputparts::EC3Labels : inputparts::PN90Labels);

    P.Part(pWelds, "ShearWelds");
    P.Positive("Aw", "a{w}", ShearWelds->Aw);
    if (ShearWelds->FlangeWelds)
        P.Positive("Af", "a{f}", ShearWelds->Af);
    if (BeamValid && P.List.size() == BeamStart)
    {
        // The web welds run between the root radii or the plate edges: nothing may be left.
        TResultsShearWelds W;
        ShearWeldAreas(W);
        if (!(W.Aww > 0))
            P.Add("Length", "l{w}", W.Aww / (2 * ShearWelds->Aw), inputtext::NotPositive);
        // A flange weld runs outside the web and both root radii. A plate (or a flange) no
        // wider than that leaves it no length, and its area would only take away from the
        // web welds': a counted flange weld must have room.
        const TProfile& B = *BeamProfile;
        const auto ClearLength = [&](double FlangeWidth) {
            return std::min(Plate->Length, FlangeWidth) - B.WebThickness - 2 * B.RootRadius;
        };
        const bool Upper = UpperFlangeWelded(), Lower = LowerFlangeWelded();
        const double Clear = std::min(Upper ? ClearLength(B.FlangeWidth) : INFINITY,
                                      Lower ? ClearLength(B.FlangeWidth2) : INFINITY);
        if (!(Clear > 0))
            P.Add("FlangeLength", "l{wf}", Clear, NoRoomForFlangeWelds);
    }
}

