// The bolt rows of the rupture factors under a negative moment, the first row outside the beam, a bracket at the upper flange.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1604", 140, 110)
{
    rigidrows::DrawRowTable(Painter, Size, rigidrows::Rupture, true, true, rigid::Bracket, rigid::None);
}
