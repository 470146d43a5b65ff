// List icon: FinPlate, an I beam on a column web.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/228", 33, 33)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnWeb, joint::TBeam::I, joint::TElement::FinPlate, joint::TView::Icon, joint::TJoint::Support, joint::TWeld::Fillet});
}
