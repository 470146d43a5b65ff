// The end sections: each beam's cross-section at the joint with the web cover plates on its
// web, the flange plates on its flanges and the bolts of its side seen side-on. The plates
// are placed by the left beam's height, web and family on both sections, so the right
// section shows them where they sit on the left beam; the flange bolts take the flange of
// the section drawn. Welded plates show no weld marks here.
#include "SpliceParts.h"

namespace mendrit {

namespace {

// The section B with its lower-left corner at (X - b/2, Y - h/2); returns the web
// line: the centre of an I section's web is X, a channel's lies toward +x (its toes point to
// -x). A section of any other family is not drawn and keeps X.
double Section(const TPass& P, const TProfile& B, double X, double Y)
{
    const double x = X - B.FlangeWidth / 2, y = Y - B.Height / 2;
    switch (B.Family) {
    case sfIH:
        ui::draw2d::ISection(P, MemberColor(), ui::draw2d::IsTaperedSeries(B), x, y, B.Height, B.FlangeWidth,
                             B.FlangeThickness, B.FlangeThickness, B.WebThickness, B.RootRadius, B.ToeRadius);
        return X;
    case sfChannel:
        ui::draw2d::ChannelSection(P, MemberColor(), false, x, y, B.Height, B.FlangeWidth, B.FlangeThickness,
                                   B.WebThickness, B.RootRadius, B.ToeRadius);
        return X + (B.FlangeWidth - B.WebThickness) / 2;
    default:
        return X;
    }
}

void SideView(uint8_t Side, const TPass& P, const TMendrit& M, double X, double Y)
{
    const TProfile &B = Beam(M, Side), &B0 = Beam(M, 0);
    const double h0 = B0.Height, tw0 = B0.WebThickness;
    const TPlate &Pw = *M.WebPlate, &Pu = *M.UpperPlate, &Pd = *M.LowerPlate;
    const double tpw = Pw.Thickness;

    const double xw = Section(P, B, X, Y);

    const double yt = Y + h0 / 2 - M.WebPlateOffset, yb = yt - Pw.Height;
    P.Rect(xw - tw0 / 2 - tpw, xw - tw0 / 2, yt, yb, PlatesColor());
    if (!M.OneSidedWebPlate) P.Rect(xw + tw0 / 2, xw + tw0 / 2 + tpw, yt, yb, PlatesColor());

    const TBoltsGroup* G = M.WebBolts[Side].get();
    if (!P.Fill && Bolted(M.WebJoint[Side]) && HasBolts(G)) {
        // The head on the +x side: on the bare web with one plate, on the +x plate with two.
        const double x = M.OneSidedWebPlate ? xw + tw0 / 2 : xw + tw0 / 2 + tpw;
        const double Grip = M.OneSidedWebPlate ? tpw + tw0 : 2 * tpw + tw0;
        for (int i = 0; i < RowsOf(*G); ++i)
            AddSideBolt(P.Form, *G, 0, x, yt - G->EndDistance - i * G->RowSpacing, Grip);
    }

    if (!M.FlangePlates || (B0.Family != sfIH && B0.Family != sfChannel)) return;
    const double Top = Y + h0 / 2, Bottom = Y - h0 / 2;
    // The flange tips on -x of the section drawn, where a channel's plates are measured from.
    const double x0 = xw + B.WebThickness / 2 - B.FlangeWidth;
    const auto Across = [&](const TPlate& Plate, double Offset, double& X1, double& X2) {
        if (B0.Family == sfIH) {
            X1 = xw - Plate.Height / 2;
            X2 = xw + Plate.Height / 2;
        } else {
            X1 = x0 + Offset;
            X2 = x0 + Offset + Plate.Height;
        }
    };
    double U1, U2, D1, D2;
    Across(Pu, M.UpperPlateOffset, U1, U2);
    Across(Pd, M.LowerPlateOffset, D1, D2);
    P.Rect(U1, U2, Top, Top + Pu.Thickness, PlatesColor());
    P.Rect(D1, D2, Bottom - Pd.Thickness, Bottom, PlatesColor());
    if (P.Fill) return;

    const auto Bolts = [&](uint8_t Joint, const TBoltsGroup* F, double Offset, double Face, uint8_t Orientation,
                           double Grip) {
        if (!Bolted(Joint) || !HasBolts(F)) return;
        for (int j = 0; j < ColsOf(*F); ++j) {
            const double d = F->EdgeDistance, a3 = F->ColumnSpacing;
            if (B0.Family == sfIH) {
                AddSideBolt(P.Form, *F, Orientation, xw - d / 2 - j * a3, Face, Grip);
                AddSideBolt(P.Form, *F, Orientation, xw + d / 2 + j * a3, Face, Grip);
            } else
                AddSideBolt(P.Form, *F, Orientation, x0 + Offset + d + j * a3, Face, Grip);
        }
    };
    Bolts(M.UpperJoint[Side], M.UpperBolts[Side].get(), M.UpperPlateOffset, Top + Pu.Thickness, 1,
          B.FlangeThickness + Pu.Thickness);
    Bolts(M.LowerJoint[Side], M.LowerBolts[Side].get(), M.LowerPlateOffset, Bottom - Pd.Thickness, 2,
          B.FlangeThickness + Pd.Thickness);
}

} // namespace

void DrawSideView(uint8_t Side, Sheet& Form, const TMendrit& Splice, double X, double Y)
{
    if (Side <= 1) SideView(Side, {Form, false}, Splice, X, Y);
}

void FillSideView(uint8_t Side, Sheet& Form, const TMendrit& Splice, double X, double Y)
{
    if (Side <= 1) SideView(Side, {Form, true}, Splice, X, Y);
}

} // namespace mendrit
