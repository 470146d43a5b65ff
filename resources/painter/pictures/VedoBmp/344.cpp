// Beam joint of the angles of an I beam: the bolts in the angle legs on the beam web, EN 1993-1-8 marks.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/344", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnFlange, joint::TBeam::I, joint::TElement::TwoAngles, joint::TView::BoltsEC3, joint::TJoint::Beam, joint::TWeld::Fillet});
}
