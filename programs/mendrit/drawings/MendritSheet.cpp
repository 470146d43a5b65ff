// The composer: the six views at their centres, the fill pass under the outline pass, then
// the margin and the title; and the forwarders for the drawing window.
#include <algorithm>

#include "DrawColors.h"
#include "SpliceParts.h"
#include "ViewForm.h"

namespace mendrit {

double StubLength(const TMendrit& M)
{
    const double L = M.FlangePlates ? std::max({M.WebPlate->Length, M.UpperPlate->Length, M.LowerPlate->Length})
                                    : M.WebPlate->Length;
    return (L - M.Gap) / 2 + 50;
}

TSheetOrigins SheetOrigins(const TMendrit& M)
{
    const TProfile &B0 = Beam(M, 0), &B1 = Beam(M, 1);
    const double b0 = B0.FlangeWidth, b1 = B1.FlangeWidth;
    const double H = std::max(B0.Height, B1.Height);
    const double Wf = std::max(M.UpperPlate->Height, M.LowerPlate->Height);
    const double W = std::max({b0, b1, Wf});
    const double Lpw = M.WebPlate->Length;
    const double Lmax = std::max({Lpw, M.UpperPlate->Length, M.LowerPlate->Length});
    const double Left = std::max(Wf, b0), Right = std::max(Wf, b1);
    TSheetOrigins O{};
    O.RowY = W + 200 + M.LowerPlate->Thickness + H / 2;
    O.SideX0 = Left / 2 + 50;
    O.FrontX = Left + 150 + Lmax / 2;
    O.SideX1 = Left + 150 + Lmax + 100 + Right / 2;
    O.WebX = Left + 150 + Lmax + 100 + Right + 150 + Lpw / 2;
    O.PlanY0 = O.RowY + H / 2 + M.UpperPlate->Thickness + 100 + W / 2;
    O.PlanY1 = W / 2 + 100;
    return O;
}

namespace {

void FillViews(Sheet& Form, const TMendrit& M, const TSheetOrigins& O)
{
    FillSideView(0, Form, M, O.SideX0, O.RowY);
    FillFrontView(Form, M, O.FrontX, O.RowY);
    FillSideView(1, Form, M, O.SideX1, O.RowY);
    FillWebPlateView(Form, M, O.WebX, O.RowY);
    FillPlanView(0, Form, M, O.FrontX, O.PlanY0);
    FillPlanView(1, Form, M, O.FrontX, O.PlanY1);
}

void DrawViews(Sheet& Form, const TMendrit& M, const TSheetOrigins& O)
{
    DrawSideView(0, Form, M, O.SideX0, O.RowY);
    DrawFrontView(Form, M, O.FrontX, O.RowY);
    DrawSideView(1, Form, M, O.SideX1, O.RowY);
    DrawWebPlateView(Form, M, O.WebX, O.RowY);
    DrawPlanView(0, Form, M, O.FrontX, O.PlanY0);
    DrawPlanView(1, Form, M, O.FrontX, O.PlanY1);
}

} // namespace

void DrawConnection(Sheet& Form, const TMendrit& Splice)
{
    const TSheetOrigins O = SheetOrigins(Splice);
    if (DrawColors->IsSolid) FillViews(Form, Splice, O);
    DrawViews(Form, Splice, O);
    ui::draw2d::AddFrameAndTitleAtLeft(Form, 25, Splice.CategoryText());
}

void DrawConnection(TViewForm& Form, const TMendrit& Splice)
{
    DrawConnection(Form.Drawing(), Splice);
}

ui::draw2d::SheetComposer ConnectionComposer(const TMendrit& Splice)
{
    return [&Splice](Sheet& Form) { DrawConnection(Form, Splice); };
}

void DrawFrontView(TViewForm& Form, const TMendrit& Splice, double X, double Y)
{
    DrawFrontView(Form.Drawing(), Splice, X, Y);
}

void FillFrontView(TViewForm& Form, const TMendrit& Splice, double X, double Y)
{
    FillFrontView(Form.Drawing(), Splice, X, Y);
}

void DrawWebPlateView(TViewForm& Form, const TMendrit& Splice, double X, double Y)
{
    DrawWebPlateView(Form.Drawing(), Splice, X, Y);
}

void FillWebPlateView(TViewForm& Form, const TMendrit& Splice, double X, double Y)
{
    FillWebPlateView(Form.Drawing(), Splice, X, Y);
}

void DrawSideView(uint8_t Side, TViewForm& Form, const TMendrit& Splice, double X, double Y)
{
    DrawSideView(Side, Form.Drawing(), Splice, X, Y);
}

void FillSideView(uint8_t Side, TViewForm& Form, const TMendrit& Splice, double X, double Y)
{
    FillSideView(Side, Form.Drawing(), Splice, X, Y);
}

void DrawPlanView(uint8_t Side, TViewForm& Form, const TMendrit& Splice, double X, double Y)
{
    DrawPlanView(Side, Form.Drawing(), Splice, X, Y);
}

void FillPlanView(uint8_t Side, TViewForm& Form, const TMendrit& Splice, double X, double Y)
{
    FillPlanView(Side, Form.Drawing(), Splice, X, Y);
}

} // namespace mendrit
