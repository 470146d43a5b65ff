// The welded joint at a column flange, a bracket at the upper beam flange, without column-web reinforcement: an item of the web-reinforcement list.
#include "RigidItemSketch.h"

VEDO_PICTURE("VedoBmp/692", 60, 36)
{
    rigid::DrawSideItem(Painter, Size, true, false, rigid::Bracket, rigid::None, rigid::WebBare);
}
