#include "MemberShapes.h"

namespace ui::draw2d {

// ---- Members broken off at both ends -------------------------------------

void AddEndBreak(TPath& Path, double E, double M)
{
    Path.Add(E, M + 5);
    Path.Add(E + 5, M + 5);
    Path.Add(E - 5, M - 5);
    Path.Add(E, M - 5);
}

TPath VerticalBand(double X0, double Y0, double W, double L)
{
    const double m = X0 + 0.5 * W, Top = Y0 + L;
    TPath P;
    P.Add(X0, Y0);
    P.Add(X0, Top);
    P.Add(m - 5, Top);
    P.Add(m - 5, Top + 5);
    P.Add(m + 5, Top - 5);
    P.Add(m + 5, Top);
    P.Add(X0 + W, Top);
    P.Add(X0 + W, Y0);
    P.Add(m + 5, Y0);
    P.Add(m + 5, Y0 - 5);
    P.Add(m - 5, Y0 + 5);
    P.Add(m - 5, Y0);
    P.Add(X0, Y0);
    return P;
}

TPath HorizontalBand(double X0, double Y0, double L, double W)
{
    const double m = Y0 + 0.5 * W, End = X0 + L;
    TPath P;
    P.Add(X0, Y0);
    P.Add(X0, m - 5);
    P.Add(X0 + 5, m - 5);
    P.Add(X0 - 5, m + 5);
    P.Add(X0, m + 5);
    P.Add(X0, Y0 + W);
    P.Add(End, Y0 + W);
    AddEndBreak(P, End, m);
    P.Add(End, Y0);
    P.Add(X0, Y0);
    return P;
}

void WebFacesInBand(const TPass& Pass, double Xm, double Tw, double Y0, double L, uint8_t Style)
{
    const double h = 0.5 * Tw;
    Pass.Line(Xm - h, Y0 + h, Xm - h, Y0 + L + h, Style);
    Pass.Line(Xm + h, Y0 - h, Xm + h, Y0 + L - h, Style);
}

// ---- The girder ----------------------------------------------------------

void GirderSection(const TPass& Pass, TColor FillColor, const TProfile& G, uint8_t Position, double X, double Y)
{
    const double h = G.Height, b = G.FlangeWidth, tf = G.FlangeThickness, tw = G.WebThickness, r = G.RootRadius,
                 r1 = G.ToeRadius;
    if (G.Family == 0)
        ISection(Pass, FillColor, IsTaperedSeries(G), X, Y, h, b, tf, tf, tw, r, r1);
    else if (G.Family == 1 && Position == 0)
        ChannelSection(Pass, FillColor, true, X, Y, h, b, tf, tw, r, r1);
    else if (G.Family == 1 && Position == 1)
        ChannelSection(Pass, FillColor, false, X, Y, h, b, tf, tw, r, r1);
}

double GirderWebFace(const TProfile& G, uint8_t Position, bool& Known)
{
    Known = true;
    if (G.Family == 0) return 0.5 * (G.FlangeWidth + G.WebThickness);
    if (G.Family == 1 && Position == 0) return G.WebThickness;
    if (G.Family == 1 && Position == 1) return G.FlangeWidth;
    Known = false;
    return 0;
}

void GirderWebFromAbove(const TPass& Pass, const TProfile& G, uint8_t Position, double X, double Y, double L)
{
    const double b = G.FlangeWidth, tw = G.WebThickness;
    if (G.Family == 0)
        WebFacesInBand(Pass, X + 0.5 * b, tw, Y, L, 1);
    else if (G.Family == 1 && Position == 0)
        Pass.Line(X + tw, Y, X + tw, Y + L, 1);
    else if (G.Family == 1 && Position == 1)
        Pass.Line(X + b - tw, Y, X + b - tw, Y + L, 1);
}

// ---- The beam end --------------------------------------------------------

TPath NotchedBeamSideOn(double X0, double Ya, double Hb, double L, double Lc, double C1, double C2)
{
    const double yt = Ya + 0.5 * Hb, yb = Ya - 0.5 * Hb, xe = X0 + L;
    TPath P;
    P.Add(X0, yt - C1);
    P.Add(X0 + Lc, yt - C1);
    P.Add(X0 + Lc, yt);
    P.Add(xe, yt);
    AddEndBreak(P, xe, Ya);
    P.Add(xe, yb);
    P.Add(X0 + Lc, yb);
    P.Add(X0 + Lc, yb + C2);
    P.Add(X0, yb + C2);
    P.Add(X0, yt - C1);
    return P;
}

void NotchedBeamFlangeLines(const TPass& Pass, const TProfile& Beam, double X0, double Ya, double L, double Lc,
                            double C1, double C2)
{
    const double hb = Beam.Height, tf = Beam.FlangeThickness, yt = Ya + 0.5 * hb, yb = Ya - 0.5 * hb;
    const double TopStart = C1 > 1e-11 && C1 > tf ? X0 + Lc : X0;
    Pass.Line(TopStart, yt - tf, X0 + L, yt - tf);
    if (Beam.Family != 3) {
        const double BottomStart = C2 > 1e-11 && C2 > tf ? X0 + Lc : X0;
        Pass.Line(BottomStart, yb + tf, X0 + L, yb + tf);
    }
}

void NotchedBeamFromAbove(const TPass& Pass, TColor FillColor, const TProfile& Beam, double X0, double Ya, double L,
                          double Lc)
{
    const double bb = Beam.FlangeWidth, tw = Beam.WebThickness, xe = X0 + L;
    const double yu = Ya + 0.5 * tw, yl = Ya - 0.5 * tw;
    if (Beam.Family == 0 || Beam.Family == 3) {
        TPath B;
        B.Add(X0, yl);
        B.Add(X0, yu);
        B.Add(X0 + Lc, yu);
        B.Add(X0 + Lc, Ya + 0.5 * bb);
        B.Add(xe, Ya + 0.5 * bb);
        AddEndBreak(B, xe, Ya);
        B.Add(xe, Ya - 0.5 * bb);
        B.Add(X0 + Lc, Ya - 0.5 * bb);
        B.Add(X0 + Lc, yl);
        B.Add(X0, yl);
        Pass.Shape(B, FillColor);
        // The web faces under the flange end on the break mark's diagonal.
        Pass.Line(X0, yl, xe - 0.5 * tw, yl, 1);
        Pass.Line(X0, yu, xe + 0.5 * tw, yu, 1);
    } else if (Beam.Family == 1) {
        // The flanges towards lower y, the break at their middle.
        const double ym = Ya + 0.5 * (tw - bb);
        TPath B;
        B.Add(X0, yl);
        B.Add(X0, yu);
        B.Add(xe, yu);
        AddEndBreak(B, xe, ym);
        B.Add(xe, yu - bb);
        B.Add(X0 + Lc, yu - bb);
        B.Add(X0 + Lc, yl);
        B.Add(X0, yl);
        Pass.Shape(B, FillColor);
        Pass.Line(X0, yl, xe, yl, 1);
    }
}

void NotchedBeamSection(const TPass& Pass, TColor FillColor, const TProfile& Beam, double Xc, double Yb, double C1,
                        double C2)
{
    const double hb = Beam.Height, bb = Beam.FlangeWidth, tf = Beam.FlangeThickness, tw = Beam.WebThickness,
                 r = Beam.RootRadius, r1 = Beam.ToeRadius;
    const double x = Xc - 0.5 * bb, y = Yb + C2, h = hb - C1 - C2;
    const bool TopLeft = C1 < tf, BottomLeft = C2 < tf;
    const auto WebAlone = [&] { Pass.Shape(RectangleUpFirst(Xc - 0.5 * tw, Xc + 0.5 * tw, y, y + h), FillColor); };
    switch (Beam.Family) {
    case 0:
        if (TopLeft && BottomLeft)
            ISection(Pass, FillColor, IsTaperedSeries(Beam), x, y, h, bb, tf - C1, tf - C2, tw, r, r1);
        else if (TopLeft)
            TSection(Pass, FillColor, false, x, y, h, bb, tf - C1, tw, r, r1);
        else if (BottomLeft) // the top flange is gone: the T stands on the bottom flange
            TSection(Pass, FillColor, true, x, y, h, bb, tf - C2, tw, r, r1);
        else
            WebAlone();
        break;
    case 1: // whole, notched or not, its web centred on the beam axis
        ChannelSection(Pass, FillColor, false, Xc - bb + 0.5 * tw, Yb, hb, bb, tf, tw, r, r1);
        break;
    case 3:
        if (TopLeft)
            TSection(Pass, FillColor, false, x, y, h, bb, tf - C1, tw, r, r1);
        else
            WebAlone();
        break;
    default:
        break;
    }
}

} // namespace ui::draw2d
