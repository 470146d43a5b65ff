// Weld of the upper cover plate to a column flange: butt.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2029", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnFlange, joint::TBeam::I, joint::TElement::CoverUpper, joint::TView::Welds, joint::TJoint::Support, joint::TWeld::Butt});
}
