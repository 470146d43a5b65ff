// The bolted joint at a column flange, brackets at both beam flanges, with column-web stiffeners opposite the beam flanges and the brackets' ends: an item of the web-reinforcement list.
#include "RigidItemSketch.h"

VEDO_PICTURE("VedoBmp/687", 60, 36)
{
    rigid::DrawSideItem(Painter, Size, false, false, rigid::Bracket, rigid::Bracket, rigid::WebStiffened);
}
