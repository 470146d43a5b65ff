// The plan from above: the girder's top flange as a vertical band with break marks at both
// ends and its web as hidden lines, the beam running right from the girder web with its top
// flange shortened by a top notch, and the connecting element against the beam web, one
// bolt per column. Two texts name the girder and the beam. No welds, no dimensions.
#include "GirderParts.h"
#include "Numbers.h"

namespace strevan {

namespace {

struct TPlan
{
    double X, Y, bc, twc, bb, twb, s, lc, Wp, Yoff, E, xb, xw, yax, yu, yl;
    bool Known;

    TPlan(const TBeamToGirderColumn& C, double AX, double AY) : X(AX), Y(AY)
    {
        bc = C.Support->FlangeWidth, twc = C.Support->WebThickness;
        bb = C.Beam->FlangeWidth, twb = C.Beam->WebThickness, s = C.Gap;
        lc = C.Notch->GetTopCut() > 1e-13 ? C.Notch->GetCutLength() : 0;
        const TPlanSizes P = PlanSizes(C);
        Wp = P.Wp, Yoff = P.Yoff, E = P.E;
        const double Face = GirderWebFace(C, Known);
        xb = Known ? X + Face + s : X;
        xw = xb - s;
        yax = Y + Yoff;
        yu = yax + 0.5 * twb;
        yl = yax - 0.5 * twb;
    }
};

void Angles(const TPass& Pass, const TBeamToGirderColumn& C, const TPlan& P)
{
    Sheet& F = Pass.Form;
    const TProfile& A = *C.Angle;
    const double tA = A.FlangeThickness, r = A.RootRadius, r1 = A.ToeRadius;
    const double g = C.SupportLeg(), e = C.BeamLeg(), xw = P.xw, yu = P.yu, yl = P.yl;
    const TBoltsGroup* Support = C.AngleSupportWelded ? nullptr : C.AngleSupportBolts.get();
    const double Grip = P.twc + tA;
    if (!C.SingleAngle) {
        TPath U;
        U.Add(xw, yu);
        U.Add(xw, yu + g);
        U.Add(xw + tA - r1, yu + g);
        U.Add(xw + tA, yu + g - r1);
        U.Add(xw + tA, yu + tA + r);
        U.Add(xw + tA + r, yu + tA);
        U.Add(xw + e - r1, yu + tA);
        U.Add(xw + e, yu + tA - r1);
        U.Add(xw + e, yu);
        U.Add(xw, yu);
        Pass.Shape(U, PlatesColor());
        if (!Pass.Fill && HasBolts(Support)) {
            const int Cols = Support->Cols;
            for (int j = 0; j < Cols; ++j)
                AddSideBolt(F, *Support, 0, xw + tA, yu + g - (Support->EdgeDistance + j * Support->ColumnSpacing),
                            Grip);
        }
    }
    TPath L;
    L.Add(xw, yl);
    L.Add(xw + e, yl);
    L.Add(xw + e, yl - tA + r1);
    L.Add(xw + e - r1, yl - tA);
    L.Add(xw + tA + r, yl - tA);
    L.Add(xw + tA, yl - tA - r);
    L.Add(xw + tA, yl - g + r1);
    L.Add(xw + tA - r1, yl - g);
    L.Add(xw, yl - g);
    L.Add(xw, yl);
    Pass.Shape(L, PlatesColor());
    if (!Pass.Fill && HasBolts(Support)) {
        // Counted from each angle's toe.
        const int Cols = Support->Cols;
        for (int j = 0; j < Cols; ++j)
            AddSideBolt(F, *Support, 0, xw + tA, yl - g + Support->EdgeDistance + j * Support->ColumnSpacing, Grip);
    }
    if (!Pass.Fill && !C.AngleBeamWelded && HasBolts(C.AngleBeamBolts.get())) {
        const TBoltsGroup& G = *C.AngleBeamBolts;
        const int Cols = G.Cols;
        const double BeamGrip = C.SingleAngle ? P.twb + tA : 2 * tA + P.twb;
        // From the free end of the beam-side leg, the heads on the lower angle.
        for (int j = 0; j < Cols; ++j)
            AddSideBolt(F, G, 2, xw + e - G.EdgeDistance - j * G.ColumnSpacing, yl - tA, BeamGrip);
    }
}

void FinPlates(const TPass& Pass, const TBeamToGirderColumn& C, const TPlan& P)
{
    const double lP = C.Plate->Length, tP = C.Plate->Thickness, xw = P.xw, yu = P.yu, yl = P.yl;
    if (!C.SinglePlate) Pass.Shape(RectangleUpFirst(xw, xw + lP, yu, yu + tP), PlatesColor());
    Pass.Shape(Rectangle(xw, xw + lP, yl, yl - tP), PlatesColor());
    if (!Pass.Fill && !C.PlateWelded && HasBolts(C.PlateBolts.get())) {
        const TBoltsGroup& G = *C.PlateBolts;
        const int Cols = G.Cols;
        const double Grip = C.SinglePlate ? P.twb + tP : 2 * tP + P.twb;
        for (int j = 0; j < Cols; ++j)
            AddSideBolt(Pass.Form, G, 2, xw + lP - G.EdgeDistance - j * G.ColumnSpacing, yl - tP, Grip);
    }
}

void Stiffener(const TPass& Pass, const TBeamToGirderColumn& C, const TPlan& P)
{
    const double lS = C.Stiffener->Length, tS = C.Stiffener->Thickness, xw = P.xw, yl = P.yl;
    TPath St;
    St.Add(xw, yl);
    St.Add(xw + lS, yl);
    St.Add(xw + lS, yl - tS);
    St.Add(xw, yl - tS);
    St.Add(xw, yl);
    Pass.Shape(St, PlatesColor());
    if (!Pass.Fill && !C.StiffenerWelded && HasBolts(C.StiffenerBolts.get())) {
        const TBoltsGroup& G = *C.StiffenerBolts;
        const int Cols = G.Cols;
        // Here the columns are counted from the beam end.
        for (int j = 0; j < Cols; ++j)
            AddSideBolt(Pass.Form, G, 2, P.xb + G.EdgeDistance + j * G.ColumnSpacing, yl - tS, P.twb + tS);
    }
}

void PlanView(bool Fill, double& X, double& Y, Sheet& Form, const TBeamToGirderColumn& C)
{
    const TPass Pass{Form, Fill};
    const TPlan P(C, X, Y);
    Pass.Shape(ui::draw2d::VerticalBand(X, Y, P.bc, P.Wp), MainColor());
    if (!Fill) Form.AddRectText(BorderColor(), PartMarkFill, X + 5, Y + P.Wp - 5, "1");
    ui::draw2d::GirderWebFromAbove(Pass, *C.Support, C.ChannelPosition, X, Y, P.Wp);
    ui::draw2d::NotchedBeamFromAbove(Pass, MemberColor(), *C.Beam, P.xb, P.yax, P.E, P.lc);
    switch (GirderElement(C)) {
    case TGirderElement::Angles:
        Angles(Pass, C, P);
        break;
    case TGirderElement::Plate:
        FinPlates(Pass, C, P);
        break;
    case TGirderElement::Stiffener:
        Stiffener(Pass, C, P);
        break;
    case TGirderElement::None:
        break;
    }
    X = P.xb + P.E + 100;
    Y = P.yax;
    if (!Fill) {
        // In the border colour, as the plan has always named its members.
        Form.AddText(BorderColor(), Format("%s - %s", std::string("1"), C.Support->FindCatalogueName()), X + 100,
                     P.yax);
        Form.AddText(BorderColor(), Format("%s - %s", std::string("2"), C.Beam->FindCatalogueName()), X + 100,
                     P.yax - 25);
    }
}

} // namespace

void DrawGirderPlanView(double& X, double& Y, Sheet& Form, const TBeamToGirderColumn& C)
{
    PlanView(false, X, Y, Form, C);
}

void FillGirderPlanView(double& X, double& Y, Sheet& Form, const TBeamToGirderColumn& C)
{
    PlanView(true, X, Y, Form, C);
}

} // namespace strevan
