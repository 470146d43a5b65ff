// The bolted joint at a column flange, a bracket at the lower beam flange, without column-web reinforcement: an item of the web-reinforcement list.
#include "RigidItemSketch.h"

VEDO_PICTURE("VedoBmp/693", 60, 36)
{
    rigid::DrawSideItem(Painter, Size, false, false, rigid::None, rigid::Bracket, rigid::WebBare);
}
