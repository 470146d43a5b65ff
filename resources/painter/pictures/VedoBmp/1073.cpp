// Beam joint of the angles of a T beam on a column flange: bolts, PN-90 marks.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/1073", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnFlange, joint::TBeam::T, joint::TElement::TwoAngles, joint::TView::BoltsPN90, joint::TJoint::Beam, joint::TWeld::Fillet});
}
