#include "PlateGirderScene.h"

#include <algorithm>
#include <string>

#include "DrawElement.h"
#include "DrawParts3D.h"
#include "DrawProfile3D.h"
#include "DrawText3D.h"
#include "EndPlateParts3D.h"
#include "GirderPieces3D.h"
#include "SectionLabel3D.h"

using ui::draw3d::TDrawElement;
using ui::draw3d::TDrawProfile3D;
using strevan::At;
using ui::draw3d::SectionLabel;
using ui::glview::TOpenGLForm;

namespace lumavet {

namespace {

// The notched piece over the notch's length from X: a tee piece draws no edge loop where it
// meets the rest of the beam. A notch that leaves no depth (only a file can bring one) draws
// nothing rather than a piece of no or negative height.
void AddNotch(TOpenGLForm& Form, const TProfile& B, const strevan::TNotchCut& N, double X, double ZTop)
{
    if (!N.Exists() || (B.Family != sfIH && B.Family != sfT) || B.Height - N.Top - N.Bottom <= 0)
        return;
    TDrawElement* Piece = nullptr;
    const strevan::TNotchedPiece Kind = strevan::AddNotchedPiece(Form, B, N, X, ZTop, N.Length, &Piece);
    if (Kind == strevan::TNotchedPiece::LowerTee || Kind == strevan::TNotchedPiece::UpperTee)
        static_cast<TDrawProfile3D*>(Piece)->ShowFarOutline = false;
}

} // namespace

TGirderSceneLengths GirderSceneLengths(const TLumavetColumn& C)
{
    const TProfile& G = *C.MainProfile;
    const double N = strevan::NotchOf(*C.CutBeam).Length;
    TGirderSceneLengths L;
    L.Beam = std::max((G.FlangeWidth - G.WebThickness) / 2 - C.Plate->Thickness + 100, N + 100);
    L.Girder = std::max(C.BeamProfile->FlangeWidth + 100, C.Plate->Length + 100);
    return L;
}

void BuildGirderModel(TOpenGLForm& Form, const TLumavetColumn& C)
{
    TProfile& G = *C.MainProfile;
    TProfile& B = *C.BeamProfile;
    const TGirderSceneLengths L = GirderSceneLengths(C);
    const double Xw = strevan::GirderWebFace(G, C.ChannelPosition);
    const double Xb = Xw + C.Plate->Thickness; // the plate's outer face, where the beam starts
    const double ZTop = G.Height / 2 - C.Level;

    strevan::AddGirderMember(Form, G, C.ChannelPosition, L.Girder);
    // Lying on the top flange near the girder's start, reading along +x.
    At(Form.AddText3D(SectionLabel(G)), -G.FlangeWidth / 2 + 3, -L.Girder / 2 + 3, G.Height / 2 + 0.1);

    const strevan::TNotchCut N = strevan::NotchOf(*C.CutBeam);
    AddNotch(Form, B, N, Xb, ZTop);
    strevan::AddBeamMember(Form, B, Xb + N.Length, ZTop, L.Beam - N.Length);
    At(Form.AddText3D(SectionLabel(B)), Xb + L.Beam - 3, -B.FlangeWidth / 2 + 3, ZTop + 0.1, 0, 0, 90);

    AddEndPlateParts(Form, C, Xw, ZTop, G.WebThickness);
}

} // namespace lumavet
