// The lever arms of the bolt rows under a moment that is not negative, the first row inside the beam, a bracket at the upper flange.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1593", 140, 110)
{
    rigidrows::DrawRowTable(Painter, Size, rigidrows::LeverArms, false, false, rigid::Bracket, rigid::None);
}
