// Support joint of one angle of an I beam on a column web: bolts, EN 1993-1-8 marks.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/721", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnWeb, joint::TBeam::I, joint::TElement::OneAngle, joint::TView::BoltsEC3, joint::TJoint::Support, joint::TWeld::Fillet});
}
