// The bolt rows of the joint-opening factors under a moment that is not negative, the first row outside the beam, brackets at both flanges.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1618", 140, 110)
{
    rigidrows::DrawRowTable(Painter, Size, rigidrows::Opening, false, true, rigid::Bracket, rigid::Bracket);
}
