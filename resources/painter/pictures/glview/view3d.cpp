// The 3D XYZ view button: an axonometric triad.
#include "Painter.h"

VEDO_PICTURE("glview/view3d", 24, 24)
{
    const QPointF O(11, 14);
    Painter.setPen(QPen(QColor(220, 0, 0), 2));
    Painter.drawLine(O, QPointF(21, 19));
    Painter.setPen(QPen(QColor(0, 128, 0), 2));
    Painter.drawLine(O, QPointF(2, 19));
    Painter.setPen(QPen(QColor(0, 0, 230), 2));
    Painter.drawLine(O, QPointF(11, 2));
}
