// Weld of the fin plate to a channel girder, flanges towards the beam: butt.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2080", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ChannelGirderIn, joint::TBeam::I, joint::TElement::FinPlate, joint::TView::Welds, joint::TJoint::Support, joint::TWeld::Butt});
}
