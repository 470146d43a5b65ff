// Mendrit's About picture: two beams spliced by a web and two flange cover plates.
#include "MendritSketch.h"

VEDO_PICTURE("VedoBmp/437", 172, 232)
{
    sketch::Background(Painter, Size);
    Painter.translate(0, 56);
    splicesketch::Elevation(Painter, QSize(Size.width(), 120));
}
