// Distances of the bolts in the girder web.
#include "../ErrBmp/EndPlateSketch.h"

VEDO_PICTURE("VedoBmp/1783", 200, 150)
{
    using namespace endplate;
    DrawOnGirder(Painter, Size, TGirder::I, TGirderDim::None);
}
