// The three views of a beam whose end plate is bolted to a girder web: the front view with
// the girder in section and the notched beam side-on, the side view looking along the beam
// at the girder with the beam cut at its notch, and the plan from above. The girder is an I
// section or a channel in either position, the beam an I, a T or a channel.
#include <algorithm>

#include "PlateViewParts.h"

namespace lumavet {

using ui::draw2d::GirderSection;
using ui::draw2d::GirderWebFace;

namespace {

// From the girder section's left edge to the plate's outer face, where the beam ends. A
// girder of another family leaves the cursor where it is, unless AnyFamily: then only the
// plate is stepped over.
double PlateFace(const TSizes& S, bool AnyFamily = false)
{
    bool Known;
    const double Face = GirderWebFace(S.Main, S.Position, Known);
    return Known || AnyFamily ? Face + S.tp : 0;
}

// The beam axis above the girder's bottom edge Y.
double AxisLevel(const TSizes& S, double Y)
{
    return Y + S.hm - S.rv - 0.5 * S.hb;
}

// The drawn beam length of the front view, from the plate's outer face.
double FrontLength(const TSizes& S)
{
    return std::max(S.lc + 50, 0.5 * (S.bm - S.twm) - S.tp + 50);
}

// The length of the top notch seen from above: nothing without a top notch.
double PlanNotch(const TSizes& S)
{
    return S.c1 > 1e-13 ? S.lc : 0;
}

double PlanLength(const TSizes& S)
{
    return std::max(PlanNotch(S) + 50, 0.5 * (S.bm - S.twm) - S.tp + 50);
}

// The girder length of the side and plan views.
double GirderLength(const TSizes& S)
{
    return std::max(S.lp + 100, S.bb + 100);
}

void FrontView(const TPass& Pass, double& X, double& Y, const TSizes& S)
{
    Sheet& Form = Pass.Form;
    GirderSection(Pass, MainColor(), S.Main, S.Position, X, Y);
    X += PlateFace(S);
    Y = AxisLevel(S, Y);
    const double Ya = Y, L = FrontLength(S);
    if (!Pass.Fill) Axis(Form, X - 10, Ya, X + L + 10, Ya);
    Pass.Shape(ui::draw2d::NotchedBeamSideOn(X, Ya, S.hb, L, S.lc, S.c1, S.c2), MemberColor());
    if (!Pass.Fill) {
        ElementNumber(Form, "2", X + S.lc + 12.5, Ya + 0.5 * S.hb - S.tfb - 5);
        ui::draw2d::NotchedBeamFlangeLines(Pass, S.Beam, X, Ya, L, S.lc, S.c1, S.c2);
    }
    X -= S.tp;
    PlateEdgeOn(Pass, S, X, Ya);
    if (!Pass.Fill) SideBoltRows(Form, S, X + S.tp, Ya, S.twm);
}

// The side view's origin (X0, Y) lifted when the beam reaches below the girder, so that the
// lower of the two bottoms lies at the origin's y.
void SideView(const TPass& Pass, double& X, double& Y, const TSizes& S)
{
    Sheet& Form = Pass.Form;
    const double X0 = X, g = S.hm - S.rv - S.hb;
    if (g < 0) Y -= g;
    const double Lg = GirderLength(S);
    Pass.Shape(ui::draw2d::HorizontalBand(X0, Y, Lg, S.hm), MainColor());
    // The flanges of a channel turned away from the beam lie behind its web.
    const uint8_t Style = S.Main.Family == 1 && S.Position == 1 ? 1 : 0;
    Pass.Line(X0, Y + S.tfm, X0 + Lg, Y + S.tfm, Style);
    Pass.Line(X0, Y + S.hm - S.tfm, X0 + Lg, Y + S.hm - S.tfm, Style);
    X = X0 + 0.5 * Lg;
    Y = AxisLevel(S, Y);
    const TSideFrame F{X, Y, X0 + Lg};
    SidePlates(Pass, S, F);
    // A notch of no length cuts nothing, whatever its depths.
    const bool Cut = S.lc > 1e-11;
    const double c1 = Cut ? S.c1 : 0, c2 = Cut ? S.c2 : 0;
    ui::draw2d::NotchedBeamSection(Pass, MemberColor(), S.Beam, F.Xc, F.Ya - 0.5 * S.hb, c1, c2);
    if (!Pass.Fill) GapDimensions(Form, S, F, X0 - 37.5, 1e-8, 1e-8);
    SideWelds(Pass, S, F, {c1 < S.tfb && S.ep1 < S.tfb, c2 < S.tfb && S.ep2 < S.tfb});
    if (!Pass.Fill) {
        SideHexagons(Form, S, F);
        DetailDimensions(Form, S, F);
    }
}

void PlanView(const TPass& Pass, double& X, double& Y, const TSizes& S)
{
    Sheet& Form = Pass.Form;
    const double Lg = GirderLength(S);
    Pass.Shape(ui::draw2d::VerticalBand(X, Y, S.bm, Lg), MainColor());
    if (!Pass.Fill) ElementNumber(Form, "1", X + 5, Y + Lg - 5);
    ui::draw2d::GirderWebFromAbove(Pass, S.Main, S.Position, X, Y, Lg);
    // The fill pass steps over the plate whatever the girder, as the plan has always done;
    // for a girder of no known family the outline pass does not.
    X += PlateFace(S, Pass.Fill);
    Y += std::max(0.5 * S.lp + 50, 0.5 * S.bb + 50);
    const double Lv = PlanLength(S);
    ui::draw2d::NotchedBeamFromAbove(Pass, MemberColor(), S.Beam, X, Y, Lv, PlanNotch(S));
    X -= S.tp;
    Pass.Rect(X, X + S.tp, Y - 0.5 * S.lp, Y + 0.5 * S.lp, PlatesColor());
    if (!Pass.Fill) {
        PlanBolts(Form, S, X + S.tp, Y, S.twm);
        PartTexts(Form, S, "%s - %s", BorderColor(), X + Lv + 100, Y, 40);
    }
}

} // namespace

void DrawGirderFrontView(double& X, double& Y, Sheet& Form, const TLumavetColumn& C)
{
    FrontView(TPass{Form, false}, X, Y, TSizes(C));
}

void FillGirderFrontView(double& X, double& Y, Sheet& Form, const TLumavetColumn& C)
{
    FrontView(TPass{Form, true}, X, Y, TSizes(C));
}

void DrawGirderSideView(double& X, double& Y, Sheet& Form, const TLumavetColumn& C)
{
    SideView(TPass{Form, false}, X, Y, TSizes(C));
}

void FillGirderSideView(double& X, double& Y, Sheet& Form, const TLumavetColumn& C)
{
    SideView(TPass{Form, true}, X, Y, TSizes(C));
}

void DrawGirderPlanView(double& X, double& Y, Sheet& Form, const TLumavetColumn& C)
{
    PlanView(TPass{Form, false}, X, Y, TSizes(C));
}

void FillGirderPlanView(double& X, double& Y, Sheet& Form, const TLumavetColumn& C)
{
    PlanView(TPass{Form, true}, X, Y, TSizes(C));
}

} // namespace lumavet
