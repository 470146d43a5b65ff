// The bolt rows of the rupture factors under a negative moment, the first row outside the beam, brackets at both flanges.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1606", 140, 110)
{
    rigidrows::DrawRowTable(Painter, Size, rigidrows::Rupture, true, true, rigid::Bracket, rigid::Bracket);
}
