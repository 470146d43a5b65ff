// The report's title picture of a beam joined to a column flange by web angles.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/546", 140, 110)
{
    joint::TScene Scene;
    Scene.Support = joint::TSupport::ColumnFlange;
    Scene.Element = joint::TElement::TwoAngles;
    joint::Draw(Painter, Size, Scene);
}
