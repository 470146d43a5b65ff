// The welded joint at the column web with a flange stiffener at the upper beam flange and a flange stiffener at the lower one, as an item of the flange-element list.
#include "RigidItemSketch.h"

VEDO_PICTURE("VedoBmp/2111", 60, 33)
{
    rigid::DrawSideItem(Painter, Size, true, true, rigid::Stiffener, rigid::Stiffener, rigid::WebNotShown);
}
