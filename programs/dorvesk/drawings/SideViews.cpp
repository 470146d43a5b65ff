// The end views of the beams at the plate face: the plate, the cut section stretched by the
// slope, the welds of the beam and of its flange elements, the bolt heads and, for the left
// beam of a bolted joint, a second plate picture with the dimensions of the bolt layout.
#include <cmath>
#include <numbers>

#include "DorveskDraw.h"
#include "SheetParts.h"

namespace dorvesk {

namespace {

using namespace ui::draw2d;

constexpr double Radian = std::numbers::pi / 180;

// A fillet weld's symbol, on the outline pass only.
void Fillet(const TPass& Pass, double X, double Y, double Throat)
{
    if (!Pass.Fill) Pass.Form.AddLeaderFillet(0, X, Y, Throat);
}

void Strip(const TPass& Pass, double X1, double X2, double Y1, double Y2)
{
    Pass.Rect(X1, X2, Y1, Y2, WeldsColor());
}

// The bolt layout: the heads on the plate and, for the left beam, on the second picture with
// its dimensions and the callout. No rows, no heads and no row dimensions.
void BoltLayout(Sheet& F, const TBeam2Beam& J, bool Left, double X, double Y, double R0)
{
    const THalvunoBolts& B = *J.Bolts;
    const double up = PlateUp(J), low = PlateLow(J), bp = J.EndPlate->Length;
    const double w1 = B.W1, w2 = B.W2, s = B.Bolt->WidthAcrossFlats;
    const bool Four = AnyRowOfFour(J);
    const double xb = R0 + bp / 2 + 37.5;
    const std::vector<double> Rows = RowHeights(J, Y + up);
    const int Count = int(Rows.size());
    if (Left) {
        const double yc = Y + up + 25;
        F.AddDimension(R0 - w1 / 2, yc, R0 + w1 / 2, yc);
        if (Four) {
            F.AddDimension(R0 - w1 / 2 - w2, yc, R0 - w1 / 2, yc);
            F.AddDimension(R0 + w1 / 2, yc, R0 + w1 / 2 + w2, yc);
            F.AddDimension(R0 - bp / 2, yc, R0 - w1 / 2 - w2, yc);
            F.AddDimension(R0 + w1 / 2 + w2, yc, R0 + bp / 2, yc);
        } else {
            F.AddDimension(R0 - bp / 2, yc, R0 - w1 / 2, yc);
            F.AddDimension(R0 + w1 / 2, yc, R0 + bp / 2, yc);
        }
        F.AddDimension(R0 - bp / 2, Y + up + 75, R0 + bp / 2, Y + up + 75);
        if (Count > 0) F.AddDimension(xb, Y + up, xb, Y + up - B.A1);
    }
    for (int j = 0; j < Count; ++j) {
        const double y = Rows[size_t(j)];
        F.DrawBoltEnd(BorderColor(), X - w1 / 2, y, s);
        F.DrawBoltEnd(BorderColor(), X + w1 / 2, y, s);
        if (Left) {
            F.DrawBoltEnd(BorderColor(), R0 - w1 / 2, y, s);
            F.DrawBoltEnd(BorderColor(), R0 + w1 / 2, y, s);
        }
        if (j < B.BoltsInRow.Count() && B.BoltsInRow.GetItem(j) == 4) {
            F.DrawBoltEnd(BorderColor(), X - w1 / 2 - w2, y, s);
            F.DrawBoltEnd(BorderColor(), X + w1 / 2 + w2, y, s);
            if (Left) {
                F.DrawBoltEnd(BorderColor(), R0 - w1 / 2 - w2, y, s);
                F.DrawBoltEnd(BorderColor(), R0 + w1 / 2 + w2, y, s);
            }
        }
        if (Left && j + 1 < Count) F.AddDimension(xb, y, xb, Rows[size_t(j + 1)]);
    }
    if (Left && Count > 0) {
        const double yLast = Rows.back();
        F.AddDimension(xb, yLast, xb, Y - low);
        F.AddDimension(R0 - bp / 2 - 25, Y + up, R0 - bp / 2 - 25, Y - low);
        F.AddLeaderWithText(1, BoltLabel(*B.Bolt), R0 - w1 / 2, yLast, R0 - w1 / 2, Y - low - 50);
    }
}

void Views(const TPass& Pass, uint8_t Side, const TBeam2Beam& J, double X, double Y)
{
    Sheet& F = Pass.Form;
    const int i = Side == 0 ? 0 : 1;
    const TProfile& S = *J.Beams[i];
    const double a = J.Angles[i] * Radian, ca = std::cos(a), sa = std::sin(a);
    const double l = PlateReach(J), up = PlateUp(J), low = PlateLow(J), bp = J.EndPlate->Length;
    const bool Bolted = J.JointKind != jkWelded;
    const double W = Y + l * std::tan(a);
    const double b = S.FlangeWidth, tw = S.WebThickness;
    const double H = S.Height / ca, tf = S.FlangeThickness / ca, r = S.RootRadius / ca, r1 = S.ToeRadius / ca;
    const double top = W + H / 2, bottom = W - H / 2, hw = H - 2 * (tf + r);
    const double R0 = X - 150 - bp;

    // 1. The plate, and the second picture of the left beam's plate.
    Pass.Shape(RectangleUpFirst(X - bp / 2, X + bp / 2, Y - low, Y + up), PlatesColor());
    if (Side == 0 && Bolted) Pass.Shape(RectangleUpFirst(R0 - bp / 2, R0 + bp / 2, Y - low, Y + up), PlatesColor());

    // 2. The section as the plate cuts it.
    ISection(Pass, MemberColor(), IsTaperedSeries(S), X - b / 2, bottom, H, b, tf, tf, tw, r, r1);

    if (!Pass.Fill) {
        // 3. The plate's projections beyond the flange elements.
        double D = J.Ep1, E = J.Ep2;
        if (Side == 1) {
            const double Half = (J.Beams[0]->Height / std::cos(J.Angles[0] * Radian) - S.Height / ca) / 2;
            D = J.Ep1 + UpperElementHeight(J, 0) + Half - UpperElementHeight(J, 1);
            E = J.Ep2 + LowerElementHeight(J, 0) + Half - LowerElementHeight(J, 1);
        }
        const double xd = X + bp / 2 + 37.5;
        if (D > 1e-11) F.AddDimension(xd, Y + up, xd, Y + up - D);
        if (E > 1e-11) F.AddDimension(xd, Y - low + E, xd, Y - low);

        // 4. The bolts.
        if (Bolted) BoltLayout(F, J, Side == 0, X, Y, R0);
    }

    // 5. The welds of the beam: both faces of each flange and both sides of the web.
    const TSemiRigidWelds& Wd = *J.Welds[i];
    const double af = Wd.af, aw = Wd.aw;
    Fillet(Pass, X - b / 2, top + af / 2, af);
    Strip(Pass, X - b / 2, X + b / 2, top, top + af);
    Strip(Pass, X - b / 2, X - tw / 2 - r, top - tf - af, top - tf);
    Strip(Pass, X + tw / 2 + r, X + b / 2, top - tf - af, top - tf);
    Fillet(Pass, X - b / 2, bottom - af / 2, af);
    Strip(Pass, X - b / 2, X + b / 2, bottom - af, bottom);
    Strip(Pass, X - b / 2, X - tw / 2 - r, bottom + tf, bottom + tf + af);
    Strip(Pass, X + tw / 2 + r, X + b / 2, bottom + tf, bottom + tf + af);
    Fillet(Pass, X - (aw + tw) / 2, W, aw);
    Strip(Pass, X - tw / 2 - aw, X - tw / 2, W - hw / 2, W + hw / 2);
    Strip(Pass, X + tw / 2, X + tw / 2 + aw, W - hw / 2, W + hw / 2);

    // 6. The upper flange element.
    if (J.UpperFlangeElements[i] == feStiffener) {
        const TStiffFlangeBeam& St = *J.UpperStiffeners[i];
        const double ts = St.Thickness, Hs = St.Height, c = St.c, as = Wd.awsu;
        Pass.Rect(X - ts / 2, X + ts / 2, top + c, top + Hs, PlatesColor());
        Fillet(Pass, X - ts / 2 - as / 2, top + Hs / 2, as);
        Strip(Pass, X - ts / 2 - as, X - ts / 2, top + c, top + Hs);
        Strip(Pass, X + ts / 2, X + ts / 2 + as, top + c, top + Hs);
    } else if (J.UpperFlangeElements[i] == feBracket) {
        const TBracket& Br = *J.UpperBrackets[i];
        const double L = Br.Length, Hb = Br.Height, bf = Br.bf, tfb = Br.tf, t = Br.Thickness, c = Br.c;
        const double rb = Br.BracketType == 0 ? Br.Section->RootRadius : 0;
        const double ct = std::cos(std::atan((Hb - L * sa) / (L * ca)));
        const double afu = Wd.awbfu, awu = Wd.awbwu;
        TSection(Pass, MemberColor(), false, X - bf / 2, top + c, Hb - c, bf, tfb / ct, t, rb / ct, 0);
        Fillet(Pass, X - bf / 2, top + Hb + afu / 2, afu);
        Strip(Pass, X - bf / 2, X + bf / 2, top + Hb, top + Hb + afu);
        Strip(Pass, X - bf / 2, X - t / 2 - rb, top + Hb - tfb / ct - afu, top + Hb - tfb / ct);
        Strip(Pass, X + t / 2 + rb, X + bf / 2, top + Hb - tfb / ct - afu, top + Hb - tfb / ct);
        Fillet(Pass, X - (awu + t) / 2, top + Hb / 2, awu);
        Strip(Pass, X - t / 2 - awu, X - t / 2, top + c, top + Hb - (tfb + rb) / ct);
        Strip(Pass, X + t / 2, X + t / 2 + awu, top + c, top + Hb - (tfb + rb) / ct);
    }

    // 7. The lower flange element, B its lower end.
    if (J.LowerFlangeElements[i] == feStiffener) {
        const TStiffFlangeBeam& St = *J.LowerStiffeners[i];
        const double ts = St.Thickness, Hs = St.Height, c = St.c, as = Wd.awsl, B = bottom - Hs;
        Pass.Rect(X - ts / 2, X + ts / 2, B, B + Hs - c, PlatesColor());
        Fillet(Pass, X - ts / 2 - as / 2, B + Hs / 2, as);
        Strip(Pass, X - ts / 2 - as, X - ts / 2, B, B + Hs - c);
        Strip(Pass, X + ts / 2, X + ts / 2 + as, B, B + Hs - c);
    } else if (J.LowerFlangeElements[i] == feBracket) {
        const TBracket& Br = *J.LowerBrackets[i];
        const double L = Br.Length, Hb = Br.Height, bf = Br.bf, tfb = Br.tf, t = Br.Thickness, c = Br.c;
        const double rb = Br.BracketType == 0 ? Br.Section->RootRadius : 0;
        const double ct = std::cos(std::atan((Hb + L * sa) / (L * ca)));
        const double afl = Wd.awbfl, awl = Wd.awbwl, B = bottom - Hb;
        TSection(Pass, MemberColor(), true, X - bf / 2, B, Hb - c, bf, tfb / ct, t, rb / ct, 0);
        // The flange weld's symbol stands at the beam's flange edge, not the bracket's.
        Fillet(Pass, X - b / 2, B + tfb / ct + afl / 2, afl);
        Strip(Pass, X - bf / 2, X + bf / 2, B - afl, B);
        Strip(Pass, X - bf / 2, X - t / 2 - rb, B + tfb / ct, B + tfb / ct + afl);
        Strip(Pass, X + t / 2 + rb, X + bf / 2, B + tfb / ct, B + tfb / ct + afl);
        Fillet(Pass, X - (awl + t) / 2, B + Hb / 2, awl);
        Strip(Pass, X - t / 2 - awl, X - t / 2, B + (tfb + rb) / ct, B + Hb - c);
        Strip(Pass, X + t / 2, X + t / 2 + awl, B + (tfb + rb) / ct, B + Hb - c);
    }
}

} // namespace

void FillSideView(uint8_t Side, Sheet& Form, const TBeam2Beam& J, double X, double Y)
{
    Views(TPass{Form, true}, Side, J, X, Y);
}

void DrawSideView(uint8_t Side, Sheet& Form, const TBeam2Beam& J, double X, double Y)
{
    Views(TPass{Form, false}, Side, J, X, Y);
}

} // namespace dorvesk
