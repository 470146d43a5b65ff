// The flange plans: side 0 the upper flanges from above with the upper flange plate, side 1
// the lower flanges from below with the lower plate, both with the left beam on the left.
// The broken beam ends, their webs and the web cover plates as hidden lines, the flange
// plate over the joint with its bolts or welds, and 150 right of the right beam's end the
// same plate again as a detail with its chains, overall sizes and bolt labels.
//
// The plates follow the left beam: their web line is the centre of its web (off Y for a
// channel) in both passes, so the fill lies under the outline whatever the right beam is.
#include "SpliceParts.h"

namespace mendrit {

namespace {

// The plate over the joint and its detail share one y range: the reference line Yr (the
// plate's centre), the edges Yl and Yu.
struct TPlanPlate
{
    double L, W;
    double Yl, Yu, Yr;
    double Xd; // the detail's centre
};

// A bolted half of the flange plate, Side 0 joined to the left beam and 1 to the right one,
// in the bolt pattern of its own beam's family: I sections in column pairs about the plate's
// centre line, channels from its lower edge. Only the outline pass draws.
void BoltedHalf(Sheet& F, uint8_t Side, const TBoltsGroup& G, bool Channel, const TPlanPlate& Pl, double X)
{
    const double a1 = G.EndDistance, a = G.RowSpacing, a2 = G.EdgeDistance, a3 = G.ColumnSpacing;
    const int Rows = RowsOf(G), Cols = ColsOf(G);
    // Along the beams from the plate's end on this side, towards the joint.
    const double Dir = Side == 0 ? 1 : -1;
    const double PlanEnd = X - Dir * Pl.L / 2, DetailEnd = Pl.Xd - Dir * Pl.L / 2;

    AddHorizontalChain(F, Pl.Yu + 25, EdgeChain(Side, DetailEnd, a1, a, Rows));

    TSpans Across;
    if (Channel) {
        Across.emplace_back(Pl.Yl + a2, Pl.Yl);
        for (int k = 1; k < Cols; ++k)
            Across.emplace_back(Pl.Yl + a2 + k * a3, Pl.Yl + a2 + (k - 1) * a3);
    } else {
        Across.emplace_back(Pl.Yr + a2 / 2, Pl.Yr - a2 / 2);
        for (int k = 1; k < Cols; ++k) {
            Across.emplace_back(Pl.Yr + a2 / 2 + k * a3, Pl.Yr + a2 / 2 + (k - 1) * a3);
            Across.emplace_back(Pl.Yr - a2 / 2 - (k - 1) * a3, Pl.Yr - a2 / 2 - k * a3);
        }
    }
    AddVerticalChain(F, Side == 0 ? Pl.Xd - Pl.L / 2 - 25 : Pl.Xd + Pl.L / 2 + 37.5, Across);

    for (int j = 0; j < Cols; ++j)
        for (int i = 0; i < Rows; ++i) {
            const double Along = Dir * (a1 + i * a);
            if (Channel) {
                const double y = Pl.Yl + a2 + j * a3;
                AddBoltEnd(F, G, PlanEnd + Along, y);
                AddBoltEnd(F, G, DetailEnd + Along, y);
            } else {
                const double yUp = Pl.Yr + a2 / 2 + j * a3, yDown = Pl.Yr - a2 / 2 - j * a3;
                AddBoltEnd(F, G, PlanEnd + Along, yUp);
                AddBoltEnd(F, G, PlanEnd + Along, yDown);
                AddBoltEnd(F, G, DetailEnd + Along, yUp);
                AddBoltEnd(F, G, DetailEnd + Along, yDown);
            }
        }

    // From the lowest bolt of the detail's first row down past the plate's lower edge.
    const double xa = DetailEnd + Dir * a1;
    const double Lowest = Channel ? Pl.Yl + a2 : Pl.Yr - a2 / 2 - (Cols - 1) * a3;
    F.AddLeaderWithText(Side, BoltLabel(*G.Bolt), xa, Lowest, xa, Pl.Yl - 50);
}

// A welded half: three strips at the joint, three at the detail and, outlined, one
// fillet-weld leader at the middle of the detail's end strip.
void WeldedHalf(const TPass& P, uint8_t Side, double A, double Gap, const TPlanPlate& Pl, double X)
{
    const double Dir = Side == 0 ? -1 : 1; // from the joint towards this half's end
    AddWeldStrips(P, Side, X + Dir * Pl.L / 2, X + Dir * Gap / 2, Pl.Yl, Pl.Yu, A);
    AddWeldStrips(P, Side, Pl.Xd + Dir * Pl.L / 2, Pl.Xd + Dir * Gap / 2, Pl.Yl, Pl.Yu, A);
    if (!P.Fill) P.Form.AddLeaderFillet(Side, Pl.Xd + Dir * (Pl.L + A) / 2, (Pl.Yl + Pl.Yu) / 2, A);
}

// The web lines of one beam as dashed hidden lines from the gap edge XGap to its broken end
// XEnd: an I section's two faces ending on the break's diagonal, a channel's inner web face.
void WebLines(const TPass& P, uint8_t Side, const TProfile& B, double XGap, double XEnd, double Y)
{
    const double tw = B.WebThickness, Lean = Side == 0 ? 1 : -1;
    if (B.Family == sfIH) {
        P.Line(XGap, Y - tw / 2, XEnd + Lean * tw / 2, Y - tw / 2, 1);
        P.Line(XGap, Y + tw / 2, XEnd - Lean * tw / 2, Y + tw / 2, 1);
    } else if (B.Family == sfChannel)
        P.Line(XGap, Y + B.FlangeWidth / 2 - tw, XEnd + Lean * tw / 2, Y + B.FlangeWidth / 2 - tw, 1);
}

void PlanView(uint8_t Side, const TPass& P, const TMendrit& M, double X, double Y)
{
    const TProfile &B0 = Beam(M, 0), &B1 = Beam(M, 1);
    const double s = M.Gap, e = StubLength(M), tw0 = B0.WebThickness;
    const double xeL = X - s / 2 - e, xeR = X + s / 2 + e;
    const bool Channel0 = B0.Family == sfChannel;

    P.Shape(BrokenBeamEnd(0, X - s / 2, xeL, Y, B0.FlangeWidth), MemberColor());
    WebLines(P, 0, B0, X - s / 2, xeL, Y);
    P.Shape(BrokenBeamEnd(1, X + s / 2, xeR, Y, B1.FlangeWidth), MemberColor());
    WebLines(P, 1, B1, X + s / 2, xeR, Y);

    // The web line the plates sit on: the left beam's web centre.
    const double yw = Channel0 ? Y + (B0.FlangeWidth - tw0) / 2 : Y;
    const TPlate& Pw = *M.WebPlate;
    const double Lpw = Pw.Length, tpw = Pw.Thickness;
    TPath Hidden;
    Hidden.Add(X - Lpw / 2, yw - tw0 / 2);
    Hidden.Add(X - Lpw / 2, yw - tw0 / 2 - tpw);
    Hidden.Add(X + Lpw / 2, yw - tw0 / 2 - tpw);
    Hidden.Add(X + Lpw / 2, yw - tw0 / 2);
    P.Shape(Hidden, PlatesColor(), 1);
    if (!M.OneSidedWebPlate)
        P.Shape(Rectangle(X - Lpw / 2, X + Lpw / 2, yw + tw0 / 2, yw + tw0 / 2 + tpw), PlatesColor(),
                Channel0 ? 0 : 1);

    if (!M.FlangePlates) return;
    const TPlate& Plate = Side == 0 ? *M.UpperPlate : *M.LowerPlate;
    const double Offset = Side == 0 ? M.UpperPlateOffset : M.LowerPlateOffset;
    const auto& Joint = Side == 0 ? M.UpperJoint : M.LowerJoint;
    const auto& Groups = Side == 0 ? M.UpperBolts : M.LowerBolts;
    const auto& Welds = Side == 0 ? M.UpperWelds : M.LowerWelds;

    TPlanPlate Pl{};
    Pl.L = Plate.Length;
    Pl.W = Plate.Height;
    if (Channel0) {
        // From the flange tips plus the plate's offset.
        Pl.Yl = yw - (B0.FlangeWidth - tw0 / 2) + Offset;
        Pl.Yu = Pl.Yl + Pl.W;
    } else {
        Pl.Yl = yw - Pl.W / 2;
        Pl.Yu = yw + Pl.W / 2;
    }
    Pl.Yr = (Pl.Yl + Pl.Yu) / 2;
    const double xd0 = X + s / 2 + e + 150;
    Pl.Xd = xd0 + Pl.L / 2;
    P.Rect(X - Pl.L / 2, X + Pl.L / 2, Pl.Yl, Pl.Yu, PlatesColor());
    P.Rect(xd0, xd0 + Pl.L, Pl.Yl, Pl.Yu, PlatesColor());
    if (!P.Fill) P.Form.AddDimension(Pl.Xd - Pl.L / 2, Pl.Yu + 62.5, Pl.Xd + Pl.L / 2, Pl.Yu + 62.5);

    for (uint8_t Half : {0, 1}) {
        if (Half == 1 && !P.Fill) P.Form.AddDimension(Pl.Xd + Pl.L / 2 + 75, Pl.Yu, Pl.Xd + Pl.L / 2 + 75, Pl.Yl);
        if (Bolted(Joint[Half])) {
            const TBoltsGroup* G = Groups[Half].get();
            if (!P.Fill && HasBolts(G)) BoltedHalf(P.Form, Half, *G, Beam(M, Half).Family == sfChannel, Pl, X);
        } else
            WeldedHalf(P, Half, Welds[Half]->Throat, s, Pl, X);
    }
}

} // namespace

void DrawPlanView(uint8_t Side, Sheet& Form, const TMendrit& Splice, double X, double Y)
{
    if (Side <= 1) PlanView(Side, {Form, false}, Splice, X, Y);
}

void FillPlanView(uint8_t Side, Sheet& Form, const TMendrit& Splice, double X, double Y)
{
    if (Side <= 1) PlanView(Side, {Form, true}, Splice, X, Y);
}

} // namespace mendrit
