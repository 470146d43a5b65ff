// The report's title picture of a beam joined to a girder: the girder in section, a fin plate
// and the beam.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/545", 140, 110)
{
    joint::TScene Scene;
    Scene.Support = joint::TSupport::Girder;
    Scene.Element = joint::TElement::FinPlate;
    joint::Draw(Painter, Size, Scene);
}
