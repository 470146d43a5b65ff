// The 3D scene of a Pekoral truss-bar joint. World axes: the gusset plate's mid-plane is the
// X-Z plane with its centre at the origin (X along its length, Z up its height, the corner cuts
// at the top); the bar lies on the -Y face, an angle, channel or flat-plate chord on the +Y
// face, an I, tee or hollow chord under the gusset's bottom edge; the second member of a double
// section on the other face. Millimetres, degrees.
#pragma once

#include "OpenGLForm.h"
#include "Pekoral.h"

namespace pekoral {

// The drawn length of the bar stub.
constexpr double BarLength = 250;

// Appends the gusset plate, the bar stub, the chord stub with its label, and the bolts or
// welds of both joints to the form, in that order; the joint is read and not changed (its
// UpdateGeometry is the caller's). The form must hold its colours already. A tee bar, a chord
// family outside 0-7 or a joint kind other than bolts or welds adds nothing for that part,
// and the placing of a member not added is skipped.
void BuildBarJointModel(ui::glview::TOpenGLForm& Form, const TPekoral& Joint);

} // namespace pekoral
