// Support joint of one angle of an I beam on a column web: bolts, PN-90 marks.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/720", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnWeb, joint::TBeam::I, joint::TElement::OneAngle, joint::TView::BoltsPN90, joint::TJoint::Support, joint::TWeld::Fillet});
}
