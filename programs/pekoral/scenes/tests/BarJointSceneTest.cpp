// The truss-bar scene read back as its element list: the default joint element by element
// (hand-computed from the scene's rules), the chord variants, the gusset's cut corners in world
// coordinates, the weld legs of every weld row, the second angle of a double-angle bar and the
// welds of a hollow bar.
//
// Unless a test says otherwise: the PN-90 defaults, L80x80x10 bar and chord in position 0,
// gusset 250 x 250 x 15, alpha 90, d_x 120, d_z 60, m 100, both joints bolted with M10
// (k 6.4, e 17.77).
#include "SceneProbe.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "BarJointScene.h"
#include "PekoralFixture.h"

using namespace scenetest;
using pekoral::BuildBarJointModel;

namespace {

// z_h of L80x80x10: the centroid's distance from the heel.
constexpr double c80 = 23.361;

class PekoralSceneTest : public TSceneConnectionFixture<TPekoralPN90>
{
protected:
    void SetUp() override
    {
        TSceneConnectionFixture::SetUp();
        ExeDir = PEKORAL_BIN_DIR;
    }
    void Build()
    {
        NewForm();
        C->UpdateGeometry();
        BuildBarJointModel(*Form, *C);
    }
    // The unit vectors of the bar frame in the world.
    TVec AlongBar() const
    {
        const double a = C->Alpha * std::numbers::pi / 180;
        return {std::cos(a), 0, std::sin(a)};
    }
    TVec AcrossBar() const
    {
        const double a = C->Alpha * std::numbers::pi / 180;
        return {-std::sin(a), 0, std::cos(a)};
    }
};

double Dot(const TVec& A, const TVec& B) { return A[0] * B[0] + A[1] * B[1] + A[2] * B[2]; }

} // namespace

TEST_F(PekoralSceneTest, DefaultJointHasTenElementsInOrder)
{
    Build();
    ASSERT_EQ(Kinds(), (std::vector<std::string>{"Stiffener", "Angle", "Angle", "Bolt", "Bolt", "Bolt", "Bolt", "Bolt",
                                                 "Bolt", "Bolt"}));
    const auto E = Elements();
    auto* Gusset = static_cast<TDrawStiffener*>(E[0]);
    EXPECT_EQ((std::vector<double>{Gusset->Width, Gusset->Height, Gusset->Thickness}),
              (std::vector<double>{250, 250, 15}));
    EXPECT_EQ((std::vector<double>{Gusset->Snip1, Gusset->Snip2, Gusset->Snip3, Gusset->Snip4}),
              (std::vector<double>{0, 0, 0, 0}));
    ExpectPlaced(Gusset, {-125, 0, 125}, {0, 90, 0}, "gusset");

    // P0 = (120 - 125, 60 - 125); the bar from (u, v) = (250, c): Rot(250, c) at 90 = (-c, 250).
    auto* Bar = static_cast<TDrawLRolledProfile3D*>(E[1]);
    EXPECT_EQ(Bar->Length, 250);
    EXPECT_EQ(Bar->Height, 80);
    EXPECT_NEAR(Bar->X, -5 - c80, 1e-3);
    EXPECT_NEAR(Bar->Y, -7.5, 1e-12);
    EXPECT_NEAR(Bar->Z, 185, 1e-9);
    ExpectNear({Bar->AngleX, Bar->AngleY, Bar->AngleZ}, {0, -270, 0}, "bar rotation");
    // The chord: L = max(80 + 100, 250 + 100), its leg up to m = 100 above the gusset's bottom.
    auto* Chord = static_cast<TDrawLRolledProfile3D*>(E[2]);
    EXPECT_EQ(Chord->Length, 350);
    ExpectPlaced(Chord, {-175, 7.5, -25}, {-180, 0, 0}, "chord");

    // Gusset bolts: one row at a1 = 35 up the plate, columns from a2 = 35 by 60; heads at
    // -t/2 - k, grip t + tw_c.
    for (int j = 0; j < 4; ++j) {
        auto* B = static_cast<TDrawBolt*>(E[3 + j]);
        ExpectPlaced(B, {-90.0 + 60 * j, -13.9, -90}, {90, 0, 0}, "gusset bolt " + std::to_string(j));
        EXPECT_EQ(B->Grip, 25);
        EXPECT_EQ(B->Diameter, 10);
    }
    // Bar bolts: u = 35 + 60 i, v = (c - 80) + 35; Rot at 90 = (-v, u); heads -t/2 - tw_b - k.
    for (int i = 0; i < 3; ++i) {
        auto* B = static_cast<TDrawBolt*>(E[7 + i]);
        EXPECT_NEAR(B->X, 40 - c80, 1e-3);
        EXPECT_NEAR(B->Y, -23.9, 1e-12);
        EXPECT_NEAR(B->Z, -30.0 + 60 * i, 1e-9);
        EXPECT_EQ(B->Grip, 25);
    }
}

