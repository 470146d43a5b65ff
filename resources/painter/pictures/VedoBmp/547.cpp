// The report's title picture of a beam joined to a column web by web angles.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/547", 140, 110)
{
    joint::TScene Scene;
    Scene.Support = joint::TSupport::ColumnWeb;
    Scene.Element = joint::TElement::TwoAngles;
    joint::Draw(Painter, Size, Scene);
}
