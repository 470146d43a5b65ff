// The plate table picture of a fin plate: the plate l x h in elevation and its thickness t in a
// side view.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/380", 220, 170)
{
    using namespace sketch;
    Background(Painter, Size);
    const qreal L = 40, T = 30, W = 120, H = 100;
    Painter.setPen(QPen(Ink, 1.4));
    Painter.setBrush(SteelFill);
    Painter.drawRect(QRectF(L, T, W, H));
    // The same plate seen from its edge.
    Painter.drawRect(QRectF(L + W + 28, T, 8, H));
    // l below, h on the left, t beside the edge view.
    Extension(Painter, QPointF(L, T + H), QPointF(L, T + H + 20));
    Extension(Painter, QPointF(L + W, T + H), QPointF(L + W, T + H + 20));
    Dimension(Painter, QPointF(L, T + H + 16), QPointF(L + W, T + H + 16), "l", QPointF(L + W / 2 - 2, T + H + 32));
    Extension(Painter, QPointF(L, T), QPointF(L - 20, T));
    Extension(Painter, QPointF(L, T + H), QPointF(L - 20, T + H));
    Dimension(Painter, QPointF(L - 16, T), QPointF(L - 16, T + H), "h", QPointF(L - 34, T + H / 2 + 6));
    Leader(Painter, QPointF(L + W + 32, T + H * 0.3), QPointF(L + W + 44, T + H * 0.3 - 8), "t");
}
