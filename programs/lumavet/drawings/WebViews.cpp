// The three views of a beam whose end plate is bolted to the web of a column, the beam
// coming in between the flanges: the front view with the column seen at its flange, the side
// view looking along the beam at the web, and the plan with the column in section. The
// beam's end is drawn without its notch.
#include <algorithm>

#include "PlateViewParts.h"

namespace lumavet {

namespace {

void FrontView(const TPass& Pass, double& X, double& Y, const TSizes& S)
{
    Sheet& Form = Pass.Form;
    const double L = ColumnLength(S);
    Pass.Shape(ui::draw2d::VerticalBand(X, Y, S.bm, L), MainColor());
    if (!Pass.Fill) ElementNumber(Form, "1", X + 5, Y + S.hb + 95);
    // The web's faces show between the flanges.
    ui::draw2d::WebFacesInBand(Pass, X + 0.5 * S.bm, S.twm, Y, L, 0);
    X += 0.5 * (S.bm + S.twm);
    Y = ColumnAxisLevel(S, Y);
    // The beam reaches 50 beyond the flanges' edges.
    const double Ya = Y, x0 = X + S.tp, Lb = 0.5 * (S.bm - S.twm) - S.tp + 50;
    PlateEdgeOn(Pass, S, X, Ya);
    BeamSideOn(Pass, S, x0, Ya, Lb);
    if (!Pass.Fill) ElementNumber(Form, "2", x0 + 0.5 * S.bm + 12.5, Ya + 0.5 * S.hb - S.tfb - 5);
    BeamFlangeLines(Pass, S, x0, Ya, Lb);
    if (!Pass.Fill) SideBoltRows(Form, S, x0, Ya, S.twm);
}

void SideView(const TPass& Pass, double& X, double& Y, const TSizes& S)
{
    const double W = ColumnSideWidth(S, S.hm), L = ColumnLength(S);
    X += 0.5 * S.twm + S.tp;
    if (S.hm < W) X += 0.5 * (W - S.hm);
    Pass.Shape(ui::draw2d::VerticalBand(X, Y, S.hm, L), MainColor());
    Pass.Line(X + S.tfm, Y, X + S.tfm, Y + L);
    Pass.Line(X + S.hm - S.tfm, Y, X + S.hm - S.tfm, Y + L);
    X += 0.5 * S.hm;
    Y = ColumnAxisLevel(S, Y);
    // A tapered beam is outlined tapered but filled with parallel flanges, as this view has
    // always filled it.
    ColumnSideParts(Pass, S, TSideFrame{X, Y, X + 0.5 * W}, 1e-10, 1e-9, true);
}

void PlanView(const TPass& Pass, double& X, double& Y, const TSizes& S)
{
    Y += PlanLift(S, S.hm);
    // Parallel flanges for every series, as the plan has always drawn the column.
    ui::draw2d::ISection(Pass, MainColor(), false, X, Y, S.hm, S.bm, S.tfm, S.tfm, S.twm, S.rm, S.r1m);
    X += 0.5 * (S.bm + S.twm) + S.tp;
    Y += 0.5 * S.hm;
    BeamFromAbove(Pass, S, X, Y, 0.5 * S.bm + 50);
    X -= S.tp;
    Pass.Rect(X, X + S.tp, Y - 0.5 * S.lp, Y + 0.5 * S.lp, PlatesColor());
    if (!Pass.Fill) {
        PlanBolts(Pass.Form, S, X + S.tp, Y, S.twm);
        PartTexts(Pass.Form, S, "%s  - %s", ui::draw2d::TextsColor(), X + S.bm + 100, Y, 50);
    }
}

} // namespace

void DrawWebFrontView(double& X, double& Y, Sheet& Form, const TLumavetColumn& C)
{
    FrontView(TPass{Form, false}, X, Y, TSizes(C));
}

void FillWebFrontView(double& X, double& Y, Sheet& Form, const TLumavetColumn& C)
{
    FrontView(TPass{Form, true}, X, Y, TSizes(C));
}

void DrawWebSideView(double& X, double& Y, Sheet& Form, const TLumavetColumn& C)
{
    SideView(TPass{Form, false}, X, Y, TSizes(C));
}

void FillWebSideView(double& X, double& Y, Sheet& Form, const TLumavetColumn& C)
{
    SideView(TPass{Form, true}, X, Y, TSizes(C));
}

void DrawWebPlanView(double& X, double& Y, Sheet& Form, const TLumavetColumn& C)
{
    PlanView(TPass{Form, false}, X, Y, TSizes(C));
}

void FillWebPlanView(double& X, double& Y, Sheet& Form, const TLumavetColumn& C)
{
    PlanView(TPass{Form, true}, X, Y, TSizes(C));
}

} // namespace lumavet
