// The drawing sheet of the rigid beam-to-column joint: the front view (the column stub side-on
// or face-on, the end plate and its bolts, the beam at its slope with its flange elements), the
// plan views from above (with the section labels) and from below, the side view along the beam
// with every weld and the dimensioned end-plate detail, an invisible margin and the title. One
// family of views for a beam on the column flange, one for a beam on the column web. Model
// millimetres, x to the right and y upwards; the views only append to the sheet's element list.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "Halvuno.h"
#include "HalvunoGeometry.h"
#include "Sheet.h"

namespace ui::draw2d {
class TViewForm;
}

namespace halvuno {

using ui::draw2d::Sheet;

// The sizes every view shares.
struct TSharedSizes
{
    double tpStar; // tp of a bolted joint, 0 welded
    double lpStar; // lp of a bolted joint, 0 welded
    double hU, hL; // height of the element at the upper, lower beam flange (0 without)
    double U, D;   // reach above and below the beam axis at the column face
    double H;      // the column stub drawn: U + D + 100
    double Lmax;   // the longest present flange element + 50
    double M;      // width of the plan views
};
TSharedSizes SharedSizes(const THalvuno& Joint);

struct TViewOrigins
{
    double FrontX, FrontY, UpperX, UpperY, LowerX, LowerY, SideX, SideY;
};
TViewOrigins ViewOrigins(const THalvuno& Joint);

// The whole sheet: when the drawing colours are solid the fill routines of the four views of
// the joint's family at their origins, then always the outline routines; the margin lines and
// the category title. Neither clears the sheet nor resets its extents. A joint with
// DrawnGeometryProblems throws TCalculationInputError with all of them before anything is
// added.
void DrawConnection(Sheet& Form, THalvuno& Joint);
void DrawConnection(ui::draw2d::TViewForm& Form, THalvuno& Joint);
ui::draw2d::SheetComposer ConnectionComposer(THalvuno& Joint);

// The views of both families, each at its origin (X0, Y0): the front view's lower-left corner
// of the column stub; the plan view's corner of the column section's box (Side 1 from above,
// 0 from below); the side view's column centre line and stub bottom.
void DrawFrontView(Sheet& Form, const THalvuno& Joint, double X0, double Y0);
void FillFrontView(Sheet& Form, const THalvuno& Joint, double X0, double Y0);
void DrawPlanView(uint8_t Side, Sheet& Form, THalvuno& Joint, double X0, double Y0);
void FillPlanView(uint8_t Side, Sheet& Form, THalvuno& Joint, double X0, double Y0);
void DrawSideView(Sheet& Form, const THalvuno& Joint, double X0, double Y0);
void FillSideView(Sheet& Form, const THalvuno& Joint, double X0, double Y0);

} // namespace halvuno
