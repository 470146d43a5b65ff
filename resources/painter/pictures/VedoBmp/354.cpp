// Beam joint of the fin plate of an I beam: the bolts in the plate, EN 1993-1-8 marks.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/354", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnFlange, joint::TBeam::I, joint::TElement::FinPlate, joint::TView::BoltsEC3, joint::TJoint::Beam, joint::TWeld::Fillet});
}
