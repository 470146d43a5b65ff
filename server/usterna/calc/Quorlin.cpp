#include "Quorlin.h"

#include "CapacitiesPN90.h"
#include "EC3Components.h"
#include "EndPlatePN90.h"
#include "Geometry.h"
#include "Section.h"
#include "Validation.h"
#include "WeldGroup.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace usterna::calc {

namespace {

// The weld strength and yield point of the weaker welded part.
std::pair<double, double> WeldStrength(const QuorlinJoint& In)
{
    if (In.Joint.TypeConnection == BOLTED_CONNECTION)
        return In.Beam.fdb >= In.Plate.fdp ? std::pair{In.Plate.fdp, In.Plate.Rep} : std::pair{In.Beam.fdb, In.Beam.Reb};
    if (In.Joint.TypeConnection == WELDED_CONNECTION)
        return In.Beam.fdb >= In.Column.fdc ? std::pair{In.Column.fdc, In.Column.Rec}
                                            : std::pair{In.Beam.fdb, In.Beam.Reb};
    return {0, 0};
}

double Radians(double Degrees) { return Degrees * std::numbers::pi / 180; }

// What both codes read: the joint's element and type values, the beam's outline, the welds
// and the flange elements, and that every number is finite.
void SharedRefusals(const QuorlinJoint& In, Refusals& R)
{
    const QuorlinInput& J = In.Joint;
    R.Enum("TypeConnection", J.TypeConnection, {BOLTED_CONNECTION, WELDED_CONNECTION});
    ElementRefusals("ElementFlangeUpper", J.ElementFlangeUpper, R);
    ElementRefusals("ElementFlangeLower", J.ElementFlangeLower, R);
    BeamRefusals(In.Beam, "Beam", R);
    const ColumnInput& C = In.Column;
    R.Finite({{"hc", C.hc}, {"bfc", C.bfc}, {"twc", C.twc}, {"tfc", C.tfc}, {"rc", C.rc}, {"fdc", C.fdc},
              {"Rec", C.Rec}},
             "Column");
    PlateRefusals(In.Plate, "Plate", R);
    BoltsRefusals(In.Bolts, R);
    WeldsRefusals(In.Welds, "Welds", J.ElementFlangeUpper, J.ElementFlangeLower, R);
    LoadsRefusals(In.Loads, "Loads", R);
    StiffenerRefusals(In.StiffUp, "StiffUp", J.ElementFlangeUpper == ELEMENT_STIFFENER, R);
    StiffenerRefusals(In.StiffLow, "StiffLow", J.ElementFlangeLower == ELEMENT_STIFFENER, R);
    BracketRefusals(In.BracketUp, "BracketUp", J.ElementFlangeUpper == ELEMENT_BRACKET, R);
    BracketRefusals(In.BracketLow, "BracketLow", J.ElementFlangeLower == ELEMENT_BRACKET, R);
}

} // namespace

std::vector<std::string> RefusedInputsPN90(const QuorlinJoint& In)
{
    Refusals R;
    const QuorlinInput& J = In.Joint;
    SharedRefusals(In, R);
    R.Enum("Category", J.Category, {D_CATEGORY, E_CATEGORY, F_CATEGORY});
    R.Enum("ColumnPosition", J.ColumnPosition, {COLUMN_FLANGE, COLUMN_WEB});
    LoadsRefusalsPN90(In.Loads, "Loads", R);
    BoltKindRefusals(In.Bolts, R);
    BeamRefusalsPN90(In.Beam, "Beam", R);
    const ColumnInput& C = In.Column;
    ColumnRefusals(C, R);
    if (J.TypeConnection == BOLTED_CONNECTION) {
        BoltLayoutRefusals(In.Bolts, R);
        BoltStrengthRefusalsPN90(In.Bolts, R);
        BoltedPlateRefusals(In.Plate, "Plate", R);
        R.Positive("Plate.fdp", In.Plate.fdp);
        R.Positive("Column.fdc", C.fdc);
        WebWeldClearanceRefusals(In.Bolts, In.Beam, In.Welds, R);
        FactorsRefusals(In.Factors, "Factors", R);
        R.Positive("Plate.Rep", In.Plate.Rep);
    } else if (J.TypeConnection == WELDED_CONNECTION) {
        R.Positive("Column.fdc", C.fdc);
        R.Positive("Column.Rec", C.Rec);
    }
    if (J.ElementFlangeUpper == ELEMENT_BRACKET)
        R.Positive("BracketUp.fdb", In.BracketUp.fdb);
    if (J.ElementFlangeLower == ELEMENT_BRACKET)
        R.Positive("BracketLow.fdb", In.BracketLow.fdb);
    return R.List;
}

