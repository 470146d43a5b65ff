// The beam-to-beam scene: the default joint entry by entry, the welded joint, the beam lengths,
// the brackets, the axis level of both beams, the mirror rule between the sides, and the parts
// and slopes the scene refuses.
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "Beam2BeamScene.h"
#include "SceneProbe.h"

using namespace scenetest;
using namespace dorvesk;

namespace {

constexpr double Deg = std::numbers::pi / 180;

class Beam2BeamSceneTest : public TSceneConnectionFixture<TBeam2BeamPN90>
{
protected:
    void SetUp() override
    {
        TSceneConnectionFixture::SetUp();
        for (auto& B : C->Beams)
            B->Name = "IPE270";
        for (auto* Brackets : {&C->UpperBrackets, &C->LowerBrackets})
            for (auto& B : *Brackets)
                B->Section->Name = "IPE270";
        C->UpdatePlateHeight();
    }

    std::vector<TLeftOut> Build()
    {
        C->UpdatePlateHeight();
        return BuildBeam2BeamModel(*Form, *C);
    }
};

// The default PN-90 joint: IPE 270 both sides (h 270, b 135, tw 6.6, tf 10.2, r 15), plate
// 360 x 135 x 20, Ep2 20, M10 (k 6.4, e 17.77), rows at a1 40 with spacings 80 and 180, two
// bolts each at w1 70, af 7, aw 5, both beams level: Zc = -180 + 20 + 135 = -25, L = 100 + 20,
// inner beads (135 - 6.6)/2 - 15 = 49.2 long, web welds 270 - 20.4 - 30 = 219.6.
TEST_F(Beam2BeamSceneTest, DefaultBoltedJointEntryByEntry)
{
    EXPECT_TRUE(Build().empty());
    const std::vector<std::string> Side{"Text", "IRolledWebCut", "Bead", "Bead", "Bead", "Bead", "Bead", "Bead",
                                        "Weld", "Weld"};
    std::vector<std::string> Expected{"Plate", "Plate", "Bolt", "Bolt", "Bolt", "Bolt", "Bolt", "Bolt"};
    for (int S = 0; S < 2; ++S)
        Expected.insert(Expected.end(), Side.begin(), Side.end());
    ASSERT_EQ(Kinds(), Expected);
    const auto E = Elements();

    for (int I = 0; I < 2; ++I) {
        auto* P = static_cast<TDrawPlate*>(E[I]);
        EXPECT_DOUBLE_EQ(P->Thickness, 135);
        EXPECT_DOUBLE_EQ(P->Length, 360);
        EXPECT_DOUBLE_EQ(P->Width, 20);
        ExpectPlaced(P, {I ? 10.0 : -10.0, -67.5, -180}, {0, 0, 90}, "plate");
        // The box the landed plate draws: x in [-20, 0] and [0, 20].
        ExpectBox(WorldBox(*P, {0, -10, 0}, {135, 10, 360}), {I ? 0.0 : -20.0, -67.5, -180}, {I ? 20.0 : 0.0, 67.5, 180},
                  "plate box");
    }
    const double Z[] = {140, 140, 60, 60, -120, -120};
    for (int I = 0; I < 6; ++I) {
        auto* B = static_cast<TDrawBolt*>(E[2 + I]);
        const std::string What = "bolt " + std::to_string(I);
        EXPECT_DOUBLE_EQ(B->Diameter, 10);
        EXPECT_DOUBLE_EQ(B->HeadHeight, 6.4);
        EXPECT_DOUBLE_EQ(B->HeadSize, 17.77);
        EXPECT_DOUBLE_EQ(B->Grip, 40);
        ExpectPlaced(B, {26.4, I % 2 ? -35.0 : 35.0, Z[I]}, {0, 90, 0}, What);
        // From the outer face of the right plate through both plates.
        EXPECT_NEAR(World(*B, {0, 0, -6.4})[0], 20, 1e-9) << What;
        EXPECT_NEAR(World(*B, {0, 0, -46.4})[0], -20, 1e-9) << What;
    }

    // Left side, turned by 180 degrees about z.
    ExpectPlaced(E[8], {-137, 64.5, 110.1}, {0, 0, -90}, "left label");
    EXPECT_EQ(static_cast<TDrawText3D*>(E[8])->Text, "IPE270 " + C->Beams[0]->Material->GradeName);
    auto* Beam = static_cast<TDrawIRolledWebCutProfile3D*>(E[9]);
    ExpectPlaced(Beam, {-20, 0, -25}, {0, 0, 180}, "left beam");
    EXPECT_DOUBLE_EQ(Beam->Length, 120);
    EXPECT_DOUBLE_EQ(Beam->Height, 270);
    EXPECT_DOUBLE_EQ(Beam->WebThickness, 6.6);
    EXPECT_DOUBLE_EQ(Beam->Width, 135);
    EXPECT_DOUBLE_EQ(Beam->TopFlangeThickness, 10.2);
    EXPECT_DOUBLE_EQ(Beam->BottomFlangeThickness, 10.2);
    EXPECT_DOUBLE_EQ(Beam->RootRadius, 15);
    EXPECT_DOUBLE_EQ(Beam->Angle, 0);
    ExpectNear(World(*Beam, {120, 0, 0}), {-140, 0, -25}, "left beam end");
    const TVec Left{0, 0, 180};
    ExpectBead(E[10], 0, 7, 135, 0, {-20, 67.5, 110}, Left, "left top outside");
    ExpectBead(E[11], 1, 7, 49.2, 0, {-20, 67.5, 99.8}, Left, "left under the top flange");
    ExpectBead(E[12], 1, 7, 49.2, 0, {-20, -18.3, 99.8}, Left, "left under the top flange, other part");
    ExpectBead(E[13], 0, 7, 49.2, 0, {-20, 67.5, -149.8}, Left, "left over the bottom flange");
    ExpectBead(E[14], 0, 7, 49.2, 0, {-20, -18.3, -149.8}, Left, "left over the bottom flange, other part");
    ExpectBead(E[15], 1, 7, 135, 0, {-20, 67.5, -160}, Left, "left bottom outside");
    ExpectWeld(E[16], 5, 219.6, {-20, -3.3, -134.8}, {0, -90, 0}, "left web weld 1");
    ExpectWeld(E[17], 5, 219.6, {-20, 3.3, 84.8}, {-90, -90, 90}, "left web weld 2");

    // Right side, not turned.
    ExpectPlaced(E[18], {137, -64.5, 110.1}, {0, 0, 90}, "right label");
    ExpectPlaced(E[19], {20, 0, -25}, {0, 0, 0}, "right beam");
    const TVec None{0, 0, 0};
    ExpectBead(E[20], 0, 7, 135, 0, {20, -67.5, 110}, None, "right top outside");
    ExpectBead(E[21], 1, 7, 49.2, 0, {20, -67.5, 99.8}, None, "right under the top flange");
    ExpectBead(E[22], 1, 7, 49.2, 0, {20, 18.3, 99.8}, None, "right under the top flange, other part");
    ExpectBead(E[23], 0, 7, 49.2, 0, {20, -67.5, -149.8}, None, "right over the bottom flange");
    ExpectBead(E[24], 0, 7, 49.2, 0, {20, 18.3, -149.8}, None, "right over the bottom flange, other part");
    ExpectBead(E[25], 1, 7, 135, 0, {20, -67.5, -160}, None, "right bottom outside");
    ExpectWeld(E[26], 5, 219.6, {20, -3.3, 84.8}, {0, 90, 0}, "right web weld 1");
    ExpectWeld(E[27], 5, 219.6, {20, 3.3, -134.8}, {-90, 90, -90}, "right web weld 2");
}

// Welded: one plate centred on x = 0, no bolts, X0 = -+10, L = 100 + 10.
TEST_F(Beam2BeamSceneTest, WeldedJointHasOnePlateAndNoBolts)
{
    C->JointKind = jkWelded;
    Build();
    ASSERT_EQ(Elements().size(), 21u);
    EXPECT_TRUE(OfKind("Bolt").empty());
    const auto Plates = OfKind("Plate");
    ASSERT_EQ(Plates.size(), 1u);
    ExpectPlaced(Plates[0], {0, -67.5, -180}, {0, 0, 90}, "plate");
    ExpectBox(WorldBox(*Plates[0], {0, -10, 0}, {135, 10, 360}), {-10, -67.5, -180}, {10, 67.5, 180}, "plate box");
    const auto Beams = OfKind("IRolledWebCut");
    ASSERT_EQ(Beams.size(), 2u);
    ExpectPlaced(Beams[0], {-10, 0, -25}, {0, 0, 180}, "left beam");
    ExpectPlaced(Beams[1], {10, 0, -25}, {0, 0, 0}, "right beam");
    EXPECT_DOUBLE_EQ(static_cast<TDrawProfile3D*>(Beams[0])->Length, 110);
}

// h 270, tan 10 = 0.176327, cos 10 = 0.984808, d0 20.
TEST_F(Beam2BeamSceneTest, BeamLengthByTheFourCases)
{
    struct Case {
        const char* Name;
        double Angle;
        uint8_t Upper; // 1: a stiffener l 150
        double L;
    };
    const Case Cases[] = {
        {"level, no element", 0, 0, 120},
        {"level, stiffener above", 0, 1, 220},                                   // 150 + 50 + 20
        {"rising, stiffener above", 10, 1, 200 + 270 * 0.17632698 / 2 + 20 / 0.98480775}, // 244.11
        {"falling, no element", -10, 0, 100 + 270 * 0.17632698 / 2 + 20 / 0.98480775},    // 144.11
        {"rising, no element", 10, 0, 270 * 0.17632698 / 2 + 100 + 20 / 0.98480775},
        {"falling, stiffener above", -10, 1, 200 - 270 * 0.17632698 / 2 + 20 / 0.98480775},
    };
    for (const Case& K : Cases) {
        C->SetAngle(0, K.Angle);
        C->UpperFlangeElements[0] = K.Upper;
        C->UpperStiffeners[0]->Length = 150;
        C->UpdatePlateHeight();
        EXPECT_NEAR(Beam2BeamLayout(*C).Sides[0].L, K.L, 1e-6) << K.Name;
    }
    // A lower element that reaches further than the upper one's rise on a rising beam.
    C->SetAngle(0, 10);
    C->UpperFlangeElements[0] = feNone;
    C->LowerFlangeElements[0] = feBracket;
    C->LowerBrackets[0]->Length = 250;
    EXPECT_NEAR(Beam2BeamLayout(*C).Sides[0].L, 300 - 270 * 0.17632698 / 2 + 20 / 0.98480775, 1e-6);
}

// Only the left beam sets the axis level: a right beam of h 400 shares Zc = -25.
TEST_F(Beam2BeamSceneTest, TheLeftBeamSetsTheAxisLevelOfBoth)
{
    C->SetSymmetric(false);
    C->Beams[1]->Height = 400;
    Build();
    const auto Beams = OfKind("IRolledWebCut");
    ASSERT_EQ(Beams.size(), 2u);
    EXPECT_DOUBLE_EQ(Beams[0]->Z, -25);
    EXPECT_DOUBLE_EQ(Beams[1]->Z, -25);
    const TBeam2BeamLayout L = Beam2BeamLayout(*C);
    EXPECT_DOUBLE_EQ(L.Zc, -25);
    EXPECT_DOUBLE_EQ(L.Sides[1].Zt, 175);
    EXPECT_DOUBLE_EQ(L.Sides[1].Zb, -225);
}

TEST_F(Beam2BeamSceneTest, BracketsByKind)
{
    // An upper bracket l 250 with h_b = 250 sin 10 on a 10-degree beam has a flat flange.
    C->SetSymmetric(false);
    C->SetAngle(1, 10);
    C->UpperFlangeElements[1] = feBracket;
    TBracket& Up = *C->UpperBrackets[1];
    Up.Length = 250;
    Up.Height = 250 * std::sin(10 * Deg);
    // A welded bracket below on the left, a cut HEA 200 below on the right.
    C->LowerFlangeElements[0] = feBracket;
    C->LowerBrackets[0]->BracketType = 1;
    C->LowerFlangeElements[1] = feBracket;
    TBracket& Low = *C->LowerBrackets[1];
    Low.Section->Name = "HEA200";
    Low.Section->Series = 10;
    Low.Section->RootRadius = 18;
    Build();

    const auto Welded = OfKind("BracketWelded");
    ASSERT_EQ(Welded.size(), 1u);
    const auto Rolled = OfKind("BracketRolledWeb");
    ASSERT_EQ(Rolled.size(), 2u);
    EXPECT_DOUBLE_EQ(static_cast<TDrawBracket3D*>(Rolled[1])->RootRadius, 18);
    // Labels: two beams, the right upper and the right lower bracket; none for the welded one.
    EXPECT_EQ(OfKind("Text").size(), 4u);

    const TBeam2BeamLayout L = Beam2BeamLayout(*C);
    const TBeam2BeamSideLayout& R = L.Sides[1];
    auto* U = static_cast<TDrawBracket3D*>(Rolled[0]);
    ExpectPlaced(U, {R.X0, 0, R.Zt}, {180, 0, 0}, "right upper bracket");
    EXPECT_DOUBLE_EQ(U->Angle, -10);
    // beta = 0: the outside bead lies flat.
    const auto Beads = OfKind("Bead");
    bool Flat = false;
    for (TDrawElement* B : Beads)
        if (std::abs(B->Z - (R.Zt + Up.Height)) < 1e-9 && std::abs(static_cast<TDrawWeldSemiRigid*>(B)->Angle) < 1e-9)
            Flat = static_cast<TDrawWeldSemiRigid*>(B)->Length == Up.bf;
    EXPECT_TRUE(Flat);

    // The welded bracket's web welds keep no root radius clear: h - c - tf / cos beta.
    const TBracket& WB = *C->LowerBrackets[0];
    const double Beta = std::atan(WB.Height / WB.Length);
    const double Expected = WB.Height - WB.c - WB.tf / std::cos(Beta);
    int Found = 0;
    for (TDrawElement* W : OfKind("Weld"))
        if (W->X < 0 && std::abs(static_cast<TDrawWeld*>(W)->Length - Expected) < 1e-9) ++Found;
    EXPECT_EQ(Found, 2);
    // The cut HEA 200 keeps its r 18 clear beside the web.
    const double Inner = (Low.bf - Low.Thickness) / 2 - 18;
    int Inside = 0;
    for (TDrawElement* B : Beads)
        if (B->X > 0 && std::abs(static_cast<TDrawWeldSemiRigid*>(B)->Length - Inner) < 1e-9) ++Inside;
    EXPECT_EQ(Inside, 2);
}

// Every left element is its right twin turned by 180 degrees about z: the same local point
// lands on the mirrored world point (the upper brackets and lower stiffeners are turned about
// x as well on both sides, so the rule holds for them alike).
TEST_F(Beam2BeamSceneTest, TheLeftSideIsTheRightOneTurnedAboutZ)
{
    C->SetAngle(0, 7);
    C->UpperFlangeElements[0] = feBracket;
    C->LowerFlangeElements[0] = feStiffener;
    C->SetSymmetric(false);
    C->SetSymmetric(true); // the right side a copy of the left
    C->SetAngle(1, 7);
    Build();
    const auto E = Elements();
    const size_t First = 8, Half = (E.size() - First) / 2;
    ASSERT_EQ(E.size(), First + 2 * Half);
    const std::vector<TVec> Probes{{0, 0, 0}, {100, 0, 0}, {0, 50, 0}, {0, 0, 30}, {20, -15, 40}};
    auto Twin = [&](const TDrawElement* L, const TDrawElement* R) {
        if (Kind(L) != Kind(R)) return false;
        for (const TVec& P : Probes) {
            const TVec A = World(*L, P), B = World(*R, P);
            if (std::abs(A[0] + B[0]) > 1e-9 || std::abs(A[1] + B[1]) > 1e-9 || std::abs(A[2] - B[2]) > 1e-9)
                return false;
        }
        return true;
    };
    for (size_t I = 0; I < Half; ++I) {
        bool Found = false;
        for (size_t K = 0; K < Half && !Found; ++K)
            Found = Twin(E[First + I], E[First + Half + K]);
        EXPECT_TRUE(Found) << "left element " << I << " (" << Kind(E[First + I]) << ")";
    }
}

// Fault 1: a bracket with h_b 30, c_b 20, tf_b 10 has no room for its web welds.
TEST_F(Beam2BeamSceneTest, AWeldWithoutLengthIsLeftOutWithOneWarning)
{
    C->UpperFlangeElements[0] = feBracket;
    C->SetSymmetric(false);
    Build();
    const size_t Full = Form->ElementCount();
    NewForm();
    TBracket& B = *C->UpperBrackets[0];
    B.Height = 30;
    B.c = 20;
    B.tf = 10;
    const auto Warnings = Build();
    ASSERT_EQ(Warnings.size(), 1u);
    EXPECT_EQ(Warnings[0].Side, 0);
    EXPECT_EQ(Warnings[0].Part, TLeftOutPart::UpperBracketWebWelds);
    EXPECT_LT(Warnings[0].Size, 0);
    EXPECT_EQ(Form->ElementCount(), Full - 2);
}

// Fault 2: a slope of 90 degrees on either side is refused before anything is appended.
TEST_F(Beam2BeamSceneTest, AVerticalBeamIsRefusedNamingItsSide)
{
    for (const int Side : {0, 1}) {
        NewForm();
        C->Angles = {0, 0};
        C->Angles[Side] = Side ? -90 : 90;
        try {
            BuildBeam2BeamModel(*Form, *C);
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& Error) {
            EXPECT_NE(std::string(Error.what()).find(Side ? "right" : "left"), std::string::npos) << Error.what();
        }
        EXPECT_EQ(Form->ElementCount(), 0u);
    }
}

} // namespace
