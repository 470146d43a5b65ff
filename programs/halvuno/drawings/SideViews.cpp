// The side view along the beam: the column stub, the end plate with every bolt head, the beam
// as cut at the plate face (heights stretched by 1/cos A), the flange elements end-on, every
// fillet weld with its symbol; beside it the end plate alone with its dimension chains and the
// bolt designation.
#include <algorithm>
#include <cmath>

#include "MirroredSections.h"
#include "ViewParts.h"

namespace halvuno {

namespace {

void SideView(const TPass& Pass, const THalvuno& J, double X0, double Y0)
{
    const TSizes Z(J);
    const TSharedSizes& S = Z.S;
    Sheet& Form = Pass.Form;
    const bool Out = !Pass.Fill;
    const TSemiRigidWelds& W = *J.Welds;
    const double Yb = Y0 + 50, Yt = Y0 + 50 + S.D + S.U;
    const double Ya = Y0 + 50 + S.D + Z.tanA * S.tpStar;
    const double Ytop = Ya + Z.hb / (2 * Z.cosA), Ybot = Ya - Z.hb / (2 * Z.cosA);
    const double lp = Z.lp;
    const double Xd = Z.AtWeb ? X0 + (Z.hc + lp) / 2 + 100 : X0 + lp + 200;
    const double Xe = Z.AtWeb ? X0 + lp / 2 + 37.5 : X0 + std::max({lp, Z.bc, Z.bb}) / 2 + 37.5;
    const double Xr = Xd + lp / 2 + 37.5;
    const double hw = (Z.hb - 2 * (Z.tfb1 + Z.rb)) / Z.cosA;
    const double Tf = Z.tfb1 / Z.cosA;
    auto Weld = [&](double X1, double X2, double Y1, double Y2) { Pass.Rect(X1, X2, Y1, Y2, WeldsColor()); };
    auto Symbol = [&](double X, double Y, double Throat) {
        if (Out) Form.AddLeaderFillet(0, X, Y, Throat);
    };

    // The column stub: seen on its flange with the web dashed behind it, or edge-on on its
    // flanges at the column web.
    const double Wc = Z.AtWeb ? Z.hc : Z.bc;
    Pass.Shape(ColumnStub(X0 - Wc / 2, Y0, Wc, S.H), MainColor());
    if (Z.AtWeb) {
        Line(Pass, BorderColor(), 0, X0 - Z.hc / 2 + Z.tfc1, Y0, X0 - Z.hc / 2 + Z.tfc1, Y0 + S.H);
        Line(Pass, BorderColor(), 0, X0 + Z.hc / 2 - Z.tfc1, Y0, X0 + Z.hc / 2 - Z.tfc1, Y0 + S.H);
    } else {
        Line(Pass, BorderColor(), 1, X0 - Z.twc / 2, Y0, X0 - Z.twc / 2, Y0 + S.H);
        Line(Pass, BorderColor(), 1, X0 + Z.twc / 2, Y0, X0 + Z.twc / 2, Y0 + S.H);
    }

    // The end plate, its detail and their dimensions.
    if (Z.Bolted) {
        Pass.Rect(X0 - lp / 2, X0 + lp / 2, Yb, Yt, PlatesColor());
        Pass.Rect(Xd - lp / 2, Xd + lp / 2, Yb, Yt, PlatesColor());
        if (Out) {
            if (Z.ep1 > 1e-11) Form.AddDimension(Xe, Yt, Xe, Yt - Z.ep1);
            if (Z.ep2 > 1e-11) Form.AddDimension(Xe, Yb + Z.ep2, Xe, Yb);
            Form.AddDimension(Xd - lp / 2 - 25, Yt, Xd - lp / 2 - 25, Yb);
            const double Yc = Yt + 50, w1 = Z.w1, w2 = Z.w2;
            Form.AddDimension(Xd - w1 / 2, Yc, Xd + w1 / 2, Yc);
            if (Z.FourBoltRows) {
                Form.AddDimension(Xd - w1 / 2 - w2, Yc, Xd - w1 / 2, Yc);
                Form.AddDimension(Xd + w1 / 2, Yc, Xd + w1 / 2 + w2, Yc);
                Form.AddDimension(Xd - lp / 2, Yc, Xd - w1 / 2 - w2, Yc);
                Form.AddDimension(Xd + w1 / 2 + w2, Yc, Xd + lp / 2, Yc);
            } else {
                Form.AddDimension(Xd - lp / 2, Yc, Xd - w1 / 2, Yc);
                Form.AddDimension(Xd + w1 / 2, Yc, Xd + lp / 2, Yc);
            }
            Form.AddDimension(Xr, Yt, Xr, Yt - Z.a1);
            Form.AddDimension(Xd - lp / 2, Yt + 100, Xd + lp / 2, Yt + 100);
            const int Rows = Z.Rows();
            for (int i = 0; i < Rows; ++i) {
                const double y = Yt - Z.a1 - Z.Spacings(i);
                std::vector<double> Xs = {X0 - w1 / 2, X0 + w1 / 2, Xd - w1 / 2, Xd + w1 / 2};
                if (J.Bolts->BoltsInRow.GetItem(i) == 4)
                    Xs.insert(Xs.end(), {X0 - w1 / 2 - w2, X0 + w1 / 2 + w2, Xd - w1 / 2 - w2, Xd + w1 / 2 + w2});
                for (const double x : Xs)
                    Form.DrawBoltEnd(BorderColor(), x, y, Z.s);
                if (i + 1 < Rows)
                    Form.AddDimension(Xr, y, Xr, y - J.Bolts->RowSpacings.GetItem(i));
            }
            if (Rows > 0) {
                const double yLast = Yt - Z.a1 - Z.Spacings(Rows - 1);
                Form.AddDimension(Xr, yLast, Xr, Yb);
                Form.AddLeaderWithText(1, ui::draw2d::BoltLabel(*J.Bolts->Bolt), Xd - w1 / 2, yLast, Xd - w1 / 2,
                                       Yb - 50);
            }
        }
    }

    // The beam as cut at the plate face.
    ui::draw2d::ISection(Pass, MemberColor(), ui::draw2d::IsTaperedSeries(*J.Beam), X0 - Z.bb / 2, Ybot,
                         Z.hb / Z.cosA, Z.bb, Tf, Tf, Z.twb, Z.rb, Z.r1b);

    // The eight welds of the beam.
    const double bb = Z.bb, twb = Z.twb, rb = Z.rb;
    Symbol(X0 - bb / 2, Ytop + W.af / 2, W.af);
    Weld(X0 - bb / 2, X0 + bb / 2, Ytop, Ytop + W.af);
    Weld(X0 - bb / 2, X0 - twb / 2 - rb, Ytop - Tf - W.af, Ytop - Tf);
    Weld(X0 + twb / 2 + rb, X0 + bb / 2, Ytop - Tf - W.af, Ytop - Tf);
    Symbol(X0 - bb / 2, Ybot - W.af / 2, W.af);
    Weld(X0 - bb / 2, X0 + bb / 2, Ybot - W.af, Ybot);
    Weld(X0 - bb / 2, X0 - twb / 2 - rb, Ybot + Tf, Ybot + Tf + W.af);
    Weld(X0 + twb / 2 + rb, X0 + bb / 2, Ybot + Tf, Ybot + Tf + W.af);
    Symbol(X0 - (twb + W.aw) / 2, Ya, W.aw);
    Weld(X0 - twb / 2 - W.aw, X0 - twb / 2, Ya - hw / 2, Ya + hw / 2);
    Weld(X0 + twb / 2, X0 + twb / 2 + W.aw, Ya - hw / 2, Ya + hw / 2);

    // A bracket's flange thickness and root radius stand stretched by its edge angle at the
    // column flange; at the web they are drawn as the section has them, whatever its kind.
    struct TBracketCut
    {
        double tf, r, rx; // drawn flange thickness and root radius; the radius the welds keep off
    };
    auto Cut = [&](const TBracket& B) {
        const double r = B.Section->RootRadius;
        if (Z.AtWeb) return TBracketCut{B.tf, r, r};
        const double Phi = std::cos(B.EdgeAngle(J.Angle) * Radian);
        const double rp = B.BracketType == 0 ? r : 0;
        return TBracketCut{B.tf / Phi, rp / Phi, rp};
    };

    if (J.ElementFlangeUpper == 2) {
        const TBracket& B = *J.BracketUp;
        const TBracketCut C = Cut(B);
        const double h = B.Height, c = B.c, t = B.Thickness, bf = B.bf;
        ui::draw2d::TSection(Pass, MemberColor(), false, X0 - bf / 2, Ytop + c, h - c, bf, C.tf, t, C.r, 0);
        Symbol(X0 - bf / 2, Ytop + h + W.awbfu / 2, W.awbfu);
        Weld(X0 - bf / 2, X0 + bf / 2, Ytop + h, Ytop + h + W.awbfu);
        Weld(X0 - bf / 2, X0 - t / 2 - C.rx, Ytop + h - C.tf - W.awbfu, Ytop + h - C.tf);
        Weld(X0 + t / 2 + C.rx, X0 + bf / 2, Ytop + h - C.tf - W.awbfu, Ytop + h - C.tf);
        Symbol(X0 - (t + W.awbwu) / 2, Ytop + h / 2, W.awbwu);
        Weld(X0 - t / 2 - W.awbwu, X0 - t / 2, Ytop + c, Ytop + h - C.tf - C.r);
        Weld(X0 + t / 2, X0 + t / 2 + W.awbwu, Ytop + c, Ytop + h - C.tf - C.r);
    } else if (J.ElementFlangeUpper == 1) {
        const TStiffFlangeBeam& St = *J.StiffUp;
        const double t = St.Thickness;
        Pass.Rect(X0 - t / 2, X0 + t / 2, Ytop + St.c, Ytop + St.Height, PlatesColor());
        Symbol(X0 - t / 2 - W.awsu / 2, Ytop + St.Height / 2, W.awsu);
        Weld(X0 - t / 2 - W.awsu, X0 - t / 2, Ytop + St.c, Ytop + St.Height);
        Weld(X0 + t / 2, X0 + t / 2 + W.awsu, Ytop + St.c, Ytop + St.Height);
    }
    if (J.ElementFlangeLower == 2) {
        const TBracket& B = *J.BracketLow;
        const TBracketCut C = Cut(B);
        const double h = B.Height, c = B.c, t = B.Thickness, bf = B.bf;
        const double Yl = Ybot - h;
        ui::draw2d::TSection(Pass, MemberColor(), true, X0 - bf / 2, Yl, h - c, bf, C.tf, t, C.r, 0);
        // The flange symbol points at the welds over the bracket flange, not the outer one.
        Symbol(X0 - bf / 2, Yl + B.tf + W.awbfl / 2, W.awbfl);
        Weld(X0 - bf / 2, X0 + bf / 2, Yl - W.awbfl, Yl);
        Weld(X0 - bf / 2, X0 - t / 2 - C.rx, Yl + C.tf, Yl + C.tf + W.awbfl);
        Weld(X0 + t / 2 + C.rx, X0 + bf / 2, Yl + C.tf, Yl + C.tf + W.awbfl);
        Symbol(X0 - (t + W.awbwl) / 2, Yl + h / 2, W.awbwl);
        Weld(X0 - t / 2 - W.awbwl, X0 - t / 2, Yl + C.tf + C.r, Yl + h - c);
        Weld(X0 + t / 2, X0 + t / 2 + W.awbwl, Yl + C.tf + C.r, Yl + h - c);
    } else if (J.ElementFlangeLower == 1) {
        const TStiffFlangeBeam& St = *J.StiffLow;
        const double t = St.Thickness, Yl = Ybot - St.Height;
        Pass.Rect(X0 - t / 2, X0 + t / 2, Yl, Yl + St.Height - St.c, PlatesColor());
        Symbol(X0 - t / 2 - W.awsl / 2, Yl + St.Height / 2, W.awsl);
        Weld(X0 - t / 2 - W.awsl, X0 - t / 2, Yl, Yl + St.Height - St.c);
        Weld(X0 + t / 2, X0 + t / 2 + W.awsl, Yl, Yl + St.Height - St.c);
    }
}

} // namespace

void DrawSideView(Sheet& Form, const THalvuno& Joint, double X0, double Y0)
{
    SideView(TPass{Form, false}, Joint, X0, Y0);
}

void FillSideView(Sheet& Form, const THalvuno& Joint, double X0, double Y0)
{
    SideView(TPass{Form, true}, Joint, X0, Y0);
}

} // namespace halvuno
