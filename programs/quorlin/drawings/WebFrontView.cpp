// The front elevation of a beam on a column web: the column flanges face-on as a band as
// wide as the flange with the web as two lines in its middle, the beam stub leaving the web
// face, the connecting element in place and as a detached detail, and the cover plates on
// the beam flanges (no column-web stiffeners on this joint).
#include "ElevationParts.h"

namespace quorlin {

namespace {

using elevation::TFront;

void WebFrontView(const TPass& Pass, const TBeamToGirderColumn& C, double X0, double Y0)
{
    const TFront F(C, X0, Y0, true);
    Sheet& Form = Pass.Form;
    const double V = F.V;

    TPath Band;
    Band.Add(X0, Y0);
    Band.Add(X0, Y0 + V);
    AddUpperBreak(Band, F.xc, Y0 + V);
    Band.Add(X0 + F.bc, Y0 + V);
    Band.Add(X0 + F.bc, Y0);
    AddLowerBreak(Band, F.xc, Y0);
    Band.Add(X0, Y0);
    Pass.Shape(Band, MainColor());

    // The mark stays at a fixed height above the band's foot, cover plates or not.
    if (!Pass.Fill) Form.AddRectText(BorderColor(), PartMarkFill, X0 + 10, Y0 + F.hb + 90, "1");
    // The two faces of the web, each ending on the break marks' diagonals: the left one
    // half a web thickness above the band's edges, the right one as much below.
    const double h = 0.5 * F.twc;
    Pass.Line(X0 + 0.5 * (F.bc - F.twc), Y0 + h, X0 + 0.5 * (F.bc - F.twc), Y0 + V + h);
    Pass.Line(F.xf, Y0 - h, F.xf, Y0 + V - h);

    Pass.Shape(elevation::BeamStub(F), MemberColor());
    elevation::BeamMark(Pass, F);
    elevation::BeamFlangeLines(Pass, C, F);

    elevation::FrontElement(Pass, C, F);
    elevation::FrontCoverPlates(Pass, C, F);
}

} // namespace

void DrawWebFrontView(Sheet& Form, const TBeamToGirderColumn& C, double X0, double Y0)
{
    WebFrontView(TPass{Form, false}, C, X0, Y0);
}

void FillWebFrontView(Sheet& Form, const TBeamToGirderColumn& C, double X0, double Y0)
{
    WebFrontView(TPass{Form, true}, C, X0, Y0);
}

} // namespace quorlin
