#include "BeamBeam.h"

#include "CapacitiesPN90.h"
#include "EndPlatePN90.h"
#include "Geometry.h"
#include "Quorlin.h"
#include "Validation.h"
#include "WeldGroup.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace usterna::calc {

namespace {

const char* const SidePrefix[2] = {"left side: ", "right side: "};
const char* const SideSuffix[2] = {"Left", "Right"};

void SideRefusals(const BeamBeamJoint& In, int Index, Refusals& R)
{
    const BeamBeamSide& S = In.Sides[Index];
    const std::string Suffix = SideSuffix[Index];
    const bool Bolted = In.Joint.TypeConnection == BOLTED_CONNECTION;
    ElementRefusals("ElementFlangeUpper" + Suffix, S.ElementFlangeUpper, R);
    ElementRefusals("ElementFlangeLower" + Suffix, S.ElementFlangeLower, R);
    BeamRefusals(S.Beam, "Beam" + Suffix, R);
    BeamRefusalsPN90(S.Beam, "Beam" + Suffix, R);
    LoadsRefusalsPN90(S.Loads, "Loads" + Suffix, R);
    WeldsRefusals(S.Welds, "Welds" + Suffix, S.ElementFlangeUpper, S.ElementFlangeLower, R);
    StiffenerRefusals(S.StiffUp, "StiffUp" + Suffix, S.ElementFlangeUpper == ELEMENT_STIFFENER, R);
    StiffenerRefusals(S.StiffLow, "StiffLow" + Suffix, S.ElementFlangeLower == ELEMENT_STIFFENER, R);
    BracketRefusals(S.BracketUp, "BracketUp" + Suffix, S.ElementFlangeUpper == ELEMENT_BRACKET, R);
    BracketRefusals(S.BracketLow, "BracketLow" + Suffix, S.ElementFlangeLower == ELEMENT_BRACKET, R);
    if (Bolted) {
        FactorsRefusals(S.Factors, "Factors" + Suffix, R);
        WebWeldClearanceRefusals(In.Bolts, S.Beam, S.Welds, R);
    }
}

// The depth of a beam in its vertical cut.
double CutDepth(const BeamInput& Beam) { return Beam.hb / std::cos(Beam.Angle * std::numbers::pi / 180); }

void CalculateSide(const BeamBeamJoint& In, int Index, BeamBeamSideResultsPN90& Out, std::vector<double>& Ratios)
{
    const BeamBeamSide& S = In.Sides[Index];
    const BeamInput& Beam = S.Beam;
    const PlateInput& Plate = In.Plate;
    const AxisForces F = ForcesOnBeamAxis(Beam, S.Loads, In.Joint.Category);

    if (In.Joint.TypeConnection == BOLTED_CONNECTION) {
        ResultsBoltsPN90& Bo = Out.Bolts;
        PlateEdgeDistances(Plate.hp, Plate.lp, In.Bolts, Bo);
        // The plate is the part in bearing on both sides of the bolt.
        const double w = std::min({Bo.a11p, Bo.a12p, Bo.a21p, Bo.a22p});
        BoltResistances(Plate.fdp, Plate.fdp, Plate.tp, Plate.tp, w, w, S.Loads.LoadsType, In.Bolts, Bo);
        // The left beam sets the plate: its stiffeners lengthen the extensions. The right beam
        // sits centred on the left one's depth, and its own elements add nothing here.
        double ep1 = Plate.ep1, ep2 = Plate.ep2;
        if (Index == 0) {
            if (S.ElementFlangeUpper == ELEMENT_STIFFENER)
                ep1 += S.StiffUp.hs;
            if (S.ElementFlangeLower == ELEMENT_STIFFENER)
                ep2 += S.StiffLow.hs;
        } else {
            const double Delta = (CutDepth(In.Sides[0].Beam) - CutDepth(Beam)) / 2;
            ep1 += Delta;
            ep2 += Delta;
        }
        EndPlateChecksPN90(EndPlateBeam{In.Joint.Category, S.Loads.LoadsType, Beam, In.Bolts, Plate, S.Welds,
                                        S.Factors, S.ElementFlangeUpper, S.ElementFlangeLower, S.BracketUp,
                                        S.BracketLow, ep1, ep2, false},
                           F, Bo, Out.Rows, Out.Plate, Ratios);
    }

    // The welds of the weaker of beam and plate, for either joint type.
    const bool PlateWeaker = Beam.fdb >= Plate.fdp;
    const double fd = PlateWeaker ? Plate.fdp : Beam.fdb;
    const double Re = PlateWeaker ? Plate.Rep : Beam.Reb;
    // The flanges are welded to the plate over their full width.
    const double be_bu = S.ElementFlangeUpper == ELEMENT_BRACKET ? S.BracketUp.bfb : 0;
    const double be_bl = S.ElementFlangeLower == ELEMENT_BRACKET ? S.BracketLow.bfb : 0;
    WeldGroup(Beam.bfb, Beam.bfb, be_bu, be_bl, Re,
              WeldGroupContext{S.ElementFlangeUpper, S.ElementFlangeLower, S.StiffUp, S.StiffLow, S.BracketUp,
                               S.BracketLow, Beam, S.Welds},
              Out.Welds, Out.Points);
    for (WeldPoint& Point : Out.Points) {
        WeldPointCheck(Point, F.N0, F.V0, F.M0, fd, Out.Welds);
        Ratios.push_back(Point.ratSigma_I_);
        Ratios.push_back(Point.ratSqrtSigma);
    }
}

} // namespace

std::vector<std::string> RefusedInputsBeamBeamPN90(const BeamBeamJoint& In)
{
    Refusals Shared;
    const BeamBeamInput& J = In.Joint;
    Shared.Enum("Category", J.Category, {D_CATEGORY, E_CATEGORY, F_CATEGORY});
    Shared.Enum("TypeConnection", J.TypeConnection, {BOLTED_CONNECTION, WELDED_CONNECTION});
    PlateRefusals(In.Plate, "Plate", Shared);
    BoltsRefusals(In.Bolts, Shared);
    BoltKindRefusals(In.Bolts, Shared);
    if (J.TypeConnection == BOLTED_CONNECTION) {
        BoltLayoutRefusals(In.Bolts, Shared);
        BoltStrengthRefusalsPN90(In.Bolts, Shared);
        BoltedPlateRefusals(In.Plate, "Plate", Shared);
    }
    // The plate is the comparison material of the welds in either joint type.
    Shared.Positive("Plate.fdp", In.Plate.fdp);
    Shared.Positive("Plate.Rep", In.Plate.Rep);
    std::vector<std::string> List = Shared.List;
    for (int I = 0; I < 2; ++I) {
        Refusals Side;
        SideRefusals(In, I, Side);
        for (const std::string& Item : Side.List)
            List.push_back(SidePrefix[I] + Item);
    }
    return List;
}

void CalculateBeamBeamPN90(const BeamBeamJoint& In, BeamBeamResultsPN90& Out)
{
    if (const std::vector<std::string> Refused = RefusedInputsBeamBeamPN90(In); !Refused.empty())
        throw InputRefused(Refusals{Refused}.Joined());
    for (int I = 0; I < 2; ++I) {
        try {
            CalculateSide(In, I, Out.Sides[I], Out.Ratios);
        } catch (const InputRefused& Refused) {
            throw InputRefused(SidePrefix[I] + std::string(Refused.what()));
        }
    }
}

} // namespace usterna::calc
