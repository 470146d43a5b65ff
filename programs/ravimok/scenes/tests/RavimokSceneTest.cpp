// The plate-joint scene: element counts by joint type, the places of the default bolted
// splice, the throat of a front joint and the sizes of the butt welds.
//
// Unless a test says otherwise: the PN-90 defaults, plate 270 x 130 x 10, element 10 thick,
// lap 70, one plate, bolted 2 x 1 with the default M10 (k 6.4, e 17.77), e1 = e2 = 35,
// p1 = p2 = 60.
#include "SceneProbe.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "RavimokScene.h"

using namespace scenetest;
using namespace ravimok;

namespace {

class RavimokSceneTest : public TSceneConnectionFixture<TRavimokPN90>
{
protected:
    void Build()
    {
        NewForm();
        C->UpdateGeometry();
        BuildRavimokModel(*Form, *C);
    }
};

TEST_F(RavimokSceneTest, ElementCountsFollowTheJoint)
{
    struct TCase
    {
        const char* Joint;
        uint8_t Type, Fastening, WeldKind;
        bool OneSided, OnlyExternal;
        size_t Plates, Bolts, Welds;
    };
    const TCase Cases[] = {
        {"bolted one-plate 2 x 2", jtSplice, fsBolted, 0, true, false, 2, 4, 0},
        {"welded splice, two plates", jtSplice, fsWelded, 0, false, false, 3, 0, 6},
        {"welded splice, one plate", jtSplice, fsWelded, 0, true, false, 2, 0, 3},
        {"front, two fillet plates, external only", jtFront, fsBolted, 0, false, true, 3, 0, 2},
        {"front, two fillet plates", jtFront, fsBolted, 0, false, false, 3, 0, 4},
        {"front, one fillet plate", jtFront, fsBolted, 0, true, false, 2, 0, 2},
        {"front, one fillet plate, external only", jtFront, fsBolted, 0, true, true, 2, 0, 1},
        {"front, butt, two plates", jtFront, fsBolted, 1, false, false, 3, 0, 4},
        {"front, butt, one plate", jtFront, fsBolted, 1, true, false, 2, 0, 2},
        {"joint type of another value", 7, fsBolted, 0, true, false, 2, 0, 0},
        {"front weld of another kind", jtFront, fsBolted, 5, true, false, 2, 0, 0},
    };
    for (const TCase& K : Cases) {
        SCOPED_TRACE(K.Joint);
        C->JointType = K.Type;
        C->Fastening = K.Fastening;
        C->FrontWeld->Kind = K.WeldKind;
        C->OneSided = K.OneSided;
        C->OnlyExternalWelds = K.OnlyExternal;
        C->Bolts->Cols = 2;
        Build();
        EXPECT_EQ(OfKind("Plate").size(), K.Plates);
        EXPECT_EQ(OfKind("Bolt").size(), K.Bolts);
        EXPECT_EQ(OfKind("Weld").size(), K.Welds);
        EXPECT_EQ(Elements().size(), K.Plates + K.Bolts + K.Welds);
    }
}

TEST_F(RavimokSceneTest, DefaultBoltedSplicePlacesPlateElementAndBolts)
{
    Build();
    ASSERT_EQ(Kinds(), (std::vector<std::string>{"Plate", "Plate", "Bolt", "Bolt"}));
    auto* Plate = static_cast<TDrawPlate*>(Elements()[0]);
    EXPECT_EQ(Plate->Thickness, 270); // the adder's first argument is the length along x
    EXPECT_EQ(Plate->Length, 130);
    EXPECT_EQ(Plate->Width, 10);
    // (0, -(t2 + tp)/2, -hp/2)
    ExpectNear({Plate->X, Plate->Y, Plate->Z}, {0, -10, -65}, "first plate");
    auto* Element = static_cast<TDrawPlate*>(Elements()[1]);
    EXPECT_EQ(Element->Thickness, 170); // l_s + 100
    EXPECT_EQ(Element->Length, 330);    // h_p + 200
    EXPECT_EQ(Element->Width, 10);
    // (-100, 0, -(hp + 200)/2), not turned
    ExpectNear({Element->X, Element->Y, Element->Z}, {-100, 0, -165}, "element");
    ExpectNear({Element->AngleX, Element->AngleY, Element->AngleZ}, {0, 0, 0}, "element turn");

    // Rows at h_p/2 - e1 = 30 and 30 - 60; the head on the plate's outer face
    // -(t2/2 + tp + k) = -(15 + 6.4); grip tp + t2.
    const double Z[] = {30, -30};
    for (int i = 0; i < 2; ++i) {
        auto* B = static_cast<TDrawBolt*>(Elements()[2 + i]);
        ExpectNear({B->X, B->Y, B->Z}, {35, -21.4, Z[i]}, "bolt " + std::to_string(i));
        ExpectNear({B->AngleX, B->AngleY, B->AngleZ}, {90, 0, 0}, "bolt turn");
        EXPECT_EQ(B->Diameter, 10);
        EXPECT_EQ(B->HeadHeight, 6.4);
        EXPECT_EQ(B->HeadSize, 17.77);
        EXPECT_EQ(B->Grip, 20);
    }

    // Two plates: the second at +(t2 + tp)/2 and the grip 2 tp + t2.
    C->OneSided = false;
    Build();
    ExpectNear({Elements()[1]->X, Elements()[1]->Y, Elements()[1]->Z}, {0, 10, -65}, "second plate");
    EXPECT_EQ(static_cast<TDrawBolt*>(OfKind("Bolt")[0])->Grip, 30);
}

TEST_F(RavimokSceneTest, FrontJointTurnsTheElementAndKeepsTheSplicePlatePlaces)
{
    C->JointType = jtFront;
    C->OneSided = false;
    Build();
    auto* Element = Elements()[2];
    // (-t2/2, -(l_s + 100)/2, -(h_p + 200)/2), turned 90 about z: its face meets x = 0.
    ExpectNear({Element->X, Element->Y, Element->Z}, {-5, -85, -165}, "element");
    ExpectNear({Element->AngleX, Element->AngleY, Element->AngleZ}, {0, 0, 90}, "element turn");
    // Kept as the scene has always placed them: beside the element's middle plane.
    ExpectNear({Elements()[0]->X, Elements()[0]->Y, Elements()[0]->Z}, {0, -10, -65}, "first plate");
    ExpectNear({Elements()[1]->X, Elements()[1]->Y, Elements()[1]->Z}, {0, 10, -65}, "second plate");
}

TEST_F(RavimokSceneTest, FrontJointWeldsTakeTheFrontWeldThroat)
{
    C->JointType = jtFront;
    C->OneSided = false;
    C->SpliceWelds->Throat = 8;
    C->FrontWeld->Throat = 5;
    Build();
    ASSERT_EQ(OfKind("Weld").size(), 4u);
    for (TDrawElement* E : OfKind("Weld")) {
        EXPECT_EQ(static_cast<TDrawWeld*>(E)->Throat, 5);
        EXPECT_EQ(static_cast<TDrawWeld*>(E)->Length, 130); // h_p
    }

    // Butt welds: legs a_w, so throat a_w sqrt2/2, one longer, set 0.5 off the plates.
    C->FrontWeld->Kind = 1;
    Build();
    const auto W = OfKind("Weld");
    ASSERT_EQ(W.size(), 4u);
    for (TDrawElement* E : W) {
        EXPECT_NEAR(static_cast<TDrawWeld*>(E)->Throat, 3.5355339, 1e-7); // 5 x 0.70711
        EXPECT_EQ(static_cast<TDrawWeld*>(E)->Length, 131);
    }
    ExpectNear({W[0]->X, W[0]->Y, W[0]->Z}, {0, -4.5, 65.5}, "first butt weld");
    ExpectNear({W[1]->X, W[1]->Y, W[1]->Z}, {0, -15.5, -65.5}, "second butt weld");
    ExpectNear({W[1]->AngleX, W[1]->AngleY, W[1]->AngleZ}, {-90, 90, -90}, "second butt weld turn");
    ExpectNear({W[2]->X, W[2]->Y, W[2]->Z}, {0, 15.5, 65.5}, "third butt weld");
    ExpectNear({W[3]->X, W[3]->Y, W[3]->Z}, {0, 4.5, -65.5}, "fourth butt weld");
}

TEST_F(RavimokSceneTest, WeldedSpliceWeldsRunAlongTheEdgesAndAcrossTheEnd)
{
    C->Fastening = fsWelded;
    C->SpliceWelds->Throat = 4;
    Build();
    const auto W = OfKind("Weld");
    ASSERT_EQ(W.size(), 3u);
    const double Length[] = {70, 70, 130};
    const TVec Place[] = {{0, -5, 65}, {0, -5, -65}, {0, -5, -65}};
    const TVec Turn[] = {{0, 0, 0}, {90, 0, 0}, {0, -90, 0}};
    for (int i = 0; i < 3; ++i) {
        auto* E = static_cast<TDrawWeld*>(W[i]);
        EXPECT_EQ(E->Throat, 4);
        EXPECT_EQ(E->Length, Length[i]);
        ExpectNear({E->X, E->Y, E->Z}, Place[i], "weld " + std::to_string(i));
        ExpectNear({E->AngleX, E->AngleY, E->AngleZ}, Turn[i], "weld turn " + std::to_string(i));
    }
}

TEST_F(RavimokSceneTest, NoRowsAddNoBoltAndNothingWraps)
{
    C->Bolts->Rows = 0; // never read from a file; set here to show the loop does not wrap
    Build();
    EXPECT_TRUE(OfKind("Bolt").empty());
    EXPECT_EQ(Elements().size(), 2u);
}

TEST_F(RavimokSceneTest, NonFiniteSizeRaisesBeforeAnythingIsAdded)
{
    // A size read early and ones read only after the plates and the element.
    const auto Nan = std::numeric_limits<double>::quiet_NaN();
    for (int Case = 0; Case < 3; ++Case) {
        SCOPED_TRACE(Case);
        C = std::make_unique<TRavimokPN90>();
        if (Case == 0) C->Plate->Length = Nan;
        if (Case == 1) C->SpliceLength = Nan;
        if (Case == 2) C->Bolts->Bolt->HeadHeight = Nan;
        NewForm();
        EXPECT_THROW(BuildRavimokModel(*Form, *C), std::invalid_argument);
        EXPECT_EQ(Elements().size(), 0u);
    }
}

} // namespace