std::vector<std::string> RefusedInputsEC3(const QuorlinJoint& In)
{
    Refusals R;
    const QuorlinInput& J = In.Joint;
    SharedRefusals(In, R);
    R.Finite({{"fub", In.Beam.fub}, {"fyb", In.Beam.fyb}}, "Beam");
    R.Finite({{"fup", In.Plate.fup}}, "Plate");
    R.Finite({{"fuc", In.Column.fuc}, {"fyc", In.Column.fyc}}, "Column");
    R.Positive("Beam.fub", In.Beam.fub);
    if (J.TypeConnection == BOLTED_CONNECTION)
        R.Positive("Plate.fup", In.Plate.fup);
    if (J.TypeConnection == WELDED_CONNECTION) {
        R.Positive("Column.fuc", In.Column.fuc);
        // The width of an unstiffened flange on the column flange and its ductility.
        if (!J.StiffColWebBeamFlangeUpExist || !J.StiffColWebBeamFlangeLowExist) {
            R.Enum("Column.ProfileType", In.Column.ProfileType, {PROFILE_ROLLED, PROFILE_WELDED});
            R.Positive("Column.twc", In.Column.twc);
            R.Positive("Column.tfc", In.Column.tfc);
            R.NotNegative("Column.rc", In.Column.rc);
            R.Positive("Column.fyc", In.Column.fyc);
            R.Positive("Beam.fyb", In.Beam.fyb);
        }
    }
    if (!(std::isfinite(J.gammaM2) && J.gammaM2 > 0))
        R.Add("gammaM2", J.gammaM2, "must be above 0");
    if (!(std::isfinite(In.Welds.Betaw) && In.Welds.Betaw >= 0))
        R.Add("Welds.Betaw", In.Welds.Betaw, "0 or above: 0 takes it from the strength");
    return R.List;
}

