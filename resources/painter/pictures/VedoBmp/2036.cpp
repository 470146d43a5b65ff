// Weld of the lower cover plate to a column web: fillet.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2036", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnWeb, joint::TBeam::I, joint::TElement::CoverLower, joint::TView::Welds, joint::TJoint::Support, joint::TWeld::Fillet});
}
