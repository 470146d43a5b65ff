// The bolts in the web of an I beam on a girder: their distances from the beam end and the notch, PN-90 marks.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/349", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::Girder, joint::TBeam::I, joint::TElement::FinPlate, joint::TView::BoltsPN90, joint::TJoint::Beam, joint::TWeld::Fillet});
}
