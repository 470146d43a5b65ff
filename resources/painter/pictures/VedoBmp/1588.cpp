// The lever arms of the bolt rows under a negative moment, the first row outside the beam, brackets at both flanges.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1588", 140, 110)
{
    rigidrows::DrawRowTable(Painter, Size, rigidrows::LeverArms, true, true, rigid::Bracket, rigid::Bracket);
}
