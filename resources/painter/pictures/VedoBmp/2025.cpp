// Weld of the double fin plate to a round tube: butt.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2025", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::RoundTube, joint::TBeam::I, joint::TElement::DoublePlate, joint::TView::Welds, joint::TJoint::Support, joint::TWeld::Butt});
}
