// List icon: TwoAngles, an I beam on a column flange.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/219", 33, 33)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnFlange, joint::TBeam::I, joint::TElement::TwoAngles, joint::TView::Icon, joint::TJoint::Support, joint::TWeld::Fillet});
}
