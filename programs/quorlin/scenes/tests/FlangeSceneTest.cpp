// The beam on the column flange: the worked default joint, element counts over a table of
// configurations, and the world placement of angles, welds, bolts, cover plates and
// stiffeners.
#include <algorithm>
#include <functional>

#include "SceneFixture.h"

using namespace scenetest;
using namespace quorlin;

namespace {

const double Sqrt2 = std::sqrt(2.0);

class FlangeSceneTest : public TSceneFixture
{
};

// IPE270 column and beam (h 270, b 135, tw 6.6, tf 10.2), fin plates 80 x 130 x 10 on both
// sides, fillet welds, bolted 2 x 1 (a1 = a2 = 35, a = 60), gap 20, plate 70 below the top:
// x0 = 270/2 = 135, xb = 155, Lb = 80 + 50 = 130, Lc = 270 + 100 = 370, zt = 135 - 70 = 65,
// zp = 65 - 130 = -65, plates at y = -(6.6 + 10)/2 = -8.3 +- 5.
TEST_F(FlangeSceneTest, WorkedDefaultJoint)
{
    C->Support->Name = "IPE270";
    C->Beam->Name = "IPE270";
    BuildFlangeModel(*Form, *C);

    const std::vector<std::string> Expected{"IRolledWeb", "Text", "IRolledWeb", "Text", "Plate", "Plate",
                                            "Weld", "Weld", "Weld", "Weld", "Bolt", "Bolt"};
    ASSERT_EQ(Kinds(), Expected);
    const auto E = Elements();

    // The column: 370 long, from z = 185 down to -185, its height along x.
    auto* Column = static_cast<TDrawProfile3D*>(E[0]);
    EXPECT_DOUBLE_EQ(Column->Length, 370);
    ExpectBox(WorldBox(*Column, {0, -67.5, -135}, {370, 67.5, 135}), {-135, -67.5, -185}, {135, 67.5, 185},
              "column");
    EXPECT_EQ(Column->FillColor, (TRGB{1, 2, 3}));
    EXPECT_EQ(Column->BorderColor, (TRGB{4, 5, 6}));

    auto* Beam = static_cast<TDrawProfile3D*>(E[2]);
    EXPECT_DOUBLE_EQ(Beam->Length, 130);
    ExpectBox(WorldBox(*Beam, {0, -67.5, -135}, {130, 67.5, 135}), {155, -67.5, -135}, {285, 67.5, 135}, "beam");

    // Plate 1 on the -y face of the web, plate 2 mirrored.
    auto* P1 = static_cast<TDrawPlate*>(E[4]);
    EXPECT_DOUBLE_EQ(P1->Thickness, 80); // the plate's first size runs along x
    ExpectBox(WorldBox(*P1, {0, -5, 0}, {80, 5, 130}), {135, -13.3, -65}, {215, -3.3, 65}, "plate 1");
    ExpectBox(WorldBox(*E[5], {0, -5, 0}, {80, 5, 130}), {135, 3.3, -65}, {215, 13.3, 65}, "plate 2");
    EXPECT_EQ(P1->FillColor, (TRGB{7, 8, 9}));

    // Bolts: x = 135 + 80 - 35 = 180, z = 65 - 35 = 30 and -30; grip 6.6 + 2 * 10 = 26.6; the
    // head on plate 1's outer face, the nut from the outer face of plate 2.
    for (int i = 0; i < 2; ++i)
    {
        auto* B = static_cast<TDrawBolt*>(E[10 + i]);
        const double k = B->HeadHeight;
        EXPECT_DOUBLE_EQ(B->Grip, 26.6);
        EXPECT_DOUBLE_EQ(B->Diameter, C->PlateBolts->Bolt->Diameter);
        const double Z = 30 - 60 * i;
        ExpectNear(World(*B, {0, 0, 0}), {180, -13.3 - k, Z}, "bolt head");
        ExpectNear(World(*B, {0, 0, -k}), {180, -13.3, Z}, "head against plate 1");
        ExpectNear(World(*B, {0, 0, -(k + B->Grip)}), {180, 13.3, Z}, "nut against plate 2");
        ExpectNear(Direction(*B, {0, 0, -1}), {0, 1, 0}, "bolt axis");
        EXPECT_EQ(B->FillColor, (TRGB{13, 14, 15}));
    }
}

// Each fin-plate weld to the column: the corner on a plate face at the column face, one leg
// along that plate face (+x), the other on the column face away from the plate, running
// over the plate height.
TEST_F(FlangeSceneTest, FinPlateSupportWeldsLieInTheirCorners)
{
    BuildFlangeModel(*Form, *C);
    const auto Welds = OfKind("Weld");
    ASSERT_EQ(Welds.size(), 4u);
    struct Case
    {
        double Y, Z;     // the corner
        double OffPlate; // the direction of the column-face leg
        double Run;      // the direction of the weld along z
    };
    const Case Cases[] = {{-13.3, 65, -1, -1}, {13.3, -65, 1, 1}, {3.3, 65, -1, -1}, {-3.3, -65, 1, 1}};
    for (size_t i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        const auto* W = static_cast<TDrawWeld*>(Welds[i]);
        const double Leg = W->Throat * Sqrt2;
        EXPECT_DOUBLE_EQ(W->Length, 130);
        const Case& K = Cases[i];
        ExpectNear(World(*W, {0, 0, 0}), {135, K.Y, K.Z}, "corner");
        ExpectNear(World(*W, {0, 0, Leg}), {135 + Leg, K.Y, K.Z}, "leg on the plate");
        ExpectNear(World(*W, {0, -Leg, 0}), {135, K.Y + K.OffPlate * Leg, K.Z}, "leg on the column");
        ExpectNear(World(*W, {130, 0, 0}), {135, K.Y, K.Z + K.Run * 130}, "far end");
        EXPECT_EQ(W->FillColor, (TRGB{19, 20, 21}));
    }
}

struct CountCase
{
    const char* Name;
    std::function<void(TBeamToGirderColumn&)> Setup;
    int Plates, Welds, Bolts, Angles, Stiffeners;
    bool Column;
    double Lb, Lc; // the beam and column lengths
};

// Defaults of the sizes used: cover plates 150 x 120 x 10, their support welds fillets of
// a = 5, cover bolt groups 2 x 1, angle L80x80x10.
const CountCase CountCases[] = {
    {"two plates, fillet, bolted", [](auto&) {}, 2, 4, 2, 0, 0, true, 130, 370},
    {"one plate, outer welds only",
     [](auto& C) {
         C.SinglePlate = true;
         C.OnlyExternalWelds = true;
     },
     1, 1, 2, 0, 0, true, 130, 370},
    {"two plates, outer welds only", [](auto& C) { C.OnlyExternalWelds = true; }, 2, 2, 2, 0, 0, true, 130, 370},
    {"butt weld, one plate",
     [](auto& C) {
         C.SinglePlate = true;
         C.PlateSupportWeld->Kind = 1;
     },
     1, 2, 2, 0, 0, true, 130, 370},
    {"butt weld, two plates", [](auto& C) { C.PlateSupportWeld->Kind = 1; }, 2, 4, 2, 0, 0, true, 130, 370},
    {"unknown support weld kind", [](auto& C) { C.PlateSupportWeld->Kind = 2; }, 2, 0, 2, 0, 0, true, 130, 370},
    {"plates welded to the beam", [](auto& C) { C.PlateWelded = true; }, 2, 10, 0, 0, 0, true, 130, 370},
    {"one plate welded to the beam",
     [](auto& C) {
         C.SinglePlate = true;
         C.PlateWelded = true;
     },
     1, 2 + 3, 0, 0, 0, true, 130, 370},
    {"plate shorter than the gap", [](auto& C) { C.Plate->Length = 15; }, 2, 4, 2, 0, 0, true, 50, 370},
    {"no bolt rows", [](auto& C) { C.PlateBolts->Rows = 0; }, 2, 4, 0, 0, 0, true, 130, 370},
    {"no bolt columns", [](auto& C) { C.PlateBolts->Cols = 0; }, 2, 4, 0, 0, 0, true, 130, 370},
    {"bolts 3 x 2",
     [](auto& C) {
         C.PlateBolts->Rows = 3;
         C.PlateBolts->Cols = 2;
     },
     2, 4, 6, 0, 0, true, 130, 370},
    {"column of the angle family", [](auto& C) { C.Support->Family = sfAngle; }, 2, 4, 2, 0, 0, false, 130, 370},
    // Angles: 2 rows, both legs bolted: 2 x 2 support bolts and 2 beam bolts.
    {"two angles, bolted", [](auto& C) { C.ConnectionType = 1; }, 0, 0, 6, 2, 0, true, 130, 370},
    {"one angle, bolted",
     [](auto& C) {
         C.ConnectionType = 1;
         C.SingleAngle = true;
     },
     0, 0, 4, 1, 0, true, 130, 370},
    {"two angles, welded legs",
     [](auto& C) {
         C.ConnectionType = 1;
         C.AngleSupportWelded = true;
         C.AngleBeamWelded = true;
     },
     0, 12, 0, 2, 0, true, 130, 370},
    {"one angle, welded legs",
     [](auto& C) {
         C.ConnectionType = 1;
         C.SingleAngle = true;
         C.AngleSupportWelded = true;
         C.AngleBeamWelded = true;
     },
     0, 6, 0, 1, 0, true, 130, 370},
    // Unequal L100x80: the beam follows the beam-side leg (b = 80 for arm 0, h = 100 for 1).
    {"angle arm 0, unequal",
     [](auto& C) {
         C.ConnectionType = 1;
         C.Angle->Height = 100;
     },
     0, 0, 6, 2, 0, true, 130, 370},
    {"angle arm 1, unequal",
     [](auto& C) {
         C.ConnectionType = 1;
         C.Angle->Height = 100;
         C.AngleArm = 1;
     },
     0, 0, 6, 2, 0, true, 150, 370},
    {"unknown angle arm",
     [](auto& C) {
         C.ConnectionType = 1;
         C.AngleArm = 2;
     },
     0, 0, 0, 0, 0, true, 300, 370},
    {"girder stiffener type", [](auto& C) { C.ConnectionType = 2; }, 0, 0, 0, 0, 0, true, 300, 370},
    // Cover plates: Lb = max(130, 150 + 50); Lc = 370 + 10 + 10 + 2 * 5 * sqrt 2.
    {"cover plates, fillet, bolted", [](auto& C) { C.ConnectionType = 10; }, 4, 4 + 4, 2 + 8, 0, 0, true, 200,
     390 + 10 * Sqrt2},
    {"cover plates, butt welds",
     [](auto& C) {
         C.ConnectionType = 10;
         C.UpperCoverSupportWeld->Kind = 1;
         C.LowerCoverSupportWeld->Kind = 1;
     },
     4, 4 + 4, 2 + 8, 0, 0, true, 200, 390},
    {"cover plates, one butt weld",
     [](auto& C) {
         C.ConnectionType = 10;
         C.LowerCoverSupportWeld->Kind = 1;
     },
     4, 4 + 4, 2 + 8, 0, 0, true, 200, 390 + 5 * Sqrt2},
    {"cover plates, unknown weld kind",
     [](auto& C) {
         C.ConnectionType = 10;
         C.UpperCoverSupportWeld->Kind = 7;
     },
     4, 4 + 2, 2 + 8, 0, 0, true, 200, 390 + 5 * Sqrt2},
    {"cover bolts 3 x 2",
     [](auto& C) {
         C.ConnectionType = 10;
         for (auto* G : {C.UpperCoverBolts.get(), C.LowerCoverBolts.get()})
         {
             G->Rows = 3;
             G->Cols = 2;
         }
     },
     4, 8, 2 + 24, 0, 0, true, 200, 390 + 10 * Sqrt2},
    {"cover plates welded to the beam",
     [](auto& C) {
         C.ConnectionType = 11;
         C.UpperCoverWelded = true;
         C.LowerCoverWelded = true;
     },
     2, 4 + 6, 6, 2, 0, true, 200, 390 + 10 * Sqrt2},
    {"stiffeners, both",
     [](auto& C) {
         C.ConnectionType = 10;
         C.WebReinforcement = 1;
         C.UpperWebStiffener = true;
         C.LowerWebStiffener = true;
     },
     4, 8, 10, 0, 4, true, 200, 390 + 10 * Sqrt2},
    {"stiffener, upper only",
     [](auto& C) {
         C.ConnectionType = 11;
         C.WebReinforcement = 1;
         C.UpperWebStiffener = true;
     },
     2, 4, 6 + 8, 2, 2, true, 200, 390 + 10 * Sqrt2},
    {"stiffener switches without reinforcement",
     [](auto& C) {
         C.ConnectionType = 10;
         C.UpperWebStiffener = true;
         C.LowerWebStiffener = true;
     },
     4, 8, 10, 0, 0, true, 200, 390 + 10 * Sqrt2},
    {"stiffeners on a rectangular hollow column",
     [](auto& C) {
         C.ConnectionType = 10;
         C.WebReinforcement = 1;
         C.UpperWebStiffener = true;
         C.LowerWebStiffener = true;
         C.Support->SetSeries(47);
     },
     4, 8, 10, 0, 0, true, 200, 390 + 10 * Sqrt2},
    {"stiffeners on a plate-fin type without cover plates",
     [](auto& C) {
         C.WebReinforcement = 1;
         C.UpperWebStiffener = true;
     },
     2, 4, 2, 0, 0, true, 130, 370},
};

TEST_F(FlangeSceneTest, ElementCountsAndLengths)
{
    for (const CountCase& K : CountCases)
    {
        SCOPED_TRACE(K.Name);
        C = std::make_unique<TBeamToGirderColumnPN90>();
        C->SupportPosition = spColumnFlange;
        C->ConnectionType = 0;
        K.Setup(*C);
        NewForm();
        BuildFlangeModel(*Form, *C);
        auto Count = [&](const char* What) { return int(OfKind(What).size()); };
        EXPECT_EQ(Count("Plate"), K.Plates);
        EXPECT_EQ(Count("Weld"), K.Welds);
        EXPECT_EQ(Count("Bolt"), K.Bolts);
        EXPECT_EQ(Count("Angle"), K.Angles);
        EXPECT_EQ(Count("Stiffener"), K.Stiffeners);
        EXPECT_EQ(Count("Text"), 2);
        const int Members = int(Form->ElementCount()) - K.Plates - K.Welds - K.Bolts - K.Angles - K.Stiffeners - 2;
        ASSERT_EQ(Members, K.Column ? 2 : 1);
        const auto E = Elements();
        // Column (when drawn), its label, then the beam.
        auto* Beam = static_cast<TDrawProfile3D*>(E[K.Column ? 2 : 1]);
        EXPECT_DOUBLE_EQ(Beam->Length, K.Lb);
        if (K.Column)
        {
            EXPECT_NEAR(static_cast<TDrawProfile3D*>(E[0])->Length, K.Lc, 1e-9);
        }
        // The column label sits at the foot of the column even without its solid.
        EXPECT_NEAR(E[K.Column ? 1 : 0]->Z, -K.Lc / 2 + 3, 1e-9);
    }
}

TEST_F(FlangeSceneTest, ButtWeldsAreSmallerTrianglesOneMillimetreLonger)
{
    C->PlateSupportWeld->Kind = 1;
    C->PlateSupportWeld->Throat = 6;
    BuildFlangeModel(*Form, *C);
    const auto Welds = OfKind("Weld");
    ASSERT_EQ(Welds.size(), 4u);
    for (auto* E : Welds)
    {
        auto* W = static_cast<TDrawWeld*>(E);
        EXPECT_DOUBLE_EQ(W->Throat, Sqrt2 * 6 / 2);
        EXPECT_DOUBLE_EQ(W->Length, 131);
    }
    // W1 0.5 mm inside the web side of plate 1 and above its top edge.
    ExpectNear(World(*Welds[0], {0, 0, 0}), {135, -3.3 + 0.5, 65.5}, "butt W1");
}

// The column by family and the rolled/welded rule.
TEST_F(FlangeSceneTest, ColumnClassBySection)
{
    struct Case
    {
        uint8_t Series;
        const char* Kind;
    };
    const Case Cases[] = {{0, "IRolled"},  {2, "IRolledWeb"}, {26, "IWelded"}, {47, "RRolled"},
                          {49, "RWelded"}, {45, "Tube"}};
    for (const Case& K : Cases)
    {
        SCOPED_TRACE(K.Kind);
        C->Support->SetSeries(K.Series);
        C->Support->Name = "C1";
        NewForm();
        BuildFlangeModel(*Form, *C);
        const auto E = Elements();
        EXPECT_EQ(Kind(E[0]), K.Kind);
        EXPECT_DOUBLE_EQ(E[0]->AngleY, 90);
        EXPECT_DOUBLE_EQ(E[0]->Z, 370 / 2.0);
        EXPECT_EQ(Kind(E[1]), "Text");
    }
}

// The beam by family: a channel keeps its web on the beam plane with the flanges towards -y,
// a T hangs from its flange.
TEST_F(FlangeSceneTest, BeamClassAndPlacementBySection)
{
    struct Case
    {
        uint8_t Series;
        const char* Kind;
        double Y, Z, AngleX;
    };
    const Case Cases[] = {{1, "IRolled", 0, 0, 0},           {26, "IWelded", 0, 0, 0},
                          {33, "CRolled", 3.3, 0, 0},         {36, "CRolledWeb", 3.3, 0, 0},
                          {38, "CWelded", 3.3, 0, 0},         {53, "TRolled", 0, 135, 180},
                          {55, "TRolledWeb", 0, 135, 180},    {72, "TWelded", 0, 135, 180}};
    for (const Case& K : Cases)
    {
        SCOPED_TRACE(K.Kind);
        C->Beam->SetSeries(K.Series);
        C->Beam->Name = "B1";
        NewForm();
        BuildFlangeModel(*Form, *C);
        auto* B = Elements()[2];
        EXPECT_EQ(Kind(B), K.Kind);
        ExpectNear({B->X, B->Y, B->Z}, {155, K.Y, K.Z}, "beam origin");
        EXPECT_DOUBLE_EQ(B->AngleX, K.AngleX);
        if (K.AngleX == 180)
            ExpectNear(Direction(*B, {0, 0, 1}), {0, 0, -1}, "stem downwards");
    }
    // A beam of a family without a member: the label stays, no solid.
    C->Beam->Family = sfAngle;
    NewForm();
    BuildFlangeModel(*Form, *C);
    EXPECT_EQ(Kind(Elements()[2]), "Text");
}

TEST_F(FlangeSceneTest, LabelsNameSectionAndGrade)
{
    C->Support->Name = "IPE270";
    C->Beam->Name = "IPE270";
    BuildFlangeModel(*Form, *C);
    const auto E = Elements();
    auto* Column = static_cast<TDrawText3D*>(E[1]);
    auto* Beam = static_cast<TDrawText3D*>(E[3]);
    EXPECT_EQ(Column->Text, "IPE270 St3SX");
    EXPECT_EQ(Beam->Text, "IPE270 St3SX");
    // In front of the flange face, near the lower corner, reading along +y, up +z.
    ExpectNear({Column->X, Column->Y, Column->Z}, {135.2, -64.5, -182}, "column label");
    ExpectNear(Direction(*Column, {1, 0, 0}), {0, 1, 0}, "column label reading");
    ExpectNear(Direction(*Column, {0, 1, 0}), {0, 0, 1}, "column label up");
    // On top of the beam at its far end: 155 + 130 - 3, -67.5 + 3, 135.2; up towards the column.
    ExpectNear({Beam->X, Beam->Y, Beam->Z}, {282, -64.5, 135.2}, "beam label");
    ExpectNear(Direction(*Beam, {1, 0, 0}), {0, 1, 0}, "beam label reading");
    ExpectNear(Direction(*Beam, {0, 1, 0}), {-1, 0, 0}, "beam label up");
}

TEST_F(FlangeSceneTest, CatalogueErrorOfALabelGoesOut)
{
    C->Beam->Name = "";
    ExeDir = "/nonexistent-vedo-folder";
    EXPECT_THROW(BuildFlangeModel(*Form, *C), CatalogueError);
}

TEST_F(FlangeSceneTest, DegenerateSizesGiveFiniteElements)
{
    C->ConnectionType = 10;
    C->Plate->Length = 0;
    C->Plate->Height = -10;
    C->UpperCoverPlate->Thickness = 0;
    C->Beam->Height = 0;
    C->PlateBolts->RowSpacing = -5;
    EXPECT_NO_THROW(BuildFlangeModel(*Form, *C));
    for (auto* E : Elements())
        for (double V : {E->X, E->Y, E->Z, E->AngleX, E->AngleY, E->AngleZ})
            EXPECT_TRUE(std::isfinite(V)) << Kind(E);
}

// Unequal L100x80x10 (h 100 on +z, b 80 on -y, both legs 10 thick), 130 long, 70 below the
// beam top: za = 65, zb = -65. Arm 0: the 100 leg on the column; arm 1: the 80 leg.
TEST_F(FlangeSceneTest, AnglesSitInTheCornerWithPlateColours)
{
    for (uint8_t Arm : {uint8_t(0), uint8_t(1)})
    {
        SCOPED_TRACE(int(Arm));
        C->ConnectionType = 1;
        C->AngleArm = Arm;
        C->Angle->Height = 100;
        C->Angle->FlangeWidth = 80;
        NewForm();
        BuildFlangeModel(*Form, *C);
        const auto Angles = OfKind("Angle");
        ASSERT_EQ(Angles.size(), 2u);
        const double Ls = Arm == 0 ? 100 : 80, Lm = Arm == 0 ? 80 : 100;
        for (int Side = 0; Side < 2; ++Side)
        {
            SCOPED_TRACE(Side);
            const TDrawElement& A = *Angles[Side];
            const double s = Side == 0 ? -1 : 1;
            auto Y = [&](double Out) { return s * (3.3 + Out); };
            // The vertical leg (h, local z) and the horizontal leg (b, local -y).
            const TBox Vertical = WorldBox(A, {0, -10, 0}, {130, 0, 100});
            const TBox Horizontal = WorldBox(A, {0, -80, 0}, {130, 0, 10});
            const TBox& OnColumn = Arm == 0 ? Vertical : Horizontal;
            const TBox& OnBeam = Arm == 0 ? Horizontal : Vertical;
            ExpectBox(OnColumn, {135, std::min(Y(0), Y(Ls)), -65}, {145, std::max(Y(0), Y(Ls)), 65}, "support leg");
            ExpectBox(OnBeam, {135, std::min(Y(0), Y(10)), -65}, {135 + Lm, std::max(Y(0), Y(10)), 65}, "beam leg");
            EXPECT_EQ(A.FillColor, (TRGB{7, 8, 9}));
            EXPECT_EQ(A.BorderColor, (TRGB{10, 11, 12}));
        }
        // Support bolts: rows at 65 - 35 = 30 and -30, the line 35 in from the leg's edge,
        // each mirrored right after; head on the leg (x 145), nut at the flange's inner face
        // (135 - 10.2); axis -x.
        const auto Bolts = OfKind("Bolt");
        ASSERT_EQ(Bolts.size(), 6u);
        for (int n = 0; n < 4; ++n)
        {
            SCOPED_TRACE(n);
            auto* B = static_cast<TDrawBolt*>(Bolts[n]);
            const double k = B->HeadHeight;
            const double Yb = (n % 2 ? 1 : -1) * (3.3 + Ls - 35);
            const double Z = n < 2 ? 30 : -30;
            EXPECT_DOUBLE_EQ(B->Grip, 10.2 + 10);
            ExpectNear(World(*B, {0, 0, -k}), {145, Yb, Z}, "head on the leg");
            ExpectNear(World(*B, {0, 0, -(k + B->Grip)}), {135 - 10.2, Yb, Z}, "nut at the flange");
            ExpectNear(Direction(*B, {0, 0, -1}), {-1, 0, 0}, "axis");
        }
        // Beam bolts through both angle legs and the web: x = 135 + Lm - 35.
        for (int n = 4; n < 6; ++n)
        {
            auto* B = static_cast<TDrawBolt*>(Bolts[n]);
            EXPECT_DOUBLE_EQ(B->Grip, 6.6 + 20);
            ExpectNear(World(*B, {0, 0, -B->HeadHeight}), {135 + Lm - 35, -13.3, n == 4 ? 30.0 : -30.0}, "beam bolt");
            ExpectNear(Direction(*B, {0, 0, -1}), {0, 1, 0}, "beam bolt axis");
        }
    }
}

// Welded angle legs: each support weld runs along the column face at an edge of the leg on
// the column; the beam welds from the beam end along the web face.
TEST_F(FlangeSceneTest, WeldedAngleLegs)
{
    C->ConnectionType = 1;
    C->AngleSupportWelded = true;
    C->AngleBeamWelded = true;
    BuildFlangeModel(*Form, *C);
    const auto Welds = OfKind("Weld");
    ASSERT_EQ(Welds.size(), 12u);
    // Support welds: ends of each (Ls = 80 or La = 130) and the corner.
    struct Case
    {
        TVec From, To;
        double Length;
    };
    const Case Support[] = {
        {{135, -83.3, 65}, {135, -3.3, 65}, 80},     // top, side 1
        {{135, -83.3, -65}, {135, -3.3, -65}, 80},   // bottom, side 1
        {{135, -83.3, 65}, {135, -83.3, -65}, 130},  // edge, side 1
        {{135, 3.3, 65}, {135, 83.3, 65}, 80},       // top, side 2
        {{135, 3.3, -65}, {135, 83.3, -65}, 80},     // bottom, side 2
        {{135, 83.3, -65}, {135, 83.3, 65}, 130},    // edge, side 2
        {{155, -3.3, 65}, {215, -3.3, 65}, 60},      // beam: top, side 1 (80 - 20)
        {{155, -3.3, -65}, {215, -3.3, -65}, 60},    // bottom, side 1
        {{215, -3.3, 65}, {215, -3.3, -65}, 130},    // end, side 1
        {{155, 3.3, 65}, {215, 3.3, 65}, 60},        // top, side 2
        {{155, 3.3, -65}, {215, 3.3, -65}, 60},      // bottom, side 2
        {{215, 3.3, -65}, {215, 3.3, 65}, 130},      // end, side 2
    };
    for (size_t i = 0; i < 12; ++i)
    {
        SCOPED_TRACE(i);
        auto* W = static_cast<TDrawWeld*>(Welds[i]);
        EXPECT_DOUBLE_EQ(W->Length, Support[i].Length);
        ExpectNear(World(*W, {0, 0, 0}), Support[i].From, "start");
        ExpectNear(World(*W, {W->Length, 0, 0}), Support[i].To, "end");
    }
    // The top support weld, side 1, in the corner of the column face and the angle's top end:
    // one leg up the column face, the other out along the end.
    const double Leg = 5 * Sqrt2;
    ExpectNear(World(*Welds[0], {0, 0, Leg}), {135, -83.3, 65 + Leg}, "leg on the column");
    ExpectNear(World(*Welds[0], {0, -Leg, 0}), {135 + Leg, -83.3, 65}, "leg on the angle end");
}

// Cover plates on the flange faces, stiffeners between the column flanges at the plates'
// mid-planes, cover bolts through plate and flange.
TEST_F(FlangeSceneTest, CoverPlatesStiffenersAndTheirBolts)
{
    C->ConnectionType = 10;
    C->WebReinforcement = 1;
    C->UpperWebStiffener = true;
    C->LowerWebStiffener = true;
    C->Beam->FlangeThickness2 = 14; // unequal flanges: the lower grip follows the bottom one
    C->LowerCoverPlate->Thickness = 12;
    BuildFlangeModel(*Form, *C);
    const auto Plates = OfKind("Plate");
    ASSERT_EQ(Plates.size(), 4u);
    // Cover plates 150 x 120: upper 10, lower 12 thick.
    ExpectBox(WorldBox(*Plates[2], {0, -5, 0}, {150, 5, 120}), {135, -60, 135}, {285, 60, 145}, "upper cover");
    ExpectBox(WorldBox(*Plates[3], {0, -6, 0}, {150, 6, 120}), {135, -60, -147}, {285, 60, -135}, "lower cover");

    // Stiffeners: clear depth 270 - 2 * 10.2 = 249.6 from the far flange's inner face
    // (-135 + 10.2), outstand (135 - 6.6) / 2 = 64.2 from the web faces, snip 15 + 5.
    const auto Stiffeners = OfKind("Stiffener");
    ASSERT_EQ(Stiffeners.size(), 4u);
    const double Zmid[] = {140, 140, -141, -141};
    for (int n = 0; n < 4; ++n)
    {
        SCOPED_TRACE(n);
        auto* S = static_cast<TDrawStiffener*>(Stiffeners[n]);
        EXPECT_DOUBLE_EQ(S->Width, 64.2);
        EXPECT_DOUBLE_EQ(S->Height, 249.6);
        EXPECT_DOUBLE_EQ(S->Snip1, 20);
        const double T = S->Thickness;
        const double Out = n % 2 ? 1 : -1;
        const TBox B = WorldBox(*S, {0, -T / 2, 0}, {64.2, T / 2, 249.6});
        ExpectBox(B, {-124.8, std::min(Out * 3.3, Out * 67.5), Zmid[n] - T / 2},
                  {124.8, std::max(Out * 3.3, Out * 67.5), Zmid[n] + T / 2}, "stiffener");
        // The snipped corners are at the web.
        ExpectNear(Direction(*S, {1, 0, 0}), {0, Out, 0}, "outstand");
    }

    // Cover bolts (2 x 1, a1 35, a2 60 between the inner lines): x = 285 - 35 and - 95,
    // y = -+30.
    const auto Bolts = OfKind("Bolt");
    ASSERT_EQ(Bolts.size(), 2u + 8u);
    for (int n = 0; n < 8; ++n)
    {
        SCOPED_TRACE(n);
        auto* B = static_cast<TDrawBolt*>(Bolts[2 + n]);
        const bool Upper = n < 4;
        const double X = (n % 4) < 2 ? 250 : 190;
        const double Y = n % 2 ? 30 : -30;
        const double k = B->HeadHeight;
        EXPECT_DOUBLE_EQ(B->Grip, Upper ? 10.2 + 10 : 14 + 12);
        ExpectNear(World(*B, {0, 0, -k}), {X, Y, Upper ? 145.0 : -147.0}, "head on the cover plate");
        ExpectNear(World(*B, {0, 0, -(k + B->Grip)}), {X, Y, Upper ? 135 - 10.2 : -135 + 14}, "nut on the flange");
    }

    // Cover support fillets: along y over the plate width at the column face; the upper
    // outer one 1 mm longer.
    const auto Welds = OfKind("Weld");
    ASSERT_EQ(Welds.size(), 8u);
    const double Lengths[] = {121, 120, 120, 120};
    const double Z[] = {145, 135, -135, -147};
    for (int n = 0; n < 4; ++n)
    {
        SCOPED_TRACE(n);
        auto* W = static_cast<TDrawWeld*>(Welds[4 + n]);
        EXPECT_DOUBLE_EQ(W->Length, Lengths[n]);
        ExpectNear(World(*W, {0, 0, 0}), {135, -60, Z[n]}, "start");
        ExpectNear(Direction(*W, {1, 0, 0}), {0, 1, 0}, "along y");
    }
}

TEST_F(FlangeSceneTest, BuildColumnModelPicksTheSceneBySupportPosition)
{
    C->SupportPosition = spColumnWeb;
    EXPECT_TRUE(BuildColumnModel(*Form, *C));
    EXPECT_DOUBLE_EQ(Elements()[2]->X, 3.3 + 20);
    NewForm();
    C->SupportPosition = spGirderWeb;
    EXPECT_FALSE(BuildColumnModel(*Form, *C));
    EXPECT_EQ(Form->ElementCount(), 0u);
}

} // namespace
