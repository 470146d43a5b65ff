// Weld of the double fin plate to a channel girder, web towards the beam: fillet on the outer faces only.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2072", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ChannelGirderOut, joint::TBeam::I, joint::TElement::DoublePlate, joint::TView::Welds, joint::TJoint::Support, joint::TWeld::FilletExternal});
}
