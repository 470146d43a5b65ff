// The force-import frame: a portal frame of the structural model with its nodes, and an arrow
// that carries its forces down into the joint.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/10300", 23, 23)
{
    Painter.fillRect(QRect(QPoint(0, 0), Size), QColor(0xF0, 0xF0, 0xF0));
    // The frame: two columns on their supports and the beam between them.
    Painter.setPen(QPen(QColor(0x1E, 0x5A, 0xC8), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    QPainterPath Frame;
    Frame.moveTo(3, 15);
    Frame.lineTo(3, 3);
    Frame.lineTo(15, 3);
    Frame.lineTo(15, 15);
    Painter.setBrush(Qt::NoBrush);
    Painter.drawPath(Frame);
    Painter.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
    Painter.drawLine(QPointF(0.5, 16.5), QPointF(5.5, 16.5));
    Painter.drawLine(QPointF(12.5, 16.5), QPointF(17.5, 16.5));
    // The nodes.
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(QColor(0xC8, 0x1E, 0x1E));
    for (const QPointF Node : {QPointF(3, 3), QPointF(15, 3), QPointF(9, 3)})
        Painter.drawEllipse(Node, 1.8, 1.8);
    // The arrow from the model into the joint, lower right.
    Painter.setPen(QPen(QColor(0x10, 0x90, 0x30), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    Painter.drawLine(QPointF(9, 7), QPointF(19, 17));
    QPainterPath Head;
    Head.moveTo(21, 21);
    Head.lineTo(14.5, 19.5);
    Head.lineTo(19.5, 14.5);
    Head.closeSubpath();
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(QColor(0x10, 0x90, 0x30));
    Painter.drawPath(Head);
}
