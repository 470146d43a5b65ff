// The bolted joint at a column flange, no bracket, without column-web reinforcement: an item of the web-reinforcement list.
#include "RigidItemSketch.h"

VEDO_PICTURE("VedoBmp/689", 60, 36)
{
    rigid::DrawSideItem(Painter, Size, false, false, rigid::None, rigid::None, rigid::WebBare);
}
