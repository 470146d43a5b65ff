// The drawing sheet of a Ravimok plate joint: the front view with the plates face-on and a
// dimensioned plate detail beside it, the side view along the joint and the plan view from
// above, a frame and the title. Model millimetres, x to the right and y upwards; the views
// only append to the sheet's element list.
#pragma once

#include "Ravimok.h"
#include "Sheet.h"

namespace ui::draw2d {
class TViewForm;
}

namespace ravimok {

using ui::draw2d::Sheet;

// ---- The composer --------------------------------------------------------

// When the drawing colours are solid the fill pass of the three views, then their outline
// pass: the front view at (0, 0), the side view at (SideX, SideY) and the plan view at
// (PlanX, PlanY). Then four lines in the background colour 15 outside the extents of the
// views and the title, the connection's category, 10 above them at half the drawn width
// measured from x = 0. Reads the joint only (its UpdateGeometry is the caller's). A size
// that is not a finite number raises std::invalid_argument before anything is added.
void DrawConnection(Sheet& Form, const TRavimok& Joint);
void DrawConnection(ui::draw2d::TViewForm& Form, const TRavimok& Joint);
ui::draw2d::SheetComposer ConnectionComposer(const TRavimok& Joint);

// ---- Layout quantities ---------------------------------------------------

// The element's drawn width across the plate height, h_p + 100.
double ElementWidth(const TRavimok& J);
// The element's drawn length in a splice, l_s + 50.
double SpliceElementLength(const TRavimok& J);
// The break mark of an element seen edge-on: a quarter of its thickness, at most 10.
double EdgeBreak(const TRavimok& J);
// The drawn width of a front joint's element seen face-on: room for the plate or plates and
// their welds with 50 on each side.
double FrontFaceWidth(const TRavimok& J);
// Where the plates of a front joint start across the face width f (one or two entries).
std::vector<double> FrontPlateOffsets(const TRavimok& J);
double SideX(const TRavimok& J);
double SideY(const TRavimok& J);
double PlanX(const TRavimok& J);
double PlanY(const TRavimok& J);

// ---- The views -----------------------------------------------------------

// Each at its reference point: the front view's lower-left corner of the element, the side
// view's middle of the element (splice) or left edge of the face (front joint) at the height
// of the plate's middle, the plan view's start of the plate.
void DrawFrontView(Sheet& Form, const TRavimok& J, double X0, double Y0);
void FillFrontView(Sheet& Form, const TRavimok& J, double X0, double Y0);
void DrawSideView(Sheet& Form, const TRavimok& J, double X0, double Y0);
void FillSideView(Sheet& Form, const TRavimok& J, double X0, double Y0);
void DrawPlanView(Sheet& Form, const TRavimok& J, double X0, double Y0);
void FillPlanView(Sheet& Form, const TRavimok& J, double X0, double Y0);

} // namespace ravimok
