// The checks of a rigid end-plate or welded joint of a beam to a column flange or web. PN-90:
// bolt resistances, end plate, moment and axial capacities, bolt forces, the weld group and
// the column web. EN 1993-1-8: the beam-flange widths, the weld group and the components the
// inputs allow (EC3Components.h). Every ratio is recorded in order.
#pragma once

#include "Records.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace usterna::calc {

// Everything the check reads.
struct QuorlinJoint
{
    QuorlinInput Joint;
    ColumnInput Column;
    BeamInput Beam;
    BoltsInput Bolts;
    PlateInput Plate;
    WeldsInput Welds;
    LoadsInput Loads;
    FactorsInput Factors;
    StiffenerInput StiffUp;
    StiffenerInput StiffLow;
    BracketInput BracketUp;
    BracketInput BracketLow;
};

// Everything it writes; a default-made value is the reset tree.
struct QuorlinResultsPN90
{
    ResultsBoltsPN90 Bolts;
    std::vector<BoltRowPN90> Rows;
    ResultsPlatePN90 Plate;
    ResultsWeldsPN90 Welds;
    std::vector<WeldPoint> Points;
    ResultsFlangeBeamPN90 FlangeUp;
    ResultsFlangeBeamPN90 FlangeLow;
    ResultsFlangeBeamPN90 WidthFlangeBracketUp;
    ResultsFlangeBeamPN90 WidthFlangeBracketLow;
    ResultsWebColumnPN90 WebFlangeUp;
    ResultsWebColumnPN90 WebFlangeLow;
    ResultsSection Section;
    std::vector<double> Ratios;
};

// What the EN check writes; a default-made value is the reset tree.
struct QuorlinResultsEC3
{
    ResultsWeldsEC3 Welds;
    std::vector<WeldPoint> Points;
    ResultsFlangeBeamEC3 FlangeUp;
    ResultsFlangeBeamEC3 FlangeLow;
    ResultsShearPanelEC3 ShearPanel;
    ResultsBoltsEC3 Bolts;
    ResultsComponentsEC3 Components;
    std::vector<double> Ratios;
};

// Input the check cannot use; its text names every offending value.
class InputRefused : public std::invalid_argument
{
public:
    using std::invalid_argument::invalid_argument;
};

// The offending inputs, one text each; empty when the joint can be calculated. Of the EN
// check those of its welds; the components add theirs (EC3Components.h).
std::vector<std::string> RefusedInputsPN90(const QuorlinJoint& In);
std::vector<std::string> RefusedInputsEC3(const QuorlinJoint& In);

// Runs the check into Out (which starts reset). Throws InputRefused for input it cannot use.
// Writes one input: a bracket cut from a rolled section gets ProfileType PROFILE_ROLLED.
void CalculateQuorlinPN90(QuorlinJoint& In, QuorlinResultsPN90& Out);

// The EN check into Out (which starts reset), at design forces: the welds, then the joint's
// components. Throws InputRefused.
void CalculateQuorlinEC3(const QuorlinJoint& In, QuorlinResultsEC3& Out);
// The welds alone, for one beam of the beam-to-beam joint on its plate.
void CalculateWeldsEC3(const QuorlinJoint& In, QuorlinResultsEC3& Out);

} // namespace usterna::calc
