// The side view along the beam: the girder web face-on as a band with break marks at both
// ends, the beam cut in front of the joint in the band's middle with its notches, and the
// connecting element end-on beside the beam web. Web angles are drawn once more right of
// the band, where their support-side bolts are labelled and dimensioned.
#include "GirderParts.h"

namespace strevan {

namespace {

struct TSide
{
    double X, Yp, hc, tfc, hb, bb, tfb, twb, rb, r1b, c1, c2, W, ym, xa, ytg, ytop, ybot;

    TSide(const TBeamToGirderColumn& C, double AX, double Y) : X(AX)
    {
        const TProfile& B = *C.Beam;
        hc = C.Support->Height, tfc = C.Support->FlangeThickness;
        hb = B.Height, bb = B.FlangeWidth, tfb = B.FlangeThickness, twb = B.WebThickness;
        rb = B.RootRadius, r1b = B.ToeRadius;
        // A notch of no length cuts nothing, whatever its depths.
        const bool Cut = C.Notch->GetCutLength() > 1e-11;
        c1 = Cut ? C.Notch->GetTopCut() : 0;
        c2 = Cut ? C.Notch->GetBottomCut() : 0;
        Yp = Y + GirderRaise(C);
        W = SideBandWidth(C);
        ym = Yp + 0.5 * hc;
        xa = X + 0.5 * W;
        ytg = Yp + hc;
        ytop = ytg - C.BeamLevel;
        ybot = ytop - hb;
    }
};

// The rectangle of an angle's or plate's leg seen end-on: top-left, top-right,
// bottom-right, bottom-left, back.
TPath Leg(double x1, double x2, double yb, double yt)
{
    return Rectangle(x1, x2, yt, yb);
}

void Angles(const TPass& Pass, const TBeamToGirderColumn& C, const TSide& S)
{
    Sheet& F = Pass.Form;
    const double tA = C.Angle->FlangeThickness, g = C.SupportLeg(), hw = 0.5 * S.twb;
    const double yt = S.ytop - C.AngleOffset, yb = yt - C.AngleLength;
    const double xd = S.X + S.W + 100 + g;
    const TBoltsGroup* Support = C.AngleSupportWelded ? nullptr : C.AngleSupportBolts.get();
    const double aS = C.AngleSupportWeld ? C.AngleSupportWeld->Throat : 0;
    const bool Welded = C.AngleSupportWelded && C.AngleSupportWeld;
    if (GirderElement(C) == TGirderElement::Angles) {
        // Left angle, in place and detached.
        for (double x : {S.xa, xd}) {
            Pass.Shape(Leg(x - hw - g, x - hw, yb, yt), PlatesColor());
            Pass.Line(x - hw - tA, yt, x - hw - tA, yb);
        }
        if (!Pass.Fill && HasBolts(Support)) {
            const TBoltsGroup& G = *Support;
            const int Rows = G.Rows, Cols = G.Cols;
            for (int i = 0; i < Rows; ++i)
                for (int j = 0; j < Cols; ++j) {
                    const double dx = -hw - g + G.EdgeDistance + j * G.ColumnSpacing;
                    const double y = yt - (G.EndDistance + i * G.RowSpacing);
                    AddBoltEnd(F, G, S.xa + dx, y);
                    AddBoltEnd(F, G, xd + dx, y);
                }
            const double LabelX = xd - hw - g + G.EdgeDistance;
            F.AddLeaderWithText(1, BoltLabel(*G.Bolt), LabelX, yt - (G.EndDistance + (Rows - 1) * G.RowSpacing),
                                LabelX, yb - 37.5);
            AddVerticalChain(F, xd - hw - g - 25, ui::draw2d::RowChain(yt, G, yb));
            AddHorizontalChain(F, yt + 25, ui::draw2d::ColChainFromLeft(xd - hw - g, G, xd - hw));
        } else if (Welded) {
            for (double x : {S.xa, xd}) {
                Pass.Rect(x - hw - g, x - hw, yt, yt + aS, WeldsColor());
                Pass.Rect(x - hw - g, x - hw, yb - aS, yb, WeldsColor());
                Pass.Rect(x - hw - g - aS, x - hw - g, yb, yt, WeldsColor());
            }
            if (!Pass.Fill) F.AddLeaderFillet(0, xd - hw - 0.25 * g, yt + 0.5 * aS, aS);
        }
        if (!C.SingleAngle) {
            for (double x : {S.xa, xd}) {
                Pass.Shape(Leg(x + hw, x + hw + g, yb, yt), PlatesColor());
                Pass.Line(x + hw + tA, yt, x + hw + tA, yb);
            }
            if (!Pass.Fill && HasBolts(Support)) {
                const TBoltsGroup& G = *Support;
                const int Rows = G.Rows, Cols = G.Cols;
                for (int i = 0; i < Rows; ++i)
                    for (int j = 0; j < Cols; ++j) {
                        const double dx = hw + g - G.EdgeDistance - j * G.ColumnSpacing;
                        const double y = yt - (G.EndDistance + i * G.RowSpacing);
                        AddBoltEnd(F, G, S.xa + dx, y);
                        AddBoltEnd(F, G, xd + dx, y);
                    }
                AddVerticalChain(F, xd + hw + g + 37.5, ui::draw2d::RowChain(yt, G, yb));
                AddHorizontalChain(F, yt + 25, ui::draw2d::ColChainFromRight(xd + hw + g, G, xd + hw));
            } else if (Welded) {
                for (double x : {S.xa, xd}) {
                    Pass.Rect(x + hw, x + hw + g, yt, yt + aS, WeldsColor());
                    Pass.Rect(x + hw, x + hw + g, yb - aS, yb, WeldsColor());
                    Pass.Rect(x + hw + g, x + hw + g + aS, yb, yt, WeldsColor());
                }
                if (!Pass.Fill) F.AddLeaderFillet(1, xd + hw + 0.25 * g, yt + 0.5 * aS, aS);
            }
        }
    }
    // The beam-side bolts, one per row (the columns lie behind each other), for any arm.
    if (!Pass.Fill && !C.AngleBeamWelded && HasBolts(C.AngleBeamBolts.get())) {
        const TBoltsGroup& G = *C.AngleBeamBolts;
        const int Rows = G.Rows;
        const double x = C.SingleAngle ? S.xa + hw : S.xa + hw + tA;
        const double Grip = C.SingleAngle ? S.twb + tA : 2 * tA + S.twb;
        for (int i = 0; i < Rows; ++i)
            AddSideBolt(F, G, 0, x, yt - (G.EndDistance + i * G.RowSpacing), Grip);
    }
}

void FinPlates(const TPass& Pass, const TBeamToGirderColumn& C, const TSide& S)
{
    const double tP = C.Plate->Thickness, hP = C.Plate->Height, hw = 0.5 * S.twb;
    const double ytP = S.ytop - C.PlateOffset;
    Pass.Rect(S.xa - hw - tP, S.xa - hw, ytP - hP, ytP, PlatesColor());
    if (!C.SinglePlate) Pass.Rect(S.xa + hw, S.xa + hw + tP, ytP - hP, ytP, PlatesColor());
    if (!Pass.Fill && !C.PlateWelded && HasBolts(C.PlateBolts.get())) {
        const TBoltsGroup& G = *C.PlateBolts;
        const int Rows = G.Rows;
        const double x = C.SinglePlate ? S.xa + hw : S.xa + hw + tP;
        const double Grip = C.SinglePlate ? S.twb + tP : 2 * tP + S.twb;
        for (int i = 0; i < Rows; ++i)
            AddSideBolt(Pass.Form, G, 0, x, ytP - (G.EndDistance + i * G.RowSpacing), Grip);
    }
}

void Stiffener(const TPass& Pass, const TBeamToGirderColumn& C, const TSide& S)
{
    const double tS = C.Stiffener->Thickness, hS = C.Stiffener->Height, hw = 0.5 * S.twb;
    const double Top = S.ytg - S.tfc;
    Pass.Rect(S.xa - hw - tS, S.xa - hw, Top - hS, Top, PlatesColor());
    if (!Pass.Fill && !C.StiffenerWelded && HasBolts(C.StiffenerBolts.get())) {
        const TBoltsGroup& G = *C.StiffenerBolts;
        const int Rows = G.Rows;
        // Rows are measured from the beam's notched top edge.
        for (int i = 0; i < Rows; ++i)
            AddSideBolt(Pass.Form, G, 0, S.xa + hw, S.ytop - S.c1 - (G.EndDistance + i * G.RowSpacing), S.twb + tS);
    }
}

void SideView(bool Fill, Sheet& Form, const TBeamToGirderColumn& C, double X, double Y)
{
    const TPass Pass{Form, Fill};
    const TSide S(C, X, Y);
    Pass.Shape(ui::draw2d::HorizontalBand(X, S.Yp, S.W, S.hc), MainColor());
    // The flanges lie behind the web only for a channel whose web faces the beam.
    const uint8_t Style = IsChannelGirder(C, 1) ? 1 : 0;
    Pass.Line(X, S.Yp + S.tfc, X + S.W, S.Yp + S.tfc, Style);
    Pass.Line(X, S.ytg - S.tfc, X + S.W, S.ytg - S.tfc, Style);
    ui::draw2d::NotchedBeamSection(Pass, MemberColor(), *C.Beam, S.xa, S.ybot, S.c1, S.c2);
    switch (C.ConnectionType) {
    case 0:
        if (C.Plate) FinPlates(Pass, C, S);
        break;
    case 1:
        if (C.Angle) Angles(Pass, C, S);
        break;
    case 2:
        if (C.Stiffener) Stiffener(Pass, C, S);
        break;
    default:
        break;
    }
}

} // namespace

void DrawGirderSideView(Sheet& Form, const TBeamToGirderColumn& C, double X, double Y)
{
    SideView(false, Form, C, X, Y);
}

void FillGirderSideView(Sheet& Form, const TBeamToGirderColumn& C, double X, double Y)
{
    SideView(true, Form, C, X, Y);
}

} // namespace strevan
