// The pictures of the loads dialog: the column in section (its flange or its web faces the
// beam), the beam running off to the right and the three forces at the joint, N along the
// beam, V down and M as an arc. Design forces are drawn red, characteristic ones blue; the
// dialog's labels name them.
#pragma once

#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace loadsketch {

inline const QColor Steel(0xA8, 0xBC, 0xD2);
inline const QColor Ink(0x20, 0x28, 0x34);
inline const QColor DesignInk(0xC0, 0x20, 0x20);
inline const QColor CharacteristicInk(0x20, 0x50, 0xB0);

inline void Arrow(QPainter& Painter, QPointF From, QPointF Tip)
{
    Painter.drawLine(From, Tip);
    const QPointF D = Tip - From;
    const double Length = std::hypot(D.x(), D.y());
    const QPointF U = D / Length, N(-U.y(), U.x());
    Painter.drawPolygon(QPolygonF{Tip, Tip - U * 7 + N * 3, Tip - U * 7 - N * 3});
}

// Web: true when the beam meets the column web (the column's section turned a quarter).
inline void DrawLoads(QPainter& Painter, QSize Size, bool Web, bool Design)
{
    Painter.fillRect(QRect(QPoint(0, 0), Size), Qt::white);
    const double H = Size.height();
    const double Mid = H / 2;

    // The column in plan: an I section with its flange towards the beam, or its web.
    Painter.setPen(QPen(Ink, 1));
    Painter.setBrush(Steel);
    const double Cx = 30;
    QPainterPath Column;
    if (!Web)
    {
        Column.addRect(Cx - 24, Mid - 30, 6, 60); // back flange
        Column.addRect(Cx + 18, Mid - 30, 6, 60); // flange at the beam
        Column.addRect(Cx - 18, Mid - 2, 36, 4);  // web
    }
    else
    {
        Column.addRect(Cx - 20, Mid - 30, 40, 6); // flanges
        Column.addRect(Cx - 20, Mid + 24, 40, 6);
        Column.addRect(Cx - 2, Mid - 24, 4, 48);  // web at the beam
    }
    Column.setFillRule(Qt::WindingFill);
    Painter.drawPath(Column.simplified());

    // The beam, from beyond the column (its flange, or the tips of its flanges) to the right
    // edge.
    const double Face = Cx + 24;
    const double Right = Size.width() - 4;
    Painter.drawRect(QRectF(Face + 4, Mid - 14, Right - Face - 4, 28));
    Painter.setPen(QPen(Ink, 0.6, Qt::DashDotLine));
    Painter.drawLine(QPointF(Face + 4, Mid), QPointF(Right, Mid));

    // The forces at the joint.
    const QColor Force = Design ? DesignInk : CharacteristicInk;
    Painter.setPen(QPen(Force, 2));
    Painter.setBrush(Force);
    const double At = Face + 30;
    Arrow(Painter, QPointF(At + 44, Mid), QPointF(At + 8, Mid));      // N along the beam
    Arrow(Painter, QPointF(At, Mid - H * 0.42), QPointF(At, Mid - 16)); // V down
    Painter.setBrush(Qt::NoBrush);
    const QRectF Arc(At + 50, Mid - 24, 48, 48);
    Painter.drawArc(Arc, 30 * 16, 240 * 16); // M
    const double End = (30 + 240) * std::numbers::pi / 180;
    const QPointF Tip(Arc.center().x() + 24 * std::cos(End), Arc.center().y() - 24 * std::sin(End));
    Painter.setBrush(Force);
    Arrow(Painter, Tip + QPointF(-6, -1), Tip);
}

} // namespace loadsketch
