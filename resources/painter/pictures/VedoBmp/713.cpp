// Support joint of one angle of an I beam on a column flange: bolts, EN 1993-1-8 marks.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/713", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnFlange, joint::TBeam::I, joint::TElement::OneAngle, joint::TView::BoltsEC3, joint::TJoint::Support, joint::TWeld::Fillet});
}
