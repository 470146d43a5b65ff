// The pictures of Strevan's loads dialog: the girder in section on the left, the beam running
// off to the right with its top at the girder's top and its upper flange notched at the end,
// and the three forces at the joint, N along the beam, V down (drawn under the beam) and M as an arc. Design forces
// are drawn red, characteristic ones blue, as in the column program's pictures.
#pragma once

#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "LoadsSketch.h"

namespace girderloadsketch {

inline void DrawLoads(QPainter& Painter, QSize Size, bool Design)
{
    using namespace loadsketch;
    Painter.fillRect(QRect(QPoint(0, 0), Size), Qt::white);
    const double H = Size.height();
    const double Top = 12;

    // The girder in section: two flanges and the web, taller than the beam.
    Painter.setPen(QPen(Ink, 1));
    Painter.setBrush(Steel);
    const double Cx = 26;
    QPainterPath Girder;
    Girder.addRect(Cx - 16, Top, 32, 5);
    Girder.addRect(Cx - 16, H - 10, 32, 5);
    Girder.addRect(Cx - 2, Top + 5, 4, H - 10 - Top - 5);
    Girder.setFillRule(Qt::WindingFill);
    Painter.drawPath(Girder.simplified());

    // The beam: its upper flange cut back at the end, so the web reaches the girder web.
    const double Face = Cx + 2;
    const double Right = Size.width() - 4;
    const double Depth = 40;
    QPolygonF Beam{QPointF(Face + 4, Top + 8), QPointF(Face + 22, Top + 8), QPointF(Face + 22, Top),
                   QPointF(Right, Top), QPointF(Right, Top + Depth), QPointF(Face + 4, Top + Depth)};
    Painter.drawPolygon(Beam);
    Painter.setPen(QPen(Ink, 0.6, Qt::DashDotLine));
    const double Mid = Top + Depth / 2;
    Painter.drawLine(QPointF(Face + 4, Mid), QPointF(Right, Mid));

    // The forces at the joint.
    const QColor Force = Design ? DesignInk : CharacteristicInk;
    Painter.setPen(QPen(Force, 2));
    Painter.setBrush(Force);
    const double At = Face + 40;
    Arrow(Painter, QPointF(At + 44, Mid), QPointF(At + 8, Mid));     // N along the beam
    Arrow(Painter, QPointF(At, Top + Depth + 2), QPointF(At, H - 4)); // V down, under the beam
    Painter.setBrush(Qt::NoBrush);
    const QRectF Arc(At + 56, Mid - 18, 36, 36);
    Painter.drawArc(Arc, 30 * 16, 240 * 16); // M
    const double End = (30 + 240) * std::numbers::pi / 180;
    const QPointF Tip(Arc.center().x() + 18 * std::cos(End), Arc.center().y() - 18 * std::sin(End));
    Painter.setBrush(Force);
    Arrow(Painter, Tip + QPointF(-6, -1), Tip);
}

} // namespace girderloadsketch
