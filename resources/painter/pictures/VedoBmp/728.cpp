// The load-case dialog: the status of a case that passes.
#include "CaseMarksSketch.h"

VEDO_PICTURE("VedoBmp/728", 16, 16)
{
    casemarks::Check(Painter, Size);
}
