#include "ColumnJointScenes.h"

#include "DrawElement.h"
#include "DrawText3D.h"
#include "EndPlateParts3D.h"
#include "GirderPieces3D.h"
#include "SectionLabel3D.h"
#include "SectionMembers3D.h"

using strevan::At;
using ui::draw3d::AddIMember;
using ui::draw3d::AddTMember;
using ui::draw3d::SectionLabel;
using ui::glview::TOpenGLForm;

namespace zintora {

namespace {

// One procedure for both joints: only the column's turn and where its face lies differ.
void BuildColumnJoint(TOpenGLForm& Form, const TLumavetColumn& C, uint8_t Type)
{
    TProfile& Col = *C.MainProfile;
    TProfile& B = *C.BeamProfile;
    const TColumnJointFrame F = ColumnJointFrame(C, Type);
    const bool Flange = Type == ctColumnFlange;
    const double Lc = F.Column;
    const double Xb = F.ContactFace + C.Plate->Thickness; // the plate's outer face
    const double Hb = B.Height;

    // The column stands along z from -Lc/2 to Lc/2, always as an I of its dimensions: on the
    // flange its depth runs along x, on the web along y with the web in the plane x = 0.
    if (Flange)
        At(AddIMember(Form, Col, Lc), 0, 0, Lc / 2, 0, 90, 0);
    else
        At(AddIMember(Form, Col, Lc), 0, 0, -Lc / 2, 90, 0, 90);
    // In front of a flange's outer face near the column's lower end.
    if (Flange)
        At(Form.AddText3D(SectionLabel(Col)), Col.Height / 2 + 0.2, -Col.FlangeWidth / 2 + 3, -Lc / 2 + 3, 0, 90, 90);
    else
        At(Form.AddText3D(SectionLabel(Col)), -Col.FlangeWidth / 2 + 3, -Col.Height / 2 - 0.2, -Lc / 2 + 3, 90, 0, 0);

    // The beam from the plate; a tee turned over so that it spans the depth of an I of its
    // height. Another family is not drawn, the rest of the joint is.
    if (B.Family == sfIH)
        At(AddIMember(Form, B, F.Beam), Xb, 0, 0);
    else if (B.Family == sfT)
        At(AddTMember(Form, B, F.Beam), Xb, 0, Hb / 2, -180, 0, 0);
    // On the beam's top face near its free end.
    At(Form.AddText3D(SectionLabel(B)), Xb + F.Beam - 3, -B.FlangeWidth / 2 + 3, Hb / 2 + 0.2, 0, 0, 90);

    lumavet::AddEndPlateParts(Form, C, F.ContactFace, Hb / 2, F.Clamped);
}

} // namespace

TColumnJointFrame ColumnJointFrame(const TLumavetColumn& C, uint8_t Type)
{
    const TProfile& Col = *C.MainProfile;
    TColumnJointFrame F;
    F.Column = C.BeamProfile->Height + 100;
    if (Type == ctColumnFlange) {
        F.ContactFace = Col.Height / 2;
        F.Clamped = Col.FlangeThickness;
        F.Beam = 100;
    } else {
        // The beam ends 100 beyond the column's flange tips.
        F.ContactFace = Col.WebThickness / 2;
        F.Clamped = Col.WebThickness;
        F.Beam = (Col.FlangeWidth - Col.WebThickness) / 2 - C.Plate->Thickness + 100;
    }
    return F;
}

void BuildZintoraFlangeModel(TOpenGLForm& Form, const TLumavetColumn& C) { BuildColumnJoint(Form, C, ctColumnFlange); }

void BuildZintoraWebModel(TOpenGLForm& Form, const TLumavetColumn& C) { BuildColumnJoint(Form, C, ctColumnWeb); }

bool BuildZintoraModel(TOpenGLForm& Form, const TLumavetColumn& C)
{
    switch (C.SupportPosition) {
    case ctColumnFlange: BuildZintoraFlangeModel(Form, C); return true;
    case ctColumnWeb: BuildZintoraWebModel(Form, C); return true;
    default: return false;
    }
}

} // namespace zintora
