// The drawing sheet of a Vozu tube joint: one elevation in the plane of the truss with the
// chord cut off at both ends, the braces cut 200 mm from the chord face, every member's
// section beside or beyond it, the plates, hidden walls, system lines, part numbers, node
// dimensions and the legend; an optional fill pass under it and an invisible margin round it.
//
// Braces and the post are told apart only as round or not: any other section draws as a
// rectangular tube. A chord of a family other than I, rectangular or round tube has no inner
// lines, no section view and no plates in a section view. A brace whose stored angle lies outside
// (0°, 180°) (an old file) is left out with its system line, section, number and node
// dimensions; everything else is drawn.
#pragma once

#include "Sheet.h"
#include "Tube.h"

namespace ui::draw2d {
class TViewForm;
}

namespace vozu {

using ui::draw2d::Sheet;

// Where the elevation starts on the sheet.
constexpr double SheetX0 = 70;
constexpr double SheetY0 = 50;
// The invisible margin round the sheet.
constexpr double SheetMargin = 15;

// The whole sheet: the fill pass when the drawing colours are solid, the outlines over it at
// (70, 50), then four lines in the background colour 15 outside the extents (read once after
// the outlines; the framed part numbers do not count in them). Neither clears the list.
void DrawConnection(Sheet& Form, const TTubeEC3& Joint);
void DrawConnection(ui::draw2d::TViewForm& Form, const TTubeEC3& Joint);
ui::draw2d::SheetComposer ConnectionComposer(const TTubeEC3& Joint);

// The elevation's outlines with the chord's lower left corner at (X0, Y0), and its fills.
void DrawFrontView(Sheet& Form, const TTubeEC3& Joint, double X0, double Y0);
void FillFrontView(Sheet& Form, const TTubeEC3& Joint, double X0, double Y0);

} // namespace vozu
