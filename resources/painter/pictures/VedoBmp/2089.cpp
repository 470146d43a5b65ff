// The load-case dialog: the heading of the left member's bending moment.
#include "CaseMarksSketch.h"

VEDO_PICTURE("VedoBmp/2089", 18, 18)
{
    casemarks::Moment(Painter, Size, false);
}
