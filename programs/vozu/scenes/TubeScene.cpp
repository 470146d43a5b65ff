#include "TubeScene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Catalogue.h"
#include "DrawParts3D.h"
#include "DrawSections3D.h"
#include "RigidJoint3D.h"
#include "TubeCutProfiles3D.h"
#include "TubeSections.h"

namespace d3 = ui::draw3d;
using d3::TDrawElement;
using ui::glview::TOpenGLForm;

namespace vozu {

namespace {

constexpr double Degree = std::numbers::pi / 180;
constexpr double BraceLength = 200;

constexpr uint8_t Brace2 = 0, Brace1 = 1, Post = 2;

// The I series with sloped inner flange faces, drawn with the toe radius.
bool Tapered(const TProfile& P) { return P.IsRolled() && (P.Series == 0 || P.Series == 1); }

// The dimension of a member across the joint plane: the other of h and b.
double Across(const TProfile& P, uint8_t Position)
{
    return IsTurnedRectangular(P, Position) ? P.Height : P.FlangeWidth;
}

void At(TDrawElement* E, double X, double Y, double Z, double AX, double AY, double AZ)
{
    E->SetPosition(X, Y, Z);
    E->SetRotation(AX, AY, AZ);
}

// A brace with its end cut onto the chord face: IAngle for an I section, RAngle for a hollow
// one. Null for any other family.
TDrawElement* AddCutBrace(TOpenGLForm& Form, const TProfile& P, double h, double b, double IAngle, double RAngle)
{
    const double tw = P.WebThickness, tf = P.FlangeThickness, r = P.RootRadius, r1 = P.ToeRadius;
    switch (P.Family) {
    case sfIH:
        if (Tapered(P)) return d3::AddIRolledCut(Form, h, tw, b, tf, tf, r, r1, BraceLength, IAngle);
        if (P.IsRolled()) return d3::AddIRolledWebCut(Form, h, tw, b, tf, tf, r, BraceLength, IAngle);
        return d3::AddIWeldedCut(Form, h, tw, b, tf, tf, BraceLength, IAngle);
    case sfRectangularTube:
        if (P.IsRolled()) return d3::AddRRolledCut(Form, h, tw, b, tf, r, r1, BraceLength, RAngle);
        return d3::AddRWeldedCut(Form, h, tw, b, tf, BraceLength, RAngle);
    case sfRoundTube:
        return d3::AddTubeCut(Form, h, tf, BraceLength, RAngle);
    default:
        return nullptr;
    }
}

// A square-cut member: the post (Tf2 = Tf) and the chord.
TDrawElement* AddMember(TOpenGLForm& Form, const TProfile& P, double h, double b, double Tf1, double Tf2, double L)
{
    const double tw = P.WebThickness, r = P.RootRadius, r1 = P.ToeRadius;
    switch (P.Family) {
    case sfIH:
        if (Tapered(P)) return Form.AddIRolled(h, tw, b, Tf1, Tf2, r, r1, L);
        if (P.IsRolled()) return Form.AddIRolledWeb(h, tw, b, Tf1, Tf2, r, L);
        return Form.AddIWelded(h, tw, b, Tf1, Tf2, L);
    case sfRectangularTube:
        if (P.IsRolled()) return Form.AddRRolled(h, tw, b, Tf1, r, r1, L);
        return Form.AddRWelded(h, tw, b, Tf1, L);
    case sfRoundTube:
        return Form.AddTube(h, tw, L);
    default:
        return nullptr;
    }
}

bool HasBrace2(uint8_t Type) { return Type == jtK || Type == jtN || Type == jtX || Type == jtY || Type == jtKWithPost; }
bool HasBrace1(uint8_t Type) { return Type == jtK || Type == jtX || Type == jtKWithPost; }
bool HasPost(uint8_t Type) { return Type == jtN || Type == jtT || Type == jtKWithPost; }

} // namespace

bool BraceDrawn(const TTube& Joint, uint8_t Slot)
{
    const double A = Joint.Angles[Slot];
    return std::isfinite(A) && A > 0 && A < 180;
}

TTubeSceneLayout TubeSceneLayout(const TTube& J)
{
    TTubeSceneLayout L;
    const double h0 = J.ChordDepth();
    const double h1 = J.BraceDepth(Brace1), h2 = J.BraceDepth(Brace2), h3 = J.BraceDepth(Post);
    // h / sin θ and 1 / tan θ of a brace, 0 for a brace left out.
    auto Slant = [&](uint8_t Slot, double h) { return BraceDrawn(J, Slot) ? h / std::sin(J.Angles[Slot] * Degree) : 0; };
    auto Cot = [&](uint8_t Slot) { return BraceDrawn(J, Slot) ? 1 / std::tan(J.Angles[Slot] * Degree) : 0; };
    const double v1 = Slant(Brace1, h1), v2 = Slant(Brace2, h2);
    const double g = J.Gap, g1 = J.Gap1, g2 = J.Gap2;
    switch (J.JointType) {
    case jtK:
        L.X1 = L.X2 = (v2 / 2 + g + v1 / 2) / 2;
        L.Span = v1 + g + v2;
        break;
    case jtN:
        L.X2 = L.X3 = (h3 / 2 + g2 + v2 / 2) / 2;
        L.Span = g2 + h3 + v2;
        break;
    case jtX:
        L.ZFace = h0 / 2;
        L.X1 = h0 * Cot(Brace1) / 2;
        L.X2 = h0 * Cot(Brace2) / 2;
        L.Span = (2 * h0 * Cot(Brace1) + v1 + v2) / 2;
        break;
    case jtY:
        L.Span = v2;
        break;
    case jtT:
        L.Span = h3;
        break;
    case jtKWithPost:
        L.X1 = v1 / 2 + g1 + h3 / 2;
        L.X2 = h3 / 2 + g2 + v2 / 2;
        L.Span = v1 + g1 + h3 + g2 + v2;
        break;
    default:
        break;
    }
    const double lH = J.HorizontalReinforcement ? J.HorizontalPlate->Length : 0;
    const double lV = J.VerticalReinforcement ? J.VerticalPlate->Length : 0;
    L.ChordLength = std::max({L.Span, lH, lV}) + 200;
    return L;
}

void BuildTubeModel(TOpenGLForm& Form, const TTube& J)
{
    const TTubeSceneLayout L = TubeSceneLayout(J);
    const double zf = L.ZFace;
    const TProfile& Chord = *J.Chord;
    const double h0 = J.ChordDepth(), b0 = Across(Chord, J.ChordPosition);
    const bool X = J.JointType == jtX;
    const TPlate* Hp = J.HorizontalReinforcement ? J.HorizontalPlate.get() : nullptr;
    const TPlate* Vp = J.VerticalReinforcement ? J.VerticalPlate.get() : nullptr;
    const TPlate* Cp = J.ToCrossPlate ? J.CrossPlate.get() : nullptr;
    const double tph = Hp ? Hp->Thickness : 0;
    auto Depths = [&](uint8_t Slot) {
        return std::pair{J.BraceDepth(Slot), Across(*J.Braces[Slot], J.BracePosition(Slot))};
    };

    if (HasBrace2(J.JointType) && BraceDrawn(J, Brace2)) {
        const TProfile& P = *J.Braces[Brace2];
        const auto [h, b] = Depths(Brace2);
        const double t = J.Angles[Brace2];
        // An I brace is cut by the complement of its angle, standing turned on its end.
        if (TDrawElement* E = AddCutBrace(Form, P, h, b, 90 - t, t)) {
            if (P.Family == sfIH)
                At(E, L.X2, 0, zf + tph, 180, 90, 0);
            else
                At(E, L.X2, 0, zf + tph, 0, -t, 0);
        }
    }
    if (HasBrace1(J.JointType) && BraceDrawn(J, Brace1)) {
        const TProfile& P = *J.Braces[Brace1];
        const auto [h, b] = Depths(Brace1);
        const double t = J.Angles[Brace1];
        const double z = X ? zf - h0 - tph : zf + tph;
        if (TDrawElement* E = AddCutBrace(Form, P, h, b, t, t)) {
            if (P.Family == sfIH) {
                E->SetColor(255, 102, 0);
                At(E, -L.X1, 0, z, 180, -90, 180);
            } else {
                At(E, -L.X1, 0, z, X ? 180 : 0, t, 180);
            }
        }
    }
    if (HasPost(J.JointType)) {
        const TProfile& P = *J.Braces[Post];
        const auto [h, b] = Depths(Post);
        if (TDrawElement* E = AddMember(Form, P, h, b, P.FlangeThickness, P.FlangeThickness, BraceLength)) {
            if (P.Family == sfIH) E->SetColor(153, 0, 102);
            At(E, -L.X3, 0, tph, 0, -90, 0);
        }
    }
    if (TDrawElement* E = AddMember(Form, Chord, h0, b0, Chord.FlangeThickness, Chord.FlangeThickness2,
                                    L.ChordLength))
        At(E, -L.ChordLength / 2, 0, zf - h0 / 2, 0, 0, 0);

    if (Hp) {
        const double l = Hp->Length, h = Hp->Height, t = Hp->Thickness;
        At(Form.AddPlate(l, h, t), -l / 2, -h / 2, zf + t / 2, -90, 0, 0);
        if (X) At(Form.AddPlate(l, h, t), -l / 2, -h / 2, zf - h0 - t / 2, -90, 0, 0);
    }
    if (Vp) {
        const double l = Vp->Length, h = Vp->Height, t = Vp->Thickness;
        for (const double Side : {-1.0, 1.0})
            At(Form.AddPlate(l, h, t), -l / 2, Side * (b0 + t) / 2, zf - (h0 + h) / 2, 0, 0, 0);
    }
    if (Cp) {
        const double l = Cp->Length;
        At(Form.AddPlate(l, Cp->Height, Cp->Thickness), 0, -l / 2, tph, 0, 0, 90);
    }

    if (Chord.Family == sfIH) {
        const double tw = Chord.WebThickness, tfU = Chord.FlangeThickness, tfL = Chord.FlangeThickness2;
        ForEachBrace(J.JointType, [&](uint8_t Slot, uint8_t) {
            if (!J.StiffenerExists[Slot]) return;
            const double x = Slot == Brace1 ? -L.X1 : Slot == Brace2 ? L.X2 : -L.X3;
            for (const double Side : {-1.0, 1.0})
                At(Form.AddStiffener((b0 - tw) / 2, h0 - tfU - tfL, J.StiffenerThickness[Slot], Chord.RootRadius + 5),
                   x, Side * tw / 2, zf - h0 + tfL, 0, 0, Side * 90);
        });
    }
}

} // namespace vozu
