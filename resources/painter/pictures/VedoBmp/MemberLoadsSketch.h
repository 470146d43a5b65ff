// The loads picture of the EN report of the rigid beam-to-column joint: the column running up and
// down through the joint, the right beam b1 and the left beam b2 on its sides, and at the joint
// the end forces of every member -- N along its axis, V across it, M as an arc. Design forces
// are drawn red, characteristic ones blue; the table beside the picture names them.
#pragma once

#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "Painter.h"
#include "LoadsSketch.h"

namespace memberloads {

inline void Moment(QPainter& Painter, QPointF Centre, double Radius, double StartDegrees)
{
    QPainterPath Arc;
    const double a = StartDegrees * std::numbers::pi / 180, b = (StartDegrees + 120) * std::numbers::pi / 180;
    Arc.moveTo(Centre + QPointF(Radius * std::cos(a), -Radius * std::sin(a)));
    Arc.arcTo(QRectF(Centre.x() - Radius, Centre.y() - Radius, 2 * Radius, 2 * Radius), StartDegrees, 120);
    Painter.setBrush(Qt::NoBrush);
    Painter.drawPath(Arc);
    const QPointF Tip = Centre + QPointF(Radius * std::cos(b), -Radius * std::sin(b));
    const QPointF Tangent(std::sin(b), std::cos(b));
    Painter.setBrush(Painter.pen().color());
    loadsketch::Arrow(Painter, Tip - Tangent * 6, Tip);
}

inline void DrawMemberLoads(QPainter& Painter, QSize Size, bool Design)
{
    using namespace loadsketch;
    Painter.fillRect(QRect(QPoint(0, 0), Size), Qt::white);
    const double W = Size.width(), H = Size.height(), Cx = W / 2, Cy = H / 2;
    // The column and the two beams.
    Painter.setPen(QPen(Ink, 1));
    Painter.setBrush(Steel);
    Painter.drawRect(QRectF(Cx - 10, 6, 20, H - 12));
    Painter.drawRect(QRectF(Cx + 10, Cy - 9, W / 2 - 16, 18));
    Painter.drawRect(QRectF(6, Cy - 9, W / 2 - 16, 18));

    const QColor Colour = Design ? DesignInk : CharacteristicInk;
    Painter.setPen(QPen(Colour, 1.4));
    Painter.setBrush(Colour);
    // The right beam b1 and the left beam b2: N along, V down, M at the end.
    Arrow(Painter, QPointF(Cx + 30, Cy), QPointF(Cx + 58, Cy));
    Arrow(Painter, QPointF(Cx + 40, Cy - 30), QPointF(Cx + 40, Cy - 12));
    Moment(Painter, QPointF(Cx + 40, Cy), 20, -60);
    Arrow(Painter, QPointF(Cx - 30, Cy), QPointF(Cx - 58, Cy));
    Arrow(Painter, QPointF(Cx - 40, Cy - 30), QPointF(Cx - 40, Cy - 12));
    Moment(Painter, QPointF(Cx - 40, Cy), 20, 120);
    // The lower column c1 and the upper column c2: N along, V across, M at the end.
    Arrow(Painter, QPointF(Cx, Cy + 30), QPointF(Cx, Cy + 58));
    Arrow(Painter, QPointF(Cx - 34, Cy + 42), QPointF(Cx - 14, Cy + 42));
    Moment(Painter, QPointF(Cx, Cy + 40), 22, -150);
    Arrow(Painter, QPointF(Cx, Cy - 30), QPointF(Cx, Cy - 58));
    Arrow(Painter, QPointF(Cx + 34, Cy - 42), QPointF(Cx + 14, Cy - 42));
    Moment(Painter, QPointF(Cx, Cy - 40), 22, 30);
}

} // namespace memberloads
