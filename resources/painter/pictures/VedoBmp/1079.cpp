// Beam joint of the angles of a T beam on a column flange: bolts, EN 1993-1-8 marks.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/1079", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnFlange, joint::TBeam::T, joint::TElement::TwoAngles, joint::TView::BoltsEC3, joint::TJoint::Beam, joint::TWeld::Fillet});
}
