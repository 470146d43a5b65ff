// Beam joint of the angles of an I beam on a channel girder, flanges towards the beam: bolts, PN-90 marks.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/997", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ChannelGirderIn, joint::TBeam::I, joint::TElement::TwoAngles, joint::TView::BoltsPN90, joint::TJoint::Beam, joint::TWeld::Fillet});
}
