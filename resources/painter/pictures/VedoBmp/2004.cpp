// List icon: FinPlate, a T beam on a rectangular tube.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2004", 33, 33)
{
    joint::Draw(Painter, Size, {joint::TSupport::RectTube, joint::TBeam::T, joint::TElement::FinPlate, joint::TView::Icon, joint::TJoint::Support, joint::TWeld::Fillet});
}
