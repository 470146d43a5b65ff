// List icon: PlateCovers, an I beam on a rectangular tube.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2002", 33, 33)
{
    joint::Draw(Painter, Size, {joint::TSupport::RectTube, joint::TBeam::I, joint::TElement::PlateCovers, joint::TView::Icon, joint::TJoint::Support, joint::TWeld::Fillet});
}
