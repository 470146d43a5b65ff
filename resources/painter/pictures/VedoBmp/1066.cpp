// Beam joint of the fin plate of a T beam on a column flange: welds.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/1066", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnFlange, joint::TBeam::T, joint::TElement::FinPlate, joint::TView::Welds, joint::TJoint::Beam, joint::TWeld::Fillet});
}