// Alpha 0 lays the bar along +X; at 90 an offset along the bar goes to +Z, one across to -X.
TEST_F(PekoralSceneTest, BarDirectionFollowsAlpha)
{
    // A UPE200 bar, placed at (0, 0), its side welds c = h/2 off the axis.
    SetSection(*C->Diagonal->Profile, 36, 200, 80, 6, 11, 13);
    C->Diagonal->Profile->Name = "UPE200";
    C->BarJointKind = jkWelds;
    C->BarWelds->HasCrossWeld = false;
    for (const double Alpha : {0.0, 90.0}) {
        C->Alpha = Alpha;
        Build();
        const TDrawElement* Bar = Elements()[1];
        ExpectNear(Direction(*Bar, {1, 0, 0}), Alpha == 0 ? TVec{1, 0, 0} : TVec{0, 0, 1}, "along the bar");
        ExpectNear(World(*Bar, {0, 0, 0}), {-5, -7.5, -65}, "from P0");
        // The first side weld at (0, c): across the bar at alpha 90 is -X.
        const TDrawElement* L1 = OfKind("Weld").at(0);
        ExpectNear({L1->X, L1->Y, L1->Z},
                   Alpha == 0 ? TVec{-5, -7.5, -65 + 100} : TVec{-5 - 100, -7.5, -65}, "first weld");
    }
}

TEST_F(PekoralSceneTest, ChordVariants)
{
    struct TCase
    {
        const char* Name;
        std::function<void(TPekoralPN90&)> Edit;
        std::vector<std::string> Kinds; // after the gusset and the bar
    };
    auto IChord = [](TPekoralPN90& J) {
        SetSection(*J.MainElement->Profile, 10, 190, 200, 6.5, 10, 18);
        J.MainElement->Profile->Name = "HEA200";
        J.PlateJointKind = jkWelds;
        J.BarJointKind = 7; // no bar joint elements
    };
    const TCase Cases[] = {
        {"flat plate, welded",
         [](TPekoralPN90& J) {
             J.MainElement->Kind = 1;
             J.PlateJointKind = jkWelds;
             J.BarJointKind = 7;
         },
         {"Plate", "Weld", "Weld", "Weld"}},
        {"rolled HEA200, fillet", IChord, {"IRolledWeb", "Text", "Weld", "Weld"}},
        {"rolled HEA200, butt",
         [IChord](TPekoralPN90& J) {
             IChord(J);
             J.PlateWeld->Kind = 1;
         },
         {"IRolledWeb", "Text", "Weld", "Weld"}},
        {"welded I",
         [IChord](TPekoralPN90& J) {
             IChord(J);
             J.MainElement->Profile->SetSeries(11); // HEAS: welded
             J.MainElement->Profile->Family = sfIH;
         },
         {"IWelded", "Weld", "Weld"}},
        {"double channel",
         [](TPekoralPN90& J) {
             SetSection(*J.MainElement->Profile, 39, 200, 75, 8.5, 11.5, 11.5, 6);
             J.PlateJointKind = 7;
             J.BarJointKind = 7;
         },
         {"CRolledWeb", "CRolledWeb"}},
        {"joint kinds of another value",
         [](TPekoralPN90& J) {
             J.PlateJointKind = 2;
             J.BarJointKind = 2;
         },
         {"Angle"}},
    };
    for (const TCase& K : Cases) {
        SCOPED_TRACE(K.Name);
        C = std::make_unique<TPekoralPN90>();
        K.Edit(*C);
        Build();
        std::vector<std::string> Rest = Kinds();
        ASSERT_GE(Rest.size(), 2u);
        Rest.erase(Rest.begin(), Rest.begin() + 2);
        EXPECT_EQ(Rest, K.Kinds);
        const auto E = Elements();
        const double l = 250, h = 250, t = 15, m = 100;
        if (std::string(K.Name) == "flat plate, welded") {
            const auto W = OfKind("Weld");
            EXPECT_EQ(static_cast<TDrawWeld*>(W[0])->Length, m);
            EXPECT_EQ(static_cast<TDrawWeld*>(W[1])->Length, m);
            EXPECT_EQ(static_cast<TDrawWeld*>(W[2])->Length, l);
        } else if (std::string(K.Name) == "rolled HEA200, fillet") {
            auto* Label = static_cast<TDrawText3D*>(E[3]);
            EXPECT_EQ(Label->Text, "HEA200 " + C->MainElement->Profile->Material->GradeName);
            // L = max(80 + 100, 350) = 350: 3 inside its +X end, 0.1 above the gusset's bottom.
            ExpectPlaced(Label, {175 - 3, -100 + 3, -h / 2 + 0.1}, {0, 0, 90}, "label");
            for (const TDrawElement* W : OfKind("Weld"))
                EXPECT_EQ(static_cast<const TDrawWeld*>(W)->Length, l);
        } else if (std::string(K.Name) == "rolled HEA200, butt") {
            const auto W = OfKind("Weld");
            EXPECT_EQ(static_cast<TDrawWeld*>(W[0])->Length, l + 1);
            EXPECT_NEAR(W[0]->X, -l / 2 - 0.5, 1e-12);
            EXPECT_NEAR(W[0]->Y, t / 2 + 0.5, 1e-12);
            EXPECT_NEAR(W[1]->Y, -t / 2 - 0.5, 1e-12);
        } else if (std::string(K.Name) == "double channel") {
            ExpectPlaced(E[3], {-175, -t / 2, -(h + 200) / 2 + m}, {0, 0, 0}, "second chord channel");
        }
    }
}

