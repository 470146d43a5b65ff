// The drawing sheet of a Pekoral joint (a truss bar on a gusset plate on a chord): the
// composer and the joint view, an elevation in the gusset's plane with the chord's and the
// bar's sections beside it. The views follow the shared sheet conventions (two passes,
// colours, bolts and their labels, weld strips) and use its helpers.
#pragma once

#include "Pekoral.h"
#include "Sheet.h"

namespace ui::draw2d {
class TViewForm;
}

namespace pekoral {

using ui::draw2d::Sheet;

// ---- The composer --------------------------------------------------------

// Adds the whole sheet: when the drawing colours are solid the fill pass from (50, 50), then
// the outline pass from (50, 50), four invisible margin lines 25 outside the extents and the
// title 20 above them. Neither clears the list nor resets the extents. A section name that
// cannot be looked up throws, and the caller shows it.
void DrawConnection(Sheet& Form, const TPekoral& Joint);
void DrawConnection(ui::draw2d::TViewForm& Form, const TPekoral& Joint);
ui::draw2d::SheetComposer ConnectionComposer(const TPekoral& Joint);

// ---- The views -----------------------------------------------------------

// The joint view. (X, Y) is the lower left corner of the chord band on entry and the bar's
// placing point on return. The fill pass paints the areas, the outline pass draws every line,
// text, dimension, bolt and weld over them, both at the same coordinates.
void DrawJointView(double& X, double& Y, Sheet& Form, const TPekoral& Joint);
void FillJointView(double& X, double& Y, Sheet& Form, const TPekoral& Joint);
// A second view right of the joint view; it draws nothing.
void DrawRightView(double& X, double& Y, Sheet& Form, const TPekoral& Joint);
void FillRightView(double& X, double& Y, Sheet& Form, const TPekoral& Joint);
// The same on a drawing window's sheet.
void DrawJointView(double& X, double& Y, ui::draw2d::TViewForm& Form, const TPekoral& Joint);
void FillJointView(double& X, double& Y, ui::draw2d::TViewForm& Form, const TPekoral& Joint);

// ---- Layout quantities ---------------------------------------------------

// The drawn length of the bar from its placing point: the farthest gusset vertex ahead of the
// bar, that is with (V - P) . (cos alpha, sin alpha) > 0; 0 when none is ahead.
double DrawnBarLength(const TPekoral& Joint);

} // namespace pekoral
