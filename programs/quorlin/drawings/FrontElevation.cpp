// The connecting element, the beam stub and the cover plates of a front elevation, drawn
// from the column face of either joint. The web joint differs only in the thickness the
// support bolts clamp, the angle label's knee and the drop of the plate's chains.
#include <algorithm>

#include "ElevationParts.h"

namespace quorlin::elevation {

TFront::TFront(const TBeamToGirderColumn& C, double AX0, double AY0, bool AWeb) : Web(AWeb), X0(AX0), Y0(AY0)
{
    hc = C.Support->Height;
    bc = C.Support->FlangeWidth;
    tfc = C.Support->FlangeThickness;
    twc = C.Support->WebThickness;
    hb = C.Beam->Height;
    tfb = C.Beam->FlangeThickness;
    s = C.Gap;
    V = BandHeight(C);
    xc = X0 + 0.5 * (Web ? bc : hc);
    xf = Web ? X0 + 0.5 * (bc + twc) : X0 + hc;
    if (HasCoverPlates(C)) {
        tu = C.UpperCoverPlate->Thickness;
        tl = C.LowerCoverPlate->Thickness;
    }
    yb = Y0 + 50 + 0.5 * hb + tl;
    yt = yb + 0.5 * hb;
    yu = yb - 0.5 * hb;
    xs = xf + s;
    L = ElementProjection(C);
    G = StubLength(C);
    xe = xs + G;
    xd = xe + 50;
    ya = yt - C.AngleOffset;
    yp = yt - C.PlateOffset;
}

TPath BeamStub(const TFront& F)
{
    TPath Stub;
    Stub.Add(F.xs, F.yt);
    Stub.Add(F.xe, F.yt);
    AddSideBreak(Stub, F.xe, F.yb);
    Stub.Add(F.xe, F.yu);
    Stub.Add(F.xs, F.yu);
    Stub.Add(F.xs, F.yt);
    return Stub;
}

void BeamFlangeLines(const TPass& Pass, const TBeamToGirderColumn& C, const TFront& F)
{
    Pass.Line(F.xs, F.yt - F.tfb, F.xe, F.yt - F.tfb);
    if (C.Beam->Family != 3) // a T section has no bottom flange
        Pass.Line(F.xs, F.yu + F.tfb, F.xe, F.yu + F.tfb);
}

void BeamMark(const TPass& Pass, const TFront& F)
{
    if (!Pass.Fill) Pass.Form.AddRectText(BorderColor(), PartMarkFill, F.xe - 30, F.yt - F.tfb - 10, "2");
}

namespace {

// The three beam-side weld strips of an element L long and H high whose top is at Top, in
// place and on the detail.
void BeamSideWelds(const TPass& Pass, const TFront& F, double L, double H, double Top, double a)
{
    const TColor W = WeldsColor();
    Pass.Rect(F.xs, F.xf + L, Top, Top + a, W);
    Pass.Rect(F.xs, F.xf + L, Top - H - a, Top - H, W);
    Pass.Rect(F.xf + L, F.xf + L + a, Top - H, Top, W);
    Pass.Rect(F.xd + F.s, F.xd + L, Top, Top + a, W);
    Pass.Rect(F.xd + F.s, F.xd + L, Top - H - a, Top - H, W);
    Pass.Rect(F.xd + L, F.xd + L + a, Top - H, Top, W);
}

// The beam-side bolt group seen end-on, in place and on the detail, with its label and
// chains; the element is L long with its top at Top.
void BeamSideBolts(Sheet& Form, const TFront& F, const TBoltsGroup& G, double L, double Top, double Bottom,
                   double LabelY, double ChainY)
{
    const int Rows = G.Rows, Cols = G.Cols;
    for (double Left : {F.xf, F.xd})
        for (int i = 0; i < Rows; ++i)
            for (int j = 0; j < Cols; ++j)
                AddBoltEnd(Form, G, Left + L - G.EdgeDistance - j * G.ColumnSpacing,
                           Top - (G.EndDistance + i * G.RowSpacing));
    const double LabelX = F.xd + L - G.EdgeDistance;
    Form.AddLeaderWithText(1, BoltLabel(*G.Bolt), LabelX, Top - G.EndDistance, LabelX, LabelY);
    AddVerticalChain(Form, F.xd + L + 37.5, RowChain(Top, G, Bottom));
    AddHorizontalChain(Form, ChainY, ColChainFromRight(F.xd + L, G, F.xd));
}

void Angles(const TPass& Pass, const TBeamToGirderColumn& C, const TFront& F)
{
    Sheet& Form = Pass.Form;
    const double ta = C.Angle->FlangeThickness, la = C.AngleLength, L = F.L;
    // The support-side bolts and the leg's thickness line need no arm position. They clamp
    // the leg and the column flange, or the column web on the web joint.
    if (!Pass.Fill && !C.AngleSupportWelded && HasBolts(C.AngleSupportBolts.get())) {
        const TBoltsGroup& G = *C.AngleSupportBolts;
        const double Grip = (F.Web ? F.twc : F.tfc) + ta;
        for (int i = 0; i < G.Rows; ++i)
            AddSideBolt(Form, G, 0, F.xf + ta, F.ya - (G.EndDistance + i * G.RowSpacing), Grip);
    }
    if (HasAngleLayout(C)) {
        Pass.Rect(F.xf, F.xf + L, F.ya - la, F.ya, PlatesColor());
        if (!Pass.Fill) {
            // On the web joint the knee stays right of the column band, whatever the leg.
            const double Knee = F.Web ? std::max(F.xf + 0.5 * F.bc + F.twc, F.xf + 0.9 * L) : F.xf + 0.9 * L;
            Form.AddLeaderWithText(1, C.Angle->FindCatalogueName(), F.xf + 0.9 * L, F.ya - 0.9 * la, Knee,
                                   F.yu - 37.5);
        }
        Pass.Rect(F.xd, F.xd + L, F.ya - la, F.ya, PlatesColor());
        Pass.Line(F.xd + ta, F.ya, F.xd + ta, F.ya - la);
        if (!Pass.Fill && C.AngleArm == 1) Form.AddDimension(F.xd, F.yt, F.xd, F.ya);
        if (!C.AngleBeamWelded) {
            if (!Pass.Fill && HasBolts(C.AngleBeamBolts.get()))
                BeamSideBolts(Form, F, *C.AngleBeamBolts, L, F.ya, F.ya - la, F.yt - 0.5 * C.AngleOffset,
                              F.ya - la - 25);
        } else if (C.AngleBeamWeld) {
            const double a = C.AngleBeamWeld->Throat;
            BeamSideWelds(Pass, F, L, la, F.ya, a);
            if (!Pass.Fill) Form.AddLeaderFillet(1, F.xd + 0.5 * L, F.ya + 0.5 * a, a);
        }
    }
    Pass.Line(F.xf + ta, F.ya - la, F.xf + ta, F.ya);
}

void FinPlate(const TPass& Pass, const TBeamToGirderColumn& C, const TFront& F)
{
    Sheet& Form = Pass.Form;
    const double lp = C.Plate->Length, hp = C.Plate->Height, yp = F.yp;
    const double aw = C.PlateSupportWeld ? C.PlateSupportWeld->Throat : 0;
    // The web joint's plate dimensions sit closer under the plate.
    const double LengthDrop = F.Web ? 62.5 : 67.5, ChainDrop = F.Web ? 25 : 37.5;
    Pass.Shape(Rectangle(F.xf, F.xf + lp, yp, yp - hp), PlatesColor());
    Pass.Rect(F.xf, F.xf + aw, yp - hp, yp, WeldsColor());
    Pass.Shape(Rectangle(F.xd, F.xd + lp, yp, yp - hp), PlatesColor());
    Pass.Rect(F.xd, F.xd + aw, yp - hp, yp, WeldsColor());
    if (!Pass.Fill) {
        const uint8_t Kind = C.PlateSupportWeld ? C.PlateSupportWeld->Kind : 0xFF;
        if (Kind == 0)
            Form.AddLeaderFillet(0, F.xd + 0.5 * aw, yp - 0.25 * hp, aw);
        else if (Kind == 1)
            Form.AddLeaderButt(0, F.xd + 0.5 * aw, yp - 0.25 * hp, aw);
        Form.AddDimension(F.xd, yp - hp - LengthDrop, F.xd + lp, yp - hp - LengthDrop);
        Form.AddDimension(F.xd + lp + 75, yp, F.xd + lp + 75, yp - hp);
    }
    if (!C.PlateWelded) {
        if (!Pass.Fill && HasBolts(C.PlateBolts.get()))
            BeamSideBolts(Form, F, *C.PlateBolts, lp, yp, yp - hp, F.yt - 0.5 * C.PlateOffset,
                          yp - hp - ChainDrop);
    } else if (C.PlateBeamWeld) {
        const double a = C.PlateBeamWeld->Throat;
        BeamSideWelds(Pass, F, lp, hp, yp, a);
        if (!Pass.Fill) Form.AddLeaderFillet(1, F.xd + 0.5 * lp, yp + 0.5 * a, a);
    }
}

} // namespace

void FrontElement(const TPass& Pass, const TBeamToGirderColumn& C, const TFront& F)
{
    if (IsAngleType(C) && C.Angle)
        Angles(Pass, C, F);
    else if (IsPlateType(C) && C.Plate)
        FinPlate(Pass, C, F);
}

void FrontCoverPlates(const TPass& Pass, const TBeamToGirderColumn& C, const TFront& F)
{
    if (!HasCoverPlates(C)) return;
    Sheet& Form = Pass.Form;
    // The column-web stiffeners face the cover plates on an I column's flange only; the web
    // joint has none.
    const bool Stiffened = !F.Web && C.Support->Family == 0 && C.WebReinforcement == 1;
    const double lu = C.UpperCoverPlate->Length, ll = C.LowerCoverPlate->Length;
    const double tfb = F.tfb;

    TPath Upper;
    Upper.Add(F.xf, F.yt);
    Upper.Add(F.xf, F.yt + F.tu);
    Upper.Add(F.xf + lu, F.yt + F.tu);
    Upper.Add(F.xf + lu, F.yt);
    Upper.Add(F.xf, F.yt);
    Pass.Shape(Upper, PlatesColor());
    if (Stiffened && C.UpperWebStiffener && C.UpperWebStiffenerPlate) {
        const double h = C.UpperWebStiffenerPlate->Height, t = C.UpperWebStiffenerPlate->Thickness;
        const double m = F.yt + 0.5 * F.tu;
        Pass.Rect(F.X0 + F.tfc, F.X0 + F.tfc + h, m - 0.5 * t, m + 0.5 * t, PlatesColor());
    }
    if (!Pass.Fill && !C.UpperCoverWelded && HasBolts(C.UpperCoverBolts.get())) {
        const TBoltsGroup& G = *C.UpperCoverBolts;
        for (int i = 0; i < G.Rows; ++i)
            AddSideBolt(Form, G, 1, F.xf + lu - G.EndDistance - i * G.RowSpacing, F.yt + F.tu, F.tu + tfb);
    }

    TPath Lower;
    Lower.Add(F.xf, F.yu);
    Lower.Add(F.xf, F.yu - F.tl);
    Lower.Add(F.xf + ll, F.yu - F.tl);
    Lower.Add(F.xf + ll, F.yu);
    Lower.Add(F.xf, F.yu);
    Pass.Shape(Lower, PlatesColor());
    if (Stiffened && C.LowerWebStiffener && C.LowerWebStiffenerPlate) {
        const double h = C.LowerWebStiffenerPlate->Height, t = C.LowerWebStiffenerPlate->Thickness;
        const double m = F.yu - 0.5 * F.tl;
        Pass.Rect(F.X0 + F.tfc, F.X0 + F.tfc + h, m - 0.5 * t, m + 0.5 * t, PlatesColor());
    }
    if (!Pass.Fill && !C.LowerCoverWelded && HasBolts(C.LowerCoverBolts.get())) {
        const TBoltsGroup& G = *C.LowerCoverBolts;
        for (int i = 0; i < G.Rows; ++i)
            AddSideBolt(Form, G, 2, F.xf + ll - G.EndDistance - i * G.RowSpacing, F.yu - F.tl, F.tl + tfb);
    }
}

} // namespace quorlin::elevation
