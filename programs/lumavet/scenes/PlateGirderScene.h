// The 3D scene of the beam-plate connection on a girder web: the girder stub and its label, the
// notched piece of the beam end, the rest of the beam stub and its label, the end plate, its web
// and flange welds where the calculation counts them, and the bolts through plate and girder
// web. The girder runs along y centred on y = 0 with its section centred on z = 0; the beam runs
// along +x from the plate with its web centred on y = 0 and its top Level below the girder top.
// The builder only appends elements to the window and places them; it changes nothing in the
// connection. Millimetres.
#pragma once

#include "LumavetColumn.h"
#include "OpenGLForm.h"

namespace lumavet {

// The drawn lengths: the beam from the plate (past the girder flange tips and past the notch,
// at least 100 each) and the girder stub (100 more than the wider of the beam and the plate).
struct TGirderSceneLengths
{
    double Beam = 0;
    double Girder = 0;
};
TGirderSceneLengths GirderSceneLengths(const TLumavetColumn& Connection);

// Whatever the connection type, the girder connection is drawn. The form must hold its colours
// already. A catalogue error of a section name goes out, the form then half filled.
void BuildGirderModel(ui::glview::TOpenGLForm& Form, const TLumavetColumn& Connection);

} // namespace lumavet
