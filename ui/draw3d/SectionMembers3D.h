// The member of an I, channel or tee section as the catalogue draws it: tapered rolled series
// (0, 1 for I sections, 33, 34 for channels, 53, 54 for tees) with their toe fillets, other rolled series with
// parallel flanges and root fillets, welded sections with sharp corners. The member is added
// to the form and not placed. Templated over the form so the element layer stays free of the
// window.
#pragma once

#include "DrawSections3D.h"
#include "Profile.h"

namespace ui::draw3d {

template <class TForm> TDrawProfile3D* AddIMember(TForm& Form, const TProfile& P, double Length)
{
    if (P.IsRolled() && (P.Series == 0 || P.Series == 1))
        return Form.AddIRolled(P.Height, P.WebThickness, P.FlangeWidth, P.FlangeThickness, P.FlangeThickness2,
                               P.RootRadius, P.ToeRadius, Length);
    if (P.IsRolled())
        return Form.AddIRolledWeb(P.Height, P.WebThickness, P.FlangeWidth, P.FlangeThickness, P.FlangeThickness2,
                                  P.RootRadius, Length);
    return Form.AddIWelded(P.Height, P.WebThickness, P.FlangeWidth, P.FlangeThickness, P.FlangeThickness2, Length);
}

// The back of the web on y = 0, the flanges towards -y.
template <class TForm> TDrawProfile3D* AddCMember(TForm& Form, const TProfile& P, double Length)
{
    if (P.IsRolled() && (P.Series == 33 || P.Series == 34))
        return Form.AddCRolled(P.Height, P.WebThickness, P.FlangeWidth, P.FlangeThickness, P.FlangeThickness2,
                               P.RootRadius, P.ToeRadius, Length);
    if (P.IsRolled())
        return Form.AddCRolledWeb(P.Height, P.WebThickness, P.FlangeWidth, P.FlangeThickness, P.FlangeThickness2,
                                  P.RootRadius, Length);
    return Form.AddCWelded(P.Height, P.WebThickness, P.FlangeWidth, P.FlangeThickness, P.FlangeThickness2, Length);
}

// The tee: its height, web, (upper) flange and radii, whatever its family.
template <class TForm> TDrawProfile3D* AddTMember(TForm& Form, const TProfile& P, double Length)
{
    if (P.IsRolled() && (P.Series == 53 || P.Series == 54))
        return Form.AddTRolled(P.Height, P.WebThickness, P.FlangeWidth, P.FlangeThickness, P.RootRadius, P.ToeRadius,
                               Length);
    if (P.IsRolled())
        return Form.AddTRolledWeb(P.Height, P.WebThickness, P.FlangeWidth, P.FlangeThickness, P.RootRadius, Length);
    return Form.AddTWelded(P.Height, P.WebThickness, P.FlangeWidth, P.FlangeThickness, Length);
}

// An I section or a channel by its family; any other family adds nothing and gives null.
template <class TForm> TDrawProfile3D* AddIOrChannelMember(TForm& Form, const TProfile& P, double Length)
{
    if (P.Family == sfIH) return AddIMember(Form, P, Length);
    if (P.Family == sfChannel) return AddCMember(Form, P, Length);
    return nullptr;
}

} // namespace ui::draw3d
