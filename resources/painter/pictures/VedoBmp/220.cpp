// List icon: PlateCovers, an I beam on a column flange.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/220", 33, 33)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnFlange, joint::TBeam::I, joint::TElement::PlateCovers, joint::TView::Icon, joint::TJoint::Support, joint::TWeld::Fillet});
}
