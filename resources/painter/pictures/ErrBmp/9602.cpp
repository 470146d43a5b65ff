// Range of validity on a rectangular chord: the chord and a brace in section, with the widths,
// depths and walls the ratios limit.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/9602", 200, 150)
{
    using namespace errbmp;
    Background(Painter, Size);
    Painter.setRenderHint(QPainter::Antialiasing);

    // The chord in section: b0 wide, h0 deep, wall t0.
    Painter.setPen(QPen(Edge, 1.2));
    Painter.setBrush(Steel);
    Painter.drawRoundedRect(QRectF(22, 40, 80, 90), 6, 6);
    Painter.setBrush(Qt::white);
    Painter.drawRoundedRect(QRectF(29, 47, 66, 76), 3, 3);

    // The brace beside it: b_i wide, h_i deep, wall t_i.
    Painter.setBrush(Part);
    Painter.drawRoundedRect(QRectF(128, 46, 40, 56), 4, 4);
    Painter.setBrush(Qt::white);
    Painter.drawRoundedRect(QRectF(133, 51, 30, 46), 2, 2);

    // The widths and depths in red.
    DimH(Painter, 140, 22, 102, "b0", true);
    DimV(Painter, 108, 40, 130, "h0", true);
    DimH(Painter, 114, 128, 168, "bi", true, true);
    DimV(Painter, 176, 46, 102, "hi", true);
    Label(Painter, QPointF(62, 32), "t0", Edge);
    Label(Painter, QPointF(148, 36), "ti", Edge);
}
