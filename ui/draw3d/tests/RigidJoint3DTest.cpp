// The elements of the rigid joints: the cut beam stubs, the haunch brackets, the flange
// stiffener and the inclined weld bead; their vertex arrays worked by hand, how each draws
// (normals, caps and their order, the switches) and their adders.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "RigidJoint3D.h"

namespace ui::draw3d {
namespace {

using Batch = RecordingSink::Batch;
using Op = RecordingSink::Op;

constexpr double Deg = std::numbers::pi / 180;

void ExpectPoint(const TPoint3D& P, double X, double Y, double Z, const std::string& What, double Tol = 1e-3)
{
    EXPECT_NEAR(P.X, X, Tol) << What << " x";
    EXPECT_NEAR(P.Y, Y, Tol) << What << " y";
    EXPECT_NEAR(P.Z, Z, Tol) << What << " z";
}

std::vector<Batch> Record(const TDrawElement& E)
{
    RecordingSink Sink;
    E.Draw(Sink);
    return Sink.Batches();
}

RecordingSink RecordCalls(const TDrawElement& E)
{
    RecordingSink Sink;
    E.Draw(Sink);
    return Sink;
}

std::vector<GLMode> Modes(const std::vector<Batch>& B)
{
    std::vector<GLMode> M;
    for (const Batch& X : B)
        M.push_back(X.Mode);
    return M;
}

void ExpectSame(const RecordingSink::Vec3& V, const TPoint3D& P, const std::string& What)
{
    EXPECT_NEAR(V[0], P.X, 1e-9) << What;
    EXPECT_NEAR(V[1], P.Y, 1e-9) << What;
    EXPECT_NEAR(V[2], P.Z, 1e-9) << What;
}

// ---- Cut members

std::unique_ptr<TDrawICutProfile3D> MakeCut(int Class, double H, double A, double L = 500)
{
    // B 150, tw 7.1, tf1 10.7, tf2 10.7, r 15, r1 6.
    switch (Class) {
    case 0: return std::make_unique<TDrawIRolledCutProfile3D>(H, 7.1, 150, 10.7, 10.7, 15, 6, L, A);
    case 1: return std::make_unique<TDrawIRolledWebCutProfile3D>(H, 7.1, 150, 10.7, 10.7, 15, L, A);
    default: return std::make_unique<TDrawIWeldedCutProfile3D>(H, 7.1, 150, 10.7, 10.7, L, A);
    }
}

TEST(Draw3DCutMembers, OutlinesHaveTheirCountsAndMirrorAcrossTheWeb)
{
    const size_t Counts[] = {36, 24, 12};
    for (int Class = 0; Class < 3; ++Class) {
        const auto M = MakeCut(Class, 300, 0);
        ASSERT_EQ(M->Points.size(), Counts[Class]) << Class;
        const size_t N = M->Points.size();
        for (size_t K = 0; K < N; ++K) {
            EXPECT_EQ(M->Points[K].X, 0);
            EXPECT_DOUBLE_EQ(M->Points[K].Y, -M->Points[N - 1 - K].Y) << Class << " p" << K;
            EXPECT_DOUBLE_EQ(M->Points[K].Z, M->Points[N - 1 - K].Z) << Class << " p" << K;
        }
        EXPECT_EQ(M->FillColor, (TRGB{77, 77, 77}));
        EXPECT_TRUE(M->ShowNearOutline);
        EXPECT_TRUE(M->ShowFarOutline);
    }
}

TEST(Draw3DCutMembers, ParallelFlangeOutlineByHand)
{
    // H 300, tw 7.1, B 150, tf1 12, tf2 10, r 15: z1 = -140, z2 = 138; the root arcs end
    // 15 * (1 - cos 30) = 2.00962 in from their ends.
    const TDrawIRolledWebCutProfile3D M(300, 7.1, 150, 12, 10, 15, 500, 0);
    const double K = 15 * (1 - std::sqrt(3.0) / 2);
    const std::vector<std::array<double, 2>> Half{{75, -150},      {75, -140},          {18.55, -140},
                                                  {11.05, -140 + K}, {3.55 + K, -132.5}, {3.55, -125},
                                                  {3.55, 123},      {3.55 + K, 130.5},   {11.05, 138 - K},
                                                  {18.55, 138},     {75, 138},           {75, 150}};
    for (size_t I = 0; I < Half.size(); ++I) {
        EXPECT_NEAR(M.Points[I].Y, Half[I][0], 1e-9) << I;
        EXPECT_NEAR(M.Points[I].Z, Half[I][1], 1e-9) << I;
    }
    // tf1 lies on +z, tf2 on -z.
    EXPECT_DOUBLE_EQ(M.Points[10].Z, 150 - 12);
    EXPECT_DOUBLE_EQ(M.Points[1].Z, -150 + 10);
}

TEST(Draw3DCutMembers, RolledOutlineSlopesAndCollapsesItsToesWithoutAToeRadius)
{
    // H 300, tw 8, B 100, tf1 14, tf2 12, r 10, r1 0: a1 = -150 + 12 - 3.5 = -141.5,
    // b1 = -150 + (12 + 3.5 - 1.4 - 0.56) = -136.46, a2 = 150 - 14 + 3.5 = 139.5.
    const TDrawIRolledCutProfile3D M(300, 8, 100, 14, 12, 10, 0, 500, 0);
    for (int K = 1; K <= 4; ++K) {
        ExpectPoint(M.Points[K], 0, 50, -141.5, "toe " + std::to_string(K), 1e-9);
        ExpectPoint(M.Points[12 + K], 0, 50, 139.5, "upper toe " + std::to_string(K), 1e-9);
    }
    ExpectPoint(M.Points[5], 0, 14, -136.46, "root start", 1e-9);
    // The inner flange face from the toe to the root keeps its 14 % slope.
    const TPoint3D &T = M.Points[4], &R = M.Points[5];
    EXPECT_NEAR((R.Z - T.Z) / (T.Y - R.Y), 0.14, 1e-12);
    const TPoint3D &T2 = M.Points[13], &R2 = M.Points[12];
    EXPECT_NEAR((T2.Z - R2.Z) / (T2.Y - R2.Y), 0.14, 1e-12);

    // With a toe radius the arc starts 0.86 r1 lower, a1 = -150 + (12 - 5.16 - 3.5) = -146.66,
    // and ends r1 in and r1 up.
    const TDrawIRolledCutProfile3D W(300, 8, 100, 14, 12, 10, 6, 500, 0);
    ExpectPoint(W.Points[1], 0, 50, -146.66, "toe start", 1e-9);
    ExpectPoint(W.Points[2], 0, 50 - 6 * (1 - std::sqrt(3.0) / 2), -143.66, "toe 2", 1e-9);
    ExpectPoint(W.Points[4], 0, 44, -140.66, "toe end", 1e-9);
    EXPECT_EQ(W.ToeRadius, 6);
}

TEST(Draw3DCutMembers, AtNoAngleBothEndsAreTheSectionAtZeroAndLength)
{
    for (int Class = 0; Class < 3; ++Class) {
        const auto M = MakeCut(Class, 300, 0, 420);
        for (size_t I = 0; I < M->Points.size(); ++I) {
            const TPoint3D& P = M->Points[I];
            ExpectPoint(M->CutVertex(I), 0, P.Y, P.Z, "cut", 1e-12);
            ExpectPoint(M->FarVertex(I), 420, P.Y, P.Z, "far", 1e-12);
        }
    }
}

TEST(Draw3DCutMembers, ACutAtThirtyDegreesStretchesTheCutEndAndTurnsTheFarEnd)
{
    // H 300: the outer flange faces at z = +-150 meet x = 0 at +-150 / cos 30 = +-173.205; the
    // far end of a point with z 150 lies at (0.8660 L - 75, y, 0.5 L + 129.904).
    const double L = 500;
    for (int Class = 0; Class < 3; ++Class) {
        const auto M = MakeCut(Class, 300, 30, L);
        const size_t N = M->Points.size(), Top = N / 2 - 1;
        ExpectPoint(M->CutVertex(0), 0, 75, -173.205, "cut bottom");
        ExpectPoint(M->CutVertex(Top), 0, 75, 173.205, "cut top");
        ExpectPoint(M->FarVertex(Top), 0.8660254 * L - 75, 75, 0.5 * L + 129.904, "far top");
        ExpectPoint(M->FarVertex(N - 1), 0.8660254 * L + 75, -75, 0.5 * L - 129.904, "far bottom");
    }
}

TEST(Draw3DCutMembers, EachClassKeepsItsNormalsAndCaps)
{
    struct Case {
        int Class;
        size_t N;
        size_t Normals; // side-face normals
        int Caps;       // 1 far only, 2 cut then far
    };
    for (const Case C : {Case{0, 36, 0, 1}, Case{1, 24, 24, 1}, Case{2, 12, 0, 2}}) {
        const auto M = MakeCut(C.Class, 300, 10);
        const RecordingSink Calls = RecordCalls(*M);
        EXPECT_EQ(Calls.Count(Op::Normal), C.Normals) << C.Class;
        const auto B = Calls.Batches();
        // Edges: the two loops and the longitudinal lines; then the side strip and the caps.
        std::vector<GLMode> Expected{GLMode::LineLoop, GLMode::LineLoop, GLMode::Lines, GLMode::TriangleStrip};
        for (int K = 0; K < C.Caps; ++K)
            Expected.push_back(GLMode::TriangleStrip);
        ASSERT_EQ(Modes(B), Expected) << C.Class;
        EXPECT_EQ(B[2].Vertices.size(), 2 * C.N);
        ASSERT_EQ(B[3].Vertices.size(), 4 * C.N);
        // Face i: cut i, far i, cut i + 1, far i + 1; the last wraps to point 0.
        ExpectSame(B[3].Vertices[0], M->CutVertex(0), "side 0");
        ExpectSame(B[3].Vertices[1], M->FarVertex(0), "side 1");
        ExpectSame(B[3].Vertices[2], M->CutVertex(1), "side 2");
        ExpectSame(B[3].Vertices[4 * C.N - 1], M->FarVertex(0), "side wrap");
        if (C.Normals) {
            double NX, NY, NZ;
            const TPoint3D A = M->CutVertex(0), F = M->FarVertex(0), Q = M->CutVertex(1);
            TDrawElement::CalcNormal(A.X, A.Y, A.Z, F.X, F.Y, F.Z, Q.X, Q.Y, Q.Z, NX, NY, NZ);
            EXPECT_NEAR(B[3].Normals[0][0], NX, 1e-12);
            EXPECT_NEAR(B[3].Normals[0][2], NZ, 1e-12);
        }
        // Every cap zips the mirrored halves: n - 1, 0, n - 2, 1, ... in n/4 groups.
        for (int K = 0; K < C.Caps; ++K) {
            const Batch& Cap = B[4 + K];
            const bool AtCut = C.Caps == 2 && K == 0;
            ASSERT_EQ(Cap.Vertices.size(), C.N) << C.Class;
            const size_t Order[] = {C.N - 1, 0, C.N - 2, 1, C.N - 3, 2};
            for (size_t J = 0; J < 6; ++J)
                ExpectSame(Cap.Vertices[J], AtCut ? M->CutVertex(Order[J]) : M->FarVertex(Order[J]), "cap");
        }
    }
}

TEST(Draw3DCutMembers, TheSwitchesLeaveOnlyFacesOrOnlyThePlacement)
{
    for (int Class = 0; Class < 3; ++Class) {
        auto M = MakeCut(Class, 300, 10);
        M->ShowEdges = false;
        for (const Batch& B : Record(*M))
            EXPECT_EQ(B.Mode, GLMode::TriangleStrip) << Class;
        M->ShowFaces = false;
        M->SetPosition(1, 2, 3);
        const RecordingSink Calls = RecordCalls(*M);
        std::vector<Op> Kinds;
        for (const auto& C : Calls.Calls)
            Kinds.push_back(C.Kind);
        EXPECT_EQ(Kinds, (std::vector<Op>{Op::PushMatrix, Op::Translate, Op::Rotate, Op::Rotate, Op::Rotate,
                                          Op::PopMatrix}))
            << Class;
    }
    // Without the near outline its loop goes, the far loop and the lines stay.
    auto M = MakeCut(1, 300, 10);
    M->ShowNearOutline = false;
    M->ShowFaces = false;
    const auto B = Record(*M);
    ASSERT_EQ(Modes(B), (std::vector<GLMode>{GLMode::LineLoop, GLMode::Lines}));
    ExpectSame(B[0].Vertices[0], M->FarVertex(0), "far loop");
}

// ---- Brackets

TEST(Draw3DBrackets, AtNoAngleTheFlangeMeetsFaceAndBeamLineWhereWorked)
{
    // L 400, H 200, tf 10: phi = psi = atan(0.5) = 26.565 degrees; the flange's inner face
    // meets the column face at -200 + 10 / cos phi = -188.820 and the beam flange line at
    // 400 - 10 / sin psi = 377.639.
    const TDrawBracketRolledWeb3D R(400, 200, 150, 8, 10, 12, 20, 0);
    const TDrawBracketWelded3D W(400, 200, 150, 8, 10, 20, 0);
    for (const TDrawBracket3D* B : {static_cast<const TDrawBracket3D*>(&R), static_cast<const TDrawBracket3D*>(&W)}) {
        EXPECT_NEAR(B->Phi, 26.565051, 1e-6);
        EXPECT_NEAR(B->Psi, B->Phi, 1e-12);
        const size_t N = B->FacePoints.size();
        ExpectPoint(B->FacePoints[0], 0, 75, -200, "face 0");
        ExpectPoint(B->FacePoints[1], 0, 75, -188.820, "face 1");
        ExpectPoint(B->FacePoints[N - 1], 0, -75, -200, "face last");
        ExpectPoint(B->BeamPoints[0], 400, 75, 0, "beam 0");
        ExpectPoint(B->BeamPoints[1], 377.639, 75, 0, "beam 1");
        EXPECT_EQ(B->FillColor, (TRGB{77, 77, 77}));
        for (size_t I = 0; I < N; ++I) {
            EXPECT_EQ(B->FacePoints[I].X, 0) << I;
            EXPECT_DOUBLE_EQ(B->FacePoints[I].Y, B->BeamPoints[I].Y) << I;
        }
    }
    ASSERT_EQ(R.FacePoints.size(), 14u);
    ASSERT_EQ(W.FacePoints.size(), 8u);
    // The rolled bracket's root fillet: 12 (1 - cos 30) in from the flange and the web.
    const double K = 12 * (1 - std::sqrt(3.0) / 2), V = 1 / std::cos(std::atan(0.5));
    ExpectPoint(R.FacePoints[2], 0, 16, -200 + 10 * V, "root start", 1e-9);
    ExpectPoint(R.FacePoints[3], 0, 10, -200 + (10 + K) * V, "root 3", 1e-9);
    ExpectPoint(R.FacePoints[5], 0, 4, -200 + 22 * V, "root end", 1e-9);
    ExpectPoint(R.FacePoints[6], 0, 4, -20, "chamfer", 1e-9);
    ExpectPoint(R.BeamPoints[6], 20, 4, 0, "chamfer on the beam", 1e-9);
    ExpectPoint(W.FacePoints[2], 0, 4, -200 + 10 * V, "welded web foot", 1e-9);
}

TEST(Draw3DBrackets, WithoutAChamferTheChamferPointsMeetAtTheCorner)
{
    const TDrawBracketRolledWeb3D R(400, 200, 150, 8, 10, 12, 0, 3);
    const TDrawBracketWelded3D W(400, 200, 150, 8, 10, 0, 3);
    for (const auto& [B, I] : {std::pair<const TDrawBracket3D*, size_t>{&R, 6}, {&R, 7}, {&W, 3}, {&W, 4}}) {
        const TPoint3D &F = B->FacePoints[I], &G = B->BeamPoints[I];
        ExpectPoint(F, G.X, G.Y, G.Z, "face and beam point", 1e-12);
        EXPECT_NEAR(F.X, 0, 1e-12);
        EXPECT_NEAR(F.Z, 0, 1e-12);
    }
}

TEST(Draw3DBrackets, OnARisingFlangeTheTipFollowsTheLine)
{
    // A = 5: the tip at (L cos 5, y, L sin 5), phi = atan((L sin 5 + H) / (L cos 5)).
    const TDrawBracketWelded3D W(400, 200, 150, 8, 10, 20, 5);
    ExpectPoint(W.BeamPoints[0], 400 * std::cos(5 * Deg), 75, 400 * std::sin(5 * Deg), "tip", 1e-9);
    const double Phi = std::atan((400 * std::sin(5 * Deg) + 200) / (400 * std::cos(5 * Deg))) / Deg;
    EXPECT_NEAR(W.Phi, Phi, 1e-12);
    EXPECT_NEAR(W.Psi, Phi - 5, 1e-12);
    // The beam points stay on the flange line.
    for (const TPoint3D& P : W.BeamPoints)
        EXPECT_NEAR(P.Z, P.X * std::tan(5 * Deg), 1e-9);
}

TEST(Draw3DBrackets, DrawSetsANormalPerSideFaceAndKeepsEachClassesCapOrder)
{
    const TDrawBracketRolledWeb3D R(400, 200, 150, 8, 10, 12, 20, 0);
    const TDrawBracketWelded3D W(400, 200, 150, 8, 10, 20, 0);
    struct Case {
        const TDrawBracket3D* B;
        bool FaceFirst;
    };
    for (const Case C : {Case{&R, true}, Case{&W, false}}) {
        const size_t N = C.B->FacePoints.size();
        const RecordingSink Calls = RecordCalls(*C.B);
        EXPECT_EQ(Calls.Count(Op::Normal), N);
        const auto B = Calls.Batches();
        ASSERT_EQ(Modes(B), (std::vector<GLMode>{GLMode::LineLoop, GLMode::LineLoop, GLMode::Lines,
                                                 GLMode::TriangleStrip, GLMode::TriangleStrip,
                                                 GLMode::TriangleStrip}));
        ExpectSame(B[0].Vertices[0], C.B->FacePoints[0], "face loop");
        ExpectSame(B[1].Vertices[0], C.B->BeamPoints[0], "beam loop");
        ASSERT_EQ(B[3].Vertices.size(), 4 * N);
        ExpectSame(B[3].Vertices[1], C.B->BeamPoints[0], "side face 0");
        ExpectSame(B[3].Vertices[4 * N - 2], C.B->FacePoints[0], "side wrap");
        double NX, NY, NZ;
        const TPoint3D &F = C.B->FacePoints[0], &G = C.B->BeamPoints[0], &F1 = C.B->FacePoints[1];
        TDrawElement::CalcNormal(F.X, F.Y, F.Z, G.X, G.Y, G.Z, F1.X, F1.Y, F1.Z, NX, NY, NZ);
        EXPECT_NEAR(B[3].Normals[0][1], NY, 1e-12);
        // 14 points: 13 0 12 1 11 2 10 3 9 4 8 5, closed by 7 6; 8 points: 7 0 6 1 5 2 4 3.
        const std::vector<size_t> Order = N == 14
            ? std::vector<size_t>{13, 0, 12, 1, 11, 2, 10, 3, 9, 4, 8, 5, 7, 6}
            : std::vector<size_t>{7, 0, 6, 1, 5, 2, 4, 3};
        const auto& First = C.FaceFirst ? C.B->FacePoints : C.B->BeamPoints;
        const auto& Second = C.FaceFirst ? C.B->BeamPoints : C.B->FacePoints;
        ASSERT_EQ(B[4].Vertices.size(), Order.size());
        for (size_t J = 0; J < Order.size(); ++J) {
            ExpectSame(B[4].Vertices[J], First[Order[J]], "first cap");
            ExpectSame(B[5].Vertices[J], Second[Order[J]], "second cap");
        }
    }
    // Without the fill only the edges.
    TDrawBracketWelded3D E(400, 200, 150, 8, 10, 20, 0);
    E.ShowFaces = false;
    EXPECT_EQ(Modes(Record(E)), (std::vector<GLMode>{GLMode::LineLoop, GLMode::LineLoop, GLMode::Lines}));
}

// ---- Flange stiffener

TEST(Draw3DStiffenerSemiRigid, OutlineFlatAndOnARisingFlange)
{
    const TDrawStiffenerSemiRigid S(150, 100, 12, 20, 0);
    const double Flat[5][2] = {{20, 0}, {150, 0}, {150, 100}, {0, 100}, {0, 20}};
    ASSERT_EQ(S.Points.size(), 5u);
    for (int I = 0; I < 5; ++I)
        ExpectPoint(S.Points[I], Flat[I][0], -6, Flat[I][1], "flat " + std::to_string(I), 1e-12);
    EXPECT_EQ(S.FillColor, (TRGB{0, 255, 0}));

    // A = 10: points 0 to 2 rise with the flange line, point 2 is 100 above point 1, points 3
    // and 4 stay on the column face.
    const TDrawStiffenerSemiRigid R(150, 100, 12, 20, 10);
    const double C = std::cos(10 * Deg), Sn = std::sin(10 * Deg);
    ExpectPoint(R.Points[0], 20 * C, -6, 20 * Sn, "chamfer foot", 1e-12);
    ExpectPoint(R.Points[1], 150 * C, -6, 150 * Sn, "end", 1e-12);
    ExpectPoint(R.Points[2], R.Points[1].X, -6, R.Points[1].Z + 100, "top end", 1e-12);
    ExpectPoint(R.Points[3], 0, -6, 100, "top at the face", 1e-12);
    ExpectPoint(R.Points[4], 0, -6, 20, "chamfer top", 1e-12);

    // c = 0: points 0 and 4 meet at the origin.
    const TDrawStiffenerSemiRigid Z(150, 100, 12, 0, 10);
    ExpectPoint(Z.Points[0], 0, -6, 0, "no chamfer", 1e-12);
    ExpectPoint(Z.Points[4], 0, -6, 0, "no chamfer", 1e-12);
}

TEST(Draw3DStiffenerSemiRigid, DrawsEdgesStripAndTwoFansWithoutNormals)
{
    const TDrawStiffenerSemiRigid S(150, 100, 12, 20, 10);
    const RecordingSink Calls = RecordCalls(S);
    EXPECT_EQ(Calls.Count(Op::Normal), 0u);
    const auto B = Calls.Batches();
    ASSERT_EQ(Modes(B), (std::vector<GLMode>{GLMode::LineLoop, GLMode::LineLoop, GLMode::Lines,
                                             GLMode::TriangleStrip, GLMode::TriangleFan, GLMode::TriangleFan}));
    EXPECT_EQ(B[3].Vertices.size(), 20u);
    EXPECT_NEAR(B[1].Vertices[0][1], 6, 1e-12);
    EXPECT_NEAR(B[4].Vertices[2][1], -6, 1e-12);
    EXPECT_NEAR(B[5].Vertices[2][1], 6, 1e-12);
    ExpectSame(B[5].Vertices[2], TPoint3D(S.Points[2].X, 6, S.Points[2].Z), "far fan");
}

// ---- Weld bead

TEST(Draw3DWeldSemiRigid, CornerPointsByHand)
{
    struct Case {
        uint8_t Side;
        double Angle;
        std::array<double, 2> P1; // x, z
        std::array<double, 2> P2;
        double Leg;      // a / cos g
        double Opening;  // between the legs, degrees
    };
    // phi 0: legs a sqrt 2 = 7.0711; phi 10, side 0: g = 40, legs 6.527 at 80 degrees,
    // P2 = (6.428, 1.133); side 1: g = 50, legs 7.779 at 100 degrees, P2 = (7.660, 1.351).
    const Case Cases[] = {{0, 0, {0, 7.0711}, {7.0711, 0}, 7.0711, 90},
                          {1, 0, {0, -7.0711}, {7.0711, 0}, 7.0711, 90},
                          {0, 10, {0, 6.5270}, {6.4279, 1.1334}, 6.5270, 80},
                          {1, 10, {0, -7.7786}, {7.6604, 1.3507}, 7.7786, 100}};
    for (const Case& C : Cases) {
        const TDrawWeldSemiRigid W(C.Side, 5, 100, C.Angle);
        ASSERT_EQ(W.Points.size(), 3u);
        const std::string What = "side " + std::to_string(C.Side) + " at " + std::to_string(C.Angle);
        ExpectPoint(W.Points[0], 0, 0, 0, What + " P0", 1e-12);
        ExpectPoint(W.Points[1], C.P1[0], 0, C.P1[1], What + " P1", 1e-4);
        ExpectPoint(W.Points[2], C.P2[0], 0, C.P2[1], What + " P2", 1e-4);
        const double L1 = std::hypot(W.Points[1].X, W.Points[1].Z), L2 = std::hypot(W.Points[2].X, W.Points[2].Z);
        EXPECT_NEAR(L1, C.Leg, 1e-4) << What;
        EXPECT_NEAR(L2, C.Leg, 1e-4) << What;
        const double Cos = (W.Points[1].X * W.Points[2].X + W.Points[1].Z * W.Points[2].Z) / (L1 * L2);
        EXPECT_NEAR(std::acos(Cos) / Deg, C.Opening, 1e-9) << What;
        // The inclined leg lies along (cos phi, 0, sin phi).
        EXPECT_NEAR(std::atan2(W.Points[2].Z, W.Points[2].X) / Deg, C.Angle, 1e-9) << What;
        EXPECT_EQ(W.FillColor, (TRGB{204, 0, 255}));
    }
}

TEST(Draw3DWeldSemiRigid, ANewBeadDrawsAtTheOriginWithItsNormals)
{
    const TDrawWeldSemiRigid W(0, 5, 100, 10);
    const RecordingSink Calls = RecordCalls(W);
    ASSERT_GE(Calls.Calls.size(), 5u);
    EXPECT_EQ(Calls.Calls[1].Kind, Op::Translate);
    for (int K = 0; K < 3; ++K)
        EXPECT_EQ(Calls.Calls[1].Args[K], 0);
    for (int K = 2; K < 5; ++K) {
        EXPECT_EQ(Calls.Calls[K].Kind, Op::Rotate);
        EXPECT_EQ(Calls.Calls[K].Args[0], 0);
    }
    const auto B = Calls.Batches();
    ASSERT_EQ(Modes(B), (std::vector<GLMode>{GLMode::LineLoop, GLMode::LineLoop, GLMode::Lines,
                                             GLMode::TriangleStrip, GLMode::TriangleFan, GLMode::TriangleFan}));
    EXPECT_NEAR(B[1].Vertices[0][1], 100, 1e-12);
    EXPECT_EQ(B[3].NormalSets.size(), 3u);
    EXPECT_EQ(B[4].Normals[0], (RecordingSink::Vec3{0, -1, 0}));
    EXPECT_EQ(B[5].Normals[0], (RecordingSink::Vec3{0, 1, 0}));
    EXPECT_NEAR(B[5].Vertices[0][1], 100, 1e-12);
}

TEST(Draw3DWeldSemiRigid, ASideOtherThanZeroOrOneThrows)
{
    EXPECT_THROW(TDrawWeldSemiRigid(2, 5, 100, 0), std::invalid_argument);
    EXPECT_THROW(TDrawWeldSemiRigid(0, std::numeric_limits<double>::quiet_NaN(), 100, 0), std::invalid_argument);
}

// ---- Adders

struct TFakeForm {
    TDrawColors3D Colors;
    std::vector<std::unique_ptr<TDrawElement>> Elements;
    template <class T> T* AppendElement(std::unique_ptr<T> E)
    {
        T* Raw = E.get();
        Elements.push_back(std::move(E));
        return Raw;
    }
};

TEST(Draw3DRigidJointAdders, EachAdderUsesItsColourGroupAndRefusesNonFiniteValues)
{
    TFakeForm F;
    F.Colors.ProfilesColor = RGB(1, 2, 3);
    F.Colors.ProfilesBorderColor = RGB(4, 5, 6);
    F.Colors.PlatesColor = RGB(7, 8, 9);
    F.Colors.PlatesBorderColor = RGB(10, 11, 12);
    F.Colors.WeldsColor = RGB(19, 20, 21);
    F.Colors.WeldsBorderColor = RGB(22, 23, 24);
    const TRGB Profile{1, 2, 3}, Plate{7, 8, 9}, Weld{19, 20, 21};
    struct Case {
        TDrawElement* E;
        TRGB Fill;
    };
    const Case Cases[] = {
        {AddIRolledCut(F, 300, 7, 150, 10, 10, 15, 6, 400, 5), Profile},
        {AddIRolledWebCut(F, 300, 7, 150, 10, 10, 15, 400, 5), Profile},
        {AddIWeldedCut(F, 300, 7, 150, 10, 10, 400, 5), Profile},
        {AddBracketRolledWeb(F, 300, 150, 150, 7, 10, 15, 20, 5), Profile},
        {AddBracketWelded(F, 300, 150, 150, 7, 10, 20, 5), Profile},
        {AddStiffenerSemiRigid(F, 150, 100, 10, 20, 5), Plate},
        {AddWeldSemiRigid(F, 1, 5, 150, 5), Weld},
    };
    ASSERT_EQ(F.Elements.size(), 7u);
    for (size_t I = 0; I < 7; ++I) {
        EXPECT_EQ(Cases[I].E, F.Elements[I].get()) << I;
        EXPECT_EQ(Cases[I].E->FillColor, Cases[I].Fill) << I;
    }
    EXPECT_EQ(F.Elements[5]->BorderColor, (TRGB{10, 11, 12}));
    EXPECT_EQ(F.Elements[6]->BorderColor, (TRGB{22, 23, 24}));
    EXPECT_EQ(F.Elements[0]->BorderColor, (TRGB{4, 5, 6}));

    const double Inf = std::numeric_limits<double>::infinity();
    EXPECT_THROW(AddIRolledCut(F, 300, 7, 150, 10, 10, 15, Inf, 400, 5), std::invalid_argument);
    EXPECT_THROW(AddIRolledWebCut(F, 300, 7, 150, 10, 10, 15, 400, Inf), std::invalid_argument);
    EXPECT_THROW(AddIWeldedCut(F, Inf, 7, 150, 10, 10, 400, 5), std::invalid_argument);
    EXPECT_THROW(AddBracketRolledWeb(F, 300, 150, 150, 7, 10, Inf, 20, 5), std::invalid_argument);
    EXPECT_THROW(AddBracketWelded(F, 300, 150, 150, 7, 10, 20, -Inf), std::invalid_argument);
    EXPECT_THROW(AddStiffenerSemiRigid(F, 150, 100, 10, Inf, 5), std::invalid_argument);
    EXPECT_THROW(AddWeldSemiRigid(F, 3, 5, 150, 5), std::invalid_argument);
    EXPECT_EQ(F.Elements.size(), 7u);
    EXPECT_THROW(F.Elements[6]->SetRotation(0, Inf, 0), std::invalid_argument);
}

} // namespace
} // namespace ui::draw3d
