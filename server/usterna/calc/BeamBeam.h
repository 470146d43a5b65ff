// The PN-90 check of a rigid joint of two beams on one common end plate (bolted) or welded
// to each other: each side is checked as one beam on the plate, with its own beam, loads,
// welds, flange elements and factors and the shared plate and bolts, left first. There is
// no column, so no section, flange-width or column-web check.
#pragma once

#include "Records.h"

#include <string>
#include <vector>

namespace usterna::calc {

// One side of the joint.
struct BeamBeamSide
{
    BeamInput Beam;
    LoadsInput Loads;
    WeldsInput Welds;
    StiffenerInput StiffUp;
    StiffenerInput StiffLow;
    BracketInput BracketUp;
    BracketInput BracketLow;
    FactorsInput Factors;
    SERI_FLANGE_BEAM_ELEMENT_TYPE ElementFlangeUpper = ELEMENT_NONE;
    SERI_FLANGE_BEAM_ELEMENT_TYPE ElementFlangeLower = ELEMENT_NONE;
};

// Everything the check reads; Sides[0] is the left side, Sides[1] the right.
struct BeamBeamJoint
{
    BeamBeamInput Joint;
    PlateInput Plate;
    BoltsInput Bolts;
    BeamBeamSide Sides[2];
};

// What one side writes; a default-made value is its reset tree.
struct BeamBeamSideResultsPN90
{
    ResultsBoltsPN90 Bolts;
    std::vector<BoltRowPN90> Rows;
    ResultsPlatePN90 Plate;
    ResultsWeldsPN90 Welds;
    std::vector<WeldPoint> Points;
};

struct BeamBeamResultsPN90
{
    BeamBeamSideResultsPN90 Sides[2];
    std::vector<double> Ratios; // of both sides, left first
};

// The offending inputs: the shared ones as they stand, a side's after "left side: " or
// "right side: ", their members named as the client reaches them ("BeamRight.hb").
std::vector<std::string> RefusedInputsBeamBeamPN90(const BeamBeamJoint& In);

// Runs the check into Out (which starts reset). Throws InputRefused for input it cannot use.
void CalculateBeamBeamPN90(const BeamBeamJoint& In, BeamBeamResultsPN90& Out);

} // namespace usterna::calc
