#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "Draw2dFixture.h"

using namespace ui::draw2d;

namespace {

using TSheetBookkeeping = draw2dtest::TDrawFixture;
using TSheetInput = draw2dtest::TDrawFixture;
using TSheetHelpers = draw2dtest::TDrawFixture;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

struct TExtents
{
    double MinX, MaxX, MinY, MaxY;
    friend bool operator==(const TExtents&, const TExtents&) = default;
};

TExtents ExtentsOf(const Sheet& S)
{
    return {S.Settings.MinX, S.Settings.MaxX, S.Settings.MinY, S.Settings.MaxY};
}

} // namespace

TEST_F(TSheetBookkeeping, CountKeepsCountingAndClearingKeepsTheScale)
{
    Sheet S(200, 200);
    EXPECT_EQ(S.AddLine(0, psSolid, 0, 0, 100, 50), 1);
    EXPECT_EQ(S.AddCircle(0, 0, 50, 25, 10), 2);
    EXPECT_EQ(S.AddText(0, "A", 10, 10), 3);
    const int Right = S.Settings.ToScreenX(100);
    EXPECT_EQ(Right, 200);

    S.ClearElements();
    EXPECT_TRUE(S.Elements().empty());
    EXPECT_EQ(S.Count(), 3);
    EXPECT_EQ(ExtentsOf(S), (TExtents{0, 100, 0, 50}));

    // A smaller drawing without Reset stays at the old scale.
    EXPECT_EQ(S.AddLine(0, psSolid, 0, 0, 50, 25), 4);
    EXPECT_EQ(S.Settings.ToScreenX(100), Right);
    EXPECT_EQ(S.Elements().size(), 1u);
}

TEST_F(TSheetBookkeeping, RectTextNeverGrowsTheExtents)
{
    Sheet S(200, 200);
    EXPECT_EQ(S.AddRectText(0, 0xFFFFFF, 1000, -1000, "far away"), 1);
    EXPECT_TRUE(S.Settings.IsEmpty());
    S.AddLine(0, psSolid, 0, 0, 100, 50);
    S.AddRectText(0, 0xFFFFFF, 1000, -1000, "far away");
    EXPECT_EQ(ExtentsOf(S), (TExtents{0, 100, 0, 50}));
    EXPECT_EQ(S.Count(), 3);
}

TEST_F(TSheetBookkeeping, ColoursComeFromTheColourSettings)
{
    DrawColors->BackgroundColor = RGB(1, 2, 3);
    DrawColors->BorderColor = RGB(4, 5, 6);
    DrawColors->BoltsColor = RGB(7, 8, 9);
    DrawColors->DimensionsColor = RGB(10, 11, 12);
    Sheet S;
    EXPECT_EQ(S.BackgroundColor(), RGB(1, 2, 3));
    S.AddBolt(1, 0, 0, 16, 10, 24, 20);
    S.AddDimension(0, 0, 100, 0);
    const auto* Bolt = dynamic_cast<const TDrawBolt*>(S.Elements()[0].get());
    const auto* Dimension = dynamic_cast<const TDrawDimension*>(S.Elements()[1].get());
    ASSERT_TRUE(Bolt && Dimension);
    EXPECT_EQ(Bolt->Color, RGB(4, 5, 6));
    EXPECT_EQ(Bolt->FillColor, RGB(7, 8, 9));
    EXPECT_EQ(Dimension->Color, RGB(10, 11, 12));
    S.SetBackgroundColor(RGB(13, 14, 15));
    EXPECT_EQ(S.BackgroundColor(), RGB(13, 14, 15));
}

