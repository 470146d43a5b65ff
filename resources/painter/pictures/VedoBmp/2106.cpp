// The bolted joint at the column web with a flange stiffener at the upper beam flange and a bracket at the lower one, as an item of the flange-element list.
#include "RigidItemSketch.h"

VEDO_PICTURE("VedoBmp/2106", 60, 33)
{
    rigid::DrawSideItem(Painter, Size, false, true, rigid::Stiffener, rigid::Bracket, rigid::WebNotShown);
}
