#include "DrawConnection.h"

#include <algorithm>
#include <cmath>

#include "DrawColors.h"
#include "Numbers.h"
#include "ViewForm.h"

namespace quorlin {

// ---- Layout quantities ---------------------------------------------------

bool IsPlateType(const TBeamToGirderColumn& C)
{
    return C.ConnectionType == 0 || C.ConnectionType == 10;
}

bool IsAngleType(const TBeamToGirderColumn& C)
{
    return C.ConnectionType == 1 || C.ConnectionType == 11;
}

bool HasAngleLayout(const TBeamToGirderColumn& C)
{
    return IsAngleType(C) && C.AngleArm <= 1 && C.Angle;
}

bool HasCoverPlates(const TBeamToGirderColumn& C)
{
    return (C.ConnectionType == 10 || C.ConnectionType == 11) && C.UpperCoverPlate && C.LowerCoverPlate;
}

double ElementProjection(const TBeamToGirderColumn& C)
{
    if (IsPlateType(C) && C.Plate) return C.Plate->Length;
    if (HasAngleLayout(C)) return C.BeamLeg();
    // A type or arm Quorlin does not offer (a foreign file): nothing projects.
    return 0;
}

double ElementReach(const TBeamToGirderColumn& C)
{
    if (IsPlateType(C) && C.Plate) return C.Plate->Thickness;
    if (HasAngleLayout(C)) return 0.5 * C.Beam->WebThickness + C.SupportLeg();
    return 0;
}

double SupportLegOf(const TBeamToGirderColumn& C)
{
    return HasAngleLayout(C) ? C.SupportLeg() : 0;
}

double StubLength(const TBeamToGirderColumn& C)
{
    const double P = ElementProjection(C);
    double G = P >= C.Gap ? P + 50 : 50;
    if (HasCoverPlates(C))
        G = std::max(G, std::max(C.UpperCoverPlate->Length, C.LowerCoverPlate->Length) + 50);
    return G;
}

double BandHeight(const TBeamToGirderColumn& C)
{
    double V = C.Beam->Height + 100;
    if (HasCoverPlates(C)) V += C.UpperCoverPlate->Thickness + C.LowerCoverPlate->Thickness;
    return V;
}

// ---- The composer --------------------------------------------------------

namespace {

using TOrigins = TSheetOrigins;

} // namespace

TSheetOrigins SheetOrigins(const TBeamToGirderColumn& C)
{
    const TProfile& Col = *C.Support;
    const TProfile& Beam = *C.Beam;
    const double hc = Col.Height, bc = Col.FlangeWidth, bb = Beam.FlangeWidth, twb = Beam.WebThickness;
    const double V = BandHeight(C);
    // The views' own stub, which includes the cover plates, so that the side view never
    // lies over the front elevation's detail.
    const double G = StubLength(C);
    const double P = ElementProjection(C);
    TOrigins O;
    O.PlanY = 50 + V + 50;
    if (HasCoverPlates(C)) {
        O.PlanY += C.UpperCoverPlate->Thickness + C.LowerCoverPlate->Thickness;
        O.LowerPlan = true;
    }
    // The half-width of the connection across the beam (its reach R from the web face).
    double R = 0;
    if (C.ConnectionType == 11)
        R = SupportLegOf(C);
    else if (C.ConnectionType == 10 && C.Plate)
        R = C.Plate->Thickness;
    if (C.SupportPosition == spColumnFlange) {
        double W = std::max(bc, bb);
        if (C.ConnectionType == 11 && HasAngleLayout(C)) W = std::max(W, 2 * R + twb);
        O.LowerPlanY = -W;
        O.SideX = 50 + hc + G + 150 + P + 0.5 * bc;
    } else {
        // Below the front elevation by the plan's own reach, as on the flange.
        O.LowerPlanY = -std::max({hc, bb, 2 * R + twb});
        O.SideX = std::max({0.5 * hc, 0.5 * bb, ElementReach(C)}) + 50 + bc + G + P + 50;
    }
    return O;
}

namespace {

void DrawViews(Sheet& Form, const TBeamToGirderColumn& C, const TOrigins& O, bool Fill)
{
    if (C.SupportPosition == spColumnFlange) {
        if (Fill) {
            FillFrontView(Form, C, O.FrontX, O.FrontY);
            FillPlanView(0, Form, C, O.PlanX, O.PlanY);
            if (O.LowerPlan) FillPlanView(1, Form, C, O.LowerPlanX, O.LowerPlanY);
            FillSideView(Form, C, O.SideX, O.SideY);
        } else {
            DrawFrontView(Form, C, O.FrontX, O.FrontY);
            DrawPlanView(0, Form, C, O.PlanX, O.PlanY);
            if (O.LowerPlan) DrawPlanView(1, Form, C, O.LowerPlanX, O.LowerPlanY);
            DrawSideView(Form, C, O.SideX, O.SideY);
        }
    } else {
        if (Fill) {
            FillWebFrontView(Form, C, O.FrontX, O.FrontY);
            FillWebPlanView(0, Form, C, O.PlanX, O.PlanY);
            if (O.LowerPlan) FillWebPlanView(1, Form, C, O.LowerPlanX, O.LowerPlanY);
            FillWebSideView(Form, C, O.SideX, O.SideY);
        } else {
            DrawWebFrontView(Form, C, O.FrontX, O.FrontY);
            DrawWebPlanView(0, Form, C, O.PlanX, O.PlanY);
            if (O.LowerPlan) DrawWebPlanView(1, Form, C, O.LowerPlanX, O.LowerPlanY);
            DrawWebSideView(Form, C, O.SideX, O.SideY);
        }
    }
}

} // namespace

void DrawConnection(Sheet& Form, const TBeamToGirderColumn& C)
{
    // Only the joints on a column draw; a girder joint (a Strevan project) leaves the sheet
    // empty rather than framing nothing with margins placed from the empty extents.
    if (C.SupportPosition != spColumnFlange && C.SupportPosition != spColumnWeb) return;
    const TOrigins O = SheetOrigins(C);
    if (DrawColors->IsSolid) DrawViews(Form, C, O, true);
    DrawViews(Form, C, O, false);

    const auto& S = Form.Settings;
    if (S.IsEmpty()) return;
    const double MinX = S.MinX, MaxX = S.MaxX, MinY = S.MinY, MaxY = S.MaxY;
    const TColor Back = BackgroundColor();
    Form.AddLine(Back, 0, MinX - 25, MinY - 25, MinX - 25, MaxY + 25);
    Form.AddLine(Back, 0, MaxX + 25, MinY - 25, MaxX + 25, MaxY + 25);
    Form.AddLine(Back, 0, MinX - 25, MinY - 25, MaxX + 25, MinY - 25);
    Form.AddLine(Back, 0, MinX - 25, MaxY + 40, MaxX + 25, MaxY + 40);
    // The title's x is half the drawn width measured from x = 0 (not the extents' centre).
    Form.AddText(TextsColor(), C.CategoryText(), (MaxX - MinX) * 0.5, MaxY + 30);
}

void DrawConnection(ui::draw2d::TViewForm& Form, const TBeamToGirderColumn& Connection)
{
    DrawConnection(Form.Drawing(), Connection);
}

ui::draw2d::SheetComposer ConnectionComposer(const TBeamToGirderColumn& Connection)
{
    return [&Connection](Sheet& Form) { DrawConnection(Form, Connection); };
}

} // namespace quorlin
