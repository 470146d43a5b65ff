// The load-case dialog: the status of a case that fails.
#include "CaseMarksSketch.h"

VEDO_PICTURE("VedoBmp/729", 16, 16)
{
    casemarks::Cross(Painter, Size);
}
