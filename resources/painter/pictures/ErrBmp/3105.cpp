// End plate on an I girder: grip of girder web and plate above 5 d.
#include "EndPlateSketch.h"

VEDO_PICTURE("ErrBmp/3105", 200, 150)
{
    using namespace endplate;
    DrawOnGirder(Painter, Size, TGirder::I, TGirderDim::Grip);
}
