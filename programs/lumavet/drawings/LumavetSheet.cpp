// The composer: the three views of the connection's type at their origins, the fill pass
// under the outline pass, then the margin and the title.
#include <algorithm>

#include "DrawColors.h"
#include "LumavetDraw.h"
#include "SheetParts.h"
#include "ViewForm.h"

namespace lumavet {

namespace {

struct TTypeViews
{
    TViewRoutine Fill[3];
    TViewRoutine Draw[3];
};

bool ViewsOf(uint8_t Type, TTypeViews& V)
{
    switch (Type) {
    case ctGirderWeb:
        V = {{FillGirderFrontView, FillGirderSideView, FillGirderPlanView},
             {DrawGirderFrontView, DrawGirderSideView, DrawGirderPlanView}};
        return true;
    case ctColumnFlange:
        V = {{FillFlangeFrontView, FillFlangeSideView, FillFlangePlanView},
             {DrawFlangeFrontView, DrawFlangeSideView, DrawFlangePlanView}};
        return true;
    case ctColumnWeb:
        V = {{FillWebFrontView, FillWebSideView, FillWebPlanView},
             {DrawWebFrontView, DrawWebSideView, DrawWebPlanView}};
        return true;
    default:
        return false;
    }
}

// Each view at its origin; the cursor the routine leaves is not read.
void Pass(const TViewRoutine (&Routines)[3], const TViewOrigins& O, Sheet& Form, const TLumavetColumn& C)
{
    const double Origins[3][2] = {{50, 50}, {O.BX, O.BY}, {O.CX, O.CY}};
    for (int i = 0; i < 3; ++i) {
        double X = Origins[i][0], Y = Origins[i][1];
        Routines[i](X, Y, Form, C);
    }
}

} // namespace

std::string PictureName(const TLumavetColumn& C)
{
    return C.SupportPosition == ctColumnFlange || C.SupportPosition == ctColumnWeb ? "Zintora" : "Lumavet";
}

bool ViewOrigins(const TLumavetColumn& C, TViewOrigins& O)
{
    const TProfile& M = *C.MainProfile;
    const double hm = M.Height, bm = M.FlangeWidth, hb = C.BeamProfile->Height;
    switch (C.SupportPosition) {
    case ctGirderWeb:
        O = {50 + bm + 150, 50 + hm - std::max(hb, hm), 50, 50 + hm + 100};
        return true;
    case ctColumnFlange:
        O = {50 + hm + 200, 50, 50, 50 + hb + 150};
        return true;
    case ctColumnWeb:
        O = {50 + bm + 100, 50, 50, 50 + hb + 150};
        return true;
    default:
        return false;
    }
}

void DrawConnection(Sheet& Form, const TLumavetColumn& C)
{
    TTypeViews V;
    TViewOrigins O;
    if (ViewsOf(C.SupportPosition, V) && ViewOrigins(C, O)) {
        if (DrawColors->IsSolid) Pass(V.Fill, O, Form, C);
        Pass(V.Draw, O, Form, C);
    }
    ui::draw2d::AddFrameAndTitle(Form, 25, 25, 20, C.CategoryText());
}

void DrawConnection(ui::draw2d::TViewForm& Form, const TLumavetColumn& Connection)
{
    DrawConnection(Form.Drawing(), Connection);
}

ui::draw2d::SheetComposer ConnectionComposer(const TLumavetColumn& Connection)
{
    return [&Connection](Sheet& Form) { DrawConnection(Form, Connection); };
}

void DrawView(TViewRoutine Routine, double& X, double& Y, ui::draw2d::TViewForm& Form,
              const TLumavetColumn& Connection)
{
    Routine(X, Y, Form.Drawing(), Connection);
}

} // namespace lumavet
