// Beam joint of the fin plate of an I beam on a column flange: welds.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/362", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnFlange, joint::TBeam::I, joint::TElement::FinPlate, joint::TView::Welds, joint::TJoint::Beam, joint::TWeld::Fillet});
}
