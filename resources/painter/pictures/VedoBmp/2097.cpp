// The sloped beam of a bolted joint at the column web with its angle, beside the angle edit.
#include "RigidItemSketch.h"

VEDO_PICTURE("VedoBmp/2097", 50, 40)
{
    rigid::DrawAngleBeam(Painter, Size, false, true);
}
