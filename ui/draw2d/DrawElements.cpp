#include "DrawElements.h"

#include <algorithm>
#include <cmath>

#include "Numbers.h"

namespace ui::draw2d {

namespace {
constexpr TColor Red = 255;
constexpr TColor Black = 0;
constexpr TColor White = 0xFFFFFF;
constexpr TColor Yellow = 0x00FFFF;
constexpr TColor HighlightedFill = 0x3366FF; // RGB(255, 102, 51)

std::vector<TPoint> Closed(TPoint A, TPoint B)
{
    return {{A.X, A.Y}, {B.X, A.Y}, {B.X, B.Y}, {A.X, B.Y}, {A.X, A.Y}};
}
} // namespace

// --- TDrawLine ---

TDrawLine::TDrawLine(TColor Color, double X1, double Y1, double X2, double Y2, const TDrawSettings& Settings,
                     uint8_t Style)
    : TDrawElement(Color, Style, Settings), X1(X1), Y1(Y1), X2(X2), Y2(Y2)
{
}
double TDrawLine::GetMinX() const { return std::min(X1, X2); }
double TDrawLine::GetMaxX() const { return std::max(X1, X2); }
double TDrawLine::GetMinY() const { return std::min(Y1, Y2); }
double TDrawLine::GetMaxY() const { return std::max(Y1, Y2); }

void TDrawLine::Draw(Canvas& C) const
{
    const TPen OldPen = C.Pen;
    const TBrushStyle OldBrushStyle = C.Brush.Style;
    C.Pen.Color = Highlighted ? Red : Color;
    C.Pen.Width = Highlighted ? 5 : 1;
    C.Pen.Style = Style;
    C.Brush.Style = TBrushStyle::Clear;
    const TPoint A = Map(X1, Y1), B = Map(X2, Y2);
    C.MoveTo(A.X, A.Y);
    C.LineTo(B.X, B.Y);
    // Colour and style come back; the width is left at 1, also after a highlighted line.
    C.Pen.Color = OldPen.Color;
    C.Pen.Style = OldPen.Style;
    C.Pen.Width = 1;
    C.Brush.Style = OldBrushStyle;
}

// --- TDrawCircle ---

TDrawCircle::TDrawCircle(TColor Color, double X, double Y, double Diameter, TColor FillColor,
                         const TDrawSettings& Settings)
    : TDrawElement(Color, psSolid, Settings), X(X), Y(Y), Diameter(Diameter), FillColor(FillColor)
{
}

void TDrawCircle::Draw(Canvas& C) const
{
    const TColor OldPenColor = C.Pen.Color;
    const TColor OldBrushColor = C.Brush.Color;
    C.Pen.Color = Color;
    C.SetBrushColor(Highlighted ? HighlightedFill : FillColor);
    const TPoint A = Map(X - Diameter / 2, Y - Diameter / 2), B = Map(X + Diameter / 2, Y + Diameter / 2);
    C.Ellipse(A.X, A.Y, B.X, B.Y);
    C.Pen.Color = OldPenColor;
    C.SetBrushColor(OldBrushColor);
}

// --- TDrawPoints, TDrawPolygon, TDrawPolyline ---

TDrawPoints::TDrawPoints(std::vector<double> Xs, std::vector<double> Ys, TColor Color, const TDrawSettings& Settings,
                         uint8_t Style)
    : TDrawElement(Color, Style, Settings), Xs(std::move(Xs)), Ys(std::move(Ys))
{
}
double TDrawPoints::GetMinX() const { return Xs.empty() ? 0 : *std::min_element(Xs.begin(), Xs.end()); }
double TDrawPoints::GetMaxX() const { return Xs.empty() ? 0 : *std::max_element(Xs.begin(), Xs.end()); }
double TDrawPoints::GetMinY() const { return Ys.empty() ? 0 : *std::min_element(Ys.begin(), Ys.end()); }
double TDrawPoints::GetMaxY() const { return Ys.empty() ? 0 : *std::max_element(Ys.begin(), Ys.end()); }

std::vector<TPoint> TDrawPoints::Mapped() const
{
    std::vector<TPoint> Points;
    const size_t N = std::min(Xs.size(), Ys.size());
    Points.reserve(N);
    for (size_t I = 0; I < N; ++I)
        Points.push_back(Map(Xs[I], Ys[I]));
    return Points;
}

TDrawPolygon::TDrawPolygon(std::vector<double> Xs, std::vector<double> Ys, TColor Color, const TDrawSettings& Settings)
    : TDrawPoints(std::move(Xs), std::move(Ys), Color, Settings, psSolid)
{
}

void TDrawPolygon::Draw(Canvas& C) const
{
    const TColor OldPenColor = C.Pen.Color;
    C.Pen.Color = Color;
    C.SetBrushColor(Highlighted ? Yellow : Color);
    C.Polygon(Mapped());
    // The brush is left white, not restored: later fills that set no colour of their own
    // find it so.
    C.Pen.Color = OldPenColor;
    C.SetBrushColor(White);
}

TDrawPolyline::TDrawPolyline(std::vector<double> Xs, std::vector<double> Ys, TColor Color,
                             const TDrawSettings& Settings, uint8_t Style)
    : TDrawPoints(std::move(Xs), std::move(Ys), Color, Settings, Style)
{
}

void TDrawPolyline::Draw(Canvas& C) const
{
    const TPen OldPen = C.Pen;
    const TBrushStyle OldBrushStyle = C.Brush.Style;
    C.Pen.Color = Color;
    C.Pen.Style = Style;
    C.Brush.Style = TBrushStyle::Clear;
    C.Polyline(Mapped());
    C.Pen.Color = OldPen.Color;
    C.Pen.Style = OldPen.Style;
    C.Brush.Style = OldBrushStyle;
}

// --- TDrawText, TDrawRectText ---

TDrawText::TDrawText(std::string Text, double X, double Y, TColor Color, const TDrawSettings& Settings)
    : TDrawElement(Color, psSolid, Settings), Text(std::move(Text)), X(X), Y(Y)
{
}

void TDrawText::Draw(Canvas& C) const
{
    const TBrushStyle OldBrushStyle = C.Brush.Style;
    const TColor OldFontColor = C.Font.Color;
    C.Brush.Style = TBrushStyle::Clear;
    C.Font.Color = Color;
    const TPoint A = Map(X, Y);
    C.TextOut(A.X, A.Y, Text);
    C.Brush.Style = OldBrushStyle;
    C.Font.Color = OldFontColor;
}

TDrawRectText::TDrawRectText(std::string Text, double X, double Y, TColor Color, TColor FillColor,
                             const TDrawSettings& Settings)
    : TDrawElement(Color, psSolid, Settings), Text(std::move(Text)), X(X), Y(Y), FillColor(FillColor)
{
}

void TDrawRectText::Draw(Canvas& C) const
{
    const TColor OldPenColor = C.Pen.Color;
    const TColor OldBrushColor = C.Brush.Color;
    const TPoint A = Map(X, Y);
    const int Tw = C.TextWidth(Text), Th = C.TextHeight(Text);
    const int W = Tw + 10, H = Th + 2;
    C.Pen.Color = Color;
    C.SetBrushColor(FillColor);
    C.Rectangle(A.X, A.Y, A.X + W, A.Y + H);
    // Centred on one line, in the canvas's font colour.
    C.TextOut(A.X + (W - Tw) / 2, A.Y + (H - Th) / 2, Text);
    C.Pen.Color = OldPenColor;
    C.SetBrushColor(OldBrushColor);
}

// --- Weld leaders ---

TDrawLeader::TDrawLeader(uint8_t Side, double X, double Y, double Value, const TDrawSettings& Settings)
    : TDrawElement(Black, psSolid, Settings), Side(Side), X(X), Y(Y), Value(Value)
{
}

TPoint TDrawLeader::Knee() const
{
    const int Ky = Settings->ToScreenY(Y + Value / 2) - 5;
    if (Side == 0)
        return {Settings->ToScreenX(X - Value / 2) - 5, Ky};
    return {Settings->ToScreenX(X + Value / 2) + 5, Ky};
}

void TDrawLeader::Draw(Canvas& C) const
{
    if (Side > 1)
        return;
    // Pen black and brush clear are left so.
    C.Pen.Color = Black;
    C.Brush.Style = TBrushStyle::Clear;
    const std::string Text = FloatToStr(Value);
    const TPoint K = Knee();
    const TPoint Start = Map(X, Y);
    C.MoveTo(Start.X, Start.Y);
    C.LineTo(K.X, K.Y);
    const int Tw = C.TextWidth(Text), Th = C.TextHeight(Text);
    DrawSymbol(C, K, Tw);
    if (Side == 0) {
        const int X0 = K.X - Tw - 17;
        C.TextOut(K.X - Tw, K.Y - Th, Text);
        C.MoveTo(X0 - 2, K.Y);
        C.LineTo(K.X, K.Y);
    } else {
        C.TextOut(K.X + 19, K.Y - Th, Text);
        C.MoveTo(K.X, K.Y);
        C.LineTo(K.X + Tw + 21, K.Y);
    }
}

TDrawLeaderFillet::TDrawLeaderFillet(uint8_t Side, double X, double Y, double Throat, const TDrawSettings& Settings)
    : TDrawLeader(Side, X, Y, Throat, Settings)
{
}

void TDrawLeaderFillet::DrawSymbol(Canvas& C, TPoint K, int Tw) const
{
    const int X0 = Side == 0 ? K.X - Tw - 17 : K.X + 2;
    C.Polyline({{X0, K.Y}, {X0 + 15, K.Y - 15}, {X0 + 15, K.Y}, {X0, K.Y}});
}

TDrawLeaderButt::TDrawLeaderButt(uint8_t Side, double X, double Y, double Value, const TDrawSettings& Settings)
    : TDrawLeader(Side, X, Y, Value, Settings)
{
}

void TDrawLeaderButt::DrawSymbol(Canvas& C, TPoint K, int Tw) const
{
    if (Side == 0) {
        const int X0 = K.X - Tw - 17;
        C.Polyline({{X0, K.Y - 15}, {X0 + 7, K.Y}, {X0 + 14, K.Y - 15}});
    } else {
        C.Polyline({{K.X - 5, K.Y - 15}, {K.X + 2, K.Y}, {K.X + 9, K.Y - 15}});
    }
}

// --- TDrawLeaderWithText ---

TDrawLeaderWithText::TDrawLeaderWithText(uint8_t Side, double X0, double Y0, double X1, double Y1, std::string Text,
                                         const TDrawSettings& Settings)
    : TDrawElement(Black, psSolid, Settings), Side(Side), Text(std::move(Text)), X0(X0), Y0(Y0), X1(X1), Y1(Y1),
      // The shelves are not symmetric: 25 mm to the left, 50 mm to the right.
      X2(Side == 0 ? X1 - 25 : X1 + 50), Y2(Y1)
{
}
double TDrawLeaderWithText::GetMinX() const { return std::min({X0, X1, X2}); }
double TDrawLeaderWithText::GetMaxX() const { return std::max({X0, X1, X2}); }
double TDrawLeaderWithText::GetMinY() const { return std::min({Y0, Y1, Y2}); }
double TDrawLeaderWithText::GetMaxY() const { return std::max({Y0, Y1, Y2}); }

void TDrawLeaderWithText::Draw(Canvas& C) const
{
    if (Side > 1)
        return;
    C.Pen.Color = Black;
    C.Brush.Style = TBrushStyle::Clear;
    const int Tw = C.TextWidth(Text), Th = C.TextHeight(Text);
    const TPoint P0 = Map(X0, Y0), P1 = Map(X1, Y1);
    TPoint P2 = Map(X2, Y2);
    P2.X += Side == 0 ? -Tw : Tw;
    C.Polyline({P0, P1, P2});
    const TPoint& Anchor = Side == 0 ? P2 : P1;
    C.TextOut(Anchor.X + 5, Anchor.Y - Th - 1, Text);
}

// --- TDrawBolt ---

TDrawBolt::TDrawBolt(uint8_t Orientation, double X, double Y, double d, double k, double w, double Grip,
                     const TDrawSettings& Settings, TColor Color, TColor FillColor)
    : TDrawElement(Color, psSolid, Settings), d(d), k(k), w(w), Grip(Grip), Orientation(Orientation),
      FillColor(FillColor), X(X), Y(Y)
{
}

std::vector<TDrawBolt::TRect> TDrawBolt::Parts() const
{
    switch (Orientation) {
    case 0:
        return {{X, Y - w / 2, X + k, Y + w / 2},
                {X - Grip - 2 * k, Y - d / 2, X, Y + d / 2},
                {X - Grip - k, Y - w / 2, X - Grip, Y + w / 2}};
    case 1:
        return {{X - w / 2, Y, X + w / 2, Y + k},
                {X - d / 2, Y - Grip - 2 * k, X + d / 2, Y},
                {X - w / 2, Y - Grip - k, X + w / 2, Y - Grip}};
    case 2:
        return {{X - w / 2, Y - k, X + w / 2, Y},
                {X - d / 2, Y, X + d / 2, Y + Grip + 2 * k},
                {X - w / 2, Y + Grip, X + w / 2, Y + Grip + k}};
    default:
        return {};
    }
}

double TDrawBolt::GetMinX() const
{
    switch (Orientation) {
    case 0: return X - Grip - k;
    case 1:
    case 2: return X - w / 2;
    default: return 0;
    }
}
double TDrawBolt::GetMaxX() const
{
    switch (Orientation) {
    case 0: return X + k;
    case 1:
    case 2: return X + w / 2;
    default: return 0;
    }
}
double TDrawBolt::GetMinY() const
{
    switch (Orientation) {
    case 0: return Y - w / 2;
    case 1: return Y - Grip - k;
    case 2: return Y - k;
    default: return 0;
    }
}
double TDrawBolt::GetMaxY() const
{
    switch (Orientation) {
    case 0: return Y + w / 2;
    case 1: return Y + k;
    case 2: return Y + Grip + k;
    default: return 0;
    }
}

void TDrawBolt::Draw(Canvas& C) const
{
    const std::vector<TRect> Rects = Parts();
    if (Rects.empty())
        return;
    const TColor OldPenColor = C.Pen.Color;
    const TColor OldBrushColor = C.Brush.Color;
    // Filled with the pen the canvas has, then outlined in Color.
    C.SetBrushColor(FillColor);
    for (const TRect& R : Rects) {
        const TPoint A = Map(R.X1, R.Y1), B = Map(R.X2, R.Y2);
        C.Rectangle(A.X, A.Y, B.X, B.Y);
    }
    C.Pen.Color = Color;
    for (const TRect& R : Rects)
        C.Polyline(Closed(Map(R.X1, R.Y1), Map(R.X2, R.Y2)));
    C.Pen.Color = OldPenColor;
    C.SetBrushColor(OldBrushColor);
}

// --- TDrawDimension ---

TDrawDimension::TDrawDimension(const TDrawSettings& Settings, double X1, double Y1, double X2, double Y2, TColor Color)
    : TDrawElement(Color, psSolid, Settings), X1(X1), X2(X2), Y1(Y1), Y2(Y2)
{
}
double TDrawDimension::GetMinX() const { return std::min(X1, X2); }
double TDrawDimension::GetMaxX() const { return std::max(X1, X2); }
double TDrawDimension::GetMinY() const { return std::min(Y1, Y2); }
double TDrawDimension::GetMaxY() const { return std::max(Y1, Y2); }
bool TDrawDimension::IsHorizontal() const { return std::fabs(Y1 - Y2) < 1e-6; }
bool TDrawDimension::IsVertical() const { return std::fabs(X1 - X2) < 1e-7; }

void TDrawDimension::Draw(Canvas& C) const
{
    const bool Horizontal = IsHorizontal(), Vertical = IsVertical();
    if (!Horizontal && !Vertical)
        return;
    const int H = C.TextHeight("0");
    // Brush clear and the font name are left so.
    C.Brush.Style = TBrushStyle::Clear;
    C.Font.Name = "Tahoma";
    // Line, ticks and text in the dimension colour with a thin solid pen, whatever the
    // element before left.
    const TPen OldPen = C.Pen;
    const TColor OldFontColor = C.Font.Color;
    C.Pen = TPen{Color, psSolid, 1};
    C.Font.Color = Color;
    const TPoint A = Map(X1, Y1), B = Map(X2, Y2);
    if (Horizontal) {
        C.MoveTo(A.X - 5, A.Y);
        C.LineTo(B.X + 5, B.Y);
        const std::string Text = FormatFixed(std::fabs(X1 - X2), 0);
        const int Tw = C.TextWidth(Text);
        C.TextOut(RoundToPixel((B.X - A.X - Tw) * 0.5 + A.X), A.Y - H, Text);
        for (const TPoint& P : {A, B}) {
            C.MoveTo(P.X, P.Y - 5);
            C.LineTo(P.X, P.Y + 5);
            C.MoveTo(P.X - 3, P.Y + 3);
            C.LineTo(P.X + 4, P.Y - 4);
        }
    }
    if (Vertical) {
        C.MoveTo(A.X, A.Y - 5);
        C.LineTo(B.X, B.Y + 5);
        const std::string Text = FormatFixed(std::fabs(Y1 - Y2), 0);
        const int Tw = C.TextWidth(Text);
        C.TextOutRotated(90, A.X - H, RoundToPixel((B.Y - A.Y + Tw) * 0.5 + A.Y), Text);
        for (const TPoint& P : {A, B}) {
            C.MoveTo(P.X - 5, P.Y);
            C.LineTo(P.X + 5, P.Y);
            C.MoveTo(P.X - 3, P.Y - 3);
            C.LineTo(P.X + 4, P.Y + 4);
        }
    }
    C.Pen = OldPen;
    C.Font.Color = OldFontColor;
}

} // namespace ui::draw2d
