// Support joint of one angle of a T beam on a channel girder, flanges towards the beam: bolts, EN 1993-1-8 marks.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/1005", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ChannelGirderIn, joint::TBeam::T, joint::TElement::OneAngle, joint::TView::BoltsEC3, joint::TJoint::Support, joint::TWeld::Fillet});
}
