// The drawing sheet of a Strevan joint (a beam on a girder web): the composer that places
// the front elevation, the plan and the side view, and the views themselves. The views
// follow the shared sheet conventions (two passes, colours, bolts, labels, weld strips,
// chains) and use its helpers.
//
// The element of the joint is chosen by ConnectionType: 0 fin plate, 1 web angles, 2 the
// girder's stiffener. Any other type (a Quorlin project opened here) and web angles with an
// arm other than 0 or 1 have no element to draw: the views draw the girder and the beam with
// the sizes of an element of no length and no reach, and the steps that need no element
// (the angles' bolts through the girder web and the beam web) still draw.
#pragma once

#include "BeamToGirderColumn.h"
#include "Sheet.h"

namespace ui::draw2d {
class TViewForm;
}

namespace strevan {

using ui::draw2d::Sheet;

// ---- The composer --------------------------------------------------------

// Adds the whole sheet: when the drawing colours are solid the fill pass (front at (50, 50),
// plan at (50, Y) and side at (X, 50), X and Y as the front returns them), then the outline
// pass the same way, four invisible margin lines 25 outside the extents and the title 20
// above them. Neither clears the list nor resets the extents; an empty sheet gets no margins
// and no title. A section name that cannot be looked up throws, and the caller shows it.
void DrawConnection(Sheet& Form, const TBeamToGirderColumn& Connection);
void DrawConnection(ui::draw2d::TViewForm& Form, const TBeamToGirderColumn& Connection);
ui::draw2d::SheetComposer ConnectionComposer(const TBeamToGirderColumn& Connection);

// ---- The views -----------------------------------------------------------

// Front elevation along the girder, the girder's section at (X, Y) (raised when the beam
// reaches below it). Returns in X where the side view starts (right of the detached
// element) and in Y where the plan starts (100 above the girder).
void DrawGirderFrontView(double& X, double& Y, Sheet& Form, const TBeamToGirderColumn& Connection);
void FillGirderFrontView(double& X, double& Y, Sheet& Form, const TBeamToGirderColumn& Connection);
// Side view along the beam: the girder web as a band from (X, Y), the beam in section.
void DrawGirderSideView(Sheet& Form, const TBeamToGirderColumn& Connection, double X, double Y);
void FillGirderSideView(Sheet& Form, const TBeamToGirderColumn& Connection, double X, double Y);
// Plan from above, the girder's band from (X, Y); returns X right of the beam's break plus
// 100 and Y on the beam axis.
void DrawGirderPlanView(double& X, double& Y, Sheet& Form, const TBeamToGirderColumn& Connection);
void FillGirderPlanView(double& X, double& Y, Sheet& Form, const TBeamToGirderColumn& Connection);
// The same on a drawing window's sheet.
void DrawGirderFrontView(double& X, double& Y, ui::draw2d::TViewForm& Form, const TBeamToGirderColumn& Connection);
void FillGirderFrontView(double& X, double& Y, ui::draw2d::TViewForm& Form, const TBeamToGirderColumn& Connection);
void DrawGirderSideView(ui::draw2d::TViewForm& Form, const TBeamToGirderColumn& Connection, double X, double Y);
void FillGirderSideView(ui::draw2d::TViewForm& Form, const TBeamToGirderColumn& Connection, double X, double Y);
void DrawGirderPlanView(double& X, double& Y, ui::draw2d::TViewForm& Form, const TBeamToGirderColumn& Connection);
void FillGirderPlanView(double& X, double& Y, ui::draw2d::TViewForm& Form, const TBeamToGirderColumn& Connection);

// ---- Layout quantities ---------------------------------------------------

// The drawn length of the beam in the front elevation.
double FrontBeamLength(const TBeamToGirderColumn& C);
// The width of the girder band in the side view.
double SideBandWidth(const TBeamToGirderColumn& C);

struct TPlanSizes
{
    double Wp;   // length of girder shown
    double Yoff; // beam axis above the band's bottom
    double E;    // drawn length of the beam
};
TPlanSizes PlanSizes(const TBeamToGirderColumn& C);

// The kind of element the views draw (see the head of this file).
enum class TGirderElement
{
    Plate,
    Angles,
    Stiffener,
    None,
};
TGirderElement GirderElement(const TBeamToGirderColumn& C);

} // namespace strevan
