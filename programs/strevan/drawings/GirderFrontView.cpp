// The front elevation of the beam-to-girder joint: the girder in section at the left, the
// notched beam running right from its web with a break mark, and the connecting element in
// place and detached right of the break, where its beam-side bolts are labelled and
// dimensioned.
#include "GirderParts.h"

namespace strevan {

namespace {

struct TFront
{
    double X0, Y0, hc, bc, tfc, twc, rc, r1c, hb, tfb, s, c1, c2, lc;
    double xw, xb, ytg, ytop, yc, ybot, E, xe, xd;

    TFront(const TBeamToGirderColumn& C, double X, double Y)
    {
        const TProfile& G = *C.Support;
        hc = G.Height, bc = G.FlangeWidth, tfc = G.FlangeThickness, twc = G.WebThickness;
        rc = G.RootRadius, r1c = G.ToeRadius;
        hb = C.Beam->Height, tfb = C.Beam->FlangeThickness, s = C.Gap;
        c1 = C.Notch->GetTopCut(), c2 = C.Notch->GetBottomCut(), lc = C.Notch->GetCutLength();
        X0 = X;
        Y0 = Y + GirderRaise(C);
        bool Known;
        const double Face = GirderWebFace(C, Known);
        // A girder without a known section puts the beam end at the origin's abscissa.
        xw = Known ? X0 + Face : X0 - s;
        xb = xw + s;
        ytg = Y0 + hc;
        ytop = ytg - C.BeamLevel;
        yc = ytop - 0.5 * hb;
        ybot = ytop - hb;
        E = FrontBeamLength(C);
        xe = xb + E;
        xd = xe + 50;
    }
};

// A beam-side group end-on: each bolt in place immediately followed by its twin on the
// detail. Columns run from the element's free end (FromEnd) or from the beam end.
void BoltPairs(Sheet& S, const TBoltsGroup& G, double InPlace, double Detached, double Top, bool FromEnd)
{
    const int Rows = G.Rows, Cols = G.Cols;
    for (int i = 0; i < Rows; ++i)
        for (int j = 0; j < Cols; ++j) {
            const double dx = FromEnd ? -(G.EdgeDistance + j * G.ColumnSpacing) : G.EdgeDistance + j * G.ColumnSpacing;
            const double y = Top - (G.EndDistance + i * G.RowSpacing);
            AddBoltEnd(S, G, InPlace + dx, y);
            AddBoltEnd(S, G, Detached + dx, y);
        }
}

// The beam-side bolts of a plate or angle L long, counted from its free end, and their
// label on the detail.
void DetailBolts(Sheet& S, const TFront& F, const TBoltsGroup& G, double L, double yt, double LabelY)
{
    BoltPairs(S, G, F.xw + L, F.xd + L, yt, true);
    const double LabelX = F.xd + L - G.EdgeDistance;
    S.AddLeaderWithText(1, BoltLabel(*G.Bolt), LabelX, yt - G.EndDistance, LabelX, LabelY);
}

// The row chain and the column chain of those bolts on the detail.
void DetailChains(Sheet& S, const TFront& F, const TBoltsGroup& G, double L, double yt, double yb)
{
    AddVerticalChain(S, F.xd + L + 37.5, ui::draw2d::RowChain(yt, G, yb));
    AddHorizontalChain(S, yb - 25, ui::draw2d::ColChainFromRight(F.xd + L, G, F.xd));
}

// The three beam-side strips of an element L long (top, bottom, free end) in place, then on
// the detail.
void BeamSideWelds(const TPass& Pass, const TFront& F, double L, double yt, double yb, double a)
{
    const TColor W = WeldsColor();
    for (auto [Start, Web] : {std::pair{F.xb, F.xw}, std::pair{F.xd + F.s, F.xd}}) {
        Pass.Rect(Start, Web + L, yt, yt + a, W);
        Pass.Rect(Start, Web + L, yb - a, yb, W);
        Pass.Rect(Web + L, Web + L + a, yb, yt, W);
    }
}

void Angles(const TPass& Pass, const TBeamToGirderColumn& C, TFront& F)
{
    Sheet& S = Pass.Form;
    const double LA = C.AngleLength, dA = C.AngleOffset, tA = C.Angle->FlangeThickness;
    const double yt = F.ytop - dA, yb = yt - LA;
    // The support-side bolts through the girder web, one per row, need no arm position.
    if (!Pass.Fill && !C.AngleSupportWelded && HasBolts(C.AngleSupportBolts.get())) {
        const TBoltsGroup& G = *C.AngleSupportBolts;
        const int Rows = G.Rows;
        for (int i = 0; i < Rows; ++i)
            AddSideBolt(S, G, 0, F.xw + tA, yt - (G.EndDistance + i * G.RowSpacing), F.twc + tA);
    }
    if (GirderElement(C) == TGirderElement::Angles) {
        const double la = C.BeamLeg();
        Pass.Rect(F.xw, F.xw + la, yb, yt, PlatesColor());
        if (!Pass.Fill)
            S.AddLeaderWithText(1, C.Angle->FindCatalogueName(), F.xw + 0.9 * la, yt - 0.9 * LA, F.xw + 0.9 * la,
                                F.ybot - 37.5);
        Pass.Rect(F.xd, F.xd + la, yb, yt, PlatesColor());
        Pass.Line(F.xd + tA, yt, F.xd + tA, yb);
        if (!C.AngleBeamWelded) {
            if (!Pass.Fill) {
                // The angles' distance from the beam top belongs to the bolted beam side, with or
                // without bolts in the group.
                const TBoltsGroup* G = HasBolts(C.AngleBeamBolts.get()) ? C.AngleBeamBolts.get() : nullptr;
                if (G) DetailBolts(S, F, *G, la, yt, F.yc + 0.5 * (F.hb - dA));
                S.AddDimension(F.xe + 25, F.ytop, F.xe + 25, yt);
                if (G) DetailChains(S, F, *G, la, yt, yb);
            }
        } else if (C.AngleBeamWeld) {
            const double aw = C.AngleBeamWeld->Throat;
            BeamSideWelds(Pass, F, la, yt, yb, aw);
            if (!Pass.Fill) S.AddLeaderFillet(1, F.xd + 0.5 * la, yt + 0.5 * aw, aw);
        }
        F.xd += la + 50;
    }
    // The support-side leg in place.
    Pass.Line(F.xw + tA, yt, F.xw + tA, yb);
}

void FinPlate(const TPass& Pass, const TBeamToGirderColumn& C, TFront& F)
{
    Sheet& S = Pass.Form;
    const double lP = C.Plate->Length, hP = C.Plate->Height, dP = C.PlateOffset;
    const double yt = F.ytop - dP, yb = yt - hP;
    const double ap = C.PlateSupportWeld ? C.PlateSupportWeld->Throat : 0;
    Pass.Rect(F.xw, F.xw + lP, yb, yt, PlatesColor());
    Pass.Rect(F.xw, F.xw + ap, yb, yt, WeldsColor());
    Pass.Rect(F.xd, F.xd + lP, yb, yt, PlatesColor());
    Pass.Rect(F.xd, F.xd + ap, yb, yt, WeldsColor());
    if (!Pass.Fill && C.PlateSupportWeld) {
        if (C.PlateSupportWeld->Kind == 0)
            S.AddLeaderFillet(0, F.xd + 0.5 * ap, yt - 0.25 * hP, ap);
        else if (C.PlateSupportWeld->Kind == 1)
            S.AddLeaderButt(0, F.xd + 0.5 * ap, yt - 0.25 * hP, ap);
    }
    if (!C.PlateWelded) {
        if (!Pass.Fill && HasBolts(C.PlateBolts.get())) {
            DetailBolts(S, F, *C.PlateBolts, lP, yt, F.yc + 0.5 * (F.hb - dP));
            DetailChains(S, F, *C.PlateBolts, lP, yt, yb);
        }
    } else if (C.PlateBeamWeld) {
        const double aw = C.PlateBeamWeld->Throat;
        BeamSideWelds(Pass, F, lP, yt, yb, aw);
        if (!Pass.Fill) S.AddLeaderFillet(1, F.xd + 0.5 * lP, yt + 0.5 * aw, aw);
    }
    F.xd += lP + 50;
}

// The stiffener between the girder flanges, its web-side corners snipped.
TPath StiffenerOutline(double x, double lS, double ys, double ysb, double cS)
{
    TPath P;
    P.Add(x, ys - cS);
    P.Add(x + cS, ys);
    P.Add(x + lS, ys);
    P.Add(x + lS, ysb);
    P.Add(x + cS, ysb);
    P.Add(x, ysb + cS);
    P.Add(x, ys - cS);
    return P;
}

void Stiffener(const TPass& Pass, const TBeamToGirderColumn& C, TFront& F)
{
    Sheet& S = Pass.Form;
    const TStiff& St = *C.Stiffener;
    const double lS = St.Length, hS = St.Height, cS = St.Snip4;
    const double ys = F.ytg - F.tfc, ysb = F.ytg - F.hc + F.tfc;
    // The beam's edges at its notched end.
    const double yn = F.ytop - F.c1, yn2 = F.ybot + F.c2;
    Pass.Shape(StiffenerOutline(F.xw, lS, ys, ysb, cS), PlatesColor());
    Pass.Shape(StiffenerOutline(F.xd, lS, ys, ysb, cS), PlatesColor());
    if (!C.StiffenerWelded) {
        if (!Pass.Fill && HasBolts(C.StiffenerBolts.get())) {
            const TBoltsGroup& G = *C.StiffenerBolts;
            // Counted from the beam end, not from the stiffener's free end.
            BoltPairs(S, G, F.xb, F.xd + F.s, yn, false);
            const double LabelX = F.xd + F.s + G.EdgeDistance;
            S.AddLeaderWithText(1, BoltLabel(*G.Bolt), LabelX, yn - G.EndDistance, LabelX, F.ytg + 25);
            const int Rows = G.Rows, Cols = G.Cols;
            TSpans V{{ys, yn - G.EndDistance}};
            for (int i = 1; i < Rows; ++i)
                V.emplace_back(yn - (G.EndDistance + (i - 1) * G.RowSpacing), yn - (G.EndDistance + i * G.RowSpacing));
            V.emplace_back(yn - (G.EndDistance + (Rows - 1) * G.RowSpacing), ys - hS);
            AddVerticalChain(S, F.xd + lS + 37.5, V);
            const double x0 = F.xd + F.s + G.EdgeDistance;
            TSpans H{{F.xd, x0}};
            for (int j = 1; j < Cols; ++j)
                H.emplace_back(x0 + (j - 1) * G.ColumnSpacing, x0 + j * G.ColumnSpacing);
            AddHorizontalChain(S, yn + 25, H);
        }
    } else if (C.StiffenerWeld) {
        const double aw = C.StiffenerWeld->Throat;
        const TColor W = WeldsColor();
        Pass.Rect(F.xb, F.xw + lS, yn, yn + aw, W);
        Pass.Rect(F.xb - aw, F.xb, yn2, yn, W);
        Pass.Rect(F.xb, F.xw + lS, yn2 - aw, yn2, W);
        const double xs = F.xd + F.s;
        Pass.Rect(xs, F.xd + lS, yn, yn + aw, W);
        if (!Pass.Fill) S.AddLeaderFillet(1, F.xd + 0.5 * lS, yn + 0.5 * aw, aw);
        Pass.Rect(xs - aw, xs, yn2, yn, W);
        Pass.Rect(xs, F.xd + lS, yn2 - aw, yn2, W);
    }
    F.xd += lS + 50;
}

void FrontView(bool Fill, double& X, double& Y, Sheet& Form, const TBeamToGirderColumn& C)
{
    const TPass Pass{Form, Fill};
    TFront F(C, X, Y);
    ui::draw2d::GirderSection(Pass, MainColor(), *C.Support, C.ChannelPosition, F.X0, F.Y0);
    if (!Fill) Form.AddLine(ui::draw2d::AxisGrey, 3, F.xb - 10, F.yc, F.xe + 10, F.yc);
    Pass.Shape(ui::draw2d::NotchedBeamSideOn(F.xb, F.yc, F.hb, F.E, F.lc, F.c1, F.c2), MemberColor());
    if (!Fill) {
        Form.AddRectText(BorderColor(), PartMarkFill, F.xe - 20, F.ytop - F.tfb - 5, "2");
        ui::draw2d::NotchedBeamFlangeLines(Pass, *C.Beam, F.xb, F.yc, F.E, F.lc, F.c1, F.c2);
    }
    switch (C.ConnectionType) {
    case 0:
        if (C.Plate) FinPlate(Pass, C, F);
        break;
    case 1:
        if (C.Angle) Angles(Pass, C, F);
        break;
    case 2:
        if (C.Stiffener) Stiffener(Pass, C, F);
        break;
    default:
        break;
    }
    X = F.xd + 50;
    Y = F.Y0 + F.hc + 100;
}

} // namespace

void DrawGirderFrontView(double& X, double& Y, Sheet& Form, const TBeamToGirderColumn& C)
{
    FrontView(false, X, Y, Form, C);
}

void FillGirderFrontView(double& X, double& Y, Sheet& Form, const TBeamToGirderColumn& C)
{
    FrontView(true, X, Y, Form, C);
}

} // namespace strevan
