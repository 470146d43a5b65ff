// The welded joint at a column flange, no bracket, with column-web stiffeners opposite the beam flanges: an item of the web-reinforcement list.
#include "RigidItemSketch.h"

VEDO_PICTURE("VedoBmp/682", 60, 36)
{
    rigid::DrawSideItem(Painter, Size, true, false, rigid::None, rigid::None, rigid::WebStiffened);
}
