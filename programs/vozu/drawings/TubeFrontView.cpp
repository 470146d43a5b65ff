// The elevation of the tube joint: the geometry every element is placed by, then the outline
// pass and the fill pass, which share the contours.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "Profile.h"
#include "Rotation.h"
#include "SheetParts.h"
#include "TubeDraw.h"
#include "TubeSections.h"

namespace vozu {

using namespace ui::draw2d;

namespace {

constexpr double Degree = std::numbers::pi / 180;
constexpr double ChordLength = 700;  // drawn length of the chord
constexpr double BraceLength = 200;  // of a brace or the post, along its axis from the face line
constexpr double SectionGap = 250;   // face line to the near side of a brace's section
constexpr double Break = 5;          // half width of a break mark
constexpr double Overhang = 50;      // of the system lines
constexpr double LegendPitch = 21;
constexpr TColor White = 0xFFFFFF;
constexpr uint8_t Solid = 0, Dashed = 1, DashDot = 3;

bool DrawableAngle(double Degrees) { return Degrees > 0 && Degrees < 180; }

// A member as the drawing sees it: its depth in the plane, its other dimension, its wall (the
// flange thickness), its root radius and whether it is round.
struct TMemberSize
{
    double h = 0, b = 0, t = 0, r = 0;
    bool Round = false;
};

TMemberSize SizeOf(const TProfile& P, uint8_t Position)
{
    TMemberSize M;
    M.Round = P.Family == sfRoundTube;
    M.h = InPlaneDepth(P, Position);
    M.b = M.Round ? P.Height : IsTurnedRectangular(P, Position) ? P.Height : P.FlangeWidth;
    M.t = P.FlangeThickness;
    M.r = P.RootRadius;
    return M;
}

// One inclined brace: its sizes, anchor T on the face line, drawing angle (radians) and the
// two ends of its system line, from Axis along the brace.
struct TBraceFigure
{
    TMemberSize M;
    double Tx = 0, Ty = 0, Alpha = 0;
    double AxisX = 0, AxisY = 0, U1 = 0, U2 = 0;
    uint8_t Number = 0;

    double X(double u, double v) const { return Tx + RotatedY(u, v, Alpha); }
    double Y(double u, double v) const { return Ty + RotatedX(u, v, Alpha); }
};

// Everything the elevation is placed by.
struct TGeometry
{
    const TTubeEC3& J;
    double X0, Y0, xc, yT;
    TMemberSize C;
    double tw0, a0;
    uint8_t Family;
    TMemberSize Post;
    double e0, g1, g2, g;
    double lH = 0, hH = 0, tH = 0, lV = 0, hV = 0, tV = 0, lX = 0, hX = 0, tX = 0;
    bool HasBrace1 = false, HasBrace2 = false, HasPost = false;
    TBraceFigure B1, B2;
    double sx = 0; // the centre line of the chord's section view

