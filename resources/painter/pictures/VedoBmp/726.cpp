// Support joint of one angle of an I beam on a column web: welds.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/726", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnWeb, joint::TBeam::I, joint::TElement::OneAngle, joint::TView::Welds, joint::TJoint::Support, joint::TWeld::Fillet});
}
