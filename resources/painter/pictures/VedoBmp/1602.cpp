// The bolt rows of the rupture factors under a moment that is not negative, the first row outside the beam, brackets at both flanges.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1602", 140, 110)
{
    rigidrows::DrawRowTable(Painter, Size, rigidrows::Rupture, false, true, rigid::Bracket, rigid::Bracket);
}
