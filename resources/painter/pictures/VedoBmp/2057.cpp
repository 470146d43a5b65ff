// Beam joint of the fin plate of an I beam on a rectangular tube: welds.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2057", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::RectTube, joint::TBeam::I, joint::TElement::FinPlate, joint::TView::Welds, joint::TJoint::Beam, joint::TWeld::Fillet});
}
