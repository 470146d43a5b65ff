// The spin button about Y: a circular arrow around the axis drawn in its colour.
#include "Icons.h"

VEDO_PICTURE("glview/spiny", 24, 24)
{
    glview_icons::PaintSpinIcon(Painter, glview_icons::AxisY);
}
