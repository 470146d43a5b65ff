// The sloped beam of a welded joint at the column web with its angle, beside the angle edit.
#include "RigidItemSketch.h"

VEDO_PICTURE("VedoBmp/2098", 50, 40)
{
    rigid::DrawAngleBeam(Painter, Size, true, true);
}
