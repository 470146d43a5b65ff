// List icon: PlateCovers, an I beam on a column web.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/230", 33, 33)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnWeb, joint::TBeam::I, joint::TElement::PlateCovers, joint::TView::Icon, joint::TJoint::Support, joint::TWeld::Fillet});
}