// The cut corners: the stiffener's outline in world X-Z equals the gusset outline moved by
// (-l/2, -h/2), Cut1 down the left edge, Cut2 and Cut3 along the top, Cut4 down the right.
TEST_F(PekoralSceneTest, GussetCutsLandOnTheCutCorners)
{
    C->Plate->Length = 300;
    C->Plate->Height = 200;
    C->Plate->Cut1 = 40;
    C->Plate->Cut2 = 60;
    C->Plate->Cut3 = 50;
    C->Plate->Cut4 = 30;
    Build();
    const auto* S = static_cast<const TDrawStiffener*>(Elements()[0]);
    const double l = 300, h = 200;
    // The gusset outline in its own frame (x along l, y up h), in the stiffener's point order.
    const std::vector<std::pair<double, double>> Gusset{{0, 0},       {l, 0},       {l, h - 30},  {l - 50, h},
                                                        {60, h},      {0, h - 40}};
    ASSERT_EQ(S->Points.size(), Gusset.size());
    std::vector<std::pair<double, double>> World;
    for (const TPoint3D& P : S->Points) {
        const TVec W = scenetest::World(*S, {P.X, 0, P.Z});
        EXPECT_NEAR(W[1], 0, 1e-9);
        World.push_back({W[0], W[2]});
    }
    for (size_t i = 0; i < Gusset.size(); ++i) {
        EXPECT_NEAR(World[i].first, Gusset[i].first - l / 2, 1e-9) << i;
        EXPECT_NEAR(World[i].second, Gusset[i].second - h / 2, 1e-9) << i;
    }
}

