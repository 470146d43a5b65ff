#include "SpliceScene.h"

#include <algorithm>

#include "DrawElement.h"
#include "DrawParts3D.h"
#include "SectionMembers3D.h"

using ui::draw3d::TDrawElement;
using ui::glview::TOpenGLForm;

namespace mendrit {

namespace {

void At(TDrawElement* E, double X, double Y, double Z) { E->SetPosition(X, Y, Z); }

void At(TDrawElement* E, double X, double Y, double Z, double AX, double AY, double AZ)
{
    E->SetPosition(X, Y, Z);
    E->SetRotation(AX, AY, AZ);
}

bool IsIOrChannel(const TProfile& P) { return P.Family == sfIH || P.Family == sfChannel; }

// One beam stub from X; a channel's web is centred on Y = 0 of the left beam (its back at
// tw0/2, the flanges towards -Y). Another family adds nothing.
void AddBeam(TOpenGLForm& Form, const TProfile& Beam, double X, double Tw0, double Length)
{
    TDrawElement* E = ui::draw3d::AddIOrChannelMember(Form, Beam, Length);
    if (!E) return;
    At(E, X, Beam.Family == sfChannel ? Tw0 / 2 : 0, 0);
}

// The geometry the steps share, from the left beam.
struct TFrame
{
    double H0, Tw0, S;
    double Zb, Zt; // web plate bottom and top edges
};

void AddBolt(TOpenGLForm& Form, const TBoltsGroup& G, double Grip, double X, double Y, double Z, double AX)
{
    const TBolt& B = *G.Bolt;
    TDrawElement* E = Form.AddBolt3D(B.Diameter, B.HeadHeight, B.WidthAcrossCorners, Grip, X, Y, Z);
    if (AX != 0) E->SetRotation(AX, 0, 0);
}

void AddWeld(TOpenGLForm& Form, double Throat, double Length, double X, double Y, double Z, double AX = 0,
             double AY = 0, double AZ = 0)
{
    TDrawElement* E = Form.AddWeld(Throat, Length);
    if (AX != 0 || AY != 0 || AZ != 0)
        At(E, X, Y, Z, AX, AY, AZ);
    else
        At(E, X, Y, Z);
}

// The web plate's half joined to member Side: its bolts (rows down from the plate's top edge,
// columns from its outer end, heads on the -Y plate) or its welds along both long edges and
// the outer end of each plate.
void AddWebHalf(TOpenGLForm& Form, const TMendrit& M, const TFrame& F, int Side)
{
    const TPlate& P = *M.WebPlate;
    const double Lw = P.Length, Hw = P.Height, Tw = P.Thickness;
    const double Lh = (Lw - F.S) / 2;
    const bool Two = !M.OneSidedWebPlate;
    const double Sign = Side == 0 ? -1 : 1;
    if (M.WebJoint[Side] == jtBolted)
    {
        const TBoltsGroup& G = *M.WebBolts[Side];
        const double Grip = (Two ? 2 * Tw : Tw) + F.Tw0;
        const double Y = -F.Tw0 / 2 - Tw - G.Bolt->HeadHeight;
        for (int i = 0; i < int(G.Rows); ++i)
            for (int j = 0; j < int(G.Cols); ++j)
                AddBolt(Form, G, Grip, Sign * (Lw / 2 - G.EdgeDistance - j * G.ColumnSpacing), Y,
                        F.Zt - G.EndDistance - i * G.RowSpacing, 90);
    }
    else if (M.WebJoint[Side] == jtWelded)
    {
        const double a = M.WebWelds[Side]->Throat;
        const double Xs = Side == 0 ? -Lw / 2 : F.S / 2; // where the edge welds start
        const double Ym = -F.Tw0 / 2, Yp = F.Tw0 / 2;
        AddWeld(Form, a, Lh, Xs, Ym, F.Zt);
        AddWeld(Form, a, Lh, Xs, Ym, F.Zb, 90, 0, 0);
        if (Side == 0)
            AddWeld(Form, a, Hw, -Lw / 2, Ym, F.Zb, 0, -90, 0);
        else
            AddWeld(Form, a, Hw, Lw / 2, Ym, F.Zt, 0, 90, 0);
        if (Two)
        {
            AddWeld(Form, a, Lh, Xs, Yp, F.Zt, -90, 0, 0);
            AddWeld(Form, a, Lh, Xs, Yp, F.Zb, -180, 0, 0);
            if (Side == 0)
                AddWeld(Form, a, Hw, -Lw / 2, Yp, F.Zb, 90, 180, 90);
            else
                AddWeld(Form, a, Hw, Lw / 2, Yp, F.Zb, -90, 90, -90);
        }
    }
}

// A flange plate's half joined to member Side. Bolts: rows along the beam from the plate's
// outer end; across, a channel has one line per column from the plate's lower edge, an I
// section two lines per column either side of the plate's centre line. The grip is that
// member's own flange and the plate. Welds: both long edges and the outer end.
void AddFlangeHalf(TOpenGLForm& Form, const TMendrit& M, const TFrame& F, bool Upper, int Side)
{
    const TPlate& P = Upper ? *M.UpperPlate : *M.LowerPlate;
    const uint8_t Joint = Upper ? M.UpperJoint[Side] : M.LowerJoint[Side];
    const TFlangePlateBand Band = FlangePlateBand(M, Upper);
    const double L = P.Length, W = Band.Width, T = P.Thickness;
    const double Yl = Band.Lower, Yu = Band.Lower + W;
    const TProfile& Beam = *M.Beams[Side];
    if (Joint == jtBolted)
    {
        const TBoltsGroup& G = Upper ? *M.UpperBolts[Side] : *M.LowerBolts[Side];
        const double k = G.Bolt->HeadHeight;
        const double Grip = (Upper ? Beam.FlangeThickness : Beam.FlangeThickness2) + T;
        const double Z = Upper ? F.H0 / 2 + T + k : -F.H0 / 2 - T - k;
        const double AX = Upper ? 0 : 180;
        const double Sign = Side == 0 ? -1 : 1;
        const double Yc = Yl + W / 2;
        for (int i = 0; i < int(G.Rows); ++i)
        {
            const double X = Sign * (L / 2 - G.EndDistance - i * G.RowSpacing);
            for (int j = 0; j < int(G.Cols); ++j)
            {
                if (Beam.Family == sfChannel)
                    AddBolt(Form, G, Grip, X, Yl + G.EdgeDistance + j * G.ColumnSpacing, Z, AX);
                else
                {
                    AddBolt(Form, G, Grip, X, Yc - G.EdgeDistance / 2 - j * G.ColumnSpacing, Z, AX);
                    AddBolt(Form, G, Grip, X, Yc + G.EdgeDistance / 2 + j * G.ColumnSpacing, Z, AX);
                }
            }
        }
    }
    else if (Joint == jtWelded)
    {
        const double a = (Upper ? M.UpperWelds[Side] : M.LowerWelds[Side])->Throat;
        const double Lh = (L - F.S) / 2;
        const double Xs = Side == 0 ? -L / 2 : F.S / 2;
        if (Upper)
        {
            const double Z = F.H0 / 2;
            AddWeld(Form, a, Lh, Xs, Yl, Z);
            AddWeld(Form, a, Lh, Xs, Yu, Z, -90, 0, 0);
            if (Side == 0)
                AddWeld(Form, a, W, -L / 2, Yu, Z, 0, 0, -90);
            else
                AddWeld(Form, a, W, L / 2, Yl, Z, 0, 0, 90);
        }
        else
        {
            const double Z = -F.H0 / 2;
            AddWeld(Form, a, Lh, Xs, Yl, Z, 90, 0, 0);
            AddWeld(Form, a, Lh, Xs, Yu, Z, 180, 0, 0);
            if (Side == 0)
                AddWeld(Form, a, W, -L / 2, Yu, Z, 0, -90, -90);
            else
                AddWeld(Form, a, W, L / 2, Yl, Z, 0, 90, 90);
        }
    }
}

} // namespace

double SpliceBeamLength(const TMendrit& M)
{
    double Lmax = M.WebPlate->Length;
    if (M.FlangePlates) Lmax = std::max({Lmax, M.UpperPlate->Length, M.LowerPlate->Length});
    return (Lmax - M.Gap) / 2 + 50;
}

TFlangePlateBand FlangePlateBand(const TMendrit& M, bool Upper)
{
    const TProfile& B0 = *M.Beams[0];
    TFlangePlateBand Band;
    Band.Width = (Upper ? M.UpperPlate : M.LowerPlate)->Height;
    if (B0.Family == sfChannel)
        Band.Lower = B0.WebThickness / 2 - B0.FlangeWidth + (Upper ? M.UpperPlateOffset : M.LowerPlateOffset);
    else
        Band.Lower = -Band.Width / 2;
    return Band;
}

void BuildSpliceModel(TOpenGLForm& Form, const TMendrit& M)
{
    const TProfile& B0 = *M.Beams[0];
    const TPlate& Web = *M.WebPlate;
    TFrame F;
    F.H0 = B0.Height;
    F.Tw0 = B0.WebThickness;
    F.S = M.Gap;
    F.Zb = F.H0 / 2 - Web.Height - M.WebPlateOffset;
    F.Zt = F.Zb + Web.Height;
    const double B = SpliceBeamLength(M);

    AddBeam(Form, B0, -B - F.S / 2, F.Tw0, B);
    AddBeam(Form, *M.Beams[1], F.S / 2, F.Tw0, B);

    At(Form.AddPlate(Web.Length, Web.Height, Web.Thickness), -Web.Length / 2, -(F.Tw0 + Web.Thickness) / 2, F.Zb);
    if (!M.OneSidedWebPlate)
        At(Form.AddPlate(Web.Length, Web.Height, Web.Thickness), -Web.Length / 2, F.Tw0 / 2 + Web.Thickness / 2, F.Zb);
    AddWebHalf(Form, M, F, 0);
    AddWebHalf(Form, M, F, 1);

    // A left beam of another family has no flanges the plates could lie on (the drawings show
    // none either).
    if (!M.FlangePlates || !IsIOrChannel(B0)) return;
    for (const bool Upper : {true, false})
    {
        const TPlate& P = Upper ? *M.UpperPlate : *M.LowerPlate;
        const TFlangePlateBand Band = FlangePlateBand(M, Upper);
        const double Z = (F.H0 + P.Thickness) / 2;
        At(Form.AddPlate(P.Length, P.Height, P.Thickness), -P.Length / 2, Band.Lower, Upper ? Z : -Z, -90, 0, 0);
    }
    AddFlangeHalf(Form, M, F, true, 0);
    AddFlangeHalf(Form, M, F, true, 1);
    AddFlangeHalf(Form, M, F, false, 0);
    AddFlangeHalf(Form, M, F, false, 1);
}

} // namespace mendrit
