// The tube-joint scene read back as its element list: the default K joint element by element
// (hand-computed from the joint: RHS 150x100x4 chord, RHS 90x50x5 braces at 45°, g 22.72), the
// X joint on both chord faces, the plates, the Y and T joints, a round post, an I chord with
// stiffeners and I braces, a section family that draws nothing and a brace whose stored angle
// has no cut plane.
#include "SceneProbe.h"

#include <cmath>
#include <numbers>

#include "TubeCutProfiles3D.h"
#include "TubeScene.h"

using namespace scenetest;
using vozu::BuildTubeModel;
using vozu::TubeSceneLayout;

namespace {

constexpr double Rad = std::numbers::pi / 180;

class TubeSceneTest : public TSceneConnectionFixture<TTubeEC3>
{
protected:
    void Build()
    {
        NewForm();
        C->UpdateGeometry();
        BuildTubeModel(*Form, *C);
    }
    // Every point of a cut brace's cut end in world coordinates.
    std::vector<TVec> CutEnd(const TDrawElement* E) const
    {
        auto* P = dynamic_cast<const TDrawHollowCutProfile3D*>(E);
        std::vector<TVec> Out;
        if (!P) return Out;
        for (const TPoint3D& Q : CutEndPoints(P->Points, P->CutAngle))
            Out.push_back(World(*P, {Q.X, Q.Y, Q.Z}));
        return Out;
    }
    void SetIChord()
    {
        TProfile& P = *C->Chord;
        P.Family = sfIH;
        P.Series = 2;
        P.Name.clear();
        P.Height = 190;
        P.FlangeWidth = P.FlangeWidth2 = 200;
        P.WebThickness = 6.5;
        P.FlangeThickness = P.FlangeThickness2 = 10;
        P.RootRadius = 18;
    }
};

TEST_F(TubeSceneTest, DefaultKJointIsTheChordAndTwoCutBraces)
{
    Build();
    EXPECT_NEAR(C->Gap, 22.72, 0.005);
    const auto L = TubeSceneLayout(*C);
    // (90/sin 45° / 2 + 22.72 + 90/sin 45° / 2) / 2 = (63.64 + 22.72 + 63.64) / 2.
    EXPECT_NEAR(L.X1, 75.00, 0.005);
    EXPECT_NEAR(L.X2, 75.00, 0.005);
    EXPECT_NEAR(L.Span, 277.28, 0.005);
    EXPECT_NEAR(L.ChordLength, 477.28, 0.005);
    EXPECT_EQ(L.ZFace, 0);

    const auto E = Elements();
    ASSERT_EQ(E.size(), 3u);
    // Brace 2: AddRRolledCut(90, 5, 50, 5, 5, 10, 200, 45): Width 90 along local z.
    auto* B2 = dynamic_cast<TDrawRRolledCutProfile3D*>(E[0]);
    ASSERT_NE(B2, nullptr) << Kind(E[0]);
    EXPECT_NEAR(B2->Points[7].Z, 45, 1e-12);
    EXPECT_NEAR(B2->Points[3].Y, 25, 1e-12);
    EXPECT_EQ(B2->TopFlangeThickness, 5);
    EXPECT_EQ(B2->WebThickness, 5);
    EXPECT_EQ(B2->SideWall2, 5);
    EXPECT_EQ(B2->RootRadius, 5);
    EXPECT_EQ(B2->InnerRadius, 10);
    EXPECT_EQ(B2->Length, 200);
    EXPECT_EQ(B2->CutAngle, 45);
    EXPECT_EQ(B2->FillColor, (TRGB{1, 2, 3}));
    ExpectPlaced(B2, {L.X2, 0, 0}, {0, -45, 0}, "brace 2");
    auto* B1 = dynamic_cast<TDrawRRolledCutProfile3D*>(E[1]);
    ASSERT_NE(B1, nullptr) << Kind(E[1]);
    EXPECT_EQ(B1->CutAngle, 45);
    ExpectPlaced(B1, {-L.X1, 0, 0}, {0, 45, 180}, "brace 1");
    // The chord: AddRRolled(150, 4, 100, 4, 4, 8, 477.28) at (-238.64, 0, -75).
    auto* Ch = dynamic_cast<TDrawRRolledProfile3D*>(E[2]);
    ASSERT_NE(Ch, nullptr) << Kind(E[2]);
    EXPECT_NEAR(Ch->Length, 477.28, 0.005);
    EXPECT_EQ(Ch->RootRadius, 4);
    EXPECT_EQ(Ch->InnerRadius, 8);
    EXPECT_EQ(Ch->WebThickness, 4);
    ExpectPlaced(Ch, {-L.ChordLength / 2, 0, -75}, {0, 0, 0}, "chord");
    EXPECT_NEAR(Ch->X, -238.64, 0.005);

    // Both cut ends lie on the chord face, each brace leans away from the other, and their
    // inner toes are the gap apart.
    double Toe2 = 1e300, Toe1 = -1e300;
    for (const TVec& P : CutEnd(B2)) {
        EXPECT_NEAR(P[2], 0, 1e-9);
        Toe2 = std::min(Toe2, P[0]);
    }
    for (const TVec& P : CutEnd(B1)) {
        EXPECT_NEAR(P[2], 0, 1e-9);
        Toe1 = std::max(Toe1, P[0]);
    }
    EXPECT_NEAR(Toe2 - Toe1, C->Gap, 1e-9);
    ExpectNear(Direction(*B2, {1, 0, 0}), {std::cos(45 * Rad), 0, std::sin(45 * Rad)}, "brace 2 axis");
    ExpectNear(Direction(*B1, {1, 0, 0}), {-std::cos(45 * Rad), 0, std::sin(45 * Rad)}, "brace 1 axis");
}

TEST_F(TubeSceneTest, XJointPutsTheBracesOnOppositeFacesThroughTheChordAxis)
{
    C->JointType = jtX;
    Build();
    auto E = Elements();
    ASSERT_EQ(E.size(), 3u);
    ExpectPlaced(E[0], {75, 0, 75}, {0, -45, 0}, "brace 2");
    ExpectPlaced(E[1], {-75, 0, -75}, {180, 45, 180}, "brace 1");
    for (const TVec& P : CutEnd(E[0]))
        EXPECT_NEAR(P[2], 75, 1e-9);
    for (const TVec& P : CutEnd(E[1]))
        EXPECT_NEAR(P[2], -75, 1e-9);
    // Both axes, extended, cross the chord axis (z = 0) at x = 0.
    for (const TDrawElement* B : {E[0], E[1]}) {
        const TVec D = Direction(*B, {1, 0, 0});
        const double T = -B->Z / D[2];
        EXPECT_NEAR(B->X + T * D[0], 0, 1e-9);
    }
    ExpectPlaced(E[2], {E[2]->X, 0, 0}, {0, 0, 0}, "chord centred on z = 0");

    C->HorizontalReinforcement = true;
    const double t = C->HorizontalPlate->Thickness, l = C->HorizontalPlate->Length, h = C->HorizontalPlate->Height;
    Build();
    const auto Plates = OfKind("Plate");
    ASSERT_EQ(Plates.size(), 2u);
    ExpectPlaced(Plates[0], {-l / 2, -h / 2, 75 + t / 2}, {-90, 0, 0}, "upper plate");
    ExpectPlaced(Plates[1], {-l / 2, -h / 2, -75 - t / 2}, {-90, 0, 0}, "lower plate");
    // The braces stand on the plates.
    ExpectPlaced(Elements()[0], {75, 0, 75 + t}, {0, -45, 0}, "brace 2 on the plate");
    ExpectPlaced(Elements()[1], {-75, 0, -75 - t}, {180, 45, 180}, "brace 1 under the plate");
}

TEST_F(TubeSceneTest, PlatesLengthenTheChordAndStandWhereTheyBelong)
{
    C->HorizontalReinforcement = true;
    C->HorizontalPlate->Length = 600;
    Build();
    EXPECT_NEAR(TubeSceneLayout(*C).ChordLength, 800, 1e-9);
    auto* Ch = OfKind("RRolled").at(0);
    ExpectPlaced(Ch, {-400, 0, -75}, {0, 0, 0}, "chord");
    auto* Hp = dynamic_cast<TDrawPlate*>(OfKind("Plate").at(0));
    ASSERT_NE(Hp, nullptr);
    EXPECT_EQ(Hp->Thickness, 600) << "the plate's length along local x";

    C->HorizontalReinforcement = false;
    C->VerticalReinforcement = true;
    C->ToCrossPlate = true;
    const TPlate& V = *C->VerticalPlate;
    const TPlate& X = *C->CrossPlate;
    Build();
    const auto Plates = OfKind("Plate");
    ASSERT_EQ(Plates.size(), 3u);
    ExpectPlaced(Plates[0], {-V.Length / 2, -(100 + V.Thickness) / 2, -(150 + V.Height) / 2}, {0, 0, 0}, "side -y");
    ExpectPlaced(Plates[1], {-V.Length / 2, (100 + V.Thickness) / 2, -(150 + V.Height) / 2}, {0, 0, 0}, "side +y");
    ExpectPlaced(Plates[2], {0, -X.Length / 2, 0}, {0, 0, 90}, "cross plate");
    EXPECT_TRUE(OfKind("Stiffener").empty()) << "no stiffeners on a hollow chord";
}

TEST_F(TubeSceneTest, YAndTJointsStandAtTheOrigin)
{
    C->JointType = jtY;
    Build();
    ASSERT_EQ(Elements().size(), 2u);
    EXPECT_NE(dynamic_cast<TDrawRRolledCutProfile3D*>(Elements()[0]), nullptr) << "a cut brace";
    ExpectPlaced(Elements()[0], {0, 0, 0}, {0, -45, 0}, "Y brace");

    C->JointType = jtT;
    Build();
    const auto E = Elements();
    ASSERT_EQ(E.size(), 2u);
    EXPECT_EQ(Kind(E[0]), "RRolled") << "the post is square-cut";
    ExpectPlaced(E[0], {0, 0, 0}, {0, -90, 0}, "post");
    EXPECT_NEAR(dynamic_cast<TDrawProfile3D*>(E[0])->Length, 200, 1e-12);
    EXPECT_NEAR(TubeSceneLayout(*C).ChordLength, 90 + 200, 1e-9);

    TProfile& P = *C->Braces[2];
    P.SetSeries(45);
    P.Name.clear();
    P.Height = P.FlangeWidth = 88.9;
    P.WebThickness = P.FlangeThickness = 4;
    Build();
    EXPECT_EQ(Kind(Elements()[0]), "Tube");
    EXPECT_EQ(dynamic_cast<TDrawProfile3D*>(Elements()[0])->Height, 88.9);
}

TEST_F(TubeSceneTest, IChordGetsStiffenersUnderBothBracesAndIBracesTheirOwnCutsAndColours)
{
    SetIChord();
    C->StiffenerExists[0] = C->StiffenerExists[1] = true;
    Build();
    const auto L = TubeSceneLayout(*C);
    const auto S = OfKind("Stiffener");
    ASSERT_EQ(S.size(), 4u);
    const TVec Feet[4] = {{L.X2, -3.25, -180}, {L.X2, 3.25, -180}, {-L.X1, -3.25, -180}, {-L.X1, 3.25, -180}};
    for (size_t i = 0; i < 4; ++i) {
        auto* St = dynamic_cast<TDrawStiffener*>(S[i]);
        ASSERT_NE(St, nullptr);
        // ((200 - 6.5)/2, 190 - 10 - 10, 10, 18 + 5); z = -190 + 10.
        EXPECT_NEAR(St->Width, 96.75, 1e-12);
        EXPECT_NEAR(St->Height, 170, 1e-12);
        EXPECT_NEAR(St->Thickness, 10, 1e-12);
        EXPECT_NEAR(St->Snip1, 23, 1e-12);
        ExpectPlaced(St, Feet[i], {0, 0, i % 2 ? 90.0 : -90.0}, "stiffener " + std::to_string(i));
    }
    EXPECT_EQ(Kind(OfKind("IRolledWeb").at(0)), "IRolledWeb") << "an IPE chord";

    // I braces at 60° (brace 2) and 50° (brace 1): brace 2 cut by 90 - 60, brace 1 by 50.
    for (const uint8_t Slot : {0, 1}) {
        TProfile& B = *C->Braces[Slot];
        B.Family = sfIH;
        B.Series = Slot == 0 ? 0 : 2;
        B.Name.clear();
        B.Height = 100;
        B.FlangeWidth = 50;
        B.WebThickness = 4.5;
        B.FlangeThickness = B.FlangeThickness2 = 6.8;
    }
    C->Angles[0] = 60;
    C->Angles[1] = 50;
    Build();
    const auto E = Elements();
    auto* B2 = dynamic_cast<TDrawIRolledCutProfile3D*>(E.at(0));
    ASSERT_NE(B2, nullptr) << Kind(E[0]) << ": series 0 draws with its toe radius";
    EXPECT_NEAR(B2->Angle, 30, 1e-12);
    ExpectPlaced(B2, {TubeSceneLayout(*C).X2, 0, 0}, {180, 90, 0}, "I brace 2");
    EXPECT_EQ(B2->FillColor, (TRGB{1, 2, 3}));
    auto* B1 = dynamic_cast<TDrawIRolledWebCutProfile3D*>(E.at(1));
    ASSERT_NE(B1, nullptr) << Kind(E[1]);
    EXPECT_NEAR(B1->Angle, 50, 1e-12);
    ExpectPlaced(B1, {-TubeSceneLayout(*C).X1, 0, 0}, {180, -90, 180}, "I brace 1");
    EXPECT_EQ(B1->FillColor, (TRGB{255, 102, 0}));

    // An I post of an N joint is purple and square-cut.
    C->JointType = jtN;
    TProfile& Pst = *C->Braces[2];
    Pst.Family = sfIH;
    Pst.Series = 2;
    Pst.Name.clear();
    Build();
    auto* Post = dynamic_cast<TDrawIRolledWebProfile3D*>(Elements().at(1));
    ASSERT_NE(Post, nullptr) << Kind(Elements()[1]);
    EXPECT_EQ(Post->FillColor, (TRGB{153, 0, 102}));
    ExpectPlaced(Post, {-TubeSceneLayout(*C).X3, 0, 0}, {0, -90, 0}, "post");
}

TEST_F(TubeSceneTest, AFamilyOutsideITubesAndPipesDrawsNothing)
{
    C->Braces[1]->SetSeries(33); // a channel
    C->Braces[1]->Name.clear();
    Build();
    EXPECT_EQ(Elements().size(), 2u) << "brace 2 and the chord";

    C->Chord->SetSeries(33);
    C->Chord->Name.clear();
    Build();
    EXPECT_EQ(Elements().size(), 1u) << "brace 2 alone";
}

TEST_F(TubeSceneTest, ABraceWithoutACutPlaneIsLeftOutAndTheRestBuilt)
{
    Build();
    // An old file may hold an angle the edits refuse; the derived geometry stays as it was read.
    C->Angles[1] = 0;
    NewForm();
    BuildTubeModel(*Form, *C);
    const auto E = Elements();
    ASSERT_EQ(E.size(), 2u);
    EXPECT_EQ(dynamic_cast<TDrawRRolledCutProfile3D*>(E[0])->CutAngle, 45);
    EXPECT_EQ(Kind(E[1]), "RRolled");
    EXPECT_TRUE(std::isfinite(dynamic_cast<TDrawProfile3D*>(E[1])->Length));

    C->Angles[1] = 45;
    C->Angles[0] = std::nan("");
    NewForm();
    BuildTubeModel(*Form, *C);
    ASSERT_EQ(Elements().size(), 2u);
    ExpectPlaced(Elements()[0], {-TubeSceneLayout(*C).X1, 0, 0}, {0, 45, 180}, "brace 1");
}

TEST_F(TubeSceneTest, ARefusedCutElementLeavesTheListAsItWas)
{
    Build();
    const size_t Before = Form->ElementCount();
    EXPECT_THROW(AddRRolledCut(*Form, 90, 5, 50, 5, 5, 10, 200, 0), std::invalid_argument);
    EXPECT_THROW(AddTubeCut(*Form, 90, 5, 200, std::nan("")), std::invalid_argument);
    EXPECT_EQ(Form->ElementCount(), Before);
}

TEST_F(TubeSceneTest, TheBuilderChangesNothingInTheJoint)
{
    C->UpdateGeometry();
    const double G = C->Gap, E0 = C->Eccentricity;
    const auto A = C->Angles;
    BuildTubeModel(*Form, *C);
    EXPECT_EQ(C->Gap, G);
    EXPECT_EQ(C->Eccentricity, E0);
    EXPECT_EQ(C->Angles, A);
}

} // namespace
