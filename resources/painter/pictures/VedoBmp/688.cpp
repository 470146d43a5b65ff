// The welded joint at a column flange, brackets at both beam flanges, with column-web stiffeners opposite the beam flanges and the brackets' ends: an item of the web-reinforcement list.
#include "RigidItemSketch.h"

VEDO_PICTURE("VedoBmp/688", 60, 36)
{
    rigid::DrawSideItem(Painter, Size, true, false, rigid::Bracket, rigid::Bracket, rigid::WebStiffened);
}
