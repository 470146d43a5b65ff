// The bolt rows of the rupture factors under a negative moment, the first row inside the beam, a bracket at the lower flange.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1613", 140, 110)
{
    rigidrows::DrawRowTable(Painter, Size, rigidrows::Rupture, true, false, rigid::None, rigid::Bracket);
}
