// The bolts in the web of an I beam on a girder: their distances from the beam end and the notch, EN 1993-1-8 marks.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/350", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::Girder, joint::TBeam::I, joint::TElement::FinPlate, joint::TView::BoltsEC3, joint::TJoint::Beam, joint::TWeld::Fillet});
}
