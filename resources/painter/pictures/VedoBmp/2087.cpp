// The load-case dialog: the heading of an axial force (the right member's).
#include "CaseMarksSketch.h"

VEDO_PICTURE("VedoBmp/2087", 18, 18)
{
    casemarks::Axial(Painter, Size, false);
}
