// The bolted joint at a column flange with a bracket at the upper beam flange and a flange stiffener at the lower one, as an item of the flange-element list.
#include "RigidItemSketch.h"

VEDO_PICTURE("VedoBmp/1107", 60, 33)
{
    rigid::DrawSideItem(Painter, Size, false, false, rigid::Bracket, rigid::Stiffener, rigid::WebNotShown);
}
