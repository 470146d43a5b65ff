// The sloped beam of a bolted joint at a column flange with its angle, beside the angle edit.
#include "RigidItemSketch.h"

VEDO_PICTURE("VedoBmp/1122", 50, 40)
{
    rigid::DrawAngleBeam(Painter, Size, false, false);
}
