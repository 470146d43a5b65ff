// The 3D scene of the rigid beam-to-beam joint: the end plate (two back to back when bolted,
// one when welded), the bolts, both beams cut at their slopes, their flange stiffeners or
// brackets, every weld and the section labels. The builder only appends elements to the window
// through its adders and places them; it changes nothing in the joint (the catalogue name a
// label looks up aside). Millimetres; the origin at the plate centre, x along the beams (the
// left beam at -x), y across the flanges, z up.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Beam2Beam.h"
#include "OpenGLForm.h"

namespace dorvesk {

// The quantities one side of the scene is laid out by.
struct TBeam2BeamSideLayout
{
    double X0 = 0;           // the plate face the beam meets: -d0 on the left, +d0 on the right
    double Sy = 1;           // +1 on the left, -1 on the right
    double Zt = 0, Zb = 0;   // the beam's top and bottom face at the plate
    double Lsu = 0, Lbu = 0; // the upper stiffener's and bracket's length when chosen, else 0
    double Lsl = 0, Lbl = 0;
    double U = 0, W = 0;     // what the upper and the lower element reach along the beam, plus 50
    double L = 0;            // the beam stub along its axis from the plate face
    double V = 0;            // the web welds
};

struct TBeam2BeamLayout
{
    double Zc = 0; // the level of both beam axes at the plate, set by the left beam
    double D0 = 0; // t_p bolted, t_p/2 welded
    std::array<TBeam2BeamSideLayout, 2> Sides;
};

// The slope of each side must lie below 90 degrees (the joint refuses others).
TBeam2BeamLayout Beam2BeamLayout(const TBeam2Beam& Joint);

// The parts of a side that a scene may leave out because their computed length or height is
// not above zero.
enum class TLeftOutPart : uint8_t {
    UpperStiffener,          // the element with its welds
    UpperStiffenerWelds,
    UpperBracket,            // the element with its label and welds
    UpperBracketInnerBeads,  // the two beads under its flange, beside the web
    UpperBracketWebWelds,
    LowerStiffener,
    LowerStiffenerWelds,
    LowerBracket,
    LowerBracketInnerBeads,
    LowerBracketWebWelds,
    BeamInnerBeads,          // the four beads inside the beam flanges
    BeamWebWelds,
};

// One warning: what was left out, on which side (0 left, 1 right), and the length or height
// that was not above zero.
struct TLeftOut
{
    int Side = 0;
    TLeftOutPart Part{};
    double Size = 0;
    bool operator==(const TLeftOut&) const = default;
};

// Appends the scene, left side first; the form must hold its colours already and the joint the
// plate height of a fresh UpdatePlateHeight. A part that would be drawn inside out is left out
// and named in the result, the rest is built. A slope of 90 degrees or more (or not finite) on
// a side throws std::invalid_argument naming the side before anything is appended; a catalogue
// error of a section name goes out as it comes.
std::vector<TLeftOut> BuildBeam2BeamModel(ui::glview::TOpenGLForm& Form, const TBeam2Beam& Joint);

} // namespace dorvesk
