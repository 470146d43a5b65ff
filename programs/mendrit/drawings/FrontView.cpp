// The front elevation, looking at the webs: both beam ends broken off at their stub length,
// the web cover plate with the bolts or welds of each half, the flange plates with their
// bolts side-on, part numbers and section names. All plates sit on the left beam's height:
// the right beam, drawn with its own height about the same axis, may show them off its
// flanges when the two sections differ.
#include <algorithm>

#include "Numbers.h"
#include "SpliceParts.h"

namespace mendrit {

namespace {

// One beam end: its part number, the broken end, the inner faces of its flanges and its
// axis (the right one from the middle of the gap, the left one from the beam's end).
void BeamEnd(const TPass& P, const TMendrit& M, uint8_t Side, double X, double Y)
{
    const TProfile& B = Beam(M, Side);
    const double s = M.Gap, e = StubLength(M), h = B.Height, tf = B.FlangeThickness;
    const double Dir = Side == 0 ? -1 : 1;
    const double XGap = X + Dir * s / 2, XEnd = XGap + Dir * e;
    if (!P.Fill)
        P.Form.AddRectText(BorderColor(), PartMarkFill, Side == 0 ? XEnd + 25 : XEnd - 50, Y + h / 2 - 2 * tf,
                           Side == 0 ? "1" : "2");
    P.Shape(BrokenBeamEnd(Side, XGap, XEnd, Y, h), MemberColor());
    P.Line(XGap, Y + h / 2 - tf, XEnd, Y + h / 2 - tf);
    P.Line(XGap, Y - h / 2 + tf, XEnd, Y - h / 2 + tf);
    if (!P.Fill) P.Form.AddLine(AxisGrey, 3, Side == 0 ? XGap : X, Y, XEnd + Dir * 50, Y);
}

// One half of the web cover plate: its bolts end-on row by row, or its three weld strips.
void WebHalf(const TPass& P, const TMendrit& M, uint8_t Side, double X, double yt)
{
    const double L = M.WebPlate->Length, H = M.WebPlate->Height, s = M.Gap;
    if (Bolted(M.WebJoint[Side])) {
        const TBoltsGroup* G = M.WebBolts[Side].get();
        if (P.Fill || !HasBolts(G)) return;
        const double Dir = Side == 0 ? 1 : -1, End = X - Dir * L / 2;
        for (int i = 0; i < RowsOf(*G); ++i)
            for (int j = 0; j < ColsOf(*G); ++j)
                AddBoltEnd(P.Form, *G, End + Dir * (G->EdgeDistance + j * G->ColumnSpacing),
                           yt - G->EndDistance - i * G->RowSpacing);
    } else {
        const double End = Side == 0 ? X - L / 2 : X + L / 2, Gap = Side == 0 ? X - s / 2 : X + s / 2;
        AddWeldStrips(P, Side, End, Gap, yt - H, yt, M.WebWelds[Side]->Throat);
    }
}

// The bolts of one flange plate side-on, one per row and half: Face is the plate's outer
// face, Orientation 1 with the head on top, 2 below.
void FlangeBolts(const TPass& P, const TMendrit::TPair<uint8_t>& Joint,
                 const TMendrit::TPair<std::unique_ptr<TBoltsGroup>>& Groups, double L, double Face,
                 uint8_t Orientation, double Grip, double X)
{
    if (P.Fill) return;
    for (uint8_t Side : {0, 1}) {
        const TBoltsGroup* G = Groups[Side].get();
        if (!Bolted(Joint[Side]) || !HasBolts(G)) continue;
        const double Dir = Side == 0 ? 1 : -1, End = X - Dir * L / 2;
        for (int i = 0; i < RowsOf(*G); ++i)
            AddSideBolt(P.Form, *G, Orientation, End + Dir * (G->EndDistance + i * G->RowSpacing), Face, Grip);
    }
}

void FrontView(const TPass& P, const TMendrit& M, double X, double Y)
{
    const TProfile &B0 = Beam(M, 0), &B1 = Beam(M, 1);
    const double h0 = B0.Height, tf0 = B0.FlangeThickness;
    const TPlate &Pw = *M.WebPlate, &Pu = *M.UpperPlate, &Pd = *M.LowerPlate;

    BeamEnd(P, M, 1, X, Y);
    BeamEnd(P, M, 0, X, Y);

    const double yt = Y + h0 / 2 - M.WebPlateOffset;
    P.Rect(X - Pw.Length / 2, X + Pw.Length / 2, yt, yt - Pw.Height, PlatesColor());
    WebHalf(P, M, 0, X, yt);
    WebHalf(P, M, 1, X, yt);

    if (M.FlangePlates) {
        const double Top = Y + h0 / 2, Bottom = Y - h0 / 2;
        P.Shape(RectangleUpFirst(X - Pu.Length / 2, X + Pu.Length / 2, Top, Top + Pu.Thickness), PlatesColor());
        FlangeBolts(P, M.UpperJoint, M.UpperBolts, Pu.Length, Top + Pu.Thickness, 1, tf0 + Pu.Thickness, X);
        P.Rect(X - Pd.Length / 2, X + Pd.Length / 2, Bottom - Pd.Thickness, Bottom, PlatesColor());
        FlangeBolts(P, M.LowerJoint, M.LowerBolts, Pd.Length, Bottom - Pd.Thickness, 2, tf0 + Pd.Thickness, X);
    }

    if (!P.Fill) {
        // The upper plate's thickness keeps its place above the view without flange plates.
        const double yn = Y + std::max(h0, B1.Height) / 2 + Pu.Thickness + 75;
        P.Form.AddText(BorderColor(), Format("%s - %s", "1", M.Beams[0]->FindCatalogueName()), X - 50, yn);
        P.Form.AddText(BorderColor(), Format("%s - %s", "2", M.Beams[1]->FindCatalogueName()), X - 50, yn - 33);
    }
}

} // namespace

void DrawFrontView(Sheet& Form, const TMendrit& Splice, double X, double Y)
{
    FrontView({Form, false}, Splice, X, Y);
}

void FillFrontView(Sheet& Form, const TMendrit& Splice, double X, double Y)
{
    FrontView({Form, true}, Splice, X, Y);
}

} // namespace mendrit
