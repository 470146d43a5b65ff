// The sizes the views derive from the connecting element, and the composer.
#include <algorithm>

#include "DrawColors.h"
#include "GirderParts.h"
#include "ViewForm.h"

namespace strevan {

TGirderElement GirderElement(const TBeamToGirderColumn& C)
{
    switch (C.ConnectionType) {
    case 0:
        return C.Plate ? TGirderElement::Plate : TGirderElement::None;
    case 1:
        return C.Angle && C.AngleArm <= 1 ? TGirderElement::Angles : TGirderElement::None;
    case 2:
        return C.Stiffener ? TGirderElement::Stiffener : TGirderElement::None;
    default:
        return TGirderElement::None;
    }
}

double FrontBeamLength(const TBeamToGirderColumn& C)
{
    const TProfile& G = *C.Support;
    const double bc = G.FlangeWidth, twc = G.WebThickness, s = C.Gap, lc = C.Notch->GetCutLength();
    // The girder's half flange beyond its web, for the angles with arm 0 and the stiffener;
    // the fin plate and the angles with arm 1 take bc/2 - twc.
    const double Half = 0.5 * (bc - twc), Other = 0.5 * bc - twc;
    switch (GirderElement(C)) {
    case TGirderElement::Plate: {
        const double lP = C.Plate->Length;
        double E = std::max({Other - s + 50, lc + 50, lP - s + 50});
        if (C.PlateWelded && C.PlateBeamWeld) E = std::max(E, lP + 50 + C.PlateBeamWeld->Throat);
        return E;
    }
    case TGirderElement::Angles: {
        const double la = C.BeamLeg();
        double E = std::max({C.AngleArm == 0 ? Half - s + 50 : Other - s + 50, lc + 50, la - s + 50});
        if (C.AngleBeamWelded && C.AngleBeamWeld) E = std::max(E, la + 50 + C.AngleBeamWeld->Throat);
        return E;
    }
    case TGirderElement::Stiffener:
        return std::max({Half - s + 50, lc + 50, C.Stiffener->Length - s + 50});
    case TGirderElement::None:
        break;
    }
    // No element: the terms of an element of no length.
    return std::max({Half - s + 50, lc + 50, 50 - s});
}

double SideBandWidth(const TBeamToGirderColumn& C)
{
    const TProfile& B = *C.Beam;
    const double bb = B.FlangeWidth, twb = B.WebThickness;
    double W = bb + 100;
    switch (GirderElement(C)) {
    case TGirderElement::Angles: {
        const double g = C.SupportLeg(), aS = C.AngleSupportWeld ? C.AngleSupportWeld->Throat : 0;
        // Arm 1 spreads the band alike for one and two angles.
        if (C.AngleArm == 0 && C.SingleAngle) {
            W = std::max(W, twb + g + 100);
            if (C.AngleSupportWelded) W = std::max(W, twb + g + aS + 100);
        } else {
            W = std::max(W, 2 * g + twb + 100);
            if (C.AngleSupportWelded) W = std::max(W, 2 * (g + aS + 50) + twb);
        }
        break;
    }
    case TGirderElement::Plate: {
        const double tP = C.Plate->Thickness;
        W = std::max(W, (C.SinglePlate ? tP : 2 * tP) + twb + 100);
        break;
    }
    case TGirderElement::Stiffener:
        W = std::max(W, twb + C.Stiffener->Thickness + 100);
        break;
    case TGirderElement::None:
        break;
    }
    return W;
}

TPlanSizes PlanSizes(const TBeamToGirderColumn& C)
{
    const TProfile& G = *C.Support;
    const TProfile& B = *C.Beam;
    const double bc = G.FlangeWidth, twc = G.WebThickness, bb = B.FlangeWidth, twb = B.WebThickness, s = C.Gap;
    // Only a top notch shows from above.
    const double lc = C.Notch->GetTopCut() > 1e-13 ? C.Notch->GetCutLength() : 0;
    const double Half = 0.5 * (bc - twc);
    TPlanSizes P{bb + 100, 0, 0};
    double Reach = 0; // the element's length along the beam beyond the girder web face
    switch (GirderElement(C)) {
    case TGirderElement::Angles: {
        const double g = C.SupportLeg();
        Reach = C.BeamLeg();
        if (C.SingleAngle) {
            P.Wp = std::max(bb + 100, 0.5 * (bb + twb) + g + 100);
            P.Yoff = std::max(0.5 * bb + 50, g + 50);
        } else
            P.Wp = std::max(bb + 100, 2 * g + twb + 100);
        break;
    }
    case TGirderElement::Plate: {
        const double tP = C.Plate->Thickness;
        Reach = C.Plate->Length;
        if (C.SinglePlate) {
            P.Wp = std::max(bb + 100, twb + tP + 100);
            P.Yoff = std::max(0.5 * bb + 50, 0.5 * (bb + twb) + tP + 50);
        } else
            P.Wp = std::max(bb + 100, 2 * tP + twb + 100);
        break;
    }
    case TGirderElement::Stiffener:
        Reach = C.Stiffener->Length;
        P.Wp = std::max(bb + 100, twb + C.Stiffener->Thickness + 100);
        break;
    case TGirderElement::None:
        break;
    }
    const bool OneSided = (GirderElement(C) == TGirderElement::Angles && C.SingleAngle) ||
                          (GirderElement(C) == TGirderElement::Plate && C.SinglePlate);
    if (!OneSided) P.Yoff = 0.5 * P.Wp;
    P.E = std::max({Half - s + 50, lc + 50, Reach - s + 50});
    if (GirderElement(C) == TGirderElement::Angles && C.AngleBeamWelded && C.AngleBeamWeld)
        P.E = std::max(P.E, Reach + 50 + C.AngleBeamWeld->Throat);
    if (GirderElement(C) == TGirderElement::Plate && C.PlateWelded && C.PlateBeamWeld)
        P.E = std::max(P.E, Reach + 50 + C.PlateBeamWeld->Throat);
    return P;
}

// ---- The composer --------------------------------------------------------

namespace {

void Views(Sheet& Form, const TBeamToGirderColumn& C, bool Fill)
{
    double X = 50, Y = 50;
    if (Fill)
        FillGirderFrontView(X, Y, Form, C);
    else
        DrawGirderFrontView(X, Y, Form, C);
    const double SideX = X;
    X = 50;
    if (Fill) {
        FillGirderPlanView(X, Y, Form, C);
        FillGirderSideView(Form, C, SideX, 50);
    } else {
        DrawGirderPlanView(X, Y, Form, C);
        DrawGirderSideView(Form, C, SideX, 50);
    }
}

} // namespace

void DrawConnection(Sheet& Form, const TBeamToGirderColumn& C)
{
    if (DrawColors->IsSolid) Views(Form, C, true);
    Views(Form, C, false);

    ui::draw2d::AddFrameAndTitle(Form, 25, 25, 20, C.CategoryText());
}

void DrawConnection(ui::draw2d::TViewForm& Form, const TBeamToGirderColumn& Connection)
{
    DrawConnection(Form.Drawing(), Connection);
}

void DrawGirderFrontView(double& X, double& Y, ui::draw2d::TViewForm& Form, const TBeamToGirderColumn& C)
{
    DrawGirderFrontView(X, Y, Form.Drawing(), C);
}

void FillGirderFrontView(double& X, double& Y, ui::draw2d::TViewForm& Form, const TBeamToGirderColumn& C)
{
    FillGirderFrontView(X, Y, Form.Drawing(), C);
}

void DrawGirderSideView(ui::draw2d::TViewForm& Form, const TBeamToGirderColumn& C, double X, double Y)
{
    DrawGirderSideView(Form.Drawing(), C, X, Y);
}

void FillGirderSideView(ui::draw2d::TViewForm& Form, const TBeamToGirderColumn& C, double X, double Y)
{
    FillGirderSideView(Form.Drawing(), C, X, Y);
}

void DrawGirderPlanView(double& X, double& Y, ui::draw2d::TViewForm& Form, const TBeamToGirderColumn& C)
{
    DrawGirderPlanView(X, Y, Form.Drawing(), C);
}

void FillGirderPlanView(double& X, double& Y, ui::draw2d::TViewForm& Form, const TBeamToGirderColumn& C)
{
    FillGirderPlanView(X, Y, Form.Drawing(), C);
}

ui::draw2d::SheetComposer ConnectionComposer(const TBeamToGirderColumn& Connection)
{
    return [&Connection](Sheet& Form) { DrawConnection(Form, Connection); };
}

} // namespace strevan
