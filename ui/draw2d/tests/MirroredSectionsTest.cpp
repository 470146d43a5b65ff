#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Draw2dFixture.h"
#include "MirroredSections.h"
#include "ViewForm.h"

using namespace ui::draw2d;

namespace {

using TMirrored = draw2dtest::TDrawFixture;
using TPoints = std::vector<std::pair<double, double>>;

TPoints PointsOf(const TDrawElement& E)
{
    const auto& P = dynamic_cast<const TDrawPoints&>(E);
    TPoints Out;
    for (size_t i = 0; i < P.Xs.size(); ++i)
        Out.emplace_back(P.Xs[i], P.Ys[i]);
    return Out;
}

void ExpectSame(const TPoints& Got, const TPoints& Expected)
{
    ASSERT_EQ(Got.size(), Expected.size());
    for (size_t i = 0; i < Got.size(); ++i) {
        EXPECT_NEAR(Got[i].first, Expected[i].first, 1e-12) << "point " << i;
        EXPECT_NEAR(Got[i].second, Expected[i].second, 1e-12) << "point " << i;
    }
}

// A channel with distinct sizes, so that no two of its points coincide: U 200 with a toe
// radius, placed off the origin.
struct TSizes
{
    double X = 30, Y = 40, H = 200, B = 75, Tf = 11.5, Tw = 8.5, R = 11.5, R1 = 6;
};

// The T drawn upside down is the upright T mirrored by y -> 2Y + H - y, point by point, with
// the same closing point (15 points outlined, 14 filled); R1 changes nothing.
TEST_F(TMirrored, FlippedTIsTheUprightTMirroredPointByPoint)
{
    const TSizes Z;
    Sheet S(400, 400);
    S.DrawTSection(1, Z.X, Z.Y, Z.H, Z.B, Z.Tf, Z.Tw, Z.R, Z.R1);
    S.FillTSection(1, Z.X, Z.Y, Z.H, Z.B, Z.Tf, Z.Tw, Z.R, Z.R1);
    DrawTSectionFlipped(S, 2, Z.X, Z.Y, Z.H, Z.B, Z.Tf, Z.Tw, Z.R, Z.R1);
    FillTSectionFlipped(S, 3, Z.X, Z.Y, Z.H, Z.B, Z.Tf, Z.Tw, Z.R, 99);
    ASSERT_EQ(S.Elements().size(), 4u);
    for (int k : {0, 1}) {
        TPoints Mirrored = PointsOf(*S.Elements()[k]);
        for (auto& [x, y] : Mirrored)
            y = 2 * Z.Y + Z.H - y;
        ExpectSame(PointsOf(*S.Elements()[k + 2]), Mirrored);
    }
    EXPECT_EQ(PointsOf(*S.Elements()[2]).size(), 15u);
    EXPECT_EQ(PointsOf(*S.Elements()[3]).size(), 14u);
    EXPECT_TRUE(dynamic_cast<const TDrawPolyline*>(S.Elements()[2].get()));
    EXPECT_EQ(typeid(*S.Elements()[3]), typeid(TDrawPolygon));
    // The flange lies along the bottom of the box: (X, Y + Tf) first, then (X, Y).
    EXPECT_EQ(PointsOf(*S.Elements()[2])[1], std::make_pair(Z.X, Z.Y));
}

// The channel seen from its web side holds the points of DrawChannelSection mirrored about
// x = X + B/2, in its own order: up the web's back from (X, Y), along the top flange to its
// toe, round the inner face and out along the bottom flange. Both forms carry the closing
// point (13 points).
TEST_F(TMirrored, InnerChannelHoldsTheMirroredChannelInItsOwnOrder)
{
    const TSizes Z;
    const double X = Z.X, Y = Z.Y, H = Z.H, B = Z.B, Tf = Z.Tf, Tw = Z.Tw, R = Z.R, R1 = Z.R1;
    Sheet S(400, 400);
    S.DrawChannelSection(1, X, Y, H, B, Tf, Tw, R, R1);
    DrawChannelSectionIn(S, 2, X, Y, H, B, Tf, Tw, R, R1);
    FillChannelSectionIn(S, 3, X, Y, H, B, Tf, Tw, R, R1);
    const TPoints Expected{{X, Y},
                           {X, Y + H},
                           {X + B, Y + H},
                           {X + B, Y + H - Tf + R1},
                           {X + B - R1, Y + H - Tf},
                           {X + Tw + R, Y + H - Tf},
                           {X + Tw, Y + H - Tf - R},
                           {X + Tw, Y + Tf + R},
                           {X + Tw + R, Y + Tf},
                           {X + B - R1, Y + Tf},
                           {X + B, Y + Tf - R1},
                           {X + B, Y},
                           {X, Y}};
    ExpectSame(PointsOf(*S.Elements()[1]), Expected);
    ExpectSame(PointsOf(*S.Elements()[2]), Expected);
    EXPECT_EQ(typeid(*S.Elements()[2]), typeid(TDrawPolygon));

    // The same set as the mirrored outer channel (closing points aside).
    TPoints Mirrored = PointsOf(*S.Elements()[0]);
    Mirrored.pop_back();
    for (auto& [x, y] : Mirrored)
        x = 2 * X + B - x;
    TPoints Own = Expected;
    Own.pop_back();
    auto Rounded = [](TPoints P) {
        for (auto& [x, y] : P)
            x = std::round(x * 1e6) / 1e6, y = std::round(y * 1e6) / 1e6;
        std::sort(P.begin(), P.end());
        return P;
    };
    EXPECT_EQ(Rounded(Mirrored), Rounded(Own));
}

// A size that is not finite is refused by name and adds nothing; the window's forms add to
// its sheet.
TEST_F(TMirrored, RefusesNonFiniteSizesAndServesTheWindow)
{
    Sheet S(100, 100);
    const double Nan = std::nan("");
    try {
        DrawTSectionFlipped(S, 1, 0, 0, Nan, 10, 1, 1, 1, 0);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& E) {
        EXPECT_NE(std::string(E.what()).find("DrawTSectionFlipped"), std::string::npos);
    }
    EXPECT_THROW(FillChannelSectionIn(S, 1, 0, 0, 10, 10, 1, 1, 1, Nan), std::invalid_argument);
    EXPECT_EQ(S.Count(), 0);

    TViewForm Form;
    EXPECT_EQ(DrawChannelSectionIn(Form, 1, 0, 0, 10, 10, 1, 1, 1, 0), 1);
    EXPECT_EQ(FillTSectionFlipped(Form, 1, 0, 0, 10, 10, 1, 1, 1, 0), 2);
    EXPECT_EQ(Form.Drawing().Settings.MinY, 0);
    EXPECT_EQ(Form.Drawing().Settings.MaxY, 10);
}

} // namespace
