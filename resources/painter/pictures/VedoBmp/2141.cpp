// The upper haunch bracket of the left beam in the report's data: the right beam's, mirrored.
#include "RigidReportSketch.h"

VEDO_PICTURE("VedoBmp/2141", 140, 110)
{
    Painter.translate(Size.width(), 0);
    Painter.scale(-1, 1);
    rigid::DrawBracket(Painter, Size, true);
}
