// The parts every scene of the beam-plate programs places the same way once it knows the face
// the plate bears on: the end plate, the shear welds between the beam and the plate where the
// calculation counts them, and two bolts a row through the plate and the member behind it.
// The beam runs along +x from the plate's outer face with its web centred on y = 0.
// Millimetres.
#pragma once

#include "LumavetColumn.h"
#include "OpenGLForm.h"

namespace lumavet {

// The plate on the face x = X0, its upper edge Ep1 below the beam top ZTop; the bolts clamp
// the plate and Clamped (the girder web, the column flange or the column web). A weld the
// geometry leaves no length for (a plate too short or too narrow) is not drawn, and a group
// without rows has no bolts.
void AddEndPlateParts(ui::glview::TOpenGLForm& Form, const TLumavetColumn& Connection, double X0, double ZTop,
                      double Clamped);

} // namespace lumavet
