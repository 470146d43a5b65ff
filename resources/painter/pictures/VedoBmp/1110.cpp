// The bolted joint at a column flange with a bracket at the upper beam flange and a bracket at the lower one, as an item of the flange-element list.
#include "RigidItemSketch.h"

VEDO_PICTURE("VedoBmp/1110", 60, 33)
{
    rigid::DrawSideItem(Painter, Size, false, false, rigid::Bracket, rigid::Bracket, rigid::WebNotShown);
}
