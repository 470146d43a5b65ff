#include "GirderPieces3D.h"

#include "AngleProfiles3D.h"
#include "DrawElement.h"
#include "DrawParts3D.h"
#include "DrawProfile3D.h"
#include "DrawSections3D.h"
#include "SectionMembers3D.h"

using ui::draw3d::AddCMember;
using ui::draw3d::AddIMember;
using ui::draw3d::AddLRolledWeb;
using ui::draw3d::AddLWelded;
using ui::draw3d::TDrawElement;
using ui::glview::TOpenGLForm;

namespace strevan {

void At(TDrawElement* E, double X, double Y, double Z) { E->SetPosition(X, Y, Z); }

void At(TDrawElement* E, double X, double Y, double Z, double AX, double AY, double AZ)
{
    E->SetPosition(X, Y, Z);
    E->SetRotation(AX, AY, AZ);
}

TNotchCut NotchOf(const TCutBeam& Notch)
{
    TNotchCut N;
    N.Top = Notch.GetTopCut();
    N.Bottom = Notch.GetBottomCut();
    if (N.Top > 1e-11 || N.Bottom > 1e-11) N.Length = Notch.GetCutLength();
    return N;
}

double GirderWebFace(const TProfile& G, uint8_t ChannelPosition)
{
    if (G.Family == sfIH) return G.WebThickness / 2;
    if (G.Family == sfChannel && ChannelPosition == 0) return G.WebThickness;
    return 0;
}

TDrawElement* AddGirderMember(TOpenGLForm& Form, const TProfile& G, uint8_t ChannelPosition, double Lg)
{
    TDrawElement* E = nullptr;
    double AngleY = 0;
    if (G.Family == sfIH) {
        E = AddIMember(Form, G, Lg);
    } else if (G.Family == sfChannel && (ChannelPosition == 0 || ChannelPosition == 1)) {
        E = AddCMember(Form, G, Lg);
        // Web outside: the flanges point away from the beam.
        AngleY = ChannelPosition == 1 ? -180 : 0;
    }
    if (E) {
        E->SetPosition(0, -Lg / 2, 0);
        E->SetRotation(0, AngleY, 90);
    }
    return E;
}

TDrawElement* TBeamPieces::Angle(double H, double Width, double Tf, double L) const
{
    if (Rolled) return AddLRolledWeb(Form, H, B.WebThickness, Width, Tf, B.RootRadius, L);
    return AddLWelded(Form, H, B.WebThickness, Width, Tf, L);
}

TDrawElement* TBeamPieces::HangingAngle(double H, double Width, double Tf, double L) const
{
    return AddLRolledWeb(Form, H, B.WebThickness, Width, Tf, B.RootRadius, L);
}

TDrawElement* TBeamPieces::Tee(double H, double Tf, double L) const
{
    if (Rolled) return Form.AddTRolledWeb(H, B.WebThickness, B.FlangeWidth, Tf, B.RootRadius, L);
    return Form.AddTWelded(H, B.WebThickness, B.FlangeWidth, Tf, L);
}

TDrawElement* TBeamPieces::Channel(double H, double Width, double Tft, double Tfb, double L) const
{
    if (Rolled) return Form.AddCRolledWeb(H, B.WebThickness, Width, Tft, Tfb, B.RootRadius, L);
    return Form.AddCWelded(H, B.WebThickness, Width, Tft, Tfb, L);
}

TDrawElement* TBeamPieces::NotchedI(double H, double Tft, double Tfb, double L) const
{
    if (Rolled && (B.Series == 0 || B.Series == 1))
        return Form.AddIRolled(H, B.WebThickness, B.FlangeWidth, Tft, Tfb, B.RootRadius, B.ToeRadius, L);
    return MainI(H, Tft, Tfb, L);
}

TDrawElement* TBeamPieces::MainI(double H, double Tft, double Tfb, double L) const
{
    if (Rolled) return Form.AddIRolledWeb(H, B.WebThickness, B.FlangeWidth, Tft, Tfb, B.RootRadius, L);
    return Form.AddIWelded(H, B.WebThickness, B.FlangeWidth, Tft, Tfb, L);
}

bool NotchLeavesWebStrip(const TProfile& B, const TNotchCut& N)
{
    const bool TopThrough = N.Top >= B.FlangeThickness;
    if (B.Family == sfT) return TopThrough;
    return TopThrough && N.Bottom >= B.FlangeThickness2;
}

TNotchedPiece AddNotchedPiece(TOpenGLForm& Form, const TProfile& B, const TNotchCut& N, double X, double ZTop,
                              double Length, TDrawElement** Added)
{
    const TBeamPieces Piece(Form, B);
    const double Hb = B.Height, Tfb = B.FlangeThickness, Tfbb = B.FlangeThickness2;
    const double Ct = N.Top, Cb = N.Bottom;
    const double Hw = Hb - Ct - Cb;
    TDrawElement* E = nullptr;
    TNotchedPiece Kind = TNotchedPiece::None;
    if (NotchLeavesWebStrip(B, N) && (B.Family == sfIH || B.Family == sfT || B.Family == sfChannel)) {
        // A member's face in the plate's edges.
        E = Form.AddPlate(Length, Hw, B.WebThickness);
        const int32_t Fill = Form.Colors.ProfilesColor;
        E->SetColor(Fill & 0xFF, (Fill >> 8) & 0xFF, (Fill >> 16) & 0xFF);
        At(E, X, 0, ZTop - Ct - Hw);
        Kind = TNotchedPiece::WebStrip;
    } else if (B.Family == sfT) {
        E = Piece.Tee(Hw, Tfb - Ct, Length);
        At(E, X, 0, ZTop - Ct, 180, 0, 0);
        Kind = TNotchedPiece::UpperTee;
    } else if (B.Family == sfIH) {
        if (Ct >= Tfb) {
            E = Piece.Tee(Hw, Tfbb - Cb, Length);
            At(E, X, 0, ZTop - Hb + Cb);
            Kind = TNotchedPiece::LowerTee;
        } else if (Cb >= Tfbb) {
            E = Piece.Tee(Hw, Tfb - Ct, Length);
            At(E, X, 0, ZTop - Ct, 180, 0, 0);
            Kind = TNotchedPiece::UpperTee;
        } else {
            E = Piece.NotchedI(Hw, Tfb - Ct, Tfbb - Cb, Length);
            At(E, X, 0, ZTop - Hb / 2 - (Ct - Cb) / 2);
            Kind = TNotchedPiece::ReducedI;
        }
    }
    if (Added) *Added = E;
    return Kind;
}

TDrawElement* AddBeamMember(TOpenGLForm& Form, const TProfile& B, double X, double ZTop, double Length)
{
    const TBeamPieces Piece(Form, B);
    TDrawElement* E = nullptr;
    if (B.Family == sfIH) {
        E = Piece.MainI(B.Height, B.FlangeThickness, B.FlangeThickness2, Length);
        At(E, X, 0, ZTop - B.Height / 2);
    } else if (B.Family == sfT) {
        // Turned over, the flange on top; its own flange thickness like every T piece.
        E = Piece.Tee(B.Height, B.FlangeThickness, Length);
        At(E, X, 0, ZTop, 180, 0, 0);
    }
    return E;
}

} // namespace strevan
