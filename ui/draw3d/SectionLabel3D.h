// The text a 3D scene writes beside a rolled member: "section grade".
#pragma once

#include <string>

#include "Profile.h"

namespace ui::draw3d {

// The name may come from the catalogue (which stores it in the section, and may raise its
// error); without a material the grade is empty.
inline std::string SectionLabel(TProfile& Section)
{
    const std::string Grade = Section.Material ? Section.Material->GradeName : std::string();
    return Section.FindCatalogueName() + " " + Grade;
}

} // namespace ui::draw3d
