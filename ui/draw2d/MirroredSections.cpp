#include "MirroredSections.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <stdexcept>
#include <string>

#include "ViewForm.h"

namespace ui::draw2d {

namespace {

void RequireFinite(const char* Who, std::initializer_list<double> Values)
{
    for (double Value : Values)
        if (!std::isfinite(Value)) throw std::invalid_argument(std::string(Who) + ": a coordinate or size is not finite");
}

// The root radius as three chords through the quarter circle's points at 30 and 60 degrees.
const double C30 = 1 - std::cos(std::numbers::pi / 6);

struct TAdd
{
    TSectionPoints& P;
    void operator()(double X, double Y) const
    {
        P.Xs.push_back(X);
        P.Ys.push_back(Y);
    }
};

TSectionPoints Closed(TSectionPoints P)
{
    P.Xs.push_back(P.Xs.front());
    P.Ys.push_back(P.Ys.front());
    return P;
}

} // namespace

TSectionPoints ChannelSectionInPoints(double X, double Y, double H, double B, double Tf, double Tw, double R,
                                      double R1)
{
    TSectionPoints Points;
    TAdd P{Points};
    P(X, Y), P(X, Y + H), P(X + B, Y + H), P(X + B, Y + H - Tf + R1), P(X + B - R1, Y + H - Tf);
    P(X + Tw + R, Y + H - Tf), P(X + Tw, Y + H - Tf - R), P(X + Tw, Y + Tf + R), P(X + Tw + R, Y + Tf);
    P(X + B - R1, Y + Tf), P(X + B, Y + Tf - R1), P(X + B, Y), P(X, Y);
    return Points;
}

TSectionPoints TSectionFlippedPoints(double X, double Y, double H, double B, double Tf, double Tw, double R)
{
    const double c = C30;
    const double xl = X + B / 2 - Tw / 2, xr = X + B / 2 + Tw / 2;
    // The upright T's ordinates Y + v become Y + H - v.
    const double Top = Y + H;
    TSectionPoints Points;
    TAdd P{Points};
    P(X, Y + Tf), P(X, Y), P(X + B, Y), P(X + B, Y + Tf), P(xr + R, Y + Tf);
    P(xr + R / 2, Y + Tf + c * R), P(xr + c * R, Y + Tf + R / 2), P(xr, Y + Tf + R), P(xr, Top);
    P(xl, Top), P(xl, Y + Tf + R), P(xl - c * R, Y + Tf + R / 2), P(xl - R / 2, Y + Tf + c * R);
    P(xl - R, Y + Tf);
    return Points;
}

int FillChannelSectionIn(Sheet& Form, TColor Color, double X, double Y, double H, double B, double Tf, double Tw,
                         double R, double R1)
{
    RequireFinite("FillChannelSectionIn", {X, Y, H, B, Tf, Tw, R, R1});
    const TSectionPoints P = ChannelSectionInPoints(X, Y, H, B, Tf, Tw, R, R1);
    return Form.AddPolygon(P.Xs, P.Ys, Color);
}

int DrawChannelSectionIn(Sheet& Form, TColor Color, double X, double Y, double H, double B, double Tf, double Tw,
                         double R, double R1)
{
    RequireFinite("DrawChannelSectionIn", {X, Y, H, B, Tf, Tw, R, R1});
    const TSectionPoints P = ChannelSectionInPoints(X, Y, H, B, Tf, Tw, R, R1);
    return Form.AddPolyline(P.Xs, P.Ys, Color, psSolid);
}

int FillTSectionFlipped(Sheet& Form, TColor Color, double X, double Y, double H, double B, double Tf, double Tw,
                        double R, double R1)
{
    RequireFinite("FillTSectionFlipped", {X, Y, H, B, Tf, Tw, R, R1});
    const TSectionPoints P = TSectionFlippedPoints(X, Y, H, B, Tf, Tw, R);
    return Form.AddPolygon(P.Xs, P.Ys, Color);
}

int DrawTSectionFlipped(Sheet& Form, TColor Color, double X, double Y, double H, double B, double Tf, double Tw,
                        double R, double R1)
{
    RequireFinite("DrawTSectionFlipped", {X, Y, H, B, Tf, Tw, R, R1});
    const TSectionPoints P = Closed(TSectionFlippedPoints(X, Y, H, B, Tf, Tw, R));
    return Form.AddPolyline(P.Xs, P.Ys, Color, psSolid);
}

int FillChannelSectionIn(TViewForm& Form, TColor Color, double X, double Y, double H, double B, double Tf, double Tw,
                         double R, double R1)
{
    return FillChannelSectionIn(Form.Drawing(), Color, X, Y, H, B, Tf, Tw, R, R1);
}

int DrawChannelSectionIn(TViewForm& Form, TColor Color, double X, double Y, double H, double B, double Tf, double Tw,
                         double R, double R1)
{
    return DrawChannelSectionIn(Form.Drawing(), Color, X, Y, H, B, Tf, Tw, R, R1);
}

int FillTSectionFlipped(TViewForm& Form, TColor Color, double X, double Y, double H, double B, double Tf, double Tw,
                        double R, double R1)
{
    return FillTSectionFlipped(Form.Drawing(), Color, X, Y, H, B, Tf, Tw, R, R1);
}

int DrawTSectionFlipped(TViewForm& Form, TColor Color, double X, double Y, double H, double B, double Tf, double Tw,
                        double R, double R1)
{
    return DrawTSectionFlipped(Form.Drawing(), Color, X, Y, H, B, Tf, Tw, R, R1);
}

} // namespace ui::draw2d