// Every weld's legs (local +z and -y) lie in a face of one of the two parts it joins and point
// away from the other: for a bar weld one leg on the gusset face pointing out of the bar, the
// other up the bar's side, away from the gusset; for a gusset weld one leg on the gusset pointing
// away from the chord, the other on the chord pointing away from the gusset.
TEST_F(PekoralSceneTest, WeldLegsLieOnTheirFacesAndPointAway)
{
    // Bar welds, all positions and the channel and hollow bars: the outward across-direction
    // of each weld's edge, or the end for the cross weld.
    struct TBar
    {
        const char* Name;
        uint8_t Series, Position;
    };
    for (const TBar B : {TBar{"angle 0", 27, 0}, TBar{"angle 1", 27, 1}, TBar{"angle 2", 27, 2},
                         TBar{"angle 3", 27, 3}, TBar{"channel", 34, 0}, TBar{"hollow", 47, 0}}) {
        for (const double Alpha : {30.0, 120.0}) {
            SCOPED_TRACE(std::string(B.Name) + " at " + std::to_string(Alpha));
            C = std::make_unique<TPekoralPN90>();
            if (B.Series == 34) SetSection(*C->Diagonal->Profile, 34, 200, 75, 8.5, 11.5, 11.5, 6);
            if (B.Series == 47) SetSection(*C->Diagonal->Profile, 47, 100, 100, 5, 5);
            C->Diagonal->Position = B.Position;
            C->Alpha = Alpha;
            C->BarJointKind = jkWelds;
            C->BarWelds->HasCrossWeld = true;
            C->PlateJointKind = 7;
            Build();
            const auto Welds = OfKind("Weld");
            ASSERT_EQ(Welds.size(), 3u);
            const TVec u = AlongBar(), v = AcrossBar();
            // The two side welds sit on the two edges (one on +v, one on -v of the other) and
            // lean outwards; the cross weld leans beyond the bar's end.
            const TVec Out1 = Direction(*Welds[0], {0, 0, 1}), Out2 = Direction(*Welds[1], {0, 0, 1});
            EXPECT_NEAR(Out1[1], 0, 1e-9);
            EXPECT_NEAR(std::fabs(Dot(Out1, v)), 1, 1e-9);
            EXPECT_NEAR(Dot(Out1, v) + Dot(Out2, v), 0, 1e-9) << "the side welds lean apart";
            const TVec Start1{Welds[0]->X, 0, Welds[0]->Z}, Start2{Welds[1]->X, 0, Welds[1]->Z};
            EXPECT_GT(Dot(Out1, v) * (Dot(Start1, v) - Dot(Start2, v)), 0) << "each leans away from the other edge";
            EXPECT_NEAR(Dot(Direction(*Welds[2], {0, 0, 1}), u), -1, 1e-9) << "the cross weld leans off the end";
            for (const TDrawElement* W : Welds) {
                ExpectNear(Direction(*W, {0, -1, 0}), {0, -1, 0}, "leg up the bar's side");
                EXPECT_NEAR(W->Y, -7.5, 1e-12);
                const TVec Run = Direction(*W, {1, 0, 0});
                EXPECT_NEAR(std::fabs(Dot(Run, u)) + std::fabs(Dot(Run, v)), 1, 1e-9) << "along or across the bar";
            }
        }
    }
    // Gusset welds. On the flat chord the welds run along the gusset's edges: the leg across
    // lies on the gusset's edge face and points away from the chord (-Y), the other on the
    // chord's face points out of the gusset. On the angle chord they run along the chord's
    // edges: the leg across on the chord's edge face points away from the gusset (+Y), the
    // other on the gusset points off the chord. Under the I chord's flange: up each gusset face
    // and out across the flange.
    struct TChord
    {
        const char* Name;
        std::function<void(TPekoralPN90&)> Edit;
        std::vector<TVec> InPlane; // per weld; the across leg's sign: 0 for the weld's own side
        double AcrossSign;
    };
    const TChord Chords[] = {
        {"flat", [](TPekoralPN90& J) { J.MainElement->Kind = 1; }, {{-1, 0, 0}, {1, 0, 0}, {0, 0, -1}}, -1},
        {"angle", [](TPekoralPN90&) {}, {{0, 0, 1}, {0, 0, -1}}, 1},
        {"angle in position 2", [](TPekoralPN90& J) { J.MainElement->Position = 2; }, {{0, 0, 1}, {0, 0, -1}}, 1},
        {"channel",
         [](TPekoralPN90& J) {
             SetSection(*J.MainElement->Profile, 36, 200, 80, 6, 11, 13);
             J.MainElement->Profile->Name = "UPE200";
         },
         {{0, 0, 1}, {0, 0, -1}}, 1},
        {"double angle", [](TPekoralPN90& J) { SetSection(*J.MainElement->Profile, 30, 80, 80, 10, 10, 10, 5); },
         {{0, 0, 1}, {0, 0, -1}, {0, 0, 1}, {0, 0, -1}}, 0},
        {"I", [](TPekoralPN90& J) { SetSection(*J.MainElement->Profile, 10, 190, 200, 6.5, 10, 18); },
         {{0, 0, 1}, {0, 0, 1}}, 0},
    };
    for (const TChord& K : Chords) {
        SCOPED_TRACE(K.Name);
        C = std::make_unique<TPekoralPN90>();
        K.Edit(*C);
        C->PlateJointKind = jkWelds;
        C->BarJointKind = 7;
        Build();
        const auto Welds = OfKind("Weld");
        ASSERT_EQ(Welds.size(), K.InPlane.size());
        for (size_t i = 0; i < Welds.size(); ++i) {
            const TDrawElement* W = Welds[i];
            const TVec A = Direction(*W, {0, 0, 1}), B = Direction(*W, {0, -1, 0});
            const bool AAcross = std::fabs(A[1]) > 0.5;
            const TVec& Across = AAcross ? A : B;
            ExpectNear(Across, {0, K.AcrossSign != 0 ? K.AcrossSign : (W->Y > 0 ? 1.0 : -1.0), 0},
                       "leg across, weld " + std::to_string(i));
            ExpectNear(AAcross ? B : A, K.InPlane[i], "leg in the plane, weld " + std::to_string(i));
        }
    }
}

