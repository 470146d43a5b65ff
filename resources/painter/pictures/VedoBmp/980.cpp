// A T beam against an I/H girder: its level r and the gap s.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/980", 96, 72)
{
    using namespace girdersketch;
    DrawBeamOnGirder(Painter, Size, TGirder::I, TBeam::T, false);
}
