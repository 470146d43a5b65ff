// Plates, stiffeners, bolts and welds: their points, where they reach, and their streams.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <stdexcept>

#include "DrawParts3D.h"
#include "DrawSections3D.h"
#include "DrawText3D.h"
#include "Scene.h"

namespace ui::draw3d {
namespace {

using Op = RecordingSink::Op;
using Batch = RecordingSink::Batch;

void ExpectPoint(const TPoint3D& P, double X, double Y, double Z, double Tol = 1e-12)
{
    EXPECT_NEAR(P.X, X, Tol);
    EXPECT_NEAR(P.Y, Y, Tol);
    EXPECT_NEAR(P.Z, Z, Tol);
}

// The bounding box of every vertex drawn, in the model.
struct Box {
    double Min[3] = {1e300, 1e300, 1e300};
    double Max[3] = {-1e300, -1e300, -1e300};
};
Box Bounds(const RecordingSink& Sink)
{
    Box B;
    for (const auto& Batch : test::WorldBatches(Sink))
        for (const auto& V : Batch.Vertices)
            for (int K = 0; K < 3; ++K) {
                B.Min[K] = std::min(B.Min[K], V[K]);
                B.Max[K] = std::max(B.Max[K], V[K]);
            }
    return B;
}

std::vector<Batch> FaceBatches(const RecordingSink& Sink)
{
    std::vector<Batch> Out;
    for (const Batch& B : Sink.Batches())
        if (B.Mode != GLMode::LineLoop && B.Mode != GLMode::Lines) Out.push_back(B);
    return Out;
}

TEST(Draw3DParts, PlateCornersThicknessAndEndNormals)
{
    TDrawPlate Plate(10, 200, 100);
    ASSERT_EQ(Plate.Corners.size(), 4u);
    ExpectPoint(Plate.Corners[0], 0, -50, 0);
    ExpectPoint(Plate.Corners[1], 0, 50, 0);
    ExpectPoint(Plate.Corners[2], 0, 50, 200);
    ExpectPoint(Plate.Corners[3], 0, -50, 200);
    EXPECT_EQ(Plate.FillColor, (TRGB{0, 255, 0}));
    RecordingSink Sink;
    Plate.Draw(Sink);
    const Box B = Bounds(Sink);
    EXPECT_EQ(B.Min[0], 0);
    EXPECT_EQ(B.Max[0], 10);
    const auto Faces = FaceBatches(Sink);
    ASSERT_EQ(Faces.size(), 3u);
    // Side face 0 (corner 1 -> 2, the edge at z = 0): (0,0,0)-(10,0,0) x ... -> (0,0,1).
    EXPECT_EQ(Faces[0].NormalSets.size(), 4u);
    EXPECT_NEAR(Faces[0].Normals[0][2], 1, 1e-12);
    // Both ends take the near face's normal, (1, 0, 0), and the order 1, 2, 4, 3.
    for (size_t E = 1; E < 3; ++E) {
        EXPECT_NEAR(Faces[E].Normals[0][0], 1, 1e-12);
        ASSERT_EQ(Faces[E].Vertices.size(), 4u);
        EXPECT_EQ(Faces[E].Vertices[0][0], E == 1 ? 0 : 10);
        EXPECT_EQ(Faces[E].Vertices[2][1], -50);
        EXPECT_EQ(Faces[E].Vertices[2][2], 200);
    }
    Plate.SetCorner(3, 0, 60, 210);
    ExpectPoint(Plate.Corners[2], 0, 60, 210);
    EXPECT_THROW(Plate.SetCorner(0, 0, 0, 0), std::out_of_range);
    EXPECT_THROW(Plate.SetCorner(5, 0, 0, 0), std::out_of_range);
    EXPECT_THROW(Plate.SetCorner(1, std::nan(""), 0, 0), std::invalid_argument);
    ExpectPoint(Plate.Corners[0], 0, -50, 0);
}

TEST(Draw3DParts, StiffenerOutlineIsCentredOnItsPlane)
{
    TDrawStiffener S(100, 300, 10, 15, 15, 15, 15);
    const double Expected[6][2] = {{100, 0}, {100, 300}, {15, 300}, {0, 285}, {0, 15}, {15, 0}};
    ASSERT_EQ(S.Points.size(), 6u);
    for (size_t I = 0; I < 6; ++I) ExpectPoint(S.Points[I], Expected[I][0], -5, Expected[I][1]);
    RecordingSink Sink;
    S.Draw(Sink);
    const Box B = Bounds(Sink);
    EXPECT_EQ(B.Min[1], -5);
    EXPECT_EQ(B.Max[1], 5);
    const auto Faces = FaceBatches(Sink);
    ASSERT_EQ(Faces.size(), 3u);
    EXPECT_EQ(Faces[0].NormalSets.size(), 6u);
    EXPECT_EQ(Faces[1].Mode, GLMode::TriangleFan);
    EXPECT_EQ(Faces[1].Normals[0], (RecordingSink::Vec3{0, -1, 0}));
    EXPECT_EQ(Faces[1].Vertices[0][1], -5);
    EXPECT_EQ(Faces[2].Normals[0], (RecordingSink::Vec3{0, 1, 0}));
    EXPECT_EQ(Faces[2].Vertices[0][1], 5);
    // Unequal snips: the lower corner by Snip1 along x and Snip2 along z, the upper by Snip4, Snip3.
    TDrawStiffener U(100, 300, 10, 11, 12, 13, 14);
    ExpectPoint(U.Points[2], 14, -5, 300);
    ExpectPoint(U.Points[3], 0, -5, 287);
    ExpectPoint(U.Points[4], 0, -5, 12);
    ExpectPoint(U.Points[5], 11, -5, 0);
    EXPECT_THROW(S.SetPoint(6, 0, 0, 0), std::out_of_range);
    EXPECT_THROW(S.SetPoint(-1, 0, 0, 0), std::out_of_range);
    S.SetPoint(0, 1, 2, 3);
    ExpectPoint(S.Points[0], 1, 2, 3);
}

TEST(Draw3DParts, WeldLegsAreThroatTimesRootTwo)
{
    TDrawWeld W(5, 100);
    ASSERT_EQ(W.Points.size(), 3u);
    ExpectPoint(W.Points[0], 0, 0, 0);
    ExpectPoint(W.Points[1], 0, 0, 7.0710678, 1e-7);
    ExpectPoint(W.Points[2], 0, -7.0710678, 0, 1e-7);
    EXPECT_EQ(W.FillColor, (TRGB{204, 0, 255}));
    RecordingSink Sink;
    W.Draw(Sink);
    EXPECT_EQ(Bounds(Sink).Max[0], 100);
    const auto Faces = FaceBatches(Sink);
    ASSERT_EQ(Faces.size(), 3u);
    EXPECT_EQ(Faces[0].NormalSets.size(), 3u);
    // The hypotenuse face (p1 -> p2) faces the corner as computed: (0, 1, -1)/sqrt 2... pinned
    // by sign only: y and z of opposite sign.
    EXPECT_LT(Faces[0].Normals[4][1] * Faces[0].Normals[4][2], 0);
    EXPECT_EQ(Faces[1].Normals[0], (RecordingSink::Vec3{-1, 0, 0}));
    EXPECT_EQ(Faces[2].Normals[0], (RecordingSink::Vec3{1, 0, 0}));
    EXPECT_EQ(Faces[2].Vertices[0][0], 100);
}

TEST(Draw3DParts, BoltHeadShankAndNutAlongMinusZ)
{
    // Diameter 20, head 13, across corners 34, grip 30: head 0..-13, shank -13..-65.75
    // (1.75 * 13 + 30 = 52.75 long), nut -43..-56.
    TDrawBolt Bolt(20, 13, 34, 30, 0, 0, 0);
    EXPECT_EQ(Bolt.FillColor, (TRGB{0, 0, 255}));
    RecordingSink Sink;
    Bolt.Draw(Sink);
    std::vector<double> LoopZ;
    std::vector<size_t> LoopSizes;
    for (const auto& B : test::WorldBatches(Sink))
        if (B.Mode == GLMode::LineLoop) {
            LoopZ.push_back(B.Vertices[0][2]);
            LoopSizes.push_back(B.Vertices.size());
        }
    EXPECT_EQ(LoopZ, (std::vector<double>{0, -13, -13, -65.75, -43, -56}));
    EXPECT_EQ(LoopSizes, (std::vector<size_t>{6, 6, 36, 36, 6, 6}));
    const auto World = test::WorldBatches(Sink);
    // A hexagon corner lies on the x axis at half the size across the corners.
    EXPECT_NEAR(World[0].Vertices[0][0], 17, 1e-12);
    EXPECT_NEAR(World[0].Vertices[0][1], 0, 1e-12);
    const Box B = Bounds(Sink);
    EXPECT_EQ(B.Max[2], 0);
    EXPECT_EQ(B.Min[2], -65.75);
}

TEST(Draw3DParts, BoltShankLinesOnlyInWireFrame)
{
    TDrawBolt Bolt(20, 13, 34, 30, 0, 0, 0);
    for (const bool Faces : {true, false}) {
        Bolt.ShowFaces = Faces;
        RecordingSink Sink;
        Bolt.Draw(Sink);
        std::vector<size_t> Lines;
        for (const Batch& B : Sink.Batches())
            if (B.Mode == GLMode::Lines) Lines.push_back(B.Vertices.size());
        const std::vector<size_t> Expected = Faces ? std::vector<size_t>{12, 12} : std::vector<size_t>{12, 72, 12};
        EXPECT_EQ(Lines, Expected);
    }
    // With faces: per hexagon two fans (7 corners + centre) and a strip; the shank's last
    // face ends at the rim point of exactly 360 degrees, which equals the point at 0.
    Bolt.ShowFaces = true;
    RecordingSink Sink;
    Bolt.Draw(Sink);
    const auto Faces = FaceBatches(Sink);
    ASSERT_EQ(Faces.size(), 9u);
    EXPECT_EQ(Faces[0].Vertices.size(), 8u);
    EXPECT_EQ(Faces[0].Normals[0], (RecordingSink::Vec3{0, 0, 1}));
    EXPECT_EQ(Faces[1].Normals[0], (RecordingSink::Vec3{0, 0, -1}));
    EXPECT_EQ(Faces[2].NormalSets.size(), 6u);
    EXPECT_EQ(Faces[3].Vertices.size(), 38u);
    const auto& Shank = Faces[5];
    ASSERT_EQ(Shank.Vertices.size(), 144u);
    EXPECT_EQ(Shank.NormalSets.size(), 36u);
    EXPECT_NEAR(Shank.Vertices[142][0], 10, 1e-12);
    EXPECT_NEAR(Shank.Vertices[142][1], 0, 1e-12);
}

TEST(Draw3DParts, BoltSetPositionChangesNothing)
{
    TDrawBolt Bolt(20, 13, 34, 30, 100, 200, 300);
    RecordingSink Before;
    Bolt.Draw(Before);
    Bolt.SetPosition(1, 2, 3);
    EXPECT_EQ(Bolt.X, 100);
    EXPECT_EQ(Bolt.Y, 200);
    EXPECT_EQ(Bolt.Z, 300);
    RecordingSink After;
    Bolt.Draw(After);
    ASSERT_EQ(Before.Calls.size(), After.Calls.size());
    for (size_t I = 0; I < Before.Calls.size(); ++I) EXPECT_EQ(Before.Calls[I].Args, After.Calls[I].Args) << I;
    EXPECT_EQ(Before.Calls[1].Kind, Op::Translate);
    EXPECT_EQ(Before.Calls[1].Args[2], 300);
    // The rotation is honoured.
    Bolt.SetRotation(0, 90, 0);
    EXPECT_EQ(Bolt.AngleY, 90);
}

TEST(Draw3DParts, TransparentPartsBlendAtTheirAlpha)
{
    struct Case {
        const char* Name;
        std::function<std::unique_ptr<TDrawElement>()> Make;
    };
    const Case Cases[] = {
        {"plate", [] { return std::make_unique<TDrawPlate>(10, 200, 100); }},
        {"stiffener", [] { return std::make_unique<TDrawStiffener>(100, 300, 10, 15, 15, 15, 15); }},
        {"bolt", [] { return std::make_unique<TDrawBolt>(20, 13, 34, 30, 0, 0, 0); }},
        {"weld", [] { return std::make_unique<TDrawWeld>(5, 100); }},
    };
    for (const Case& C : Cases) {
        auto E = C.Make();
        E->Alpha = 0.2;
        RecordingSink Sink;
        E->Draw(Sink);
        for (const Batch& B : FaceBatches(Sink)) {
            EXPECT_FALSE(B.Opaque) << C.Name;
            EXPECT_FLOAT_EQ(static_cast<float>(B.Colour[3]), 0.2f) << C.Name;
            EXPECT_FLOAT_EQ(static_cast<float>(B.Colour[1] + B.Colour[2]),
                            (E->FillColor.G + E->FillColor.B) / 255.0f)
                << C.Name;
        }
        EXPECT_EQ(Sink.Count(Op::Color3ub), C.Name == std::string("bolt") ? 3u : 1u) << C.Name; // the edges
    }
}

// Zero sizes give flat solids: they draw, every number stays finite, zero normals stay zero.
TEST(Draw3DParts, DegenerateElementsDrawWithoutNaN)
{
    std::vector<std::unique_ptr<TDrawElement>> Elements;
    Elements.push_back(std::make_unique<TDrawPlate>(0, 0, 0));
    Elements.push_back(std::make_unique<TDrawStiffener>(0, 0, 0, 0, 0, 0, 0));
    Elements.push_back(std::make_unique<TDrawBolt>(0, 0, 0, 0, 0, 0, 0));
    Elements.push_back(std::make_unique<TDrawWeld>(0, 0));
    Elements.push_back(std::make_unique<TDrawIRolledProfile3D>(0, 0, 0, 0, 0, 0, 0, 0));
    Elements.push_back(std::make_unique<TDrawIRolledWebProfile3D>(-10, 0, 0, 0, 0, 0, 0));
    Elements.push_back(std::make_unique<TDrawLRolledProfile3D>(0, 0, 0, 0, 0, 0, 0));
    Elements.push_back(std::make_unique<TDrawCRolledWebProfile3D>(0, 0, 0, 0, 0, 0, 0));
    Elements.push_back(std::make_unique<TDrawTRolledProfile3D>(0, 0, 0, 0, 0, 0, 0));
    Elements.push_back(std::make_unique<TDrawRRolledProfile3D>(0, 0, 0, 0, 0, 0, 0, 0));
    Elements.push_back(std::make_unique<TDrawOProfile3D>(0, 0, 0));
    Elements.push_back(std::make_unique<TDrawText3D>("", nullptr));
    for (const auto& E : Elements) {
        RecordingSink Sink;
        E->Draw(Sink);
        EXPECT_EQ(Sink.Count(Op::PushMatrix), Sink.Count(Op::PopMatrix));
        for (const auto& Call : Sink.Calls)
            for (const double A : Call.Args) EXPECT_TRUE(std::isfinite(A));
    }
}

TEST(Draw3DParts, NonFiniteConstructorArgumentsThrow)
{
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(TDrawStiffener(100, 300, 10, NaN, 15, 15, 15), std::invalid_argument);
    EXPECT_THROW(TDrawBolt(20, 13, 34, 30, 0, NaN, 0), std::invalid_argument);
    EXPECT_THROW(TDrawIRolledProfile3D(200, 6, 100, 10, 10, 8, NaN, 1000), std::invalid_argument);
    EXPECT_THROW(TDrawOProfile3D(100, 5, HUGE_VAL), std::invalid_argument);
    EXPECT_THROW(TDrawProfile3D::CreateWeldedI(300, 10, NaN, 20, 15, 1000), std::invalid_argument);
    TDrawBolt Bolt(20, 13, 34, 30, 1, 2, 3);
    EXPECT_THROW(Bolt.SetPosition(NaN, 0, 0), std::invalid_argument);
    EXPECT_EQ(Bolt.X, 1);
}

} // namespace
} // namespace ui::draw3d
