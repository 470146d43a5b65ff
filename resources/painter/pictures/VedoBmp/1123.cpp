// The sloped beam of a welded joint at a column flange with its angle, beside the angle edit.
#include "RigidItemSketch.h"

VEDO_PICTURE("VedoBmp/1123", 50, 40)
{
    rigid::DrawAngleBeam(Painter, Size, true, false);
}
