// The members of a beam-to-girder joint that the girder views of two programs share: their
// points, listed by hand, and the form the beam's section takes at each notch.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "DrawColors.h"
#include "DrawElements.h"
#include "MemberShapes.h"
#include "MirroredSections.h"

using namespace ui::draw2d;

namespace {

using TPoints = std::vector<std::pair<double, double>>;

TPoints PointsOf(const std::vector<double>& Xs, const std::vector<double>& Ys)
{
    TPoints R;
    for (size_t i = 0; i < Xs.size(); ++i)
        R.emplace_back(Xs[i], Ys[i]);
    return R;
}

TPoints PointsOf(const TDrawElement& E)
{
    const auto& P = dynamic_cast<const TDrawPoints&>(E);
    return PointsOf(P.Xs, P.Ys);
}

class MemberShapes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DrawColors = std::make_unique<TDrawColors>();
        DrawColors->BorderColor = 1;
        DrawColors->ProfilesColor = 3;
    }
    void TearDown() override { DrawColors.reset(); }

    static std::unique_ptr<TProfile> Section(uint8_t Family)
    {
        auto P = std::make_unique<TProfilePN90>(); // IPE270's sizes: h 270, b 135, tw 6.6, tf 10.2, r 15
        P->Family = Family;
        P->Series = 2;
        P->ToeRadius = 5;
        return P;
    }
};

TEST_F(MemberShapes, BandsAndBeamEnds)
{
    const TPath Vertical = VerticalBand(10, 20, 40, 100);
    EXPECT_EQ(PointsOf(Vertical.Xs, Vertical.Ys),
              (TPoints{{10, 20}, {10, 120}, {25, 120}, {25, 125}, {35, 115}, {35, 120}, {50, 120}, {50, 20},
                       {35, 20}, {35, 15}, {25, 25}, {25, 20}, {10, 20}}));
    const TPath Horizontal = HorizontalBand(10, 20, 100, 40);
    EXPECT_EQ(PointsOf(Horizontal.Xs, Horizontal.Ys),
              (TPoints{{10, 20}, {10, 35}, {15, 35}, {5, 45}, {10, 45}, {10, 60}, {110, 60}, {110, 45},
                       {115, 45}, {105, 35}, {110, 35}, {110, 20}, {10, 20}}));
    // A beam 200 high on the axis y = 100, notched 20 at the top and 10 at the bottom over 70.
    const TPath Side = NotchedBeamSideOn(0, 100, 200, 120, 70, 20, 10);
    EXPECT_EQ(PointsOf(Side.Xs, Side.Ys),
              (TPoints{{0, 180}, {70, 180}, {70, 200}, {120, 200}, {120, 105}, {125, 105}, {115, 95}, {120, 95},
                       {120, 0}, {70, 0}, {70, 10}, {0, 10}, {0, 180}}));

    Sheet S;
    const TPass Outline{S, false};
    // From above: an I 100 wide with a web 6 thick, its web alone over 70; a channel likewise.
    const auto I = Section(0), U = Section(1);
    I->FlangeWidth = 100, I->WebThickness = 6;
    U->FlangeWidth = 80, U->WebThickness = 6;
    NotchedBeamFromAbove(Outline, 3, *I, 0, 0, 120, 70);
    NotchedBeamFromAbove(Outline, 3, *U, 0, 0, 120, 70);
    NotchedBeamFromAbove(Outline, 3, *Section(5), 0, 0, 120, 70); // nothing
    ASSERT_EQ(S.Elements().size(), 5u);
    EXPECT_EQ(PointsOf(*S.Elements()[0]),
              (TPoints{{0, -3}, {0, 3}, {70, 3}, {70, 50}, {120, 50}, {120, 5}, {125, 5}, {115, -5}, {120, -5},
                       {120, -50}, {70, -50}, {70, -3}, {0, -3}}));
    const auto* Hidden = dynamic_cast<const TDrawLine*>(S.Elements()[2].get());
    ASSERT_NE(Hidden, nullptr);
    EXPECT_EQ(Hidden->Style, 1);
    EXPECT_DOUBLE_EQ(Hidden->X2, 123); // on the break's diagonal
    EXPECT_EQ(PointsOf(*S.Elements()[3]),
              (TPoints{{0, -3}, {0, 3}, {120, 3}, {120, -32}, {125, -32}, {115, -42}, {120, -42}, {120, -77},
                       {70, -77}, {70, -3}, {0, -3}}));
}

