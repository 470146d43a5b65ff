// The bolted joint at the column web with a bracket at the upper beam flange and none at the lower one, as an item of the flange-element list.
#include "RigidItemSketch.h"

VEDO_PICTURE("VedoBmp/2103", 60, 33)
{
    rigid::DrawSideItem(Painter, Size, false, true, rigid::Bracket, rigid::None, rigid::WebNotShown);
}
