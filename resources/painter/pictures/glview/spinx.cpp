// The spin button about X: a circular arrow around the axis drawn in its colour.
#include "Icons.h"

VEDO_PICTURE("glview/spinx", 24, 24)
{
    glview_icons::PaintSpinIcon(Painter, glview_icons::AxisX);
}
