// Beam joint of the angles of a T beam on a channel girder, flanges towards the beam: bolts, EN 1993-1-8 marks.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/1035", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ChannelGirderIn, joint::TBeam::T, joint::TElement::TwoAngles, joint::TView::BoltsEC3, joint::TJoint::Beam, joint::TWeld::Fillet});
}
