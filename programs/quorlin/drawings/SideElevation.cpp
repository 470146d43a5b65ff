// The beam section, the connecting element with its support-side detail and the cover
// plates of a side view, drawn about the beam axis xm of either joint. The joints differ in
// the band the view is measured against (the flange width, or the column depth on the web
// joint), in where the angle detail lies and in the web joint never using the tapered
// section helper.
#include <algorithm>

#include "ElevationParts.h"
#include "Numbers.h"

namespace quorlin::elevation {

TSide::TSide(const TBeamToGirderColumn& C, double AX0, double AY0, bool AWeb) : Web(AWeb), X0(AX0), Y0(AY0)
{
    bc = C.Support->FlangeWidth;
    hc = C.Support->Height;
    tfc = C.Support->FlangeThickness;
    twc = C.Support->WebThickness;
    Width = Web ? hc : bc;
    bb = C.Beam->FlangeWidth;
    hb = C.Beam->Height;
    tfb = C.Beam->FlangeThickness;
    twb = C.Beam->WebThickness;
    Ls = SupportLegOf(C);
    // The connection's half-width beside the web: the angles' leg or the plate.
    const double R = IsAngleType(C) ? Ls : (IsPlateType(C) && C.Plate ? C.Plate->Thickness : 0);
    W = 0.5 * Width - std::max(0.5 * twb + R, 0.5 * bb);
    // A connection wider than the band moves the view right.
    xl = W < 0 ? X0 - W : X0;
    xm = xl + 0.5 * Width;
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
    const double E = C.SingleAngle ? std::max(0.5 * Width, 0.5 * bb)
                                   : std::max({0.5 * Width, 0.5 * bb, 0.5 * twb + Ls});
    if (Web) {
        // The detail's left toe lies 100 + E right of the centre line, whatever the arm.
        xd = xm + 100 + E + Ls + 0.5 * twb;
    } else {
        const double K = C.AngleArm == 1 ? 50 : 100;
        xd = xm + K + E + Ls;
    }
    wl = xm - 0.5 * twb;
    wr = xm + 0.5 * twb;
}

TPath SideBand(const TSide& S)
{
    TPath Band;
    Band.Add(S.xl, S.Y0);
    Band.Add(S.xl, S.Y0 + S.V);
    AddUpperBreak(Band, S.xm, S.Y0 + S.V);
    Band.Add(S.xl + S.Width, S.Y0 + S.V);
    Band.Add(S.xl + S.Width, S.Y0);
    AddLowerBreak(Band, S.xm, S.Y0);
    Band.Add(S.xl, S.Y0);
    return Band;
}

void SideMarks(const TPass& P, const TBeamToGirderColumn& C, const TSide& S)
{
    if (P.Fill) return;
    P.Form.AddText(TextsColor(), Format("%s - %s", "1", C.Support->FindCatalogueName()), S.xl,
                   S.yb + 0.5 * S.V + 100);
    P.Form.AddText(TextsColor(), Format("%s - %s", "2", C.Beam->FindCatalogueName()), S.xl,
                   S.yb + 0.5 * S.V + 50);
}

void SideBeamSection(const TPass& P, const TBeamToGirderColumn& C, const TSide& S)
{
    const TProfile& B = *C.Beam;
    const double x = S.xm - 0.5 * S.bb;
    switch (B.Family) {
    case 0:
        ISection(P, MemberColor(), !S.Web && IsTaperedSeries(B), x, S.yu, S.hb, S.bb, S.tfb, S.tfb, S.twb, B.RootRadius,
                 B.ToeRadius);
        break;
    case 1: // the channel's web straddles the centre line
        ChannelSection(P, MemberColor(), false, S.xm - S.bb + 0.5 * S.twb, S.yu, S.hb, S.bb, S.tfb, S.twb, B.RootRadius,
                       B.ToeRadius);
        break;
    case 3:
        TSection(P, MemberColor(), false, x, S.yu, S.hb, S.bb, S.tfb, S.twb, B.RootRadius, B.ToeRadius);
        break;
    default:
        break;
    }
}

namespace {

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

} // namespace

void SideElement(const TPass& P, const TBeamToGirderColumn& C, const TSide& S)
{
    Sheet& F = P.Form;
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
}

void SideCoverPlates(const TPass& P, const TBeamToGirderColumn& C, const TSide& S)
{
    if (!HasCoverPlates(C)) return;
    Sheet& F = P.Form;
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

} // namespace quorlin::elevation
