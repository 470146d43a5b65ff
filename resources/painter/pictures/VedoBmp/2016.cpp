// Weld of the fin plate to a column web: butt.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2016", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnWeb, joint::TBeam::I, joint::TElement::FinPlate, joint::TView::Welds, joint::TJoint::Support, joint::TWeld::Butt});
}
