// The plan views of the flange joint and the web joint share one layout: they differ in the
// column (chosen by family on the flange, always an I with its web along y on the web), the
// reference face of the beam side, the half-size the shift is taken against, the
// column-web stiffeners (flange only), the grip of the support-side angle bolts and the
// order of the cover-plate bolt ends and chains.
#include "DrawConnection.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Catalogue.h"
#include "DrawColors.h"

namespace quorlin {
namespace {

// The boundary a foreign box colour never takes: the hole of a box column stays white.
constexpr TColor BoxHoleColor = 0x00FFFFFF;

struct TPlanLayout
{
    bool Web = false;
    bool Angles = false; // web angles with a defined arm
    bool Plates = false; // fin plates
    bool Covers = false; // cover plates on the beam flanges
    double hc = 0, bc = 0, tfc = 0, twc = 0, rc = 0, r1c = 0;
    double bb = 0, twb = 0;
    double ta = 0, r = 0, r1 = 0, tp = 0, lp = 0;
    double Ls = 0, Lb = 0, s = 0, G = 0, W = 0;
    double X0 = 0, yo = 0, ym = 0, yl = 0, yr = 0, xf = 0, xs = 0, xe = 0, xq = 0;
};

TPlanLayout Layout(bool Web, const TBeamToGirderColumn& C, double X0, double Y0)
{
    TPlanLayout L;
    L.Web = Web;
    const uint8_t T = C.ConnectionType;
    L.Angles = (T == 1 || T == 11) && C.AngleArm <= 1;
    L.Plates = T == 0 || T == 10;
    L.Covers = T == 10 || T == 11;
    const TProfile& Col = *C.Support;
    L.hc = Col.Height;
    L.bc = Col.FlangeWidth;
    L.tfc = Col.FlangeThickness;
    L.twc = Col.WebThickness;
    L.rc = Col.RootRadius;
    L.r1c = Col.ToeRadius;
    L.bb = C.Beam->FlangeWidth;
    L.twb = C.Beam->WebThickness;
    L.ta = C.Angle->FlangeThickness;
    L.r = C.Angle->RootRadius;
    L.r1 = C.Angle->ToeRadius;
    L.tp = C.Plate->Thickness;
    L.lp = C.Plate->Length;
    L.s = C.Gap;
    // A type or arm without a layout has no connecting element: projection and reach 0.
    if (L.Angles)
    {
        L.Ls = C.SupportLeg();
        L.Lb = C.BeamLeg();
    }
    const double P = L.Plates ? L.lp : L.Lb;
    L.G = P >= L.s ? P + 50 : 50;
    if (L.Covers)
        L.G = std::max(L.G, std::max(C.UpperCoverPlate->Length, C.LowerCoverPlate->Length) + 50);
    const double R = L.Angles ? L.Ls : (L.Plates ? L.tp : 0.0);
    const double Half = 0.5 * (Web ? L.hc : L.bc);
    L.W = Half - std::max(0.5 * L.twb + R, 0.5 * L.bb);
    L.X0 = X0;
    L.yo = L.W < 0 ? Y0 - L.W : Y0;
    L.ym = L.yo + Half;
    L.yl = L.ym - 0.5 * L.twb;
    L.yr = L.ym + 0.5 * L.twb;
    L.xf = Web ? X0 + 0.5 * (L.bc + L.twc) : X0 + L.hc;
    L.xs = L.xf + L.s;
    L.xe = L.xs + L.G;
    L.xq = L.xe + 50;
    return L;
}

// A closed contour given by its points, the first repeated at the end.
void Contour(const TPass& P, std::vector<double> Xs, std::vector<double> Ys, TColor Color)
{
    P.Shape(TPath{std::move(Xs), std::move(Ys)}, Color);
}

void Column(const TPass& P, const TPlanLayout& L, const TBeamToGirderColumn& C)
{
    const TColor Border = BorderColor();
    const TColor Main = MainColor();
    const double xc = L.X0 + 0.5 * L.hc;
    if (L.Web)
    {
        if (P.Fill)
            P.Form.FillISectionV(Main, L.X0, L.yo, L.hc, L.bc, L.tfc, L.tfc, L.twc, L.rc);
        else
            P.Form.DrawISectionV(Border, L.X0, L.yo, L.hc, L.bc, L.tfc, L.tfc, L.twc, L.rc);
        return;
    }
    const TProfile& Col = *C.Support;
    if (Col.Family == sfIH && Col.Series <= 1)
    {
        if (P.Fill)
            P.Form.FillITaperedH(Main, L.X0, L.yo, L.hc, L.bc, L.tfc, L.twc, L.rc, L.r1c);
        else
            P.Form.DrawITaperedH(Border, L.X0, L.yo, L.hc, L.bc, L.tfc, L.twc, L.rc, L.r1c);
    }
    else if (Col.Family == sfIH)
    {
        if (P.Fill)
            P.Form.FillISectionH(Main, L.X0, L.yo, L.hc, L.bc, L.tfc, L.twc, L.rc);
        else
            P.Form.DrawISectionH(Border, L.X0, L.yo, L.hc, L.bc, L.tfc, L.twc, L.rc);
    }
    else if (Col.Family == sfRectangularTube)
    {
        // Across the beam (y) the flange width, along it (x) the depth.
        if (P.Fill)
            P.Form.FillBoxSection(Main, BoxHoleColor, xc, L.ym, L.bc, L.hc, L.tfc, L.twc, L.rc);
        else
            P.Form.DrawBoxSection(Border, xc, L.ym, L.bc, L.hc, L.tfc, L.twc, L.rc);
    }
    else if (Col.Family == sfRoundTube && !P.Fill)
    {
        // The tube's ring is filled by its outline.
        P.Form.DrawTubeSection(Border, Main, xc, L.ym, L.hc, L.tfc, BackgroundColor());
    }
}

void Stiffeners(const TPass& P, const TPlanLayout& L, uint8_t Side, const TBeamToGirderColumn& C)
{
    if (L.Web || !L.Covers || C.WebReinforcement != 1 || C.Support->Family != sfIH)
        return;
    if (!(Side == 0 ? C.UpperWebStiffener : C.LowerWebStiffener))
        return;
    const double x1 = L.X0 + L.tfc, x2 = L.xf - L.tfc;
    const double wl = L.ym - 0.5 * L.twc, wr = L.ym + 0.5 * L.twc;
    const TColor Color = PlatesColor();
    Contour(P, {x1, x1, x1 + 25, x2 - 25, x2, x2, x1}, {L.yo, wl - 25, wl, wl, wl - 25, L.yo, L.yo}, Color);
    Contour(P, {x1, x1, x2, x2, x2 - 25, x1 + 25, x1}, {wr + 25, L.yo + L.bc, L.yo + L.bc, wr + 25, wr, wr, wr + 25},
              Color);
}

void BeamBand(const TPass& P, const TPlanLayout& L, const TBeamToGirderColumn& C)
{
    const TColor Color = MemberColor();
    const double xs = L.xs, xe = L.xe, ym = L.ym, hb = 0.5 * L.bb;
    const uint8_t Family = C.Beam->Family;
    if (Family == sfIH || Family == sfT)
    {
        // The last point doubled, as the band has always been drawn.
        Contour(P, {xs, xs, xe, xe, xe + 10, xe - 10, xe, xe, xs, xs},
                  {ym - hb, ym + hb, ym + hb, ym + 10, ym + 10, ym - 10, ym - 10, ym - hb, ym - hb, ym - hb}, Color);
        if (!P.Fill)
        {
            P.Line(xs, L.yl, xe - 0.5 * L.twb, L.yl, 1);
            P.Line(xs, L.yr, xe + 0.5 * L.twb, L.yr, 1);
        }
    }
    else if (Family == sfChannel)
    {
        const double yc = ym + 0.5 * (L.twb - L.bb);
        Contour(P, {xs, xs, xe, xe, xe + 10, xe - 10, xe, xe, xs},
                  {L.yr - L.bb, L.yr, L.yr, yc + 10, yc + 10, yc - 10, yc - 10, L.yr - L.bb, L.yr - L.bb}, Color);
        if (!P.Fill)
            P.Line(xs, L.yl, xe, L.yl, 1);
    }
}

void Angles(const TPass& P, const TPlanLayout& L, const TBeamToGirderColumn& C)
{
    const TColor Color = PlatesColor();
    const double xf = L.xf, yr = L.yr, yl = L.yl, Ls = L.Ls, Lb = L.Lb, ta = L.ta, r = L.r, r1 = L.r1;
    const TBoltsGroup& Support = *C.AngleSupportBolts;
    const bool SupportBolts = !P.Fill && !C.AngleSupportWelded && HasBolts(&Support);
    // The support-side bolts clamp the leg and the column flange, or on the web joint the web.
    const double SupportGrip = ta + (L.Web ? L.twc : L.tfc);
    const int Cols = Support.Cols;
    if (!C.SingleAngle)
    {
        Contour(P, {xf, xf, xf + ta - r1, xf + ta, xf + ta, xf + ta + r, xf + Lb - r1, xf + Lb, xf + Lb, xf},
                  {yr, yr + Ls, yr + Ls, yr + Ls - r1, yr + ta + r, yr + ta, yr + ta, yr + ta - r1, yr, yr}, Color);
        if (SupportBolts)
            for (int j = 0; j < Cols; ++j)
                AddSideBolt(P.Form, Support, 0, xf + ta,
                         yr + Ls - (Support.EdgeDistance + j * Support.ColumnSpacing), SupportGrip);
    }
    Contour(P, {xf, xf + Lb, xf + Lb, xf + Lb - r1, xf + ta + r, xf + ta, xf + ta, xf + ta - r1, xf, xf},
              {yl, yl, yl - ta + r1, yl - ta, yl - ta, yl - ta - r, yl - Ls + r1, yl - Ls, yl - Ls, yl}, Color);
    if (SupportBolts)
        for (int j = 0; j < Cols; ++j)
            AddSideBolt(P.Form, Support, 0, xf + ta, yl - Ls + Support.EdgeDistance + j * Support.ColumnSpacing,
                     SupportGrip);
    const TBoltsGroup& Beam = *C.AngleBeamBolts;
    if (!P.Fill && !C.AngleBeamWelded && HasBolts(&Beam))
    {
        const double Grip = C.SingleAngle ? L.twb + ta : 2 * ta + L.twb;
        for (int j = 0; j < static_cast<int>(Beam.Cols); ++j)
            AddSideBolt(P.Form, Beam, 2, xf + Lb - Beam.EdgeDistance - j * Beam.ColumnSpacing, yl - ta, Grip);
    }
}

void Plates(const TPass& P, const TPlanLayout& L, const TBeamToGirderColumn& C)
{
    const TColor Color = PlatesColor();
    if (!C.SinglePlate)
        P.Rect(L.xf, L.xf + L.lp, L.yr, L.yr + L.tp, Color);
    P.Rect(L.xf, L.xf + L.lp, L.yl - L.tp, L.yl, Color);
    const TBoltsGroup& G = *C.PlateBolts;
    if (!P.Fill && !C.PlateWelded && HasBolts(&G))
    {
        const double Grip = C.SinglePlate ? L.twb + L.tp : 2 * L.tp + L.twb;
        for (int j = 0; j < static_cast<int>(G.Cols); ++j)
            AddSideBolt(P.Form, G, 2, L.xf + L.lp - G.EdgeDistance - j * G.ColumnSpacing, L.yl - L.tp, Grip);
    }
}

void CoverChains(Sheet& Form, const TPlanLayout& L, const TBoltsGroup& G, double lc, double hp)
{
    const int Rows = G.Rows, Cols = G.Cols;
    const double A = G.RowSpacing, A1 = G.EndDistance, A2 = G.EdgeDistance, A3 = G.ColumnSpacing;
    const double ym = L.ym, xq = L.xq;
    // Along the beam from the plate's far end; no closing dimension to its near end.
    const double y = ym + 0.5 * hp + 50;
    Form.AddDimension(xq + lc - A1, y, xq + lc, y);
    for (int i = 1; i < Rows; ++i)
        Form.AddDimension(xq + lc - A1 - i * A, y, xq + lc - A1 - (i - 1) * A, y);
    const double x = xq + lc + 25;
    Form.AddDimension(x, ym + 0.5 * A2, x, ym - 0.5 * A2);
    for (int j = 1; j < Cols; ++j)
    {
        Form.AddDimension(x, ym + 0.5 * A2 + j * A3, x, ym + 0.5 * A2 + (j - 1) * A3);
        Form.AddDimension(x, ym - 0.5 * A2 - (j - 1) * A3, x, ym - 0.5 * A2 - j * A3);
    }
}

void CoverBoltEnds(Sheet& Form, const TPlanLayout& L, const TBoltsGroup& G, double lc)
{
    const TColor Border = BorderColor();
    const double Size = G.Bolt->WidthAcrossFlats;
    const double A = G.RowSpacing, A1 = G.EndDistance, A2 = G.EdgeDistance, A3 = G.ColumnSpacing;
    for (int j = 0; j < static_cast<int>(G.Cols); ++j)
        for (int i = 0; i < static_cast<int>(G.Rows); ++i)
        {
            const double yu = L.ym + 0.5 * A2 + j * A3, yd = L.ym - 0.5 * A2 - j * A3;
            const double dx = -A1 - i * A;
            Form.DrawBoltEnd(Border, L.xf + lc + dx, yu, Size);
            Form.DrawBoltEnd(Border, L.xf + lc + dx, yd, Size);
            Form.DrawBoltEnd(Border, L.xq + lc + dx, yu, Size);
            Form.DrawBoltEnd(Border, L.xq + lc + dx, yd, Size);
        }
}

void CoverLabel(Sheet& Form, const TPlanLayout& L, const TBoltsGroup& G, double lc, double hp)
{
    const double x = L.xq + lc - G.EndDistance;
    Form.AddLeaderWithText(1, BoltLabel(*G.Bolt), x, L.ym - 0.5 * G.EdgeDistance - (G.Cols - 1) * G.ColumnSpacing, x,
                           L.ym - 0.5 * hp - 50);
}

void CoverPlate(const TPass& P, const TPlanLayout& L, uint8_t Side, const TBeamToGirderColumn& C)
{
    if (!L.Covers)
        return;
    const TPlate& Plate = Side == 0 ? *C.UpperCoverPlate : *C.LowerCoverPlate;
    const TBoltsGroup& Bolts = Side == 0 ? *C.UpperCoverBolts : *C.LowerCoverBolts;
    const TFilletWeld& SupportWeld = Side == 0 ? *C.UpperCoverSupportWeld : *C.LowerCoverSupportWeld;
    const TFilletWeld& BeamWeld = Side == 0 ? *C.UpperCoverBeamWeld : *C.LowerCoverBeamWeld;
    const bool Welded = Side == 0 ? C.UpperCoverWelded : C.LowerCoverWelded;
    const double lc = Plate.Length, hp = Plate.Height, ym = L.ym;
    const TColor Plates = PlatesColor(), Welds = WeldsColor();
    P.Rect(L.xf, L.xf + lc, ym - 0.5 * hp, ym + 0.5 * hp, Plates);
    P.Rect(L.xq, L.xq + lc, ym - 0.5 * hp, ym + 0.5 * hp, Plates);
    const double aw = SupportWeld.Throat;
    P.Rect(L.xq, L.xq + aw, ym - 0.5 * hp, ym + 0.5 * hp, Welds);
    if (!P.Fill)
    {
        if (SupportWeld.Kind == 0)
            P.Form.AddLeaderFillet(0, L.xq + 0.5 * aw, ym + 0.4 * hp, aw);
        else if (SupportWeld.Kind == 1)
            P.Form.AddLeaderButt(0, L.xq + 0.5 * aw, ym + 0.4 * hp, aw);
    }
    if (!Welded)
    {
        if (P.Fill || !HasBolts(&Bolts))
            return;
        if (L.Web)
        {
            CoverChains(P.Form, L, Bolts, lc, hp);
            CoverBoltEnds(P.Form, L, Bolts, lc);
        }
        else
        {
            CoverBoltEnds(P.Form, L, Bolts, lc);
            CoverChains(P.Form, L, Bolts, lc, hp);
        }
        CoverLabel(P.Form, L, Bolts, lc, hp);
        return;
    }
    const double a = BeamWeld.Throat;
    const double ends[2][2] = {{L.xs, L.xf + lc}, {L.xq + L.s, L.xq + lc}};
    for (const auto& e : ends)
    {
        P.Rect(e[0], e[1], ym + 0.5 * hp, ym + 0.5 * hp + a, Welds);
        P.Rect(e[0], e[1], ym - 0.5 * hp - a, ym - 0.5 * hp, Welds);
        P.Rect(e[1], e[1] + a, ym - 0.5 * hp, ym + 0.5 * hp, Welds);
    }
    if (!P.Fill)
        P.Form.AddLeaderFillet(1, L.xq + lc + 0.5 * a, ym, a);
}

void PlanView(bool Web, bool Fill, uint8_t Side, Sheet& Form, const TBeamToGirderColumn& C, double X0, double Y0)
{
    const TPlanLayout L = Layout(Web, C, X0, Y0);
    const TPass P{Form, Fill};
    Column(P, L, C);
    Stiffeners(P, L, Side, C);
    BeamBand(P, L, C);
    if (L.Angles)
        Angles(P, L, C);
    else if (L.Plates)
        Plates(P, L, C);
    CoverPlate(P, L, Side, C);
}

} // namespace

void DrawPlanView(uint8_t Side, Sheet& Form, const TBeamToGirderColumn& Connection, double X0, double Y0)
{
    PlanView(false, false, Side, Form, Connection, X0, Y0);
}

void FillPlanView(uint8_t Side, Sheet& Form, const TBeamToGirderColumn& Connection, double X0, double Y0)
{
    PlanView(false, true, Side, Form, Connection, X0, Y0);
}

void DrawWebPlanView(uint8_t Side, Sheet& Form, const TBeamToGirderColumn& Connection, double X0, double Y0)
{
    PlanView(true, false, Side, Form, Connection, X0, Y0);
}

void FillWebPlanView(uint8_t Side, Sheet& Form, const TBeamToGirderColumn& Connection, double X0, double Y0)
{
    PlanView(true, true, Side, Form, Connection, X0, Y0);
}

} // namespace quorlin
