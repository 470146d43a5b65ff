// An I/H or channel beam against an I/H girder: its level r and the gap s, the stiffener of the second form and the notched beam.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/386", 96, 72)
{
    using namespace girdersketch;
    DrawBeamOnGirder(Painter, Size, TGirder::I, TBeam::I, true);
}
