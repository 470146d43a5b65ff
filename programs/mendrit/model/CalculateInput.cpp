// The input check of the splice calculation both codes share.
#include "Mendrit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "CheckInputParts.h"

namespace {

// The setters of the plates never store less than this: a plate at the floor was emptied.
constexpr double kPlateFloor = 1e-11 * 1.5;

// The parts of each member as the problems name them; fixed texts, so that an input that is
// refused nowhere costs no allocation (the import checks it once per load case).
struct TMemberParts
{
    const char *Loads, *Beam, *WebBolts, *UpperBolts, *LowerBolts, *WebWelds, *UpperWelds, *LowerWelds;
};
constexpr TMemberParts MemberParts[2] = {
    {"Member 0: Loads", "Member 0: Beam", "Member 0: WebBolts", "Member 0: UpperBolts", "Member 0: LowerBolts",
     "Member 0: WebWelds", "Member 0: UpperWelds", "Member 0: LowerWelds"},
    {"Member 1: Loads", "Member 1: Beam", "Member 1: WebBolts", "Member 1: UpperBolts", "Member 1: LowerBolts",
     "Member 1: WebWelds", "Member 1: UpperWelds", "Member 1: LowerWelds"}};

} // namespace

std::vector<TCalculationInputProblem> TMendrit::SpliceInputProblems(const inputparts::TBoltLabels& Labels,
                                                                 const TStrengthsCheck& Strengths) const
{
    using namespace inputparts;
    TInputProblems P;
    P.Part(0, "");
    if (!(std::isfinite(Gap) && Gap > 0))
        P.Add("Gap", "s", Gap, std::isfinite(Gap) ? inputtext::NotPositive : inputtext::NotFinite);
    Plate(P, 0, "WebPlate", "pw", *WebPlate, kPlateFloor);
    Strengths(P, WebPlate->Material.get());
    if (FlangePlates)
    {
        Plate(P, 0, "UpperPlate", "pu", *UpperPlate, kPlateFloor);
        Strengths(P, UpperPlate->Material.get());
        Plate(P, 0, "LowerPlate", "pd", *LowerPlate, kPlateFloor);
        Strengths(P, LowerPlate->Material.get());
    }

    for (size_t i = 0; i < 2; ++i)
    {
        const TMemberParts& Names = MemberParts[i];
        const TProfile& S = *Beams[i];
        const TMemberForces F = SpliceLoads().MemberForces(int(i));
        P.Part(pLoads, Names.Loads);
        P.Finite("Nd", "N{d}", F.Design.N, qForce);
        P.Finite("Vd", "V{d}", F.Design.V, qForce);
        P.Finite("Md", "M{d}", F.Design.M, qMoment);
        P.Finite("Nk", "N{k}", F.Characteristic.N, qForce);
        P.Finite("Vk", "V{k}", F.Characteristic.V, qForce);
        P.Finite("Mk", "M{k}", F.Characteristic.M, qMoment);

        P.Part(0, Names.Beam);
        P.Section(S, true);
        if (std::isfinite(S.InertiaY()) && !(S.InertiaY() > 0))
            P.Add("InertiaY", "I{y}", S.InertiaY(), inputtext::NotPositive, qInertia);
        Strengths(P, S.Material.get());

        const auto CheckBolts = [&](const char* Name, const TBoltsGroup& G) {
            const size_t Before = P.List.size();
            Bolts(P, 0, Name, G, Labels);
            // What the group itself refuses, unless the field is listed already.
            for (const TBoltsGroupFault& F : G.Validate())
            {
                const std::string Field = std::string(Name) + "." + F.Field;
                if (std::none_of(P.List.begin() + std::ptrdiff_t(Before), P.List.end(),
                                 [&](const TCalculationInputProblem& X) { return X.Field == Field; }))
                    P.Add(F.Field, "", F.Value, inputtext::NotPositive, qLength);
            }
        };
        const auto CheckWeld = [&](const char* Name, const char* Symbol, const TFilletWeld& W) {
            Weld(P, 0, Name, Symbol, W);
        };

        if (WebJoint[i] == jtBolted)
        {
            CheckBolts(Names.WebBolts, *WebBolts[i]);
            // A single bolt takes no share of the moment: the group would under-report.
            if (WebBolts[i]->BoltCount() < 2)
                P.AddLabelled("Rows", lRows, WebBolts[i]->Rows, inputtext::CountRange, qCount);
        }
        else
            CheckWeld(Names.WebWelds, "a{w}", *WebWelds[i]);

        if (!FlangePlates)
            continue;
        const bool BoltedFlange = UpperJoint[i] == jtBolted || LowerJoint[i] == jtBolted;
        if (BoltedFlange && S.Family != sfIH && S.Family != sfChannel)
        {
            // The flange bolt layout is defined for I, H and channel sections only.
            P.Part(0, Names.Beam);
            P.Add("Family", "", S.Family, inputtext::ElementCheck, qCount);
        }
        if (UpperJoint[i] == jtBolted)
            CheckBolts(Names.UpperBolts, *UpperBolts[i]);
        else
            CheckWeld(Names.UpperWelds, "a{u}", *UpperWelds[i]);
        if (LowerJoint[i] == jtBolted)
            CheckBolts(Names.LowerBolts, *LowerBolts[i]);
        else
            CheckWeld(Names.LowerWelds, "a{d}", *LowerWelds[i]);
    }
    return P.List;
}

