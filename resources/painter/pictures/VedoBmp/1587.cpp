// The lever arms of the bolt rows under a negative moment, the first row outside the beam, no brackets.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1587", 140, 110)
{
    rigidrows::DrawRowTable(Painter, Size, rigidrows::LeverArms, true, true, rigid::None, rigid::None);
}
