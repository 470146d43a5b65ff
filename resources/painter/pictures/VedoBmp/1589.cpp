// The lever arms of the bolt rows under a negative moment, the first row outside the beam, a bracket at the upper flange.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1589", 140, 110)
{
    rigidrows::DrawRowTable(Painter, Size, rigidrows::LeverArms, true, true, rigid::Bracket, rigid::None);
}
