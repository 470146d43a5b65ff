// Weld of the double fin plate to a round tube: fillet.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2022", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::RoundTube, joint::TBeam::I, joint::TElement::DoublePlate, joint::TView::Welds, joint::TJoint::Support, joint::TWeld::Fillet});
}
