#include "Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <algorithm>

namespace ui::draw2d {

namespace {

QColor ToQColor(TColor Color)
{
    return QColor(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF);
}

Qt::PenStyle ToQtStyle(uint8_t Style)
{
    switch (Style) {
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    case psClear: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

QPolygon ToQPolygon(const std::vector<TPoint>& Points)
{
    QPolygon Polygon;
    Polygon.reserve(static_cast<int>(Points.size()));
    for (const TPoint& Point : Points)
        Polygon << QPoint(Point.X, Point.Y);
    return Polygon;
}

// The rectangle of GDI corners: the right and bottom edges lie outside, so a stroked
// rectangle is one pixel narrower and lower than the painter's own.
bool GdiRect(int X1, int Y1, int X2, int Y2, QRect& Rect)
{
    const int Left = std::min(X1, X2), Right = std::max(X1, X2);
    const int Top = std::min(Y1, Y2), Bottom = std::max(Y1, Y2);
    if (Right == Left || Bottom == Top)
        return false;
    Rect = QRect(Left, Top, Right - Left - 1, Bottom - Top - 1);
    return true;
}

} // namespace

int CodePoints(const std::string& Text)
{
    return static_cast<int>(std::count_if(Text.begin(), Text.end(),
                                          [](char C) { return (static_cast<unsigned char>(C) & 0xC0) != 0x80; }));
}

QFont DrawingFont(const std::string& Family)
{
    QFont Font;
    QStringList Families{QString::fromStdString(Family)};
    for (const char* Fallback : {"Tahoma", "Liberation Sans", "DejaVu Sans"})
        if (!Families.contains(QString::fromLatin1(Fallback)))
            Families << QString::fromLatin1(Fallback);
    Font.setFamilies(Families);
    Font.setStyleHint(QFont::SansSerif);
    Font.setPixelSize(11);
    Font.setStyleStrategy(QFont::NoAntialias);
    return Font;
}

// --- PainterCanvas ---

PainterCanvas::PainterCanvas(QPainter& Painter) : P(Painter)
{
    P.setRenderHint(QPainter::Antialiasing, false);
    P.setRenderHint(QPainter::TextAntialiasing, false);
}

void PainterCanvas::ApplyPenAndBrush()
{
    QPen QtPen(ToQColor(Pen.Color));
    QtPen.setStyle(ToQtStyle(Pen.Style));
    QtPen.setCosmetic(true);
    QtPen.setWidth(std::max(1, Pen.Width));
    if (Pen.Width > 1) {
        QtPen.setCapStyle(Qt::RoundCap);
        QtPen.setJoinStyle(Qt::RoundJoin);
    } else {
        // A thin line leaves out its last pixel, as a device context's lines do.
        QtPen.setCapStyle(Qt::FlatCap);
        QtPen.setJoinStyle(Qt::MiterJoin);
    }
    P.setPen(QtPen);
    if (Brush.Style == TBrushStyle::Clear)
        P.setBrush(Qt::NoBrush);
    else
        P.setBrush(ToQColor(Brush.Color));
}

const QFont& PainterCanvas::CurrentFont()
{
    auto Found = Fonts.find(Font.Name);
    if (Found == Fonts.end())
        Found = Fonts.emplace(Font.Name, DrawingFont(Font.Name)).first;
    return Found->second;
}

void PainterCanvas::Line(TPoint From, TPoint To)
{
    ApplyPenAndBrush();
    P.drawLine(From.X, From.Y, To.X, To.Y);
}

void PainterCanvas::Rectangle(int X1, int Y1, int X2, int Y2)
{
    QRect Rect;
    if (!GdiRect(X1, Y1, X2, Y2, Rect))
        return;
    ApplyPenAndBrush();
    P.drawRect(Rect);
}

void PainterCanvas::Ellipse(int X1, int Y1, int X2, int Y2)
{
    QRect Rect;
    if (!GdiRect(X1, Y1, X2, Y2, Rect))
        return;
    ApplyPenAndBrush();
    // Through the pixel centres: the aliased integer ellipse of the painter reaches one
    // pixel beyond its rectangle on wide, flat shapes.
    P.drawEllipse(QRectF(Rect).translated(0.5, 0.5));
}

void PainterCanvas::Polygon(const std::vector<TPoint>& Points)
{
    ApplyPenAndBrush();
    P.drawPolygon(ToQPolygon(Points), Qt::OddEvenFill);
}

void PainterCanvas::Polyline(const std::vector<TPoint>& Points)
{
    ApplyPenAndBrush();
    P.drawPolyline(ToQPolygon(Points));
}

void PainterCanvas::TextOut(int X, int Y, const std::string& Text)
{
    const QFont& QtFont = CurrentFont();
    const QString String = QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
    const QFontMetrics Metrics(QtFont, P.device());
    if (Brush.Style == TBrushStyle::Solid)
        P.fillRect(QRect(X, Y, Metrics.horizontalAdvance(String), Metrics.height()), ToQColor(Brush.Color));
    P.setFont(QtFont);
    P.setPen(ToQColor(Font.Color));
    P.drawText(X, Y + Metrics.ascent(), String);
}

void PainterCanvas::TextOutRotated(int Angle, int X, int Y, const std::string& Text)
{
    P.save();
    P.translate(X, Y);
    P.rotate(-Angle);
    TextOut(0, 0, Text);
    P.restore();
}

int PainterCanvas::TextWidth(const std::string& Text)
{
    return QFontMetrics(CurrentFont(), P.device())
        .horizontalAdvance(QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size())));
}

int PainterCanvas::TextHeight(const std::string&)
{
    return QFontMetrics(CurrentFont(), P.device()).height();
}

// --- RecordingCanvas ---

RecordingCanvas::RecordingCanvas()
    : WidthOf([](const std::string& Text) { return 6 * CodePoints(Text); }),
      HeightOf([](const std::string&) { return 13; })
{
}

void RecordingCanvas::Record(TKind Kind, std::vector<TPoint> Points, std::string Text, int Angle)
{
    Primitives.push_back({Kind, std::move(Points), std::move(Text), Angle, Pen, Brush, Font});
}

void RecordingCanvas::Line(TPoint From, TPoint To) { Record(TKind::Line, {From, To}); }
void RecordingCanvas::Rectangle(int X1, int Y1, int X2, int Y2) { Record(TKind::Rectangle, {{X1, Y1}, {X2, Y2}}); }
void RecordingCanvas::Ellipse(int X1, int Y1, int X2, int Y2) { Record(TKind::Ellipse, {{X1, Y1}, {X2, Y2}}); }
void RecordingCanvas::Polygon(const std::vector<TPoint>& Points) { Record(TKind::Polygon, Points); }
void RecordingCanvas::Polyline(const std::vector<TPoint>& Points) { Record(TKind::Polyline, Points); }
void RecordingCanvas::TextOut(int X, int Y, const std::string& Text) { Record(TKind::Text, {{X, Y}}, Text); }
void RecordingCanvas::TextOutRotated(int Angle, int X, int Y, const std::string& Text)
{
    Record(TKind::RotatedText, {{X, Y}}, Text, Angle);
}

} // namespace ui::draw2d
