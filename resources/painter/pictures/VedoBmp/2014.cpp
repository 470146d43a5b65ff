// Weld of the fin plate to a column web: fillet.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2014", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnWeb, joint::TBeam::I, joint::TElement::FinPlate, joint::TView::Welds, joint::TJoint::Support, joint::TWeld::Fillet});
}
