// Welds of a cover plate on the beam flange.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2049", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnFlange, joint::TBeam::I, joint::TElement::CoverUpper, joint::TView::Welds, joint::TJoint::Beam, joint::TWeld::Fillet});
}
