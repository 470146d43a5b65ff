// The PN-90 geometry of the beam-to-column joint: effective widths of the beam and bracket
// flanges, the column web opposite a beam flange, and the bolt rows with their lever arms,
// positions and distribution factors. Lengths in mm, forces in N, moments in N·mm, stresses
// in MPa; lever arms are measured in the vertical cut of the beam (heights divided by cos α).
//
// The inputs have been accepted by the calculation's validation; each routine still checks
// the values it divides by and throws std::invalid_argument naming the value.
#pragma once

#include "Records.h"

#include <vector>

namespace usterna::calc {

// cos α of the beam's inclination; refused when it is 0 (a vertical beam has no vertical cut).
double CosAngle(const BeamInput& Beam);
// The inclination of a bracket's sloping flange in the vertical cut: cos βu of the upper
// bracket, cos βl of the lower one. Refused for a bracket without a length.
double CosBracketUp(const BeamInput& Beam, const BracketInput& Up);
double CosBracketLow(const BeamInput& Beam, const BracketInput& Low);

// What the flange widths read besides the section: the beam, the column, the brackets and
// the element at the lower beam flange.
struct FlangeContext
{
    const BeamInput& Beam;
    const ColumnInput& Column;
    const BracketInput& BracketUp;
    const BracketInput& BracketLow;
    SERI_FLANGE_BEAM_ELEMENT_TYPE ElementFlangeLower;
};

enum class FlangeKind
{
    BeamUpper = 0,
    BeamLower = 1,
    BracketUpper = 2,
    BracketLower = 3,
};

// The effective width of a flange that carries its force into the column flange; Stiffened:
// the column web is stiffened opposite it (or the beam sits on the column web).
void FlangeWidth(FlangeKind Kind, bool Stiffened, double N, double M, const FlangeContext& Joint,
                 const ResultsSection& Section, ResultsFlangeBeamPN90& Out);

enum class WebSide
{
    Upper = 0,
    Lower = 1,
};

// The column web opposite a beam flange: tension resistance when the flange pulls, crushing
// resistance when it pushes; only the branch taken is written. af: the flange weld throat.
void ColumnWeb(WebSide Side, double N, double M, double af, const ColumnInput& Column, const BeamInput& Beam,
               ResultsWebColumnPN90& Out);

// The edge distances of the end plate (a11p, a12p, a21p, a22p).
void PlateEdgeDistances(double hp, double lp, const BoltsInput& Bolts, ResultsBoltsPN90& Out);
// The edge distance a21 of an outer bolt to the edge of the column element; for a position
// that is neither flange nor web a21 keeps its value.
void ColumnEdgeDistance(double lp, const BoltsInput& Bolts, const ColumnInput& Column,
                        SERI_COLUMN_POSITION Position, ResultsBoltsPN90& Out);

// What the row layout reads of the joint.
struct RowContext
{
    const BeamInput& Beam;
    const BoltsInput& Bolts;
    SERI_FLANGE_BEAM_ELEMENT_TYPE ElementUpper;
    SERI_FLANGE_BEAM_ELEMENT_TYPE ElementLower;
    const BracketInput& BracketUp;
    const BracketInput& BracketLow;
};

// Appends Bolts.Rows rows to Rows in sweep order (row 0 nearest the tension edge) with their
// lever arms and positions, and sets h0. ep1 and ep2: the plate extensions above and below
// the beam as the caller derived them.
void RowLayout(double M, double ep1, double ep2, const RowContext& Joint, ResultsBoltsPN90& Out,
               std::vector<BoltRowPN90>& Rows);

// The bolts of each row and its four distribution factors, automatic or the user's. Stiffened:
// the flange element on the tension side is a stiffener; Beta: of the end plate.
void DistributionFactors(bool Stiffened, double M, double Beta, const BoltsInput& Bolts,
                         const FactorsInput& Factors, std::vector<BoltRowPN90>& Rows);

} // namespace usterna::calc
