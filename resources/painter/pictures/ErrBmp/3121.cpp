// Beam-plate connection on a column flange: the end plate wider than the flange.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/3121", 200, 150)
{
    using namespace errbmp;
    Background(Painter, Size);
    const qreal Cx = Size.width() / 2.0;
    // The column in plan: the flange towards the beam, the web upwards.
    Painter.setPen(QPen(Edge, 1.2));
    Painter.setBrush(Steel);
    Painter.drawRect(QRectF(Cx - 44, 42, 88, 10));
    Painter.drawRect(QRectF(Cx - 4, 14, 8, 28));
    // The end plate, wider than the flange; the beam web behind it.
    Painter.setBrush(Part);
    Painter.drawRect(QRectF(Cx - 64, 52, 128, 9));
    Painter.drawRect(QRectF(Cx - 3, 61, 6, Size.height() - 70));
    Painter.setPen(QPen(Edge, 1, Qt::DashDotLine));
    for (const int Side : {-1, 1})
        Painter.drawLine(QPointF(Cx + Side * 30, 34), QPointF(Cx + Side * 30, 68));
    DimH(Painter, 30, Cx - 44, Cx + 44, "bfc", false);
    DimH(Painter, 110, Cx - 64, Cx + 64, "lp", true, true);
}
