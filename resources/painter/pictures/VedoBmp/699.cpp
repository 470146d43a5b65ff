// The plate on the column web: its length between the flanges and its thickness.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/699", 140, 110)
{
    rigid::DrawWebPlate(Painter, Size);
}