    TGeometry(const TTubeEC3& Joint, double AX0, double AY0) : J(Joint), X0(AX0), Y0(AY0)
    {
        xc = X0 + 350;
        C = SizeOf(*J.Chord, J.ChordPosition);
        tw0 = J.Chord->WebThickness;
        a0 = J.Chord->WeldThroat;
        Family = J.Chord->Family;
        Post = SizeOf(*J.Braces[2], J.PostPosition);
        e0 = J.Eccentricity;
        g1 = J.Gap1;
        g2 = J.Gap2;
        g = J.Gap;
        if (J.HorizontalReinforcement) {
            lH = J.HorizontalPlate->Length;
            hH = J.HorizontalPlate->Height;
            tH = J.HorizontalPlate->Thickness;
        }
        if (J.VerticalReinforcement) {
            lV = J.VerticalPlate->Length;
            hV = J.VerticalPlate->Height;
            tV = J.VerticalPlate->Thickness;
        }
        if (J.ToCrossPlate) {
            lX = J.CrossPlate->Length;
            hX = J.CrossPlate->Height;
            tX = J.CrossPlate->Thickness;
        }
        yT = Y0 + C.h + tH;
        sx = Family == sfIH ? X0 + 750 + C.b / 2 : Family == sfRectangularTube ? X0 + 800 : X0 + 750 + C.h / 2;

        const uint8_t Type = J.JointType;
        HasPost = Type == jtN || Type == jtT || Type == jtKWithPost;
        const double t1 = Theta1(), t2 = Theta2();
        HasBrace1 = (Type == jtK || Type == jtX || Type == jtKWithPost) && DrawableAngle(J.Angles[1]);
        HasBrace2 = (Type == jtK || Type == jtN || Type == jtX || Type == jtY || Type == jtKWithPost) &&
                    DrawableAngle(J.Angles[0]);
        B1.M = SizeOf(*J.Braces[1], J.Brace1Position);
        B2.M = SizeOf(*J.Braces[0], J.Brace2Position);
        B1.Number = 1;
        B2.Number = 2;
        const double h1 = B1.M.h, h2 = B2.M.h, h3 = Post.h, h0 = C.h;
        const double Offset = Type == jtKWithPost ? h3 / 2 : 0;
        if (HasBrace1) {
            if (Type == jtX) {
                Place(B1, 180 + J.Angles[1], xc - h0 / (2 * std::tan(t1)), Y0 - tH);
                B1.U1 = 250;
                B1.U2 = -h0 / std::tan(t1);
            }
            else {
                Place(B1, 180 - J.Angles[1], xc - Offset - g1 - h1 / (2 * std::sin(t1)), yT);
                B1.U1 = 250;
                B1.U2 = -(h0 / 2 + e0) / std::sin(t1) - Overhang;
            }
        }
        if (HasBrace2) {
            if (Type == jtX || Type == jtY) {
                Place(B2, J.Angles[0], xc + h0 / (2 * std::tan(t2)), yT);
                // Measured from the middle of the chord axis.
                B2.AxisX = xc;
                B2.AxisY = Y0 + h0 / 2;
                B2.U1 = -Overhang;
                B2.U2 = h0 / (2 * std::tan(t2)) + 250;
            }
            else {
                const double Left = Type == jtN ? h3 / 2 : Offset;
                Place(B2, J.Angles[0], xc + Left + g2 + h2 / (2 * std::sin(t2)), yT);
                B2.U1 = 250;
                B2.U2 = -(h0 / 2 + e0) / std::sin(t2) - Overhang;
            }
        }
    }

    double Theta1() const { return J.Angles[1] * Degree; }
    double Theta2() const { return J.Angles[0] * Degree; }

    static void Place(TBraceFigure& B, double AngleDegrees, double Tx, double Ty)
    {
        B.Alpha = AngleDegrees * Degree;
        B.Tx = B.AxisX = Tx;
        B.Ty = B.AxisY = Ty;
    }

    // The 13-point chord outline with both break marks.
    TPath ChordOutline() const
    {
        const double ym = Y0 + C.h / 2, xr = X0 + ChordLength;
        TPath P;
        P.Add(X0, Y0);
        P.Add(X0, ym - Break);
        P.Add(X0 + Break, ym - Break);
        P.Add(X0 - Break, ym + Break);
        P.Add(X0, ym + Break);
        P.Add(X0, Y0 + C.h);
        P.Add(xr, Y0 + C.h);
        P.Add(xr, ym + Break);
        P.Add(xr + Break, ym + Break);
        P.Add(xr - Break, ym - Break);
        P.Add(xr, ym - Break);
        P.Add(xr, Y0);
        P.Add(X0, Y0);
        return P;
    }

    // The web stiffeners under the braces, where they exist and can be placed.
    std::vector<TPath> Stiffeners() const
    {
        std::vector<TPath> List;
        if (Family != sfIH)
            return List;
        const double Reach = C.h / 2 - C.t + e0;
        auto Add = [&](double X, double ts) {
            List.push_back(Rectangle(X - ts / 2, X + ts / 2, Y0 + C.t, Y0 + C.h - C.t));
        };
        if (J.StiffenerExists[1] && DrawableAngle(J.Angles[1]))
            Add(xc - Reach / std::tan(Theta1()), J.StiffenerThickness[1]);
        if (J.StiffenerExists[0] && DrawableAngle(J.Angles[0]))
            Add(xc + Reach / std::tan(Theta2()), J.StiffenerThickness[0]);
        if (J.StiffenerExists[2])
            Add(xc, J.StiffenerThickness[2]);
        return List;
    }

