// The pieces of a beam-on-girder scene that do not depend on how the beam is connected, over
// plain sections: the girder stub by family and channel position, the notch as the scene sees
// it, the piece of an I or T beam end over its notch, and the beam member. Strevan's joint and
// the beam-plate program's girder connection build their members from these. The girder runs
// along y with its section centred on z = 0; a beam runs along +x with its web centred on y = 0
// and its top face at ZTop. Millimetres.
#pragma once

#include <cstdint>

#include "OpenGLForm.h"
#include "Plate.h"
#include "Profile.h"

namespace strevan {

// Places an element: its position, and with the second form its rotation (degrees).
void At(ui::draw3d::TDrawElement* E, double X, double Y, double Z);
void At(ui::draw3d::TDrawElement* E, double X, double Y, double Z, double AX, double AY, double AZ);

// The notch as the scene draws it: its length counts only when a depth does.
struct TNotchCut
{
    double Top = 0, Bottom = 0, Length = 0;
    bool Exists() const { return Length > 1e-11; }
};
TNotchCut NotchOf(const TCutBeam& Notch);

// x of the girder web face a connection lies on: Twg/2 for an I girder; Twg for a channel with
// its web inside (ChannelPosition 0), 0 with it outside and for any other family.
double GirderWebFace(const TProfile& Girder, uint8_t ChannelPosition);

// The girder along y from -Length/2: an I by the catalogue's series rule, or a channel turned
// by its position (1: the flanges point away from the beam). Any other family, or a channel
// position outside {0, 1}, adds nothing and gives null.
ui::draw3d::TDrawElement* AddGirderMember(ui::glview::TOpenGLForm& Form, const TProfile& Girder,
                                          uint8_t ChannelPosition, double Length);

// The members of the beam pieces in the scene's rolled/welded rules.
class TBeamPieces
{
public:
    TBeamPieces(ui::glview::TOpenGLForm& AForm, const TProfile& ABeam) : Form(AForm), B(ABeam), Rolled(ABeam.IsRolled())
    {
    }

    // An angle standing on its heel, welded corners when the beam is not rolled.
    ui::draw3d::TDrawElement* Angle(double H, double Width, double Tf, double L) const;
    // An angle hanging from its flange: always the rolled outline.
    ui::draw3d::TDrawElement* HangingAngle(double H, double Width, double Tf, double L) const;
    ui::draw3d::TDrawElement* Tee(double H, double Tf, double L) const;
    ui::draw3d::TDrawElement* Channel(double H, double Width, double Tft, double Tfb, double L) const;
    // The notched I keeps the series rule of the catalogue; the main member has no toe radii.
    ui::draw3d::TDrawElement* NotchedI(double H, double Tft, double Tfb, double L) const;
    ui::draw3d::TDrawElement* MainI(double H, double Tft, double Tfb, double L) const;

private:
    ui::glview::TOpenGLForm& Form;
    const TProfile& B;
    bool Rolled;
};

// Whether a notch leaves only the web strip of the beam: a tee cut through its flange, any
// other beam cut through both flanges.
bool NotchLeavesWebStrip(const TProfile& Beam, const TNotchCut& Notch);

// What AddNotchedPiece added.
enum class TNotchedPiece
{
    None,
    WebStrip,
    LowerTee,   // an I cut through its top flange
    UpperTee,   // an I cut through its bottom flange, or a tee beam, turned flange up
    ReducedI,   // an I with both flanges kept, thinner by the notch depths
};

// The piece of an I or T beam over Length of its notch, from X: the web strip (a plate
// recoloured with the profiles fill of the form's colours), a tee of the remaining flange or
// the reduced I. Another family adds nothing (None, null).
TNotchedPiece AddNotchedPiece(ui::glview::TOpenGLForm& Form, const TProfile& Beam, const TNotchCut& Notch, double X,
                              double ZTop, double Length, ui::draw3d::TDrawElement** Added = nullptr);

// The I beam (centred at ZTop - h/2) or the tee beam turned over (its flange at ZTop) from X;
// another family adds nothing and gives null.
ui::draw3d::TDrawElement* AddBeamMember(ui::glview::TOpenGLForm& Form, const TProfile& Beam, double X, double ZTop,
                                        double Length);

} // namespace strevan
