// List icon: FinPlate, an I beam on a column flange.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/218", 33, 33)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnFlange, joint::TBeam::I, joint::TElement::FinPlate, joint::TView::Icon, joint::TJoint::Support, joint::TWeld::Fillet});
}
