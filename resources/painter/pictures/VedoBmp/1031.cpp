// Beam joint of the angles of an I beam on a channel girder, web towards the beam: welds.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/1031", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ChannelGirderOut, joint::TBeam::I, joint::TElement::TwoAngles, joint::TView::Welds, joint::TJoint::Beam, joint::TWeld::Fillet});
}
