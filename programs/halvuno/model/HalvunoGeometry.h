// What the joint's pictures (the 2D sheet and the 3D scene) cannot show: every view divides by
// the cosine of the beam's slope and by a flange element's length.
#pragma once

#include <vector>

#include "CheckInput.h"
#include "Halvuno.h"

// A slope of 90 degrees or more (or not a number); a present flange stiffener or bracket
// without length or height, or with its chamfer not below its height; a beam whose height,
// flange width, web or flange thickness is not above zero. Empty when the joint can be drawn.
std::vector<TCalculationInputProblem> DrawnGeometryProblems(const THalvuno& Joint);