TEST_F(TSheetInput, BadInputIsRefusedNamingTheAdderAndChangesNothing)
{
    struct TCase
    {
        const char* Name; // what the message names
        std::function<void(Sheet&)> Call;
    };
    const TCase Cases[] = {
        {"AddPolygon", [](Sheet& S) { S.AddPolygon({0, 1, 2}, {0, 1}, 0); }},
        {"AddPolygon", [](Sheet& S) { S.AddPolygon({}, {}, 0); }},
        {"AddPolygon", [](Sheet& S) { S.AddPolygon({0, 1}, {0, Inf}, 0); }},
        {"AddPolyline", [](Sheet& S) { S.AddPolyline({0}, {0, 1}, 0, psSolid); }},
        {"AddPolyline", [](Sheet& S) { S.AddPolyline({NaN, 1}, {0, 1}, 0, psSolid); }},
        {"AddLine", [](Sheet& S) { S.AddLine(0, psSolid, 0, 0, Inf, 0); }},
        {"AddCircle", [](Sheet& S) { S.AddCircle(0, 0, 0, 0, NaN); }},
        {"AddText", [](Sheet& S) { S.AddText(0, "A", NaN, 0); }},
        {"AddRectText", [](Sheet& S) { S.AddRectText(0, 0, 0, -Inf, "A"); }},
        {"AddDimension", [](Sheet& S) { S.AddDimension(0, 0, 0, NaN); }},
        {"AddLeaderFillet", [](Sheet& S) { S.AddLeaderFillet(2, 0, 0, 4); }},
        {"AddLeaderFillet", [](Sheet& S) { S.AddLeaderFillet(0, 0, 0, Inf); }},
        {"AddLeaderButt", [](Sheet& S) { S.AddLeaderButt(7, 0, 0, 4); }},
        {"AddLeaderWithText", [](Sheet& S) { S.AddLeaderWithText(2, "A", 0, 0, 10, 10); }},
        {"AddLeaderWithText", [](Sheet& S) { S.AddLeaderWithText(0, "A", 0, 0, NaN, 10); }},
        {"AddBolt", [](Sheet& S) { S.AddBolt(3, 0, 0, 16, 10, 24, 20); }},
        {"AddBolt", [](Sheet& S) { S.AddBolt(0, 0, 0, 16, 10, 24, NaN); }},
        {"FillISectionH", [](Sheet& S) { S.FillISectionH(0, 0, 0, 270, 135, NaN, 6.6, 15); }},
        // Finite arguments whose points overflow.
        {"DrawISectionH", [](Sheet& S) { S.DrawISectionH(0, 1e308, 0, 1e308, 135, 10, 6.6, 15); }},
        {"DrawITaperedV", [](Sheet& S) { S.DrawITaperedV(0, 0, 0, 200, 90, 11, 11, 7, 7, Inf); }},
        {"FillChannelSection", [](Sheet& S) { S.FillChannelSection(0, 0, NaN, 200, 75, 11, 8, 11, 6); }},
        {"DrawTSection", [](Sheet& S) { S.DrawTSection(0, 0, 0, 100, 100, 11, 11, 10, NaN); }},
        {"DrawBoxSection", [](Sheet& S) { S.DrawBoxSection(0, 0, 0, 200, 100, 10, 8, Inf); }},
        {"FillBoxSection", [](Sheet& S) { S.FillBoxSection(0, 0xFFFFFF, 0, 0, 200, NaN, 10, 8, 5); }},
        {"DrawTubeSection", [](Sheet& S) { S.DrawTubeSection(0, 0, 0, 0, 168.3, NaN, 0xFFFFFF); }},
        {"DrawBoltEnd", [](Sheet& S) { S.DrawBoltEnd(0, 0, Inf, 27); }},
    };
    for (const TCase& C : Cases) {
        Sheet S(200, 200);
        S.AddLine(0, psSolid, 0, 0, 100, 50);
        try {
            C.Call(S);
            ADD_FAILURE() << C.Name << " accepted bad input";
        } catch (const std::invalid_argument& Error) {
            EXPECT_EQ(std::string(Error.what()).rfind(std::string(C.Name) + ":", 0), 0u) << Error.what();
        }
        EXPECT_EQ(S.Count(), 1) << C.Name;
        EXPECT_EQ(S.Elements().size(), 1u) << C.Name;
        EXPECT_EQ(ExtentsOf(S), (TExtents{0, 100, 0, 50})) << C.Name;
    }
}

TEST_F(TSheetInput, ZeroAndNegativeSizesAreDrawnAsGiven)
{
    Sheet S(200, 200);
    EXPECT_EQ(S.AddCircle(0, 0, 10, 10, 0), 1);
    EXPECT_EQ(S.AddBolt(0, 100, 0, -16, 10, 24, 0), 2);
    EXPECT_EQ(S.FillISectionH(0, 0, 0, 0, 0, 0, 0, 0), 3);
}

namespace {

enum class TKind { Polygon, Polyline, Circle };

struct TShape
{
    TKind Kind;
    size_t Points; // for circles: 0
    TColor Color;
};

struct TVertex
{
    size_t Element, Index;
    double X, Y;
};

struct THelperCase
{
    const char* Name;
    std::function<int(Sheet&)> Call;
    std::vector<TShape> Shapes;
    std::vector<TVertex> Vertices;
    bool Closed; // every outline ends on its first point
};

constexpr TColor Ink = RGB(1, 2, 3);
constexpr TColor Inner = RGB(250, 250, 250);
// Offsets of the 30 and 60 degree chord points: c * r with c = 1 - cos 30 deg = 0.1339746.
constexpr double C30 = 0.13397459621556135;

} // namespace

