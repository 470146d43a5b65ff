// The 3D scene of Strevan's joint: a secondary beam on the web of a girder. The girder runs
// along y centred on y = 0 with its section centred on z = 0; the beam runs along +x from the
// girder web with its web centre plane at y = 0 and its top BeamLevel below the girder top.
// The builder only appends elements to the window and places them; it changes nothing in the
// connection. Millimetres.
#pragma once

#include "BeamToGirderColumn.h"
#include "OpenGLForm.h"

namespace strevan {

// x of the girder web face the connection lies on: Twg/2 for an I girder; Twg for a channel
// with its web inside (ChannelPosition 0), 0 with it outside and for any other family.
double GirderWebFace(const TBeamToGirderColumn& Connection);

// The beam stub from its end and the girder piece, by the connecting element. A type this
// program does not offer (a Quorlin project's 10 or 11) or an angle arm outside {0, 1} sizes
// the members as if the element had no length and no reach.
struct TGirderSceneLengths
{
    double Beam = 0;
    double Girder = 0;
};
TGirderSceneLengths GirderSceneLengths(const TBeamToGirderColumn& Connection);

// The girder, the beam (its notch pieces, the piece beside a stiffener and the main member),
// their labels and the connecting element with its bolts and welds. The form must hold its
// colours already. A catalogue error of a section name goes out, the form then half filled.
void BuildGirderModel(ui::glview::TOpenGLForm& Form, const TBeamToGirderColumn& Connection);

} // namespace strevan
