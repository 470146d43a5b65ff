// The notched end of an I/H or channel beam: depths c1, c2 and length l.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/377", 90, 84)
{
    using namespace girdersketch;
    DrawNotch(Painter, Size, TBeam::I);
}