TEST_F(TSheetHelpers, OutlinesFollowTheirPointTables)
{
    const TColor Bolts = DrawColors->BoltsColor;
    const THelperCase Cases[] = {
        // IPE 270 web horizontal: yu = 135/2 + 6.6/2 = 70.8, yl = 64.2.
        {"FillISectionH", [](Sheet& S) { return S.FillISectionH(Ink, 0, 0, 270, 135, 10.2, 6.6, 15); },
         {{TKind::Polygon, 24, Ink}},
         {{0, 3, 10.2, 85.8}, {0, 4, 10.2 + C30 * 15, 78.3}, {0, 6, 25.2, 70.8}, {0, 13, 270, 0}, {0, 19, 25.2, 64.2}},
         false},
        {"DrawISectionH", [](Sheet& S) { return S.DrawISectionH(Ink, 0, 0, 270, 135, 10.2, 6.6, 15); },
         {{TKind::Polyline, 25, Ink}},
         {{0, 3, 10.2, 85.8}, {0, 6, 25.2, 70.8}, {0, 24, 0, 0}},
         true},
        // xl = 10 + 75 - 4 = 81, xr = 89; tfBottom 10, tfTop 12.
        {"FillISectionV", [](Sheet& S) { return S.FillISectionV(Ink, 10, 20, 300, 150, 12, 10, 8, 20); },
         {{TKind::Polygon, 24, Ink}},
         {{0, 2, 61, 30}, {0, 3, 71, 30 + C30 * 20}, {0, 5, 81, 50}, {0, 13, 160, 308}},
         false},
        {"DrawISectionV", [](Sheet& S) { return S.DrawISectionV(Ink, 10, 20, 300, 150, 12, 10, 8, 20); },
         {{TKind::Polyline, 25, Ink}},
         {{0, 2, 61, 30}, {0, 13, 160, 308}, {0, 24, 10, 20}},
         true},
        // s = 11.3 - 0.035 * 90 = 8.15, u = 11.3 + 3.15 - 0.07 * 7.5 = 13.925; yu = 48.75.
        {"FillITaperedH", [](Sheet& S) { return S.FillITaperedH(Ink, 0, 0, 200, 90, 11.3, 7.5, 7.5, 4.5); },
         {{TKind::Polygon, 21, Ink}},
         {{0, 2, 4.28, 90}, {0, 4, 12.875, 56.25}, {0, 12, 195.72, 0}},
         true},
        {"DrawITaperedH", [](Sheet& S) { return S.DrawITaperedH(Ink, 0, 0, 200, 90, 11.3, 7.5, 7.5, 4.5); },
         {{TKind::Polyline, 21, Ink}},
         {{0, 2, 4.28, 90}, {0, 5, 13.925 + 6.45, 48.75}, {0, 12, 195.72, 0}},
         true},
        // The same section web vertical: xr = 48.75.
        {"FillITaperedV", [](Sheet& S) { return S.FillITaperedV(Ink, 0, 0, 200, 90, 11.3, 11.3, 7.5, 7.5, 4.5); },
         {{TKind::Polygon, 21, Ink}},
         {{0, 2, 90, 4.28}, {0, 5, 48.75, 20.375}, {0, 11, 0, 200}},
         true},
        {"DrawITaperedV", [](Sheet& S) { return S.DrawITaperedV(Ink, 0, 0, 200, 90, 11.3, 11.3, 7.5, 7.5, 4.5); },
         {{TKind::Polyline, 21, Ink}},
         {{0, 3, 85.5, 8.15 + 0.63}, {0, 14, 41.25 - 7.5, 200 - 13.925 + 1.05}, {0, 19, 0, 4.28}},
         true},
        // UPN 200: b - tw - r = 75 - 8.5 - 11.5 = 55.
        {"FillChannelSection", [](Sheet& S) { return S.FillChannelSection(Ink, 0, 0, 200, 75, 11.5, 8.5, 11.5, 6); },
         {{TKind::Polygon, 13, Ink}},
         {{0, 1, 0, 5.5}, {0, 3, 55, 11.5}, {0, 4, 66.5, 23}},
         true},
        {"DrawChannelSection", [](Sheet& S) { return S.DrawChannelSection(Ink, 0, 0, 200, 75, 11.5, 8.5, 11.5, 6); },
         {{TKind::Polyline, 13, Ink}},
         {{0, 2, 6, 11.5}, {0, 7, 6, 188.5}, {0, 8, 0, 194.5}},
         true},
        // T 100: xl = 44.5, xr = 55.5, flange underside at 89.
        {"FillTSection", [](Sheet& S) { return S.FillTSection(Ink, 0, 0, 100, 100, 11, 11, 10, 5); },
         {{TKind::Polygon, 14, Ink}},
         {{0, 0, 0, 89}, {0, 4, 65.5, 89}, {0, 5, 60.5, 89 - C30 * 10}, {0, 8, 55.5, 0}, {0, 13, 34.5, 89}},
         false},
        {"DrawTSection", [](Sheet& S) { return S.DrawTSection(Ink, 0, 0, 100, 100, 11, 11, 10, 5); },
         {{TKind::Polyline, 15, Ink}},
         {{0, 7, 55.5, 79}, {0, 14, 0, 89}},
         true},
        // 200 x 100 box about the origin, walls 10 (flanges) and 8 (webs), corners cut by 5.
        {"DrawBoxSection", [](Sheet& S) { return S.DrawBoxSection(Ink, 0, 0, 200, 100, 10, 8, 5); },
         {{TKind::Polyline, 9, Ink}, {TKind::Polyline, 9, Ink}},
         {{0, 0, -50, -95}, {0, 2, -45, 100}, {1, 0, -42, -85}, {1, 3, 37, 90}},
         true},
        {"FillBoxSection", [](Sheet& S) { return S.FillBoxSection(Ink, Inner, 0, 0, 200, 100, 10, 8, 5); },
         {{TKind::Polygon, 9, Ink}, {TKind::Polygon, 9, Inner}},
         {{0, 5, 50, -95}, {1, 6, 37, -90}},
         true},
        {"DrawTubeSection", [Bolts](Sheet& S) { return S.DrawTubeSection(Ink, Bolts, 0, 0, 168.3, 10, Inner); },
         {{TKind::Circle, 0, Ink}, {TKind::Circle, 0, Ink}},
         {},
         true},
        // Corners at 30 + k * 60 degrees on a circle of 20: (20 cos 30, 10), (0, 20), ...
        {"DrawBoltEnd", [](Sheet& S) { return S.DrawBoltEnd(Ink, 0, 0, 40); },
         {{TKind::Polygon, 7, Bolts}, {TKind::Polyline, 7, Ink}},
         {{0, 0, 17.320508, 10}, {0, 1, 0, 20}, {1, 3, -17.320508, -10}, {1, 5, 17.320508, -10}},
         true},
    };
    for (const THelperCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        Sheet S(200, 200);
        EXPECT_EQ(C.Call(S), static_cast<int>(C.Shapes.size()));
        ASSERT_EQ(S.Elements().size(), C.Shapes.size());
        std::vector<const TDrawPoints*> Outlines;
        for (size_t I = 0; I < C.Shapes.size(); ++I) {
            const TDrawElement* E = S.Elements()[I].get();
            EXPECT_EQ(E->Color, C.Shapes[I].Color) << "element " << I;
            switch (C.Shapes[I].Kind) {
            case TKind::Polygon: EXPECT_NE(dynamic_cast<const TDrawPolygon*>(E), nullptr) << I; break;
            case TKind::Polyline: {
                const auto* Line = dynamic_cast<const TDrawPolyline*>(E);
                ASSERT_NE(Line, nullptr) << I;
                EXPECT_EQ(Line->Style, psSolid);
                break;
            }
            case TKind::Circle: EXPECT_NE(dynamic_cast<const TDrawCircle*>(E), nullptr) << I; break;
            }
            const auto* Points = dynamic_cast<const TDrawPoints*>(E);
            Outlines.push_back(Points);
            if (!Points)
                continue;
            ASSERT_EQ(Points->Xs.size(), C.Shapes[I].Points) << "element " << I;
            const bool Closed = Points->Xs.front() == Points->Xs.back() && Points->Ys.front() == Points->Ys.back();
            EXPECT_EQ(Closed, C.Closed) << "element " << I;
        }
        for (const TVertex& V : C.Vertices) {
            ASSERT_NE(Outlines[V.Element], nullptr);
            EXPECT_NEAR(Outlines[V.Element]->Xs.at(V.Index), V.X, 1e-6) << "point " << V.Index;
            EXPECT_NEAR(Outlines[V.Element]->Ys.at(V.Index), V.Y, 1e-6) << "point " << V.Index;
        }
    }
}

TEST_F(TSheetHelpers, TubeSectionIsTwoCirclesOfItsDiameters)
{
    Sheet S(200, 200);
    S.DrawTubeSection(Ink, RGB(9, 9, 9), 5, 6, 168.3, 10, Inner);
    const auto* Outer = dynamic_cast<const TDrawCircle*>(S.Elements().at(0).get());
    const auto* Hole = dynamic_cast<const TDrawCircle*>(S.Elements().at(1).get());
    ASSERT_TRUE(Outer && Hole);
    EXPECT_DOUBLE_EQ(Outer->Diameter, 168.3);
    EXPECT_EQ(Outer->FillColor, RGB(9, 9, 9));
    EXPECT_DOUBLE_EQ(Hole->Diameter, 148.3);
    EXPECT_EQ(Hole->FillColor, Inner);
    EXPECT_DOUBLE_EQ(S.Settings.MinX, 5 - 168.3 / 2);
    EXPECT_DOUBLE_EQ(S.Settings.MaxY, 6 + 168.3 / 2);
}
