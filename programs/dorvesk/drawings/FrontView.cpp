// The elevation of the joint: the plate or plates in section, the bolts side-on, and each
// beam at its slope from the plate face to its break, with its flange elements.
#include <cmath>
#include <numbers>
#include <utility>

#include "DorveskDraw.h"
#include "Rotation.h"
#include "SheetParts.h"

namespace dorvesk {

namespace {

using namespace ui::draw2d;

constexpr double Radian = std::numbers::pi / 180;

struct TBeamFrame
{
    double X, Y, A; // joint point and the direction of the beam's axis away from it
    std::pair<double, double> P(double u, double v) const
    {
        return {X + RotatedY(u, v, A), Y + RotatedX(u, v, A)};
    }
};

void Views(const TPass& Pass, const TBeam2Beam& J, double X, double Y)
{
    Sheet& F = Pass.Form;
    const double tp = J.EndPlate->Thickness, l = PlateReach(J);
    const double up = PlateUp(J), low = PlateLow(J);
    const bool Bolted = J.JointKind != jkWelded;

    // 1. The plates, each with its thickness.
    auto Plate = [&](double X1, double X2) {
        Pass.Shape(RectangleUpFirst(X1, X2, Y - low, Y + up), PlatesColor());
        if (!Pass.Fill) F.AddDimension(X1, Y + up + 25, X2, Y + up + 25);
    };
    if (Bolted) {
        Plate(X - tp, X);
        Plate(X, X + tp);
    } else
        Plate(X - tp / 2, X + tp / 2);

    // 2. The bolts, their heads on the outer face of the right plate.
    if (Bolted && !Pass.Fill) {
        const TBolt& B = *J.Bolts->Bolt;
        for (double y : RowHeights(J, Y + up))
            F.AddBolt(0, X + tp, y, B.Diameter, B.HeadHeight, B.WidthAcrossFlats, 2 * tp);
    }

    // 3. The beams, left then right.
    for (int i = 0; i < 2; ++i) {
        const TProfile& S = *J.Beams[i];
        const double h = S.Height, tf = S.FlangeThickness;
        const double a = J.Angles[i] * Radian, ca = std::cos(a), sa = std::sin(a), ta = std::tan(a);
        const double dir = i == 0 ? -1 : 1, xF = X + dir * l;
        const double yAxis = Y + l * ta, yTop = yAxis + h / (2 * ca), yBot = yAxis - h / (2 * ca);
        const uint8_t KindUp = J.UpperFlangeElements[i], KindLow = J.LowerFlangeElements[i];
        const double Lup = UpperElementLength(J, i), Llow = LowerElementLength(J, i);
        const bool HasElement = KindUp == feStiffener || KindUp == feBracket || KindLow == feStiffener ||
                                KindLow == feBracket;
        const double R = HasElement ? l / ca + std::max(Lup + 50 + h / 2 * ta, Llow + 50 - h / 2 * ta)
                                    : 100 + h / 2 * std::fabs(ta) + l / ca;
        const TBeamFrame B{X, Y, i == 0 ? std::numbers::pi - a : a};

        // The outline with its break, its end cut parallel to the plate face.
        TPath Outline;
        for (auto [u, v] : {std::pair{0.0, -h / 2}, {0.0, h / 2}, {R, h / 2}, {R, 10.0}, {R + 10, 10.0},
                            {R - 10, -10.0}, {R, -10.0}, {R, -h / 2}, {0.0, -h / 2}}) {
            const auto [x, y] = B.P(u, v);
            Outline.Add(x, y);
        }
        const double First = i == 0 ? yTop : yBot, Second = i == 0 ? yBot : yTop;
        Outline.Xs[0] = Outline.Xs[1] = Outline.Xs[8] = xF;
        Outline.Ys[0] = Outline.Ys[8] = First;
        Outline.Ys[1] = Second;
        Pass.Shape(Outline, MemberColor());

        if (!Pass.Fill) {
            // The inner faces of the flanges, in black.
            const double Inner = (h / 2 - tf) / ca;
            const auto P1 = B.P(R, h / 2 - tf), P2 = B.P(R, -(h / 2 - tf));
            F.AddLine(0, 0, xF, yAxis + (i == 0 ? -Inner : Inner), P1.first, P1.second);
            F.AddLine(0, 0, xF, yAxis + (i == 0 ? Inner : -Inner), P2.first, P2.second);
            // The axis and the part number.
            const auto A1 = B.P(-50, 0), A2 = B.P(R + 50, 0), M = B.P(R / 2, 0);
            F.AddLine(AxisGrey, 3, A1.first, A1.second, A2.first, A2.second);
            F.AddRectText(BorderColor(), PartMarkFill, M.first, M.second, i == 0 ? "1" : "2");
        }

        // The flange elements against the plate, the upper one first.
        for (int Upper = 1; Upper >= 0; --Upper) {
            const uint8_t Kind = Upper ? KindUp : KindLow;
            if (Kind != feStiffener && Kind != feBracket) continue;
            const TPlate& E = Kind == feStiffener ? static_cast<const TPlate&>(Upper ? *J.UpperStiffeners[i]
                                                                                     : *J.LowerStiffeners[i])
                                                  : static_cast<const TPlate&>(Upper ? *J.UpperBrackets[i]
                                                                                     : *J.LowerBrackets[i]);
            const double L = E.Length, H = E.Height;
            const double c = Kind == feStiffener ? (Upper ? J.UpperStiffeners[i] : J.LowerStiffeners[i])->c
                                                 : (Upper ? J.UpperBrackets[i] : J.LowerBrackets[i])->c;
            const double y0 = Upper ? yTop : yBot, s = Upper ? 1 : -1; // s: away from the beam
            const double xL = xF + dir * L * ca, xc = xF + dir * c * ca;
            TPath P;
            P.Add(xF, y0 + s * c);
            P.Add(xF, y0 + s * H);
            if (Kind == feStiffener) {
                P.Add(xL, y0 + s * H + L * sa);
                P.Add(xL, y0 + L * sa);
            } else
                P.Add(xL, y0 + L * sa);
            P.Add(xc, y0 + c * sa);
            P.Add(xF, y0 + s * c);
            Pass.Shape(P, Kind == feStiffener ? PlatesColor() : MemberColor());

            if (Kind == feBracket && !Pass.Fill) {
                // The inner face of the bracket's flange, parallel to its sloping edge.
                const double tfb = (Upper ? J.UpperBrackets[i] : J.LowerBrackets[i])->tf;
                const double Theta = std::atan((H - s * L * sa) / (L * ca));
                const double d = L - tfb / std::sin(Theta + s * a);
                const double x1 = xF + dir * d * ca, y1 = y0 + d * sa, x2 = xF, y2 = y0 + s * (H - tfb / std::cos(Theta));
                if (std::isfinite(x1) && std::isfinite(y1) && std::isfinite(y2)) F.AddLine(BorderColor(), 0, x1, y1, x2, y2);
            }
        }
    }
}

} // namespace

void FillFrontView(Sheet& Form, const TBeam2Beam& J, double X, double Y)
{
    Views(TPass{Form, true}, J, X, Y);
}

void DrawFrontView(Sheet& Form, const TBeam2Beam& J, double X, double Y)
{
    Views(TPass{Form, false}, J, X, Y);
}

} // namespace dorvesk
