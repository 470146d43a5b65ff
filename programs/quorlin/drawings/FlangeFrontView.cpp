// The front elevation of a beam on a column flange: the column as a vertical band, the beam
// stub from the right, the connecting element in place and as a detached detail that
// carries its bolts, welds, labels and dimensions, and the cover plates on the flanges.
#include "ElevationParts.h"

namespace quorlin {

namespace {

using elevation::TFront;

// Both passes: the fill pass adds the same contours as polygons and nothing else.
void FrontView(const TPass& Pass, const TBeamToGirderColumn& C, double X0, double Y0)
{
    const TFront F(C, X0, Y0, false);
    Sheet& Form = Pass.Form;

    TPath Band;
    Band.Add(X0, Y0);
    Band.Add(X0, Y0 + F.V);
    AddUpperBreak(Band, F.xc, Y0 + F.V);
    Band.Add(F.xf, Y0 + F.V);
    Band.Add(F.xf, Y0);
    AddLowerBreak(Band, F.xc, Y0);
    Band.Add(X0, Y0);
    Pass.Shape(Band, MainColor());

    // The inner wall faces: visible on an I column, hidden inside a hollow one.
    const uint8_t Family = C.Support->Family;
    const uint8_t WallStyle = (Family == 4 || Family == 5) ? 1 : 0;
    Pass.Line(X0 + F.tfc, Y0, X0 + F.tfc, Y0 + F.V, WallStyle);
    Pass.Line(F.xf - F.tfc, Y0, F.xf - F.tfc, Y0 + F.V, WallStyle);
    if (!Pass.Fill) Form.AddRectText(BorderColor(), PartMarkFill, X0 + 2 * F.tfc, Y0 + F.V - 10, "1");

    Pass.Shape(elevation::BeamStub(F), MemberColor());
    elevation::BeamFlangeLines(Pass, C, F);
    elevation::BeamMark(Pass, F);

    elevation::FrontElement(Pass, C, F);
    elevation::FrontCoverPlates(Pass, C, F);
}

} // namespace

void DrawFrontView(Sheet& Form, const TBeamToGirderColumn& C, double X0, double Y0)
{
    FrontView(TPass{Form, false}, C, X0, Y0);
}

void FillFrontView(Sheet& Form, const TBeamToGirderColumn& C, double X0, double Y0)
{
    FrontView(TPass{Form, true}, C, X0, Y0);
}

} // namespace quorlin
