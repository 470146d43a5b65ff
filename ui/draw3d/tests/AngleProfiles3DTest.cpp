// The two angles of a notched beam: their outlines, and how they draw (both end loops
// always, opaque faces, a normal on every side face, caps as fans about the heel).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "AngleProfiles3D.h"

namespace ui::draw3d {
namespace {

using Batch = RecordingSink::Batch;

void ExpectPoints(const std::vector<TPoint3D>& Actual, const std::vector<std::array<double, 2>>& Expected,
                  const char* What)
{
    ASSERT_EQ(Actual.size(), Expected.size()) << What;
    for (size_t I = 0; I < Expected.size(); ++I) {
        EXPECT_EQ(Actual[I].X, 0) << What << " p" << I + 1;
        EXPECT_NEAR(Actual[I].Y, Expected[I][0], 1e-4) << What << " p" << I + 1;
        EXPECT_NEAR(Actual[I].Z, Expected[I][1], 1e-4) << What << " p" << I + 1;
    }
}

// Runs of equal points merged.
std::vector<TPoint3D> Distinct(const std::vector<TPoint3D>& P)
{
    std::vector<TPoint3D> Out;
    for (const TPoint3D& Q : P)
        if (Out.empty() || std::hypot(Out.back().Y - Q.Y, Out.back().Z - Q.Z) > 1e-12) Out.push_back(Q);
    return Out;
}

TEST(Draw3DAngles, RolledWebAngleHasItsNinePoints)
{
    // H 100, Tw 10, B 80, Tf 8, R 12: the root arc about (-22, 20) at 270, 300, 330 and 0
    // degrees, 12 * (1 - cos 30) = 1.6077 in from its ends.
    const TDrawLRolledWebProfile3D A(100, 10, 80, 8, 12, 500);
    ExpectPoints(A.Points,
                 {{-80, 0}, {-80, 8}, {-22, 8}, {-16, 9.6077}, {-11.6077, 14}, {-10, 20}, {-10, 100}, {0, 100}, {0, 0}},
                 "rolled");
    EXPECT_EQ(A.Height, 100);
    EXPECT_EQ(A.WebThickness, 10);
    EXPECT_EQ(A.Width, 80);
    EXPECT_EQ(A.BottomFlangeThickness, 8);
    EXPECT_EQ(A.RootRadius, 12);
    EXPECT_EQ(A.Length, 500);
    EXPECT_EQ(A.FillColor, (TRGB{77, 77, 77}));
}

TEST(Draw3DAngles, WeldedAngleKeepsItsCoincidentPointsAndMatchesAZeroRootRadius)
{
    const TDrawLWeldedProfile3D W(100, 10, 80, 8, 500);
    ExpectPoints(W.Points,
                 {{-80, 0}, {-80, 8}, {-80, 8}, {-80, 8}, {-80, 8}, {-10, 8}, {-10, 8}, {-10, 8}, {-10, 8},
                  {-10, 100}, {-10, 100}, {-10, 100}, {-10, 100}, {0, 100}, {0, 0}},
                 "welded");
    EXPECT_EQ(W.RootRadius, 0);
    EXPECT_EQ(W.FillColor, (TRGB{77, 77, 77}));

    // The rolled angle without a root radius is the same shape: nine points, four of them
    // one corner, against fifteen.
    const TDrawLRolledWebProfile3D R(100, 10, 80, 8, 0, 500);
    ASSERT_EQ(R.Points.size(), 9u);
    const auto A = Distinct(R.Points), B = Distinct(W.Points);
    ASSERT_EQ(A.size(), 6u);
    ASSERT_EQ(B.size(), A.size());
    for (size_t I = 0; I < A.size(); ++I) {
        EXPECT_EQ(A[I].Y, B[I].Y) << I;
        EXPECT_EQ(A[I].Z, B[I].Z) << I;
    }
}

struct DrawCase {
    const char* Name;
    std::unique_ptr<TDrawProfile3D> (*Make)();
    size_t N; // outline points
};

const DrawCase Angles[] = {
    {"rolled", [] { return std::unique_ptr<TDrawProfile3D>(new TDrawLRolledWebProfile3D(100, 10, 80, 8, 12, 500)); }, 9},
    {"welded", [] { return std::unique_ptr<TDrawProfile3D>(new TDrawLWeldedProfile3D(100, 10, 80, 8, 500)); }, 15},
};

bool IsEdge(const Batch& B) { return B.Mode == GLMode::LineLoop || B.Mode == GLMode::Lines; }

TEST(Draw3DAngles, DrawBothLoopsOpaqueFacesANormalPerFaceAndFansAboutTheHeel)
{
    for (const DrawCase& C : Angles) {
        SCOPED_TRACE(C.Name);
        auto P = C.Make();
        // Neither the outline switches nor a blend change the drawing.
        P->ShowNearOutline = false;
        P->ShowFarOutline = false;
        P->Alpha = 0.2;
        P->SetBorderColor(1, 2, 3);
        RecordingSink Sink;
        P->Draw(Sink);
        EXPECT_EQ(Sink.Count(RecordingSink::Op::PushMatrix), 1u);
        EXPECT_EQ(Sink.Count(RecordingSink::Op::PopMatrix), 1u);
        EXPECT_EQ(Sink.Count(RecordingSink::Op::Color4f), 0u);
        const auto Batches = Sink.Batches();
        // Edges first: two loops and the lines along the member, then the strip and two caps.
        ASSERT_EQ(Batches.size(), 6u);
        EXPECT_EQ(Batches[0].Mode, GLMode::LineLoop);
        EXPECT_EQ(Batches[1].Mode, GLMode::LineLoop);
        EXPECT_EQ(Batches[1].Vertices.front()[0], 500);
        EXPECT_EQ(Batches[2].Mode, GLMode::Lines);
        for (int K = 0; K < 3; ++K) EXPECT_DOUBLE_EQ(Batches[K].Colour[2], 3.0 / 255);

        const Batch& Side = Batches[3];
        EXPECT_EQ(Side.Mode, GLMode::QuadStrip);
        EXPECT_TRUE(Side.Opaque);
        EXPECT_EQ(Side.Vertices.size(), 4 * C.N);
        ASSERT_EQ(Side.NormalSets.size(), C.N);
        // Face 1, the toe of the horizontal leg at y = -80, as computed: (0, -1, 0).
        EXPECT_EQ(Side.Normals[0], (RecordingSink::Vec3{0, -1, 0}));
        // Face 8 of 9 (rolled) or 14 of 15 (welded) runs down the heel face y = 0: +y.
        EXPECT_EQ(Side.Normals[4 * (C.N - 2)], (RecordingSink::Vec3{0, 1, 0}));

        for (int End = 0; End < 2; ++End) {
            const Batch& Cap = Batches[4 + End];
            EXPECT_EQ(Cap.Mode, GLMode::TriangleFan);
            EXPECT_TRUE(Cap.NormalSets.empty());
            ASSERT_EQ(Cap.Vertices.size(), C.N);
            EXPECT_EQ(Cap.Vertices[0], (RecordingSink::Vec3{End ? 500.0 : 0.0, 0, 0})); // the heel
            EXPECT_EQ(Cap.Vertices[1], (RecordingSink::Vec3{End ? 500.0 : 0.0, -80, 0}));
            EXPECT_EQ(Cap.Vertices.back(), (RecordingSink::Vec3{End ? 500.0 : 0.0, 0, 100}));
        }

        // Faces off: only the edges; both off: nothing but the placement.
        P->ShowFaces = false;
        RecordingSink EdgesOnly;
        P->Draw(EdgesOnly);
        const auto EdgeBatches = EdgesOnly.Batches();
        EXPECT_EQ(EdgeBatches.size(), 3u);
        for (const Batch& B : EdgeBatches) EXPECT_TRUE(IsEdge(B));
        P->ShowEdges = false;
        RecordingSink Nothing;
        P->Draw(Nothing);
        EXPECT_TRUE(Nothing.Batches().empty());
    }
}

TEST(Draw3DAngles, AFaceBetweenCoincidentPointsHasTheZeroNormal)
{
    // Points 2 and 3 of the welded angle are the same corner (-80, 8).
    const TDrawLWeldedProfile3D W(100, 10, 80, 8, 500);
    RecordingSink Sink;
    W.Draw(Sink);
    const auto Batches = Sink.Batches();
    ASSERT_EQ(Batches.size(), 6u);
    EXPECT_EQ(Batches[3].Normals[4], (RecordingSink::Vec3{0, 0, 0}));
    double NX, NY, NZ;
    W.CalcSideNormal(1, 2, NX, NY, NZ);
    EXPECT_EQ(NX, 0);
    EXPECT_EQ(NY, 0);
    EXPECT_EQ(NZ, 0);
}

TEST(Draw3DAngles, NonFiniteSizesThrow)
{
    EXPECT_THROW(std::make_unique<TDrawLRolledWebProfile3D>(100, 10, NAN, 8, 12, 500), std::invalid_argument);
    EXPECT_THROW(std::make_unique<TDrawLWeldedProfile3D>(100, 10, 80, 8, INFINITY), std::invalid_argument);
    // Degenerate sizes are drawn as they are.
    const TDrawLWeldedProfile3D Flat(0, 0, 0, 0, 0);
    RecordingSink Sink;
    Flat.Draw(Sink);
    for (const auto& Call : Sink.Calls)
        for (const double A : Call.Args) EXPECT_TRUE(std::isfinite(A));
}

// A window stand-in: the adders need the colours and the taking over of the element.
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

TEST(Draw3DAngles, AddersPaintInTheProfileColoursAndHandTheElementOver)
{
    FakeForm Form;
    Form.Colors.ProfilesColor = RGB(1, 2, 3);
    Form.Colors.ProfilesBorderColor = RGB(4, 5, 6);
    Form.Colors.PlatesColor = RGB(7, 8, 9);
    TDrawLRolledWebProfile3D* R = AddLRolledWeb(Form, 100, 10, 80, 8, 12, 500);
    TDrawLWeldedProfile3D* W = AddLWelded(Form, 90, 9, 70, 7, 400);
    ASSERT_EQ(Form.Taken.size(), 2u);
    EXPECT_EQ(Form.Taken[0].get(), R);
    EXPECT_EQ(Form.Taken[1].get(), W);
    for (const TDrawProfile3D* P : {static_cast<const TDrawProfile3D*>(R), static_cast<const TDrawProfile3D*>(W)}) {
        EXPECT_EQ(P->FillColor, (TRGB{1, 2, 3}));
        EXPECT_EQ(P->BorderColor, (TRGB{4, 5, 6}));
    }
    // Arguments in their order.
    EXPECT_EQ(W->Height, 90);
    EXPECT_EQ(W->WebThickness, 9);
    EXPECT_EQ(W->Width, 70);
    EXPECT_EQ(W->BottomFlangeThickness, 7);
    EXPECT_EQ(W->Length, 400);
    EXPECT_EQ(R->RootRadius, 12);
    EXPECT_THROW(AddLWelded(Form, NAN, 9, 70, 7, 400), std::invalid_argument);
    EXPECT_EQ(Form.Taken.size(), 2u);
}

} // namespace
} // namespace ui::draw3d
