// The shared sheet conventions: contours, break marks, the two passes, sections by family,
// bolt labels and the dimension chains along a bolt group.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "BoltsGroup.h"
#include "DrawColors.h"
#include "DrawElements.h"
#include "MirroredSections.h"
#include "Rotation.h"
#include "SheetParts.h"

using namespace ui::draw2d;

namespace {

using TPoints = std::vector<std::pair<double, double>>;

TPoints PointsOf(const TPath& P)
{
    TPoints R;
    for (size_t i = 0; i < P.Xs.size(); ++i)
        R.emplace_back(P.Xs[i], P.Ys[i]);
    return R;
}

class SheetParts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DrawColors = std::make_unique<TDrawColors>();
        DrawColors->BorderColor = 1;
        DrawColors->ProfilesColor = 3;
        DrawColors->PlatesColor = 4;
    }
    void TearDown() override { DrawColors.reset(); }
};

TEST_F(SheetParts, ContoursAndBreaks)
{
    struct TCase
    {
        const char* Name;
        TPath Path;
        TPoints Expected;
    };
    TPath Upper, Lower, Side;
    AddUpperBreak(Upper, 100, 50);
    AddLowerBreak(Lower, 100, 50);
    AddSideBreak(Side, 30, 70);
    const std::vector<TCase> Cases{
        {"rectangle", Rectangle(1, 5, 2, 8), {{1, 2}, {5, 2}, {5, 8}, {1, 8}, {1, 2}}},
        {"rectangle up first", RectangleUpFirst(1, 5, 2, 8), {{1, 2}, {1, 8}, {5, 8}, {5, 2}, {1, 2}}},
        {"upper break", Upper, {{90, 50}, {90, 60}, {110, 40}, {110, 50}}},
        {"lower break", Lower, {{110, 50}, {110, 40}, {90, 60}, {90, 50}}},
        {"side break", Side, {{30, 80}, {40, 80}, {20, 60}, {30, 60}}},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(PointsOf(Case.Path), Case.Expected) << Case.Name;
}

// The fill pass adds a polygon in the part's colour and no single line; the outline pass a
// polyline in the border colour and the line.
TEST_F(SheetParts, PassesPickElementAndColour)
{
    for (bool Fill : {true, false}) {
        Sheet S(670, 400);
        const TPass Pass{S, Fill};
        Pass.Rect(0, 10, 0, 20, PlatesColor());
        Pass.Line(0, 0, 5, 5);
        ASSERT_EQ(S.Elements().size(), Fill ? 1u : 2u) << Fill;
        const TDrawElement* E = S.Elements()[0].get();
        EXPECT_EQ(typeid(*E) == typeid(TDrawPolygon), Fill);
        EXPECT_EQ(E->Color, Fill ? 4u : 1u);
        EXPECT_EQ(Pass.Colour(MemberColor()), Fill ? 3u : 1u);
    }
}

// Each family helper adds what the sheet's own section call adds, on either pass.
TEST_F(SheetParts, SectionsByFamilyMatchTheSheetCalls)
{
    using TDraw = std::function<void(const TPass&)>;
    using TDirect = std::function<void(Sheet&, bool)>;
    struct TCase
    {
        const char* Name;
        TDraw Helper;
        TDirect Direct;
    };
    const std::vector<TCase> Cases{
        {"parallel I", [](const TPass& P) { ISection(P, 3, false, 0, 0, 270, 135, 10.2, 10.2, 6.6, 15, 0); },
         [](Sheet& S, bool F) {
             F ? S.FillISectionV(3, 0, 0, 270, 135, 10.2, 10.2, 6.6, 15) : S.DrawISectionV(1, 0, 0, 270, 135, 10.2, 10.2, 6.6, 15);
         }},
        {"tapered I", [](const TPass& P) { ISection(P, 3, true, 0, 0, 200, 90, 11.3, 11.3, 7.5, 7.5, 4.5); },
         [](Sheet& S, bool F) {
             F ? S.FillITaperedV(3, 0, 0, 200, 90, 11.3, 11.3, 7.5, 7.5, 4.5)
               : S.DrawITaperedV(1, 0, 0, 200, 90, 11.3, 11.3, 7.5, 7.5, 4.5);
         }},
        {"channel", [](const TPass& P) { ChannelSection(P, 3, false, 0, 0, 200, 75, 11.5, 8.5, 11.5, 6); },
         [](Sheet& S, bool F) {
             F ? S.FillChannelSection(3, 0, 0, 200, 75, 11.5, 8.5, 11.5, 6)
               : S.DrawChannelSection(1, 0, 0, 200, 75, 11.5, 8.5, 11.5, 6);
         }},
        {"channel inward", [](const TPass& P) { ChannelSection(P, 3, true, 0, 0, 200, 75, 11.5, 8.5, 11.5, 6); },
         [](Sheet& S, bool F) {
             F ? FillChannelSectionIn(S, 3, 0, 0, 200, 75, 11.5, 8.5, 11.5, 6)
               : DrawChannelSectionIn(S, 1, 0, 0, 200, 75, 11.5, 8.5, 11.5, 6);
         }},
        {"T", [](const TPass& P) { TSection(P, 3, false, 0, 0, 100, 100, 11, 11, 11, 3); },
         [](Sheet& S, bool F) {
             F ? S.FillTSection(3, 0, 0, 100, 100, 11, 11, 11, 3) : S.DrawTSection(1, 0, 0, 100, 100, 11, 11, 11, 3);
         }},
        {"T flipped", [](const TPass& P) { TSection(P, 3, true, 0, 0, 100, 100, 11, 11, 11, 3); },
         [](Sheet& S, bool F) {
             F ? FillTSectionFlipped(S, 3, 0, 0, 100, 100, 11, 11, 11, 3)
               : DrawTSectionFlipped(S, 1, 0, 0, 100, 100, 11, 11, 11, 3);
         }},
    };
    for (const auto& Case : Cases)
        for (bool Fill : {true, false}) {
            Sheet A(670, 400), B(670, 400);
            Case.Helper(TPass{A, Fill});
            Case.Direct(B, Fill);
            ASSERT_FALSE(A.Elements().empty()) << Case.Name;
            ASSERT_EQ(A.Elements().size(), B.Elements().size()) << Case.Name << " " << Fill;
            for (size_t i = 0; i < A.Elements().size(); ++i) {
                const TDrawElement &X = *A.Elements()[i], &Y = *B.Elements()[i];
                EXPECT_TRUE(typeid(X) == typeid(Y)) << Case.Name << " " << i;
                EXPECT_EQ(X.Color, Y.Color) << Case.Name << " " << i;
                auto* PX = dynamic_cast<const TDrawPoints*>(&X);
                auto* PY = dynamic_cast<const TDrawPoints*>(&Y);
                if (PX && PY) {
                    EXPECT_EQ(PX->Xs, PY->Xs) << Case.Name << " " << i;
                    EXPECT_EQ(PX->Ys, PY->Ys) << Case.Name << " " << i;
                }
            }
        }
    TProfilePN90 P;
    for (auto [Series, Tapered] : {std::pair{0, true}, std::pair{1, true}, std::pair{2, false}, std::pair{5, false}}) {
        P.Series = static_cast<uint8_t>(Series);
        EXPECT_EQ(IsTaperedSeries(P), Tapered) << Series;
    }
}

TEST_F(SheetParts, BoltLabelRoundsHalfToEven)
{
    TBoltsGroupPN90 G;
    auto& B = *G.Bolt;
    B.Name = "8.8";
    for (auto [D, Text] :
         {std::pair{20.5, "M20 - 8.8"}, std::pair{21.5, "M22 - 8.8"}, std::pair{16.0, "M16 - 8.8"}}) {
        B.Diameter = D;
        EXPECT_EQ(BoltLabel(B), Text);
    }
}

TEST_F(SheetParts, GroupsThatDraw)
{
    TBoltsGroupPN90 G;
    EXPECT_FALSE(HasBolts(nullptr));
    EXPECT_TRUE(HasBolts(&G));
    G.Rows = 0;
    EXPECT_FALSE(HasBolts(&G));
    G.Rows = 2;
    G.Cols = 0;
    EXPECT_FALSE(HasBolts(&G));
}

// A group of 3 rows at 60 (A1 = 35) and 2 columns at 70 (A2 = 30): the chains tile the
// distance between the two edges they are drawn between.
TEST_F(SheetParts, ChainsTileTheGroup)
{
    TBoltsGroupPN90 G;
    G.Rows = 3;
    G.Cols = 2;
    G.RowSpacing = 60;
    G.EndDistance = 35;
    G.ColumnSpacing = 70;
    G.EdgeDistance = 30;
    struct TCase
    {
        const char* Name;
        TSpans Got, Expected;
    };
    const std::vector<TCase> Cases{
        {"rows", RowChain(200, G, 0), {{200, 165}, {165, 105}, {105, 45}, {45, 0}}},
        {"columns from the right", ColChainFromRight(300, G, 150), {{270, 300}, {200, 270}, {150, 200}}},
        {"columns from the left", ColChainFromLeft(100, G, 250), {{100, 130}, {130, 200}, {200, 250}}},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(Case.Got, Case.Expected) << Case.Name;

    Sheet S(670, 400);
    AddVerticalChain(S, 10, Cases[0].Got);
    AddHorizontalChain(S, 20, Cases[1].Got);
    ASSERT_EQ(S.Elements().size(), 7u);
    auto* First = dynamic_cast<const TDrawDimension*>(S.Elements()[0].get());
    auto* Last = dynamic_cast<const TDrawDimension*>(S.Elements()[6].get());
    ASSERT_TRUE(First && Last);
    EXPECT_EQ((std::vector<double>{First->X1, First->Y1, First->X2, First->Y2}), (std::vector<double>{10, 200, 10, 165}));
    EXPECT_EQ((std::vector<double>{Last->X1, Last->Y1, Last->X2, Last->Y2}), (std::vector<double>{150, 20, 200, 20}));
}

} // namespace

// The point-turning pair: a quarter turn takes (1, 0) to (0, 1) and (0, 1) to (−1, 0).
TEST(Rotation, AQuarterTurn)
{
    const double a = std::numbers::pi / 2;
    EXPECT_NEAR(RotatedY(1, 0, a), 0, 1e-12);
    EXPECT_NEAR(RotatedX(1, 0, a), 1, 1e-12);
    EXPECT_NEAR(RotatedY(0, 1, a), -1, 1e-12);
    EXPECT_NEAR(RotatedX(0, 1, a), 0, 1e-12);
    // 45°: (2, 1) goes to (2 cos − sin, 2 sin + cos) = (0.70711, 2.12132).
    EXPECT_NEAR(RotatedY(2, 1, a / 2), std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(RotatedX(2, 1, a / 2), 3 * std::sqrt(0.5), 1e-12);
}
