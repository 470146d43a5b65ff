// The drawing sheet of a Dorvesk joint (two beams meeting end to end at one or two end
// plates): the composer that places the five views and the views themselves. Coordinates are
// millimetres of the joint, x to the right and y upwards; every view is a fill pass, which
// adds only filled polygons, and an outline pass of one signature. The views follow the
// shared sheet conventions and use its helpers.
#pragma once

#include <cstdint>
#include <vector>

#include "Beam2Beam.h"
#include "Sheet.h"

namespace ui::draw2d {
class TViewForm;
}

namespace dorvesk {

using ui::draw2d::Sheet;

// ---- The composer --------------------------------------------------------

// Adds the whole sheet: the front view at (50, 50), the views of the upper and lower flange
// sides above and below it, the end views of the left and right beam beside it (the fill
// passes first, when the drawing colours are solid), then four invisible margin lines (35 mm
// on the left, 25 elsewhere) and the category title. It expects an empty sheet; a second call
// adds everything again. A beam sloping by 90 degrees or more (or by no number) throws
// std::invalid_argument naming the beam, before anything is added.
void DrawConnection(Sheet& Form, const TBeam2Beam& Joint);
void DrawConnection(ui::draw2d::TViewForm& Form, const TBeam2Beam& Joint);
ui::draw2d::SheetComposer ConnectionComposer(const TBeam2Beam& Joint);

// ---- The views -----------------------------------------------------------

// The elevation: the plate or plates in section, the bolts, both beams at their slopes with
// their flange elements, axes and part numbers; (X, Y) is the joint point on its middle plane.
void FillFrontView(Sheet& Form, const TBeam2Beam& Joint, double X, double Y);
void DrawFrontView(Sheet& Form, const TBeam2Beam& Joint, double X, double Y);
// Side 0 the upper, 1 the lower flange side; X the middle plane, Y the beams' centre line.
void FillPlanView(uint8_t Side, Sheet& Form, const TBeam2Beam& Joint, double X, double Y);
void DrawPlanView(uint8_t Side, Sheet& Form, const TBeam2Beam& Joint, double X, double Y);
// Side 0 the left, 1 the right beam seen along it at the plate; X the plate's centre line, Y
// the height of the joint point. The left one carries the second plate picture with the bolt
// layout's dimensions and the callout.
void FillSideView(uint8_t Side, Sheet& Form, const TBeam2Beam& Joint, double X, double Y);
void DrawSideView(uint8_t Side, Sheet& Form, const TBeam2Beam& Joint, double X, double Y);

// The same on a drawing window's sheet.
void FillFrontView(ui::draw2d::TViewForm& Form, const TBeam2Beam& Joint, double X, double Y);
void DrawFrontView(ui::draw2d::TViewForm& Form, const TBeam2Beam& Joint, double X, double Y);
void FillPlanView(uint8_t Side, ui::draw2d::TViewForm& Form, const TBeam2Beam& Joint, double X, double Y);
void DrawPlanView(uint8_t Side, ui::draw2d::TViewForm& Form, const TBeam2Beam& Joint, double X, double Y);
void FillSideView(uint8_t Side, ui::draw2d::TViewForm& Form, const TBeam2Beam& Joint, double X, double Y);
void DrawSideView(uint8_t Side, ui::draw2d::TViewForm& Form, const TBeam2Beam& Joint, double X, double Y);

// ---- Quantities the views share ------------------------------------------

// The plate's reach from the middle plane: t_p bolted (two plates), t_p / 2 welded.
double PlateReach(const TBeam2Beam& Joint);
// Height and length of the element a side's flange carries as its kind selects; 0 without.
double UpperElementHeight(const TBeam2Beam& Joint, int Side);
double LowerElementHeight(const TBeam2Beam& Joint, int Side);
double UpperElementLength(const TBeam2Beam& Joint, int Side);
double LowerElementLength(const TBeam2Beam& Joint, int Side);
// The plate's extent above and below the joint point, from the left beam.
double PlateUp(const TBeam2Beam& Joint);
double PlateLow(const TBeam2Beam& Joint);
// The heights of the bolt rows from the plate's top edge Top down (a1, then each spacing);
// a row whose spacing is missing is not drawn.
std::vector<double> RowHeights(const TBeam2Beam& Joint, double Top);
// Whether any row holds four bolts.
bool AnyRowOfFour(const TBeam2Beam& Joint);

} // namespace dorvesk
