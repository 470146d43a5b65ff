// The load-case dialog: the heading of the right member's bending moment.
#include "CaseMarksSketch.h"

VEDO_PICTURE("VedoBmp/2090", 18, 18)
{
    casemarks::Moment(Painter, Size, true);
}
