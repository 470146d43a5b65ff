// Support joint of two angles of an I beam on an I girder: bolts, PN-90 marks.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/337", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::Girder, joint::TBeam::I, joint::TElement::TwoAngles, joint::TView::BoltsPN90, joint::TJoint::Support, joint::TWeld::Fillet});
}
