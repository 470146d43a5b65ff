// Weld of the fin plate to a channel girder, web towards the beam: fillet.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2073", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ChannelGirderOut, joint::TBeam::I, joint::TElement::FinPlate, joint::TView::Welds, joint::TJoint::Support, joint::TWeld::Fillet});
}
