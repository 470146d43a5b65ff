// Beam joint of the fin plate of a T beam on a rectangular tube: welds.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2058", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::RectTube, joint::TBeam::T, joint::TElement::FinPlate, joint::TView::Welds, joint::TJoint::Beam, joint::TWeld::Fillet});
}
