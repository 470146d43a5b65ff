// Beam joint of the angles of a T beam on a column web: welds.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/1084", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnWeb, joint::TBeam::T, joint::TElement::TwoAngles, joint::TView::Welds, joint::TJoint::Beam, joint::TWeld::Fillet});
}
