// List icon: AnglesCovers, an I beam on a column web.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/231", 33, 33)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnWeb, joint::TBeam::I, joint::TElement::AnglesCovers, joint::TView::Icon, joint::TJoint::Support, joint::TWeld::Fillet});
}
