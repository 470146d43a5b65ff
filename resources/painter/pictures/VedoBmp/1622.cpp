// The bolt rows of the joint-opening factors under a negative moment, the first row outside the beam, brackets at both flanges.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1622", 140, 110)
{
    rigidrows::DrawRowTable(Painter, Size, rigidrows::Opening, true, true, rigid::Bracket, rigid::Bracket);
}
