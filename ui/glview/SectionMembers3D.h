// The members of a 3D scene by the catalogue's rule for the section's outline, for every
// program: the tapered rolled I series (0, 1) and tee series (53, 54) with their toe radii,
// another rolled section with parallel flanges and its root radius, a welded one with sharp
// corners. The elements are appended through the window's adders and not placed.
#pragma once

#include "DrawElement.h"
#include "OpenGLForm.h"
#include "Profile.h"

namespace ui::glview {

// The section as an I over Length, whatever its family: its height, widths and thicknesses.
draw3d::TDrawElement* AddIMember(TOpenGLForm& Form, const TProfile& Section, double Length);
// The section as a tee over Length: its height, web, upper flange and radii.
draw3d::TDrawElement* AddTMember(TOpenGLForm& Form, const TProfile& Section, double Length);

} // namespace ui::glview
