// Range of validity on an I or H chord: the chord in section with the depth of its straight
// web, and a hollow brace beside it with its walls.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/9612", 200, 150)
{
    using namespace errbmp;
    Background(Painter, Size);
    Painter.setRenderHint(QPainter::Antialiasing);

    // The chord in section: flanges, web and the root fillets' ends marking d_w.
    Painter.setPen(QPen(Edge, 1.2));
    Painter.setBrush(Steel);
    Painter.drawRect(QRectF(20, 30, 90, 10));
    Painter.drawRect(QRectF(20, 120, 90, 10));
    Painter.drawRect(QRectF(61, 40, 8, 80));
    Painter.setPen(QPen(Faint, 1, Qt::DashLine));
    Painter.drawLine(QPointF(50, 50), QPointF(80, 50));
    Painter.drawLine(QPointF(50, 110), QPointF(80, 110));

    // The brace beside it: b_i wide, h_i deep, wall t_i.
    Painter.setPen(QPen(Edge, 1.2));
    Painter.setBrush(Part);
    Painter.drawRoundedRect(QRectF(128, 46, 40, 56), 4, 4);
    Painter.setBrush(Qt::white);
    Painter.drawRoundedRect(QRectF(133, 51, 30, 46), 2, 2);

    // The web depth and the brace's sides in red.
    DimV(Painter, 92, 50, 110, "dw", true);
    DimH(Painter, 114, 128, 168, "bi", true, true);
    DimV(Painter, 176, 46, 102, "hi", true);
    Label(Painter, QPointF(40, 80), "tw", Edge);
    Label(Painter, QPointF(148, 36), "ti", Edge);
}
