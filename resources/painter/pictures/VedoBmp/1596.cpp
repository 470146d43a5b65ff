// The lever arms of the bolt rows under a negative moment, the first row inside the beam, brackets at both flanges.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1596", 140, 110)
{
    rigidrows::DrawRowTable(Painter, Size, rigidrows::LeverArms, true, false, rigid::Bracket, rigid::Bracket);
}
