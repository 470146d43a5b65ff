// Beam joint of the angles of a T beam on a channel girder, web towards the beam: bolts, EN 1993-1-8 marks.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/1038", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ChannelGirderOut, joint::TBeam::T, joint::TElement::TwoAngles, joint::TView::BoltsEC3, joint::TJoint::Beam, joint::TWeld::Fillet});
}
