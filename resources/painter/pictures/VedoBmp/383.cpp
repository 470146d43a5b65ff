// Distance of the angles from the top of an I beam.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/383", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnFlange, joint::TBeam::I, joint::TElement::TwoAngles, joint::TView::Distance, joint::TJoint::Support, joint::TWeld::Fillet});
}
