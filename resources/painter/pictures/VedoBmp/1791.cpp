// A beam with its end plate on the web of a column.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/1791", 60, 40)
{
    using namespace girdersketch;
    sketch::Background(Painter, Size);
    const qreal W = Size.width(), H = Size.height();
    // The column in cross-section: two flanges and the web between them.
    Painter.setPen(QPen(sketch::Ink, 1));
    Painter.setBrush(sketch::SteelFill);
    Painter.drawRect(QRectF(W * 0.10, H * 0.15, W * 0.40, H * 0.10));
    Painter.drawRect(QRectF(W * 0.10, H * 0.75, W * 0.40, H * 0.10));
    Painter.drawRect(QRectF(W * 0.27, H * 0.25, W * 0.06, H * 0.50));
    // The end plate and the beam that meet it.
    Painter.setBrush(ElementFill);
    Painter.drawRect(QRectF(W * 0.33, H * 0.35, W * 0.05, H * 0.30));
    Painter.setBrush(BeamFill);
    Painter.drawRect(QRectF(W * 0.38, H * 0.46, W * 0.58, H * 0.08));
}
