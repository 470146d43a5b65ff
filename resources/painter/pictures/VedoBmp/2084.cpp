// Weld of the double fin plate to a rectangular tube: butt (girder).
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2084", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::RectTube, joint::TBeam::I, joint::TElement::DoublePlate, joint::TView::Welds, joint::TJoint::Support, joint::TWeld::Butt});
}
