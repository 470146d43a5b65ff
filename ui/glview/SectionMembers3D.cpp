#include "SectionMembers3D.h"

#include "DrawSections3D.h"

namespace ui::glview {

draw3d::TDrawElement* AddIMember(TOpenGLForm& Form, const TProfile& P, double Length)
{
    const double H = P.Height, Tw = P.WebThickness, B = P.FlangeWidth, Tf = P.FlangeThickness,
                 Tf2 = P.FlangeThickness2, R = P.RootRadius;
    if (P.IsRolled() && (P.Series == 0 || P.Series == 1))
        return Form.AddIRolled(H, Tw, B, Tf, Tf2, R, P.ToeRadius, Length);
    if (P.IsRolled()) return Form.AddIRolledWeb(H, Tw, B, Tf, Tf2, R, Length);
    return Form.AddIWelded(H, Tw, B, Tf, Tf2, Length);
}

draw3d::TDrawElement* AddTMember(TOpenGLForm& Form, const TProfile& P, double Length)
{
    const double H = P.Height, Tw = P.WebThickness, B = P.FlangeWidth, Tf = P.FlangeThickness, R = P.RootRadius;
    if (P.IsRolled() && (P.Series == 53 || P.Series == 54))
        return Form.AddTRolled(H, Tw, B, Tf, R, P.ToeRadius, Length);
    if (P.IsRolled()) return Form.AddTRolledWeb(H, Tw, B, Tf, R, Length);
    return Form.AddTWelded(H, Tw, B, Tf, Length);
}

} // namespace ui::glview
