// The pictures of the truss-bar joint report: the gusset plate with its cut corners, the joint
// with the bar by its section (an angle with its heel on either side, a channel, a hollow
// section) for the title block, the bar force on the joint (design red, characteristic blue)
// and the flat-plate chord. Strokes only, no fonts.
#pragma once

#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "SectionSketch.h"

namespace trussreport {

inline const QColor GussetFill(0x9C, 0xB8, 0xD8);
inline const QColor BarFill(0xC8, 0xD2, 0xDC);
inline const QColor ChordFill(0xB4, 0xBE, 0xC8);
inline const QColor DesignInk(0xC0, 0x20, 0x20);
inline const QColor CharacteristicInk(0x20, 0x50, 0xB0);

enum class TBar
{
    AngleHeelLeft,  // an angle or double angle in position 0 or 2
    AngleHeelRight, // in position 1 or 3
    Channel,
    Hollow,
};

inline void Fill(QPainter& P, const QPolygonF& Outline, const QColor& Colour)
{
    P.setPen(QPen(sketch::Ink, 1.2));
    P.setBrush(Colour);
    P.drawPolygon(Outline);
}

// The gusset plate in Area with its four corners cut by Cut (a share of the smaller side).
inline QPolygonF Gusset(const QRectF& A, qreal Cut)
{
    const qreal C = std::min(A.width(), A.height()) * Cut;
    return QPolygonF{QPointF(A.left(), A.bottom()),         QPointF(A.left(), A.top() + C),
                     QPointF(A.left() + C, A.top()),        QPointF(A.right() - C, A.top()),
                     QPointF(A.right(), A.top() + C),       QPointF(A.right(), A.bottom())};
}

// The joint in elevation: the chord along the bottom, the gusset on it and the bar running up
// to the right at 45 degrees, drawn by its kind. Returns the bar's axis point on the gusset and
// its direction.
inline std::pair<QPointF, QPointF> DrawJoint(QPainter& P, QSize Size, TBar Bar)
{
    const qreal W = Size.width(), H = Size.height();
    const QRectF Chord(4, H * 0.78, W - 8, H * 0.16);
    P.setPen(QPen(sketch::Ink, 1.2));
    P.setBrush(ChordFill);
    P.drawRect(Chord);
    const QRectF Plate(W * 0.22, H * 0.30, W * 0.56, Chord.top() - H * 0.30);
    Fill(P, Gusset(Plate, 0.25), GussetFill);
    const QPointF Start(W * 0.45, Chord.top() - H * 0.12);
    const qreal Angle = 45 * M_PI / 180;
    const QPointF U(std::cos(Angle), -std::sin(Angle)), N(std::sin(Angle), std::cos(Angle));
    const qreal Length = H * 0.55, Width = H * 0.16;
    auto Strip = [&](qreal From, qreal To) {
        return QPolygonF{Start + N * From, Start + N * From + U * Length, Start + N * To + U * Length, Start + N * To};
    };
    Fill(P, Strip(-Width / 2, Width / 2), BarFill);
    P.setPen(QPen(sketch::Ink, 0.9));
    // The section's inner edges: the heel line of an angle on its side, both flanges of a
    // channel, both walls of a hollow section.
    const qreal Edge = Width * 0.32;
    auto Line = [&](qreal Off) { P.drawLine(Start + N * Off, Start + N * Off + U * Length); };
    switch (Bar) {
    case TBar::AngleHeelLeft: Line(-Edge); break;
    case TBar::AngleHeelRight: Line(Edge); break;
    case TBar::Channel: Line(-Edge); Line(Edge); break;
    case TBar::Hollow:
        P.setPen(QPen(sketch::Ink, 0.9, Qt::DashLine));
        Line(-Edge);
        Line(Edge);
        break;
    }
    P.setPen(QPen(sketch::AxisInk, 0.8, Qt::DashDotLine));
    P.drawLine(Start - U * 10, Start + U * (Length + 6));
    return {Start, U};
}

// The title picture of a bar kind.
inline void DrawTitle(QPainter& P, QSize Size, TBar Bar)
{
    sketch::Background(P, Size);
    DrawJoint(P, Size, Bar);
}

// The bar force N along the bar's axis, pulling it away from the joint.
inline void DrawLoads(QPainter& P, QSize Size, TBar Bar, bool Design)
{
    sketch::Background(P, Size);
    const QSize Joint(int(Size.width() * 0.7), Size.height());
    const auto [Start, U] = DrawJoint(P, Joint, Bar);
    const QColor Ink = Design ? DesignInk : CharacteristicInk;
    // From beyond the stub's end, pulling along its axis.
    const QPointF From = Start + U * (Size.height() * 0.6), Tip = Start + U * (Size.height() * 0.85);
    P.setPen(QPen(Ink, 1.8));
    P.setBrush(Ink);
    P.drawLine(From, Tip);
    sketch::ArrowHead(P, From, Tip);
}

// The gusset plate with its outline dimensions h and l and the corner cuts c.
inline void DrawGussetPlate(QPainter& P, QSize Size)
{
    sketch::Background(P, Size);
    const QRectF A(30, 18, Size.width() - 50, Size.height() - 46);
    Fill(P, Gusset(A, 0.22), GussetFill);
    sketch::Dimension(P, QPointF(A.left(), A.bottom() + 14), QPointF(A.right(), A.bottom() + 14), "l",
                      QPointF(A.center().x() - 2, A.bottom() + 27));
    sketch::Extension(P, A.bottomLeft(), QPointF(A.left(), A.bottom() + 18));
    sketch::Extension(P, A.bottomRight(), QPointF(A.right(), A.bottom() + 18));
    sketch::Dimension(P, QPointF(A.left() - 14, A.top()), QPointF(A.left() - 14, A.bottom()), "h",
                      QPointF(A.left() - 27, A.center().y() + 6));
    const qreal C = std::min(A.width(), A.height()) * 0.22;
    sketch::Dimension(P, QPointF(A.left(), A.top() - 8), QPointF(A.left() + C, A.top() - 8), "c",
                      QPointF(A.left() + C / 2 - 3, A.top() - 11));
    sketch::Dimension(P, QPointF(A.right() - C, A.top() - 8), QPointF(A.right(), A.top() - 8), "c",
                      QPointF(A.right() - C / 2 - 3, A.top() - 11));
}

// The flat-plate chord in section under the gusset: its thickness t and height h.
inline void DrawChordPlate(QPainter& P, QSize Size)
{
    sketch::Background(P, Size);
    const qreal W = Size.width(), H = Size.height();
    const QRectF Chord(W * 0.15, H * 0.62, W * 0.6, H * 0.14);
    const QRectF Plate(W * 0.40, H * 0.12, W * 0.10, Chord.top() - H * 0.12);
    P.setPen(QPen(sketch::Ink, 1.2));
    P.setBrush(GussetFill);
    P.drawRect(Plate);
    P.setBrush(ChordFill);
    P.drawRect(Chord);
    sketch::Dimension(P, QPointF(Chord.right() + 10, Chord.top()), QPointF(Chord.right() + 10, Chord.bottom()), "t",
                      QPointF(Chord.right() + 16, Chord.center().y() + 6));
    sketch::Dimension(P, QPointF(Chord.left(), Chord.bottom() + 12), QPointF(Chord.right(), Chord.bottom() + 12),
                      "h", QPointF(Chord.center().x() - 2, Chord.bottom() + 26));
}

} // namespace trussreport
