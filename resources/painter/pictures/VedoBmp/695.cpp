// The bolted joint at a column flange, brackets at both beam flanges, without column-web reinforcement: an item of the web-reinforcement list.
#include "RigidItemSketch.h"

VEDO_PICTURE("VedoBmp/695", 60, 36)
{
    rigid::DrawSideItem(Painter, Size, false, false, rigid::Bracket, rigid::Bracket, rigid::WebBare);
}
