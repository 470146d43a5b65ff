// The 3D scenes of the beam-plate connection on a column: the end plate bolted to the column
// flange (connection type 17) or to the column web (type 18). Each holds a piece of the
// column and its label, the beam stub and its label, the plate, the shear welds and two bolts
// a row through the plate and the clamped flange or web. x runs along the beam away from the
// column, z up with z = 0 at the beam's mid-height, y across the beam; the column axis is
// x = y = 0. The builders only append elements to the window and place them; nothing in the
// connection changes, so a second run on the same window would add a second set.
// Millimetres.
#pragma once

#include <cstdint>

#include "LumavetColumn.h"
#include "OpenGLForm.h"

namespace zintora {

// What tells the two scenes apart: the column face the plate bears on (x), the column
// thickness the bolts clamp, the beam stub's length, and the column piece's length.
struct TColumnJointFrame
{
    double ContactFace = 0;
    double Clamped = 0;
    double Beam = 0;
    double Column = 0;
};
// Type 17 takes the flange, any other the web.
TColumnJointFrame ColumnJointFrame(const TLumavetColumn& Connection, uint8_t Type);

// The form must hold its colours already. A catalogue error of a section name goes out, the
// form then half filled; a non-finite size throws std::invalid_argument from the adder, which
// adds nothing.
void BuildZintoraFlangeModel(ui::glview::TOpenGLForm& Form, const TLumavetColumn& Connection);
void BuildZintoraWebModel(ui::glview::TOpenGLForm& Form, const TLumavetColumn& Connection);

// The scene of the connection's type: 17 the flange, 18 the web; any other type adds nothing
// and gives false.
bool BuildZintoraModel(ui::glview::TOpenGLForm& Form, const TLumavetColumn& Connection);

} // namespace zintora
