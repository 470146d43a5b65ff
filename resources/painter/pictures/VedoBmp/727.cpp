// Beam joint of the fin plate of an I beam on a column web: welds.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/727", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnWeb, joint::TBeam::I, joint::TElement::FinPlate, joint::TView::Welds, joint::TJoint::Beam, joint::TWeld::Fillet});
}
