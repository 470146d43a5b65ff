// Weld of the double fin plate to an I girder: fillet on the outer faces only.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2067", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::Girder, joint::TBeam::I, joint::TElement::DoublePlate, joint::TView::Welds, joint::TJoint::Support, joint::TWeld::FilletExternal});
}
