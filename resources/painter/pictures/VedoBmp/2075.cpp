// Weld of the fin plate to a channel girder, web towards the beam: butt.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2075", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ChannelGirderOut, joint::TBeam::I, joint::TElement::FinPlate, joint::TView::Welds, joint::TJoint::Support, joint::TWeld::Butt});
}
