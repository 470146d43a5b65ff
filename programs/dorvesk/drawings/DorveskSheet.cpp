// The quantities the views share, and the composer.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "DorveskDraw.h"
#include "DrawColors.h"
#include "SheetParts.h"
#include "ViewForm.h"

namespace dorvesk {

namespace {

constexpr double Radian = std::numbers::pi / 180;

double ElementHeight(uint8_t Kind, const TPlate& Stiffener, const TPlate& Bracket)
{
    return Kind == feStiffener ? Stiffener.Height : Kind == feBracket ? Bracket.Height : 0;
}

double ElementLength(uint8_t Kind, const TPlate& Stiffener, const TPlate& Bracket)
{
    return Kind == feStiffener ? Stiffener.Length : Kind == feBracket ? Bracket.Length : 0;
}

// Every view divides by the cosines of the slopes: a slope the joint would refuse is refused
// here too rather than drawn as infinities.
void CheckAngles(const TBeam2Beam& J)
{
    static const char* const Names[2] = {"left", "right"};
    for (int i = 0; i < 2; ++i)
        if (!std::isfinite(J.Angles[i]) || std::fabs(J.Angles[i]) >= 90)
            throw std::invalid_argument(std::string("the ") + Names[i] +
                                        " beam's slope must be below 90 degrees in size to be drawn, not " +
                                        std::to_string(J.Angles[i]));
}

} // namespace

double PlateReach(const TBeam2Beam& J)
{
    return J.JointKind == jkWelded ? J.EndPlate->Thickness / 2 : J.EndPlate->Thickness;
}

double UpperElementHeight(const TBeam2Beam& J, int i)
{
    return ElementHeight(J.UpperFlangeElements[i], *J.UpperStiffeners[i], *J.UpperBrackets[i]);
}

double LowerElementHeight(const TBeam2Beam& J, int i)
{
    return ElementHeight(J.LowerFlangeElements[i], *J.LowerStiffeners[i], *J.LowerBrackets[i]);
}

double UpperElementLength(const TBeam2Beam& J, int i)
{
    return ElementLength(J.UpperFlangeElements[i], *J.UpperStiffeners[i], *J.UpperBrackets[i]);
}

double LowerElementLength(const TBeam2Beam& J, int i)
{
    return ElementLength(J.LowerFlangeElements[i], *J.LowerStiffeners[i], *J.LowerBrackets[i]);
}

double PlateUp(const TBeam2Beam& J)
{
    const double a = J.Angles[0] * Radian;
    return J.Beams[0]->Height / (2 * std::cos(a)) + PlateReach(J) * std::tan(a) + J.Ep1 + UpperElementHeight(J, 0);
}

double PlateLow(const TBeam2Beam& J)
{
    const double a = J.Angles[0] * Radian;
    return J.Beams[0]->Height / (2 * std::cos(a)) - PlateReach(J) * std::tan(a) + J.Ep2 + LowerElementHeight(J, 0);
}

std::vector<double> RowHeights(const TBeam2Beam& J, double Top)
{
    const THalvunoBolts& B = *J.Bolts;
    std::vector<double> Ys;
    double y = Top - B.A1;
    for (int j = 0; j < int(B.Rows); ++j) {
        if (j > 0) {
            if (j - 1 >= B.RowSpacings.Count()) break;
            y -= B.RowSpacings.GetItem(j - 1);
        }
        Ys.push_back(y);
    }
    return Ys;
}

bool AnyRowOfFour(const TBeam2Beam& J)
{
    const THalvunoBolts& B = *J.Bolts;
    for (int j = 0; j < B.BoltsInRow.Count(); ++j)
        if (B.BoltsInRow.GetItem(j) == 4) return true;
    return false;
}

void DrawConnection(Sheet& Form, const TBeam2Beam& J)
{
    CheckAngles(J);
    const double aL = J.Angles[0] * Radian, aR = J.Angles[1] * Radian;
    const double hL = J.Beams[0]->Height, hR = J.Beams[1]->Height, tp = J.EndPlate->Thickness;
    const double Hup = std::max(UpperElementHeight(J, 0), UpperElementHeight(J, 1));
    const double Hlow = std::max(LowerElementHeight(J, 0), LowerElementHeight(J, 1));
    const double Top = hL / (2 * std::cos(aL)) + Hup + std::tan(aL) * tp + J.Ep1;
    const double Bottom = hL / (2 * std::cos(aL)) + Hlow + std::tan(aL) * tp + J.Ep2;
    const double W = std::max({J.Beams[0]->FlangeWidth, J.Beams[1]->FlangeWidth, J.EndPlate->Length});
    const double HalfR = hR / (2 * std::cos(aR));
    const double UpperY = 50 + std::max(Top, HalfR) + 50 + W;
    const double LowerY = 50 - (std::max(Bottom, HalfR) + 50 + W);
    const double LeftX = 50 - (W / 2 + std::fabs(std::sin(aL)) * hL / 2 +
                               std::max(UpperElementLength(J, 0), LowerElementLength(J, 0)) * std::cos(aL) + tp + 200);
    const double RightX = 50 + tp + 200 + std::fabs(std::sin(aR)) * hR / 2 +
                          std::max(UpperElementLength(J, 1), LowerElementLength(J, 1)) * std::cos(aR) + W / 2;

    if (DrawColors->IsSolid) {
        FillFrontView(Form, J, 50, 50);
        FillPlanView(0, Form, J, 50, UpperY);
        FillPlanView(1, Form, J, 50, LowerY);
        FillSideView(0, Form, J, LeftX, 50);
        FillSideView(1, Form, J, RightX, 50);
    }
    DrawFrontView(Form, J, 50, 50);
    DrawPlanView(0, Form, J, 50, UpperY);
    DrawPlanView(1, Form, J, 50, LowerY);
    DrawSideView(0, Form, J, LeftX, 50);
    DrawSideView(1, Form, J, RightX, 50);

    // 35 mm free on the left of the fitted sheet, 25 on the other sides.
    ui::draw2d::AddFrameAndTitleAtLeft(Form, 35, J.CategoryText());
}

void DrawConnection(ui::draw2d::TViewForm& Form, const TBeam2Beam& J)
{
    DrawConnection(Form.Drawing(), J);
}

ui::draw2d::SheetComposer ConnectionComposer(const TBeam2Beam& J)
{
    return [&J](Sheet& Form) { DrawConnection(Form, J); };
}

void FillFrontView(ui::draw2d::TViewForm& Form, const TBeam2Beam& J, double X, double Y)
{
    FillFrontView(Form.Drawing(), J, X, Y);
}

void DrawFrontView(ui::draw2d::TViewForm& Form, const TBeam2Beam& J, double X, double Y)
{
    DrawFrontView(Form.Drawing(), J, X, Y);
}

void FillPlanView(uint8_t Side, ui::draw2d::TViewForm& Form, const TBeam2Beam& J, double X, double Y)
{
    FillPlanView(Side, Form.Drawing(), J, X, Y);
}

void DrawPlanView(uint8_t Side, ui::draw2d::TViewForm& Form, const TBeam2Beam& J, double X, double Y)
{
    DrawPlanView(Side, Form.Drawing(), J, X, Y);
}

void FillSideView(uint8_t Side, ui::draw2d::TViewForm& Form, const TBeam2Beam& J, double X, double Y)
{
    FillSideView(Side, Form.Drawing(), J, X, Y);
}

void DrawSideView(uint8_t Side, ui::draw2d::TViewForm& Form, const TBeam2Beam& J, double X, double Y)
{
    DrawSideView(Side, Form.Drawing(), J, X, Y);
}

} // namespace dorvesk
