// Drawing pieces shared by the section pictures of the report: the outline of every section
// family, dimension lines, leaders and letters drawn from strokes (the pictures must not
// depend on the fonts of the machine that builds them).
//
// A section is described in its own units (any consistent scale, as in a catalogue) and fitted
// into the box it is drawn in. Every function is inline: each picture is a file of its own.
#pragma once

#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Painter.h"

namespace sketch {

enum class TKind
{
    I,
    Channel,
    Angle,
    T,
    RectangularTube,
    RoundTube,
    DoubleAngle,
    DoubleChannel,
};

struct TSection
{
    TKind Kind;
    double H;  // height; outer diameter of a round tube
    double B;  // flange width; second leg of an angle
    double Tw; // web; side wall of a rectangular tube
    double Tf; // flange; leg of an angle; wall of a tube
    double R;  // root radius, 0 for a welded section
};

inline const QColor Ink(0x20, 0x28, 0x34);
inline const QColor SteelFill(0xA8, 0xBC, 0xD2);
inline const QColor DimensionInk(0x10, 0x40, 0x90);
inline const QColor AxisInk(0xA0, 0x30, 0x30);

inline void Background(QPainter& Painter, QSize Size)
{
    Painter.fillRect(QRect(QPoint(0, 0), Size), QColor(0xFF, 0xFF, 0xFF));
}

// The corner of a flange and a web: a fillet for rolled sections, sharp for welded ones.
inline void Corner(QPainterPath& Path, QPointF Before, QPointF Inner, QPointF After, bool Rounded)
{
    if (Rounded) {
        Path.lineTo(Before);
        Path.quadTo(Inner, After);
    } else {
        Path.lineTo(Inner);
    }
}

// An angle with its vertical leg of height H at x = 0 and its horizontal leg of length B along
// y = H, both of thickness T; Side +1 puts the horizontal leg to the right, -1 to the left.
inline QPainterPath AnglePath(double H, double B, double T, double R, double Side)
{
    QPainterPath Path;
    const auto P = [Side](double X, double Y) { return QPointF(Side * X, Y); };
    Path.moveTo(P(0, 0));
    Path.lineTo(P(T, 0));
    Corner(Path, P(T, H - T - R), P(T, H - T), P(T + R, H - T), R > 0);
    Path.lineTo(P(B, H - T));
    Path.lineTo(P(B, H));
    Path.lineTo(P(0, H));
    Path.closeSubpath();
    return Path;
}

// A channel with its web along x = 0 (thickness Tw) and its flanges of width B to Side.
inline QPainterPath ChannelPath(double H, double B, double Tw, double Tf, double R, double Side)
{
    QPainterPath Path;
    const auto P = [Side](double X, double Y) { return QPointF(Side * X, Y); };
    Path.moveTo(P(0, 0));
    Path.lineTo(P(B, 0));
    Path.lineTo(P(B, Tf));
    Corner(Path, P(Tw + R, Tf), P(Tw, Tf), P(Tw, Tf + R), R > 0);
    Corner(Path, P(Tw, H - Tf - R), P(Tw, H - Tf), P(Tw + R, H - Tf), R > 0);
    Path.lineTo(P(B, H - Tf));
    Path.lineTo(P(B, H));
    Path.lineTo(P(0, H));
    Path.closeSubpath();
    return Path;
}

// The outline in section units, with y downwards; the double sections keep a gap of a gusset
// plate between their halves.
inline QPainterPath SectionPath(const TSection& S)
{
    QPainterPath Path;
    const double W = S.Tw / 2;
    const bool Rolled = S.R > 0;
    switch (S.Kind) {
    case TKind::I:
        Path.moveTo(-S.B / 2, 0);
        Path.lineTo(S.B / 2, 0);
        Path.lineTo(S.B / 2, S.Tf);
        Corner(Path, {W + S.R, S.Tf}, {W, S.Tf}, {W, S.Tf + S.R}, Rolled);
        Corner(Path, {W, S.H - S.Tf - S.R}, {W, S.H - S.Tf}, {W + S.R, S.H - S.Tf}, Rolled);
        Path.lineTo(S.B / 2, S.H - S.Tf);
        Path.lineTo(S.B / 2, S.H);
        Path.lineTo(-S.B / 2, S.H);
        Path.lineTo(-S.B / 2, S.H - S.Tf);
        Corner(Path, {-W - S.R, S.H - S.Tf}, {-W, S.H - S.Tf}, {-W, S.H - S.Tf - S.R}, Rolled);
        Corner(Path, {-W, S.Tf + S.R}, {-W, S.Tf}, {-W - S.R, S.Tf}, Rolled);
        Path.lineTo(-S.B / 2, S.Tf);
        Path.closeSubpath();
        break;
    case TKind::T:
        Path.moveTo(-S.B / 2, 0);
        Path.lineTo(S.B / 2, 0);
        Path.lineTo(S.B / 2, S.Tf);
        Corner(Path, {W + S.R, S.Tf}, {W, S.Tf}, {W, S.Tf + S.R}, Rolled);
        Path.lineTo(W, S.H);
        Path.lineTo(-W, S.H);
        Corner(Path, {-W, S.Tf + S.R}, {-W, S.Tf}, {-W - S.R, S.Tf}, Rolled);
        Path.lineTo(-S.B / 2, S.Tf);
        Path.closeSubpath();
        break;
    case TKind::Channel:
        Path = ChannelPath(S.H, S.B, S.Tw, S.Tf, S.R, 1);
        break;
    case TKind::Angle:
        Path = AnglePath(S.H, S.B, S.Tf, S.R, 1);
        break;
    case TKind::DoubleAngle: {
        const double Gap = std::max(S.Tf, S.B * 0.12);
        Path.addPath(AnglePath(S.H, S.B, S.Tf, S.R, -1).translated(-Gap / 2, 0));
        Path.addPath(AnglePath(S.H, S.B, S.Tf, S.R, 1).translated(Gap / 2, 0));
        break;
    }
    case TKind::DoubleChannel: {
        const double Gap = std::max(S.Tw * 2, S.B * 0.2);
        Path.addPath(ChannelPath(S.H, S.B, S.Tw, S.Tf, S.R, -1).translated(-Gap / 2, 0));
        Path.addPath(ChannelPath(S.H, S.B, S.Tw, S.Tf, S.R, 1).translated(Gap / 2, 0));
        break;
    }
    case TKind::RectangularTube: {
        // A rolled tube has rounded corners, a welded one (R = 0) sharp ones.
        const double Outer = S.R;
        const double Inner = std::max(0.0, Outer - S.Tf);
        Path.setFillRule(Qt::OddEvenFill);
        Path.addRoundedRect(QRectF(-S.B / 2, 0, S.B, S.H), Outer, Outer);
        Path.addRoundedRect(QRectF(-S.B / 2 + S.Tw, S.Tf, S.B - 2 * S.Tw, S.H - 2 * S.Tf), Inner, Inner);
        break;
    }
    case TKind::RoundTube:
        Path.setFillRule(Qt::OddEvenFill);
        Path.addEllipse(QRectF(-S.H / 2, 0, S.H, S.H));
        Path.addEllipse(QRectF(-S.H / 2 + S.Tf, S.Tf, S.H - 2 * S.Tf, S.H - 2 * S.Tf));
        break;
    }
    return Path;
}

// Section units to picture pixels: the outline fills Box, centred, its proportions kept.
struct TFit
{
    double Scale = 1;
    QPointF Offset;
    QPointF operator()(QPointF P) const { return Offset + P * Scale; }
};

inline TFit FitInto(const QPainterPath& Path, const QRectF& Box)
{
    const QRectF Bounds = Path.boundingRect();
    TFit Fit;
    Fit.Scale = std::min(Box.width() / Bounds.width(), Box.height() / Bounds.height());
    Fit.Offset = Box.center() - Bounds.center() * Fit.Scale;
    return Fit;
}

inline QPainterPath Transformed(const QPainterPath& Path, const TFit& Fit)
{
    QTransform Transform;
    Transform.translate(Fit.Offset.x(), Fit.Offset.y());
    Transform.scale(Fit.Scale, Fit.Scale);
    return Transform.map(Path);
}

inline void DrawOutline(QPainter& Painter, const QPainterPath& Outline, qreal Pen)
{
    Painter.setPen(QPen(Ink, Pen));
    Painter.setBrush(SteelFill);
    Painter.drawPath(Outline);
}

// The centroid of the filled outline (shoelace over its fill polygons, holes included).
inline QPointF Centroid(const QPainterPath& Outline)
{
    double Area = 0, X = 0, Y = 0;
    for (const QPolygonF& Polygon : Outline.toFillPolygons()) {
        for (qsizetype I = 0; I + 1 < Polygon.size(); ++I) {
            const QPointF A = Polygon[I], B = Polygon[I + 1];
            const double Cross = A.x() * B.y() - B.x() * A.y();
            Area += Cross;
            X += (A.x() + B.x()) * Cross;
            Y += (A.y() + B.y()) * Cross;
        }
    }
    if (std::fabs(Area) < 1e-9) return Outline.boundingRect().center();
    return QPointF(X / (3 * Area), Y / (3 * Area));
}

// Lower-case letters, the capitals N, V, M, L, P and E, and the digits 1 to 4 as strokes on a grid 4 wide, 6 high from the
// ascender to the baseline (a descender reaches 7.5); the x-height is at 2.6.
inline std::vector<std::vector<QPointF>> LetterStrokes(char Letter)
{
    switch (Letter) {
    case 'a': return {{{4, 2.6}, {4, 6}}, {{4, 3.4}, {3, 2.6}, {1, 2.6}, {0, 3.6}, {0, 5}, {1, 6}, {3, 6}, {4, 5.2}}};
    case 'e': return {{{0, 4.3}, {4, 4.3}, {4, 3.4}, {3, 2.6}, {1, 2.6}, {0, 3.6}, {0, 5}, {1, 6}, {3, 6}, {4, 5.4}}};
    case 'k': return {{{0, 0}, {0, 6}}, {{3.6, 2.6}, {0, 4.6}}, {{1.4, 3.8}, {4, 6}}};
    case 'm': return {{{0, 2.6}, {0, 6}}, {{0, 3.3}, {0.7, 2.6}, {1.4, 2.6}, {2, 3.3}, {2, 6}},
                      {{2, 3.3}, {2.7, 2.6}, {3.4, 2.6}, {4, 3.3}, {4, 6}}};
    case 'p': return {{{0, 2.6}, {0, 7.5}}, {{0, 3.4}, {1, 2.6}, {3, 2.6}, {4, 3.6}, {4, 5}, {3, 6}, {1, 6}, {0, 5.2}}};
    case 's': return {{{4, 3}, {3, 2.6}, {1, 2.6}, {0, 3.3}, {1, 4.2}, {3, 4.4}, {4, 5.2}, {3, 6}, {1, 6}, {0, 5.6}}};
    case 'x': return {{{0, 2.6}, {4, 6}}, {{4, 2.6}, {0, 6}}};
    case '1': return {{{1, 1}, {2.2, 0}, {2.2, 6}}, {{1, 6}, {3.4, 6}}};
    case '2': return {{{0.3, 1}, {1.2, 0}, {2.8, 0}, {3.7, 1}, {3.7, 2.2}, {0.3, 6}, {3.8, 6}}};
    case '3': return {{{0.3, 0.6}, {1.2, 0}, {2.8, 0}, {3.7, 0.9}, {3.7, 2}, {2.6, 2.9}, {1.6, 2.9}},
                      {{2.6, 2.9}, {3.8, 3.9}, {3.8, 5.1}, {2.8, 6}, {1.2, 6}, {0.2, 5.3}}};
    case '4': return {{{3, 6}, {3, 0}, {0, 4.2}, {4, 4.2}}};
    case 'b': return {{{0, 0}, {0, 6}}, {{0, 3.4}, {1, 2.6}, {3, 2.6}, {4, 3.6}, {4, 5}, {3, 6}, {1, 6}, {0, 5.2}}};
    case 'c': return {{{4, 3.2}, {3, 2.6}, {1, 2.6}, {0, 3.6}, {0, 5}, {1, 6}, {3, 6}, {4, 5.4}}};
    case 'd': return {{{4, 0}, {4, 6}}, {{4, 3.4}, {3, 2.6}, {1, 2.6}, {0, 3.6}, {0, 5}, {1, 6}, {3, 6}, {4, 5.2}}};
    case 'f': return {{{3.5, 0.3}, {2.6, 0}, {1.9, 0.5}, {1.9, 6}}, {{0.4, 2.6}, {3.4, 2.6}}};
    case 'h': return {{{0, 0}, {0, 6}}, {{0, 3.4}, {1, 2.6}, {3, 2.6}, {4, 3.4}, {4, 6}}};
    case 'l': return {{{2, 0}, {2, 6}}};
    case 'r': return {{{0.6, 2.6}, {0.6, 6}}, {{0.6, 3.8}, {1.6, 2.7}, {3, 2.6}, {3.8, 3}}};
    case 't': return {{{1.5, 0.8}, {1.5, 5.4}, {2.3, 6}, {3.5, 6}}, {{0, 2.6}, {3.2, 2.6}}};
    case 'w': return {{{0, 2.6}, {1, 6}, {2, 3.5}, {3, 6}, {4, 2.6}}};
    case 'y': return {{{0, 2.6}, {2.1, 5.8}}, {{4, 2.6}, {1.5, 7.5}, {0.5, 7.5}}};
    case 'z': return {{{0, 2.6}, {4, 2.6}, {0, 6}, {4, 6}}};
    // The capitals of the force symbols and the member subscripts, from the cap line at 0.
    case 'N': return {{{0, 6}, {0, 0}, {4, 6}, {4, 0}}};
    case 'V': return {{{0, 0}, {2, 6}, {4, 0}}};
    case 'M': return {{{0, 6}, {0, 0}, {2, 3.6}, {4, 0}, {4, 6}}};
    case 'L': return {{{0, 0}, {0, 6}, {3.6, 6}}};
    case 'P': return {{{0, 6}, {0, 0}, {3, 0}, {4, 0.8}, {4, 2.2}, {3, 3}, {0, 3}}};
    case 'E': return {{{3.8, 0}, {0, 0}, {0, 6}, {3.8, 6}}, {{0, 3}, {3, 3}}};
    default: return {};
    }
}

// Text of one letter and an optional subscript ("h", "tf"): the first letter Height pixels
// from ascender to baseline with its baseline at Base.y(), the rest smaller and lower.
inline void DrawLabel(QPainter& Painter, const std::string& Text, QPointF Base, qreal Height, const QColor& Colour)
{
    Painter.save();
    Painter.setBrush(Qt::NoBrush);
    qreal X = Base.x();
    for (size_t I = 0; I < Text.size(); ++I) {
        const bool Sub = I > 0;
        const qreal Cell = (Sub ? 0.65 : 1.0) * Height / 6;
        const qreal Top = Base.y() - 6 * Cell + (Sub ? Height * 0.35 : 0);
        Painter.setPen(QPen(Colour, Sub ? 1.0 : 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const auto& Stroke : LetterStrokes(Text[I])) {
            QPolygonF Line;
            for (const QPointF& P : Stroke) Line << QPointF(X + P.x() * Cell, Top + P.y() * Cell);
            Painter.drawPolyline(Line);
        }
        X += 5.2 * Cell;
    }
    Painter.restore();
}

// The width DrawLabel takes for Text.
inline qreal LabelWidth(const std::string& Text, qreal Height)
{
    qreal Width = 0;
    for (size_t I = 0; I < Text.size(); ++I) Width += 5.2 * (I > 0 ? 0.65 : 1.0) * Height / 6;
    return Width - Height / 6;
}

// A filled arrow head at Tip, pointing away from From.
inline void ArrowHead(QPainter& Painter, QPointF From, QPointF Tip)
{
    const QPointF D = Tip - From;
    const double Length = std::hypot(D.x(), D.y());
    if (Length < 1e-9) return;
    const QPointF U = D / Length, N(-U.y(), U.x());
    const double Long = 6, Wide = 2.2;
    Painter.drawPolygon(QPolygonF{Tip, Tip - U * Long + N * Wide, Tip - U * Long - N * Wide});
}

// A dimension line from A to B with arrows at both ends and its label beside its middle
// (LabelAt: the label's left baseline point).
inline void Dimension(QPainter& Painter, QPointF A, QPointF B, const std::string& Label, QPointF LabelAt)
{
    Painter.save();
    Painter.setPen(QPen(DimensionInk, 1));
    Painter.setBrush(DimensionInk);
    Painter.drawLine(A, B);
    ArrowHead(Painter, B, A);
    ArrowHead(Painter, A, B);
    Painter.restore();
    DrawLabel(Painter, Label, LabelAt, 12, DimensionInk);
}

// A thin extension line that carries a dimension away from the outline.
inline void Extension(QPainter& Painter, QPointF A, QPointF B)
{
    Painter.save();
    Painter.setPen(QPen(DimensionInk, 0.6));
    Painter.drawLine(A, B);
    Painter.restore();
}

// A leader from a point of the outline to its label.
inline void Leader(QPainter& Painter, QPointF At, QPointF LabelAt, const std::string& Label)
{
    Painter.save();
    Painter.setPen(QPen(DimensionInk, 0.8));
    Painter.setBrush(DimensionInk);
    Painter.drawEllipse(At, 1.6, 1.6);
    Painter.drawLine(At, LabelAt + QPointF(-2, -4));
    Painter.restore();
    DrawLabel(Painter, Label, LabelAt, 12, DimensionInk);
}

// The centroidal axes y (across) and z (down) through C, over the box.
inline void Axes(QPainter& Painter, QPointF C, const QRectF& Box)
{
    Painter.save();
    Painter.setPen(QPen(AxisInk, 0.8, Qt::DashDotLine));
    Painter.drawLine(QPointF(Box.left(), C.y()), QPointF(Box.right(), C.y()));
    Painter.drawLine(QPointF(C.x(), Box.top()), QPointF(C.x(), Box.bottom()));
    Painter.restore();
    DrawLabel(Painter, "y", QPointF(Box.left() + 1, C.y() + 12), 10, AxisInk);
    DrawLabel(Painter, "z", QPointF(C.x() + 4, Box.bottom()), 10, AxisInk);
}

// A box filled with Fill and outlined in ink (a plate, a beam seen from the side).
inline void FilledBox(QPainter& Painter, const QRectF& R, const QColor& Fill)
{
    Painter.setPen(QPen(Ink, 1));
    Painter.setBrush(Fill);
    Painter.drawRect(R);
}

// A bolt seen along its axis: a white circle of Radius with its cross.
inline void BoltMark(QPainter& Painter, QPointF C, double Radius)
{
    Painter.save();
    Painter.setPen(QPen(Ink, 1));
    Painter.setBrush(Qt::white);
    Painter.drawEllipse(C, Radius, Radius);
    Painter.drawLine(C - QPointF(Radius + 2, 0), C + QPointF(Radius + 2, 0));
    Painter.drawLine(C - QPointF(0, Radius + 2), C + QPointF(0, Radius + 2));
    Painter.restore();
}

// A weld seen from the side: dotted for a fillet weld, a heavy line for a butt weld.
inline void WeldLine(QPainter& Painter, QPointF A, QPointF B, bool Butt = false)
{
    Painter.save();
    Painter.setPen(QPen(QColor(0xC0, 0x20, 0x20), Butt ? 4 : 2.5, Butt ? Qt::SolidLine : Qt::DotLine));
    Painter.drawLine(A, B);
    Painter.restore();
}

// The small icon of a series: the outline alone.
inline void DrawIcon(QPainter& Painter, QSize Size, const TSection& Section)
{
    Background(Painter, Size);
    const QPainterPath Path = SectionPath(Section);
    const QRectF Box(4, 4, Size.width() - 8, Size.height() - 8);
    DrawOutline(Painter, Transformed(Path, FitInto(Path, Box)), 1);
}

// The dimensioned drawing of a family: the outline, its centroidal axes, the overall sizes as
// dimension lines (h or d on the left, b on top) and the thicknesses and the radius by leaders.
inline void DrawDimensioned(QPainter& Painter, QSize Size, const TSection& S)
{
    Background(Painter, Size);
    const QPainterPath Path = SectionPath(S);
    const QRectF Box(46, 40, Size.width() - 86, Size.height() - 76);
    const TFit Fit = FitInto(Path, Box);
    const QPainterPath Outline = Transformed(Path, Fit);
    const QRectF Drawn = Outline.boundingRect();
    DrawOutline(Painter, Outline, 1.4);
    Axes(Painter, Centroid(Outline), Drawn.adjusted(-14, -10, 14, 12));

    const bool Round = S.Kind == TKind::RoundTube;
    // The overall height (the diameter of a round tube) on the left.
    const qreal Left = Drawn.left() - 22;
    Extension(Painter, Drawn.topLeft(), QPointF(Left - 4, Drawn.top()));
    Extension(Painter, Drawn.bottomLeft(), QPointF(Left - 4, Drawn.bottom()));
    Dimension(Painter, QPointF(Left, Drawn.top()), QPointF(Left, Drawn.bottom()), Round ? "d" : "h",
              QPointF(Left - 14, Drawn.center().y() + 6));
    if (Round) {
        const QPointF Wall = Fit(QPointF(S.H / 2 * std::cos(0.6), S.H / 2 - S.H / 2 * std::sin(0.6)));
        Leader(Painter, Wall, QPointF(Drawn.right() + 4, Drawn.top() + 4), "t");
        return;
    }

    // The width of the flanges (of one half for the double sections) on top.
    const qreal Top = Drawn.top() - 16;
    QRectF Width = Drawn;
    if (S.Kind == TKind::DoubleAngle || S.Kind == TKind::DoubleChannel)
        Width.setLeft(Drawn.right() - S.B * Fit.Scale);
    Extension(Painter, Width.topLeft(), QPointF(Width.left(), Top - 4));
    Extension(Painter, Width.topRight(), QPointF(Width.right(), Top - 4));
    Dimension(Painter, QPointF(Width.left(), Top), QPointF(Width.right(), Top),
              S.Kind == TKind::RectangularTube ? "b" : "bf",
              QPointF(Width.center().x() - 6, Top - 5));

    const qreal Right = Drawn.right() + 6;
    switch (S.Kind) {
    case TKind::RectangularTube:
        Leader(Painter, Fit(QPointF(S.B / 2 - S.Tw / 2, S.H * 0.6)), QPointF(Right, Drawn.bottom() - 8), "t");
        break;
    case TKind::Angle:
    case TKind::DoubleAngle: {
        const double X0 = S.Kind == TKind::Angle ? 0 : std::max(S.Tf, S.B * 0.12) / 2;
        Leader(Painter, Fit(QPointF(X0 + S.B * 0.8, S.H - S.Tf / 2)), QPointF(Right, Drawn.bottom() + 14), "tf");
        Leader(Painter, Fit(QPointF(X0 + S.Tf + S.R * 0.3, S.H - S.Tf - S.R * 0.3)),
               QPointF(Right, Drawn.center().y()), "r");
        break;
    }
    default: {
        // Flange, web and root radius of the sections with a web.
        double WebX = S.Tw / 2;
        double FlangeX = S.B * 0.4;
        if (S.Kind == TKind::Channel) {
            WebX = S.Tw / 2;
            FlangeX = S.B * 0.8;
        } else if (S.Kind == TKind::DoubleChannel) {
            const double Gap = std::max(S.Tw * 2, S.B * 0.2) / 2;
            WebX = Gap + S.Tw / 2;
            FlangeX = Gap + S.B * 0.8;
        }
        const double WebY = S.Kind == TKind::T ? S.H * 0.75 : S.H / 2;
        const double RootX = S.Kind == TKind::Channel || S.Kind == TKind::DoubleChannel ? WebX + S.Tw / 2
                                                                                          : S.Tw / 2;
        Leader(Painter, Fit(QPointF(FlangeX, S.Tf / 2)), QPointF(Right, Drawn.top() + 6), "tf");
        Leader(Painter, Fit(QPointF(WebX, WebY)), QPointF(Right, WebY * Fit.Scale + Fit.Offset.y() + 6), "tw");
        if (S.R > 0)
            Leader(Painter, Fit(QPointF(RootX + S.R * 0.3, S.Tf + S.R * 0.3)),
                   QPointF(Right, Drawn.top() + 26), "r");
        break;
    }
    }
}

} // namespace sketch
