// The lever arms of the bolt rows under a moment that is not negative, the first row outside the beam, no brackets.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1583", 140, 110)
{
    rigidrows::DrawRowTable(Painter, Size, rigidrows::LeverArms, false, true, rigid::None, rigid::None);
}
