// The bolt rows of the joint-opening factors under a moment that is not negative, the first row outside the beam, a bracket at the lower flange.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1617", 140, 110)
{
    rigidrows::DrawRowTable(Painter, Size, rigidrows::Opening, false, true, rigid::None, rigid::Bracket);
}