// The girder by family and position: the section, the web face the beam meets and the hidden
// web from above.
TEST_F(MemberShapes, GirderByFamily)
{
    struct TCase
    {
        const char* Name;
        uint8_t Family, Position;
        bool Known;
        double Face;
        std::vector<double> HiddenX;
    };
    const TCase Cases[] = {
        {"I", 0, 0, true, 70.8, {114.2 - 50, 120.8 - 50}},
        {"channel towards the beam", 1, 0, true, 6.6, {6.6}},
        {"channel turned away", 1, 1, true, 135, {135 - 6.6}},
        {"other", 5, 0, false, 0, {}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const auto Girder = Section(Case.Family);
        const TProfile& G = *Girder;
        bool Known = !Case.Known;
        EXPECT_NEAR(GirderWebFace(G, Case.Position, Known), Case.Face, 1e-9);
        EXPECT_EQ(Known, Case.Known);
        Sheet S, R;
        GirderSection(TPass{S, false}, 2, G, Case.Position, 0, 0);
        if (Case.Family == 0) R.DrawISectionV(1, 0, 0, 270, 135, 10.2, 10.2, 6.6, 15);
        if (Case.Family == 1 && Case.Position == 0) DrawChannelSectionIn(R, 1, 0, 0, 270, 135, 10.2, 6.6, 15, 5);
        if (Case.Family == 1 && Case.Position == 1) R.DrawChannelSection(1, 0, 0, 270, 135, 10.2, 6.6, 15, 5);
        ASSERT_EQ(S.Elements().size(), R.Elements().size());
        if (!R.Elements().empty()) {
            EXPECT_EQ(PointsOf(*S.Elements()[0]), PointsOf(*R.Elements()[0]));
        }
        Sheet Above;
        GirderWebFromAbove(TPass{Above, false}, G, Case.Position, 0, 0, 200);
        ASSERT_EQ(Above.Elements().size(), Case.HiddenX.size());
        for (size_t i = 0; i < Case.HiddenX.size(); ++i) {
            const auto* L = dynamic_cast<const TDrawLine*>(Above.Elements()[i].get());
            EXPECT_NEAR(L->X1, Case.HiddenX[i], 1e-9);
            EXPECT_EQ(L->Style, 1);
        }
    }
}

// The beam's section at its notch: an IPE200-like beam (h 200, b 100, tf 8.5, tw 5.6, r 12)
// centred on x = 0 with its bottom at y = 0.
TEST_F(MemberShapes, BeamSectionByNotch)
{
    const auto Beam = Section(0);
    TProfile& B = *Beam;
    B.Height = 200, B.FlangeWidth = 100, B.FlangeThickness = 8.5, B.WebThickness = 5.6, B.RootRadius = 12;
    B.ToeRadius = 0;
    struct TCase
    {
        const char* Name;
        uint8_t Family;
        double C1, C2;
        std::function<void(Sheet&)> Reference;
    };
    const std::vector<TCase> Cases{
        {"I whole", 0, 0, 0, [](Sheet& R) { R.DrawISectionV(1, -50, 0, 200, 100, 8.5, 8.5, 5.6, 12); }},
        {"I, flanges thinned", 0, 3, 2, [](Sheet& R) { R.DrawISectionV(1, -50, 2, 195, 100, 5.5, 6.5, 5.6, 12); }},
        {"I, top flange gone", 0, 20, 0, [](Sheet& R) { DrawTSectionFlipped(R, 1, -50, 0, 180, 100, 8.5, 5.6, 12, 0); }},
        {"I, bottom flange gone", 0, 0, 10, [](Sheet& R) { R.DrawTSection(1, -50, 10, 190, 100, 8.5, 5.6, 12, 0); }},
        {"I, web alone", 0, 20, 10,
         [](Sheet& R) { R.AddPolyline({-2.8, -2.8, 2.8, 2.8, -2.8}, {10, 180, 180, 10, 10}, 1, 0); }},
        {"T", 3, 0, 0, [](Sheet& R) { R.DrawTSection(1, -50, 0, 200, 100, 8.5, 5.6, 12, 0); }},
        {"T, web alone", 3, 20, 0,
         [](Sheet& R) { R.AddPolyline({-2.8, -2.8, 2.8, 2.8, -2.8}, {0, 180, 180, 0, 0}, 1, 0); }},
        {"channel, whatever the notch", 1, 20, 10,
         [](Sheet& R) { R.DrawChannelSection(1, -97.2, 0, 200, 100, 8.5, 5.6, 12, 0); }},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        B.Family = Case.Family;
        Sheet S, R;
        NotchedBeamSection(TPass{S, false}, 3, B, 0, 0, Case.C1, Case.C2);
        Case.Reference(R);
        ASSERT_EQ(S.Elements().size(), 1u);
        const auto Got = PointsOf(*S.Elements()[0]), Want = PointsOf(*R.Elements()[0]);
        ASSERT_EQ(Got.size(), Want.size());
        for (size_t i = 0; i < Got.size(); ++i) {
            EXPECT_NEAR(Got[i].first, Want[i].first, 1e-9) << i;
            EXPECT_NEAR(Got[i].second, Want[i].second, 1e-9) << i;
        }
    }
    B.Family = 5;
    Sheet S;
    NotchedBeamSection(TPass{S, false}, 3, B, 0, 0, 0, 0);
    EXPECT_TRUE(S.Elements().empty());
}

} // namespace
