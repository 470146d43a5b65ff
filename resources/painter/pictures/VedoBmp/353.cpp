// Beam joint of the fin plate of an I beam: the bolts in the plate, PN-90 marks.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/353", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnFlange, joint::TBeam::I, joint::TElement::FinPlate, joint::TView::BoltsPN90, joint::TJoint::Beam, joint::TWeld::Fillet});
}
