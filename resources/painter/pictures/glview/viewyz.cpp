// The YZ view button: the side view, y to the right and z up.
#include "Painter.h"

VEDO_PICTURE("glview/viewyz", 24, 24)
{
    const QPointF O(4, 20);
    Painter.setPen(QPen(QColor(0,128,0), 2));
    Painter.drawLine(O, QPointF(21, 20));
    Painter.drawLine(QPointF(21, 20), QPointF(17, 17));
    Painter.drawLine(QPointF(21, 20), QPointF(17, 23));
    Painter.setPen(QPen(QColor(0,0,230), 2));
    Painter.drawLine(O, QPointF(4, 3));
    Painter.drawLine(QPointF(4, 3), QPointF(1, 7));
    Painter.drawLine(QPointF(4, 3), QPointF(7, 7));
    Painter.setPen(QPen(QColor(90, 90, 90), 1));
    Painter.setBrush(QColor(200, 200, 200));
    Painter.drawRect(QRectF(9, 7, 9, 8));
}
