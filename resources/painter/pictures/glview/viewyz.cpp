// The YZ view button: the side view, y to the right and z up.
#include "Icons.h"

VEDO_PICTURE("glview/viewyz", 24, 24)
{
    glview_icons::PaintViewIcon(Painter, glview_icons::AxisY, glview_icons::AxisZ);
}
