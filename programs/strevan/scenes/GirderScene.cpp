#include "GirderScene.h"

#include <algorithm>
#include <string>

#include "AngleProfiles3D.h"
#include "ColumnScenes.h"
#include "DrawElement.h"
#include "DrawParts3D.h"
#include "DrawProfile3D.h"
#include "DrawSections3D.h"
#include "DrawText3D.h"
#include "GirderPieces3D.h"
#include "SectionLabel3D.h"

using ui::draw3d::SectionLabel;
using ui::draw3d::TDrawElement;
using ui::draw3d::TDrawProfile3D;
using ui::glview::TOpenGLForm;

namespace strevan {

namespace {

TNotchCut NotchOf(const TBeamToGirderColumn& C) { return strevan::NotchOf(*C.Notch); }

// The beam from its end Xb: the notch pieces, the full-depth piece beside a stiffener and the
// main member. The pieces beside the stiffener are half sections over the -y half of the
// flanges (the stiffener stands on the +y side of the web); the notched ones among them end
// with the notch, the full-depth one fills the rest of the stiffener's reach.
void AddBeam(TOpenGLForm& Form, const TBeamToGirderColumn& C, double Xb, double ZTop, double Lb)
{
    const TProfile& B = *C.Beam;
    const uint8_t Family = B.Family;
    if (Family != sfIH && Family != sfChannel && Family != sfT)
        return;
    const TBeamPieces Piece(Form, B);
    const double Hb = B.Height, Twb = B.WebThickness, Bb = B.FlangeWidth, Tfb = B.FlangeThickness,
                 Tfbb = B.FlangeThickness2;
    const TNotchCut N = NotchOf(C);
    const double Ct = N.Top, Cb = N.Bottom, Cl = N.Length;
    const double Hw = Hb - Ct - Cb;
    const double Zc = ZTop - Hb / 2 - (Ct - Cb) / 2;
    const bool BesideStiffener = C.ConnectionType == 2;
    const double Lst = BesideStiffener ? C.Stiffener->Length - C.Gap : 0;
    const double Lq = std::max(Cl, Lst);
    const double Half = (Bb + Twb) / 2;
    // The notched part of the stiffener's reach, and the notched length beyond it.
    const double Side = std::min(Cl, Lst);
    const bool Beyond = Cl > Lst;
    const double Lf = Cl - Lst;

    if (N.Exists())
    {
        const bool TopThrough = Ct >= Tfb;
        const bool BottomThrough = Cb >= Tfbb;
        if (NotchLeavesWebStrip(B, N))
            AddNotchedPiece(Form, B, N, Xb, ZTop, Cl);
        else if (Family == sfChannel) // one piece over the whole notch, the stiffener clear of its flanges
        {
            if (TopThrough)
                At(Piece.Angle(Hw, Bb, Tfbb - Cb, Cl), Xb, Twb / 2, ZTop - Hb + Cb);
            else if (BottomThrough)
                At(Piece.HangingAngle(Hw, Bb, Tfb - Ct, Cl), Xb + Cl, Twb / 2, ZTop - Ct, 0, 180, 0);
            else
                At(Piece.Channel(Hw, Bb, Tfb - Ct, Tfbb - Cb, Cl), Xb, Twb / 2, Zc);
        }
        else
        {
            // Beside the stiffener the half section over the -y flange halves, then the piece
            // of the whole section beyond it.
            if (BesideStiffener)
            {
                if (Family == sfT || BottomThrough)
                    At(Piece.HangingAngle(Hw, Half, Tfb - Ct, Side), Xb + Side, Twb / 2, ZTop - Ct, 0, 180, 0);
                else if (TopThrough)
                    At(Piece.Angle(Hw, Half, Tfbb - Cb, Side), Xb, Twb / 2, ZTop - Hb + Cb);
                else
                    At(Piece.Channel(Hw, Half, Tfb - Ct, Tfbb - Cb, Side), Xb, Twb / 2, Zc);
            }
            if (Beyond)
                AddNotchedPiece(Form, B, N, Xb + Lst, ZTop, Lf);
        }
    }

    // Beside the stiffener past the notch, the whole depth (with no notch, the whole reach).
    if (BesideStiffener && Lst > Cl)
    {
        if (Family == sfIH)
            At(Piece.Channel(Hb, Half, Tfb, Tfbb, Lst - Cl), Xb + Cl, Twb / 2, ZTop - Hb / 2);
        else if (Family == sfT)
            At(Piece.HangingAngle(Hb, Half, Tfb, Lst - Cl), Xb + Lst, Twb / 2, ZTop, 0, 180, 0);
    }

    TDrawElement* Main;
    if (Family == sfChannel)
    {
        Main = Piece.Channel(Hb, Bb, Tfb, Tfbb, Lb - Cl);
        At(Main, Xb + Cl, Twb / 2, ZTop - Hb / 2);
    }
    else
        Main = AddBeamMember(Form, B, Xb + Lq, ZTop, Lb - Lq);
    // No edge loop where the main member meets the notch pieces (a welded I draws it anyway).
    if (N.Exists())
        static_cast<TDrawProfile3D*>(Main)->ShowNearOutline = false;
}

// The girder stiffener on the bottom flange against the +y face of the beam web, and its
// bolts or welds to the web, from the beam's (notched) top edge.
void AddStiffenerStep(TOpenGLForm& Form, const TBeamToGirderColumn& C, double Xw, double ZTop)
{
    const TProfile& G = *C.Support;
    const TProfile& B = *C.Beam;
    const TStiff& S = *C.Stiffener;
    const double Twb = B.WebThickness, Ts = S.Thickness;
    const double Xb = Xw + C.Gap;
    At(Form.AddStiffener(S.Length, S.Height, Ts, S.Snip4), Xw, (Twb + Ts) / 2, -G.Height / 2 + G.FlangeThickness2);

    const TNotchCut N = NotchOf(C);
    const double Zr = N.Exists() ? ZTop - N.Top : ZTop;
    // The web's depth at the stiffener: the notched depth when the beam is notched.
    const double Depth = N.Exists() ? B.Height - N.Top - N.Bottom : B.Height;
    if (!C.StiffenerWelded)
    {
        const TBoltsGroup& Gr = *C.StiffenerBolts;
        const TBolt& Bolt = *Gr.Bolt;
        for (int i = 0; i < int(Gr.Rows); ++i)
            for (int j = 0; j < int(Gr.Cols); ++j)
                Form.AddBolt3D(Bolt.Diameter, Bolt.HeadHeight, Bolt.WidthAcrossCorners, Twb + Ts,
                               Xb + Gr.EdgeDistance + j * Gr.ColumnSpacing, -Twb / 2 - Bolt.HeadHeight,
                               Zr - Gr.EndDistance - i * Gr.RowSpacing)
                    ->SetRotation(90, 0, 0);
    }
    else
    {
        const double a = C.StiffenerWeld->Throat;
        const double Lw = S.Length - C.Gap;
        At(Form.AddWeld(a, Lw), Xb, Twb / 2, Zr);
        At(Form.AddWeld(a, Lw), Xb, Twb / 2, Zr - Depth, 90, 0, 0);
        At(Form.AddWeld(a, Depth), Xb, Twb / 2, Zr - Depth, 0, -90, 0);
    }
}

} // namespace

double GirderWebFace(const TBeamToGirderColumn& C) { return GirderWebFace(*C.Support, C.ChannelPosition); }

TGirderSceneLengths GirderSceneLengths(const TBeamToGirderColumn& C)
{
    const TProfile& G = *C.Support;
    const TProfile& B = *C.Beam;
    const TProfile& A = *C.Angle;
    const double Bg = G.FlangeWidth, Twg = G.WebThickness, Bb = B.FlangeWidth, Twb = B.WebThickness;
    const double S = C.Gap;
    const double Cl = NotchOf(C).Length;
    const double Ha = A.Height, Ba = A.FlangeWidth;
    const double Aw = C.AngleSupportWeld->Throat;
    const bool Two = !C.SingleAngle;

    TGirderSceneLengths L;
    L.Girder = Bb + 100;
    // The first candidate reaches past the girder flange, the third past the element.
    double Flange = Bg / 2 - Twg - S + 50;
    double Element;
    if (C.ConnectionType == 0)
    {
        const double Tp = C.Plate->Thickness;
        Element = C.Plate->Length - S + 50;
        L.Girder = std::max(L.Girder, (C.SinglePlate ? 1 : 2) * Tp + Twb + 100);
    }
    else if (C.ConnectionType == 1 && C.AngleArm == 0)
    {
        Flange = (Bg - Twg) / 2 - S + 50;
        Element = Ba - S + 50;
        L.Girder = std::max(L.Girder, (Two ? 2 : 1) * Ha + Twb + 100);
        if (C.AngleSupportWelded)
            L.Girder = std::max(L.Girder, Two ? 2 * (Ha + Aw + 50) + Twb : Twb + Ha + Aw + 100);
    }
    else if (C.ConnectionType == 1 && C.AngleArm == 1)
    {
        Element = Ha - S + 50;
        // Sized for two legs even with one angle.
        L.Girder = std::max(L.Girder, 2 * Ba + Twb + 100);
        if (C.AngleSupportWelded)
            L.Girder = std::max(L.Girder, 2 * (Ba + Aw + 50) + Twb);
    }
    else if (C.ConnectionType == 2)
    {
        Element = C.Stiffener->Length - S + 50;
        L.Girder = std::max(L.Girder, Twb + C.Stiffener->Thickness + 100);
    }
    else
    {
        // No element this program knows: no length and no reach.
        Flange = (Bg - Twg) / 2 - S + 50;
        Element = 50 - S;
    }
    L.Beam = std::max({Flange, Cl + 50, Element});
    return L;
}

void BuildGirderModel(TOpenGLForm& Form, const TBeamToGirderColumn& C)
{
    TProfile& G = *C.Support;
    TProfile& B = *C.Beam;
    const TGirderSceneLengths L = GirderSceneLengths(C);
    const double Xw = GirderWebFace(C);
    const double Xb = Xw + C.Gap;
    const double ZTop = G.Height / 2 - C.BeamLevel;

    AddGirderMember(Form, G, C.ChannelPosition, L.Girder);
    // Lying on the top flange near the girder's start, reading along +x.
    At(Form.AddText3D(SectionLabel(G)), -G.FlangeWidth / 2 + 3, -L.Girder / 2 + 3, G.Height / 2 + 0.1);

    AddBeam(Form, C, Xb, ZTop, L.Beam);
    At(Form.AddText3D(SectionLabel(B)), Xb + L.Beam - 3, -B.FlangeWidth / 2 + 3, ZTop + 0.1, 0, 0, 90);

    switch (C.ConnectionType)
    {
    case 0:
        quorlin::AddFinPlateStep(Form, C, Xw, ZTop - C.PlateOffset);
        break;
    case 1:
        // The support-side bolts clamp the angle leg and the girder web.
        quorlin::AddWebAngleStep(Form, C, Xw, ZTop - C.AngleOffset, G.WebThickness);
        break;
    case 2:
        AddStiffenerStep(Form, C, Xw, ZTop);
        break;
    default:
        break;
    }
}

} // namespace strevan
