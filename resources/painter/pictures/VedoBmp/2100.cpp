// The bolted joint at the column web with a flange stiffener at the upper beam flange and none at the lower one, as an item of the flange-element list.
#include "RigidItemSketch.h"

VEDO_PICTURE("VedoBmp/2100", 60, 33)
{
    rigid::DrawSideItem(Painter, Size, false, true, rigid::Stiffener, rigid::None, rigid::WebNotShown);
}
