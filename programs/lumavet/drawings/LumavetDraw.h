// The drawing sheet of a beam-plate connection: the beam's end plate bolted to a girder web
// (type 16), a column flange (17) or a column web (18), each in a front view with the beam
// side-on, a side view looking along the beam with the plate face-on, its welds and a
// dimensioned plate detail, and a plan from above; an invisible margin and the title. Model
// millimetres, x to the right and y upwards; the views only append to the sheet's element
// list and read the connection and the drawing colours.
//
// Every view routine takes (X, Y) as a running cursor: it draws from there, moves it as it
// goes and leaves it moved. The composer sets both before every call and never reads them
// back. Sizes are drawn as they stand, without checks; a bolt group without rows draws no
// bolts, hexagons, row chain or bolt label.
#pragma once

#include <string>

#include "LumavetColumn.h"
#include "Sheet.h"

namespace ui::draw2d {
class TViewForm;
}

namespace lumavet {

using ui::draw2d::Sheet;

// ---- The composer --------------------------------------------------------

// Adds the whole sheet for the connection's type: when the drawing colours are solid the
// fill routines of views A, B and C at their origins, then always the outline routines at
// the same origins; then four lines in the background colour 25 outside the extents and the
// connection's category 20 above them at half the drawn width measured from x = 0. A type
// other than 16, 17 and 18 draws no view (and an empty sheet gets no frame). Neither empties
// the sheet nor resets its extents: two calls add every element twice. A section name that
// cannot be looked up throws, and the caller shows it.
void DrawConnection(Sheet& Form, const TLumavetColumn& Connection);
void DrawConnection(ui::draw2d::TViewForm& Form, const TLumavetColumn& Connection);
ui::draw2d::SheetComposer ConnectionComposer(const TLumavetColumn& Connection);

// The name the report picture of the sheet is saved under ("<name>Draw.bmp"): "Zintora" for
// the column types 17 and 18, the program of the column build, "Lumavet" for the others.
std::string PictureName(const TLumavetColumn& Connection);

// The origins of the side view (B) and the plan (C) for the connection's type; the front
// view (A) is always at (50, 50). False for another type.
struct TViewOrigins
{
    double BX, BY, CX, CY;
};
bool ViewOrigins(const TLumavetColumn& Connection, TViewOrigins& Origins);

// ---- Type 16: girder web -------------------------------------------------

// Front view: the girder in section at (X, Y), the notched beam side-on from the plate.
void DrawGirderFrontView(double& X, double& Y, Sheet& Form, const TLumavetColumn& Connection);
void FillGirderFrontView(double& X, double& Y, Sheet& Form, const TLumavetColumn& Connection);
// Side view: the girder side-on from (X, Y), the beam in section at its notch, the plate.
void DrawGirderSideView(double& X, double& Y, Sheet& Form, const TLumavetColumn& Connection);
void FillGirderSideView(double& X, double& Y, Sheet& Form, const TLumavetColumn& Connection);
// Plan: the girder's top flange as a band from (X, Y), the beam from above.
void DrawGirderPlanView(double& X, double& Y, Sheet& Form, const TLumavetColumn& Connection);
void FillGirderPlanView(double& X, double& Y, Sheet& Form, const TLumavetColumn& Connection);

// ---- Type 17: column flange ----------------------------------------------

// Front view: the column side-on from (X, Y), the beam running off its flange. Side view: the
// column's flange from (X, Y) with its web behind, the beam in section, the plate. Plan: the
// column in section with its web horizontal, the beam from above. The beam end is not
// notched in these views; a channel beam shows in the front view only.
void DrawFlangeFrontView(double& X, double& Y, Sheet& Form, const TLumavetColumn& Connection);
void FillFlangeFrontView(double& X, double& Y, Sheet& Form, const TLumavetColumn& Connection);
void DrawFlangeSideView(double& X, double& Y, Sheet& Form, const TLumavetColumn& Connection);
void FillFlangeSideView(double& X, double& Y, Sheet& Form, const TLumavetColumn& Connection);
void DrawFlangePlanView(double& X, double& Y, Sheet& Form, const TLumavetColumn& Connection);
void FillFlangePlanView(double& X, double& Y, Sheet& Form, const TLumavetColumn& Connection);

// ---- Type 18: column web -------------------------------------------------

// Front view: the column seen at its flange from (X, Y), the beam from its web. Side view:
// the column's web between the flanges, the beam in section, the plate. Plan: the column in
// section with its web upright, the beam from above. As for type 17, no notch, and a channel
// beam in the front view only.
void DrawWebFrontView(double& X, double& Y, Sheet& Form, const TLumavetColumn& Connection);
void FillWebFrontView(double& X, double& Y, Sheet& Form, const TLumavetColumn& Connection);
void DrawWebSideView(double& X, double& Y, Sheet& Form, const TLumavetColumn& Connection);
void FillWebSideView(double& X, double& Y, Sheet& Form, const TLumavetColumn& Connection);
void DrawWebPlanView(double& X, double& Y, Sheet& Form, const TLumavetColumn& Connection);
void FillWebPlanView(double& X, double& Y, Sheet& Form, const TLumavetColumn& Connection);

// ---- The same on a drawing window's sheet --------------------------------

using TViewRoutine = void (*)(double& X, double& Y, Sheet& Form, const TLumavetColumn& Connection);
// Runs one of the view routines above on the window's sheet.
void DrawView(TViewRoutine Routine, double& X, double& Y, ui::draw2d::TViewForm& Form,
              const TLumavetColumn& Connection);

} // namespace lumavet