    // The stiffeners seen in the I section, left and right of the web, their corners sniped.
    std::vector<TPath> SectionStiffeners() const
    {
        const double c = C.r > 0 ? 1.5 * C.r : 1.5 * a0;
        const double xl = X0 + 750, xr = X0 + 750 + C.b, yb = Y0 + C.t, yt = Y0 + C.h - C.t, w = tw0 / 2;
        TPath L, R;
        L.Add(xl, yb);
        L.Add(xl, yt);
        L.Add(sx - w - c, yt);
        L.Add(sx - w, yt - c);
        L.Add(sx - w, yb + c);
        L.Add(sx - w - c, yb);
        L.Add(xl, yb);
        R.Add(xr, yb);
        R.Add(sx + w + c, yb);
        R.Add(sx + w, yb + c);
        R.Add(sx + w, yt - c);
        R.Add(sx + w + c, yt);
        R.Add(xr, yt);
        R.Add(xr, yb);
        return {L, R};
    }

    bool HasSectionView() const
    {
        return Family == sfIH || Family == sfRectangularTube || Family == sfRoundTube;
    }

    // The plates seen in the section view (I and rectangular chords): the horizontal one on
    // the face (and under the chord of an X joint), the vertical ones against the web or walls.
    std::vector<TPath> SectionPlates() const
    {
        std::vector<TPath> List;
        if (Family != sfIH && Family != sfRectangularTube)
            return List;
        if (J.HorizontalReinforcement) {
            List.push_back(Rectangle(sx - hH / 2, sx + hH / 2, Y0 + C.h, Y0 + C.h + tH));
            if (J.JointType == jtX)
                List.push_back(Rectangle(sx - hH / 2, sx + hH / 2, Y0 - tH, Y0));
        }
        if (J.VerticalReinforcement) {
            const double Inner = Family == sfIH ? tw0 / 2 : C.b / 2, ym = Y0 + C.h / 2;
            List.push_back(Rectangle(sx - Inner - tV, sx - Inner, ym - hV / 2, ym + hV / 2));
            List.push_back(Rectangle(sx + Inner, sx + Inner + tV, ym - hV / 2, ym + hV / 2));
        }
        return List;
    }

    TPath SectionCrossPlate() const
    {
        return Rectangle(sx - lX / 2, sx + lX / 2, Y0 + C.h + tH, Y0 + C.h + tH + hX);
    }

    // The centre of the horizontal plate in the elevation, by joint type.
    double PlateCentre() const
    {
        const double h0 = C.h;
        switch (J.JointType) {
        case jtK:
            if (HasBrace1 && HasBrace2)
                return xc + ((g2 + B2.M.h / std::sin(Theta2())) - (g1 + B1.M.h / std::sin(Theta1()))) / 2;
            return xc;
        case jtN:
            return HasBrace2 ? xc + (g2 + B2.M.h / std::sin(Theta2())) / 2 : xc;
        case jtX:
            return HasBrace2 ? xc + h0 / (2 * std::tan(Theta2())) : xc;
        default:
            return xc;
        }
    }
    double LowerPlateCentre() const { return HasBrace1 ? xc - C.h / (2 * std::tan(Theta1())) : xc; }

