// Weld of the upper cover plate to a column web: butt.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2037", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnWeb, joint::TBeam::I, joint::TElement::CoverUpper, joint::TView::Welds, joint::TJoint::Support, joint::TWeld::Butt});
}
