// The beam on the column web against the flange scene of the same joint, and the mended
// flange and welded-beam cases of the web scene.
#include "SceneFixture.h"

using namespace scenetest;
using namespace quorlin;

namespace {

class WebSceneTest : public TSceneFixture
{
protected:
    void SetUp() override
    {
        TSceneFixture::SetUp();
        C->SupportPosition = spColumnWeb;
    }
};

// The same IPE270 joint: the web face x0 = 6.6 / 2 = 3.3, the beam from 23.3; the column
// turned a quarter, its height (270) along y and its width (135) along x.
TEST_F(WebSceneTest, ColumnTurnedAndJointAtTheWebFace)
{
    C->Support->Name = "IPE270";
    BuildWebModel(*Form, *C);
    const std::vector<std::string> Expected{"IRolledWeb", "Text", "IRolledWeb", "Text", "Plate", "Plate",
                                            "Weld", "Weld", "Weld", "Weld", "Bolt", "Bolt"};
    ASSERT_EQ(Kinds(), Expected);
    const auto E = Elements();
    ExpectBox(WorldBox(*E[0], {0, -67.5, -135}, {370, 67.5, 135}), {-67.5, -135, -185}, {67.5, 135, 185},
              "column");
    ExpectNear(Direction(*E[0], {0, 0, 1}), {0, -1, 0}, "column section height");
    ExpectNear({E[2]->X, E[2]->Y, E[2]->Z}, {23.3, 0, 0}, "beam start");
    ExpectBox(WorldBox(*E[4], {0, -5, 0}, {80, 5, 130}), {3.3, -13.3, -65}, {83.3, -3.3, 65}, "plate 1");

    // Label in front of the flange at y = -135, near the bottom, reading +x, up +z.
    auto* Label = static_cast<TDrawText3D*>(E[1]);
    EXPECT_EQ(Label->Text, "IPE270 St3SX");
    ExpectNear({Label->X, Label->Y, Label->Z}, {-64.5, -135.2, -182}, "column label");
    ExpectNear(Direction(*Label, {1, 0, 0}), {1, 0, 0}, "reading");
    ExpectNear(Direction(*Label, {0, 1, 0}), {0, 0, 1}, "up");
    // The beam label as on the flange: 23.3 + 130 - 3.
    ExpectNear({E[3]->X, E[3]->Y, E[3]->Z}, {150.3, -64.5, 135.2}, "beam label");
}

// The column is drawn by the I rule whatever its family (a hollow column keeps its stored
// sizes), and no stiffener is added.
TEST_F(WebSceneTest, AlwaysAnIColumnAndNoStiffeners)
{
    C->ConnectionType = 10;
    C->WebReinforcement = 1;
    C->UpperWebStiffener = true;
    C->LowerWebStiffener = true;
    BuildWebModel(*Form, *C);
    EXPECT_TRUE(OfKind("Stiffener").empty());
    EXPECT_EQ(Form->ElementCount(), 4u + 4u + 8u + 10u);

    C->Support->SetSeries(47);
    NewForm();
    BuildWebModel(*Form, *C);
    EXPECT_EQ(Kind(Elements()[0]), "IRolledWeb");
}

// Angle bolts through the leg and the web: grip Twc + Twa = 6.6 + 10, head on the leg at
// x 13.3, nut at the far web face -3.3.
TEST_F(WebSceneTest, SupportAngleBoltsClampTheWeb)
{
    C->ConnectionType = 1;
    BuildWebModel(*Form, *C);
    const auto Bolts = OfKind("Bolt");
    ASSERT_EQ(Bolts.size(), 6u);
    for (int n = 0; n < 4; ++n)
    {
        SCOPED_TRACE(n);
        auto* B = static_cast<TDrawBolt*>(Bolts[n]);
        EXPECT_DOUBLE_EQ(B->Grip, 16.6);
        const double Y = (n % 2 ? 1 : -1) * (3.3 + 80 - 35);
        ExpectNear(World(*B, {0, 0, -B->HeadHeight}), {13.3, Y, n < 2 ? 30.0 : -30.0}, "head on the leg");
        ExpectNear(World(*B, {0, 0, -(B->HeadHeight + B->Grip)}), {-3.3, Y, n < 2 ? 30.0 : -30.0}, "nut");
    }
    // The beam leg runs from the web face along +x over b = 80.
    ExpectBox(WorldBox(*OfKind("Angle")[0], {0, -80, 0}, {130, 0, 10}), {3.3, -13.3, -65}, {83.3, -3.3, 65},
              "beam leg");
}

// Unequal flanges and welded beams are drawn as on the flange: the bottom flange with its own
// thickness, a welded I by the welded-I member in the profile colours, a welded channel by
// the welded-channel member; the lower cover bolts grip the bottom flange.
TEST_F(WebSceneTest, UnequalFlangesAndWeldedBeamsAsOnTheFlange)
{
    C->ConnectionType = 10;
    C->Support->FlangeThickness2 = 13;
    C->Beam->SetSeries(26);
    C->Beam->Name = "B1";
    C->Beam->FlangeThickness = 12;
    C->Beam->FlangeThickness2 = 16;
    BuildWebModel(*Form, *C);
    auto E = Elements();
    auto* Column = static_cast<TDrawProfile3D*>(E[0]);
    EXPECT_DOUBLE_EQ(Column->TopFlangeThickness, 10.2);
    EXPECT_DOUBLE_EQ(Column->BottomFlangeThickness, 13);
    ASSERT_EQ(Kind(E[2]), "IWelded");
    auto* Beam = static_cast<TDrawProfile3D*>(E[2]);
    EXPECT_DOUBLE_EQ(Beam->TopFlangeThickness, 12);
    EXPECT_DOUBLE_EQ(Beam->BottomFlangeThickness, 16);
    EXPECT_EQ(Beam->FillColor, (TRGB{1, 2, 3}));
    EXPECT_EQ(Beam->BorderColor, (TRGB{4, 5, 6}));

    // Bolts: 2 fin plate, 4 upper cover (grip 12 + 10), 4 lower cover (grip 16 + 10).
    const auto Bolts = OfKind("Bolt");
    ASSERT_EQ(Bolts.size(), 10u);
    for (int n = 2; n < 10; ++n)
        EXPECT_DOUBLE_EQ(static_cast<TDrawBolt*>(Bolts[n])->Grip, n < 6 ? 22 : 26) << n;

    C->Beam->SetSeries(38);
    NewForm();
    BuildWebModel(*Form, *C);
    EXPECT_EQ(Kind(Elements()[2]), "CWelded");
}

// On the web both fillets of the upper cover plate to the column are Hu long (on the flange
// the outer one is Hu + 1); butt welds as on the flange.
TEST_F(WebSceneTest, UpperCoverSupportFilletsBothPlateWide)
{
    C->ConnectionType = 10;
    BuildWebModel(*Form, *C);
    const auto Welds = OfKind("Weld");
    ASSERT_EQ(Welds.size(), 8u);
    for (int n = 4; n < 8; ++n)
    {
        auto* W = static_cast<TDrawWeld*>(Welds[n]);
        EXPECT_DOUBLE_EQ(W->Length, 120) << n;
        EXPECT_DOUBLE_EQ(W->X, 3.3) << n;
    }

    C->UpperCoverSupportWeld->Kind = 1;
    NewForm();
    BuildWebModel(*Form, *C);
    EXPECT_DOUBLE_EQ(static_cast<TDrawWeld*>(OfKind("Weld")[4])->Length, 121);
}

} // namespace
