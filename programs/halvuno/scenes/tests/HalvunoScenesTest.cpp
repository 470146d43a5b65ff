// The rigid joint's scenes: the element list of a new joint worked by hand, the layout
// quantities over a table of configurations, the flange elements with their welds, the bolt
// rows, the column-web elements, the beam on the column web, and the refused geometry.
#include <cmath>
#include <numbers>

#include "HalvunoSceneFixture.h"

using namespace scenetest;
using namespace halvuno;

namespace {

constexpr double Deg = std::numbers::pi / 180;

class HalvunoSceneTest : public THalvunoSceneFixture
{
protected:
    std::string Label(const TDrawElement* E) { return static_cast<const TDrawText3D*>(E)->Text; }
};

// HEB 300 column (tf 19, tw 11), IPE 300 beam (tf 10.7, tw 7.1, r 15), plate 135 x 390 x 20:
// U = 150 + 70 = 220, D = 150 + 20 = 170, Lc = 490, Zb = -195 + 20 + 150 = -25, Lb = 100 + 20,
// X0 = 150 + 20 = 170; stiffeners at -25 +- (300 - 10.7)/2 = -25 +- 144.65; bolts at
// z = 195 - 40 = 155, 75, -105 with grip 20 + 19 = 39; o = (150 - 7.1)/2 - 15 = 56.45,
// Lw = 300 - 21.4 - 30 = 248.6.
TEST_F(HalvunoSceneTest, NewJointAtTheColumnFlange)
{
    Build();
    const std::vector<std::string> Expected{
        "IRolledWeb", "Text", "Stiffener", "Stiffener", "Stiffener", "Stiffener", "IRolledWebCut", "Plate",
        "Bolt",       "Bolt", "Bolt",      "Bolt",      "Bolt",      "Bolt",      "Text",          "Bead",
        "Bead",       "Bead", "Bead",      "Bead",      "Bead",      "Weld",      "Weld"};
    ASSERT_EQ(Kinds(), Expected);
    const auto E = Elements();

    const TSceneLayout S = SceneLayout(*J, false);
    EXPECT_DOUBLE_EQ(S.Lc, 490);
    EXPECT_DOUBLE_EQ(S.Zb, -25);
    EXPECT_DOUBLE_EQ(S.Lb, 120);
    EXPECT_DOUBLE_EQ(S.X0, 170);

    // The column, its height along x, its flange width along y, from z = 245 down to -245.
    auto* Column = static_cast<TDrawProfile3D*>(E[0]);
    EXPECT_DOUBLE_EQ(Column->Length, 490);
    ExpectPlaced(Column, {0, 0, 245}, {0, 90, 0}, "column");
    ExpectNear(World(*Column, {0, 0, 150}), {150, 0, 245}, "column flange face");
    ExpectNear(World(*Column, {490, 0, 0}), {0, 0, -245}, "column foot");
    EXPECT_EQ(Column->FillColor, (TRGB{1, 2, 3}));
    ExpectPlaced(E[1], {150.2, -147, -242}, {0, 90, 90}, "column label");
    EXPECT_EQ(Label(E[1]), "HEB300 " + J->Column->Material->GradeName);

    // Two pairs between the column flanges, 144.5 wide, 262 high, chamfer 27 + 5.
    const double Zs[] = {119.65, 119.65, -169.65, -169.65};
    for (int I = 0; I < 4; ++I) {
        auto* St = static_cast<TDrawStiffener*>(E[2 + I]);
        const double Y = I % 2 ? 5.5 : -5.5;
        ExpectPlaced(St, {-131, Y, Zs[I]}, {I % 2 ? 90.0 : -90.0, 90, 0}, "stiffener " + std::to_string(I));
        EXPECT_DOUBLE_EQ(St->Width, 144.5);
        EXPECT_DOUBLE_EQ(St->Height, 262);
        EXPECT_DOUBLE_EQ(St->Thickness, 10);
        EXPECT_DOUBLE_EQ(St->Snip1, 32);
        // The outstand reaches the flange tip, the height the far flange.
        ExpectNear(World(*St, {St->Width, 0, St->Height}), {131, I % 2 ? 150.0 : -150.0, Zs[I]}, "stiffener tip");
        EXPECT_EQ(St->FillColor, (TRGB{7, 8, 9}));
    }

    auto* Beam = static_cast<TDrawICutProfile3D*>(E[6]);
    ExpectPlaced(Beam, {170, 0, -25}, {0, 0, 0}, "beam");
    EXPECT_DOUBLE_EQ(Beam->Length, 120);
    EXPECT_DOUBLE_EQ(Beam->Angle, 0);
    EXPECT_DOUBLE_EQ(Beam->Height, 300);
    EXPECT_DOUBLE_EQ(Beam->RootRadius, 15);
    EXPECT_EQ(Beam->FillColor, (TRGB{1, 2, 3}));

    auto* Plate = static_cast<TDrawPlate*>(E[7]);
    ExpectPlaced(Plate, {160, -67.5, -195}, {0, 0, 90}, "plate");
    EXPECT_DOUBLE_EQ(Plate->Thickness, 135);
    EXPECT_DOUBLE_EQ(Plate->Length, 390);
    EXPECT_DOUBLE_EQ(Plate->Width, 20);
    ExpectBox(WorldBox(*Plate, {0, -10, 0}, {135, 10, 390}), {150, -67.5, -195}, {170, 67.5, 195}, "plate box");

    const TBolt& Bolt = *J->Bolts->Bolt;
    const double K = Bolt.HeadHeight;
    const double BoltZ[] = {155, 155, 75, 75, -105, -105};
    for (int I = 0; I < 6; ++I) {
        auto* B = static_cast<TDrawBolt*>(E[8 + I]);
        const std::string What = "bolt " + std::to_string(I);
        ExpectPlaced(B, {170 + K, I % 2 ? -35.0 : 35.0, BoltZ[I]}, {0, 90, 0}, What);
        EXPECT_DOUBLE_EQ(B->Grip, 39);
        EXPECT_DOUBLE_EQ(B->Diameter, Bolt.Diameter);
        EXPECT_DOUBLE_EQ(B->HeadSize, Bolt.WidthAcrossCorners);
        // The head on the plate's outer face, the nut on the inner face of the column flange.
        EXPECT_NEAR(World(*B, {0, 0, -K})[0], 170, 1e-9) << What;
        EXPECT_NEAR(World(*B, {0, 0, -K - 39})[0], 131, 1e-9) << What;
        EXPECT_EQ(B->FillColor, (TRGB{13, 14, 15}));
    }

    // On the upper flange, 3 short of the beam end.
    ExpectPlaced(E[14], {287, -72, 125.1}, {0, 0, 90}, "beam label");
    EXPECT_EQ(Label(E[14]), "IPE300 " + J->Beam->Material->GradeName);

    ExpectBead(E[15], 0, 7, 150, 0, {170, -75, 125}, {0, 0, 0}, "over the upper flange");
    ExpectBead(E[16], 1, 7, 56.45, 0, {170, -75, 114.3}, {0, 0, 0}, "under the upper flange, -y");
    ExpectBead(E[17], 1, 7, 56.45, 0, {170, 18.55, 114.3}, {0, 0, 0}, "under the upper flange, +y");
    ExpectBead(E[18], 0, 7, 56.45, 0, {170, -75, -164.3}, {0, 0, 0}, "over the lower flange, -y");
    ExpectBead(E[19], 0, 7, 56.45, 0, {170, 18.55, -164.3}, {0, 0, 0}, "over the lower flange, +y");
    ExpectBead(E[20], 1, 7, 150, 0, {170, -75, -175}, {0, 0, 0}, "under the lower flange");
    EXPECT_EQ(E[15]->FillColor, (TRGB{19, 20, 21}));
    ExpectWeld(E[21], 5, 248.6, {170, -3.55, 99.3}, {0, 90, 0}, "web weld -y");
    ExpectWeld(E[22], 5, 248.6, {170, 3.55, -149.3}, {-90, 90, -90}, "web weld +y");
    // Both web welds run over the same height of the web: from 99.3 down and from -149.3 up.
    ExpectNear(World(*E[21], {248.6, 0, 0}), {170, -3.55, -149.3}, "web weld -y end");
    ExpectNear(World(*E[22], {248.6, 0, 0}), {170, 3.55, 99.3}, "web weld +y end");
}

// A welded joint: no plate, no bolts; Lc = 150 + 150 + 100 = 400, Zb = -200 + 50 + 150 = 0,
// the beam and every weld on the column face x = 150.
TEST_F(HalvunoSceneTest, WeldedJointStandsOnTheColumnFace)
{
    J->TypeConnection = 1;
    Build();
    EXPECT_TRUE(OfKind("Plate").empty());
    EXPECT_TRUE(OfKind("Bolt").empty());
    ASSERT_EQ(Elements().size(), 16u);
    const TSceneLayout S = SceneLayout(*J, false);
    EXPECT_DOUBLE_EQ(S.X0, 150);
    EXPECT_DOUBLE_EQ(S.Lc, 400);
    EXPECT_DOUBLE_EQ(S.Zb, 0);
    EXPECT_DOUBLE_EQ(S.Lb, 100);
    ExpectPlaced(OfKind("IRolledWebCut")[0], {150, 0, 0}, {0, 0, 0}, "beam");
    for (TDrawElement* W : OfKind("Bead"))
        EXPECT_DOUBLE_EQ(W->X, 150);
}

// The beam length over the element kinds and the angle, hb 300, tp 20; the stiffener is
// 100 long, the bracket 250: tan 10 = 0.176327, cos 10 = 0.984808.
TEST_F(HalvunoSceneTest, BeamStubLengthFollowsTheFlangeElementsAndTheAngle)
{
    struct Case {
        uint8_t Upper, Lower;
        double Angle;
        double Lb;
    };
    const Case Cases[] = {
        {0, 0, 0, 120},
        {0, 0, 10, 100 + 150 * 0.17632698 + 20 / 0.98480775},  // 146.7576
        {0, 0, -10, 100 + 150 * 0.17632698 + 20 / 0.98480775}, // |tan A|
        {1, 2, 0, 320},                                          // max(150, 300) + 20
        {1, 2, 10, 300 - 150 * 0.17632698 + 20 / 0.98480775},  // max(176.45, 273.55) + 20.31
        {2, 0, 10, 300 + 150 * 0.17632698 + 20 / 0.98480775},
    };
    for (const Case& C : Cases) {
        J->ElementFlangeUpper = C.Upper;
        J->ElementFlangeLower = C.Lower;
        J->Angle = C.Angle;
        J->UpdatePlateHeight();
        EXPECT_NEAR(SceneLayout(*J, false).Lb, C.Lb, 1e-6) << int(C.Upper) << int(C.Lower) << " at " << C.Angle;
    }
}

// A stiffener above (100 x 60 x 10, c 20) and a cut bracket below (IPE 270: 250 x 150, tw 6.6,
// tf 10.2, bf 135, r 15, c 20): hp = 300 + 90 + 60 + 150 = 600, Zb = -300 + 20 + 150 + 150 = 20,
// Ztop 170, Zbot -130; the bracket flange slopes at atan(150/250) = 30.964 degrees, cos 0.857493.
TEST_F(HalvunoSceneTest, StiffenerAboveAndCutBracketBelow)
{
    J->ElementFlangeUpper = 1;
    J->ElementFlangeLower = 2;
    Build();
    const auto E = Elements();
    ASSERT_EQ(E.size(), 33u);
    const auto All = Kinds();
    const std::vector<std::string> Flange(All.begin() + 15, All.begin() + 25);
    EXPECT_EQ(Flange, (std::vector<std::string>{"StiffenerSemiRigid", "Weld", "Weld", "BracketRolledWeb", "Text",
                                                "Bead", "Bead", "Bead", "Weld", "Weld"}));

    auto* St = static_cast<TDrawStiffenerSemiRigid*>(E[15]);
    ExpectPlaced(St, {170, 0, 170}, {0, 0, 0}, "upper stiffener");
    EXPECT_EQ(St->FillColor, (TRGB{7, 8, 9}));
    EXPECT_DOUBLE_EQ(St->Length, 100);
    EXPECT_DOUBLE_EQ(St->Height, 60);
    ExpectWeld(E[16], 5, 40, {170, -5, 230}, {0, 90, 0}, "stiffener weld -y");
    ExpectWeld(E[17], 5, 40, {170, 5, 190}, {-90, 90, -90}, "stiffener weld +y");

    auto* Br = static_cast<TDrawBracketRolledWeb3D*>(E[18]);
    ExpectPlaced(Br, {170, 0, -130}, {0, 0, 0}, "lower bracket");
    EXPECT_DOUBLE_EQ(Br->Angle, 0);
    EXPECT_DOUBLE_EQ(Br->RootRadius, 15);
    EXPECT_DOUBLE_EQ(Br->WebThickness, 6.6);
    EXPECT_EQ(Br->FillColor, (TRGB{1, 2, 3}));
    ExpectNear(World(*Br, {Br->BeamPoints[0].X, Br->BeamPoints[0].Y, Br->BeamPoints[0].Z}), {420, 67.5, -130},
               "bracket tip");
    ExpectNear(World(*Br, {0, 67.5, -150}), {170, 67.5, -280}, "bracket foot");

    const double Phi = std::atan(0.6) / Deg, CPhi = std::cos(std::atan(0.6));
    ExpectPlaced(E[19], {412, -64.5, -130 - 150 + 242 * 0.6 - 0.1}, {0, 180 - Phi, 90}, "bracket label");
    EXPECT_EQ(Label(E[19]), "IPE270 " + J->BracketLow->Section->Material->GradeName);
    ExpectBead(E[20], 1, 5, 135, Phi, {170, -67.5, -280}, {0, 0, 0}, "under the bracket flange");
    ExpectBead(E[21], 0, 5, 49.2, Phi, {170, -67.5, -280 + 10.2 / CPhi}, {0, 0, 0}, "over the bracket flange -y");
    ExpectBead(E[22], 0, 5, 49.2, Phi, {170, 18.3, -280 + 10.2 / CPhi}, {0, 0, 0}, "over the bracket flange +y");
    const double Lweb = 150 - 20 - 25.2 / CPhi; // 100.612
    ExpectWeld(E[23], 5, Lweb, {170, -3.3, -150}, {0, 90, 0}, "bracket web weld -y");
    ExpectWeld(E[24], 5, Lweb, {170, 3.3, -280 + 25.2 / CPhi}, {-90, 90, -90}, "bracket web weld +y");
}

// An upper bracket and a lower stiffener are turned over by 180 degrees about x with the angle
// negated: on a beam rising at 5 degrees both still follow their flange line.
TEST_F(HalvunoSceneTest, UpperBracketAndLowerStiffenerAreTurnedOverWithTheAngleNegated)
{
    J->Angle = 5;
    J->ElementFlangeUpper = 2;
    J->ElementFlangeLower = 1;
    Build();
    const TSceneLayout S = SceneLayout(*J, false);
    auto* Br = static_cast<TDrawBracket3D*>(OfKind("BracketRolledWeb").at(0));
    ExpectPlaced(Br, {S.X0, 0, S.Ztop}, {180, 0, 0}, "upper bracket");
    EXPECT_DOUBLE_EQ(Br->Angle, -5);
    const TPoint3D Tip = Br->BeamPoints[0];
    ExpectNear(World(*Br, {Tip.X, Tip.Y, Tip.Z}),
               {S.X0 + 250 * std::cos(5 * Deg), -67.5, S.Ztop + 250 * std::sin(5 * Deg)}, "bracket tip on the flange");
    ExpectNear(World(*Br, {0, 67.5, -150}), {S.X0, -67.5, S.Ztop + 150}, "bracket top at the face");

    auto* St = static_cast<TDrawStiffenerSemiRigid*>(OfKind("StiffenerSemiRigid").at(0));
    ExpectPlaced(St, {S.X0, 0, S.Zbot}, {180, 0, 0}, "lower stiffener");
    EXPECT_DOUBLE_EQ(St->Angle, -5);
    const TPoint3D P1 = St->Points[1], P2 = St->Points[2];
    ExpectNear(World(*St, {P1.X, P1.Y, P1.Z}), {S.X0 + 100 * std::cos(5 * Deg), 5, S.Zbot + 100 * std::sin(5 * Deg)},
               "stiffener end on the flange");
    EXPECT_NEAR(World(*St, {P2.X, P2.Y, P2.Z})[2], S.Zbot + 100 * std::sin(5 * Deg) - 60, 1e-9);

    // The upper bracket's flange welds slope with it: -phi, phi = atan((250 cos 5 ... ).
    const double Phi = std::atan((150 - 250 * std::sin(5 * Deg)) / (250 * std::cos(5 * Deg))) / Deg;
    const auto Beads = OfKind("Bead");
    ASSERT_EQ(Beads.size(), 9u);
    EXPECT_NEAR(static_cast<TDrawWeldSemiRigid*>(Beads[0])->Angle, -Phi, 1e-9);
    ExpectPlaced(Beads[0], {S.X0, -67.5, S.Ztop + 150}, {0, 0, 0}, "over the bracket flange");
    // The label lies on the bracket tip, turned by phi.
    const auto Texts = OfKind("Text");
    ASSERT_EQ(Texts.size(), 3u);
    ExpectPlaced(Texts[2], {S.X0 + 250 * std::cos(5 * Deg), -64.5, S.Ztop + 250 * std::sin(5 * Deg) + 0.1},
                 {0, Phi, 90}, "upper bracket label");
}

// A bracket welded from plates has no label and its flange welds start at the web (r* = 0);
// a bracket cut from a welded section is drawn welded but keeps its label and its section's r.
TEST_F(HalvunoSceneTest, BracketKindsPickTheirElementLabelAndWeldClearance)
{
    struct Case {
        uint8_t BracketType;
        uint8_t Series; // of the bracket section
        const char* Element;
        size_t Labels;
        double RStar;
    };
    const Case Cases[] = {{1, 2, "BracketWelded", 2, 0}, {0, 15, "BracketWelded", 3, 12}, {0, 2, "BracketRolledWeb", 3, 12}};
    for (const Case& C : Cases) {
        NewForm();
        J->ElementFlangeUpper = 2;
        J->BracketUp->BracketType = C.BracketType;
        J->BracketUp->Section->Series = C.Series;
        J->BracketUp->Section->RootRadius = 12;
        Build();
        const std::string What = std::string(C.Element) + " type " + std::to_string(C.BracketType);
        ASSERT_EQ(OfKind(C.Element).size(), 1u) << What;
        EXPECT_EQ(OfKind("Text").size(), C.Labels) << What;
        const auto Beads = OfKind("Bead");
        ASSERT_EQ(Beads.size(), 9u);
        // Under the bracket flange, beside the web: (bf - t)/2 - r* long, from t/2 + r*.
        EXPECT_NEAR(static_cast<TDrawWeldSemiRigid*>(Beads[1])->Length, (135 - 6.6) / 2 - C.RStar, 1e-9) << What;
        EXPECT_NEAR(Beads[2]->Y, 3.3 + C.RStar, 1e-9) << What;
        const auto Welds = OfKind("Weld");
        ASSERT_EQ(Welds.size(), 4u);
        const double Phi = std::atan(150.0 / 250);
        EXPECT_NEAR(static_cast<TDrawWeld*>(Welds[0])->Length, 150 - 20 - (10.2 + C.RStar) / std::cos(Phi), 1e-9)
            << What;
    }
}

TEST_F(HalvunoSceneTest, AFourBoltRowAddsItsOuterPairAfterTheInnerOne)
{
    J->Bolts->BoltsInRow.SetItem(0, 4);
    J->Bolts->W2 = 30;
    Build();
    const auto Bolts = OfKind("Bolt");
    ASSERT_EQ(Bolts.size(), 8u);
    const double Y[] = {35, -35, 65, -65, 35, -35, 35, -35};
    const double Z[] = {155, 155, 155, 155, 75, 75, -105, -105};
    for (int I = 0; I < 8; ++I) {
        EXPECT_DOUBLE_EQ(Bolts[I]->Y, Y[I]) << I;
        EXPECT_DOUBLE_EQ(Bolts[I]->Z, Z[I]) << I;
    }
}

TEST_F(HalvunoSceneTest, ColumnWebPlatesOnOneOrBothSides)
{
    J->ElementColumnWeb = 2;
    const TPlate& P = *J->PlateWeb;
    const double Y = (11 + P.Thickness) / 2;
    for (const bool OneSided : {true, false}) {
        NewForm();
        J->PlateWebOneSided = OneSided;
        Build();
        const auto Plates = OfKind("Plate");
        ASSERT_EQ(Plates.size(), OneSided ? 2u : 3u); // with the end plate
        EXPECT_TRUE(OfKind("Stiffener").empty());
        ExpectPlaced(Plates[0], {-P.Length / 2, -Y, -25 - P.Height / 2}, {0, 0, 0}, "web plate -y");
        if (!OneSided)
            ExpectPlaced(Plates[1], {-P.Length / 2, Y, -25 - P.Height / 2}, {0, 0, 0}, "web plate +y");
        EXPECT_EQ(Kind(Elements()[2]), "Plate");
    }
}

TEST_F(HalvunoSceneTest, ColumnWebStiffenersOppositeTheBrackets)
{
    J->ElementFlangeUpper = 2;
    J->ElementFlangeLower = 2;
    J->StiffColWebBracketUpExist = true;
    J->StiffColWebBracketLowExist = true;
    J->ThickStiffColWebBracketUp = 12;
    J->ThickStiffColWebBracketLow = 14;
    Build();
    const auto St = OfKind("Stiffener");
    ASSERT_EQ(St.size(), 8u);
    const TSceneLayout S = SceneLayout(*J, false);
    const double Zu = S.Zb + 144.65, Zl = S.Zb - 144.65;
    const double Z[] = {Zu + 150, Zu, Zl, Zl - 150};
    const double T[] = {12, 10, 10, 14};
    for (int I = 0; I < 8; ++I) {
        EXPECT_NEAR(St[I]->Z, Z[I / 2], 1e-9) << I;
        EXPECT_DOUBLE_EQ(static_cast<TDrawStiffener*>(St[I])->Thickness, T[I / 2]) << I;
    }
}

// At the column web: the column turned so that its web lies in the x-z plane, no column-web
// element whatever the joint holds, X0 = 5.5 + 20 = 25.5, grip 20 + 11 = 31.
TEST_F(HalvunoSceneTest, BeamOnTheColumnWeb)
{
    J->ColumnPosition = 1;
    for (const uint8_t Web : {0, 1, 2}) {
        NewForm();
        J->ElementColumnWeb = Web;
        Build();
        const std::vector<std::string> Expected{"IRolledWeb", "Text", "IRolledWebCut", "Plate", "Bolt", "Bolt",
                                                "Bolt",       "Bolt", "Bolt",          "Bolt",  "Text", "Bead",
                                                "Bead",       "Bead", "Bead",          "Bead",  "Bead", "Weld",
                                                "Weld"};
        ASSERT_EQ(Kinds(), Expected) << int(Web);
    }
    const auto E = Elements();
    auto* Column = E[0];
    ExpectPlaced(Column, {0, 0, -245}, {90, 0, 90}, "column");
    ExpectNear(World(*Column, {0, 5.5, 0}), {-5.5, 0, -245}, "web face");
    ExpectNear(World(*Column, {0, 0, 150}), {0, -150, -245}, "flange");
    ExpectNear(World(*Column, {490, 0, 0}), {0, 0, 245}, "column top");
    ExpectPlaced(E[1], {-147, -150.2, -242}, {90, 0, 0}, "column label");
    ExpectPlaced(E[2], {25.5, 0, -25}, {0, 0, 0}, "beam");
    ExpectPlaced(E[3], {15.5, -67.5, -195}, {0, 0, 90}, "plate");
    for (int I = 4; I < 10; ++I) {
        EXPECT_DOUBLE_EQ(static_cast<TDrawBolt*>(E[I])->Grip, 31);
        EXPECT_DOUBLE_EQ(E[I]->X, 25.5 + J->Bolts->Bolt->HeadHeight);
    }
    EXPECT_DOUBLE_EQ(SceneLayout(*J, true).X0, 25.5);
    EXPECT_DOUBLE_EQ(E[11]->X, 25.5);
}

// Geometry the scene cannot be drawn from: nothing appended, one error carrying every problem.
TEST_F(HalvunoSceneTest, RefusedGeometryAppendsNothingAndThrowsOnce)
{
    struct Case {
        const char* Name;
        double Angle;
        double UpperLength; // of the upper bracket, in use
        std::vector<std::string> Fields;
    };
    const Case Cases[] = {{"vertical beam", 90, 250, {"Angle"}},
                          {"beyond vertical", -120, 250, {"Angle"}},
                          {"bracket without length", 0, 0, {"BracketUp.Length"}},
                          {"both", 90, -5, {"Angle", "BracketUp.Length"}}};
    for (const Case& C : Cases) {
        for (const bool AtWeb : {false, true}) {
            NewForm();
            J->Angle = C.Angle;
            J->ElementFlangeUpper = 2;
            J->BracketUp->Length = C.UpperLength;
            try {
                AtWeb ? BuildWebModel(*Form, *J) : BuildFlangeModel(*Form, *J);
                ADD_FAILURE() << C.Name << ": no error";
            } catch (const TCalculationInputError& Error) {
                std::vector<std::string> Fields;
                for (const auto& P : Error.Problems)
                    Fields.push_back(P.Field);
                EXPECT_EQ(Fields, C.Fields) << C.Name;
            }
            EXPECT_EQ(Form->ElementCount(), 0u) << C.Name;
        }
    }
    // A lower bracket without length is refused too; an unused one is not looked at.
    J->Angle = 0;
    J->BracketUp->Length = 0;
    J->ElementFlangeUpper = 0;
    J->ElementFlangeLower = 2;
    J->BracketLow->Length = 0;
    const auto Problems = DrawnGeometryProblems(*J);
    ASSERT_EQ(Problems.size(), 1u);
    EXPECT_EQ(Problems[0].Field, "BracketLow.Length");
    EXPECT_EQ(Problems[0].Symbol, "l{bl}");
    EXPECT_EQ(Problems[0].ReasonId, inputtext::NotPositive);
    J->BracketLow->Length = 250;
    J->Angle = 89.5;
    EXPECT_TRUE(DrawnGeometryProblems(*J).empty());
}

} // namespace
