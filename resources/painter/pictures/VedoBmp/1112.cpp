// The welded joint at a column flange with a flange stiffener at the upper beam flange and none at the lower one, as an item of the flange-element list.
#include "RigidItemSketch.h"

VEDO_PICTURE("VedoBmp/1112", 60, 33)
{
    rigid::DrawSideItem(Painter, Size, true, false, rigid::Stiffener, rigid::None, rigid::WebNotShown);
}
