// The bolted joint at the column web with a bracket at the upper beam flange and a bracket at the lower one, as an item of the flange-element list.
#include "RigidItemSketch.h"

VEDO_PICTURE("VedoBmp/2107", 60, 33)
{
    rigid::DrawSideItem(Painter, Size, false, true, rigid::Bracket, rigid::Bracket, rigid::WebNotShown);
}
