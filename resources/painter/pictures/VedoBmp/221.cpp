// List icon: AnglesCovers, an I beam on a column flange.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/221", 33, 33)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnFlange, joint::TBeam::I, joint::TElement::AnglesCovers, joint::TView::Icon, joint::TJoint::Support, joint::TWeld::Fillet});
}
