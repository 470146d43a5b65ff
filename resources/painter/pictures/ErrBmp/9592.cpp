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
    Painter.setPen(QPen(Mark, 1.2));
    Painter.drawLine(QPointF(26, 140), QPointF(114, 140));
    Arrow(Painter, QPointF(26, 140), QPointF(38, 140));
    Arrow(Painter, QPointF(114, 140), QPointF(102, 140));
    Label(Painter, QPointF(70, 132), "d0", Mark);
    Painter.drawLine(QPointF(133, 96), QPointF(177, 96));
    Arrow(Painter, QPointF(133, 96), QPointF(145, 96));
    Arrow(Painter, QPointF(177, 96), QPointF(165, 96));
    Label(Painter, QPointF(155, 108), "di", Mark);
    Label(Painter, QPointF(70, 88), "t0", Edge);
    Label(Painter, QPointF(155, 28), "ti", Edge);
}
