// Beam joint of the fin plate of an I beam on a rectangular tube: bolts, PN-90 marks.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2039", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::RectTube, joint::TBeam::I, joint::TElement::FinPlate, joint::TView::BoltsPN90, joint::TJoint::Beam, joint::TWeld::Fillet});
}
