// The bolts in the web of an I beam on a column: their distances from the beam end and the notch, PN-90 marks.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/347", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnFlange, joint::TBeam::I, joint::TElement::FinPlate, joint::TView::BoltsPN90, joint::TJoint::Beam, joint::TWeld::Fillet});
}
