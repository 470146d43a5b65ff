// The side view of a beam on a column flange, seen along the beam: the column flange
// face-on, the beam in section, the angles' support legs (or the fin plates edge-on), the
// cover plates end-on, and a detached detail of the angles with their support-side bolts,
// welds, label and dimensions.
#include <algorithm>

#include "DrawConnection.h"
#include "Numbers.h"

namespace quorlin {

namespace {

struct TSide
{
    double X0, Y0, bc, bb, hb, tfb, twb, twc, Ls, W, xl, xm, V, yb, yt, yu, ya, yp, xd, wl, wr;
    double tu = 0, tl = 0;

    TSide(const TBeamToGirderColumn& C, double AX0, double AY0) : X0(AX0), Y0(AY0)
    {
        bc = C.Support->FlangeWidth;
        twc = C.Support->WebThickness;
        bb = C.Beam->FlangeWidth;
        hb = C.Beam->Height;
        tfb = C.Beam->FlangeThickness;
        twb = C.Beam->WebThickness;
        Ls = SupportLegOf(C);
        // The connection's half-width beside the web: the angles' leg or the plate.
        const double R = IsAngleType(C) ? Ls : (IsPlateType(C) && C.Plate ? C.Plate->Thickness : 0);
        W = 0.5 * bc - std::max(0.5 * twb + R, 0.5 * bb);
        // A connection wider than the column flange moves the view right.
        xl = W < 0 ? X0 - W : X0;
        xm = xl + 0.5 * bc;
        V = BandHeight(C);
        if (HasCoverPlates(C)) {
            tu = C.UpperCoverPlate->Thickness;
            tl = C.LowerCoverPlate->Thickness;
        }
        yb = Y0 + 50 + 0.5 * hb + tl;
        yt = yb + 0.5 * hb;
        yu = yb - 0.5 * hb;
        ya = yt - C.AngleOffset;
        yp = yt - C.PlateOffset;
        const double K = C.AngleArm == 1 ? 50 : 100;
        const double E =
            C.SingleAngle ? std::max(0.5 * bc, 0.5 * bb) : std::max({0.5 * bc, 0.5 * bb, 0.5 * twb + Ls});
        xd = xm + K + E + Ls;
        wl = xm - 0.5 * twb;
        wr = xm + 0.5 * twb;
    }
};

void BeamSection(const TPass& P, const TBeamToGirderColumn& C, const TSide& S)
{
    const TProfile& B = *C.Beam;
    const TColor Col = P.Fill ? MemberColor() : BorderColor();
    Sheet& F = P.Form;
    const double x = S.xm - 0.5 * S.bb;
    switch (B.Family) {
    case 0:
        if (B.Series == 0 || B.Series == 1)
            P.Fill
                ? F.FillITaperedV(Col, x, S.yu, S.hb, S.bb, S.tfb, S.tfb, S.twb, B.RootRadius, B.ToeRadius)
                : F.DrawITaperedV(Col, x, S.yu, S.hb, S.bb, S.tfb, S.tfb, S.twb, B.RootRadius, B.ToeRadius);
        else
            P.Fill ? F.FillISectionV(Col, x, S.yu, S.hb, S.bb, S.tfb, S.tfb, S.twb, B.RootRadius)
                   : F.DrawISectionV(Col, x, S.yu, S.hb, S.bb, S.tfb, S.tfb, S.twb, B.RootRadius);
        break;
    case 1: // the channel's web straddles the centre line
    {
        const double xc = S.xm - S.bb + 0.5 * S.twb;
        P.Fill ? F.FillChannelSection(Col, xc, S.yu, S.hb, S.bb, S.tfb, S.twb, B.RootRadius, B.ToeRadius)
               : F.DrawChannelSection(Col, xc, S.yu, S.hb, S.bb, S.tfb, S.twb, B.RootRadius, B.ToeRadius);
        break;
    }
    case 3:
        P.Fill ? F.FillTSection(Col, x, S.yu, S.hb, S.bb, S.tfb, S.twb, B.RootRadius, B.ToeRadius)
               : F.DrawTSection(Col, x, S.yu, S.hb, S.bb, S.tfb, S.twb, B.RootRadius, B.ToeRadius);
        break;
    default:
        break;
    }
}

// One angle's support leg face-on, in place and on the detail. Left: the leg lies left of
// the web face Face (the toe at Face - Ls); right: right of it.
void Angle(const TPass& P, const TBeamToGirderColumn& C, const TSide& S, bool Left)
{
    Sheet& F = P.Form;
    const double ta = C.Angle->FlangeThickness, la = C.AngleLength, Ls = S.Ls, ya = S.ya;
    const double Sign = Left ? -1 : 1;
    const double Face = Left ? S.wl : S.wr, FaceD = S.xd + Sign * 0.5 * S.twb;
    for (double Fc : {Face, FaceD}) {
        P.Rect(std::min(Fc, Fc + Sign * Ls), std::max(Fc, Fc + Sign * Ls), ya - la, ya, PlatesColor());
        P.Line(Fc + Sign * ta, ya, Fc + Sign * ta, ya - la);
    }
    if (!C.AngleSupportWelded) {
        if (P.Fill || !HasBolts(C.AngleSupportBolts.get())) return;
        const TBoltsGroup& G = *C.AngleSupportBolts;
        const int Rows = G.Rows, Cols = G.Cols;
        // Columns counted from the toe inwards.
        for (double Fc : {Face, FaceD})
            for (int i = 0; i < Rows; ++i)
                for (int j = 0; j < Cols; ++j)
                    AddBoltEnd(F, G, Fc + Sign * Ls - Sign * (G.EdgeDistance + j * G.ColumnSpacing),
                               ya - (G.EndDistance + i * G.RowSpacing));
        const double ToeD = FaceD + Sign * Ls;
        if (Left) {
            const double x = ToeD + G.EdgeDistance;
            F.AddLeaderWithText(1, BoltLabel(*G.Bolt), x, ya - (G.EndDistance + (Rows - 1) * G.RowSpacing), x,
                                ya - la - 37.5);
            AddVerticalChain(F, ToeD - 25, RowChain(ya, G, ya - la));
            AddHorizontalChain(F, ya + 25, ColChainFromLeft(ToeD, G, FaceD));
        } else {
            AddVerticalChain(F, ToeD + 37.5, RowChain(ya, G, ya - la));
            AddHorizontalChain(F, ya + 25, ColChainFromRight(ToeD, G, FaceD));
        }
    } else if (C.AngleSupportWeld) {
        const double a = C.AngleSupportWeld->Throat;
        for (double Fc : {Face, FaceD}) {
            const double x1 = std::min(Fc, Fc + Sign * Ls), x2 = std::max(Fc, Fc + Sign * Ls);
            const double Toe = Fc + Sign * Ls;
            P.Rect(x1, x2, ya, ya + a, WeldsColor());
            P.Rect(x1, x2, ya - la - a, ya - la, WeldsColor());
            P.Rect(std::min(Toe, Toe + Sign * a), std::max(Toe, Toe + Sign * a), ya - la, ya, WeldsColor());
        }
        if (!P.Fill) F.AddLeaderFillet(Left ? 0 : 1, FaceD + Sign * 0.25 * Ls, ya + 0.5 * a, a);
    }
}

void SideView(const TPass& P, const TBeamToGirderColumn& C, double X0, double Y0)
{
    const TSide S(C, X0, Y0);
    Sheet& F = P.Form;
    const double V = S.V;

    TPath Band;
    Band.Add(S.xl, Y0);
    Band.Add(S.xl, Y0 + V);
    AddUpperBreak(Band, S.xm, Y0 + V);
    Band.Add(S.xl + S.bc, Y0 + V);
    Band.Add(S.xl + S.bc, Y0);
    AddLowerBreak(Band, S.xm, Y0);
    Band.Add(S.xl, Y0);
    P.Shape(Band, MainColor());

    // Hidden faces of the column's web (ending on the break diagonals) or walls.
    const uint8_t Family = C.Support->Family;
    if (Family == 0) {
        P.Line(S.xm - 0.5 * S.twc, Y0 + 0.5 * S.twc, S.xm - 0.5 * S.twc, Y0 + V + 0.5 * S.twc, 1);
        P.Line(S.xm + 0.5 * S.twc, Y0 - 0.5 * S.twc, S.xm + 0.5 * S.twc, Y0 + V - 0.5 * S.twc, 1);
    } else if (Family == 4 || Family == 5) {
        P.Line(S.xl + S.twc, Y0, S.xl + S.twc, Y0 + V, 1);
        P.Line(S.xl + S.bc - S.twc, Y0, S.xl + S.bc - S.twc, Y0 + V, 1);
    }
    if (!P.Fill) {
        F.AddText(TextsColor(), Format("%s - %s", "1", C.Support->FindCatalogueName()), S.xl,
                  S.yb + 0.5 * V + 100);
        F.AddText(TextsColor(), Format("%s - %s", "2", C.Beam->FindCatalogueName()), S.xl,
                  S.yb + 0.5 * V + 50);
    }
    BeamSection(P, C, S);

    if (HasAngleLayout(C)) {
        Angle(P, C, S, true);
        if (!C.SingleAngle) Angle(P, C, S, false);
    } else if (IsPlateType(C) && C.Plate) {
        const double tp = C.Plate->Thickness, hp = C.Plate->Height;
        P.Rect(S.wl - tp, S.wl, S.yp - hp, S.yp, PlatesColor());
        if (!C.SinglePlate) P.Rect(S.wr, S.wr + tp, S.yp - hp, S.yp, PlatesColor());
        if (!P.Fill && !C.PlateWelded && HasBolts(C.PlateBolts.get())) {
            const TBoltsGroup& G = *C.PlateBolts;
            for (int i = 0; i < G.Rows; ++i)
                AddSideBolt(F, G, 0, C.SinglePlate ? S.wr : S.wr + tp,
                            S.yp - (G.EndDistance + i * G.RowSpacing),
                            C.SinglePlate ? S.twb + tp : 2 * tp + S.twb);
        }
    }
    // The beam-side angle bolts need no arm position.
    if (!P.Fill && IsAngleType(C) && C.Angle && !C.AngleBeamWelded && HasBolts(C.AngleBeamBolts.get())) {
        const TBoltsGroup& G = *C.AngleBeamBolts;
        const double ta = C.Angle->FlangeThickness;
        for (int i = 0; i < G.Rows; ++i)
            AddSideBolt(F, G, 0, C.SingleAngle ? S.wr : S.wr + ta, S.ya - (G.EndDistance + i * G.RowSpacing),
                        C.SingleAngle ? S.twb + ta : 2 * ta + S.twb);
    }

    if (HasCoverPlates(C)) {
        const double hu = C.UpperCoverPlate->Height, hl = C.LowerCoverPlate->Height;
        P.Rect(S.xm - 0.5 * hu, S.xm + 0.5 * hu, S.yt, S.yt + S.tu, PlatesColor());
        if (!P.Fill && !C.UpperCoverWelded && HasBolts(C.UpperCoverBolts.get())) {
            const TBoltsGroup& G = *C.UpperCoverBolts;
            for (int j = 0; j < G.Cols; ++j) {
                const double dx = 0.5 * G.EdgeDistance + j * G.ColumnSpacing;
                AddSideBolt(F, G, 1, S.xm - dx, S.yt + S.tu, S.tfb + S.tu);
                AddSideBolt(F, G, 1, S.xm + dx, S.yt + S.tu, S.tfb + S.tu);
            }
        }
        P.Rect(S.xm - 0.5 * hl, S.xm + 0.5 * hl, S.yu - S.tl, S.yu, PlatesColor());
        if (!P.Fill && !C.LowerCoverWelded && HasBolts(C.LowerCoverBolts.get())) {
            const TBoltsGroup& G = *C.LowerCoverBolts;
            for (int j = 0; j < G.Cols; ++j) {
                const double dx = 0.5 * G.EdgeDistance + j * G.ColumnSpacing;
                AddSideBolt(F, G, 2, S.xm - dx, S.yu - S.tl, S.tfb + S.tl);
                AddSideBolt(F, G, 2, S.xm + dx, S.yu - S.tl, S.tfb + S.tl);
            }
        }
    }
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
