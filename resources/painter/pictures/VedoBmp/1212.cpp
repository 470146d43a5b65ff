// The plate table picture of the reinforcement plates on the chord side walls of a
// hollow-section joint: the chord in elevation with the plate l x h over its wall, and the
// chord's section with a plate of thickness t on each wall.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/1212", 220, 170)
{
    using namespace sketch;
    Background(Painter, Size);
    Painter.setPen(QPen(Ink, 1.2));
    Painter.setBrush(QColor(0xB8, 0xCC, 0xE0));
    Painter.drawRect(QRectF(10, 60, 130, 50));  // the chord in elevation
    Painter.drawRect(QRectF(164, 60, 36, 50));  // its section
    Painter.setBrush(SteelFill.darker(115));
    Painter.drawRect(QRectF(35, 56, 80, 58));   // the plate over the side wall
    Painter.drawRect(QRectF(157, 56, 7, 58));   // both plates in the section
    Painter.drawRect(QRectF(200, 56, 7, 58));
    Extension(Painter, QPointF(35, 114), QPointF(35, 136));
    Extension(Painter, QPointF(115, 114), QPointF(115, 136));
    Dimension(Painter, QPointF(35, 132), QPointF(115, 132), "l", QPointF(73, 150));
    Extension(Painter, QPointF(35, 56), QPointF(14, 56));
    Extension(Painter, QPointF(35, 114), QPointF(14, 114));
    Dimension(Painter, QPointF(18, 56), QPointF(18, 114), "h", QPointF(4, 90));
    Leader(Painter, QPointF(160, 70), QPointF(150, 44), "t");
}
