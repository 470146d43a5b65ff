// A beam with its end plate on the flange of a column.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/1789", 60, 40)
{
    using namespace girdersketch;
    sketch::Background(Painter, Size);
    const qreal W = Size.width(), H = Size.height();
    // The column in cross-section, its flanges facing the beam.
    Painter.setPen(QPen(sketch::Ink, 1));
    Painter.setBrush(sketch::SteelFill);
    Painter.drawRect(QRectF(W * 0.10, H * 0.10, W * 0.08, H * 0.80));
    Painter.drawRect(QRectF(W * 0.42, H * 0.10, W * 0.08, H * 0.80));
    Painter.drawRect(QRectF(W * 0.18, H * 0.47, W * 0.24, H * 0.06));
    // The end plate and the beam that meet it.
    Painter.setBrush(ElementFill);
    Painter.drawRect(QRectF(W * 0.50, H * 0.25, W * 0.05, H * 0.50));
    Painter.setBrush(BeamFill);
    Painter.drawRect(QRectF(W * 0.55, H * 0.45, W * 0.40, H * 0.10));
}
