// The 3D scene of a Ravimok plate joint. World axes: x along the joint (the plate from x = 0
// to its length), y across the thickness (the element's middle plane at y = 0), z across the
// plate height (the plate's middle at z = 0). Millimetres, degrees.
#pragma once

#include "OpenGLForm.h"
#include "Ravimok.h"

namespace ravimok {

// Appends the plate or plates, the joined element and the bolts or welds to the form and
// places them; the joint is not changed (its UpdateGeometry is the caller's). The form must
// hold its colours already. A joint type, fastening or weld type of another value adds
// nothing past the element. A size that is not a finite number raises std::invalid_argument
// before anything is added.
void BuildRavimokModel(ui::glview::TOpenGLForm& Form, const TRavimok& Joint);

} // namespace ravimok
