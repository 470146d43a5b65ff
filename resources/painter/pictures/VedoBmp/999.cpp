// Beam joint of the angles of an I beam on a channel girder, web towards the beam: bolts, PN-90 marks.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/999", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ChannelGirderOut, joint::TBeam::I, joint::TElement::TwoAngles, joint::TView::BoltsPN90, joint::TJoint::Beam, joint::TWeld::Fillet});
}
