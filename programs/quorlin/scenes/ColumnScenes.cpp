#include "ColumnScenes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "DrawElement.h"
#include "SectionLabel3D.h"
#include "DrawParts3D.h"
#include "DrawProfile3D.h"
#include "DrawSections3D.h"
#include "DrawText3D.h"
#include "SectionMembers3D.h"

using ui::draw3d::AddIMember;
using ui::draw3d::AddTMember;
using ui::draw3d::SectionLabel;
using ui::draw3d::TDrawElement;
using ui::glview::TOpenGLForm;

namespace quorlin {

namespace {

const double Sqrt2 = std::sqrt(2.0);

void At(TDrawElement* E, double X, double Y, double Z) { E->SetPosition(X, Y, Z); }

void At(TDrawElement* E, double X, double Y, double Z, double AX, double AY, double AZ)
{
    E->SetPosition(X, Y, Z);
    E->SetRotation(AX, AY, AZ);
}

bool HasPlates(uint8_t Type) { return Type == 0 || Type == 10; }
bool HasAngles(uint8_t Type) { return Type == 1 || Type == 11; }
bool HasCoverPlates(uint8_t Type) { return Type == 10 || Type == 11; }

// The beam from Xb along +x; a beam of a family without a member here adds nothing.
void AddBeam(TOpenGLForm& Form, const TProfile& B, double Xb, double Length)
{
    switch (B.Family)
    {
    case sfIH:
        At(AddIMember(Form, B, Length), Xb, 0, 0);
        break;
    case sfChannel:
    {
        TDrawElement* E = ui::draw3d::AddCMember(Form, B, Length);
        // The back of the web on y = Twb/2, so the web is centred on the beam plane.
        At(E, Xb, B.WebThickness / 2, 0);
        break;
    }
    case sfT:
    {
        TDrawElement* E = AddTMember(Form, B, Length);
        // Turned over: the flange on top, its upper face at the beam top.
        At(E, Xb, 0, B.Height / 2, 180, 0, 0);
        break;
    }
    default:
        break;
    }
}

void AddBeamLabel(TOpenGLForm& Form, TProfile& B, double Xb, double Length)
{
    At(Form.AddText3D(SectionLabel(B)), Xb + Length - 3, -B.FlangeWidth / 2 + 3, B.Height / 2 + 0.2, 0, 0, 90);
}

// One bolt per row i and column j (rows outer), at the origin Origin(i, j) turned by the
// given angles; a group without rows or columns adds none.
template <class TOrigin>
void AddBoltGrid(TOpenGLForm& Form, const TBoltsGroup& G, double Grip, TOrigin Origin, double AX, double AY,
                 double AZ)
{
    const TBolt& B = *G.Bolt;
    for (int i = 0; i < int(G.Rows); ++i)
        for (int j = 0; j < int(G.Cols); ++j)
            Origin(i, j, [&](double X, double Y, double Z) {
                Form.AddBolt3D(B.Diameter, B.HeadHeight, B.WidthAcrossCorners, Grip, X, Y, Z)
                    ->SetRotation(AX, AY, AZ);
            });
}

// The column-web stiffeners at the mid-planes of the cover plates, between the flanges of an
// I column (a hollow column has no web to stiffen, as in the 2D views).
void AddWebStiffeners(TOpenGLForm& Form, const TBeamToGirderColumn& C)
{
    const TProfile& S = *C.Support;
    if (C.WebReinforcement != 1 || S.Family != sfIH)
        return;
    const double Hb = C.Beam->Height;
    const double Zu = (Hb + C.UpperCoverPlate->Thickness) / 2;
    const double Zl = -(Hb + C.LowerCoverPlate->Thickness) / 2;
    const double Snip = S.RootRadius + 5; // clears the root fillet
    const double Xs = -S.Height / 2 + S.FlangeThickness;
    auto Pair = [&](const TPlate& P, double Z) {
        At(Form.AddStiffener(P.Length, P.Height, P.Thickness, Snip), Xs, -S.WebThickness / 2, Z, -90, 90, 0);
        At(Form.AddStiffener(P.Length, P.Height, P.Thickness, Snip), Xs, S.WebThickness / 2, Z, 90, 90, 0);
    };
    if (C.UpperWebStiffener)
        Pair(*C.UpperWebStiffenerPlate, Zu);
    if (C.LowerWebStiffener)
        Pair(*C.LowerWebStiffenerPlate, Zl);
}

// The cover plates on the beam flanges against the support face at X0, their welds to the
// support and their bolts or welds to the flanges. UpperOuterFilletLength is the length of the
// upper plate's outer fillet weld to the support (Hu + 1 on a flange, Hu on a web).
void AddCoverPlates(TOpenGLForm& Form, const TBeamToGirderColumn& C, double X0, double UpperOuterFilletLength)
{
    const TProfile& B = *C.Beam;
    const double Hb = B.Height;
    const double Xb = X0 + C.Gap;
    const TPlate& U = *C.UpperCoverPlate;
    const TPlate& L = *C.LowerCoverPlate;
    const double Lu = U.Length, Hu = U.Height, Tu = U.Thickness;
    const double Ll = L.Length, Hl = L.Height, Tl = L.Thickness;
    const double Zu = (Hb + Tu) / 2;
    const double Zl = -(Hb + Tl) / 2;
    const double Xu = X0 + Lu;
    const double Xl = X0 + Ll;

    At(Form.AddPlate(Lu, Hu, Tu), X0, -Hu / 2, Zu, -90, 0, 0);
    At(Form.AddPlate(Ll, Hl, Tl), X0, -Hl / 2, Zl, -90, 0, 0);

    // Upper plate to the support.
    {
        const TFilletWeld& W = *C.UpperCoverSupportWeld;
        const double a = W.Throat;
        if (W.Kind == 0)
        {
            At(Form.AddWeld(a, UpperOuterFilletLength), X0, -Hu / 2, Hb / 2 + Tu, 0, 0, 90);
            At(Form.AddWeld(a, Hu), X0, -Hu / 2, Hb / 2, 0, 90, 90);
        }
        else if (W.Kind == 1)
        {
            // A butt weld: two small triangles, 0.5 mm off both plate faces.
            At(Form.AddWeld(Sqrt2 * a / 2, Hu + 1), X0, -Hu / 2 - 0.5, Hb / 2 - 0.5, 0, 0, 90);
            At(Form.AddWeld(Sqrt2 * a / 2, Hu + 1), X0, -Hu / 2 - 0.5, Hb / 2 + Tu + 0.5, 0, 90, 90);
        }
    }
    // Upper plate to the top flange.
    if (!C.UpperCoverWelded)
    {
        const TBoltsGroup& G = *C.UpperCoverBolts;
        AddBoltGrid(
            Form, G, B.FlangeThickness + Tu,
            [&](int i, int j, auto Add) {
                const double X = Xu - (i * G.RowSpacing + G.EndDistance);
                const double Y = G.EdgeDistance / 2 + j * G.ColumnSpacing;
                Add(X, -Y, Hb / 2 + Tu + G.Bolt->HeadHeight);
                Add(X, Y, Hb / 2 + Tu + G.Bolt->HeadHeight);
            },
            0, 0, 0);
    }
    else
    {
        const double a = C.UpperCoverBeamWeld->Throat;
        At(Form.AddWeld(a, Lu - C.Gap), Xb, -Hu / 2, Hb / 2);
        At(Form.AddWeld(a, Lu - C.Gap), Xb, Hu / 2, Hb / 2, -90, 0, 0);
        At(Form.AddWeld(a, Hu), Xu, -Hu / 2, Hb / 2, 0, 0, 90);
    }

    // Lower plate to the support.
    {
        const TFilletWeld& W = *C.LowerCoverSupportWeld;
        const double a = W.Throat;
        if (W.Kind == 0)
        {
            At(Form.AddWeld(a, Hl), X0, -Hl / 2, -Hb / 2, 0, 0, 90);
            At(Form.AddWeld(a, Hl), X0, -Hl / 2, -Hb / 2 - Tl, 0, 90, 90);
        }
        else if (W.Kind == 1)
        {
            At(Form.AddWeld(Sqrt2 * a / 2, Hl + 1), X0, -Hl / 2 - 0.5, -Hb / 2 - Tl - 0.5, 0, 0, 90);
            At(Form.AddWeld(Sqrt2 * a / 2, Hl + 1), X0, -Hl / 2 - 0.5, -Hb / 2 + 0.5, 0, 90, 90);
        }
    }
    // Lower plate to the bottom flange: heads below, the grip through the bottom flange.
    if (!C.LowerCoverWelded)
    {
        const TBoltsGroup& G = *C.LowerCoverBolts;
        AddBoltGrid(
            Form, G, B.FlangeThickness2 + Tl,
            [&](int i, int j, auto Add) {
                const double X = Xl - (i * G.RowSpacing + G.EndDistance);
                const double Y = G.EdgeDistance / 2 + j * G.ColumnSpacing;
                Add(X, -Y, -Hb / 2 - Tl - G.Bolt->HeadHeight);
                Add(X, Y, -Hb / 2 - Tl - G.Bolt->HeadHeight);
            },
            180, 0, 0);
    }
    else
    {
        const double a = C.LowerCoverBeamWeld->Throat;
        At(Form.AddWeld(a, Ll - C.Gap), Xb, -Hl / 2, -Hb / 2, 90, 0, 0);
        At(Form.AddWeld(a, Ll - C.Gap), Xb, Hl / 2, -Hb / 2, 180, 0, 0);
        At(Form.AddWeld(a, Hl), Xl, -Hl / 2, -Hb / 2, 0, 90, 90);
    }
}

// Fin plates or web angles, then (types 10, 11) the stiffeners and the cover plates: what both
// scenes share once the support face X0 and the clamped support thickness are known.
void AddConnectingParts(TOpenGLForm& Form, const TBeamToGirderColumn& C, double X0, double SupportThickness,
                        bool WithStiffeners, double UpperOuterFilletLength)
{
    const double Hb = C.Beam->Height;
    if (HasPlates(C.ConnectionType))
        AddFinPlateStep(Form, C, X0, Hb / 2 - C.PlateOffset);
    if (HasAngles(C.ConnectionType))
        AddWebAngleStep(Form, C, X0, Hb / 2 - C.AngleOffset, SupportThickness);
    if (HasCoverPlates(C.ConnectionType))
    {
        if (WithStiffeners)
            AddWebStiffeners(Form, C);
        AddCoverPlates(Form, C, X0, UpperOuterFilletLength);
    }
}

} // namespace

TSceneLengths SceneLengths(const TBeamToGirderColumn& C)
{
    TSceneLengths L;
    const double S = C.Gap;
    if (HasPlates(C.ConnectionType))
    {
        const double Lp = C.Plate->Length;
        L.Beam = Lp >= S ? Lp + 50 : 50;
    }
    else if (HasAngles(C.ConnectionType) && (C.AngleArm == 0 || C.AngleArm == 1))
    {
        const double Lm = C.AngleArm == 0 ? C.Angle->FlangeWidth : C.Angle->Height;
        L.Beam = Lm >= S ? Lm + 50 : 50;
    }
    L.Column = C.Beam->Height + 100;
    if (HasCoverPlates(C.ConnectionType))
    {
        L.Beam = std::max(L.Beam, std::max(C.UpperCoverPlate->Length, C.LowerCoverPlate->Length) + 50);
        L.Column += C.UpperCoverPlate->Thickness + C.LowerCoverPlate->Thickness;
        // A fillet support weld stands out by its leg beyond the plate.
        if (C.UpperCoverSupportWeld->Kind == 0)
            L.Column += Sqrt2 * C.UpperCoverSupportWeld->Throat;
        if (C.LowerCoverSupportWeld->Kind == 0)
            L.Column += Sqrt2 * C.LowerCoverSupportWeld->Throat;
    }
    return L;
}

void AddFinPlateStep(TOpenGLForm& Form, const TBeamToGirderColumn& C, double X0, double Zt)
{
    const double Twb = C.Beam->WebThickness;
    const TPlate& P = *C.Plate;
    const double Lp = P.Length, Hp = P.Height, Tp = P.Thickness;
    const double Zp = Zt - Hp;
    const double Yo = (Twb + Tp) / 2;
    const double Xb = X0 + C.Gap;
    const bool Two = !C.SinglePlate;

    At(Form.AddPlate(Lp, Hp, Tp), X0, -Yo, Zp);
    if (Two)
        At(Form.AddPlate(Lp, Hp, Tp), X0, Yo, Zp);

    // To the support: W1 and W3 run down from the top edge, W2 and W4 up from the bottom.
    const TFilletWeld& Ws = *C.PlateSupportWeld;
    const double a = Ws.Throat;
    if (Ws.Kind == 0)
    {
        At(Form.AddWeld(a, Hp), X0, -Twb / 2 - Tp, Zt, 0, 90, 0);
        if (Two)
            At(Form.AddWeld(a, Hp), X0, Twb / 2 + Tp, Zp, -90, 90, -90);
        if (Two && !C.OnlyExternalWelds)
            At(Form.AddWeld(a, Hp), X0, Twb / 2, Zt, 0, 90, 0);
        if (!C.OnlyExternalWelds)
            At(Form.AddWeld(a, Hp), X0, -Twb / 2, Zp, -90, 90, -90);
    }
    else if (Ws.Kind == 1)
    {
        // A butt weld: small triangles on both faces of each plate, 0.5 mm off it.
        const double T = Sqrt2 * a / 2;
        At(Form.AddWeld(T, Hp + 1), X0, -Twb / 2 + 0.5, Zt + 0.5, 0, 90, 0);
        At(Form.AddWeld(T, Hp + 1), X0, -Twb / 2 - Tp - 0.5, Zp - 0.5, -90, 90, -90);
        if (Two)
        {
            At(Form.AddWeld(T, Hp + 1), X0, Twb / 2 + Tp + 0.5, Zt + 0.5, 0, 90, 0);
            At(Form.AddWeld(T, Hp + 1), X0, Twb / 2 - 0.5, Zp - 0.5, -90, 90, -90);
        }
    }

    // To the beam web.
    if (!C.PlateWelded)
    {
        const TBoltsGroup& G = *C.PlateBolts;
        const double Grip = Twb + (Two ? 2 : 1) * Tp;
        AddBoltGrid(
            Form, G, Grip,
            [&](int i, int j, auto Add) {
                Add(X0 + Lp - G.EdgeDistance - j * G.ColumnSpacing, -Twb / 2 - Tp - G.Bolt->HeadHeight,
                    Zt - G.EndDistance - i * G.RowSpacing);
            },
            90, 0, 0);
    }
    else
    {
        const double Aw = C.PlateBeamWeld->Throat;
        const double Lw = Lp - C.Gap;
        At(Form.AddWeld(Aw, Lw), Xb, -Twb / 2, Zt);
        At(Form.AddWeld(Aw, Lw), Xb, -Twb / 2, Zp, 90, 0, 0);
        At(Form.AddWeld(Aw, Hp), X0 + Lp, -Twb / 2, Zt, 0, 90, 0);
        if (Two)
        {
            At(Form.AddWeld(Aw, Lw), Xb, Twb / 2, Zt, -90, 0, 0);
            At(Form.AddWeld(Aw, Lw), Xb, Twb / 2, Zp, -180, 0, 0);
            At(Form.AddWeld(Aw, Hp), X0 + Lp, Twb / 2, Zp, -90, 90, -90);
        }
    }
}

void AddWebAngleStep(TOpenGLForm& Form, const TBeamToGirderColumn& C, double X0, double Za, double SupportThickness)
{
    // Which leg lies on the support decides every placement: no other choice draws.
    if (C.AngleArm != 0 && C.AngleArm != 1)
        return;
    const bool Arm0 = C.AngleArm == 0;
    const double Twb = C.Beam->WebThickness;
    const TProfile& A = *C.Angle;
    const double Ha = A.Height, Ba = A.FlangeWidth, Twa = A.WebThickness;
    const double La = C.AngleLength;
    const double Zb = Za - La;
    const double Ls = Arm0 ? Ha : Ba; // on the support
    const double Lm = Arm0 ? Ba : Ha; // on the beam web
    const double Xb = X0 + C.Gap;
    const bool Two = !C.SingleAngle;

    // The angles take the plate colours of the view, not the member colours.
    const int32_t Fill = Form.Colors.PlatesColor;
    const int32_t Edge = Form.Colors.PlatesBorderColor;
    auto AddAngle = [&](double X, double Y, double Z, double AX, double AY, double AZ) {
        TDrawElement* E = Form.AddLRolled(Ha, Twa, Ba, A.FlangeThickness, A.RootRadius, A.ToeRadius, La);
        E->SetColor(Fill & 0xFF, (Fill >> 8) & 0xFF, (Fill >> 16) & 0xFF);
        E->SetBorderColor(Edge & 0xFF, (Edge >> 8) & 0xFF, (Edge >> 16) & 0xFF);
        At(E, X, Y, Z, AX, AY, AZ);
    };
    if (Arm0)
        AddAngle(X0, -Twb / 2, Zb, 90, 0, 90);
    else
        AddAngle(X0, -Twb / 2, Za, 0, 90, 0);
    if (Two)
    {
        if (Arm0)
            AddAngle(X0, Twb / 2, Za, -90, 0, 90);
        else
            AddAngle(X0, Twb / 2, Zb, 90, 90, 90);
    }

    // To the support: bolts through the leg and the support, pointing towards -x.
    if (!C.AngleSupportWelded)
    {
        const TBoltsGroup& G = *C.AngleSupportBolts;
        AddBoltGrid(
            Form, G, SupportThickness + Twa,
            [&](int i, int j, auto Add) {
                const double Y = Twb / 2 + Ls - G.EdgeDistance - j * G.ColumnSpacing;
                const double Z = Za - G.EndDistance - i * G.RowSpacing;
                Add(X0 + Twa + G.Bolt->HeadHeight, -Y, Z);
                if (Two)
                    Add(X0 + Twa + G.Bolt->HeadHeight, Y, Z);
            },
            0, 90, 0);
    }
    else
    {
        const double a = C.AngleSupportWeld->Throat;
        At(Form.AddWeld(a, Ls), X0, -Twb / 2 - Ls, Za, 0, 0, 90);
        At(Form.AddWeld(a, Ls), X0, -Twb / 2 - Ls, Zb, 0, 90, 90);
        At(Form.AddWeld(a, La), X0, -Twb / 2 - Ls, Za, 0, 90, 0);
        if (Two)
        {
            At(Form.AddWeld(a, Ls), X0, Twb / 2, Za, 0, 0, 90);
            At(Form.AddWeld(a, Ls), X0, Twb / 2, Zb, 0, 90, 90);
            At(Form.AddWeld(a, La), X0, Twb / 2 + Ls, Zb, -90, 90, -90);
        }
    }

    // To the beam web: one bolt through both angles and the web.
    if (!C.AngleBeamWelded)
    {
        const TBoltsGroup& G = *C.AngleBeamBolts;
        const double Grip = Twb + (Two ? 2 : 1) * Twa;
        AddBoltGrid(
            Form, G, Grip,
            [&](int i, int j, auto Add) {
                Add(X0 + Lm - G.EdgeDistance - j * G.ColumnSpacing, -Twb / 2 - Twa - G.Bolt->HeadHeight,
                    Za - G.EndDistance - i * G.RowSpacing);
            },
            90, 0, 0);
    }
    else
    {
        const double a = C.AngleBeamWeld->Throat;
        const double Lw = Lm - C.Gap;
        At(Form.AddWeld(a, Lw), Xb, -Twb / 2, Za);
        At(Form.AddWeld(a, Lw), Xb, -Twb / 2, Zb, 90, 0, 0);
        At(Form.AddWeld(a, La), X0 + Lm, -Twb / 2, Za, 0, 90, 0);
        if (Two)
        {
            At(Form.AddWeld(a, Lw), Xb, Twb / 2, Za, -90, 0, 0);
            At(Form.AddWeld(a, Lw), Xb, Twb / 2, Zb, -180, 0, 0);
            At(Form.AddWeld(a, La), X0 + Lm, Twb / 2, Zb, -90, 90, -90);
        }
    }
}

void BuildFlangeModel(TOpenGLForm& Form, const TBeamToGirderColumn& C)
{
    TProfile& S = *C.Support;
    TProfile& B = *C.Beam;
    const TSceneLengths L = SceneLengths(C);
    const double X0 = S.Height / 2;
    const double Xb = X0 + C.Gap;

    // The column stands on the z axis, its section height along x.
    TDrawElement* Column = nullptr;
    switch (S.Family)
    {
    case sfIH:
        Column = AddIMember(Form, S, L.Column);
        break;
    case sfRectangularTube:
        Column = S.IsRolled() ? static_cast<TDrawElement*>(Form.AddRRolled(S.Height, S.WebThickness, S.FlangeWidth,
                                                                           S.FlangeThickness, S.RootRadius,
                                                                           S.ToeRadius, L.Column))
                              : Form.AddRWelded(S.Height, S.WebThickness, S.FlangeWidth, S.FlangeThickness, L.Column);
        break;
    case sfRoundTube:
        Column = Form.AddTube(S.Height, S.WebThickness, L.Column);
        break;
    default:
        // No column solid for the other families; the joint is drawn all the same.
        break;
    }
    if (Column)
        At(Column, 0, 0, L.Column / 2, 0, 90, 0);
    At(Form.AddText3D(SectionLabel(S)), X0 + 0.2, -S.FlangeWidth / 2 + 3, -L.Column / 2 + 3, 0, 90, 90);

    AddBeam(Form, B, Xb, L.Beam);
    AddBeamLabel(Form, B, Xb, L.Beam);

    AddConnectingParts(Form, C, X0, S.FlangeThickness, true, C.UpperCoverPlate->Height + 1);
}

void BuildWebModel(TOpenGLForm& Form, const TBeamToGirderColumn& C)
{
    TProfile& S = *C.Support;
    TProfile& B = *C.Beam;
    const TSceneLengths L = SceneLengths(C);
    const double X0 = S.WebThickness / 2;
    const double Xb = X0 + C.Gap;

    // Always by the I rule, turned so that its web faces the beam: section height along y,
    // width along x, rising from -Lc/2.
    At(AddIMember(Form, S, L.Column), 0, 0, -L.Column / 2, 90, 0, 90);
    At(Form.AddText3D(SectionLabel(S)), -S.FlangeWidth / 2 + 3, -S.Height / 2 - 0.2, -L.Column / 2 + 3, 90, 0, 0);

    AddBeam(Form, B, Xb, L.Beam);
    AddBeamLabel(Form, B, Xb, L.Beam);

    // Both fillet welds of the upper cover plate to the web are Hu long.
    AddConnectingParts(Form, C, X0, S.WebThickness, false, C.UpperCoverPlate->Height);
}

bool BuildColumnModel(TOpenGLForm& Form, const TBeamToGirderColumn& Connection)
{
    switch (Connection.SupportPosition)
    {
    case spColumnFlange:
        BuildFlangeModel(Form, Connection);
        return true;
    case spColumnWeb:
        BuildWebModel(Form, Connection);
        return true;
    default:
        return false;
    }
}

} // namespace quorlin
