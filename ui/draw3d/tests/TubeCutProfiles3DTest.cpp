// The cut hollow-section braces: their outlines, the cut and far ends, what they send to the
// sink (loops, longitudinal lines, the far normal of the round tube, translucent faces) and
// the refusal of a cut plane that does not exist.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "TubeCutProfiles3D.h"

namespace ui::draw3d {
namespace {

using Batch = RecordingSink::Batch;
constexpr double Deg = std::numbers::pi / 180;

void ExpectZY(const TPoint3D& P, double Z, double Y, const char* What)
{
    EXPECT_EQ(P.X, 0) << What;
    EXPECT_NEAR(P.Z, Z, 1e-4) << What;
    EXPECT_NEAR(P.Y, Y, 1e-4) << What;
}

std::vector<Batch> Of(const std::vector<Batch>& All, GLMode Mode)
{
    std::vector<Batch> Out;
    for (const Batch& B : All)
        if (B.Mode == Mode) Out.push_back(B);
    return Out;
}

TEST(Draw3DTubeCut, RolledOutlineFollowsTheRoundedCornerPattern)
{
    // Width 50, Height 90, walls 5, R 5, r 2.5: point 1 is (-25 + (1 - cos 30°)·5, 45 - 2.5).
    TDrawRRolledCutProfile3D E(50, 5, 90, 5, 5, 5, 2.5, 200, 90);
    ASSERT_EQ(E.Points.size(), 16u);
    ASSERT_EQ(E.InnerPoints.size(), 16u);
    ExpectZY(E.Points[0], -25, 40, "outer p0");
    ExpectZY(E.Points[1], -24.3301, 42.5, "outer p1");
    ExpectZY(E.Points[3], -20, 45, "outer p3");
    ExpectZY(E.Points[8], 25, -40, "outer p8");
    // Inner: w' = 50 - 5 - 5 = 40, h' = 90 - 2·5 = 80, r = 2.5; stored as the sizes.
    ExpectZY(E.InnerPoints[0], -20, 37.5, "inner p0");
    ExpectZY(E.InnerPoints[3], -17.5, 40, "inner p3");
    EXPECT_EQ(E.Width, 40);
    EXPECT_EQ(E.Height, 80);
    const TRGB Grey{77, 77, 77};
    EXPECT_EQ(E.FillColor, Grey);
}

TEST(Draw3DTubeCut, ZeroRadiiMakeCornerPointsCoincideInPairs)
{
    TDrawRRolledCutProfile3D E(50, 5, 90, 5, 5, 0, 0, 200, 60);
    for (const auto* Outline : {&E.Points, &E.InnerPoints})
        for (int Corner = 0; Corner < 4; ++Corner) {
            const TPoint3D& A = (*Outline)[4 * Corner];
            const TPoint3D& B = (*Outline)[4 * Corner + 3];
            const TPoint3D& M = (*Outline)[4 * Corner + 1];
            // Each corner's four points are one; the straight runs keep their ends.
            EXPECT_NEAR(std::hypot(A.Y - M.Y, A.Z - M.Z), 0, 1e-12);
            EXPECT_NEAR(std::hypot(A.Y - B.Y, A.Z - B.Z), 0, 1e-12);
        }
    RecordingSink Sink;
    EXPECT_NO_THROW(E.Draw(Sink));
}

TEST(Draw3DTubeCut, WeldedAndRoundOutlines)
{
    TDrawRWeldedCutProfile3D W(100, 6, 60, 8, 4, 300, 90);
    ASSERT_EQ(W.Points.size(), 4u);
    ExpectZY(W.Points[0], -50, 30, "welded p0");
    ExpectZY(W.Points[2], 50, -30, "welded p2");
    // w' = 100 - 8 - 4, h' = 60 - 12.
    ExpectZY(W.InnerPoints[1], 44, 24, "welded inner p1");

    TDrawOCutProfile3D O(100, 5, 200, 90);
    ASSERT_EQ(O.Points.size(), 36u);
    ASSERT_EQ(O.InnerPoints.size(), 36u);
    ExpectZY(O.Points[0], 50 * std::sin(10 * Deg), 50 * std::cos(10 * Deg), "round p0 at 10°");
    ExpectZY(O.Points[35], 0, 50, "round p35 at 360°");
    ExpectZY(O.InnerPoints[8], 45, 0, "round inner p8 at 90°");
    EXPECT_EQ(O.Width, 100);
    EXPECT_EQ(O.WebThickness, 5);
}

TEST(Draw3DTubeCut, CutEndLiesInThePlaneOfTheCutAngle)
{
    const std::vector<TPoint3D> Outline = RWeldedCutOutline(50, 90);
    for (const TPoint3D& P : CutEndPoints(Outline, 90))
        EXPECT_EQ(P.X, 0) << "a square cut";
    // 45°: x = -z, the face at z = +25 starts at -25, the one at -25 at +25.
    const auto Cut = CutEndPoints(Outline, 45);
    EXPECT_NEAR(Cut[0].X, 25, 1e-12);  // z = -25
    EXPECT_NEAR(Cut[1].X, -25, 1e-12); // z = +25
    EXPECT_EQ(Cut[1].Y, 45);
    // 60°: x = -z / tan 60°.
    EXPECT_NEAR(CutEndPoints(Outline, 60)[1].X, -25 / std::sqrt(3.0), 1e-12);
    for (const TPoint3D& P : FarEndPoints(Outline, 200))
        EXPECT_EQ(P.X, 200);
}

// Vertices of the Lines batches: two per longitudinal line.
size_t LineCount(const std::vector<Batch>& All)
{
    size_t N = 0;
    for (const Batch& B : Of(All, GLMode::Lines))
        N += B.Vertices.size() / 2;
    return N;
}

TEST(Draw3DTubeCut, RectangularElementsDrawFourLoopsAndTheirLongitudinalLines)
{
    RecordingSink Rolled, Welded;
    TDrawRRolledCutProfile3D(90, 5, 50, 5, 5, 5, 10, 200, 45).Draw(Rolled);
    TDrawRWeldedCutProfile3D(90, 5, 50, 5, 5, 200, 45).Draw(Welded);
    const auto R = Rolled.Batches(), W = Welded.Batches();
    EXPECT_EQ(Of(R, GLMode::LineLoop).size(), 4u);
    EXPECT_EQ(LineCount(R), 32u);
    EXPECT_EQ(Of(W, GLMode::LineLoop).size(), 4u);
    EXPECT_EQ(LineCount(W), 8u);
    // Four strips: two walls with a normal per facet, two end rings without.
    const auto Strips = Of(R, GLMode::QuadStrip);
    ASSERT_EQ(Strips.size(), 4u);
    EXPECT_EQ(Strips[0].NormalSets.size(), 16u);
    EXPECT_EQ(Strips[1].NormalSets.size(), 16u);
    EXPECT_TRUE(Strips[2].NormalSets.empty());
    EXPECT_TRUE(Strips[3].NormalSets.empty());
    // The cut-end ring lies on the cut plane, the far one at x = 200.
    for (const auto& V : Strips[2].Vertices)
        EXPECT_NEAR(V[0], -V[2], 1e-9);
    for (const auto& V : Strips[3].Vertices)
        EXPECT_EQ(V[0], 200);
}

TEST(Draw3DTubeCut, RoundElementDrawsItsLinesOnlyWithFacesOffAndFacesTheFarEndAlongX)
{
    TDrawOCutProfile3D O(100, 5, 200, 60);
    RecordingSink WithFaces;
    O.Draw(WithFaces);
    const auto F = WithFaces.Batches();
    EXPECT_EQ(LineCount(F), 0u);
    EXPECT_EQ(Of(F, GLMode::LineLoop).size(), 4u);
    const auto Strips = Of(F, GLMode::QuadStrip);
    ASSERT_EQ(Strips.size(), 4u);
    ASSERT_FALSE(Strips[3].Normals.empty());
    for (const auto& N : Strips[3].Normals)
        EXPECT_EQ(N, (RecordingSink::Vec3{1, 0, 0}));

    O.ShowFaces = false;
    O.ShowNearOutline = false;
    RecordingSink Bare;
    O.Draw(Bare);
    const auto B = Bare.Batches();
    EXPECT_EQ(Of(B, GLMode::LineLoop).size(), 2u) << "only the far loops";
    const auto Lines = Of(B, GLMode::Lines);
    ASSERT_EQ(Lines.size(), 1u);
    ASSERT_EQ(Lines[0].Vertices.size(), 144u);
    // Per index the outer line, then the inner one.
    EXPECT_NEAR(std::hypot(Lines[0].Vertices[0][1], Lines[0].Vertices[0][2]), 50, 1e-9);
    EXPECT_NEAR(std::hypot(Lines[0].Vertices[2][1], Lines[0].Vertices[2][2]), 45, 1e-9);
    EXPECT_TRUE(Of(B, GLMode::QuadStrip).empty());
}

TEST(Draw3DTubeCut, BelowFullOpacityFacesGoOutTranslucent)
{
    TDrawRWeldedCutProfile3D W(90, 5, 50, 5, 5, 200, 45);
    W.Alpha = 0.5;
    RecordingSink Sink;
    W.Draw(Sink);
    const auto Strips = Of(Sink.Batches(), GLMode::QuadStrip);
    ASSERT_FALSE(Strips.empty());
    for (const Batch& S : Strips) {
        EXPECT_FALSE(S.Opaque);
        EXPECT_NEAR(S.Colour[3], 0.5, 1e-6);
        EXPECT_NEAR(S.Colour[0], 77 / 255.0, 1e-6);
    }
    EXPECT_EQ(Sink.Count(RecordingSink::Op::Color3ub), 1u) << "only the border colour";
}

struct FakeForm {
    TDrawColors3D Colors;
    std::vector<std::unique_ptr<TDrawElement>> Taken;
    template <class T> T* AppendElement(std::unique_ptr<T> E)
    {
        T* Raw = E.get();
        Taken.push_back(std::move(E));
        return Raw;
    }
};

TEST(Draw3DTubeCut, AddersPaintAsProfilesPassTheSideWallTwiceAndRefuseAMissingCutPlane)
{
    FakeForm Form;
    Form.Colors.ProfilesColor = RGB(1, 2, 3);
    Form.Colors.ProfilesBorderColor = RGB(4, 5, 6);
    auto* R = AddRRolledCut(Form, 90, 5, 50, 6, 5, 10, 200, 45);
    auto* W = AddRWeldedCut(Form, 90, 5, 50, 6, 200, 45);
    auto* O = AddTubeCut(Form, 100, 5, 200, 30);
    ASSERT_EQ(Form.Taken.size(), 3u);
    EXPECT_EQ(Form.Taken[0].get(), R);
    EXPECT_EQ(R->FillColor, (TRGB{1, 2, 3}));
    EXPECT_EQ(O->BorderColor, (TRGB{4, 5, 6}));
    EXPECT_EQ(R->WebThickness, 6);
    EXPECT_EQ(R->SideWall2, 6);
    EXPECT_EQ(W->SideWall2, 6);
    EXPECT_EQ(W->Width, 90 - 12);
    EXPECT_EQ(O->CutAngle, 30);

    // No cut plane at 0° and 180° (tan is 0), none for a non-finite angle or size.
    for (const double A : {0.0, 180.0, -10.0, 200.0, double(NAN), double(INFINITY)}) {
        EXPECT_THROW(AddRRolledCut(Form, 90, 5, 50, 6, 5, 10, 200, A), std::invalid_argument) << A;
        EXPECT_THROW(AddRWeldedCut(Form, 90, 5, 50, 6, 200, A), std::invalid_argument) << A;
        EXPECT_THROW(AddTubeCut(Form, 100, 5, 200, A), std::invalid_argument) << A;
    }
    EXPECT_THROW(AddTubeCut(Form, NAN, 5, 200, 45), std::invalid_argument);
    EXPECT_THROW(AddRWeldedCut(Form, 90, 5, 50, 6, INFINITY, 45), std::invalid_argument);
    EXPECT_EQ(Form.Taken.size(), 3u) << "a refusal adds nothing";
}

} // namespace
} // namespace ui::draw3d
