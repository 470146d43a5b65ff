// Support joint of one angle of an I beam on an I girder: welds.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/665", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::Girder, joint::TBeam::I, joint::TElement::OneAngle, joint::TView::Welds, joint::TJoint::Support, joint::TWeld::Fillet});
}
