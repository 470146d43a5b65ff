// Beam-plate connection on a column web: the end plate wider than the clear web between the
// column flanges.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/3151", 200, 150)
{
    using namespace errbmp;
    Background(Painter, Size);
    const qreal Cx = Size.width() / 2.0;
    // The column in plan: the web across, the flanges left and right.
    Painter.setPen(QPen(Edge, 1.2));
    Painter.setBrush(Steel);
    Painter.drawRect(QRectF(Cx - 62, 20, 10, 76));
    Painter.drawRect(QRectF(Cx + 52, 20, 10, 76));
    Painter.drawRect(QRectF(Cx - 52, 44, 104, 8));
    // The end plate, too wide for the web, overlapping the flanges; the beam web behind it.
    Painter.setBrush(Part);
    Painter.drawRect(QRectF(Cx - 66, 52, 132, 9));
    Painter.drawRect(QRectF(Cx - 3, 61, 6, Size.height() - 70));
    Painter.setPen(QPen(Edge, 1, Qt::DashDotLine));
    for (const int Side : {-1, 1})
        Painter.drawLine(QPointF(Cx + Side * 30, 36), QPointF(Cx + Side * 30, 68));
    DimH(Painter, 14, Cx - 52, Cx + 52, "hwc", false);
    DimH(Painter, 110, Cx - 66, Cx + 66, "lp", true, true);
}
