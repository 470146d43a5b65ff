// Support joint of one angle of an I beam on a channel girder, flanges towards the beam: welds.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/1021", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ChannelGirderIn, joint::TBeam::I, joint::TElement::OneAngle, joint::TView::Welds, joint::TJoint::Support, joint::TWeld::Fillet});
}
