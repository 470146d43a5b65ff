// Dimensions of the upper cover plate: its length l and thickness t.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/708", 100, 80)
{
    sketch::Background(Painter, Size);
    const double Y = 18;
    const QRectF Plate(12, Y, Size.width() - 30, 6);
    joint::Box(Painter, QRectF(12, Y + 6, Size.width() - 20, 10), joint::BeamFill, 0.6);
    joint::Box(Painter, Plate, joint::ElementFill, 1);
    sketch::Dimension(Painter, QPointF(Plate.left(), Y - 6), QPointF(Plate.right(), Y - 6), "l",
                      QPointF(Plate.center().x(), Y - 9));
    sketch::Dimension(Painter, QPointF(Plate.right() + 8, Plate.top()), QPointF(Plate.right() + 8, Plate.bottom()), "t",
                      QPointF(Plate.right() + 10, Plate.top() - 3));
}
