// The bolt rows of the rupture factors under a negative moment, the first row inside the beam, brackets at both flanges.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1614", 140, 110)
{
    rigidrows::DrawRowTable(Painter, Size, rigidrows::Rupture, true, false, rigid::Bracket, rigid::Bracket);
}
