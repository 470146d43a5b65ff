// The report's loads picture, PN-90/B-03200, beam on a girder: design forces.
// The girder in section meets the beam with its web; the floor slab it carries is drawn
// over its top flange.
#include "Painter.h"
#include "LoadsSketch.h"

VEDO_PICTURE("VedoBmp/615", 220, 88)
{
    loadsketch::DrawLoads(Painter, Size, true, true);
    const double Mid = Size.height() / 2.0;
    Painter.setPen(QPen(loadsketch::Ink, 1));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawLine(QPointF(4, Mid - 34), QPointF(56, Mid - 34));
    for (double X = 8; X < 56; X += 8)
        Painter.drawLine(QPointF(X, Mid - 34), QPointF(X - 5, Mid - 40));
}