void CalculateQuorlinPN90(QuorlinJoint& In, QuorlinResultsPN90& Out)
{
    if (const std::vector<std::string> Refused = RefusedInputsPN90(In); !Refused.empty())
        throw InputRefused(Refusals{Refused}.Joined());
    const QuorlinInput& J = In.Joint;
    const BeamInput& Beam = In.Beam;
    const LoadsInput& L = In.Loads;

    const double c = std::cos(Radians(Beam.Angle));
    const AxisForces F = ForcesOnBeamAxis(Beam, L, J.Category);
    const double N0 = F.N0, V0 = F.V0, M0 = F.M0;
    auto AddRatio = [&](double Ratio) { Out.Ratios.push_back(Ratio); };

    if (J.TypeConnection == BOLTED_CONNECTION) {
        ResultsBoltsPN90& Bo = Out.Bolts;
        ColumnEdgeDistance(In.Plate.lp, In.Bolts, In.Column, J.ColumnPosition, Bo);
        PlateEdgeDistances(In.Plate.hp, In.Plate.lp, In.Bolts, Bo);
        const double tc = J.ColumnPosition == COLUMN_FLANGE ? In.Column.tfc : In.Column.twc;
        const double PlateEdge = std::min({Bo.a11p, Bo.a12p, Bo.a21p, Bo.a22p});
        BoltResistances(In.Column.fdc, In.Plate.fdp, tc, In.Plate.tp, Bo.a21, PlateEdge, L.LoadsType, In.Bolts, Bo);
        const double ep1 = In.Plate.ep1 + (J.ElementFlangeUpper == ELEMENT_STIFFENER ? In.StiffUp.hs : 0);
        const double ep2 = In.Plate.ep2 + (J.ElementFlangeLower == ELEMENT_STIFFENER ? In.StiffLow.hs : 0);
        EndPlateChecksPN90(EndPlateBeam{J.Category, L.LoadsType, Beam, In.Bolts, In.Plate, In.Welds, In.Factors,
                                        J.ElementFlangeUpper, J.ElementFlangeLower, In.BracketUp, In.BracketLow, ep1,
                                        ep2, true},
                           F, Bo, Out.Rows, Out.Plate, Out.Ratios);
    }

    const auto [fdw, Rew] = WeldStrength(In);

    // The section at the joint, z up from its lowest point.
    const bool BracketUp = J.ElementFlangeUpper == ELEMENT_BRACKET;
    const bool BracketLow = J.ElementFlangeLower == ELEMENT_BRACKET;
    const double Below = BracketLow ? In.BracketLow.hb : 0;
    CompositeSection Section;
    if (BracketLow) {
        if (In.BracketLow.BracketType == BRACKET_CUT_PROFILE)
            In.BracketLow.ProfileType = PROFILE_ROLLED;
        Polygon T;
        T.TFlangeBottom(In.BracketLow.hb - In.BracketLow.cb, In.BracketLow.twb, In.BracketLow.bfb, In.BracketLow.tfb);
        Section.Add(std::move(T));
    }
    {
        Polygon I;
        if (Beam.ProfileType == PROFILE_WELDED)
            I.WeldedI(Beam.hb / c, Beam.twb, Beam.bfb, Beam.tfb / c);
        else
            I.RolledI(Beam.hb / c, Beam.twb, Beam.bfb, Beam.tfb / c, Beam.rb);
        I.Translate(0, Beam.hb / (2 * c) + Below);
        Section.Add(std::move(I));
    }
    if (BracketUp) {
        if (In.BracketUp.BracketType == BRACKET_CUT_PROFILE)
            In.BracketUp.ProfileType = PROFILE_ROLLED;
        Polygon T;
        T.TFlangeTop(In.BracketUp.hb - In.BracketUp.cb, In.BracketUp.twb, In.BracketUp.bfb, In.BracketUp.tfb);
        T.Translate(0, Beam.hb / c + Below + In.BracketUp.cb);
        Section.Add(std::move(T));
    }
    Out.Section.A = Section.Area();
    Out.Section.z0 = Section.Z0();
    Out.Section.Iy = Section.Iy();

    const FlangeContext Flanges{Beam, In.Column, In.BracketUp, In.BracketLow, J.ElementFlangeLower};
    const bool AtWeb = J.ColumnPosition == COLUMN_WEB;
    FlangeWidth(FlangeKind::BeamUpper, AtWeb || J.StiffColWebBeamFlangeUpExist, N0, M0, Flanges, Out.Section,
                Out.FlangeUp);
    FlangeWidth(FlangeKind::BeamLower, AtWeb || J.StiffColWebBeamFlangeLowExist, N0, M0, Flanges, Out.Section,
                Out.FlangeLow);
    if (BracketUp)
        FlangeWidth(FlangeKind::BracketUpper, AtWeb || J.StiffColWebBracketUpExist, N0, M0, Flanges, Out.Section,
                    Out.WidthFlangeBracketUp);
    if (BracketLow)
        FlangeWidth(FlangeKind::BracketLower, AtWeb || J.StiffColWebBracketLowExist, N0, M0, Flanges, Out.Section,
                    Out.WidthFlangeBracketLow);

    WeldGroup(Out.FlangeUp.be, Out.FlangeLow.be, Out.WidthFlangeBracketUp.be, Out.WidthFlangeBracketLow.be, Rew,
              WeldGroupContext{J.ElementFlangeUpper, J.ElementFlangeLower, In.StiffUp, In.StiffLow, In.BracketUp,
                               In.BracketLow, Beam, In.Welds},
              Out.Welds, Out.Points);
    for (WeldPoint& Point : Out.Points) {
        WeldPointCheck(Point, N0, V0, M0, fdw, Out.Welds);
        AddRatio(Point.ratSigma_I_);
        AddRatio(Point.ratSqrtSigma);
    }

    if (J.ColumnPosition == COLUMN_FLANGE) {
        if (!J.StiffColWebBeamFlangeUpExist) {
            ColumnWeb(WebSide::Upper, N0, M0, In.Welds.Awf, In.Column, Beam, Out.WebFlangeUp);
            AddRatio(Out.WebFlangeUp.ratPRf);
            AddRatio(Out.WebFlangeUp.ratPRw);
        }
        if (!J.StiffColWebBeamFlangeLowExist) {
            ColumnWeb(WebSide::Lower, N0, M0, In.Welds.Awf, In.Column, Beam, Out.WebFlangeLow);
            AddRatio(Out.WebFlangeLow.ratPRf);
            AddRatio(Out.WebFlangeLow.ratPRw);
        }
    }
}

