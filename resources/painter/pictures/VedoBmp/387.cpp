// The plate table picture of a stiffener: the plate l x h with its corner cut c (where the
// stiffener clears the fillet of web and flange), and its thickness t in a side view.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/387", 220, 170)
{
    using namespace sketch;
    Background(Painter, Size);
    const qreal L = 40, T = 30, W = 120, H = 100, C = 22;

    // The plate, its upper left corner cut off.
    Painter.setPen(QPen(Ink, 1.4));
    Painter.setBrush(SteelFill);
    Painter.drawPolygon(QPolygonF{QPointF(L + C, T), QPointF(L + W, T), QPointF(L + W, T + H), QPointF(L, T + H),
                                  QPointF(L, T + C)});
    // The same plate seen from its edge.
    Painter.drawRect(QRectF(L + W + 28, T, 8, H));

    // l below, h on the left, c over the cut, t beside the edge view.
    Extension(Painter, QPointF(L, T + H), QPointF(L, T + H + 20));
    Extension(Painter, QPointF(L + W, T + H), QPointF(L + W, T + H + 20));
    Dimension(Painter, QPointF(L, T + H + 16), QPointF(L + W, T + H + 16), "l", QPointF(L + W / 2 - 2, T + H + 32));
    Extension(Painter, QPointF(L, T + C), QPointF(L - 20, T + C));
    Extension(Painter, QPointF(L, T + H), QPointF(L - 20, T + H));
    Extension(Painter, QPointF(L + C, T), QPointF(L - 20, T));
    Dimension(Painter, QPointF(L - 16, T), QPointF(L - 16, T + H), "h", QPointF(L - 34, T + H / 2 + 6));
    Extension(Painter, QPointF(L + C, T), QPointF(L + C, T - 18));
    Extension(Painter, QPointF(L, T + C), QPointF(L, T - 18));
    Dimension(Painter, QPointF(L, T - 12), QPointF(L + C, T - 12), "c", QPointF(L + C / 2 - 3, T - 16));
    Leader(Painter, QPointF(L + W + 32, T + H * 0.3), QPointF(L + W + 44, T + H * 0.3 - 8), "t");
}
