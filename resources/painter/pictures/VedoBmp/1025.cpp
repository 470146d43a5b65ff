// Support joint of two angles of a T beam on a channel girder, flanges towards the beam: welds.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/1025", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ChannelGirderIn, joint::TBeam::T, joint::TElement::TwoAngles, joint::TView::Welds, joint::TJoint::Support, joint::TWeld::Fillet});
}
