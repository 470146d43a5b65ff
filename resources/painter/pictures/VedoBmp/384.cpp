// Distance of the angles from the top of a T beam.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/384", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnFlange, joint::TBeam::T, joint::TElement::TwoAngles, joint::TView::Distance, joint::TJoint::Support, joint::TWeld::Fillet});
}
