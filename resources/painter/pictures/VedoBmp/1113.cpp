// The welded joint at a column flange with none at the upper beam flange and a flange stiffener at the lower one, as an item of the flange-element list.
#include "RigidItemSketch.h"

VEDO_PICTURE("VedoBmp/1113", 60, 33)
{
    rigid::DrawSideItem(Painter, Size, true, false, rigid::None, rigid::Stiffener, rigid::WebNotShown);
}
