// The elevation of fixture A and of its welded twin, hand-computed from the joint's sizes:
// up = 270/2 + 70 = 205 and low = 135 + 20 = 155 about Y = 50, so the plates run from -105 to
// 255; l = t_p = 20 (bolted) or 10 (welded); a beam without elements is drawn
// R = 100 + 0 + l along its axis from the joint point.
#include <cmath>
#include <numbers>

#include "DorveskFixture.h"
#include "Rotation.h"

using namespace dorvesk;
using namespace dorvesk::test;

namespace {

class DorveskFrontView : public TDorveskFixture
{
};

TEST_F(DorveskFrontView, FixtureAPlatesBoltsAndBeams)
{
    DrawFrontView(*S, *J, 50, 50);
    // Inner flange faces at 135 - 10.2 = 124.8 from the axis.
    ExpectRows(Describe(*S), {
                                 {"polyline", 30, -105, 50, 255},
                                 {"dim", 30, 280, 50, 280},
                                 {"polyline", 50, -105, 70, 255},
                                 {"dim", 50, 280, 70, 280},
                                 // Rows 40 below the plate top 255, then 80 and 180 further down.
                                 {"bolt", 70, 215, 40, 0},
                                 {"bolt", 70, 135, 40, 0},
                                 {"bolt", 70, -45, 40, 0},
                                 // The left beam: outline, flange faces, axis, part number.
                                 {"polyline", -80, -85, 30, 185},
                                 {"line", 30, -74.8, -70, -74.8},
                                 {"line", 30, 174.8, -70, 174.8},
                                 {"dashed", 100, 50, -120, 50},
                                 {"mark", -10, 50, -10, 50, "1"},
                                 // The right beam.
                                 {"polyline", 70, -85, 180, 185},
                                 {"line", 70, 174.8, 170, 174.8},
                                 {"line", 70, -74.8, 170, -74.8},
                                 {"dashed", 0, 50, 220, 50},
                                 {"mark", 110, 50, 110, 50, "2"},
                             });
    // The left outline point by point: the end cut on the plate face, the break at u = R.
    const auto Lines = ElementsOf<TDrawPolyline>(*S);
    ASSERT_EQ(Lines.size(), 4u);
    const std::vector<double> Xs{30, 30, -70, -70, -80, -60, -70, -70, 30};
    const std::vector<double> Ys{185, -85, -85, 40, 40, 60, 60, 185, 185};
    ASSERT_EQ(Lines[2]->Xs.size(), 9u);
    for (size_t k = 0; k < 9; ++k) {
        EXPECT_NEAR(Lines[2]->Xs[k], Xs[k], 1e-9) << k;
        EXPECT_NEAR(Lines[2]->Ys[k], Ys[k], 1e-9) << k;
    }
    // The axis grey and dash-dot, the flange faces black, the part marks cyan.
    const auto L = ElementsOf<TDrawLine>(*S);
    EXPECT_EQ(L[0]->Color, 0);
    EXPECT_EQ(L[2]->Color, 0x808080);
    EXPECT_EQ(L[2]->Style, 3);
    EXPECT_EQ(ElementsOf<TDrawRectText>(*S)[0]->FillColor, 0x00FFFF00);
}

TEST_F(DorveskFrontView, WeldedJointHasOnePlateAndNoBolts)
{
    J->JointKind = jkWelded;
    DrawFrontView(*S, *J, 50, 50);
    const auto Rows = Describe(*S);
    ASSERT_GE(Rows.size(), 3u);
    ExpectRows({Rows[0], Rows[1]}, {{"polyline", 40, -105, 60, 255}, {"dim", 40, 280, 60, 280}});
    EXPECT_TRUE(ElementsOf<TDrawBolt>(*S).empty());
    EXPECT_EQ(ElementsOf<TDrawDimension>(*S).size(), 1u);
    const auto Lines = ElementsOf<TDrawPolyline>(*S);
    ASSERT_EQ(Lines.size(), 3u);
    EXPECT_DOUBLE_EQ(Lines[1]->Xs[0], 40); // the left beam's end
    EXPECT_DOUBLE_EQ(Lines[2]->Xs[0], 60); // the right beam's end
    // R = 100 + l = 110: the left break's tip at 50 - 120.
    EXPECT_DOUBLE_EQ(Lines[1]->GetMinX(), -70);
}

// The elements of a side at a slope, against their points computed here from the sizes: the
// upper stiffener (100 x 50, c 20) and the lower bracket (250 x 150, c 20, tf 10) of a left
// beam rising by 10 degrees.
TEST_F(DorveskFrontView, ElementsFollowTheSlope)
{
    J->Angles[0] = 10;
    J->UpperFlangeElements[0] = feStiffener;
    J->LowerFlangeElements[0] = feBracket;
    auto& St = *J->UpperStiffeners[0];
    St.SetPlateLength(100);
    St.SetPlateHeight(50);
    St.SetCut(20);
    auto& Br = *J->LowerBrackets[0];
    Br.SetTf(10);
    DrawFrontView(*S, *J, 50, 50);
    const double a = 10 * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a), l = 20;
    const double yAxis = 50 + l * std::tan(a), yTop = yAxis + 135 / c, yBot = yAxis - 135 / c, xF = 30;
    const auto Lines = ElementsOf<TDrawPolyline>(*S);
    // plates, left beam, its stiffener, its bracket, right beam
    ASSERT_EQ(Lines.size(), 6u);
    const TDrawPolyline& Stiff = *Lines[3];
    const std::vector<double> SX{xF, xF, xF - 100 * c, xF - 100 * c, xF - 20 * c, xF};
    const std::vector<double> SY{yTop + 20, yTop + 50, yTop + 50 + 100 * s, yTop + 100 * s, yTop + 20 * s, yTop + 20};
    ASSERT_EQ(Stiff.Xs.size(), 6u);
    for (size_t k = 0; k < 6; ++k) {
        EXPECT_NEAR(Stiff.Xs[k], SX[k], 1e-9) << k;
        EXPECT_NEAR(Stiff.Ys[k], SY[k], 1e-9) << k;
    }
    const TDrawPolyline& Brk = *Lines[4];
    const std::vector<double> BX{xF, xF, xF - 250 * c, xF - 20 * c, xF};
    const std::vector<double> BY{yBot - 20, yBot - 150, yBot + 250 * s, yBot + 20 * s, yBot - 20};
    ASSERT_EQ(Brk.Xs.size(), 5u);
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_NEAR(Brk.Xs[k], BX[k], 1e-9) << k;
        EXPECT_NEAR(Brk.Ys[k], BY[k], 1e-9) << k;
    }
    // The bracket's inner flange face: theta' = atan((H + L s) / (L c)), a' = L - tf / sin(theta' - a).
    const double Th = std::atan((150 + 250 * s) / (250 * c)), A2 = 250 - 10 / std::sin(Th - a);
    bool Found = false;
    for (auto* Ln : ElementsOf<TDrawLine>(*S))
        if (std::abs(Ln->X1 - (xF - A2 * c)) < 1e-9 && std::abs(Ln->Y1 - (yBot + A2 * s)) < 1e-9) {
            Found = true;
            EXPECT_NEAR(Ln->X2, xF, 1e-9);
            EXPECT_NEAR(Ln->Y2, yBot - 150 + 10 / std::cos(Th), 1e-9);
        }
    EXPECT_TRUE(Found);
    // With an element the beam is R = l / c + max(L_up + 50 + 135 tan a, L_low + 50 - 135 tan a) long.
    const double R = l / c + std::max(100 + 50 + 135 * std::tan(a), 250 + 50 - 135 * std::tan(a));
    const auto Marks = ElementsOf<TDrawRectText>(*S);
    EXPECT_NEAR(Marks[0]->X, 50 - R / 2 * c, 1e-9);
    EXPECT_NEAR(Marks[0]->Y, 50 + R / 2 * s, 1e-9);
}

