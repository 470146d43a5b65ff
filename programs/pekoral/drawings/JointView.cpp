// The joint view of the truss-bar joint, both passes. One routine walks the view; the fill
// pass paints the areas and skips lines, texts, dimensions and bolts, the outline pass draws
// everything over the fill.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "DrawColors.h"
#include "PekoralDraw.h"
#include "SheetParts.h"
#include "ViewForm.h"

namespace pekoral {

using namespace ui::draw2d;

namespace {

constexpr TColor FlangeLineBlack = 0;
constexpr TColor White = 0x00FFFFFF;
constexpr uint8_t Solid = 0, Dashed = 1, DashDot = 3;

// ---- Section shapes, origin at the lower left corner of their box --------

TPath Points(std::initializer_list<std::pair<double, double>> List, double Ox, double Oy)
{
    TPath P;
    for (auto [X, Y] : List) P.Add(Ox + X, Oy + Y);
    return P;
}

// An angle with its legs along the left and the top edge (Mirrored: the right and the top).
TPath AngleTop(bool Mirrored, double Ox, double Oy, double D, double W, double t, double r, double r1)
{
    if (!Mirrored)
        return Points({{0, D}, {W, D}, {W, D - t + r1}, {W - r1, D - t}, {t + r, D - t}, {t, D - t - r}, {t, r1},
                       {t - r1, 0}, {0, 0}, {0, D}},
                      Ox, Oy);
    return Points({{0, D}, {W, D}, {W, 0}, {W - t + r1, 0}, {W - t, r1}, {W - t, D - t - r}, {W - t - r, D - t},
                   {r1, D - t}, {0, D - t + r1}, {0, D}},
                  Ox, Oy);
}

// An angle with its legs along the left and the bottom edge (Mirrored: the right and the bottom).
TPath AngleBottom(bool Mirrored, double Ox, double Oy, double D, double W, double t, double r, double r1)
{
    if (!Mirrored)
        return Points({{0, 0}, {0, D}, {t - r1, D}, {t, D - r1}, {t, t + r}, {t + r, t}, {W - r1, t}, {W, t - r1},
                       {W, 0}, {0, 0}},
                      Ox, Oy);
    return Points({{0, 0}, {0, t - r1}, {r1, t}, {W - t - r, t}, {W - t, t + r}, {W - t, D - r1}, {W - t + r1, D},
                   {W, D}, {W, 0}, {0, 0}},
                  Ox, Oy);
}

// A channel with its web on the left, open to the right (OpenLeft: web on the right).
TPath Channel(bool OpenLeft, double Ox, double Oy, double H, double B, double tf, double tw, double r, double r1)
{
    if (!OpenLeft)
        return Points({{0, 0}, {0, H}, {B, H}, {B, H - tf + r1}, {B - r1, H - tf}, {tw + r, H - tf}, {tw, H - tf - r},
                       {tw, tf + r}, {tw + r, tf}, {B - r1, tf}, {B, tf - r1}, {B, 0}, {0, 0}},
                      Ox, Oy);
    return Points({{0, 0}, {0, tf - r1}, {r1, tf}, {B - tw - r, tf}, {B - tw, tf + r}, {B - tw, H - tf - r},
                   {B - tw - r, H - tf}, {r1, H - tf}, {0, H - tf + r1}, {0, H}, {B, H}, {B, 0}, {0, 0}},
                  Ox, Oy);
}

TPath BoxOuter(double Ox, double Oy, double H, double B, double q)
{
    return Points({{0, q}, {0, H - q}, {q, H}, {B - q, H}, {B, H - q}, {B, q}, {B - q, 0}, {q, 0}, {0, q}}, Ox, Oy);
}

TPath BoxInner(double Ox, double Oy, double H, double B, double t, double q)
{
    return Points({{t, t + q}, {t, H - t - q}, {t + q, H - t}, {B - t - q, H - t}, {B - t, H - t - q}, {B - t, t + q},
                   {B - t - q, t}, {t + q, t}, {t, t + q}},
                  Ox, Oy);
}

// ---- The bar's frame: u along the axis from P, v to its left -------------

struct TBarFrame
{
    double Px, Py, Cos, Sin;
    double X(double U, double V) const { return Px + U * Cos - V * Sin; }
    double Y(double U, double V) const { return Py + U * Sin + V * Cos; }
    TPath Map(const TPath& Local) const
    {
        TPath P;
        for (size_t i = 0; i < Local.Xs.size(); ++i) P.Add(X(Local.Xs[i], Local.Ys[i]), Y(Local.Xs[i], Local.Ys[i]));
        return P;
    }
};

bool IsPositionLow(uint8_t Position) { return Position == 0 || Position == 2; }
bool IsPositionHigh(uint8_t Position) { return Position == 1 || Position == 3; }

// The chord: its lines and section (the caller draws the band first).
void ChordSection(const TPass& Pass, const TPekoral& J, double X0, double Y0, double xs, double Dc, double Wc,
                  double t)
{
    const TTrussMainElement& M = *J.MainElement;
    const TProfile& C = *M.Profile;
    const double hc = C.Height, bc = C.FlangeWidth, tfc = C.FlangeThickness, twc = C.WebThickness,
                 r = C.RootRadius, r1 = C.ToeRadius, xEnd = X0 + J.Plate->Length + 100;
    Sheet& F = Pass.Form;
    auto Black = [&](double Yl) {
        if (!Pass.Fill) F.AddLine(FlangeLineBlack, Solid, X0, Yl, xEnd, Yl);
    };
    const TColor Main = MainColor();
    switch (C.Family) {
    case sfIH:
        Black(Y0 + hc - tfc);
        Black(Y0 + tfc);
        ISection(Pass, Main, IsTaperedSeries(C), xs, Y0, hc, bc, tfc, tfc, twc, r, r1);
        break;
    case sfChannel:
        Black(Y0 + hc - tfc);
        Black(Y0 + tfc);
        Pass.Shape(Channel(false, xs, Y0, hc, bc, tfc, twc, r, r1), Main);
        break;
    case sfAngle:
    case sfDoubleAngle: {
        const bool Double = C.Family == sfDoubleAngle;
        if (IsPositionLow(M.Position)) {
            Black(Y0 + Dc - tfc);
            if (Double) {
                Pass.Shape(AngleTop(true, xs, Y0, Dc, Wc, tfc, r, r1), Main);
                Pass.Shape(AngleTop(false, xs + Wc + t, Y0, Dc, Wc, tfc, r, r1), Main);
            } else
                Pass.Shape(AngleTop(false, xs, Y0, Dc, Wc, tfc, r, r1), Main);
        } else if (IsPositionHigh(M.Position)) {
            Black(Y0 + tfc);
            if (Double) {
                Pass.Shape(AngleBottom(true, xs, Y0, Dc, Wc, tfc, r, r1), Main);
                Pass.Shape(AngleBottom(false, xs + Wc + t, Y0, Dc, Wc, tfc, r, r1), Main);
            } else
                Pass.Shape(AngleBottom(false, xs, Y0, Dc, Wc, tfc, r, r1), Main);
        }
        break;
    }
    case sfT:
        TSection(Pass, Main, false, xs, Y0, hc, bc, tfc, twc, r, r1);
        break;
    case sfRectangularTube:
        Pass.Line(X0, Y0 + hc - tfc, xEnd, Y0 + hc - tfc, Dashed);
        Pass.Line(X0, Y0 + tfc, xEnd, Y0 + tfc, Dashed);
        Pass.Shape(BoxOuter(xs, Y0, hc, bc, r1), Main);
        Pass.Shape(BoxInner(xs, Y0, hc, bc, tfc, r), White);
        break;
    case sfRoundTube:
        Pass.Line(X0, Y0 + hc - tfc, xEnd, Y0 + hc - tfc, Dashed);
        Pass.Line(X0, Y0 + tfc, xEnd, Y0 + tfc, Dashed);
        // Drawn already filled by the outline pass.
        if (!Pass.Fill) F.DrawTubeSection(BorderColor(), Main, xs + hc / 2, Y0 + hc / 2, hc, tfc, White);
        break;
    case sfDoubleChannel:
        Black(Y0 + hc - tfc);
        Black(Y0 + tfc);
        Pass.Shape(Channel(true, xs, Y0, hc, bc, tfc, twc, r, r1), Main);
        Pass.Shape(Channel(false, xs + bc + t, Y0, hc, bc, tfc, twc, r, r1), Main);
        break;
    default:
        break;
    }
}

// The gusset's offset in the section view and the grip of its side-on bolts.
void ChordOffsets(const TPekoral& J, double Wc, double t, double& Eg, double& Grip)
{
    const TTrussMainElement& M = *J.MainElement;
    if (M.IsPlate()) {
        Eg = 0;
        Grip = t + M.Plate->Thickness;
        return;
    }
    const TProfile& C = *M.Profile;
    switch (C.Family) {
    case sfChannel:
    case sfAngle:
        Eg = -t;
        Grip = t + C.WebThickness;
        break;
    case sfDoubleAngle:
        Eg = Wc;
        Grip = 2 * C.WebThickness + t;
        break;
    case sfDoubleChannel:
        Eg = C.FlangeWidth;
        Grip = 2 * C.WebThickness + t;
        break;
    default:
        // Centred on an I, tee or hollow section; the bolts grip the gusset and the flange or
        // wall it stands on.
        Eg = (C.FlangeWidth - t) / 2;
        Grip = t + C.FlangeThickness;
        break;
    }
}

// The bar's band limits across its axis.
struct TBand
{
    double Hi, Lo, Mid;
    bool Known;
};

TBand BarBand(const TDiagonal& D)
{
    const double c = D.CentroidDistance(), hb = D.ConnectedLegWidth();
    if (IsAngleFamily(D.Profile->Family)) {
        if (IsPositionLow(D.Position)) return {c, c - hb, c - hb / 2, true};
        if (IsPositionHigh(D.Position)) return {hb - c, -c, hb / 2 - c, true};
        return {c, c - hb, c - hb / 2, false};
    }
    return {c, -c, 0, true};
}

void BarSection(const TPass& Pass, const TBarFrame& B, const TDiagonal& D, double tmax, double t)
{
    const TProfile& P = *D.Profile;
    const double c = D.CentroidDistance(), hb = D.ConnectedLegWidth(), bb = D.OutstandingLegWidth(),
                 tf = P.FlangeThickness, tw = P.WebThickness, r = P.RootRadius, r1 = P.ToeRadius;
    const TColor Main = MainColor();
    const double u0 = tmax + 30;
    switch (P.Family) {
    case sfAngle:
    case sfDoubleAngle: {
        const bool Double = P.Family == sfDoubleAngle;
        if (IsPositionLow(D.Position)) {
            if (Double) {
                Pass.Shape(B.Map(AngleTop(true, u0, c - hb, hb, bb, tf, r, r1)), Main);
                Pass.Shape(B.Map(AngleTop(false, u0 + bb + t, c - hb, hb, bb, tf, r, r1)), Main);
            } else
                Pass.Shape(B.Map(AngleTop(false, u0, c - hb, hb, bb, tf, r, r1)), Main);
        } else if (IsPositionHigh(D.Position)) {
            if (Double) {
                Pass.Shape(B.Map(AngleBottom(true, u0, -c, hb, bb, tf, r, r1)), Main);
                Pass.Shape(B.Map(AngleBottom(false, u0 + bb + t, -c, hb, bb, tf, r, r1)), Main);
            } else
                Pass.Shape(B.Map(AngleBottom(false, u0, -c, hb, bb, tf, r, r1)), Main);
        }
        break;
    }
    case sfChannel:
        Pass.Shape(B.Map(Channel(false, u0, -c, hb, bb, tf, tw, r, r1)), Main);
        break;
    case sfDoubleChannel:
        Pass.Shape(B.Map(Channel(true, u0, -c, hb, bb, tf, tw, r, r1)), Main);
        Pass.Shape(B.Map(Channel(false, u0 + t + bb, -c, hb, bb, tf, tw, r, r1)), Main);
        break;
    case sfRectangularTube: {
        const double Ox = tmax + 10 + hb / 2 - bb / 2, Oy = -hb / 2;
        Pass.Shape(B.Map(BoxOuter(Ox, Oy, hb, bb, r)), Main);
        Pass.Shape(B.Map(BoxInner(Ox, Oy, hb, bb, tf, r)), White);
        break;
    }
    case sfRoundTube: {
        const double u = tmax + 10 + hb / 2;
        // Drawn alike on both passes.
        Pass.Form.DrawTubeSection(BorderColor(), Main, B.X(u, 0), B.Y(u, 0), hb, tf, White);
        break;
    }
    default:
        break;
    }
}

void JointView(double& X, double& Y, const TPass& Pass, const TPekoral& J)
{
    Sheet& F = Pass.Form;
    const bool Fill = Pass.Fill;
    const TTrussPlate& G = *J.Plate;
    const TTrussMainElement& M = *J.MainElement;
    const TDiagonal& D = *J.Diagonal;
    const double X0 = X, Y0 = Y, l = G.Length, hg = G.Height, t = G.Thickness, m = M.Offset;
    const double tmax = DrawnBarLength(J);
    const TProfile& C = *M.Profile;
    const bool Rolled = !M.IsPlate();
    const bool Turned = IsAngleFamily(C.Family) && (M.Position == 2 || M.Position == 3);
    const double Dc = Rolled ? (Turned ? C.FlangeWidth : C.Height) : 0;
    const double Wc = Turned ? C.Height : C.FlangeWidth;
    const TColor Main = MainColor(), Plates = PlatesColor(), Welds = WeldsColor();

    double xg, yg;
    TPath Band;
    if (Rolled) {
        const double ym = Y0 + Dc / 2, xr = X0 + l + 100;
        Band = Points({{X0, Y0}, {X0, ym - 5}, {X0 + 5, ym - 5}, {X0 - 5, ym + 5}, {X0, ym + 5}, {X0, Y0 + Dc},
                       {xr, Y0 + Dc}, {xr, ym + 5}, {xr + 5, ym + 5}, {xr - 5, ym - 5}, {xr, ym - 5}, {xr, Y0},
                       {X0, Y0}},
                      0, 0);
        Pass.Shape(Band, Main);
        if (!Fill) F.AddRectText(BorderColor(), PartMarkFill, X0 + C.Height / 4, Y0 + C.Height / 4, "2");
        ChordSection(Pass, J, X0, Y0, X0 + l + 150, Dc, Wc, t);
        if (!Fill) {
            const bool FromTop = IsAngleFamily(C.Family) && (M.Position == 0 || M.Position == 2);
            const double z = FromTop ? Dc - C.CentroidAlongHeight() : C.CentroidAlongHeight();
            F.AddLine(AxisGrey, DashDot, X0 - 10, Y0 + z, X0 + l + 110, Y0 + z);
        }
        const bool Overlaps = C.Family == sfChannel || IsAngleFamily(C.Family) || C.Family == sfDoubleChannel;
        xg = X0 + 50;
        yg = Y0 + Dc - (Overlaps ? m : 0);
    } else {
        const TPlate& Pf = *M.Plate;
        const double xm = X0 + std::max(l, Pf.Length) / 2;
        Pass.Shape(Rectangle(xm - Pf.Length / 2, xm + Pf.Length / 2, Y0 - Pf.Height, Y0), Plates);
        xg = xm - l / 2;
        yg = Y0 - m;
    }

    // The gusset plate, then seen edge-on.
    {
        TPath Outline;
        for (const auto& V : G.Outline()) Outline.Add(xg + V.X, yg + V.Y);
        Outline.Add(Outline.Xs.front(), Outline.Ys.front());
        Pass.Shape(Outline, Plates);
    }
    double Eg, Grip;
    ChordOffsets(J, Wc, t, Eg, Grip);
    const double xs = xg + l + 100, xe = xs + Eg;
    Pass.Shape(Rectangle(xe, xe + t, yg, yg + hg), Plates);
    if (!Rolled) Pass.Shape(Rectangle(xe + t, xe + t + M.Plate->Thickness, Y0 - M.Plate->Height, Y0), Plates);
    // A double-section chord lies in front of the gusset's overlapping strip.
    if (Fill && Rolled && IsDoubleFamily(C.Family)) Pass.Shape(Band, Main);

    if (!Fill) {
        F.AddText(BorderColor(), D.Profile->FindCatalogueName().insert(0, "1 - "), xe + 50, yg + hg);
        if (Rolled) F.AddText(BorderColor(), M.Profile->FindCatalogueName().insert(0, "2 - "), xe + 50, yg + hg - 25);
        F.AddDimension(xg, yg - 50, xg + J.Dx, yg - 50);
        F.AddDimension(xg - 70, yg + J.Dz, xg - 70, yg);
    }

    // The bar in its own frame.
    const double Rad = J.Alpha * std::numbers::pi / 180;
    const TBarFrame B{xg + J.Dx, yg + J.Dz, std::cos(Rad), std::sin(Rad)};
    const TProfile& Pb = *D.Profile;
    const double c = D.CentroidDistance(), hb = D.ConnectedLegWidth(), tfb = Pb.FlangeThickness;
    const TBand V = BarBand(D);
    if (!Fill) {
        auto Along = [&](double Vl, uint8_t Style) {
            F.AddLine(BorderColor(), Style, B.X(0, Vl), B.Y(0, Vl), B.X(tmax, Vl), B.Y(tmax, Vl));
        };
        if (IsAngleFamily(Pb.Family)) {
            if (IsPositionLow(D.Position)) Along(c - tfb, Solid);
            else if (IsPositionHigh(D.Position)) Along(tfb - c, Solid);
        } else if (Pb.Family == sfChannel || Pb.Family == sfDoubleChannel) {
            Along(c - tfb, Solid);
            Along(tfb - c, Solid);
        } else if (Pb.Family == sfRectangularTube || Pb.Family == sfRoundTube) {
            Along(c - tfb, Dashed);
            Along(tfb - c, Dashed);
        }
        F.AddLine(AxisGrey, DashDot, B.X(-5, 0), B.Y(-5, 0), B.X(tmax + 5, 0), B.Y(tmax + 5, 0));
    }
    Pass.Shape(B.Map(Points({{0, V.Hi}, {tmax, V.Hi}, {tmax, V.Mid + 5}, {tmax + 5, V.Mid + 5},
                             {tmax - 5, V.Mid - 5}, {tmax, V.Mid - 5}, {tmax, V.Lo}, {0, V.Lo}, {0, V.Hi}},
                            0, 0)),
               Main);
    if (!Fill) F.AddRectText(BorderColor(), PartMarkFill, B.X(tmax, V.Lo), B.Y(tmax, V.Lo), "1");
    BarSection(Pass, B, D, tmax, t);

    // The bar's joint.
    if (J.BarJointKind == jkBolts) {
        const TBoltsGroup* Bolts = J.BarBolts.get();
        if (!Fill && HasBolts(Bolts) && V.Known) {
            const bool AngleBar = IsAngleFamily(Pb.Family);
            double xB = 0, yB = 0;
            for (int i = 0; i < int(Bolts->Cols); ++i)
                for (int j = 0; j < int(Bolts->Rows); ++j) {
                    const double Across = Bolts->EdgeDistance + i * Bolts->ColumnSpacing;
                    const double v = AngleBar ? (IsPositionLow(D.Position) ? (c - hb) + Across : (hb - c) - Across)
                                              : c - Across;
                    const double u = Bolts->EndDistance + j * Bolts->RowSpacing;
                    xB = B.X(u, v);
                    yB = B.Y(u, v);
                    AddBoltEnd(F, *Bolts, xB, yB);
                }
            F.AddLeaderWithText(0, BoltLabel(*Bolts->Bolt), xB, yB, xB, yB + 50);
        }
    } else if (J.BarWelds && (IsPositionLow(D.Position) || IsPositionHigh(D.Position))) {
        const TBarFilletWelds& W = *J.BarWelds;
        const double aw = W.Throat;
        auto Strip = [&](double U1, double U2, double V1, double V2) {
            Pass.Shape(B.Map(Rectangle(U1, U2, V1, V2)), Welds);
        };
        if (IsPositionLow(D.Position)) {
            Strip(0, W.L1, c, c + aw);
            Strip(0, W.L2, c - hb - aw, c - hb);
            if (W.HasCrossWeld) Strip(-W.CrossThroat, 0, c - hb, c);
        } else {
            Strip(0, W.L1, -c - aw, -c);
            Strip(0, W.L2, hb - c, hb - c + aw);
            if (W.HasCrossWeld) Strip(-W.CrossThroat, 0, -c, hb - c);
        }
    }

    // The gusset's joint to the chord.
    if (J.PlateJointKind == jkBolts) {
        const TBoltsGroup* Bolts = J.PlateBolts.get();
        if (!Fill && HasBolts(Bolts)) {
            for (int j = 0; j < int(Bolts->Rows); ++j)
                for (int i = 0; i < int(Bolts->Cols); ++i)
                    AddBoltEnd(F, *Bolts, xg + Bolts->EdgeDistance + i * Bolts->ColumnSpacing,
                               yg + Bolts->EndDistance + j * Bolts->RowSpacing);
            const double xL = xg + Bolts->EdgeDistance + (Bolts->Cols - 1) * Bolts->ColumnSpacing;
            F.AddLeaderWithText(1, BoltLabel(*Bolts->Bolt), xL, yg + Bolts->EndDistance, xL, yg - 50);
            const double gn = t + (Rolled ? C.WebThickness : M.Plate->Thickness);
            for (int j = 0; j < int(Bolts->Rows); ++j)
                AddSideBolt(F, *Bolts, 0, xe + gn, yg + Bolts->EndDistance + j * Bolts->RowSpacing, Grip);
        }
    } else if (J.PlateWeld) {
        const double ap = J.PlateWeld->Throat;
        if (!Rolled) {
            Pass.Shape(Rectangle(xg, xg + l, yg - ap, yg), Welds);
            Pass.Shape(Rectangle(xg - ap, xg, yg, yg + m), Welds);
            Pass.Shape(Rectangle(xg + l, xg + l + ap, yg, yg + m), Welds);
        } else if (C.Family == sfIH || C.Family == sfT || C.Family == sfRectangularTube || C.Family == sfRoundTube) {
            Pass.Shape(Rectangle(xg, xg + l, yg, yg + ap), Welds);
            if (!Fill) F.AddLeaderFillet(1, xg + l, yg + ap / 2, ap);
        }
    }

    X = B.Px;
    Y = B.Py;
}

} // namespace

double DrawnBarLength(const TPekoral& J)
{
    const double Rad = J.Alpha * std::numbers::pi / 180, Cx = std::cos(Rad), Cy = std::sin(Rad);
    double T = 0;
    for (const auto& V : J.Plate->Outline()) {
        const double Vx = V.X - J.Dx, Vy = V.Y - J.Dz;
        if (Vx * Cx + Vy * Cy > 0) T = std::max(T, std::hypot(Vx, Vy));
    }
    return T;
}

void DrawJointView(double& X, double& Y, Sheet& Form, const TPekoral& Joint)
{
    JointView(X, Y, TPass{Form, false}, Joint);
}

void FillJointView(double& X, double& Y, Sheet& Form, const TPekoral& Joint)
{
    JointView(X, Y, TPass{Form, true}, Joint);
}

void DrawRightView(double&, double&, Sheet&, const TPekoral&) {}
void FillRightView(double&, double&, Sheet&, const TPekoral&) {}

void DrawJointView(double& X, double& Y, TViewForm& Form, const TPekoral& Joint)
{
    DrawJointView(X, Y, Form.Drawing(), Joint);
}

void FillJointView(double& X, double& Y, TViewForm& Form, const TPekoral& Joint)
{
    FillJointView(X, Y, Form.Drawing(), Joint);
}

// ---- The composer --------------------------------------------------------

void DrawConnection(Sheet& Form, const TPekoral& Joint)
{
    double X = 50, Y = 50;
    if (DrawColors->IsSolid) {
        FillJointView(X, Y, Form, Joint);
        X += 100;
        FillRightView(X, Y, Form, Joint);
    }
    X = 50, Y = 50;
    DrawJointView(X, Y, Form, Joint);
    X += 100;
    DrawRightView(X, Y, Form, Joint);

    ui::draw2d::AddFrameAndTitleAtLeft(Form, 25, Joint.CategoryText());
}

void DrawConnection(TViewForm& Form, const TPekoral& Joint)
{
    DrawConnection(Form.Drawing(), Joint);
}

SheetComposer ConnectionComposer(const TPekoral& Joint)
{
    return [&Joint](Sheet& Form) { DrawConnection(Form, Joint); };
}

} // namespace pekoral
