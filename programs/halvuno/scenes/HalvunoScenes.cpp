#include "HalvunoScenes.h"

#include "HalvunoGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "DrawParts3D.h"
#include "DrawSections3D.h"
#include "DrawText3D.h"
#include "RigidJoint3D.h"
#include "RigidScenes.h"
#include "SectionMembers3D.h"
#include "SectionLabel3D.h"

using ui::draw3d::SectionLabel;
using ui::draw3d::TDrawElement;
using ui::glview::TOpenGLForm;
namespace d3 = ui::draw3d;
using rigidscene::AddBracket;
using rigidscene::At;
using rigidscene::BracketRoot;

namespace halvuno {

namespace {

constexpr double Rad = std::numbers::pi / 180;

// The point at P along a direction tilted by Angle (degrees) above the x axis and Q square to
// it, upward: its x and its z.
double RotatedX(double P, double Q, double Angle) { return P * std::cos(Angle * Rad) - Q * std::sin(Angle * Rad); }
double RotatedZ(double P, double Q, double Angle) { return P * std::sin(Angle * Rad) + Q * std::cos(Angle * Rad); }

TDrawElement* AddColumn(TOpenGLForm& Form, const TProfile& P, double Length)
{
    return ui::draw3d::AddIMember(Form, P, Length);
}

// The height and the length of the element at a flange: 1 the stiffener, 2 the bracket.
double ElementHeight(uint8_t Kind, const TPlate& Stiffener, const TPlate& Bracket)
{
    return Kind == 1 ? Stiffener.Height : Kind == 2 ? Bracket.Height : 0;
}
double ElementLength(uint8_t Kind, const TPlate& Stiffener, const TPlate& Bracket)
{
    return Kind == 1 ? Stiffener.Length : Kind == 2 ? Bracket.Length : 0;
}

void AddUpperElement(TOpenGLForm& Form, const THalvuno& J, double X0, double Ztop)
{
    const double A = J.Angle, C = std::cos(A * Rad), S = std::sin(A * Rad);
    const TSemiRigidWelds& W = *J.Welds;
    if (J.ElementFlangeUpper == 1) {
        const TStiffFlangeBeam& St = *J.StiffUp;
        const double L = St.Length, H = St.Height, T = St.Thickness, Ch = St.c;
        At(d3::AddStiffenerSemiRigid(Form, L, H, T, Ch, A), X0, 0, Ztop);
        At(Form.AddWeld(W.awsu, H - Ch), X0, -T / 2, Ztop + H, 0, 90, 0);
        At(Form.AddWeld(W.awsu, H - Ch), X0, T / 2, Ztop + Ch, -90, 90, -90);
    } else if (J.ElementFlangeUpper == 2) {
        const TBracket& B = *J.BracketUp;
        const double L = B.Length, H = B.Height, T = B.Thickness;
        const double G1 = L * C, G2 = H - L * S;
        const double Phi = std::atan(G2 / G1) / Rad, CPhi = std::cos(std::atan(G2 / G1));
        const double R = BracketRoot(B);
        // Turned over onto the upper flange, its angle negated.
        At(AddBracket(Form, B, -A), X0, 0, Ztop, 180, 0, 0);
        if (B.BracketType == 0)
            At(Form.AddText3D(SectionLabel(*B.Section)), X0 + L * C, -B.bf / 2 + 3, Ztop + L * S + 0.1, 0, Phi, 90);
        At(d3::AddWeldSemiRigid(Form, 0, W.awbfu, B.bf, -Phi), X0, -B.bf / 2, Ztop + H);
        const double Zf = Ztop + H - B.tf / CPhi, O = (B.bf - T) / 2 - R;
        At(d3::AddWeldSemiRigid(Form, 1, W.awbfu, O, -Phi), X0, -B.bf / 2, Zf);
        At(d3::AddWeldSemiRigid(Form, 1, W.awbfu, O, -Phi), X0, T / 2 + R, Zf);
        const double Lweb = H - B.c - (B.tf + R) / CPhi;
        At(Form.AddWeld(W.awbwu, Lweb), X0, -T / 2, Ztop + H - (B.tf + R) / CPhi, 0, 90, 0);
        At(Form.AddWeld(W.awbwu, Lweb), X0, T / 2, Ztop + B.c, -90, 90, -90);
    }
}

void AddLowerElement(TOpenGLForm& Form, const THalvuno& J, double X0, double Zbot)
{
    const double A = J.Angle, C = std::cos(A * Rad), S = std::sin(A * Rad);
    const TSemiRigidWelds& W = *J.Welds;
    if (J.ElementFlangeLower == 1) {
        const TStiffFlangeBeam& St = *J.StiffLow;
        const double L = St.Length, H = St.Height, T = St.Thickness, Ch = St.c;
        // Turned under the lower flange, its angle negated.
        At(d3::AddStiffenerSemiRigid(Form, L, H, T, Ch, -A), X0, 0, Zbot, 180, 0, 0);
        At(Form.AddWeld(W.awsl, H - Ch), X0, -T / 2, Zbot - Ch, 0, 90, 0);
        At(Form.AddWeld(W.awsl, H - Ch), X0, T / 2, Zbot - H, -90, 90, -90);
    } else if (J.ElementFlangeLower == 2) {
        const TBracket& B = *J.BracketLow;
        const double L = B.Length, H = B.Height, T = B.Thickness;
        const double G1 = L * C, G2 = L * S + H, M = G2 / G1;
        const double Phi = std::atan(M) / Rad, CPhi = std::cos(std::atan(M));
        const double R = BracketRoot(B);
        At(AddBracket(Form, B, A), X0, 0, Zbot);
        if (B.BracketType == 0)
            At(Form.AddText3D(SectionLabel(*B.Section)), X0 + G1 - 8, -B.bf / 2 + 3, Zbot - H + (G1 - 8) * M - 0.1, 0,
               180 - Phi, 90);
        At(d3::AddWeldSemiRigid(Form, 1, W.awbfl, B.bf, Phi), X0, -B.bf / 2, Zbot - H);
        const double Zf = Zbot - H + B.tf / CPhi, O = (B.bf - T) / 2 - R;
        At(d3::AddWeldSemiRigid(Form, 0, W.awbfl, O, Phi), X0, -B.bf / 2, Zf);
        At(d3::AddWeldSemiRigid(Form, 0, W.awbfl, O, Phi), X0, T / 2 + R, Zf);
        const double Lweb = H - B.c - (B.tf + R) / CPhi;
        At(Form.AddWeld(W.awbwl, Lweb), X0, -T / 2, Zbot - B.c, 0, 90, 0);
        At(Form.AddWeld(W.awbwl, Lweb), X0, T / 2, Zbot - H + (B.tf + R) / CPhi, -90, 90, -90);
    }
}

// The column-web stiffener pairs and plates of the joint at a column flange.
void AddColumnWebElements(TOpenGLForm& Form, const THalvuno& J, const TSceneLayout& S)
{
    const TProfile &Col = *J.Column, &Beam = *J.Beam;
    const double C = std::cos(J.Angle * Rad);
    if (J.ElementColumnWeb == 1) {
        const double Width = (Col.FlangeWidth - Col.WebThickness) / 2;
        const double Height = Col.Height - Col.FlangeThickness - Col.FlangeThickness2;
        const double Snip = Col.RootRadius + 5; // clears the root fillet
        const double Xs = -Col.Height / 2 + Col.FlangeThickness;
        auto Pair = [&](double Z, double Thickness) {
            At(Form.AddStiffener(Width, Height, Thickness, Snip), Xs, -Col.WebThickness / 2, Z, -90, 90, 0);
            At(Form.AddStiffener(Width, Height, Thickness, Snip), Xs, Col.WebThickness / 2, Z, 90, 90, 0);
        };
        const double Zu = S.Zb + (Beam.Height - Beam.FlangeThickness) / (2 * C);
        const double Zl = S.Zb - (Beam.Height - Beam.FlangeThickness2) / (2 * C);
        if (J.ElementFlangeUpper == 2 && J.StiffColWebBracketUpExist)
            Pair(Zu + J.BracketUp->Height, J.ThickStiffColWebBracketUp);
        if (J.StiffColWebBeamFlangeUpExist)
            Pair(Zu, J.ThickStiffColWebBeamFlangeUp);
        if (J.StiffColWebBeamFlangeLowExist)
            Pair(Zl, J.ThickStiffColWebBeamFlangeLow);
        if (J.ElementFlangeLower == 2 && J.StiffColWebBracketLowExist)
            Pair(Zl - J.BracketLow->Height, J.ThickStiffColWebBracketLow);
    } else if (J.ElementColumnWeb == 2) {
        const TPlate& P = *J.PlateWeb;
        const double Y = (Col.WebThickness + P.Thickness) / 2;
        At(Form.AddPlate(P.Length, P.Height, P.Thickness), -P.Length / 2, -Y, S.Zb - P.Height / 2);
        if (!J.PlateWebOneSided)
            At(Form.AddPlate(P.Length, P.Height, P.Thickness), -P.Length / 2, Y, S.Zb - P.Height / 2);
    }
}

void AddPlateAndBolts(TOpenGLForm& Form, const THalvuno& J, const TSceneLayout& S, double Grip)
{
    const TPlate& P = *J.Plate;
    const double Lp = P.Length, Hp = P.Height, Tp = P.Thickness;
    At(Form.AddPlate(Lp, Hp, Tp), S.X0 - Tp / 2, -Lp / 2, -S.Lc / 2 + 50, 0, 0, 90);

    const TBolt& B = *J.Bolts->Bolt;
    for (const auto& [Y, Z] : rigidscene::BoltPositions(*J.Bolts, Hp))
        Form.AddBolt3D(B.Diameter, B.HeadHeight, B.WidthAcrossCorners, Grip, S.X0 + B.HeadHeight, Y, Z)
            ->SetRotation(0, 90, 0);
}

void AddBeamWelds(TOpenGLForm& Form, const THalvuno& J, const TSceneLayout& S)
{
    const TProfile& B = *J.Beam;
    const double A = J.Angle, C = std::cos(A * Rad);
    const double Af = J.Welds->af, X0 = S.X0, Bb = B.FlangeWidth, Tw = B.WebThickness, R = B.RootRadius;
    const double O = (Bb - Tw) / 2 - R;
    At(d3::AddWeldSemiRigid(Form, 0, Af, Bb, A), X0, -Bb / 2, S.Ztop);
    const double Zu = S.Zb + (B.Height / 2 - B.FlangeThickness) / C;
    At(d3::AddWeldSemiRigid(Form, 1, Af, O, A), X0, -Bb / 2, Zu);
    At(d3::AddWeldSemiRigid(Form, 1, Af, O, A), X0, Tw / 2 + R, Zu);
    const double Zl = S.Zbot + B.FlangeThickness2 / C;
    At(d3::AddWeldSemiRigid(Form, 0, Af, O, A), X0, -Bb / 2, Zl);
    At(d3::AddWeldSemiRigid(Form, 0, Af, O, A), X0, Tw / 2 + R, Zl);
    At(d3::AddWeldSemiRigid(Form, 1, Af, Bb, A), X0, -Bb / 2, S.Zbot);
    At(Form.AddWeld(J.Welds->aw, S.Lw), X0, -Tw / 2, S.Zb + S.Lw / 2, 0, 90, 0);
    At(Form.AddWeld(J.Welds->aw, S.Lw), X0, Tw / 2, S.Zb - S.Lw / 2, -90, 90, -90);
}

void Build(TOpenGLForm& Form, const THalvuno& J, bool AtWeb)
{
    if (auto Problems = DrawnGeometryProblems(J); !Problems.empty())
        throw TCalculationInputError(std::move(Problems));
    const TSceneLayout S = SceneLayout(J, AtWeb);
    TProfile &Col = *J.Column, &Beam = *J.Beam;
    const double A = J.Angle;

    // The column stub: its height along x at the flange, across y at the web.
    if (AtWeb) {
        At(AddColumn(Form, Col, S.Lc), 0, 0, -S.Lc / 2, 90, 0, 90);
        At(Form.AddText3D(SectionLabel(Col)), -Col.FlangeWidth / 2 + 3, -Col.Height / 2 - 0.2, -S.Lc / 2 + 3, 90, 0,
           0);
    } else {
        At(AddColumn(Form, Col, S.Lc), 0, 0, S.Lc / 2, 0, 90, 0);
        At(Form.AddText3D(SectionLabel(Col)), Col.Height / 2 + 0.2, -Col.FlangeWidth / 2 + 3, -S.Lc / 2 + 3, 0, 90,
           90);
        AddColumnWebElements(Form, J, S);
    }

    At(rigidscene::AddCutBeam(Form, Beam, S.Lb, A), S.X0, 0, S.Zb);
    if (J.TypeConnection == 0)
        AddPlateAndBolts(Form, J, S, J.Plate->Thickness + (AtWeb ? Col.WebThickness : Col.FlangeThickness2));

    const double Q = Beam.Height / 2 + 0.1;
    At(Form.AddText3D(SectionLabel(Beam)), S.X0 + RotatedX(S.Lb - 3, Q, A), -Beam.FlangeWidth / 2 + 3,
       S.Zb + RotatedZ(S.Lb - 3, Q, A), 0, -A, 90);

    AddUpperElement(Form, J, S.X0, S.Ztop);
    AddLowerElement(Form, J, S.X0, S.Zbot);
    AddBeamWelds(Form, J, S);
}

} // namespace

TSceneLayout SceneLayout(const THalvuno& J, bool AtWeb)
{
    const TProfile &Col = *J.Column, &Beam = *J.Beam;
    const double C = std::cos(J.Angle * Rad), T = std::tan(J.Angle * Rad);
    const bool Bolted = J.TypeConnection == 0;
    const double Tp = Bolted ? J.Plate->Thickness : 0;
    const double Hb = Beam.Height, HalfHeight = Hb / (2 * C);
    const double Hu = ElementHeight(J.ElementFlangeUpper, *J.StiffUp, *J.BracketUp);
    const double Hl = ElementHeight(J.ElementFlangeLower, *J.StiffLow, *J.BracketLow);

    TSceneLayout S;
    S.X0 = (AtWeb ? Col.WebThickness / 2 : Col.Height / 2) + Tp;
    S.U = HalfHeight + Hu + (Bolted ? T * Tp + J.ep1 : 0);
    S.D = HalfHeight + Hl + (Bolted ? -T * Tp + J.ep2 : 0);
    S.Lc = S.U + S.D + 100;
    S.Zb = (Bolted ? -J.Plate->Height / 2 + J.ep2 : -S.Lc / 2 + 50) + HalfHeight + Hl;
    S.Ztop = S.Zb + HalfHeight;
    S.Zbot = S.Zb - HalfHeight;
    if (J.ElementFlangeUpper == 0 && J.ElementFlangeLower == 0) {
        S.Lb = 100 + Hb / 2 * std::abs(T) + Tp / C;
    } else {
        const double Lu = ElementLength(J.ElementFlangeUpper, *J.StiffUp, *J.BracketUp);
        const double Ll = ElementLength(J.ElementFlangeLower, *J.StiffLow, *J.BracketLow);
        S.Lb = std::max(Lu + 50 + Hb / 2 * T, Ll + 50 - Hb / 2 * T) + Tp / C;
    }
    S.Lw = (Hb - Beam.FlangeThickness - Beam.FlangeThickness2 - 2 * Beam.RootRadius) / C;
    return S;
}

void BuildFlangeModel(TOpenGLForm& Form, const THalvuno& Joint) { Build(Form, Joint, false); }

void BuildWebModel(TOpenGLForm& Form, const THalvuno& Joint) { Build(Form, Joint, true); }

} // namespace halvuno
