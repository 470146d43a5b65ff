// The three views of a beam whose end plate is bolted to the flange of a column: the front
// view with the column side-on and the beam running off its flange, the side view looking
// along the beam at the flange with the web behind it, and the plan with the column in
// section. The beam's end is drawn without its notch.
#include <algorithm>

#include "PlateViewParts.h"

namespace lumavet {

namespace {

void FrontView(const TPass& Pass, double& X, double& Y, const TSizes& S)
{
    Sheet& Form = Pass.Form;
    const double L = ColumnLength(S);
    Pass.Shape(ui::draw2d::VerticalBand(X, Y, S.hm, L), MainColor());
    Pass.Line(X + S.tfm, Y, X + S.tfm, Y + L);
    Pass.Line(X + S.hm - S.tfm, Y, X + S.hm - S.tfm, Y + L);
    if (!Pass.Fill) {
        Axis(Form, X + 0.5 * S.hm, Y - 50, X + 0.5 * S.hm, Y + S.hb + 150);
        ElementNumber(Form, "1", X + 2 * S.tfm, Y + S.hb + 95);
    }
    X += S.hm;
    Y = ColumnAxisLevel(S, Y);
    const double Ya = Y, x0 = X + S.tp;
    PlateEdgeOn(Pass, S, X, Ya);
    BeamSideOn(Pass, S, x0, Ya, 100);
    BeamFlangeLines(Pass, S, x0, Ya, 100);
    if (!Pass.Fill) {
        ElementNumber(Form, "2", x0 + 50, Ya + 0.5 * S.hb - S.tfb - 5);
        Axis(Form, X - 0.5 * S.hm - 50, Ya, x0 + 150, Ya);
        SideBoltRows(Form, S, x0, Ya, S.tfm);
    }
}

void SideView(const TPass& Pass, double& X, double& Y, const TSizes& S)
{
    const double W = ColumnSideWidth(S, S.bm), L = ColumnLength(S);
    if (S.bm < W) X += 0.5 * (W - S.bm);
    Pass.Shape(ui::draw2d::VerticalBand(X, Y, S.bm, L), MainColor());
    // The web behind the flange.
    ui::draw2d::WebFacesInBand(Pass, X + 0.5 * S.bm, S.twm, Y, L, 1);
    X += 0.5 * S.bm;
    Y = ColumnAxisLevel(S, Y);
    ColumnSideParts(Pass, S, TSideFrame{X, Y, X + 0.5 * W}, 1e-8, 1e-9, false);
}

void SectionH(const TPass& Pass, const TSizes& S, double X, double Y)
{
    Sheet& F = Pass.Form;
    const TColor Col = Pass.Colour(MainColor());
    if (ui::draw2d::IsTaperedSeries(S.Main))
        Pass.Fill ? F.FillITaperedH(Col, X, Y, S.hm, S.bm, S.tfm, S.twm, S.rm, S.r1m)
                  : F.DrawITaperedH(Col, X, Y, S.hm, S.bm, S.tfm, S.twm, S.rm, S.r1m);
    else
        Pass.Fill ? F.FillISectionH(Col, X, Y, S.hm, S.bm, S.tfm, S.twm, S.rm)
                  : F.DrawISectionH(Col, X, Y, S.hm, S.bm, S.tfm, S.twm, S.rm);
}

void PlanView(const TPass& Pass, double& X, double& Y, const TSizes& S)
{
    Y += PlanLift(S, S.bm);
    SectionH(Pass, S, X, Y);
    X += S.hm + S.tp;
    Y += 0.5 * S.bm;
    BeamFromAbove(Pass, S, X, Y, 100);
    X -= S.tp;
    Pass.Rect(X, X + S.tp, Y - 0.5 * S.lp, Y + 0.5 * S.lp, PlatesColor());
    if (!Pass.Fill) {
        PlanBolts(Pass.Form, S, X + S.tp, Y, S.tfm);
        PartTexts(Pass.Form, S, "%s - %s", BorderColor(), X + 200, Y, 40);
    }
}

} // namespace

void DrawFlangeFrontView(double& X, double& Y, Sheet& Form, const TLumavetColumn& C)
{
    FrontView(TPass{Form, false}, X, Y, TSizes(C));
}

void FillFlangeFrontView(double& X, double& Y, Sheet& Form, const TLumavetColumn& C)
{
    FrontView(TPass{Form, true}, X, Y, TSizes(C));
}

void DrawFlangeSideView(double& X, double& Y, Sheet& Form, const TLumavetColumn& C)
{
    SideView(TPass{Form, false}, X, Y, TSizes(C));
}

void FillFlangeSideView(double& X, double& Y, Sheet& Form, const TLumavetColumn& C)
{
    SideView(TPass{Form, true}, X, Y, TSizes(C));
}

void DrawFlangePlanView(double& X, double& Y, Sheet& Form, const TLumavetColumn& C)
{
    PlanView(TPass{Form, false}, X, Y, TSizes(C));
}

void FillFlangePlanView(double& X, double& Y, Sheet& Form, const TLumavetColumn& C)
{
    PlanView(TPass{Form, true}, X, Y, TSizes(C));
}

} // namespace lumavet
