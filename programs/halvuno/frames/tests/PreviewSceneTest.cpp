// The preview's drawing without any window: the polygons, the section outlines, the view
// window, and the elevation of a joint's end plate.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "BoltsPreview.h"
#include "DrawColors.h"
#include "FramesFixture.h"
#include "PreviewScene.h"

using namespace halvuno;

namespace {

TEST(PreviewScene, PolygonsReportTheirExtentsAndRectanglesStartUnfilled)
{
    TEntityPolygon Empty;
    EXPECT_EQ(Empty.GetMaxX(), -1e8);
    EXPECT_EQ(Empty.GetMaxY(), -1e8);
    EXPECT_EQ(Empty.GetMinX(), 1e8);
    EXPECT_EQ(Empty.GetMinY(), 1e8);
    EXPECT_EQ(Empty.EdgeColor, (TRgb{255, 255, 255}));
    EXPECT_FALSE(Empty.Fill);

    TPreviewScene Scene;
    TEntityPolygon* R = Scene.AddRectangle(-50, -100, 50, 100);
    EXPECT_FALSE(R->Fill);
    EXPECT_EQ(R->EdgeColor, (TRgb{255, 0, 0}));
    EXPECT_EQ(R->FillColor, (TRgb{0, 255, 0}));
    ASSERT_EQ(R->Vertices.size(), 4u);
    EXPECT_EQ(R->Vertex(1).Y, 100);
    R->Translate(10, 5, 0);
    EXPECT_EQ(R->GetMinX(), -40);
    EXPECT_EQ(R->GetMaxY(), 105);
    EXPECT_EQ(Scene.EntityAt(0), R);
}

TEST(PreviewScene, FitViewKeepsOneScaleAndWidensByATenth)
{
    TPreviewScene Scene;
    Scene.AddRectangle(-50, -100, 50, 100);
    // dx/W = 1 < dy/H = 2: s = (100/100)·(200/100) = 2, so x -55·2..55·2 and y -110..110.
    const TViewWindow V = Scene.FitView(100, 100);
    EXPECT_DOUBLE_EQ(V.Left, -110);
    EXPECT_DOUBLE_EQ(V.Right, 110);
    EXPECT_DOUBLE_EQ(V.Bottom, -110);
    EXPECT_DOUBLE_EQ(V.Top, 110);
    EXPECT_EQ(V.Near, -1);
    EXPECT_EQ(V.Far, 1);
    // Wide: the y range is widened instead; a size of 0 counts as 1.
    const TViewWindow Wide = Scene.FitView(0, 0);
    EXPECT_DOUBLE_EQ(Wide.Left, -110);
    EXPECT_DOUBLE_EQ(Wide.Top, 110);
}

TEST(PreviewScene, AnEmptyOrDegenerateSceneStillHasAFiniteView)
{
    TPreviewScene Scene;
    const TViewWindow Unit = Scene.FitView(100, 100);
    EXPECT_DOUBLE_EQ(Unit.Left, -1.1);
    EXPECT_DOUBLE_EQ(Unit.Right, 1.1);
    EXPECT_DOUBLE_EQ(Unit.Bottom, -1.1);
    EXPECT_DOUBLE_EQ(Unit.Top, 1.1);

    // The preview centres its drawing on the origin: a plate of no width, one of no height
    // and a single point give finite windows that hold them.
    struct TCase
    {
        double X1, Y1, X2, Y2;
    };
    for (const TCase& C : {TCase{0, -180, 0, 180}, TCase{-67.5, 0, 67.5, 0}, TCase{0, 0, 0, 0}}) {
        TPreviewScene S;
        S.AddRectangle(C.X1, C.Y1, C.X2, C.Y2);
        const TViewWindow V = S.FitView(111, 337);
        for (double E : {V.Left, V.Right, V.Bottom, V.Top})
            EXPECT_TRUE(std::isfinite(E));
        EXPECT_LT(V.Left, C.X1);
        EXPECT_GT(V.Right, C.X2);
        EXPECT_LT(V.Bottom, C.Y1);
        EXPECT_GT(V.Top, C.Y2);
    }
}

TEST(PreviewScene, SectionOutlines)
{
    // IPE 270: h 270, tw 6.6, bf 135, tf 10.2, r 15.
    const double h = 270, tw = 6.6, bf = 135, tf = 10.2, r = 15;
    TPreviewScene Scene;
    TEntityPolygon* I = Scene.AddRolledISection(h, tw, bf, tf, r, 0);
    ASSERT_EQ(I->Vertices.size(), 24u);
    EXPECT_DOUBLE_EQ(I->GetMaxY() - I->GetMinY(), h);
    EXPECT_DOUBLE_EQ(I->GetMaxX(), bf / 2);
    // The fillet points 3 to 6 lie on the circle of radius r about (tw/2 + r, -h/2 + tf + r).
    for (size_t V = 2; V <= 5; ++V)
        EXPECT_NEAR(std::hypot(I->Vertex(V).X - (tw / 2 + r), I->Vertex(V).Y - (-h / 2 + tf + r)), r, 1e-12) << V;
    for (size_t V = 14; V <= 17; ++V)
        EXPECT_NEAR(std::hypot(I->Vertex(V).X + (tw / 2 + r), I->Vertex(V).Y - (h / 2 - tf - r)), r, 1e-12) << V;
    // At 60° the cut is twice as deep: every y doubled.
    TEntityPolygon* Sloped = Scene.AddRolledISection(h, tw, bf, tf, r, 60);
    for (size_t V = 0; V < 24; ++V) {
        EXPECT_NEAR(Sloped->Vertex(V).Y, 2 * I->Vertex(V).Y, 1e-9) << V;
        EXPECT_DOUBLE_EQ(Sloped->Vertex(V).X, I->Vertex(V).X) << V;
    }
    EXPECT_EQ(Scene.AddWeldedISection(h, tw, bf, tf, 0)->Vertices.size(), 12u);
    TEntityPolygon* Up = Scene.AddUpperBracketSection(130, 6.6, 135, 10.2, 15, 0);
    ASSERT_EQ(Up->Vertices.size(), 14u);
    EXPECT_EQ(Up->GetMinY(), 0);
    EXPECT_EQ(Up->GetMaxY(), 130);
    EXPECT_DOUBLE_EQ(Up->Vertex(5).Y, 130 - 10.2);
    TEntityPolygon* Low = Scene.AddLowerBracketSection(130, 6.6, 135, 10.2, 15, 0);
    ASSERT_EQ(Low->Vertices.size(), 14u);
    EXPECT_DOUBLE_EQ(Low->Vertex(1).Y, 10.2);
    EXPECT_EQ(Low->GetMaxY(), 130);
    EXPECT_EQ(Scene.Count(), 5u);
}

class BoltsPreview : public halvunotest::TFramesFixture {};

TEST_F(BoltsPreview, TheElevationOfANewJoint)
{
    // IPE 270, ep1 70, ep2 20: d = 270 + 90 = 360; plate 135 wide; three rows of two M20
    // (s = 30) at a1 40, w1 70.
    J->Bolts->Bolt->SetDiameter(20);
    TDrawColors3D Colours;
    Colours.PlatesColor = RGB(10, 200, 30);
    Colours.BoltsColor = RGB(90, 90, 90);
    TPreviewScene Scene;
    const TBoltsPreviewJoint Joint = PreviewJointOf(*J);
    EXPECT_DOUBLE_EQ(PreviewPlateHeight(Joint), 360);
    BuildBoltsPreview(Scene, Joint, Colours);
    ASSERT_EQ(Scene.Count(), 8u); // plate, beam, six heads

    auto& Plate = static_cast<TEntityPolygon&>(*Scene.EntityAt(0));
    EXPECT_EQ(Plate.GetMinX(), -67.5);
    EXPECT_EQ(Plate.GetMinY(), -180);
    EXPECT_EQ(Plate.GetMaxX(), 67.5);
    EXPECT_EQ(Plate.GetMaxY(), 180);
    EXPECT_TRUE(Plate.Fill);
    EXPECT_EQ(Plate.FillColor, (TRgb{10, 200, 30}));
    // The beam's upper face 70 below the plate's top.
    EXPECT_DOUBLE_EQ(Scene.EntityAt(1)->GetMaxY(), 110);
    EXPECT_DOUBLE_EQ(Scene.EntityAt(1)->GetMinY(), 110 - 270);
    EXPECT_FALSE(Scene.EntityAt(1)->Fill);
    // The first head about (-35, 140), its first vertex at 30°.
    auto& Head = static_cast<TEntityPolygon&>(*Scene.EntityAt(2));
    ASSERT_EQ(Head.Vertices.size(), 6u);
    EXPECT_DOUBLE_EQ(Head.Vertex(0).X, -35 + 15 * std::cos(std::numbers::pi / 6));
    EXPECT_DOUBLE_EQ(Head.Vertex(0).Y, 147.5);
    EXPECT_DOUBLE_EQ(Head.Vertex(3).Y, 132.5);
    EXPECT_TRUE(Head.Fill);
    EXPECT_EQ(Head.FillColor, (TRgb{90, 90, 90}));
    // The next rows 80 and 180 lower.
    EXPECT_DOUBLE_EQ(Scene.EntityAt(4)->GetMaxY(), 140 - 80 + 15 * std::sin(std::numbers::pi / 2));

    // A first row of four: eight heads, the outer ones w2 = 30 beyond the inner ones.
    J->Bolts->BoltsInRow.SetItem(0, 4);
    BuildBoltsPreview(Scene, Joint, Colours);
    ASSERT_EQ(Scene.Count(), 10u);
    EXPECT_NEAR(Scene.EntityAt(4)->GetMinX() + Scene.EntityAt(4)->GetMaxX(), 2 * (-35 - 30), 1e-9);

    // An upper stiffener and a lower bracket: the beam moves down by the stiffener's height.
    J->ElementFlangeUpper = 1;
    J->ElementFlangeLower = 2;
    BuildBoltsPreview(Scene, Joint, Colours);
    const double d = 270 + 90 + 60 + 150;
    EXPECT_DOUBLE_EQ(Scene.EntityAt(0)->GetMaxY(), d / 2);
    EXPECT_DOUBLE_EQ(Scene.EntityAt(1)->GetMaxY(), d / 2 - 70 - 60);
    // The stiffener (black outline) under the plate's top projection, the bracket below the beam.
    EXPECT_EQ(Scene.EntityAt(2)->EdgeColor, (TRgb{0, 0, 0}));
    EXPECT_DOUBLE_EQ(Scene.EntityAt(2)->GetMaxY(), d / 2 - 70);
    EXPECT_DOUBLE_EQ(Scene.EntityAt(3)->GetMinY(), d / 2 - (70 + 60 + 270) - 150);
}

} // namespace
