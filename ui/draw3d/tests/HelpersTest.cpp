// The element base and the small shapes: normals, cone, cylinder, arrow, placement, text.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "CommonOpenGL.h"
#include "DrawParts3D.h"
#include "DrawText3D.h"
#include "Scene.h"

namespace ui::draw3d {
namespace {

using Op = RecordingSink::Op;

void ExpectNear3(const RecordingSink::Vec3& Got, double X, double Y, double Z, double Tol = 1e-12)
{
    EXPECT_NEAR(Got[0], X, Tol);
    EXPECT_NEAR(Got[1], Y, Tol);
    EXPECT_NEAR(Got[2], Z, Tol);
}

TEST(Draw3DHelpers, CalcNormalFollowsTheOperandOrder)
{
    struct Case {
        double P[9];
        double N[3];
    };
    const Case Cases[] = {
        // (0,0,-1) x (0,-1,0) = (-1, 0, 0), already unit length.
        {{0, 0, 0, 0, 0, 1, 0, 1, 1}, {-1, 0, 0}},
        // P2 and P3 swapped: (0,-1,-1) x (0,1,0) = (1, 0, 0).
        {{0, 0, 0, 0, 1, 1, 0, 0, 1}, {1, 0, 0}},
        // (2,0,0) x (0,-3,0) = (0,0,-6) -> unit (0,0,-1): the length is divided out.
        {{2, 0, 0, 0, 0, 0, 0, 3, 0}, {0, 0, -1}},
        // Three equal points: the zero vector is divided by 1 and stays zero.
        {{5, 5, 5, 5, 5, 5, 5, 5, 5}, {0, 0, 0}},
    };
    for (const Case& C : Cases) {
        double NX = 9, NY = 9, NZ = 9;
        TDrawElement::CalcNormal(C.P[0], C.P[1], C.P[2], C.P[3], C.P[4], C.P[5], C.P[6], C.P[7], C.P[8], NX, NY,
                                 NZ);
        EXPECT_DOUBLE_EQ(NX, C.N[0]);
        EXPECT_DOUBLE_EQ(NY, C.N[1]);
        EXPECT_DOUBLE_EQ(NZ, C.N[2]);
        EXPECT_FALSE(std::isnan(NX) || std::isnan(NY) || std::isnan(NZ));
    }
}

TEST(Draw3DHelpers, NormalizeVectorKeepsZero)
{
    TVector3D V{3, 0, 4};
    NormalizeVector(V);
    EXPECT_DOUBLE_EQ(V.X, 0.6);
    EXPECT_DOUBLE_EQ(V.Y, 0);
    EXPECT_DOUBLE_EQ(V.Z, 0.8);
    TVector3D Zero;
    NormalizeVector(Zero);
    EXPECT_EQ(Zero.X, 0);
    EXPECT_EQ(Zero.Y, 0);
    EXPECT_EQ(Zero.Z, 0);
}

TEST(Draw3DHelpers, CylinderIs72TrianglesWithANormalPerVertexClosingAtZero)
{
    RecordingSink Sink;
    DrawCylinder(Sink, 20, 100);
    ASSERT_FALSE(Sink.Calls.empty());
    EXPECT_EQ(Sink.Calls.front().Kind, Op::FrontFaceCCW);
    const auto Batches = Sink.Batches();
    ASSERT_EQ(Batches.size(), 1u);
    const auto& B = Batches[0];
    EXPECT_EQ(B.Mode, GLMode::Triangles);
    ASSERT_EQ(B.Vertices.size(), 72u * 3);
    ASSERT_EQ(B.NormalSets.size(), B.Vertices.size()); // one Normal before every vertex
    for (size_t I = 0; I < B.Vertices.size(); ++I) {
        const auto& V = B.Vertices[I];
        const double L = std::sqrt(V[0] * V[0] + V[1] * V[1] + V[2] * V[2]);
        ExpectNear3(B.Normals[I], V[0] / L, V[1] / L, V[2] / L);
        EXPECT_NEAR(std::hypot(V[1], V[2]), 10, 1e-12);
    }
    // The first facet: V0 V1 V2 = (100, r, 0), (0, r, 0), (0, r cos 10, r sin 10).
    const double C10 = 10 * std::cos(std::numbers::pi / 18), S10 = 10 * std::sin(std::numbers::pi / 18);
    ExpectNear3(B.Vertices[0], 100, 10, 0);
    ExpectNear3(B.Vertices[1], 0, 10, 0);
    ExpectNear3(B.Vertices[2], 0, C10, S10);
    ExpectNear3(B.Vertices[4], 100, C10, S10); // V3
    // The last facet runs from 350 degrees to exactly angle 0.
    const auto& Last = B.Vertices;
    ExpectNear3(Last[210], 100, C10, -S10);
    EXPECT_EQ(Last[212][1], 10.0);
    EXPECT_EQ(Last[212][2], 0.0);
    ExpectNear3(Last[215], 100, C10, -S10);
    // The normals at x = Length lean towards +x: (100, 10, 0) / |.|.
    EXPECT_GT(B.Normals[0][0], 0.99);
}

TEST(Draw3DHelpers, ConeIsTwoFansOfTenVertices)
{
    RecordingSink Sink;
    DrawCone(Sink, 10, 30);
    EXPECT_EQ(Sink.Count(Op::Normal), 0u);
    const auto Batches = Sink.Batches();
    ASSERT_EQ(Batches.size(), 2u);
    const double R45 = 5 * std::cos(std::numbers::pi / 4);
    for (const auto& B : Batches) {
        EXPECT_EQ(B.Mode, GLMode::TriangleFan);
        ASSERT_EQ(B.Vertices.size(), 10u);
        ExpectNear3(B.Vertices[1], 0, R45, R45);  // 45 degrees
        ExpectNear3(B.Vertices[9], 0, R45, R45);  // 405 degrees closes the fan
        ExpectNear3(B.Vertices[3], 0, -R45, R45); // 135 degrees
        ExpectNear3(B.Vertices[4], 0, -5, 0);     // 180 degrees
    }
    ExpectNear3(Batches[0].Vertices[0], 0, 0, 0);
    ExpectNear3(Batches[1].Vertices[0], 30, 0, 0);
}

TEST(Draw3DHelpers, ArrowIsACylinderAndAConeAtEightTenths)
{
    RecordingSink Sink;
    DrawArrow(Sink, 5, 10, 60);
    const auto World = test::WorldBatches(Sink);
    ASSERT_EQ(World.size(), 3u);
    double MaxX = 0;
    for (const auto& V : World[0].Vertices) MaxX = std::max(MaxX, V[0]);
    EXPECT_DOUBLE_EQ(MaxX, 48); // 0.8 * 60
    ExpectNear3(World[1].Vertices[0], 48, 0, 0); // cone base centre
    ExpectNear3(World[2].Vertices[0], 60, 0, 0); // apex at 0.8 L + 0.2 L
    EXPECT_EQ(Sink.Count(Op::PushMatrix), 1u);
    EXPECT_EQ(Sink.Count(Op::PopMatrix), 1u);
}

// Placement is T * Rx * Ry * Rz, with the translation in single precision.
TEST(Draw3DHelpers, PlacementTranslatesInSinglePrecisionThenRotatesXYZ)
{
    TDrawWeld Weld(5, 100);
    Weld.SetPosition(0.1, 20, 30);
    Weld.SetRotation(90, 90, 0);
    RecordingSink Sink;
    Weld.Draw(Sink);
    ASSERT_GE(Sink.Calls.size(), 5u);
    EXPECT_EQ(Sink.Calls[0].Kind, Op::PushMatrix);
    EXPECT_EQ(Sink.Calls[1].Kind, Op::Translate);
    EXPECT_EQ(Sink.Calls[1].Args[0], static_cast<double>(0.1f));
    EXPECT_NE(Sink.Calls[1].Args[0], 0.1);
    EXPECT_EQ(Sink.Calls.back().Kind, Op::PopMatrix);
    // The far end of the corner line, local (100, 0, 0): Ry(90) makes it (0, 0, -100) and
    // Rx(90) then (0, 100, 0); the other order would give (0, 0, -100).
    const auto World = test::WorldBatches(Sink);
    ASSERT_EQ(World[1].Mode, GLMode::LineLoop);
    ExpectNear3(World[1].Vertices[0], 0.1f, 120, 30, 1e-9);
}

TEST(Draw3DHelpers, NonFiniteSettersThrowAndKeepTheElement)
{
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const double Inf = std::numeric_limits<double>::infinity();
    TDrawWeld Weld(5, 100);
    Weld.SetPosition(1, 2, 3);
    Weld.SetRotation(10, 20, 30);
    EXPECT_THROW(Weld.SetPosition(NaN, 0, 0), std::invalid_argument);
    EXPECT_THROW(Weld.SetRotation(0, 0, Inf), std::invalid_argument);
    EXPECT_EQ(Weld.X, 1);
    EXPECT_EQ(Weld.Z, 3);
    EXPECT_EQ(Weld.AngleZ, 30);
    EXPECT_THROW(TDrawWeld(NaN, 100), std::invalid_argument);
    EXPECT_THROW(TDrawPlate(10, -Inf, 100), std::invalid_argument);
    // Zero and negative sizes are a builder's right: drawn degenerate.
    EXPECT_NO_THROW(TDrawPlate(0, -5, 0));
}

// A glyph source that should never be called by the recording sink.
struct NoGlyphs : GlyphSource {
    void CallGlyph(char32_t) override { ADD_FAILURE() << "the recording sink drew a glyph"; }
};

TEST(Draw3DText, OneGlyphPerCodePointInItsOwnGreyAtScaleTen)
{
    NoGlyphs Font;
    struct Case {
        const char* Text;
        std::u32string CodePoints;
    };
    const Case Cases[] = {
        {"A1", U"A1"},
        {"\xC5\xBB\xC3\xB3\xC5\x82w", U"\u017B\u00F3\u0142w"}, // "Żółw": 4 glyphs from 7 bytes
        {"a\xFF", U"a\uFFFD"},                                // an invalid byte: one replacement
    };
    for (const Case& C : Cases) {
        TDrawText3D Text(C.Text, &Font);
        Text.SetPosition(1, 2, 3);
        RecordingSink Sink;
        Text.Draw(Sink);
        std::u32string Drawn;
        for (const auto& Call : Sink.Calls)
            if (Call.Kind == Op::Glyph) Drawn += Call.CodePoint;
        EXPECT_EQ(Drawn, C.CodePoints) << C.Text;
        ASSERT_GE(Sink.Calls.size(), 3u);
        EXPECT_EQ(Sink.Calls[2].Kind, Op::Color3ub);
        EXPECT_EQ(Sink.Calls[2].Args[0], 161);
        EXPECT_EQ(Sink.Calls[2].Args[2], 161);
        EXPECT_EQ(Sink.Count(Op::Scale), 1u);
    }
}

TEST(Draw3DText, EmptyTextOnlyAppliesAndRestoresItsMatrix)
{
    TDrawText3D Text("", nullptr);
    Text.ShowFaces = false; // ignored by the text
    RecordingSink Sink;
    Text.Draw(Sink);
    EXPECT_EQ(Sink.Calls.front().Kind, Op::PushMatrix);
    EXPECT_EQ(Sink.Calls.back().Kind, Op::PopMatrix);
    EXPECT_EQ(Sink.Count(Op::PushMatrix), 1u);
    EXPECT_EQ(Sink.Count(Op::Glyph), 0u);
    EXPECT_EQ(Sink.Count(Op::Begin), 0u);
    EXPECT_EQ(Sink.Count(Op::Vertex), 0u);
}

} // namespace
} // namespace ui::draw3d
