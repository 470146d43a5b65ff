// The recorded drawing streams of the member solids: edge and face order, blending, which
// faces carry normals and how the ends are filled, class by class.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "DrawSections3D.h"

namespace ui::draw3d {
namespace {

using Op = RecordingSink::Op;
using Batch = RecordingSink::Batch;

bool IsEdge(const Batch& B) { return B.Mode == GLMode::LineLoop || B.Mode == GLMode::Lines; }

// A side strip runs along the member (its vertices lie at both ends); an end lies at one x.
bool IsSide(const Batch& B)
{
    for (const auto& V : B.Vertices)
        if (V[0] != B.Vertices.front()[0]) return true;
    return false;
}

void ExpectBalanced(const RecordingSink& Sink, const char* Name)
{
    EXPECT_EQ(Sink.Count(Op::PushMatrix), Sink.Count(Op::PopMatrix)) << Name;
    EXPECT_EQ(Sink.Count(Op::Begin), Sink.Count(Op::End)) << Name;
    for (const auto& Call : Sink.Calls)
        for (const double A : Call.Args) EXPECT_TRUE(std::isfinite(A)) << Name;
}

struct SectionCase {
    const char* Name;
    std::function<std::unique_ptr<TDrawProfile3D>()> Make;
    bool EdgesFirst;
    bool Transparent;
    size_t SideNormals; // Normal calls over the side strip(s)
    bool EndNormals;    // (-1,0,0) at x = 0 and (1,0,0) at x = Length
    GLMode EndMode;
    size_t EndBatchesPerEnd;
    size_t EndVerticesPerEnd;
    size_t LoopsWithSwitchesOff; // outline loops drawn with ShowNearOutline and ShowFarOutline off
    size_t Loops;                // with both on
};

// Sizes that give every class a proper outline; Length 1000.
const SectionCase Sections[] = {
    {"IRolled", [] { return std::make_unique<TDrawIRolledProfile3D>(200, 6, 100, 10, 10, 8, 4, 1000); }, true, false,
     18, true, GLMode::QuadStrip, 1, 36, 0, 2},
    {"IRolledWeb", [] { return std::make_unique<TDrawIRolledWebProfile3D>(200, 6, 100, 10, 10, 8, 1000); }, false,
     true, 24, true, GLMode::QuadStrip, 1, 24, 0, 2},
    {"IWelded", [] { return std::make_unique<TDrawIWeldedProfile3D>(200, 6, 100, 10, 10, 1000); }, true, true, 6,
     true, GLMode::QuadStrip, 1, 12, 1, 2},
    {"LRolled", [] { return std::make_unique<TDrawLRolledProfile3D>(100, 8, 80, 10, 9, 4, 1000); }, true, false, 15,
     false, GLMode::TriangleFan, 1, 15, 2, 2},
    {"CRolled", [] { return std::make_unique<TDrawCRolledProfile3D>(200, 8.5, 75, 11.5, 11.5, 11, 5.5, 1000); },
     true, true, 7, false, GLMode::TriangleFan, 2, 16, 2, 2},
    {"CRolledWeb", [] { return std::make_unique<TDrawCRolledWebProfile3D>(200, 8.5, 75, 11.5, 11.5, 11, 1000); },
     true, true, 7, true, GLMode::TriangleFan, 2, 16, 2, 2},
    {"CWelded", [] { return std::make_unique<TDrawCWeldedProfile3D>(200, 8, 75, 12, 10, 1000); }, true, true, 4,
     false, GLMode::TriangleFan, 2, 10, 2, 2},
    {"TRolled", [] { return std::make_unique<TDrawTRolledProfile3D>(100, 8, 120, 12, 10, 5, 1000); }, true, true, 14,
     true, GLMode::QuadStrip, 1, 14, 0, 2},
    {"TRolledWeb", [] { return std::make_unique<TDrawTRolledWebProfile3D>(100, 8, 120, 12, 10, 1000); }, true, true,
     14, false, GLMode::QuadStrip, 1, 14, 0, 2},
    {"TWelded", [] { return std::make_unique<TDrawTWeldedProfile3D>(100, 8, 120, 12, 1000); }, true, true, 8, true,
     GLMode::QuadStrip, 1, 8, 0, 2},
    {"RRolled", [] { return std::make_unique<TDrawRRolledProfile3D>(200, 5, 100, 8, 8, 10, 5, 1000); }, true, true,
     32, false, GLMode::QuadStrip, 1, 64, 4, 4},
    {"RWelded", [] { return std::make_unique<TDrawRWeldedProfile3D>(200, 5, 100, 8, 8, 1000); }, true, true, 0, false,
     GLMode::QuadStrip, 1, 16, 4, 4},
    {"O", [] { return std::make_unique<TDrawOProfile3D>(100, 5, 1000); }, true, true, 72, false, GLMode::QuadStrip, 1,
     144, 0, 4},
};

TEST(Draw3DStream, EachSectionClassDrawsItsOwnWay)
{
    for (const SectionCase& C : Sections) {
        auto P = C.Make();
        P->SetBorderColor(1, 2, 3);
        P->Alpha = 0.2;
        RecordingSink Sink;
        P->Draw(Sink);
        ExpectBalanced(Sink, C.Name);
        const auto Batches = Sink.Batches();
        ASSERT_FALSE(Batches.empty()) << C.Name;
        EXPECT_EQ(IsEdge(Batches.front()), C.EdgesFirst) << C.Name;
        EXPECT_EQ(IsEdge(Batches.back()), !C.EdgesFirst) << C.Name;

        size_t SideNormals = 0, Loops = 0;
        std::vector<const Batch*> Ends;
        for (const Batch& B : Batches) {
            if (IsEdge(B)) {
                EXPECT_TRUE(B.Opaque) << C.Name;
                EXPECT_DOUBLE_EQ(B.Colour[2], 3.0 / 255) << C.Name;
                Loops += B.Mode == GLMode::LineLoop;
                continue;
            }
            // Alpha 0.2: blended for the transparent classes, the bytes for the opaque ones.
            EXPECT_EQ(B.Opaque, !C.Transparent) << C.Name;
            EXPECT_DOUBLE_EQ(B.Colour[3], C.Transparent ? 0.2f : 1.0) << C.Name;
            EXPECT_NEAR(B.Colour[0], 77.0 / 255, 1e-6) << C.Name;
            if (IsSide(B)) {
                EXPECT_EQ(B.Mode, GLMode::QuadStrip) << C.Name;
                SideNormals += B.NormalSets.size();
            } else {
                Ends.push_back(&B);
            }
        }
        EXPECT_EQ(SideNormals, C.SideNormals) << C.Name;
        EXPECT_EQ(Loops, C.Loops) << C.Name;
        ASSERT_EQ(Ends.size(), 2 * C.EndBatchesPerEnd) << C.Name;
        for (size_t E = 0; E < Ends.size(); ++E) {
            const Batch& B = *Ends[E];
            const bool Far = E >= C.EndBatchesPerEnd;
            EXPECT_EQ(B.Mode, C.EndMode) << C.Name;
            EXPECT_EQ(B.Vertices.front()[0], Far ? 1000 : 0) << C.Name;
            EXPECT_EQ(B.NormalSets.empty(), !C.EndNormals) << C.Name;
            if (C.EndNormals) {
                EXPECT_EQ(B.Normals.front()[0], Far ? 1 : -1) << C.Name;
            }
        }
        size_t EndVertices = 0;
        for (size_t E = 0; E < C.EndBatchesPerEnd; ++E) EndVertices += Ends[E]->Vertices.size();
        EXPECT_EQ(EndVertices, C.EndVerticesPerEnd) << C.Name;

        // Alpha exactly 1 draws every face opaque.
        P->Alpha = 1.0;
        RecordingSink Opaque;
        P->Draw(Opaque);
        EXPECT_EQ(Opaque.Count(Op::Color4f), 0u) << C.Name;
    }
}

TEST(Draw3DStream, SwitchesLeaveOutEdgesFacesAndOutlineLoops)
{
    for (const SectionCase& C : Sections) {
        auto P = C.Make();
        const bool Tube = std::string(C.Name) == "O";
        P->ShowFaces = false;
        RecordingSink EdgesOnly;
        P->Draw(EdgesOnly);
        size_t LineBatches = 0;
        for (const Batch& B : EdgesOnly.Batches()) {
            EXPECT_TRUE(IsEdge(B)) << C.Name;
            LineBatches += B.Mode == GLMode::Lines;
        }
        // The hollow sections draw the lines of both outlines; the tube only in wire frame.
        EXPECT_EQ(LineBatches, C.Loops / 2) << C.Name;

        P->ShowFaces = true;
        P->ShowNearOutline = false;
        P->ShowFarOutline = false;
        RecordingSink NoOutlines;
        P->Draw(NoOutlines);
        size_t Loops = 0, Lines = 0;
        for (const Batch& B : NoOutlines.Batches()) {
            Loops += B.Mode == GLMode::LineLoop;
            Lines += B.Mode == GLMode::Lines;
        }
        EXPECT_EQ(Loops, C.LoopsWithSwitchesOff) << C.Name;
        EXPECT_EQ(Lines, Tube ? 0 : C.Loops / 2) << C.Name;

        P->ShowEdges = false;
        RecordingSink FacesOnly;
        P->Draw(FacesOnly);
        for (const Batch& B : FacesOnly.Batches()) EXPECT_FALSE(IsEdge(B)) << C.Name;
        EXPECT_EQ(FacesOnly.Count(Op::Color3ub) + FacesOnly.Count(Op::Color4f), 1u) << C.Name;
    }
}

TEST(Draw3DStream, RolledIZipsItsMirroredHalvesAtEachEnd)
{
    const TDrawIRolledProfile3D P(200, 6, 100, 10, 10, 8, 4, 1000);
    RecordingSink Sink;
    P.Draw(Sink);
    std::vector<Batch> Ends;
    for (const Batch& B : Sink.Batches())
        if (!IsEdge(B) && !IsSide(B)) Ends.push_back(B);
    ASSERT_EQ(Ends.size(), 2u);
    // p(35 - 2i), p(2i), p(34 - 2i), p(2i + 1): 35, 0, 34, 1, 33, 2, ...; the last four 19, 16, 18, 17.
    const int Order[] = {35, 0, 34, 1, 33, 2};
    for (size_t K = 0; K < 6; ++K) {
        EXPECT_EQ(Ends[0].Vertices[K][1], P.Points[Order[K]].Y) << K;
        EXPECT_EQ(Ends[0].Vertices[K][2], P.Points[Order[K]].Z) << K;
    }
    EXPECT_EQ(Ends[0].Vertices[35][1], P.Points[17].Y);
    EXPECT_EQ(Ends[0].Vertices[32][1], P.Points[19].Y);
    // Even faces: the normal of face 0 is set before vertex 0, face 1 keeps it, face 2 at vertex 8.
    std::vector<Batch> Sides;
    for (const Batch& B : Sink.Batches())
        if (!IsEdge(B) && IsSide(B)) Sides.push_back(B);
    ASSERT_EQ(Sides.size(), 1u);
    ASSERT_EQ(Sides[0].Vertices.size(), 144u);
    EXPECT_EQ(Sides[0].NormalSets[0], 0u);
    EXPECT_EQ(Sides[0].NormalSets[1], 8u);
    EXPECT_EQ(Sides[0].Normals[4], Sides[0].Normals[0]);
    // Face 0 of the outline p0 -> p1 is the flange tip at y = +50: its normal points to -y.
    EXPECT_NEAR(Sides[0].Normals[0][1], -1, 1e-12);
}

TEST(Draw3DStream, TheTSectionEndStripEndsWithTheStemTop)
{
    const TDrawTWeldedProfile3D Welded(100, 8, 120, 12, 1000);
    const TDrawTRolledProfile3D Rolled(100, 8, 120, 12, 10, 5, 1000);
    struct Case {
        const TDrawProfile3D* P;
        std::vector<int> Order;
    };
    const Case Cases[] = {
        {&Welded, {7, 0, 6, 1, 5, 2, 4, 3}},
        {&Rolled, {13, 0, 12, 1, 11, 2, 10, 3, 9, 4, 8, 5, 7, 6}},
    };
    for (const Case& C : Cases) {
        RecordingSink Sink;
        C.P->Draw(Sink);
        std::vector<Batch> Ends;
        for (const Batch& B : Sink.Batches())
            if (!IsEdge(B) && !IsSide(B)) Ends.push_back(B);
        ASSERT_EQ(Ends.size(), 2u);
        ASSERT_EQ(Ends[1].Vertices.size(), C.Order.size());
        for (size_t K = 0; K < C.Order.size(); ++K) {
            EXPECT_EQ(Ends[1].Vertices[K][0], 1000);
            EXPECT_EQ(Ends[1].Vertices[K][1], C.P->Points[C.Order[K]].Y) << K;
            EXPECT_EQ(Ends[1].Vertices[K][2], C.P->Points[C.Order[K]].Z) << K;
        }
    }
}

TEST(Draw3DStream, GenericProfileDrawsByItsMode)
{
    // Mode 1 (the welded-I constructor): opaque, no normals, the near loop always.
    auto Welded = TDrawProfile3D::CreateWeldedI(300, 10, 200, 20, 15, 1000);
    Welded->ShowNearOutline = false;
    Welded->ShowFarOutline = false;
    Welded->Alpha = 0.2;
    RecordingSink Mode1;
    Welded->Draw(Mode1);
    ExpectBalanced(Mode1, "mode 1");
    EXPECT_EQ(Mode1.Count(Op::Normal), 0u);
    EXPECT_EQ(Mode1.Count(Op::Color4f), 0u);
    std::vector<GLMode> Modes;
    for (const Batch& B : Mode1.Batches()) Modes.push_back(B.Mode);
    EXPECT_EQ(Modes, (std::vector<GLMode>{GLMode::LineLoop, GLMode::Lines, GLMode::QuadStrip, GLMode::QuadStrip,
                                          GLMode::QuadStrip}));

    // Mode 0 on an outline shorter than 24 points draws nothing but its placement.
    Welded->DrawMode = 0;
    RecordingSink Short;
    Welded->Draw(Short);
    EXPECT_EQ(Short.Count(Op::Begin), 0u);
    EXPECT_EQ(Short.Count(Op::PushMatrix), 1u);
    // An outline of a plain profile is empty: mode 1 draws nothing either; so does mode 2.
    TDrawProfile3D Plain;
    for (const uint8_t Mode : {uint8_t(1), uint8_t(2)}) {
        Plain.DrawMode = Mode;
        RecordingSink Nothing;
        Plain.Draw(Nothing);
        EXPECT_EQ(Nothing.Count(Op::Begin), 0u);
    }

    // Mode 0 on 24 points ignores the switches: loops, lines, side strip and two zipped ends.
    Plain.DrawMode = 0;
    Plain.Points = TDrawIRolledWebProfile3D(200, 6, 100, 10, 10, 8, 1000).Points;
    Plain.Length = 500;
    Plain.ShowEdges = false;
    Plain.ShowFaces = false;
    RecordingSink Mode0;
    Plain.Draw(Mode0);
    ExpectBalanced(Mode0, "mode 0");
    const auto B0 = Mode0.Batches();
    ASSERT_EQ(B0.size(), 6u);
    EXPECT_EQ(B0[2].Mode, GLMode::Lines);
    EXPECT_EQ(B0[2].Vertices.size(), 48u);
    EXPECT_EQ(B0[3].Vertices.size(), 96u);
    EXPECT_EQ(B0[5].Vertices.size(), 24u);
    EXPECT_EQ(B0[5].Vertices[0][0], 500);
    EXPECT_EQ(Mode0.Count(Op::Normal), 0u);

    // Mode 4, a pipe of Height 100 and walls 5 + 5, in the current colour.
    TDrawProfile3D Pipe;
    Pipe.DrawMode = 4;
    Pipe.Height = 100;
    Pipe.TopFlangeThickness = 5;
    Pipe.BottomFlangeThickness = 5;
    Pipe.Length = 300;
    RecordingSink Mode4;
    Pipe.Draw(Mode4);
    ExpectBalanced(Mode4, "mode 4");
    EXPECT_EQ(Mode4.Count(Op::Color3ub) + Mode4.Count(Op::Color4f), 0u);
    const auto B4 = Mode4.Batches();
    ASSERT_EQ(B4.size(), 4u);
    EXPECT_NEAR(std::hypot(B4[0].Vertices[0][1], B4[0].Vertices[0][2]), 50, 1e-12); // outer wall
    EXPECT_NEAR(std::hypot(B4[1].Vertices[0][1], B4[1].Vertices[0][2]), 45, 1e-12); // 100 - 5 - 5
    // An end: (inner a, outer a, outer b), (outer b, inner b, inner a); inner radius 50 - 5.
    ASSERT_EQ(B4[2].Vertices.size(), 216u);
    EXPECT_NEAR(B4[2].Vertices[0][1], 45, 1e-12);
    EXPECT_NEAR(B4[2].Vertices[1][1], 50, 1e-12);
    EXPECT_EQ(B4[2].Vertices[0][0], 0);
    EXPECT_EQ(B4[3].Vertices[0][0], 300);
}

} // namespace
} // namespace ui::draw3d
