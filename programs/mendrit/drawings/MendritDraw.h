// The drawing sheet of a Mendrit splice: the composer that lays out the six views of the
// joint (the two end sections left and right of the front elevation, the web cover plate
// detail at the right end of that row, the flange plans above and below the elevation) and
// the view routines themselves. Every view comes as an outline routine and a fill routine
// with the same arguments; (X, Y) is the centre of the view. The views only add elements:
// they read the splice and the drawing colours and change neither (a beam's section name may
// be looked up and kept).
//
// A bolt group without rows or columns draws no bolts, no chain and no label; the rest of
// the view is drawn.
#pragma once

#include <cstdint>

#include "Mendrit.h"
#include "Sheet.h"

namespace ui::draw2d {
class TViewForm;
}

namespace mendrit {

using ui::draw2d::Sheet;
using ui::draw2d::TViewForm;

// ---- The composer --------------------------------------------------------

// Adds the whole sheet: with solid drawing colours the fill pass first, then always the
// outline pass, each view at its centre of SheetOrigins; then four invisible margin lines 25
// outside the extents and the splice's category text 5 in from their left and 20 above them.
// Neither clears the list nor resets the extents: two calls give every element twice. A
// section name that cannot be looked up (a missing or broken catalogue) throws, and the
// caller shows it.
void DrawConnection(Sheet& Form, const TMendrit& Splice);
void DrawConnection(TViewForm& Form, const TMendrit& Splice);
// The composer bound to the splice, for the drawing window and the report picture.
ui::draw2d::SheetComposer ConnectionComposer(const TMendrit& Splice);

// The centres of the views. They follow the plate sizes whether or not the flange plates are
// present, so the sheet keeps its layout when they are switched off.
struct TSheetOrigins
{
    double SideX0, FrontX, SideX1, WebX; // along the lower row
    double RowY;                         // the lower row
    double PlanY0, PlanY1;               // the upper and the lower plan, both at FrontX
};
TSheetOrigins SheetOrigins(const TMendrit& Splice);

// The stub length of each beam end in the elevation and the plans: half the longest plate
// beyond the gap plus 50 (only the web plate counts without flange plates).
double StubLength(const TMendrit& Splice);

// ---- The views -----------------------------------------------------------

// Both beam ends side-on with the plates, bolts and web welds, part numbers and section
// names; X is the middle of the gap, Y the beams' mid-height.
void DrawFrontView(Sheet& Form, const TMendrit& Splice, double X, double Y);
void FillFrontView(Sheet& Form, const TMendrit& Splice, double X, double Y);
// The web cover plate alone, dimensioned, with the bolts or welds of each half.
void DrawWebPlateView(Sheet& Form, const TMendrit& Splice, double X, double Y);
void FillWebPlateView(Sheet& Form, const TMendrit& Splice, double X, double Y);
// The section of beam Side (0 left, 1 right) at the joint with its cover plates and bolts.
void DrawSideView(uint8_t Side, Sheet& Form, const TMendrit& Splice, double X, double Y);
void FillSideView(uint8_t Side, Sheet& Form, const TMendrit& Splice, double X, double Y);
// Side 0: the upper flanges from above with the upper flange plate; side 1: the lower
// flanges from below with the lower plate; each with the plate's dimensioned detail.
void DrawPlanView(uint8_t Side, Sheet& Form, const TMendrit& Splice, double X, double Y);
void FillPlanView(uint8_t Side, Sheet& Form, const TMendrit& Splice, double X, double Y);

// The same on a drawing window's sheet.
void DrawFrontView(TViewForm& Form, const TMendrit& Splice, double X, double Y);
void FillFrontView(TViewForm& Form, const TMendrit& Splice, double X, double Y);
void DrawWebPlateView(TViewForm& Form, const TMendrit& Splice, double X, double Y);
void FillWebPlateView(TViewForm& Form, const TMendrit& Splice, double X, double Y);
void DrawSideView(uint8_t Side, TViewForm& Form, const TMendrit& Splice, double X, double Y);
void FillSideView(uint8_t Side, TViewForm& Form, const TMendrit& Splice, double X, double Y);
void DrawPlanView(uint8_t Side, TViewForm& Form, const TMendrit& Splice, double X, double Y);
void FillPlanView(uint8_t Side, TViewForm& Form, const TMendrit& Splice, double X, double Y);

} // namespace mendrit
