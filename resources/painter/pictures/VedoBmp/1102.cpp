// The bolted joint at a column flange with none at the upper beam flange and none at the lower one, as an item of the flange-element list.
#include "RigidItemSketch.h"

VEDO_PICTURE("VedoBmp/1102", 60, 33)
{
    rigid::DrawSideItem(Painter, Size, false, false, rigid::None, rigid::None, rigid::WebNotShown);
}
