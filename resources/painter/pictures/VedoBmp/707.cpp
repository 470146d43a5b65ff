// The web cover plate in elevation across both beam webs: its length l along the beams and its height h.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/707", 100, 80)
{
    sketch::Background(Painter, Size);
    const QRectF Webs(6, 14, Size.width() - 12, 56);
    const QRectF Plate(22, 24, Size.width() - 44, 36);
    joint::Box(Painter, Webs, joint::BeamFill, 0.6);
    Painter.drawLine(QPointF(Webs.center().x(), Webs.top()), QPointF(Webs.center().x(), Webs.bottom()));
    joint::Box(Painter, Plate, joint::ElementFill, 1);
    sketch::Dimension(Painter, QPointF(Plate.left(), Webs.top() - 6), QPointF(Plate.right(), Webs.top() - 6), "l",
                      QPointF(Plate.center().x(), Webs.top() - 8));
    sketch::Dimension(Painter, QPointF(Plate.right() + 8, Plate.top()), QPointF(Plate.right() + 8, Plate.bottom()),
                      "h", QPointF(Plate.right() + 10, Plate.center().y() + 4));
}
