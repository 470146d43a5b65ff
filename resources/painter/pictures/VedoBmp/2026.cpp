// Weld of the fin plate to a round tube: butt.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2026", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::RoundTube, joint::TBeam::I, joint::TElement::FinPlate, joint::TView::Welds, joint::TJoint::Support, joint::TWeld::Butt});
}
