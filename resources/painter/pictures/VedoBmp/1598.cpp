// The lever arms of the bolt rows under a negative moment, the first row inside the beam, a bracket at the lower flange.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1598", 140, 110)
{
    rigidrows::DrawRowTable(Painter, Size, rigidrows::LeverArms, true, false, rigid::None, rigid::Bracket);
}
