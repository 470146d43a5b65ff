// The upper haunch bracket of the report's data: length l, height h, web t, flange bf x tf.
#include "RigidReportSketch.h"

VEDO_PICTURE("VedoBmp/2143", 140, 110)
{
    rigid::DrawBracket(Painter, Size, true);
}
