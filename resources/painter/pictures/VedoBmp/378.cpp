// The notched end of a T beam: depth c1 and length l.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/378", 90, 84)
{
    using namespace girdersketch;
    DrawNotch(Painter, Size, TBeam::T);
}
