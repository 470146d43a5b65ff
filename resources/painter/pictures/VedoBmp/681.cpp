// The bolted joint at a column flange, no bracket, with column-web stiffeners opposite the beam flanges: an item of the web-reinforcement list.
#include "RigidItemSketch.h"

VEDO_PICTURE("VedoBmp/681", 60, 36)
{
    rigid::DrawSideItem(Painter, Size, false, false, rigid::None, rigid::None, rigid::WebStiffened);
}
