// The 3D scene of the tube joint: the chord along x, the braces of the joint type with their
// ends cut onto the chord face, the post square on it, the reinforcement plates, the
// transverse plate and the chord-web stiffeners of an I chord. The builder only appends
// elements to the window through its adders and places them; nothing in the joint changes,
// and no bolts, welds or texts are added.
//
// Millimetres; x along the chord axis, z toward the braces of the upper chord face (the joint
// plane is x-z), y across it. The face carrying the braces lies at z = ZFace.
#pragma once

#include "OpenGLForm.h"
#include "Tube.h"

namespace vozu {

struct TTubeSceneLayout
{
    double ZFace = 0; // h0/2 for an X joint, else 0
    double X1 = 0;    // brace 1 stands at -X1
    double X2 = 0;    // brace 2 at +X2
    double X3 = 0;    // the post at -X3
    double Span = 0;  // what the braces occupy on the chord
    double ChordLength = 0;
};

// Whether the brace in Slot is drawn: a stored angle outside (0°, 180°), which an old file may
// still hold, has no cut plane, and that brace is left out. A left-out brace also takes no room
// on the chord: its terms of the foot abscissae and the span count as 0.
bool BraceDrawn(const TTube& Joint, uint8_t Slot);

TTubeSceneLayout TubeSceneLayout(const TTube& Joint);

// Appends the joint's elements to the form, which must hold its colours already. A section
// family other than I, rectangular or round tube draws nothing for its member.
void BuildTubeModel(ui::glview::TOpenGLForm& Form, const TTube& Joint);

} // namespace vozu
