// Support joint of one angle of an I beam on a column flange: bolts, PN-90 marks.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/712", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnFlange, joint::TBeam::I, joint::TElement::OneAngle, joint::TView::BoltsPN90, joint::TJoint::Support, joint::TWeld::Fillet});
}
