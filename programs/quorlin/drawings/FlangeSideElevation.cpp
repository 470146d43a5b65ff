// The side view of a beam on a column flange, seen along the beam: the column flange
// face-on, the beam in section, the angles' support legs (or the fin plates edge-on), the
// cover plates end-on, and a detached detail of the angles with their support-side bolts,
// welds, label and dimensions.
#include "ElevationParts.h"

namespace quorlin {

namespace {

using elevation::TSide;

void SideView(const TPass& P, const TBeamToGirderColumn& C, double X0, double Y0)
{
    const TSide S(C, X0, Y0, false);
    const double V = S.V;
    P.Shape(elevation::SideBand(S), MainColor());

    // Hidden faces of the column's web (ending on the break diagonals) or walls.
    const uint8_t Family = C.Support->Family;
    if (Family == 0) {
        P.Line(S.xm - 0.5 * S.twc, Y0 + 0.5 * S.twc, S.xm - 0.5 * S.twc, Y0 + V + 0.5 * S.twc, 1);
        P.Line(S.xm + 0.5 * S.twc, Y0 - 0.5 * S.twc, S.xm + 0.5 * S.twc, Y0 + V - 0.5 * S.twc, 1);
    } else if (Family == 4 || Family == 5) {
        P.Line(S.xl + S.twc, Y0, S.xl + S.twc, Y0 + V, 1);
        P.Line(S.xl + S.bc - S.twc, Y0, S.xl + S.bc - S.twc, Y0 + V, 1);
    }
    elevation::SideMarks(P, C, S);
    elevation::SideBeamSection(P, C, S);
    elevation::SideElement(P, C, S);
    elevation::SideCoverPlates(P, C, S);
}

} // namespace

void DrawSideView(Sheet& Form, const TBeamToGirderColumn& C, double X0, double Y0)
{
    SideView(TPass{Form, false}, C, X0, Y0);
}

void FillSideView(Sheet& Form, const TBeamToGirderColumn& C, double X0, double Y0)
{
    SideView(TPass{Form, true}, C, X0, Y0);
}

} // namespace quorlin