// A double-angle bar: the second angle is the first one's mirror image on the +Y face.
TEST_F(PekoralSceneTest, SecondAngleOfADoubleAngleBar)
{
    SetSection(*C->Diagonal->Profile, 30, 80, 80, 10, 10, 10, 5);
    C->BarJointKind = 7;
    C->PlateJointKind = 7;
    // Position 0 at alpha 90: the leg on the gusset from Y 7.5 to 17.5, the heel on X = -5 - c.
    Build();
    ASSERT_EQ(OfKind("Angle").size(), 3u);
    const TDrawElement* First = Elements()[1];
    const TDrawElement* Second = Elements()[2];
    const double c = C->Diagonal->CentroidDistance();
    const TBox Leg = WorldBox(*Second, {0, -10, 0}, {250, 0, 80});
    EXPECT_NEAR(Leg.Min[1], 7.5, 1e-9);
    EXPECT_NEAR(Leg.Max[1], 17.5, 1e-9);
    EXPECT_NEAR(Leg.Min[0], -5 - c, 1e-9);
    EXPECT_NEAR(World(*First, {0, 0, 0})[0], -5 - c, 1e-9);
    const TBox FirstLeg = WorldBox(*First, {0, -10, 0}, {250, 0, 80});
    EXPECT_NEAR(FirstLeg.Min[0], Leg.Min[0], 1e-9);
    EXPECT_NEAR(FirstLeg.Max[0], Leg.Max[0], 1e-9);
    EXPECT_NEAR(FirstLeg.Min[2], Leg.Min[2], 1e-9);
    EXPECT_NEAR(FirstLeg.Max[2], Leg.Max[2], 1e-9);

    // Position 3 at alpha 30: both run over u 0 ... 250 from the placing point.
    C->Diagonal->Position = 3;
    C->Alpha = 30;
    Build();
    const TVec u = AlongBar();
    const TVec P0{C->Dx - 125, 0, C->Dz - 125};
    for (const TDrawElement* E : {Elements()[1], Elements()[2]}) {
        const TVec A = World(*E, {0, 0, 0}), B = World(*E, {250, 0, 0});
        const double Ua = Dot({A[0] - P0[0], 0, A[2] - P0[2]}, u), Ub = Dot({B[0] - P0[0], 0, B[2] - P0[2]}, u);
        EXPECT_NEAR(std::min(Ua, Ub), 0, 1e-9);
        EXPECT_NEAR(std::max(Ua, Ub), 250, 1e-9);
    }
    const TBox Leg3 = WorldBox(*Elements()[2], {0, -10, 0}, {250, 0, 80});
    EXPECT_NEAR(Leg3.Min[1], 7.5, 1e-9);
    EXPECT_NEAR(Leg3.Max[1], 17.5, 1e-9);
}

// A welded RK 100x100x5 bar with the cross weld: three welds starting at v = +50, -50, -50.
TEST_F(PekoralSceneTest, HollowBarWeldsSitOnItsWalls)
{
    SetSection(*C->Diagonal->Profile, 47, 100, 100, 5, 5);
    C->BarJointKind = jkWelds;
    C->BarWelds->HasCrossWeld = true;
    C->PlateJointKind = 7;
    C->Alpha = 60;
    Build();
    const auto Welds = OfKind("Weld");
    ASSERT_EQ(Welds.size(), 3u);
    const TVec u = AlongBar(), v = AcrossBar();
    const TVec P0{C->Dx - 125, 0, C->Dz - 125};
    const double Expected[3][2] = {{0, 50}, {C->BarWelds->L2, -50}, {0, -50}};
    for (int i = 0; i < 3; ++i) {
        const TVec d{Welds[i]->X - P0[0], 0, Welds[i]->Z - P0[2]};
        EXPECT_NEAR(Dot(d, u), Expected[i][0], 1e-9) << i;
        EXPECT_NEAR(Dot(d, v), Expected[i][1], 1e-9) << i;
    }
    EXPECT_EQ(static_cast<TDrawWeld*>(Welds[2])->Length, 100); // the cross weld over w
}
