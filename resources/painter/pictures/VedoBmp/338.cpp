// Support joint of two angles of an I beam on an I girder: bolts, EN 1993-1-8 marks.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/338", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::Girder, joint::TBeam::I, joint::TElement::TwoAngles, joint::TView::BoltsEC3, joint::TJoint::Support, joint::TWeld::Fillet});
}
