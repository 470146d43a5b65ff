// The welded joint at the column web with a bracket at the upper beam flange and none at the lower one, as an item of the flange-element list.
#include "RigidItemSketch.h"

VEDO_PICTURE("VedoBmp/2112", 60, 33)
{
    rigid::DrawSideItem(Painter, Size, true, true, rigid::Bracket, rigid::None, rigid::WebNotShown);
}
