// The composer and the sizes all views share.
#include <algorithm>
#include <cmath>

#include "DrawColors.h"
#include "HalvunoGeometry.h"
#include "ViewForm.h"
#include "ViewParts.h"

namespace halvuno {

TSizes::TSizes(const THalvuno& Joint) : J(Joint), S(SharedSizes(Joint))
{
    const TProfile& C = *J.Column;
    const TProfile& B = *J.Beam;
    Bolted = J.TypeConnection == 0;
    AtWeb = J.ColumnPosition == 1;
    hc = C.Height, bc = C.FlangeWidth, twc = C.WebThickness, tfc1 = C.FlangeThickness, rc = C.RootRadius,
    r1c = C.ToeRadius;
    hb = B.Height, bb = B.FlangeWidth, twb = B.WebThickness, tfb1 = B.FlangeThickness, rb = B.RootRadius,
    r1b = B.ToeRadius;
    lp = J.Plate->Length, tp = J.Plate->Thickness, ep1 = J.ep1, ep2 = J.ep2;
    A = J.Angle * Radian, cosA = std::cos(A), sinA = std::sin(A), tanA = std::tan(A);
    const TBolt& Bolt = *J.Bolts->Bolt;
    d = Bolt.Diameter, k = Bolt.HeadHeight, s = Bolt.WidthAcrossFlats;
    a1 = J.Bolts->A1, w1 = J.Bolts->W1, w2 = J.Bolts->W2;
    FourBoltRows = false;
    for (int32_t i = 0; i < J.Bolts->BoltsInRow.Count(); ++i)
        FourBoltRows = FourBoltRows || J.Bolts->BoltsInRow.GetItem(i) == 4;
}

double TSizes::Spacings(int n) const
{
    double Sum = 0;
    for (int i = 0; i < n && i < J.Bolts->RowSpacings.Count(); ++i)
        Sum += J.Bolts->RowSpacings.GetItem(i);
    return Sum;
}

double TSizes::ElementLength(uint8_t Side) const
{
    switch (Element(Side)) {
    case 1: return (Side ? J.StiffUp : J.StiffLow)->Length;
    case 2: return (Side ? J.BracketUp : J.BracketLow)->Length;
    default: return 0;
    }
}

TPath Closed(std::initializer_list<std::pair<double, double>> Points)
{
    TPath P;
    for (const auto& [X, Y] : Points)
        P.Add(X, Y);
    P.Add(Points.begin()->first, Points.begin()->second);
    return P;
}

TPath ColumnStub(double X0, double Y0, double W, double H)
{
    const double xc = X0 + W / 2;
    return Closed({{X0, Y0},
                   {X0, Y0 + H},
                   {xc - 10, Y0 + H},
                   {xc - 10, Y0 + H + 10},
                   {xc + 10, Y0 + H - 10},
                   {xc + 10, Y0 + H},
                   {X0 + W, Y0 + H},
                   {X0 + W, Y0},
                   {xc + 10, Y0},
                   {xc + 10, Y0 - 10},
                   {xc - 10, Y0 + 10},
                   {xc - 10, Y0}});
}

void Line(const TPass& Pass, TColor Colour, uint8_t Style, double X1, double Y1, double X2, double Y2)
{
    if (!Pass.Fill)
        Pass.Form.AddLine(Colour, Style, X1, Y1, X2, Y2);
}

void PartMark(const TPass& Pass, const char* Number, double X, double Y)
{
    if (!Pass.Fill)
        Pass.Form.AddRectText(BorderColor(), ui::draw2d::PartMarkFill, X, Y, Number);
}

TSharedSizes SharedSizes(const THalvuno& J)
{
    TSharedSizes S{};
    const bool Bolted = J.TypeConnection == 0;
    const double A = J.Angle * Radian;
    const double hb = J.Beam->Height, tp = J.Plate->Thickness;
    S.tpStar = Bolted ? tp : 0;
    S.lpStar = Bolted ? J.Plate->Length : 0;
    S.hU = J.ElementFlangeUpper == 1 ? J.StiffUp->Height : J.ElementFlangeUpper == 2 ? J.BracketUp->Height : 0;
    S.hL = J.ElementFlangeLower == 1 ? J.StiffLow->Height : J.ElementFlangeLower == 2 ? J.BracketLow->Height : 0;
    S.U = hb / (2 * std::cos(A)) + S.hU;
    S.D = hb / (2 * std::cos(A)) + S.hL;
    if (Bolted) {
        S.U += std::tan(A) * tp + J.ep1;
        S.D += -std::tan(A) * tp + J.ep2;
    }
    S.H = S.U + S.D + 100;
    double Longest = 0;
    if (J.ElementFlangeUpper == 1) Longest = std::max(Longest, J.StiffUp->Length);
    if (J.ElementFlangeUpper == 2) Longest = std::max(Longest, J.BracketUp->Length);
    if (J.ElementFlangeLower == 1) Longest = std::max(Longest, J.StiffLow->Length);
    if (J.ElementFlangeLower == 2) Longest = std::max(Longest, J.BracketLow->Length);
    S.Lmax = Longest + 50;
    const double Across = J.ColumnPosition == 0 ? J.Column->FlangeWidth : J.Column->Height;
    S.M = std::max({Across, J.Beam->FlangeWidth, S.lpStar});
    return S;
}

TViewOrigins ViewOrigins(const THalvuno& J)
{
    const TSharedSizes S = SharedSizes(J);
    const double A = J.Angle * Radian;
    // At the column flange the plan views show the column's flange width across, at the web
    // its depth; the side view starts beyond the front view by the other size.
    const bool AtWeb = J.ColumnPosition == 1;
    const double Across = AtWeb ? J.Column->Height : J.Column->FlangeWidth;
    const double Along = AtWeb ? J.Column->FlangeWidth : J.Column->Height;
    TViewOrigins O{};
    O.FrontX = 50, O.FrontY = 50;
    O.UpperX = 50, O.UpperY = S.M / 2 + S.H + 100 - Across / 2;
    O.LowerX = 50, O.LowerY = -Across / 2 - S.M / 2;
    O.SideX = std::fabs(std::sin(A)) * J.Beam->Height / 2 + S.Lmax * std::cos(A) + Along + J.Plate->Thickness + 250 +
              S.M / 2;
    O.SideY = 50;
    return O;
}

void DrawConnection(Sheet& Form, THalvuno& J)
{
    std::vector<TCalculationInputProblem> Problems = DrawnGeometryProblems(J);
    if (!Problems.empty())
        throw TCalculationInputError(std::move(Problems));
    const TViewOrigins O = ViewOrigins(J);
    if (DrawColors->IsSolid) {
        FillFrontView(Form, J, O.FrontX, O.FrontY);
        FillPlanView(1, Form, J, O.UpperX, O.UpperY);
        FillPlanView(0, Form, J, O.LowerX, O.LowerY);
        FillSideView(Form, J, O.SideX, O.SideY);
    }
    DrawFrontView(Form, J, O.FrontX, O.FrontY);
    DrawPlanView(1, Form, J, O.UpperX, O.UpperY);
    DrawPlanView(0, Form, J, O.LowerX, O.LowerY);
    DrawSideView(Form, J, O.SideX, O.SideY);
    ui::draw2d::AddFrameAndTitle(Form, {.Left = 35, .Right = 25, .Bottom = 25, .Top = 35, .HorizontalLeft = 25}, 30,
                                 J.CategoryText());
}

void DrawConnection(ui::draw2d::TViewForm& Form, THalvuno& Joint)
{
    DrawConnection(Form.Drawing(), Joint);
}

ui::draw2d::SheetComposer ConnectionComposer(THalvuno& Joint)
{
    return [&Joint](Sheet& Form) { DrawConnection(Form, Joint); };
}

} // namespace halvuno
