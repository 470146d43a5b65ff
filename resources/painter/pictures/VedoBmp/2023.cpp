// Weld of the double fin plate to a round tube: fillet on the outer faces only.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2023", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::RoundTube, joint::TBeam::I, joint::TElement::DoublePlate, joint::TView::Welds, joint::TJoint::Support, joint::TWeld::FilletExternal});
}
