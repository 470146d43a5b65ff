// Support joint of one angle of an I beam on a column flange: welds.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/669", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnFlange, joint::TBeam::I, joint::TElement::OneAngle, joint::TView::Welds, joint::TJoint::Support, joint::TWeld::Fillet});
}
