// The side view of a beam on a column web, seen along the beam towards the web: the column
// along its flanges as a band as deep as the section with both inner flange faces visible,
// the beam in section on the band's centre line, the angles' support legs (or the fin plates
// edge-on), the cover plates end-on, and a detached detail of the angles with their
// support-side bolts, welds, label and dimensions.
#include "ElevationParts.h"

namespace quorlin {

namespace {

using elevation::TSide;

void WebSideView(const TPass& P, const TBeamToGirderColumn& C, double X0, double Y0)
{
    const TSide S(C, X0, Y0, true);
    const double V = S.V;
    P.Shape(elevation::SideBand(S), MainColor());
    // The inner faces of the flanges are in view, whatever the column's family.
    P.Line(S.xl + S.tfc, Y0, S.xl + S.tfc, Y0 + V);
    P.Line(S.xl + S.hc - S.tfc, Y0, S.xl + S.hc - S.tfc, Y0 + V);
    elevation::SideMarks(P, C, S);
    elevation::SideBeamSection(P, C, S);
    elevation::SideElement(P, C, S);
    elevation::SideCoverPlates(P, C, S);
}

} // namespace

void DrawWebSideView(Sheet& Form, const TBeamToGirderColumn& C, double X0, double Y0)
{
    WebSideView(TPass{Form, false}, C, X0, Y0);
}

void FillWebSideView(Sheet& Form, const TBeamToGirderColumn& C, double X0, double Y0)
{
    WebSideView(TPass{Form, true}, C, X0, Y0);
}

} // namespace quorlin
