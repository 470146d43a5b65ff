// Beam joint of the angles of an I beam: the bolts in the angle legs on the beam web, PN-90 marks.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/343", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnFlange, joint::TBeam::I, joint::TElement::TwoAngles, joint::TView::BoltsPN90, joint::TJoint::Beam, joint::TWeld::Fillet});
}
