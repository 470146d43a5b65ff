// The bolt rows of the joint-opening factors under a negative moment, the first row outside the beam, a bracket at the lower flange.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1621", 140, 110)
{
    rigidrows::DrawRowTable(Painter, Size, rigidrows::Opening, true, true, rigid::None, rigid::Bracket);
}
