// The plate table picture of the reinforcement plate on the chord face of a hollow-section
// joint: the chord in elevation with the plate l x t on it, and the chord's section with the
// plate's width h.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/1213", 220, 170)
{
    using namespace sketch;
    Background(Painter, Size);
    Painter.setPen(QPen(Ink, 1.2));
    Painter.setBrush(QColor(0xB8, 0xCC, 0xE0));
    Painter.drawRect(QRectF(10, 70, 130, 40));  // the chord in elevation
    Painter.drawRect(QRectF(160, 70, 44, 40));  // its section
    Painter.setBrush(SteelFill.darker(115));
    Painter.drawRect(QRectF(30, 62, 90, 8));    // the plate on the face
    Painter.drawRect(QRectF(156, 62, 52, 8));   // the plate in the section
    Extension(Painter, QPointF(30, 62), QPointF(30, 40));
    Extension(Painter, QPointF(120, 62), QPointF(120, 40));
    Dimension(Painter, QPointF(30, 44), QPointF(120, 44), "l", QPointF(73, 38));
    Extension(Painter, QPointF(156, 62), QPointF(156, 40));
    Extension(Painter, QPointF(208, 62), QPointF(208, 40));
    Dimension(Painter, QPointF(156, 44), QPointF(208, 44), "h", QPointF(178, 38));
    Leader(Painter, QPointF(120, 66), QPointF(134, 54), "t");
}
