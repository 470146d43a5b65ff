// Weld of the lower cover plate to a column flange: fillet.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2028", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnFlange, joint::TBeam::I, joint::TElement::CoverLower, joint::TView::Welds, joint::TJoint::Support, joint::TWeld::Fillet});
}
