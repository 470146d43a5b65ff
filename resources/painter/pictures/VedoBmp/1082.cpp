// Support joint of two angles of a channel beam on a column web: welds.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/1082", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnWeb, joint::TBeam::Channel, joint::TElement::TwoAngles, joint::TView::Welds, joint::TJoint::Support, joint::TWeld::Fillet});
}
