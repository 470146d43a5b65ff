#include "BarJointScene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "AngleProfiles3D.h"
#include "DrawElement.h"
#include "DrawParts3D.h"
#include "DrawProfile3D.h"
#include "DrawSections3D.h"
#include "DrawText3D.h"
#include "SectionLabel3D.h"

using ui::draw3d::TDrawElement;
using ui::glview::TOpenGLForm;

namespace pekoral {

namespace {

// An offset along the bar (u) and across it in the gusset plane (v), turned into the X-Z plane
// by the bar's direction Alpha (degrees, from +X towards +Z).
double RotateX(double u, double v, double Alpha)
{
    const double a = Alpha * std::numbers::pi / 180;
    return u * std::cos(a) - v * std::sin(a);
}
double RotateY(double u, double v, double Alpha)
{
    const double a = Alpha * std::numbers::pi / 180;
    return u * std::sin(a) + v * std::cos(a);
}

void At(TDrawElement* E, double X, double Y, double Z, double AX = 0, double AY = 0, double AZ = 0)
{
    E->SetPosition(X, Y, Z);
    if (AX != 0 || AY != 0 || AZ != 0) E->SetRotation(AX, AY, AZ);
}

bool IsAngle(uint8_t Family) { return Family == sfAngle || Family == sfDoubleAngle; }
bool IsChannel(uint8_t Family) { return Family == sfChannel || Family == sfDoubleChannel; }

// The member of a section by its family and whether it is rolled; null for a family the scene
// does not draw (a tee bar, a family outside 0-7). Chord selects the chord's wall of a
// rectangular hollow section (its bottom flange thickness) and admits the tee.
TDrawElement* AddMember(TOpenGLForm& Form, const TProfile& S, double L, bool Chord)
{
    const double h = S.Height, tw = S.WebThickness, b = S.FlangeWidth, tf = S.FlangeThickness,
                 tfb = S.FlangeThickness2, r = S.RootRadius, r1 = S.ToeRadius;
    const bool Rolled = S.IsRolled();
    switch (S.Family) {
    case sfIH:
        if (Rolled && (S.Series == 0 || S.Series == 1)) return Form.AddIRolled(h, tw, b, tf, tfb, r, r1, L);
        if (Rolled) return Form.AddIRolledWeb(h, tw, b, tf, tfb, r, L);
        return Form.AddIWelded(h, tw, b, tf, tfb, L);
    case sfChannel:
    case sfDoubleChannel:
        if (Rolled && (S.Series == 33 || S.Series == 34)) return Form.AddCRolled(h, tw, b, tf, tfb, r, r1, L);
        if (Rolled) return Form.AddCRolledWeb(h, tw, b, tf, tfb, r, L);
        return Form.AddCWelded(h, tw, b, tf, tfb, L);
    case sfAngle:
    case sfDoubleAngle:
        if (Rolled) return Form.AddLRolled(h, tw, b, tfb, r, r1, L);
        return ui::draw3d::AddLWelded(Form, h, tw, b, tfb, L);
    case sfT:
        if (!Chord) return nullptr;
        if (Rolled && (S.Series == 53 || S.Series == 54)) return Form.AddTRolled(h, tw, b, tf, r, r1, L);
        if (Rolled) return Form.AddTRolledWeb(h, tw, b, tf, r, L);
        return Form.AddTWelded(h, tw, b, tf, L);
    case sfRectangularTube:
        if (Rolled) return Form.AddRRolled(h, tw, b, Chord ? tfb : tf, r, r1, L);
        return Form.AddRWelded(h, tw, b, Chord ? tfb : tf, L);
    case sfRoundTube:
        return Form.AddTube(h, tw, L);
    default:
        return nullptr;
    }
}

// The joint's frame: the gusset's sizes, the bar's placing point P0 and its direction.
struct TFrame
{
    double l, h, t, Alpha, P0x, P0z;
    // The world X and Z of the bar-frame offset (u, v).
    double X(double u, double v) const { return P0x + RotateX(u, v, Alpha); }
    double Z(double u, double v) const { return P0z + RotateY(u, v, Alpha); }
};

void AddBar(TOpenGLForm& Form, const TPekoral& J, const TFrame& F)
{
    const TDiagonal& Bar = *J.Diagonal;
    const TProfile& S = *Bar.Profile;
    const double c = Bar.CentroidDistance(), a = F.Alpha;
    const bool Angle = IsAngle(S.Family);
    const bool Forward = Bar.Position == 1 || Bar.Position == 3;
    TDrawElement* E = AddMember(Form, S, BarLength, false);
    if (!E) return;
    double u = 0, v = 0, Ry = -a;
    if (Angle && !Forward) {
        // From the stub's far end back to the placing point, the heel on the +v side.
        u = BarLength;
        v = c;
        Ry = -180 - a;
    } else if (Angle) {
        v = -c;
    }
    At(E, F.X(u, v), -F.t / 2, F.Z(u, v), 0, Ry, 0);

    if (S.Family == sfDoubleAngle) {
        // The mirror image of the first angle on the +Y face: the turn about X puts its legs on
        // +Y, and its heel line is the first angle's.
        TDrawElement* Second = AddMember(Form, S, BarLength, false);
        if (!Forward)
            At(Second, F.X(0, c), F.t / 2, F.Z(0, c), 180, a, 0);
        else
            At(Second, F.X(BarLength, -c), F.t / 2, F.Z(BarLength, -c), 180, a + 180, 0);
    } else if (S.Family == sfDoubleChannel) {
        At(AddMember(Form, S, BarLength, false), F.X(u, v), F.t / 2, F.Z(u, v), 180, a, 0);
    }
}

// The chord stub, its label and its second member; returns the Y of its placing (the bolt
// heads of the chords that do not lie on a face start there).
double AddChord(TOpenGLForm& Form, const TPekoral& J, const TFrame& F)
{
    const TTrussMainElement& Chord = *J.MainElement;
    const double l = F.l, h = F.h, t = F.t, m = Chord.Offset;
    if (Chord.IsPlate()) {
        const TPlate& P = *Chord.Plate;
        At(Form.AddPlate(P.Length, P.Height, P.Thickness), -P.Length / 2, (t + P.Thickness) / 2, -h / 2 - P.Height + m);
        return 0;
    }
    if (Chord.Kind != 0) return 0;
    const TProfile& S = *Chord.Profile;
    const double hc = S.Height, bc = S.FlangeWidth;
    // The chord is drawn past both the gusset and the bar.
    const double L = std::max(J.Diagonal->Profile->FlangeWidth + 100, l + 100);
    double X0 = -L / 2, Y0 = 0, Z0 = -(h + hc) / 2, Rx = 0, Rz = 0;
    const uint8_t Family = S.Family;
    if (IsAngle(Family)) {
        Y0 = t / 2;
        switch (Chord.Position) {
        case 0: Z0 = -h / 2 + m; Rx = -180; break;
        case 1: Z0 = -h / 2 - hc + m; Rz = 180; X0 = L / 2; break;
        case 2: Z0 = -h / 2 + m; Rx = -90; Rz = -180; X0 = L / 2; break;
        default: Z0 = -h / 2 - bc + m; Rx = -90; break;
        }
    } else if (IsChannel(Family)) {
        Y0 = t / 2;
        Z0 = -(h + hc) / 2 + m;
        Rx = 180;
    } else if (Family == sfT) {
        Z0 = -h / 2;
        Rx = 180;
    }
    TDrawElement* E = AddMember(Form, S, L, true);
    if (!E) return Y0;
    At(E, X0, Y0, Z0, Rx, 0, Rz);

    const bool Rolled = S.IsRolled();
    if (Rolled && (Family == sfIH || Family == sfT || Family == sfRectangularTube)) {
        const std::string Text = ui::draw3d::SectionLabel(*Chord.Profile);
        const double Y = Family == sfRectangularTube ? -bc / 2 + S.WebThickness : -bc / 2 + 3;
        At(Form.AddText3D(Text), L / 2 - 3, Y, -h / 2 + 0.1, 0, 0, 90);
    }

    if (Family == sfDoubleAngle) {
        double X = -L / 2, Z = -h / 2 + m, Ax = 0, Az = 0;
        switch (Chord.Position) {
        case 0: X = L / 2; Ax = -180; Az = -180; break;
        case 1: Z = -h / 2 - hc + m; break;
        case 2: Ax = 90; break;
        default: X = L / 2; Z = -h / 2 - bc + m; Ax = 90; Az = -180; break;
        }
        At(AddMember(Form, S, L, true), X, -t / 2, Z, Ax, 0, Az);
    } else if (Family == sfDoubleChannel) {
        At(AddMember(Form, S, L, true), -L / 2, -t / 2, -(h + hc) / 2 + m);
    }
    return Y0;
}

void AddPlateBolts(TOpenGLForm& Form, const TPekoral& J, const TFrame& F, double ChordY)
{
    const TBoltsGroup& G = *J.PlateBolts;
    const TBolt& B = *G.Bolt;
    const TTrussMainElement& Chord = *J.MainElement;
    const double t = F.t, k = B.HeadHeight;
    double Grip = t + J.Diagonal->Profile->WebThickness, Head = ChordY;
    if (Chord.IsPlate()) {
        Grip = t + Chord.Plate->Thickness;
        Head = -t / 2 - k;
    } else {
        const uint8_t Family = Chord.Profile->Family;
        const double twc = Chord.Profile->WebThickness;
        if (Family == sfChannel || Family == sfAngle) {
            Grip = t + twc;
            Head = -t / 2 - k;
        } else if (Family == sfDoubleAngle || Family == sfDoubleChannel) {
            Grip = t + 2 * twc;
            Head = -t / 2 - twc - k;
        }
    }
    for (int i = 0; i < int(G.Rows); ++i)
        for (int j = 0; j < int(G.Cols); ++j)
            Form.AddBolt3D(B.Diameter, k, B.WidthAcrossCorners, Grip, -F.l / 2 + G.EdgeDistance + j * G.ColumnSpacing,
                           Head, -F.h / 2 + G.EndDistance + i * G.RowSpacing)
                ->SetRotation(90, 0, 0);
}

void AddPlateWelds(TOpenGLForm& Form, const TPekoral& J, const TFrame& F)
{
    const TFilletWeld& W = *J.PlateWeld;
    const TTrussMainElement& Chord = *J.MainElement;
    const double a = W.Throat, l = F.l, h = F.h, t = F.t, m = Chord.Offset;
    if (Chord.IsPlate()) {
        At(Form.AddWeld(a, m), -l / 2, t / 2, -h / 2, 0, -90, 0);
        At(Form.AddWeld(a, m), l / 2, t / 2, -h / 2 + m, 0, 90, 0);
        At(Form.AddWeld(a, l), -l / 2, t / 2, -h / 2, 90, 0, 0);
        return;
    }
    if (Chord.Kind != 0) return;
    const TProfile& S = *Chord.Profile;
    const uint8_t Family = S.Family;
    if (Family == sfIH || Family == sfT || Family == sfRectangularTube || Family == sfRoundTube) {
        if (W.Kind == 0) {
            At(Form.AddWeld(a, l), -l / 2, -t / 2, -h / 2);
            At(Form.AddWeld(a, l), -l / 2, t / 2, -h / 2, -90, 0, 0);
        } else if (W.Kind == 1) {
            // The butt weld as two triangles in the plate's thickness, 0.5 proud of each face
            // and end so that their faces do not fight with the plate's.
            At(Form.AddWeld(a, l + 1), -l / 2 - 0.5, t / 2 + 0.5, -h / 2);
            At(Form.AddWeld(a, l + 1), -l / 2 - 0.5, -t / 2 - 0.5, -h / 2, -90, 0, 0);
        }
        return;
    }
    // Angles and channels: along the chord's edges on the gusset face, both faces for a double
    // section.
    const bool Turned = IsAngle(Family) && (Chord.Position == 2 || Chord.Position == 3);
    const double Depth = Turned ? S.FlangeWidth : S.Height;
    if (Family == sfDoubleAngle || Family == sfDoubleChannel) {
        At(Form.AddWeld(a, l), -l / 2, -t / 2, -h / 2 + m);
        At(Form.AddWeld(a, l), -l / 2, -t / 2, -h / 2 + m - Depth, 90, 0, 0);
    }
    if (IsAngle(Family) || IsChannel(Family)) {
        At(Form.AddWeld(a, l), -l / 2, t / 2, -h / 2 + m, -90, 0, 0);
        At(Form.AddWeld(a, l), -l / 2, t / 2, -h / 2 + m - Depth, -180, 0, 0);
    }
}

void AddBarBolts(TOpenGLForm& Form, const TPekoral& J, const TFrame& F)
{
    const TDiagonal& Bar = *J.Diagonal;
    const TProfile& S = *Bar.Profile;
    const TBoltsGroup& G = *J.BarBolts;
    const TBolt& B = *G.Bolt;
    const double twb = S.WebThickness, k = B.HeadHeight, c = Bar.CentroidDistance(), hb = S.Height;
    const bool Angle = IsAngle(S.Family);
    const bool Forward = Bar.Position == 1 || Bar.Position == 3;
    if (!Angle && S.Family != sfIH && !IsChannel(S.Family)) return; // no bolt lines for other bars
    const double Grip = F.t + (IsDoubleFamily(S.Family) ? 2 : 1) * twb;
    for (int j = 0; j < int(G.Cols); ++j)
        for (int i = 0; i < int(G.Rows); ++i) {
            const double u = G.EndDistance + i * G.RowSpacing, Across = G.EdgeDistance + j * G.ColumnSpacing;
            const double v = !Angle ? c - Across : !Forward ? (c - hb) + Across : (hb - c) - Across;
            Form.AddBolt3D(B.Diameter, k, B.WidthAcrossCorners, Grip, F.X(u, v), -F.t / 2 - twb - k, F.Z(u, v))
                ->SetRotation(90, 0, 0);
        }
}

void AddBarWelds(TOpenGLForm& Form, const TPekoral& J, const TFrame& F)
{
    const TDiagonal& Bar = *J.Diagonal;
    const TProfile& S = *Bar.Profile;
    const TBarFilletWelds& W = *J.BarWelds;
    const double a = F.Alpha, hb = S.Height, w = Bar.ConnectedLegWidth();
    const bool Hollow = S.Family == sfRectangularTube || S.Family == sfRoundTube;
    // A hollow bar's side welds run along its two walls on the gusset, h_b/2 off the axis.
    const double c = Hollow ? hb / 2 : Bar.CentroidDistance();
    struct TWeldAt
    {
        double u, v, Ry;
    };
    TWeldAt L1{0, c, -a}, L2{W.L2, -c, -180 - a}, Cross{0, -c, -a - 90};
    if (IsAngle(S.Family)) {
        if (Bar.Position == 0 || Bar.Position == 2) {
            L2 = {W.L2, c - hb, -180 - a};
            Cross = {0, c - w, -a - 90};
        } else {
            L1 = {W.L1, -c, -180 - a};
            L2 = {0, hb - c, -a};
        }
    } else if (!IsChannel(S.Family) && !Hollow) {
        return;
    }
    auto Place = [&](TDrawElement* E, const TWeldAt& P) { At(E, F.X(P.u, P.v), -F.t / 2, F.Z(P.u, P.v), 0, P.Ry, 0); };
    Place(Form.AddWeld(W.Throat, W.L1), L1);
    Place(Form.AddWeld(W.Throat, W.L2), L2);
    if (W.HasCrossWeld) Place(Form.AddWeld(W.CrossThroat, w), Cross);
}

} // namespace

void BuildBarJointModel(TOpenGLForm& Form, const TPekoral& J)
{
    const TTrussPlate& P = *J.Plate;
    const double l = P.Length, h = P.Height, t = P.Thickness;
    const TFrame F{l, h, t, J.Alpha, J.Dx - l / 2, J.Dz - h / 2};

    At(Form.AddStiffener(h, l, t, P.Cut1, P.Cut2, P.Cut3, P.Cut4), -l / 2, 0, h / 2, 0, 90, 0);
    AddBar(Form, J, F);
    const double ChordY = AddChord(Form, J, F);

    if (J.PlateJointKind == jkBolts)
        AddPlateBolts(Form, J, F, ChordY);
    else if (J.PlateJointKind == jkWelds)
        AddPlateWelds(Form, J, F);

    if (J.BarJointKind == jkBolts)
        AddBarBolts(Form, J, F);
    else if (J.BarJointKind == jkWelds)
        AddBarWelds(Form, J, F);
}

} // namespace pekoral
