// Bolts of the lower cover plate, EN 1993-1-8 marks.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2056", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnFlange, joint::TBeam::I, joint::TElement::CoverLower, joint::TView::BoltsEC3, joint::TJoint::Beam, joint::TWeld::Fillet});
}