namespace {

// The width of a beam flange that carries its force into the column: the full flange where the
// column web is stiffened opposite it, and where the flange is welded to an end plate; on an
// unstiffened column flange the width that the column flange can take.
void FlangeWidthEC3(bool Stiffened, const QuorlinJoint& In, ResultsFlangeBeamEC3& Out)
{
    if (Stiffened || In.Joint.TypeConnection != WELDED_CONNECTION) {
        Out.beff = In.Beam.bfb;
        return;
    }
    Out = FlangeOnColumnFlangeEC3(In.Beam, In.Column);
}

} // namespace

namespace {

// The weld check of accepted inputs.
void WeldChecksEC3(const QuorlinJoint& In, QuorlinResultsEC3& Out)
{
    const QuorlinInput& J = In.Joint;
    const BeamInput& Beam = In.Beam;
    const AxisForces F = ForcesOnBeamAxis(Beam, In.Loads, J.Category);
    const double N0 = F.N0, V0 = F.V0, M0 = F.M0;
    const double fu = std::min(Beam.fub, J.TypeConnection == WELDED_CONNECTION ? In.Column.fuc : In.Plate.fup);
    const double Betaw = In.Welds.Betaw > 0 ? In.Welds.Betaw : CorrelationFactorByStrength(fu);

    FlangeWidthEC3(J.StiffColWebBeamFlangeUpExist, In, Out.FlangeUp);
    FlangeWidthEC3(J.StiffColWebBeamFlangeLowExist, In, Out.FlangeLow);
    const double be_bu = J.ElementFlangeUpper == ELEMENT_BRACKET ? In.BracketUp.bfb : 0;
    const double be_bl = J.ElementFlangeLower == ELEMENT_BRACKET ? In.BracketLow.bfb : 0;
    WeldGroupEC3(Out.FlangeUp.beff, Out.FlangeLow.beff, be_bu, be_bl, Betaw,
                 WeldGroupContext{J.ElementFlangeUpper, J.ElementFlangeLower, In.StiffUp, In.StiffLow, In.BracketUp,
                                  In.BracketLow, Beam, In.Welds},
                 Out.Welds, Out.Points);
    for (WeldPoint& Point : Out.Points) {
        WeldPointCheckEC3(Point, N0, V0, M0, fu, J.gammaM2, Out.Welds);
        Out.Ratios.push_back(Point.ratSigma_I_);
        Out.Ratios.push_back(Point.ratSqrtSigma);
    }
    // A flange welded to an unstiffened column flange must yield before its welds tear:
    // (f_yb/f_ub)·b_fb ≤ b_eff, or the column web needs stiffeners.
    if (J.TypeConnection == WELDED_CONNECTION) {
        const double Ductile = Beam.fyb / Beam.fub * Beam.bfb;
        if (!J.StiffColWebBeamFlangeUpExist)
            Out.Ratios.push_back(Ductile / Out.FlangeUp.beff);
        if (!J.StiffColWebBeamFlangeLowExist)
            Out.Ratios.push_back(Ductile / Out.FlangeLow.beff);
    }
}

} // namespace

void CalculateWeldsEC3(const QuorlinJoint& In, QuorlinResultsEC3& Out)
{
    if (const std::vector<std::string> Refused = RefusedInputsEC3(In); !Refused.empty())
        throw InputRefused(Refusals{Refused}.Joined());
    WeldChecksEC3(In, Out);
}

void CalculateQuorlinEC3(const QuorlinJoint& In, QuorlinResultsEC3& Out)
{
    std::vector<std::string> Refused = RefusedInputsEC3(In);
    const std::vector<std::string> Components = RefusedInputsComponentsEC3(In);
    Refused.insert(Refused.end(), Components.begin(), Components.end());
    if (!Refused.empty())
        throw InputRefused(Refusals{Refused}.Joined());
    WeldChecksEC3(In, Out);
    const AxisForces F = ForcesOnBeamAxis(In.Beam, In.Loads, In.Joint.Category);
    ComponentsResultsEC3 Parts;
    CalculateComponentsEC3(In, F.N0, F.V0, F.M0, Parts, Out.Ratios);
    Out.ShearPanel = Parts.ShearPanel;
    Out.Bolts = Parts.Bolts;
    Out.Components = Parts.Components;
}

} // namespace usterna::calc
