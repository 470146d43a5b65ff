// Range of validity on a round chord: a round brace on a round chord, with the diameters and
// walls the ratios limit.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/9592", 200, 150)
{
    using namespace errbmp;
    Background(Painter, Size);
    Painter.setRenderHint(QPainter::Antialiasing);

    // The chord in section: a ring of outer diameter d0 and wall t0.
    const QPointF Centre(70, 88);
    Painter.setPen(QPen(Edge, 1.2));
    Painter.setBrush(Steel);
    Painter.drawEllipse(Centre, 44, 44);
    Painter.setBrush(Qt::white);
    Painter.drawEllipse(Centre, 38, 38);

    // The brace standing on it, in section beside it: diameter d_i, wall t_i.
    const QPointF Brace(155, 60);
    Painter.setBrush(Part);
    Painter.drawEllipse(Brace, 22, 22);
    Painter.setBrush(Qt::white);
    Painter.drawEllipse(Brace, 18, 18);

    // The diameters in red.
    DimH(Painter, 140, 26, 114, "d0", true);
    DimH(Painter, 96, 133, 177, "di", true, true);
    Label(Painter, QPointF(70, 88), "t0", Edge);
    Label(Painter, QPointF(155, 28), "ti", Edge);
}
