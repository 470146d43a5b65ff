// The bolted joint at a column flange, a bracket at the upper beam flange, with column-web stiffeners opposite the beam flanges and the bracket's end: an item of the web-reinforcement list.
#include "RigidItemSketch.h"

VEDO_PICTURE("VedoBmp/683", 60, 36)
{
    rigid::DrawSideItem(Painter, Size, false, false, rigid::Bracket, rigid::None, rigid::WebStiffened);
}
