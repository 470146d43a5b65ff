// The welded joint at a column flange, brackets at both beam flanges, without column-web reinforcement: an item of the web-reinforcement list.
#include "RigidItemSketch.h"

VEDO_PICTURE("VedoBmp/696", 60, 36)
{
    rigid::DrawSideItem(Painter, Size, true, false, rigid::Bracket, rigid::Bracket, rigid::WebBare);
}
