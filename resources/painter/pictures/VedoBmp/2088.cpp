// The load-case dialog: the heading of a shear force.
#include "CaseMarksSketch.h"

VEDO_PICTURE("VedoBmp/2088", 18, 18)
{
    casemarks::Shear(Painter, Size);
}
