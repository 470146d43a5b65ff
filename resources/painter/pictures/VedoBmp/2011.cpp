// Weld of the fin plate to a column flange: butt.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2011", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnFlange, joint::TBeam::I, joint::TElement::FinPlate, joint::TView::Welds, joint::TJoint::Support, joint::TWeld::Butt});
}
