// The bolt rows of the joint-opening factors under a negative moment, the first row inside the beam, no brackets.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1627", 140, 110)
{
    rigidrows::DrawRowTable(Painter, Size, rigidrows::Opening, true, false, rigid::None, rigid::None);
}
