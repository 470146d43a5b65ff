// Weld of the double fin plate to a column flange: butt.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2010", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnFlange, joint::TBeam::I, joint::TElement::DoublePlate, joint::TView::Welds, joint::TJoint::Support, joint::TWeld::Butt});
}
