// The column-web plates as a row of the web-reinforcement list: the column's cross section
// seen from above, flanges left and right, with a plate against each face of the web between
// the flanges.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/9890", 60, 36)
{
    Painter.fillRect(QRect(QPoint(0, 0), Size), Qt::white);
    Painter.setRenderHint(QPainter::Antialiasing);
    rigid::Box(Painter, QRectF(8, 3, 5, 30), rigid::ColumnFill);
    rigid::Box(Painter, QRectF(47, 3, 5, 30), rigid::ColumnFill);
    rigid::Box(Painter, QRectF(13, 16.5, 34, 3), rigid::ColumnFill);
    rigid::Box(Painter, QRectF(15, 12, 30, 4.5), rigid::PlateFill);
    rigid::Box(Painter, QRectF(15, 19.5, 30, 4.5), rigid::PlateFill);
}
