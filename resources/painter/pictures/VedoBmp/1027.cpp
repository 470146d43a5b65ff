// Support joint of two angles of a channel beam on a channel girder, flanges towards the beam: welds.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/1027", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ChannelGirderIn, joint::TBeam::Channel, joint::TElement::TwoAngles, joint::TView::Welds, joint::TJoint::Support, joint::TWeld::Fillet});
}
