#include "EndPlateParts3D.h"

#include <algorithm>

#include "DrawParts3D.h"
#include "GirderPieces3D.h"

using strevan::At;
using ui::glview::TOpenGLForm;

namespace lumavet {

void AddEndPlateParts(TOpenGLForm& Form, const TLumavetColumn& C, double X0, double ZTop, double Clamped)
{
    const TProfile& B = *C.BeamProfile;
    const TPlate& P = *C.Plate;
    const double Tp = P.Thickness, Lp = P.Length, Hp = P.Height;
    const double Xb = X0 + Tp; // the plate's outer face, where the beam starts
    const double Zp = ZTop - C.Ep1;
    const double H = B.Height, Tw = B.WebThickness, Tf = B.FlangeThickness, Tfb = B.FlangeThickness2,
                 R = B.RootRadius;

    At(Form.AddPlate(Lp, Hp, Tp), X0 + Tp / 2, -Lp / 2, Zp - Hp, 0, 0, 90);

    // A weld of no length would be drawn inside out.
    auto Weld = [&](double Throat, double Length, double X, double Y, double Z, double AX, double AY, double AZ) {
        if (Length > 0) At(Form.AddWeld(Throat, Length), X, Y, Z, AX, AY, AZ);
    };

    // The web welds run over the web between the flange-and-root zones, as the calculation
    // counts them: the -y one down from its top, the +y one up to it.
    const TShearWelds& S = *C.ShearWelds;
    const double WebTop = ZTop - C.WebWeldTop();
    const double Lw = C.WebWeldLength();
    Weld(S.Aw, Lw, Xb, -Tw / 2, WebTop, 0, 90, 0);
    Weld(S.Aw, Lw, Xb, Tw / 2, WebTop - Lw, -90, 90, -90);

    // The flange welds on the flange faces, beside the web and its root radii.
    if (C.UpperFlangeWelded()) {
        const double Lf = (std::min(Lp, B.FlangeWidth) - Tw) / 2 - R;
        Weld(S.Af, Lf, Xb, -Lf - Tw / 2 - R, ZTop - Tf, 0, 90, 90);
        Weld(S.Af, Lf, Xb, Tw / 2 + R, ZTop - Tf, 0, 90, 90);
    }
    if (C.LowerFlangeWelded()) {
        const double Lf = (std::min(Lp, B.FlangeWidth2) - Tw) / 2 - R;
        Weld(S.Af, Lf, Xb, -Lf - Tw / 2 - R, ZTop - H + Tfb, 0, 0, 90);
        Weld(S.Af, Lf, Xb, Tw / 2 + R, ZTop - H + Tfb, 0, 0, 90);
    }

    // Two bolts a row whatever the column count, heads on the plate, through the plate and
    // the clamped member. The row index is signed: a group of no rows has none.
    const TBoltsGroup& Group = *C.Bolts;
    const TBolt& Bolt = *Group.Bolt;
    const double W1 = Group.ColumnSpacing;
    for (int i = 0; i < int(Group.Rows); ++i)
        for (const double Y : {W1 / 2, -W1 / 2})
            Form.AddBolt3D(Bolt.Diameter, Bolt.HeadHeight, Bolt.WidthAcrossCorners, Clamped + Tp,
                           Xb + Bolt.HeadHeight, Y, Zp - Group.EndDistance - i * Group.RowSpacing)
                ->SetRotation(0, 90, 0);
}

} // namespace lumavet