    // The reinforcement in the elevation: the horizontal plate (and the lower one of an X
    // joint), the vertical plate face-on.
    std::vector<TPath> ElevationPlates() const
    {
        std::vector<TPath> List;
        if (J.HorizontalReinforcement) {
            const double c = PlateCentre();
            List.push_back(Rectangle(c - lH / 2, c + lH / 2, Y0 + C.h, Y0 + C.h + tH));
            if (J.JointType == jtX) {
                const double c1 = LowerPlateCentre();
                List.push_back(Rectangle(c1 - lH / 2, c1 + lH / 2, Y0 - tH, Y0));
            }
        }
        if (J.VerticalReinforcement) {
            const double ym = Y0 + C.h / 2;
            List.push_back(Rectangle(xc - lV / 2, xc + lV / 2, ym - hV / 2, ym + hV / 2));
        }
        return List;
    }

    TPath ElevationCrossPlate() const { return Rectangle(xc - tX / 2, xc + tX / 2, yT, yT + hX); }

    // The post's 9-point outline: the brace figure at 90°.
    TPath PostOutline() const
    {
        const double w = Post.h / 2, top = yT + BraceLength;
        TPath P;
        P.Add(xc - w, yT);
        P.Add(xc - w, top);
        P.Add(xc - Break, top);
        P.Add(xc - Break, top + Break);
        P.Add(xc + Break, top - Break);
        P.Add(xc + Break, top);
        P.Add(xc + w, top);
        P.Add(xc + w, yT);
        P.Add(xc - w, yT);
        return P;
    }
    double PostSectionY() const { return yT + SectionGap + Post.b / 2; }
};

// A brace's 9-point outline: cut along the face line, ending 200 out with a break mark.
TPath BraceOutline(const TBraceFigure& B)
{
    const double h = B.M.h, Toe = h / (2 * std::sin(B.Alpha));
    TPath P;
    P.Add(B.Tx + Toe, B.Ty);
    P.Add(B.Tx - Toe, B.Ty);
    for (const auto& [u, v] : {std::pair{BraceLength, h / 2}, std::pair{BraceLength, Break},
                               std::pair{BraceLength + Break, Break}, std::pair{BraceLength - Break, -Break},
                               std::pair{BraceLength, -Break}, std::pair{BraceLength, -h / 2}})
        P.Add(B.X(u, v), B.Y(u, v));
    P.Add(B.Tx + Toe, B.Ty);
    return P;
}

// A rectangular brace's section contour turned with the brace, centred 250 + b/2 out:
// along the brace its width b, across it its depth h, corners chamfered by r; Inset t for the
// inner contour.
TPath BraceSectionContour(const TBraceFigure& B, double Inset)
{
    const double uc = SectionGap + B.M.b / 2, bb = B.M.b / 2 - Inset, hh = B.M.h / 2 - Inset, r = B.M.r;
    TPath P;
    for (const auto& [du, dv] : {std::pair{-bb, -hh + r}, std::pair{-bb, hh - r}, std::pair{-bb + r, hh},
                                 std::pair{bb - r, hh}, std::pair{bb, hh - r}, std::pair{bb, -hh + r},
                                 std::pair{bb - r, -hh}, std::pair{-bb + r, -hh}, std::pair{-bb, -hh + r}})
        P.Add(B.X(uc + du, dv), B.Y(uc + du, dv));
    return P;
}

void Polyline(Sheet& Form, const TPath& P, uint8_t Style = Solid) { Form.AddPolyline(P.Xs, P.Ys, BorderColor(), Style); }
void Polygon(Sheet& Form, const TPath& P, TColor Color) { Form.AddPolygon(P.Xs, P.Ys, Color); }

void DrawBrace(Sheet& Form, const TBraceFigure& B)
{
    const double a = B.Alpha;
    Form.AddLine(AxisGrey, DashDot, B.AxisX + RotatedY(B.U1, 0, a), B.AxisY + RotatedX(B.U1, 0, a),
                 B.AxisX + RotatedY(B.U2, 0, a), B.AxisY + RotatedX(B.U2, 0, a));
    const double Wall = B.M.h / 2 - B.M.t;
    for (const double v : {Wall, -Wall}) {
        const double u = -v / std::tan(a);
        Form.AddLine(BorderColor(), Dashed, B.X(u, v), B.Y(u, v), B.X(BraceLength, v), B.Y(BraceLength, v));
    }
    Polyline(Form, BraceOutline(B));
    const double vl = B.Number == 1 ? B.M.h / 2 : -B.M.h / 2;
    Form.AddRectText(BorderColor(), PartMarkFill, B.X(BraceLength, vl), B.Y(BraceLength, vl),
                     std::to_string(B.Number));
    const double uc = SectionGap + B.M.b / 2;
    if (B.M.Round)
        Form.DrawTubeSection(BorderColor(), MainColor(), B.X(uc, 0), B.Y(uc, 0), B.M.h, B.M.t, White);
    else {
        Polyline(Form, BraceSectionContour(B, 0));
        Polyline(Form, BraceSectionContour(B, B.M.t));
    }
}

void DrawPost(Sheet& Form, const TGeometry& G)
{
    const TMemberSize& P = G.Post;
    Form.AddLine(AxisGrey, DashDot, G.xc, G.Y0 + G.C.h / 2 - Overhang, G.xc, G.yT + SectionGap);
    Polyline(Form, G.PostOutline());
    Form.AddRectText(BorderColor(), PartMarkFill, G.xc + 10, G.yT + 175, "3");
    for (const double x : {G.xc - P.h / 2 + P.t, G.xc + P.h / 2 - P.t})
        Form.AddLine(BorderColor(), Dashed, x, G.yT, x, G.yT + BraceLength);
    if (P.Round)
        Form.DrawTubeSection(BorderColor(), MainColor(), G.xc, G.PostSectionY(), P.h, P.t, White);
    else
        Form.DrawBoxSection(BorderColor(), G.xc, G.PostSectionY(), P.b, P.h, P.t, P.t, P.r);
}

void SectionPlateDimensions(Sheet& Form, const TGeometry& G)
{
    if (G.Family != sfIH && G.Family != sfRectangularTube)
        return;
    const double h0 = G.C.h, Y0 = G.Y0;
    // The plates one by one with their dimensions, in the order of SectionPlates.
    const std::vector<TPath> Plates = G.SectionPlates();
    size_t Next = 0;
    if (G.J.HorizontalReinforcement) {
        Polyline(Form, Plates[Next++]);
        Form.AddDimension(G.sx - G.hH / 2, Y0 + h0 + 3 * G.tH, G.sx + G.hH / 2, Y0 + h0 + 3 * G.tH);
        if (G.J.JointType == jtX)
            Polyline(Form, Plates[Next++]);
    }
    if (G.J.VerticalReinforcement) {
        Polyline(Form, Plates[Next++]);
        Polyline(Form, Plates[Next++]);
        const double xd = G.Family == sfIH ? G.sx + G.tw0 / 2 + 3 * G.tV : G.sx + G.C.b / 2 + G.tw0 / 2 + 3 * G.tV;
        Form.AddDimension(xd, Y0 + h0 / 2 + G.hV / 2, xd, Y0 + h0 / 2 - G.hV / 2);
    }
}

void NodeDimensions(Sheet& Form, const TGeometry& G)
{
    const uint8_t Type = G.J.JointType;
    const double yd = G.Y0 + 1.5 * G.C.h, xc = G.xc, ym = G.Y0 + G.C.h / 2, h3 = G.Post.h;
    if (Type == jtK && G.g > 0 && G.HasBrace1 && G.HasBrace2)
        Form.AddDimension(xc - G.g1, yd, xc + G.g2, yd);
    if (Type == jtK || Type == jtN || Type == jtKWithPost) {
        // The upper point first; e0 = 0 gives a dimension of length 0.
        if (G.e0 > 0)
            Form.AddDimension(xc + 50, ym, xc + 50, ym - G.e0);
        else
            Form.AddDimension(xc + 50, ym - G.e0, xc + 50, ym);
    }
    if ((Type == jtN || Type == jtKWithPost) && G.HasBrace2) {
        if (G.g2 > 0)
            Form.AddDimension(xc + h3 / 2, yd, xc + h3 / 2 + G.g2, yd);
        else
            Form.AddDimension(xc + h3 / 2 - std::fabs(G.g2), yd, xc + h3 / 2, yd);
    }
    if (Type == jtKWithPost && G.HasBrace1) {
        if (G.g1 > 0)
            Form.AddDimension(xc - h3 / 2 - G.g1, yd, xc - h3 / 2, yd);
        else
            Form.AddDimension(xc - h3 / 2, yd, xc - h3 / 2 + std::fabs(G.g1), yd);
    }
}

void Legend(Sheet& Form, const TGeometry& G)
{
    const TTubeEC3& J = G.J;
    const uint8_t Type = J.JointType;
    std::vector<int> Members;
    double X = G.X0 + 350, Y = G.Y0 + G.C.h / 2 + 250;
    switch (Type) {
    case jtK:
    case jtX:
        Members = {0, 1, 2};
        break;
    case jtY:
        Members = {0, 2};
        break;
    case jtN:
        Members = {0, 2, 3};
        X = G.X0 + 87.5;
        Y = G.Y0 + G.C.h / 2 + 200;
        break;
    case jtT:
        Members = {0, 3};
        X = G.X0 + 87.5;
        Y = G.Y0 + G.C.h / 2 + 200;
        break;
    case jtKWithPost:
        Members = {0, 1, 2, 3};
        X = G.X0 + 490;
        Y = G.Y0 + G.C.h / 2 + 300;
        break;
    default:
        Members = {0};
        break;
    }
    for (const int No : Members) {
        TProfile& P = No == 0 ? *J.Chord : *J.Braces[No == 1 ? 1 : No == 2 ? 0 : 2];
        Form.AddText(BorderColor(), std::to_string(No) + " - " + P.FindCatalogueName(), X, Y);
        Y -= LegendPitch;
    }
}

} // namespace

void DrawFrontView(Sheet& Form, const TTubeEC3& Joint, double X0, double Y0)
{
    const TGeometry G(Joint, X0, Y0);
    const double h0 = G.C.h, t0 = G.C.t, xr = X0 + ChordLength;

    // 1. The chord and its number.
    Polyline(Form, G.ChordOutline());
    Form.AddRectText(BorderColor(), PartMarkFill, X0 + 660, Y0 + h0 - 25, "0");

    // 2. The chord by its family, with the section view and its plates.
    if (G.Family == sfIH) {
        const std::vector<TPath> Stiffeners = G.Stiffeners();
        for (const TPath& P : Stiffeners)
            Polyline(Form, P);
        Form.AddLine(BorderColor(), Solid, X0, Y0 + h0 - t0, xr, Y0 + h0 - t0);
        Form.AddLine(BorderColor(), Solid, X0, Y0 + t0, xr, Y0 + t0);
        Form.DrawISectionV(BorderColor(), X0 + 750, Y0, h0, G.C.b, t0, t0, G.tw0, G.C.r);
        if (!Stiffeners.empty())
            for (const TPath& P : G.SectionStiffeners())
                Polyline(Form, P);
        SectionPlateDimensions(Form, G);
    }
    else if (G.Family == sfRectangularTube) {
        Form.AddLine(BorderColor(), Dashed, X0, Y0 + h0 - t0, xr, Y0 + h0 - t0);
        Form.AddLine(BorderColor(), Dashed, X0, Y0 + t0, xr, Y0 + t0);
        Form.DrawBoxSection(BorderColor(), G.sx, Y0 + h0 / 2, h0, G.C.b, t0, t0, G.C.r);
        SectionPlateDimensions(Form, G);
    }
    else if (G.Family == sfRoundTube) {
        Form.DrawTubeSection(BorderColor(), MainColor(), G.sx, Y0 + h0 / 2, h0, t0, White);
        Form.AddLine(BorderColor(), Dashed, X0, Y0 + h0 - t0, xr, Y0 + h0 - t0);
        Form.AddLine(BorderColor(), Dashed, X0, Y0 + t0, xr, Y0 + t0);
    }
    if (Joint.ToCrossPlate && G.HasSectionView())
        Polyline(Form, G.SectionCrossPlate());

    // 3. The chord's system line.
    Form.AddLine(AxisGrey, DashDot, X0 - Overhang, Y0 + h0 / 2, X0 + 750, Y0 + h0 / 2);

    // 4. and 5. The reinforcement in the elevation with its dimensions.
    const std::vector<TPath> Plates = G.ElevationPlates();
    size_t Next = 0;
    if (Joint.HorizontalReinforcement) {
        const double c = G.PlateCentre(), lH = G.lH, tH = G.tH;
        Polyline(Form, Plates[Next++]);
        Form.AddDimension(c - lH / 2, Y0 + h0 + 3 * tH, c + lH / 2, Y0 + h0 + 3 * tH);
        Form.AddDimension(c + lH / 2 + 2 * tH, Y0 + h0 + tH, c + lH / 2 + 2 * tH, Y0 + h0);
        if (Joint.JointType == jtX)
            Polyline(Form, Plates[Next++]);
    }
    if (Joint.VerticalReinforcement) {
        Polyline(Form, Plates[Next++]);
        Form.AddDimension(G.xc - G.lV / 2, Y0 - 2 * G.tV, G.xc + G.lV / 2, Y0 - 2 * G.tV);
    }

    // 6. and 7. The post, brace 1, brace 2.
    if (G.HasPost)
        DrawPost(Form, G);
    if (G.HasBrace1)
        DrawBrace(Form, G.B1);
    if (G.HasBrace2)
        DrawBrace(Form, G.B2);

    // 8. The transverse plate edge-on at the node.
    if (Joint.ToCrossPlate)
        Polyline(Form, G.ElevationCrossPlate());

    // 9. and 10.
    NodeDimensions(Form, G);
    Legend(Form, G);
}

void FillFrontView(Sheet& Form, const TTubeEC3& Joint, double X0, double Y0)
{
    const TGeometry G(Joint, X0, Y0);
    const double h0 = G.C.h, t0 = G.C.t;
    Polygon(Form, G.ChordOutline(), MainColor());
    if (G.Family == sfIH) {
        const std::vector<TPath> Stiffeners = G.Stiffeners();
        for (const TPath& P : Stiffeners)
            Polygon(Form, P, PlatesColor());
        Form.FillISectionV(MainColor(), X0 + 750, Y0, h0, G.C.b, t0, t0, G.tw0, G.C.r);
        if (!Stiffeners.empty())
            for (const TPath& P : G.SectionStiffeners())
                Polygon(Form, P, PlatesColor());
    }
    else if (G.Family == sfRectangularTube)
        Form.FillBoxSection(MainColor(), BackgroundColor(), G.sx, Y0 + h0 / 2, h0, G.C.b, t0, t0, G.C.r);
    for (const TPath& P : G.SectionPlates())
        Polygon(Form, P, PlatesColor());
    if (Joint.ToCrossPlate && G.HasSectionView())
        Polygon(Form, G.SectionCrossPlate(), PlatesColor());
    for (const TPath& P : G.ElevationPlates())
        Polygon(Form, P, PlatesColor());
    if (G.HasPost) {
        Polygon(Form, G.PostOutline(), MainColor());
        const TMemberSize& P = G.Post;
        if (!P.Round)
            Form.FillBoxSection(MainColor(), BackgroundColor(), G.xc, G.PostSectionY(), P.b, P.h, P.t, P.t, P.r);
    }
    for (const TBraceFigure* B : {G.HasBrace1 ? &G.B1 : nullptr, G.HasBrace2 ? &G.B2 : nullptr}) {
        if (!B)
            continue;
        Polygon(Form, BraceOutline(*B), MainColor());
        if (!B->M.Round) {
            Polygon(Form, BraceSectionContour(*B, 0), MainColor());
            Polygon(Form, BraceSectionContour(*B, B->M.t), BackgroundColor());
        }
    }
    if (Joint.ToCrossPlate)
        Polygon(Form, G.ElevationCrossPlate(), PlatesColor());
}

} // namespace vozu
