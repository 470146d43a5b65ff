// The bolt rows of the joint-opening factors under a negative moment, the first row inside the beam, brackets at both flanges.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1630", 140, 110)
{
    rigidrows::DrawRowTable(Painter, Size, rigidrows::Opening, true, false, rigid::Bracket, rigid::Bracket);
}
