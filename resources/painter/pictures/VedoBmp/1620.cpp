// The bolt rows of the joint-opening factors under a negative moment, the first row outside the beam, a bracket at the upper flange.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1620", 140, 110)
{
    rigidrows::DrawRowTable(Painter, Size, rigidrows::Opening, true, true, rigid::Bracket, rigid::None);
}
