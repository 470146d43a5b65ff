// The lower cover plate in plan on the beam flange: its length l along the beam and its width b.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/711", 100, 80)
{
    sketch::Background(Painter, Size);
    const QRectF Flange(8, 22, Size.width() - 14, 36);
    const QRectF Plate(14, 28, Size.width() - 40, 24);
    joint::Box(Painter, Flange, joint::BeamFill, 0.6);
    joint::Box(Painter, Plate, joint::ElementFill, 1);
    sketch::Dimension(Painter, QPointF(Plate.left(), Flange.top() - 8), QPointF(Plate.right(), Flange.top() - 8), "l",
                      QPointF(Plate.center().x(), Flange.top() - 11));
    sketch::Dimension(Painter, QPointF(Plate.right() + 10, Plate.top()), QPointF(Plate.right() + 10, Plate.bottom()),
                      "b", QPointF(Plate.right() + 13, Plate.center().y() + 4));
}
