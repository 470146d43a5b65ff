// The bolt rows of a rigid joint's end plate: the plate over the beam section, three rows of
// two bolts (the first row in pairs of four, dashed), with the marks of a1 from the plate's
// upper edge, w1 and w2 across and the row spacings down.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/398", 120, 160)
{
    const QColor Edge(0x30, 0x3A, 0x48);
    const QColor Plate(0xE8, 0xC8, 0x80);
    const QColor Beam(0x80, 0x88, 0x90);
    const QColor Mark(0xC0, 0x20, 0x20);
    Painter.fillRect(QRect(QPoint(0, 0), Size), Qt::white);
    Painter.setRenderHint(QPainter::Antialiasing);

    const QRectF P(30, 10, 60, 140);
    Painter.setPen(QPen(Edge, 1));
    Painter.setBrush(Plate);
    Painter.drawRect(P);
    // The beam section behind the plate: flanges and web, dashed.
    Painter.setPen(QPen(Beam, 1, Qt::DashLine));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(QRectF(34, 50, 52, 6));
    Painter.drawRect(QRectF(34, 124, 52, 6));
    Painter.drawLine(QPointF(58, 56), QPointF(58, 124));
    Painter.drawLine(QPointF(62, 56), QPointF(62, 124));

    const double Rows[] = {30, 70, 110};
    auto Bolt = [&](double X, double Y, bool Dashed) {
        Painter.setPen(QPen(Edge, 1, Dashed ? Qt::DashLine : Qt::SolidLine));
        Painter.setBrush(Dashed ? Qt::NoBrush : QBrush(Qt::white));
        Painter.drawEllipse(QPointF(X, Y), 4, 4);
    };
    for (double Y : Rows) {
        Bolt(48, Y, false);
        Bolt(72, Y, false);
    }
    Bolt(38, Rows[0], true);
    Bolt(82, Rows[0], true);

    // The marks: a1 and the spacings on the left, w1 and w2 below the first row.
    Painter.setPen(QPen(Mark, 1));
    auto Tick = [&](QPointF A, QPointF B) {
        Painter.drawLine(A, B);
        const bool Vertical = A.x() == B.x();
        for (QPointF E : {A, B})
            Painter.drawLine(E - (Vertical ? QPointF(3, 0) : QPointF(0, 3)), E + (Vertical ? QPointF(3, 0) : QPointF(0, 3)));
    };
    Tick(QPointF(20, P.top()), QPointF(20, Rows[0]));
    Tick(QPointF(12, Rows[0]), QPointF(12, Rows[1]));
    Tick(QPointF(12, Rows[1]), QPointF(12, Rows[2]));
    Tick(QPointF(48, 40), QPointF(72, 40));
    Tick(QPointF(72, 40), QPointF(82, 40));
    Painter.setPen(QPen(Mark, 1, Qt::DotLine));
    for (double Y : Rows)
        Painter.drawLine(QPointF(12, Y), QPointF(44, Y));
}
