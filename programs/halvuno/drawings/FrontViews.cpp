// The front view: the column stub with its break marks (side-on at the column flange, face-on
// at the column web), the end plate and its bolts, the beam at its slope with its flange
// elements, the axes and the part marks.
#include <algorithm>
#include <cmath>

#include "ViewParts.h"

namespace halvuno {

namespace {

void FrontView(const TPass& Pass, const THalvuno& J, double X0, double Y0)
{
    const TSizes Z(J);
    const TSharedSizes& S = Z.S;
    Sheet& Form = Pass.Form;
    const double W = Z.AtWeb ? Z.bc : Z.hc;
    const double xc = X0 + W / 2;
    const double Xf = Z.AtWeb ? X0 + (Z.bc + Z.twc) / 2 : X0 + Z.hc;
    const double Yf = Y0 + 50 + S.D;
    const double Xp = Xf + S.tpStar;
    const double Ya = Yf + Z.tanA * S.tpStar;
    const double Half = Z.hb / (2 * Z.cosA);
    const double Yt = Ya + Half, Yb = Ya - Half;
    auto T = [&](double u, double v) {
        return std::pair{Xf + u * Z.cosA - v * Z.sinA, Yf + u * Z.sinA + v * Z.cosA};
    };
    const double lU = Z.ElementLength(1), lL = Z.ElementLength(0);
    const bool NoElement = J.ElementFlangeUpper != 1 && J.ElementFlangeUpper != 2 && J.ElementFlangeLower != 1 &&
                           J.ElementFlangeLower != 2;
    double L;
    if (NoElement)
        L = Z.AtWeb ? 100 : 100 + Z.hb * std::fabs(Z.tanA) / 2 + S.tpStar / Z.cosA;
    else
        L = std::max(lU + Z.hb * Z.tanA / 2, lL - Z.hb * Z.tanA / 2) + 50 + S.tpStar / Z.cosA;

    // The column stub.
    Pass.Shape(ColumnStub(X0, Y0, W, S.H), MainColor());
    if (Z.AtWeb) {
        PartMark(Pass, "1", X0 + 10, Y0 + Z.hb + 90);
        // The two faces of the column web, each ending on the diagonal of a break mark.
        Line(Pass, BorderColor(), 0, X0 + (Z.bc - Z.twc) / 2, Y0 + Z.twc / 2, X0 + (Z.bc - Z.twc) / 2,
             Y0 + S.H + Z.twc / 2);
        Line(Pass, BorderColor(), 0, X0 + (Z.bc + Z.twc) / 2, Y0 - Z.twc / 2, X0 + (Z.bc + Z.twc) / 2,
             Y0 + S.H - Z.twc / 2);
    } else {
        Line(Pass, BorderColor(), 0, X0 + Z.tfc1, Y0, X0 + Z.tfc1, Y0 + S.H);
        Line(Pass, BorderColor(), 0, X0 + Z.hc - Z.tfc1, Y0, X0 + Z.hc - Z.tfc1, Y0 + S.H);
        Line(Pass, ui::draw2d::AxisGrey, 3, xc, Y0 - 50, xc, Y0 + S.H + 50);
        PartMark(Pass, "1", X0 + Z.tfc1 + 10, Y0 + S.H - 10);
        // The column-web stiffeners opposite the beam flanges and the brackets.
        if (J.ElementColumnWeb == 1) {
            const double Flange = (Z.hb - Z.tfb1) / (2 * Z.cosA);
            struct TStiffener
            {
                bool Present;
                double y, ts;
            };
            const TStiffener Stiffeners[] = {
                {J.StiffColWebBeamFlangeUpExist, Ya + Flange, J.ThickStiffColWebBeamFlangeUp},
                {J.ElementFlangeUpper == 2 && J.StiffColWebBracketUpExist, Ya + Flange + J.BracketUp->Height,
                 J.ThickStiffColWebBracketUp},
                {J.StiffColWebBeamFlangeLowExist, Ya - Flange, J.ThickStiffColWebBeamFlangeLow},
                {J.ElementFlangeLower == 2 && J.StiffColWebBracketLowExist, Ya - Flange - J.BracketLow->Height,
                 J.ThickStiffColWebBracketLow},
            };
            for (const TStiffener& St : Stiffeners) {
                if (!St.Present) continue;
                Pass.Rect(X0 + Z.tfc1, X0 + Z.hc - Z.tfc1, St.y - St.ts / 2, St.y + St.ts / 2, PlatesColor());
                if (!Pass.Fill) Form.AddDimension(X0 - 25, St.y + St.ts / 2, X0 - 25, St.y - St.ts / 2);
            }
        }
    }

    // The end plate and one bolt per row.
    if (Z.Bolted) {
        Pass.Rect(Xf, Xf + Z.tp, Yf - S.D, Yf + S.U, PlatesColor());
        if (!Pass.Fill) {
            if (!Z.AtWeb) Form.AddDimension(Xf, Yf + S.U + 50, Xf + Z.tp, Yf + S.U + 50);
            const double Grip = (Z.AtWeb ? Z.twc : Z.tfc1) + Z.tp;
            for (int i = 0; i < Z.Rows(); ++i)
                Form.AddBolt(0, Xf + Z.tp, Yf + S.U - Z.a1 - Z.Spacings(i), Z.d, Z.k, Z.s, Grip);
        }
    }

    // The beam, square to its axis at the far end with a break mark.
    {
        TPath Beam;
        Beam.Add(Xp, Yb);
        Beam.Add(Xp, Yt);
        for (const auto& [u, v] : {std::pair{L, Z.hb / 2}, {L, 10.0}, {L + 10, 10.0}, {L - 10, -10.0}, {L, -10.0},
                                   {L, -Z.hb / 2}}) {
            const auto [x, y] = T(u, v);
            Beam.Add(x, y);
        }
        Beam.Add(Xp, Yb);
        Pass.Shape(Beam, MemberColor());
    }
    const double Inner = Z.hb / 2 - Z.tfb1;
    {
        const auto [x1, y1] = T(L, Inner);
        const auto [x2, y2] = T(L, -Inner);
        Line(Pass, 0, 0, Xp, Ya + Inner / Z.cosA, x1, y1);
        Line(Pass, 0, 0, Xp, Ya - Inner / Z.cosA, x2, y2);
    }
    {
        // The axis reaches back over the column; the plate's thickness counts here also for a
        // welded joint.
        const auto [x1, y1] = T(-Z.tp - Z.hc / 2 - 50, 0);
        const auto [x2, y2] = T(L + 50, 0);
        Line(Pass, ui::draw2d::AxisGrey, 3, x1, y1, x2, y2);
        const auto [xm, ym] = T(L / 2, 0);
        PartMark(Pass, "2", xm, ym);
    }

    // The elements at the beam flanges: a stiffener's height is vertical, its length along the
    // beam; a bracket's flange is a sloping edge.
    const double c = Z.cosA, s = Z.sinA;
    if (J.ElementFlangeUpper == 1) {
        const TStiffFlangeBeam& E = *J.StiffUp;
        Pass.Shape(Closed({{Xp, Yt + E.c},
                           {Xp, Yt + E.Height},
                           {Xp + E.Length * c, Yt + E.Length * s + E.Height},
                           {Xp + E.Length * c, Yt + E.Length * s},
                           {Xp + E.c * c, Yt + E.c * s}}),
                   PlatesColor());
    } else if (J.ElementFlangeUpper == 2) {
        const TBracket& E = *J.BracketUp;
        Pass.Shape(Closed({{Xp, Yt + E.c}, {Xp, Yt + E.Height}, {Xp + E.Length * c, Yt + E.Length * s},
                           {Xp + E.c * c, Yt + E.c * s}}),
                   MemberColor());
        const double Phi = std::atan((E.Height - E.Length * s) / (E.Length * c));
        const double Psi = Phi + Z.A;
        const double Run = E.Length - E.tf / std::sin(Psi);
        Line(Pass, BorderColor(), 0, Xp, Yt + E.Height - E.tf / std::cos(Phi), Xp + Run * c, Yt + Run * s);
    }
    if (J.ElementFlangeLower == 1) {
        const TStiffFlangeBeam& E = *J.StiffLow;
        Pass.Shape(Closed({{Xp, Yb - E.c},
                           {Xp, Yb - E.Height},
                           {Xp + E.Length * c, Yb - E.Height + E.Length * s},
                           {Xp + E.Length * c, Yb + E.Length * s},
                           {Xp + E.c * c, Yb + E.c * s}}),
                   PlatesColor());
    } else if (J.ElementFlangeLower == 2) {
        const TBracket& E = *J.BracketLow;
        Pass.Shape(Closed({{Xp, Yb - E.c}, {Xp, Yb - E.Height}, {Xp + E.Length * c, Yb + E.Length * s},
                           {Xp + E.c * c, Yb + E.c * s}}),
                   MemberColor());
        const double Phi = std::atan((E.Length * s + E.Height) / (E.Length * c));
        const double Psi = Phi - Z.A;
        const double Run = E.Length - E.tf / std::sin(Psi);
        Line(Pass, BorderColor(), 0, Xp, Yb - E.Height + E.tf / std::cos(Phi), Xp + Run * c, Yb + Run * s);
    }
}

} // namespace

void DrawFrontView(Sheet& Form, const THalvuno& Joint, double X0, double Y0)
{
    FrontView(TPass{Form, false}, Joint, X0, Y0);
}

void FillFrontView(Sheet& Form, const THalvuno& Joint, double X0, double Y0)
{
    FrontView(TPass{Form, true}, Joint, X0, Y0);
}

} // namespace halvuno
