// Beam joint of the angles of an I beam on a column flange: welds.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/357", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnFlange, joint::TBeam::I, joint::TElement::TwoAngles, joint::TView::Welds, joint::TJoint::Beam, joint::TWeld::Fillet});
}
