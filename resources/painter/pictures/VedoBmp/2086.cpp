// The load-case dialog: the heading of the left member's axial force.
#include "CaseMarksSketch.h"

VEDO_PICTURE("VedoBmp/2086", 18, 18)
{
    casemarks::Axial(Painter, Size, true);
}
