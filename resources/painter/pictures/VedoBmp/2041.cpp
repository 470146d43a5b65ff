// Bolts of a cover plate on the beam flange, PN-90 marks.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2041", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnFlange, joint::TBeam::I, joint::TElement::CoverUpper, joint::TView::BoltsPN90, joint::TJoint::Beam, joint::TWeld::Fillet});
}
