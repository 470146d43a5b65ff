#include "PlateViewParts.h"

#include <algorithm>

#include "Canvas.h"
#include "DrawColors.h"
#include "Numbers.h"

namespace lumavet {

using ui::draw2d::HasBolts;

TSizes::TSizes(const TLumavetColumn& C) : Main(*C.MainProfile), Beam(*C.BeamProfile)
{
    hm = Main.Height, bm = Main.FlangeWidth, tfm = Main.FlangeThickness, twm = Main.WebThickness;
    rm = Main.RootRadius, r1m = Main.ToeRadius;
    hb = Beam.Height, bb = Beam.FlangeWidth, tfb = Beam.FlangeThickness, twb = Beam.WebThickness;
    rb = Beam.RootRadius, r1b = Beam.ToeRadius;
    Position = C.ChannelPosition;
    rv = C.Level;
    c1 = C.CutBeam->GetTopCut(), c2 = C.CutBeam->GetBottomCut(), lc = C.CutBeam->GetCutLength();
    tp = C.Plate->Thickness, lp = C.Plate->Length, hp = C.Plate->Height;
    ep1 = C.Ep1, ep2 = C.Ep2;
    const TBoltsGroup& G = *C.Bolts;
    Bolts = HasBolts(&G) ? &G : nullptr;
    n = G.Rows;
    a1 = G.EndDistance, a = G.RowSpacing, w1 = G.ColumnSpacing;
    const TShearWelds& W = *C.ShearWelds;
    aw = W.Aw, af = W.Af, FlangeWelds = W.FlangeWelds;
}

void PlateEdgeOn(const TPass& Pass, const TSizes& S, double X, double Ya)
{
    Pass.Rect(X, X + S.tp, S.PlateBottom(Ya), S.PlateTop(Ya), PlatesColor());
}

void SideBoltRows(Sheet& Form, const TSizes& S, double X, double Ya, double Through)
{
    if (!S.Bolts) return;
    for (int i = 0; i < S.n; ++i)
        ui::draw2d::AddSideBolt(Form, *S.Bolts, 0, X, S.Row(Ya, i), Through + S.tp);
}

void PlanBolts(Sheet& Form, const TSizes& S, double X, double Yb, double Through)
{
    if (!S.Bolts) return;
    ui::draw2d::AddSideBolt(Form, *S.Bolts, 0, X, Yb + 0.5 * S.w1, S.tp + Through);
    ui::draw2d::AddSideBolt(Form, *S.Bolts, 0, X, Yb - 0.5 * S.w1, S.tp + Through);
}

void ElementNumber(Sheet& Form, const char* Number, double X, double Y)
{
    Form.AddRectText(BorderColor(), ui::draw2d::PartMarkFill, X, Y, Number);
}

void Axis(Sheet& Form, double X1, double Y1, double X2, double Y2)
{
    Form.AddLine(ui::draw2d::AxisGrey, ui::draw2d::psDashDot, X1, Y1, X2, Y2);
}

void PartTexts(Sheet& Form, const TSizes& S, const char* Pattern, TColor Color, double X, double Y, double Below)
{
    Form.AddText(Color, Format(Pattern, std::string("1"), S.Main.FindCatalogueName()), X, Y);
    Form.AddText(Color, Format(Pattern, std::string("2"), S.Beam.FindCatalogueName()), X, Y - Below);
}

// ---- The side view -------------------------------------------------------

void SidePlates(const TPass& Pass, const TSizes& S, const TSideFrame& F)
{
    const double yt = S.PlateTop(F.Ya), yb = S.PlateBottom(F.Ya), h = 0.5 * S.lp;
    Pass.Rect(F.Xc - h, F.Xc + h, yb, yt, PlatesColor());
    const double Xd = F.Xdet(S);
    Pass.Rect(Xd - h, Xd + h, yb, yt, PlatesColor());
}

void SideWelds(const TPass& Pass, const TSizes& S, const TSideFrame& F, TFlangeWelds Which)
{
    const double Xc = F.Xc, Ya = F.Ya, hw = 0.5 * S.twb, aw = S.aw;
    // The web welds run between the flanges' roots, or the plate's edges where they lie inside.
    const double v1 = S.tfb + S.rb >= S.ep1 ? 0.5 * S.hb - S.tfb - S.rb : 0.5 * S.hb - S.ep1;
    const double v2 = S.tfb + S.rb >= S.ep2 ? 0.5 * S.hb - S.tfb - S.rb : 0.5 * S.hb - S.ep2;
    const TColor W = WeldsColor();
    Pass.Rect(Xc - hw - aw, Xc - hw, Ya - v2, Ya + v1, W);
    Pass.Rect(Xc + hw, Xc + hw + aw, Ya - v2, Ya + v1, W);
    if (!Pass.Fill) Pass.Form.AddLeaderFillet(1, Xc + 0.5 * (S.twb + aw), Ya, aw);
    if (!S.FlangeWelds) return;
    const double Lw = std::min(S.lp, S.bb), af = S.af, Inner = hw + S.rb;
    // A plate no wider than the web and both root radii leaves no room for a flange weld: its
    // strips would be drawn inside out across the web.
    if (!(0.5 * Lw > Inner)) return;
    if (Which.Top) {
        const double yt = Ya + 0.5 * S.hb - S.tfb;
        Pass.Rect(Xc - 0.5 * Lw, Xc - Inner, yt - af, yt, W);
        Pass.Rect(Xc + Inner, Xc + 0.5 * Lw, yt - af, yt, W);
        if (!Pass.Fill) Pass.Form.AddLeaderFillet(1, Xc + 0.5 * Lw, yt - 0.5 * af, af);
    }
    if (Which.Bottom && S.Beam.Family == 0) {
        const double yl = Ya - 0.5 * S.hb + S.tfb;
        Pass.Rect(Xc - 0.5 * Lw, Xc - Inner, yl, yl + af, W);
        Pass.Rect(Xc + Inner, Xc + 0.5 * Lw, yl, yl + af, W);
        if (!Pass.Fill) Pass.Form.AddLeaderFillet(0, Xc - 0.5 * Lw, yl + 0.5 * af, af);
    }
}

void GapDimensions(Sheet& Form, const TSizes& S, const TSideFrame& F, double Xg, double TopAbove,
                   double BottomAbove)
{
    if (S.ep1 > TopAbove) Form.AddDimension(Xg, F.Ya + 0.5 * S.hb, Xg, S.PlateTop(F.Ya));
    if (S.ep2 > BottomAbove) Form.AddDimension(Xg, S.PlateBottom(F.Ya), Xg, F.Ya - 0.5 * S.hb);
}

void SideHexagons(Sheet& Form, const TSizes& S, const TSideFrame& F)
{
    if (!S.Bolts) return;
    const double h = 0.5 * S.w1, Xd = F.Xdet(S);
    for (int i = 0; i < S.n; ++i) {
        const double y = S.Row(F.Ya, i);
        for (double x : {F.Xc - h, F.Xc + h, Xd - h, Xd + h})
            ui::draw2d::AddBoltEnd(Form, *S.Bolts, x, y);
    }
}

void DetailDimensions(Sheet& Form, const TSizes& S, const TSideFrame& F)
{
    const double Xd = F.Xdet(S), yt = S.PlateTop(F.Ya), yb = S.PlateBottom(F.Ya), h = 0.5 * S.w1, l = 0.5 * S.lp;
    Form.AddDimension(Xd - h, yt + 25, Xd + h, yt + 25);
    Form.AddDimension(Xd - l, yt + 25, Xd - h, yt + 25);
    Form.AddDimension(Xd + h, yt + 25, Xd + l, yt + 25);
    Form.AddDimension(Xd - l, yt + 62.5, Xd + l, yt + 62.5);
    Form.AddDimension(F.xR + 62.5, yt, F.xR + 62.5, yb);
    if (!S.Bolts) return;
    ui::draw2d::AddVerticalChain(Form, Xd + l + 25, ui::draw2d::RowChain(yt, *S.Bolts, yt - S.hp));
    const double xl = Xd - h;
    Form.AddLeaderWithText(1, ui::draw2d::BoltLabel(*S.Bolts->Bolt), xl, S.Row(F.Ya, S.n - 1), xl,
                           yt - S.hp - 37.5);
}

// ---- The column views -----------------------------------------------------

double ColumnLength(const TSizes& S)
{
    return S.hb + 100;
}

double ColumnAxisLevel(const TSizes& S, double Y)
{
    return Y + 50 + 0.5 * S.hb;
}

double ColumnSideWidth(const TSizes& S, double Seen)
{
    return std::max({Seen, S.lp, S.bb});
}

double PlanLift(const TSizes& S, double Across)
{
    const double Widest = std::max(S.bb, S.lp);
    return 0.5 * Across < 0.5 * Widest ? 0.5 * Widest - 0.5 * Across : 0;
}

void BeamSideOn(const TPass& Pass, const TSizes& S, double X0, double Ya, double L)
{
    const double yt = Ya + 0.5 * S.hb, yb = Ya - 0.5 * S.hb, xe = X0 + L;
    TPath P;
    P.Add(X0, yt);
    P.Add(xe, yt);
    ui::draw2d::AddEndBreak(P, xe, Ya);
    P.Add(xe, yb);
    P.Add(X0, yb);
    P.Add(X0, yt);
    Pass.Shape(P, MemberColor());
}

void BeamFlangeLines(const TPass& Pass, const TSizes& S, double X0, double Ya, double L)
{
    ui::draw2d::NotchedBeamFlangeLines(Pass, S.Beam, X0, Ya, L, 0, 0, 0);
}

void BeamFromAbove(const TPass& Pass, const TSizes& S, double X0, double Ya, double L)
{
    if (S.Beam.Family != 0 && S.Beam.Family != 3) return;
    const double h = 0.5 * S.bb, xe = X0 + L, tw = S.twb;
    TPath P;
    P.Add(X0, Ya - h);
    P.Add(X0, Ya + h);
    P.Add(xe, Ya + h);
    ui::draw2d::AddEndBreak(P, xe, Ya);
    P.Add(xe, Ya - h);
    P.Add(X0, Ya - h);
    P.Add(X0, Ya - h);
    Pass.Shape(P, MemberColor());
    Pass.Line(X0, Ya - 0.5 * tw, xe - 0.5 * tw, Ya - 0.5 * tw, 1);
    Pass.Line(X0, Ya + 0.5 * tw, xe + 0.5 * tw, Ya + 0.5 * tw, 1);
}

void ColumnSideParts(const TPass& Pass, const TSizes& S, const TSideFrame& F, double TopAbove, double BottomAbove,
                     bool ParallelFill)
{
    Sheet& Form = Pass.Form;
    SidePlates(Pass, S, F);
    const double x0 = F.Xc - 0.5 * S.bb, y0 = F.Ya - 0.5 * S.hb;
    if (S.Beam.Family == 0) {
        const bool Tapered = ui::draw2d::IsTaperedSeries(S.Beam) && !(Pass.Fill && ParallelFill);
        ui::draw2d::ISection(Pass, MemberColor(), Tapered, x0, y0, S.hb, S.bb, S.tfb, S.tfb, S.twb, S.rb, S.r1b);
    } else if (S.Beam.Family == 3)
        ui::draw2d::TSection(Pass, MemberColor(), false, x0, y0, S.hb, S.bb, S.tfb, S.twb, S.rb, S.r1b);
    if (!Pass.Fill) GapDimensions(Form, S, F, F.Xc - 0.5 * S.lp - 50, TopAbove, BottomAbove);
    SideWelds(Pass, S, F, {S.ep1 < S.tfb, S.ep2 < S.tfb});
    if (!Pass.Fill) {
        SideHexagons(Form, S, F);
        DetailDimensions(Form, S, F);
    }
}

} // namespace lumavet
