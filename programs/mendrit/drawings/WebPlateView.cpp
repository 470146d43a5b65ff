// The web cover plate alone, seen from the side of the web: its outline, overall length and
// height, and each half by the joint of its beam: the bolts end-on with their chains and
// label, or the three weld strips with a fillet-weld leader.
#include "SpliceParts.h"

namespace mendrit {

namespace {

void WebPlateHalf(const TPass& P, const TMendrit& M, uint8_t Side, double X, double Y)
{
    const double L = M.WebPlate->Length, Hp = M.WebPlate->Height, s = M.Gap;
    const double yt = Y + Hp / 2, yb = Y - Hp / 2, xl = X - L / 2, xr = X + L / 2;
    // Towards the joint from the plate's end on this side.
    const double Dir = Side == 0 ? 1 : -1, End = Side == 0 ? xl : xr;
    if (Bolted(M.WebJoint[Side])) {
        const TBoltsGroup* G = M.WebBolts[Side].get();
        if (P.Fill || !HasBolts(G)) return;
        Sheet& F = P.Form;
        AddHorizontalChain(F, yt + 25, EdgeChain(Side, End, G->EdgeDistance, G->ColumnSpacing, ColsOf(*G)));
        AddVerticalChain(F, Side == 0 ? xl - 25 : xr + 37.5, RowChain(yt, *G, yb));
        for (int i = 0; i < RowsOf(*G); ++i)
            for (int j = 0; j < ColsOf(*G); ++j)
                AddBoltEnd(F, *G, End + Dir * (G->EdgeDistance + j * G->ColumnSpacing),
                           yt - G->EndDistance - i * G->RowSpacing);
        // From the lowest bolt of the first column down past the plate's lower edge.
        const double xa = End + Dir * G->EdgeDistance;
        F.AddLeaderWithText(Side, BoltLabel(*G->Bolt), xa, yt - G->EndDistance - (RowsOf(*G) - 1) * G->RowSpacing, xa,
                            yb - 50);
    } else {
        const double a = M.WebWelds[Side]->Throat;
        AddWeldStrips(P, Side, End, Side == 0 ? X - s / 2 : X + s / 2, yb, yt, a);
        // The middle of the top strip.
        if (!P.Fill) P.Form.AddLeaderFillet(Side, X - Dir * L / 4, Y + (Hp + a) / 2, a);
    }
}

void WebPlateView(const TPass& P, const TMendrit& M, double X, double Y)
{
    const double L = M.WebPlate->Length, Hp = M.WebPlate->Height;
    const double yt = Y + Hp / 2, yb = Y - Hp / 2, xl = X - L / 2, xr = X + L / 2;
    P.Rect(xl, xr, yt, yb, PlatesColor());
    if (!P.Fill) P.Form.AddDimension(xl, yt + 62.5, xr, yt + 62.5);
    WebPlateHalf(P, M, 0, X, Y);
    if (!P.Fill) P.Form.AddDimension(xr + 75, yt, xr + 75, yb);
    WebPlateHalf(P, M, 1, X, Y);
}

} // namespace

void DrawWebPlateView(Sheet& Form, const TMendrit& Splice, double X, double Y)
{
    WebPlateView({Form, false}, Splice, X, Y);
}

void FillWebPlateView(Sheet& Form, const TMendrit& Splice, double X, double Y)
{
    WebPlateView({Form, true}, Splice, X, Y);
}

} // namespace mendrit
