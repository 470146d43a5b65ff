// The spin button about Z: a circular arrow around the axis drawn in its colour.
#include "Icons.h"

VEDO_PICTURE("glview/spinz", 24, 24)
{
    glview_icons::PaintSpinIcon(Painter, glview_icons::AxisZ);
}
