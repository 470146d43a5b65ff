// Beam joint of the fin plate of a T beam on a rectangular tube: bolts, EN 1993-1-8 marks.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2048", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::RectTube, joint::TBeam::T, joint::TElement::FinPlate, joint::TView::BoltsEC3, joint::TJoint::Beam, joint::TWeld::Fillet});
}
