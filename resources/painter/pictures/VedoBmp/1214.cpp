// The picture of the typical-connections catalogue in its about box.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/1214", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnFlange, joint::TBeam::I, joint::TElement::TwoAngles, joint::TView::BoltsPN90, joint::TJoint::Beam, joint::TWeld::Fillet});
}
