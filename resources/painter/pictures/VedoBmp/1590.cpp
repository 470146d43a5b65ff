// The lever arms of the bolt rows under a negative moment, the first row outside the beam, a bracket at the lower flange.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1590", 140, 110)
{
    rigidrows::DrawRowTable(Painter, Size, rigidrows::LeverArms, true, true, rigid::None, rigid::Bracket);
}