// The fill pass: the plates in the plate colour, each beam in the profile colour, a stiffener
// as a plate, a bracket as a profile; each fill repeats its outline.
TEST_F(DorveskFrontView, FillRepeatsTheOutlines)
{
    J->UpperFlangeElements[1] = feStiffener;
    J->LowerFlangeElements[1] = feBracket;
    FillFrontView(*S, *J, 50, 50);
    const auto F = Fills(*S, true);
    ASSERT_EQ(F.size(), 6u);
    EXPECT_EQ(F.size(), S->Elements().size());
    const TColor Want[6] = {4, 4, 3, 3, 4, 3};
    for (size_t k = 0; k < 6; ++k) EXPECT_EQ(F[k]->Color, Want[k]) << k;
    Sheet Outline(670, 400);
    DrawFrontView(Outline, *J, 50, 50);
    ExpectFillMatchesOutline(F, Contours(Outline, true));
}

// A right beam deeper than the left one stands out of the plate, which follows the left beam.
TEST_F(DorveskFrontView, PlateFollowsTheLeftBeamOnly)
{
    SetSection(*J->Beams[1], 0, 400, 180, 8.6, 13.5, 21);
    DrawFrontView(*S, *J, 50, 50);
    const auto Lines = ElementsOf<TDrawPolyline>(*S);
    EXPECT_DOUBLE_EQ(Lines[0]->GetMaxY(), 255);
    EXPECT_DOUBLE_EQ(Lines[3]->GetMaxY(), 250);
    EXPECT_DOUBLE_EQ(Lines[3]->GetMinY(), -150);
}

TEST(DorveskRotation, TurnsByRadians)
{
    using ui::draw2d::RotatedX;
    using ui::draw2d::RotatedY;
    EXPECT_NEAR(RotatedY(1, 0, std::numbers::pi / 2), 0, 1e-12);
    EXPECT_NEAR(RotatedX(1, 0, std::numbers::pi / 2), 1, 1e-12);
    EXPECT_NEAR(RotatedY(2, 3, std::numbers::pi), -2, 1e-12);
    EXPECT_NEAR(RotatedX(2, 3, std::numbers::pi), -3, 1e-12);
}

} // namespace
