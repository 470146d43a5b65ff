// The views perpendicular to the beam flanges: the plate or plates on edge, the bolts
// side-on, both beams as flanges with their webs hidden, and the flange element of each beam
// on this side, its length projected by the beam's slope; the upper view carries the legend
// of the two sections.
#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <string>

#include "DorveskDraw.h"
#include "SheetParts.h"

namespace dorvesk {

namespace {

using namespace ui::draw2d;

constexpr double Radian = std::numbers::pi / 180;

// A beam's drawn length beyond its plate: its longer element and 50, an absent element
// counting as 50; alike in both views.
double DrawnLength(const TBeam2Beam& J, int i)
{
    auto Reach = [](uint8_t Kind, double Length) { return Kind == feStiffener || Kind == feBracket ? Length : 50.0; };
    return std::max(Reach(J.UpperFlangeElements[i], UpperElementLength(J, i)),
                    Reach(J.LowerFlangeElements[i], LowerElementLength(J, i))) +
           50;
}

// A section that no catalogue names is shown without a name.
std::string SectionName(TProfile& P)
{
    try {
        return P.FindCatalogueName();
    } catch (const std::exception&) {
        return {};
    }
}

// The element of beam i on this side, from its plate end E along the beam towards Dir.
void Element(const TPass& Pass, const TBeam2Beam& J, uint8_t Side, int i, double E, double Dir, double Y)
{
    const uint8_t Kind = Side == 0 ? J.UpperFlangeElements[i] : J.LowerFlangeElements[i];
    const double c = std::cos(J.Angles[i] * Radian);
    if (Kind == feStiffener) {
        const TStiffFlangeBeam& S = Side == 0 ? *J.UpperStiffeners[i] : *J.LowerStiffeners[i];
        const double ts = S.Thickness;
        Pass.Shape(RectangleUpFirst(E, E + Dir * S.Length * c, Y - ts / 2, Y + ts / 2), PlatesColor());
    } else if (Kind == feBracket) {
        const TBracket& B = Side == 0 ? *J.UpperBrackets[i] : *J.LowerBrackets[i];
        const double End = E + Dir * B.Length * c, t = B.Thickness;
        Pass.Shape(RectangleUpFirst(E, End, Y - B.bf / 2, Y + B.bf / 2), MemberColor());
        Pass.Line(E, Y - t / 2, End, Y - t / 2, 1);
        Pass.Line(E, Y + t / 2, End, Y + t / 2, 1);
    }
}

void Views(const TPass& Pass, uint8_t Side, const TBeam2Beam& J, double X, double Y)
{
    Sheet& F = Pass.Form;
    const bool Bolted = J.JointKind != jkWelded;
    const double tp = J.EndPlate->Thickness, bp = J.EndPlate->Length;
    const double Xp = Bolted ? X : X + tp / 2, m = Xp - tp, K = Bolted ? X + tp : Xp;
    const double DL = DrawnLength(J, 0), DR = DrawnLength(J, 1);

    // 1. The plates, and one bolt for each bolt column.
    Pass.Shape(RectangleUpFirst(m, Xp, Y - bp / 2, Y + bp / 2), PlatesColor());
    if (Bolted) {
        Pass.Shape(RectangleUpFirst(X, X + tp, Y - bp / 2, Y + bp / 2), PlatesColor());
        if (!Pass.Fill) {
            const THalvunoBolts& B = *J.Bolts;
            const TBolt& Bolt = *B.Bolt;
            auto Add = [&](double y) {
                F.AddBolt(0, X + tp, y, Bolt.Diameter, Bolt.HeadHeight, Bolt.WidthAcrossFlats, 2 * tp);
            };
            Add(Y + B.W1 / 2);
            Add(Y - B.W1 / 2);
            if (AnyRowOfFour(J)) {
                Add(Y + B.W1 / 2 + B.W2);
                Add(Y - B.W1 / 2 - B.W2);
            }
        }
    }

    // 2. The left beam with its break, its web hidden under the flange.
    const TProfile& L = *J.Beams[0];
    const double bL = L.FlangeWidth, twL = L.WebThickness;
    TPath Left;
    Left.Add(m, Y + bL / 2);
    Left.Add(m - DL, Y + bL / 2);
    Left.Add(m - DL, Y + 10);
    Left.Add(m - DL - 10, Y + 10);
    Left.Add(m - DL + 10, Y - 10);
    Left.Add(m - DL, Y - 10);
    Left.Add(m - DL, Y - bL / 2);
    Left.Add(m, Y - bL / 2);
    Left.Add(m, Y + bL / 2);
    Pass.Shape(Left, MemberColor());
    Pass.Line(m, Y - twL / 2, m - DL + twL / 2, Y - twL / 2, 1);
    Pass.Line(m, Y + twL / 2, m - DL - twL / 2, Y + twL / 2, 1);

    // 3. Its element on this side.
    Element(Pass, J, Side, 0, m, -1, Y);

    // 4. The right beam; its outline repeats its last point, as it always has.
    const TProfile& R = *J.Beams[1];
    const double bR = R.FlangeWidth, twR = R.WebThickness;
    TPath Right;
    Right.Add(K, Y - bR / 2);
    Right.Add(K, Y + bR / 2);
    Right.Add(K + DR, Y + bR / 2);
    Right.Add(K + DR, Y + 10);
    Right.Add(K + DR + 10, Y + 10);
    Right.Add(K + DR - 10, Y - 10);
    Right.Add(K + DR, Y - 10);
    Right.Add(K + DR, Y - bR / 2);
    Right.Add(K, Y - bR / 2);
    Right.Add(K, Y - bR / 2);
    Pass.Shape(Right, MemberColor());
    Pass.Line(K, Y - twR / 2, K + DR - twR / 2, Y - twR / 2, 1);
    Pass.Line(K, Y + twR / 2, K + DR + twR / 2, Y + twR / 2, 1);

    // 5. Its element.
    Element(Pass, J, Side, 1, K, 1, Y);

    // 6. The legend of the two sections, above the upper view's centre line and below it.
    if (Side == 0 && !Pass.Fill) {
        F.AddText(BorderColor(), "1 - " + SectionName(*J.Beams[0]), K + DR + 50, Y + 20);
        F.AddText(BorderColor(), "2 - " + SectionName(*J.Beams[1]), K + DR + 50, Y - 20);
    }
}

} // namespace

void FillPlanView(uint8_t Side, Sheet& Form, const TBeam2Beam& J, double X, double Y)
{
    Views(TPass{Form, true}, Side, J, X, Y);
}

void DrawPlanView(uint8_t Side, Sheet& Form, const TBeam2Beam& J, double X, double Y)
{
    Views(TPass{Form, false}, Side, J, X, Y);
}

} // namespace dorvesk
