// Beam joint of the fin plate of a T beam on a column flange: bolts, PN-90 marks.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/1072", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnFlange, joint::TBeam::T, joint::TElement::FinPlate, joint::TView::BoltsPN90, joint::TJoint::Beam, joint::TWeld::Fillet});
}
