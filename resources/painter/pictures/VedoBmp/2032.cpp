// Weld of the lower cover plate to a rectangular tube: fillet.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2032", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::RectTube, joint::TBeam::I, joint::TElement::CoverLower, joint::TView::Welds, joint::TJoint::Support, joint::TWeld::Fillet});
}
