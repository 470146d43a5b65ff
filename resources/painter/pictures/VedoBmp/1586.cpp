// The lever arms of the bolt rows under a moment that is not negative, the first row outside the beam, a bracket at the lower flange.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1586", 140, 110)
{
    rigidrows::DrawRowTable(Painter, Size, rigidrows::LeverArms, false, true, rigid::None, rigid::Bracket);
}
