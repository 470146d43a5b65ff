// The plan views from above (Side 1: the upper flange's element and the section labels) and
// from below (Side 0: the lower flange's element): the column in section, the stiffeners on
// its web, the end plate with the bolts of a row seen side-on, the beam flange running off it.
#include <algorithm>
#include <string>

#include "Numbers.h"
#include "ViewParts.h"

namespace halvuno {

namespace {

void PlanView(const TPass& Pass, uint8_t Side, THalvuno& J, double X0, double Y0)
{
    const TSizes Z(J);
    const TSharedSizes& S = Z.S;
    Sheet& Form = Pass.Form;
    const TColor ColumnCol = Pass.Colour(MainColor());
    const bool Tapered = ui::draw2d::IsTaperedSeries(*J.Column);

    // The column in section: its web along x at the column flange, along y at the web.
    double Yc, Xface;
    if (Z.AtWeb) {
        Yc = Y0 + Z.hc / 2;
        Xface = X0 + (Z.bc + Z.twc) / 2;
        if (Tapered)
            Pass.Fill ? Form.FillITaperedV(ColumnCol, X0, Y0, Z.hc, Z.bc, Z.tfc1, Z.tfc1, Z.twc, Z.rc, Z.r1c)
                      : Form.DrawITaperedV(ColumnCol, X0, Y0, Z.hc, Z.bc, Z.tfc1, Z.tfc1, Z.twc, Z.rc, Z.r1c);
        else
            Pass.Fill ? Form.FillISectionV(ColumnCol, X0, Y0, Z.hc, Z.bc, Z.tfc1, Z.tfc1, Z.twc, Z.rc)
                      : Form.DrawISectionV(ColumnCol, X0, Y0, Z.hc, Z.bc, Z.tfc1, Z.tfc1, Z.twc, Z.rc);
    } else {
        Yc = Y0 + Z.bc / 2;
        Xface = X0 + Z.hc;
        if (Tapered)
            Pass.Fill ? Form.FillITaperedH(ColumnCol, X0, Y0, Z.hc, Z.bc, Z.tfc1, Z.twc, Z.rc, Z.r1c)
                      : Form.DrawITaperedH(ColumnCol, X0, Y0, Z.hc, Z.bc, Z.tfc1, Z.twc, Z.rc, Z.r1c);
        else
            Pass.Fill ? Form.FillISectionH(ColumnCol, X0, Y0, Z.hc, Z.bc, Z.tfc1, Z.twc, Z.rc)
                      : Form.DrawISectionH(ColumnCol, X0, Y0, Z.hc, Z.bc, Z.tfc1, Z.twc, Z.rc);
        // The two column-web stiffener plates, their corners at the web cut by q at 45 degrees.
        const bool Any = J.StiffColWebBeamFlangeUpExist || J.StiffColWebBeamFlangeLowExist ||
                         (J.StiffColWebBracketUpExist && J.ElementFlangeUpper == 2) ||
                         (J.StiffColWebBracketLowExist && J.ElementFlangeLower == 2);
        if (J.ElementColumnWeb == 1 && Any) {
            const double q = (J.Column->IsRolled() ? Z.rc : Z.tfc1) + 5;
            const double Yw1 = Y0 + (Z.bc - Z.twc) / 2, Yw2 = Y0 + (Z.bc + Z.twc) / 2;
            const double L = X0 + Z.tfc1, R = X0 + Z.hc - Z.tfc1;
            Pass.Shape(Closed({{L, Y0}, {L, Yw1 - q}, {L + q, Yw1}, {R - q, Yw1}, {R, Yw1 - q}, {R, Y0}}),
                       PlatesColor());
            Pass.Shape(Closed({{L, Yw2 + q}, {L, Y0 + Z.bc}, {R, Y0 + Z.bc}, {R, Yw2 + q}, {R - q, Yw2}, {L + q, Yw2}}),
                       PlatesColor());
        }
    }
    const double Xs = Xface + S.tpStar;
    const double Lp = Z.AtWeb ? 300 : std::max(Z.ElementLength(1), Z.ElementLength(0)) + 100;

    // The end plate and the bolts of a row.
    if (Z.Bolted) {
        Pass.Rect(Xface, Xface + Z.tp, Yc - Z.lp / 2, Yc + Z.lp / 2, PlatesColor());
        if (!Pass.Fill) {
            const double Grip = (Z.AtWeb ? Z.twc : Z.tfc1) + Z.tp;
            std::vector<double> Ys = {Yc + Z.w1 / 2, Yc - Z.w1 / 2};
            if (Z.FourBoltRows) {
                Ys.push_back(Yc + Z.w1 / 2 + Z.w2);
                Ys.push_back(Yc - Z.w1 / 2 - Z.w2);
            }
            for (const double y : Ys)
                Form.AddBolt(0, Xface + Z.tp, y, Z.d, Z.k, Z.s, Grip);
        }
    }

    // The beam flange with a break mark on the axis line, the web faces hidden.
    const uint8_t Family = J.Beam->Family;
    if (Family == sfIH || Family == sfT) {
        Pass.Shape(Closed({{Xs, Yc - Z.bb / 2},
                           {Xs, Yc + Z.bb / 2},
                           {Xs + Lp, Yc + Z.bb / 2},
                           {Xs + Lp, Yc + 10},
                           {Xs + Lp + 10, Yc + 10},
                           {Xs + Lp - 10, Yc - 10},
                           {Xs + Lp, Yc - 10},
                           {Xs + Lp, Yc - Z.bb / 2}}),
                   MemberColor());
        Line(Pass, BorderColor(), 1, Xs, Yc - Z.twb / 2, Xs + Lp - Z.twb / 2, Yc - Z.twb / 2);
        Line(Pass, BorderColor(), 1, Xs, Yc + Z.twb / 2, Xs + Lp + Z.twb / 2, Yc + Z.twb / 2);
    } else if (Family == sfChannel) {
        const double Ym = Yc + (Z.twb - Z.bb) / 2;
        Pass.Shape(Closed({{Xs, Yc + Z.twb / 2 - Z.bb},
                           {Xs, Yc + Z.twb / 2},
                           {Xs + Lp, Yc + Z.twb / 2},
                           {Xs + Lp, Ym + 10},
                           {Xs + Lp + 10, Ym + 10},
                           {Xs + Lp - 10, Ym - 10},
                           {Xs + Lp, Ym - 10},
                           {Xs + Lp, Yc + Z.twb / 2 - Z.bb}}),
                   MemberColor());
        Line(Pass, BorderColor(), 1, Xs, Yc - Z.twb / 2, Xs + Lp, Yc - Z.twb / 2);
    }

    // The element of this flange.
    if (Z.Element(Side) == 2) {
        const TBracket& E = Side ? *J.BracketUp : *J.BracketLow;
        const double Xe = Xs + E.Length * Z.cosA;
        Pass.Rect(Xs, Xe, Yc - E.bf / 2, Yc + E.bf / 2, MemberColor());
        Line(Pass, BorderColor(), 1, Xs, Yc - E.Thickness / 2, Xe, Yc - E.Thickness / 2);
        Line(Pass, BorderColor(), 1, Xs, Yc + E.Thickness / 2, Xe, Yc + E.Thickness / 2);
    } else if (Z.Element(Side) == 1) {
        const TStiffFlangeBeam& E = Side ? *J.StiffUp : *J.StiffLow;
        Pass.Rect(Xs, Xs + E.Length * Z.cosA, Yc - E.Thickness / 2, Yc + E.Thickness / 2, PlatesColor());
    }

    // The section labels, above only; the numbers are the part marks of the front view.
    if (Side == 1 && !Pass.Fill) {
        const double Xl = Z.AtWeb ? Xs + 400 : Xs + Lp + 100;
        Form.AddText(BorderColor(), Format("%s - %s", "1", J.Column->FindCatalogueName()), Xl, Yc + 20);
        Form.AddText(BorderColor(), Format("%s - %s", "2", J.Beam->FindCatalogueName()), Xl, Yc - 20);
    }
}

} // namespace

void DrawPlanView(uint8_t Side, Sheet& Form, THalvuno& Joint, double X0, double Y0)
{
    PlanView(TPass{Form, false}, Side, Joint, X0, Y0);
}

void FillPlanView(uint8_t Side, Sheet& Form, THalvuno& Joint, double X0, double Y0)
{
    PlanView(TPass{Form, true}, Side, Joint, X0, Y0);
}

} // namespace halvuno
