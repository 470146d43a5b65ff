// The XZ view button: the front view, x to the right and z up.
#include "Icons.h"

VEDO_PICTURE("glview/viewxz", 24, 24)
{
    glview_icons::PaintViewIcon(Painter, glview_icons::AxisX, glview_icons::AxisZ);
}
