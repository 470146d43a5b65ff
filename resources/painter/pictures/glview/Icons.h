// The view and spin buttons of the 3D window share their drawings; only the colours of the
// axes differ (x red, y green, z blue, as in the window's axis triad).
#pragma once

#include "Painter.h"

namespace glview_icons {

inline const QColor AxisX(220, 0, 0);
inline const QColor AxisY(0, 128, 0);
inline const QColor AxisZ(0, 0, 230);

// Two axes from the lower-left corner and a grey face: the view onto the plane they span.
inline void PaintViewIcon(QPainter& Painter, const QColor& Horizontal, const QColor& Vertical)
{
    const QPointF O(4, 20);
    Painter.setPen(QPen(Horizontal, 2));
    Painter.drawLine(O, QPointF(21, 20));
    Painter.drawLine(QPointF(21, 20), QPointF(17, 17));
    Painter.drawLine(QPointF(21, 20), QPointF(17, 23));
    Painter.setPen(QPen(Vertical, 2));
    Painter.drawLine(O, QPointF(4, 3));
    Painter.drawLine(QPointF(4, 3), QPointF(1, 7));
    Painter.drawLine(QPointF(4, 3), QPointF(7, 7));
    Painter.setPen(QPen(QColor(90, 90, 90), 1));
    Painter.setBrush(QColor(200, 200, 200));
    Painter.drawRect(QRectF(9, 7, 9, 8));
}

// A circular arrow around a vertical axis drawn in the axis's colour.
inline void PaintSpinIcon(QPainter& Painter, const QColor& Axis)
{
    Painter.setPen(QPen(Axis, 2));
    Painter.drawLine(QPointF(12, 2), QPointF(12, 22));
    Painter.setPen(QPen(QColor(60, 60, 60), 2));
    Painter.setBrush(Qt::NoBrush);
    const QRectF Ring(3, 8, 18, 8);
    Painter.drawArc(Ring, 200 * 16, 300 * 16);
    // The arrow head at the end of the arc.
    QPainterPath Head;
    Head.moveTo(3.5, 14.5);
    Head.lineTo(1, 10);
    Head.lineTo(7, 11.5);
    Head.closeSubpath();
    Painter.setBrush(QColor(60, 60, 60));
    Painter.drawPath(Head);
    Painter.setPen(QPen(Axis, 1));
    Painter.setBrush(Axis);
    Painter.drawEllipse(QPointF(12, 2), 1.5, 1.5);
}

} // namespace glview_icons
