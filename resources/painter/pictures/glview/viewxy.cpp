// The XY view button: the plan, x to the right and y up.
#include "Icons.h"

VEDO_PICTURE("glview/viewxy", 24, 24)
{
    glview_icons::PaintViewIcon(Painter, glview_icons::AxisX, glview_icons::AxisY);
}
