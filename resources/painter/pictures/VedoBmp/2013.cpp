// Weld of the double fin plate to a column web: fillet on the outer faces only.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2013", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnWeb, joint::TBeam::I, joint::TElement::DoublePlate, joint::TView::Welds, joint::TJoint::Support, joint::TWeld::FilletExternal});
}
