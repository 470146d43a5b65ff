// Scope of the hollow-section joints: a K node on its chord with the brace angles, the gap
// between the brace toes and the walls, the quantities the general rules limit.
#include "Sketch.h"

#include <QLineF>
#include <QPolygonF>

VEDO_PICTURE("ErrBmp/9584", 200, 150)
{
    using namespace errbmp;
    Background(Painter, Size);
    Painter.setRenderHint(QPainter::Antialiasing);

    // The chord, seen from the side, with its wall drawn inside its outline.
    const QRectF Chord(12, 92, 176, 34);
    Painter.setPen(QPen(Edge, 1.2));
    Painter.setBrush(Steel);
    Painter.drawRect(Chord);
    Painter.setPen(QPen(SteelDark, 1, Qt::DashLine));
    Painter.drawLine(QPointF(12, 96), QPointF(188, 96));
    Painter.drawLine(QPointF(12, 122), QPointF(188, 122));

    // Two braces leaning away from each other at 50 degrees, their toes a gap apart.
    auto Brace = [&](QPointF Toe, qreal Angle) {
        QLineF Axis(Toe, Toe + QPointF(1, 0));
        Axis.setAngle(Angle);
        Axis.setLength(92);
        const QPointF Across(20, 0);
        QPolygonF Outline;
        Outline << Toe << Toe + Across << Axis.p2() + Across << Axis.p2();
        Painter.setPen(QPen(Edge, 1.2));
        Painter.setBrush(Part);
        Painter.drawPolygon(Outline);
    };
    Brace(QPointF(58, 92), 130);  // brace 1, on the left
    Brace(QPointF(122, 92), 50);  // brace 2, on the right

    // The angles between the braces and the chord, and the gap between the toes, in red.
    Painter.setPen(QPen(Mark, 1.2));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawArc(QRectF(50, 64, 56, 56), 130 * 16, 50 * 16);
    Painter.drawArc(QRectF(94, 64, 56, 56), 0, 50 * 16);
    Label(Painter, QPointF(62, 76), "θ1", Mark);
    Label(Painter, QPointF(138, 76), "θ2", Mark);
    DimH(Painter, 86, 78, 122, "g", true);

    // The chord wall.
    Label(Painter, QPointF(100, 140), "t0", Edge);
}
