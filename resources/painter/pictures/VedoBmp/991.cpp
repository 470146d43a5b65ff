// Support joint of one angle of a T beam on a channel girder, flanges towards the beam: bolts, PN-90 marks.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/991", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ChannelGirderIn, joint::TBeam::T, joint::TElement::OneAngle, joint::TView::BoltsPN90, joint::TJoint::Support, joint::TWeld::Fillet});
}
