// Weld of the double fin plate to a channel girder, flanges towards the beam: fillet on the outer faces only.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2077", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ChannelGirderIn, joint::TBeam::I, joint::TElement::DoublePlate, joint::TView::Welds, joint::TJoint::Support, joint::TWeld::FilletExternal});
}
