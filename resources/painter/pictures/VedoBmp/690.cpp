// The welded joint at a column flange, no bracket, without column-web reinforcement: an item of the web-reinforcement list.
#include "RigidItemSketch.h"

VEDO_PICTURE("VedoBmp/690", 60, 36)
{
    rigid::DrawSideItem(Painter, Size, true, false, rigid::None, rigid::None, rigid::WebBare);
}
