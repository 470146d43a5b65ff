// Dimensions of the fin plate: its height h and thickness t.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/379", 100, 80)
{
    sketch::Background(Painter, Size);
    const QRectF Front(20, 10, 34, Size.height() - 20), Edge(70, 10, 6, Size.height() - 20);
    joint::Box(Painter, Front, joint::ElementFill, 1);
    joint::Box(Painter, Edge, joint::ElementFill, 1);
    sketch::Dimension(Painter, QPointF(10, Front.top()), QPointF(10, Front.bottom()), "h", QPointF(1, Front.center().y() + 5));
    sketch::Dimension(Painter, QPointF(Edge.left(), Edge.bottom() + 5), QPointF(Edge.right(), Edge.bottom() + 5), "t",
                      QPointF(Edge.right() + 4, Edge.bottom() + 9));
}
