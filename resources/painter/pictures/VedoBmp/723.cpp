// Beam joint of the fin plate of an I beam on a column web: bolts, EN 1993-1-8 marks.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/723", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnWeb, joint::TBeam::I, joint::TElement::FinPlate, joint::TView::BoltsEC3, joint::TJoint::Beam, joint::TWeld::Fillet});
}
