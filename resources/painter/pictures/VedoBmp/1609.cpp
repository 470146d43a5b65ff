// The bolt rows of the rupture factors under a moment that is not negative, the first row inside the beam, a bracket at the lower flange.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1609", 140, 110)
{
    rigidrows::DrawRowTable(Painter, Size, rigidrows::Rupture, false, false, rigid::None, rigid::Bracket);
}
