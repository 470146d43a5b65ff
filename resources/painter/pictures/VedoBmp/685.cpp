// The bolted joint at a column flange, a bracket at the lower beam flange, with column-web stiffeners opposite the beam flanges and the bracket's end: an item of the web-reinforcement list.
#include "RigidItemSketch.h"

VEDO_PICTURE("VedoBmp/685", 60, 36)
{
    rigid::DrawSideItem(Painter, Size, false, false, rigid::None, rigid::Bracket, rigid::WebStiffened);
}
