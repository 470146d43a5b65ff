// The welded joint at a column flange with a flange stiffener at the upper beam flange and a flange stiffener at the lower one, as an item of the flange-element list.
#include "RigidItemSketch.h"

VEDO_PICTURE("VedoBmp/1114", 60, 33)
{
    rigid::DrawSideItem(Painter, Size, true, false, rigid::Stiffener, rigid::Stiffener, rigid::WebNotShown);
}
