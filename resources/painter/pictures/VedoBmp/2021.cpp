// Weld of the fin plate to a rectangular tube: butt.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2021", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::RectTube, joint::TBeam::I, joint::TElement::FinPlate, joint::TView::Welds, joint::TJoint::Support, joint::TWeld::Butt});
}
