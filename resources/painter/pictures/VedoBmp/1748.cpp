// Halvuno's About picture: the beam on the column flange by a bolted end plate, a haunch
// bracket under the lower beam flange.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/1748", 200, 150)
{
    rigid::Start(Painter, Size);
    rigid::DrawSide(Painter, false, rigid::None, rigid::Bracket);
}
