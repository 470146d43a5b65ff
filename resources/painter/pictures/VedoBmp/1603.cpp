// The bolt rows of the rupture factors under a negative moment, the first row outside the beam, no brackets.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1603", 140, 110)
{
    rigidrows::DrawRowTable(Painter, Size, rigidrows::Rupture, true, true, rigid::None, rigid::None);
}
