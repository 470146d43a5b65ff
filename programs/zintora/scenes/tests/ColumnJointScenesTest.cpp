// The column-flange and column-web scenes of the beam-plate connection: the element lists of
// a worked joint, hand computed from the scene's frame (contact face x0, beam top h_b/2), the
// weld limits, the other section families, and the mended cases.
//
// The worked joint: IPE270 column (h 270, tw 6.6, b 135, tf 10.2, r 15) and IPE270 beam,
// plate 100 long and 10 thick, Ep1 = Ep2 = 30 (so h_p = 270 - 60 = 210), 2 rows of M10
// (k 6.4, e 17.77) with w1 60, a1 35, a 140. On the flange x0 = 135, the beam starts at
// x0 + t_p = 145, the column piece is h_b + 100 = 370 long and the plate's top edge lies at
// z = 135 - 30 = 105.
#include <cmath>
#include <stdexcept>

#include "ColumnJointScenes.h"
#include "SceneProbe.h"
#include "SectionLabel3D.h"
#include "Stream.h"

using namespace scenetest;

namespace {

void SetIPE270(TProfile& P)
{
    P.SetSeries(2);
    P.SetHeight(270);
    P.SetWebThickness(6.6);
    P.SetFlangeWidth(135);
    P.SetFlangeThickness(10.2);
    P.SetRootRadius(15);
    P.Name = "IPE270";
}

class ColumnJointScene : public TSceneConnectionFixture<TLumavetColumnPN90>
{
protected:
    void SetUp() override
    {
        TSceneConnectionFixture::SetUp();
        SetIPE270(*C->MainProfile);
        SetIPE270(*C->BeamProfile);
        C->Plate->SetPlateThickness(10);
        C->Bolts->RowSpacing = 140;
        C->SupportPosition = ctColumnFlange;
    }
    void Build(uint8_t Type = ctColumnFlange)
    {
        NewForm();
        C->UpdateGeometry();
        if (Type == ctColumnFlange)
            zintora::BuildZintoraFlangeModel(*Form, *C);
        else
            zintora::BuildZintoraWebModel(*Form, *C);
    }
    std::vector<TDrawWeld*> Welds() const
    {
        std::vector<TDrawWeld*> List;
        for (TDrawElement* E : OfKind("Weld"))
            List.push_back(static_cast<TDrawWeld*>(E));
        return List;
    }
    // The world box of a member of the given length, height and width (its local x along the
    // length, the section centred on it).
    static TBox MemberBox(const TDrawElement& E, double Length, double H, double B)
    {
        return WorldBox(E, {0, -B / 2, -H / 2}, {Length, B / 2, H / 2});
    }
};

} // namespace

TEST_F(ColumnJointScene, FlangeJointElementsInOrder)
{
    Build();
    ASSERT_EQ(Kinds(), (std::vector<std::string>{"IRolledWeb", "Text", "IRolledWeb", "Text", "Plate", "Weld", "Weld",
                                                 "Bolt", "Bolt", "Bolt", "Bolt"}));
    const auto E = Elements();
    const auto* Column = static_cast<const TDrawProfile3D*>(E[0]);
    ExpectNear({Column->Height, Column->WebThickness, Column->Width}, {270, 6.6, 135}, "column h, tw, b");
    EXPECT_NEAR(Column->Length, 370, 1e-9);
    ExpectPlaced(E[0], {0, 0, 185}, {0, 90, 0}, "column");
    // Its depth along x: the flange faces at x = +-135, the piece from z = -185 to 185.
    ExpectBox(MemberBox(*E[0], 370, 270, 135), {-135, -67.5, -185}, {135, 67.5, 185}, "column box");

    const std::string Label = "IPE270 " + C->MainProfile->Material->GradeName;
    EXPECT_EQ(static_cast<const TDrawText3D*>(E[1])->Text, Label);
    ExpectPlaced(E[1], {135.2, -64.5, -182}, {0, 90, 90}, "column label");

    EXPECT_NEAR(static_cast<const TDrawProfile3D*>(E[2])->Length, 100, 1e-9);
    ExpectPlaced(E[2], {145, 0, 0}, {0, 0, 0}, "beam");
    ExpectBox(MemberBox(*E[2], 100, 270, 135), {145, -67.5, -135}, {245, 67.5, 135}, "beam stub");
    EXPECT_EQ(static_cast<const TDrawText3D*>(E[3])->Text, "IPE270 " + C->BeamProfile->Material->GradeName);
    ExpectPlaced(E[3], {242, -64.5, 135.2}, {0, 0, 90}, "beam label");

    const auto* Plate = static_cast<const TDrawPlate*>(E[4]);
    ExpectNear({Plate->Thickness, Plate->Length, Plate->Width}, {100, 210, 10}, "plate l_p, h_p, t_p");
    ExpectPlaced(E[4], {140, -50, -105}, {0, 0, 90}, "plate");
    ExpectBox(WorldBox(*E[4], {0, -5, 0}, {100, 5, 210}), {135, -50, -105}, {145, 50, 105}, "plate box");

    // Both web welds 210 long between z = 105 and -105, on the plate's outer face.
    ExpectWeld(E[5], C->ShearWelds->Aw, 210, {145, -3.3, 105}, {0, 90, 0}, "web weld -y");
    ExpectWeld(E[6], C->ShearWelds->Aw, 210, {145, 3.3, -105}, {-90, 90, -90}, "web weld +y");
    ExpectNear(World(*E[5], {210, 0, 0}), {145, -3.3, -105}, "web weld -y end");
    ExpectNear(World(*E[6], {210, 0, 0}), {145, 3.3, 105}, "web weld +y end");

    // Rows at z = 105 - 35 = 70 and 70 - 140 = -70, +w1/2 first; heads at 145 + k, the grip
    // the column flange and the plate.
    const double Z[] = {70, 70, -70, -70}, Y[] = {30, -30, 30, -30};
    for (int i = 0; i < 4; ++i) {
        const auto* B = static_cast<const TDrawBolt*>(E[7 + i]);
        ExpectNear({B->Diameter, B->HeadHeight, B->HeadSize}, {10, 6.4, 17.77}, "bolt size");
        EXPECT_NEAR(B->Grip, 10.2 + 10, 1e-9);
        ExpectPlaced(B, {151.4, Y[i], Z[i]}, {0, 90, 0}, "bolt " + std::to_string(i));
    }
}

// The web joint on an HEB300 column (h 300, b 300, tw 11, tf 19, r 27): x0 = 5.5, the stub
// (300 - 11)/2 - 10 + 100 = 234.5 long from 15.5 to 250 = b_c/2 + 100.
TEST_F(ColumnJointScene, WebJointOnAnHEB300)
{
    TProfile& H = *C->MainProfile;
    H.SetSeries(8);
    H.SetHeight(300);
    H.SetWebThickness(11);
    H.SetFlangeWidth(300);
    H.SetFlangeThickness(19);
    H.SetRootRadius(27);
    H.Name = "HEB300";
    for (const double Tp : {10.0, 25.0}) {
        SCOPED_TRACE(Tp);
        C->Plate->SetPlateThickness(Tp);
        Build(ctColumnWeb);
        ASSERT_EQ(Kinds(), (std::vector<std::string>{"IRolledWeb", "Text", "IRolledWeb", "Text", "Plate", "Weld",
                                                     "Weld", "Bolt", "Bolt", "Bolt", "Bolt"}));
        const auto E = Elements();
        ExpectPlaced(E[0], {0, 0, -185}, {90, 0, 90}, "column");
        // Its depth along y, the web in the plane x = 0.
        ExpectBox(MemberBox(*E[0], 370, 300, 300), {-150, -150, -185}, {150, 150, 185}, "column box");
        EXPECT_NEAR(Direction(*E[0], {0, 0, 1})[1], -1, 1e-9);
        ExpectPlaced(E[1], {-147, -150.2, -182}, {90, 0, 0}, "column label");
        const double L = (300 - 11) / 2.0 - Tp + 100;
        EXPECT_NEAR(static_cast<const TDrawProfile3D*>(E[2])->Length, L, 1e-9);
        ExpectPlaced(E[2], {5.5 + Tp, 0, 0}, {0, 0, 0}, "beam");
        // The beam ends 100 beyond the flange tips whatever the plate.
        EXPECT_NEAR(World(*E[2], {L, 0, 0})[0], 250, 1e-9);
        ExpectPlaced(E[4], {5.5 + Tp / 2, -50, -105}, {0, 0, 90}, "plate");
        const auto* B = static_cast<const TDrawBolt*>(E[7]);
        EXPECT_NEAR(B->Grip, 11 + Tp, 1e-9);
        ExpectPlaced(B, {5.5 + Tp + 6.4, 30, 70}, {0, 90, 0}, "bolt 0");
    }
}

// The web welds from below the flange-and-root zone or the plate edge, whichever is lower.
TEST_F(ColumnJointScene, WebWeldLimits)
{
    struct TCase
    {
        double Ep1, Ep2, Top, Length;
    };
    // tf + r = 25.2: Ep1 = 20 starts at 135 - 25.2 = 109.8, 270 - 25.2 - 30 = 214.8 long.
    for (const TCase Case : {TCase{20, 30, 109.8, 214.8}, TCase{30, 30, 105, 210}, TCase{30, 10, 105, 214.8}}) {
        SCOPED_TRACE(Case.Ep1);
        C->Ep1 = Case.Ep1;
        C->Ep2 = Case.Ep2;
        Build();
        const auto W = Welds();
        ASSERT_EQ(W.size(), 2u);
        ExpectWeld(W[0], 5, Case.Length, {145, -3.3, Case.Top}, {0, 90, 0}, "web -y");
        ExpectWeld(W[1], 5, Case.Length, {145, 3.3, Case.Top - Case.Length}, {-90, 90, -90}, "web +y");
    }
}

// The flange welds: a pair under each flange the plate reaches, over the plate's or the
// flange's width less the web and the root radii; none of no length; none under a tee's foot.
TEST_F(ColumnJointScene, FlangeWeldVariants)
{
    struct TCase
    {
        const char* Name;
        double Ep1, Ep2, PlateLength;
        bool Tee;
        size_t Upper, Lower;
        double Lf;
    };
    const TCase Cases[] = {
        {"plate below both flanges", 30, 30, 100, false, 0, 0, 0},
        {"plate reaches both flanges", 5, 5, 100, false, 2, 2, (100 - 6.6) / 2 - 15},
        {"plate wider than the flange", 5, 5, 150, false, 2, 2, (135 - 6.6) / 2 - 15},
        {"only the upper flange", 5, 30, 100, false, 2, 0, (100 - 6.6) / 2 - 15},
        // (30 - 6.6)/2 - 15 = -3.3: nothing to draw.
        {"plate narrower than web and radii", 5, 5, 30, false, 0, 0, 0},
        {"a tee beam", 5, 5, 100, true, 2, 0, (100 - 6.6) / 2 - 15},
        // As the calculation counts them: an offset equal to the flange thickness welds none.
        {"offset equal to the flange", 10.2, 10.2, 100, false, 0, 0, 0},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        C->ShearWelds->FlangeWelds = true;
        C->ShearWelds->Af = 4;
        C->Ep1 = Case.Ep1;
        C->Ep2 = Case.Ep2;
        C->Plate->SetPlateLength(Case.PlateLength);
        if (Case.Tee) C->BeamProfile->Family = sfT;
        Build();
        const auto W = Welds();
        ASSERT_EQ(W.size(), 2 + Case.Upper + Case.Lower);
        const double Lf = Case.Lf;
        for (size_t i = 0; i < Case.Upper; ++i)
            ExpectWeld(W[2 + i], 4, Lf, {145, i == 0 ? -Lf - 3.3 - 15 : 3.3 + 15, 135 - 10.2}, {0, 90, 90}, "upper");
        for (size_t i = 0; i < Case.Lower; ++i)
            ExpectWeld(W[2 + Case.Upper + i], 4, Lf, {145, i == 0 ? -Lf - 3.3 - 15 : 3.3 + 15, -135 + 10.2},
                       {0, 0, 90}, "lower");
        // Each upper weld spans its half of the plate or flange, from y = -m/2 to the root.
        if (Case.Upper) {
            EXPECT_NEAR(W[2]->Y, -std::min(Case.PlateLength, 135.0) / 2, 1e-9);
        }
        // The calculation counts the same flange welds.
        TResultsShearWelds Areas;
        C->ShearWeldAreas(Areas);
        EXPECT_EQ(Areas.Awfu > 0, Case.Upper > 0);
        EXPECT_EQ(Areas.Awfl > 0, Case.Lower > 0);
    }
}

// Mend: a plate too short for the web welds drew them inside out; they are left out.
TEST_F(ColumnJointScene, NoWebWeldsWithoutLength)
{
    C->Ep1 = C->Ep2 = 135; // h_p = 0, L_w = 270 - 270
    Build();
    EXPECT_TRUE(Welds().empty());
    EXPECT_EQ(Kinds().size(), 9u);
}

TEST_F(ColumnJointScene, BeamFamiliesAndTheCatalogueRule)
{
    struct TCase
    {
        const char* Name;
        uint8_t Series, Family;
        std::string Beam; // "" for none
        TVec Position, Rotation;
    };
    const TCase Cases[] = {
        {"tapered I", 0, sfIH, "IRolled", {145, 0, 0}, {0, 0, 0}},
        {"welded I", 26, sfIH, "IWelded", {145, 0, 0}, {0, 0, 0}},
        {"tapered tee", 53, sfT, "TRolled", {145, 0, 135}, {-180, 0, 0}},
        {"rolled tee", 61, sfT, "TRolledWeb", {145, 0, 135}, {-180, 0, 0}},
        {"welded tee", 72, sfT, "TWelded", {145, 0, 135}, {-180, 0, 0}},
        {"channel", 33, sfChannel, "", {}, {}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TProfile& B = *C->BeamProfile;
        B.SetSeries(Case.Series);
        ASSERT_EQ(B.Family, Case.Family);
        B.SetToeRadius(7.5);
        Build();
        const auto E = Elements();
        if (Case.Beam.empty()) {
            // No beam, the rest of the joint all the same.
            EXPECT_EQ(Kinds(), (std::vector<std::string>{"IRolledWeb", "Text", "Text", "Plate", "Weld", "Weld", "Bolt",
                                                         "Bolt", "Bolt", "Bolt"}));
            continue;
        }
        ASSERT_EQ(Kind(E[2]), Case.Beam);
        ExpectPlaced(E[2], Case.Position, Case.Rotation, "beam");
        const auto* P = static_cast<const TDrawProfile3D*>(E[2]);
        EXPECT_NEAR(P->Height, 270, 1e-9);
        EXPECT_NEAR(P->Length, 100, 1e-9);
        if (Case.Family == sfT) {
            // Turned over: the flange at the top, the tee spanning z from -135 to 135.
            EXPECT_NEAR(Direction(*E[2], {0, 0, 1})[2], -1, 1e-9);
        }
    }
}

// A column of any family is drawn as an I of its dimensions, by the catalogue rule.
TEST_F(ColumnJointScene, ColumnAlwaysAnI)
{
    struct TCase
    {
        uint8_t Series;
        std::string Kind;
    };
    for (const TCase& Case : {TCase{47, "IRolledWeb"}, TCase{49, "IWelded"}, TCase{0, "IRolled"}, TCase{51, "IRolledWeb"}}) {
        SCOPED_TRACE(int(Case.Series));
        C->MainProfile->SetSeries(Case.Series);
        for (const uint8_t Type : {ctColumnFlange, ctColumnWeb}) {
            Build(Type);
            ASSERT_EQ(Kind(Elements()[0]), Case.Kind);
            const auto* P = static_cast<const TDrawProfile3D*>(Elements()[0]);
            ExpectNear({P->Height, P->WebThickness, P->Width}, {270, 6.6, 135}, "column h, tw, b");
        }
    }
}

// Mend: the row count ran on an unsigned n - 1, which wraps at 0; no rows, no bolts.
TEST_F(ColumnJointScene, NoRowsNoBolts)
{
    C->Bolts->Rows = 0;
    for (const uint8_t Type : {ctColumnFlange, ctColumnWeb}) {
        Build(Type);
        EXPECT_TRUE(OfKind("Bolt").empty());
        EXPECT_EQ(Kinds().size(), 7u);
    }
    C->Bolts->Rows = 3;
    Build();
    ASSERT_EQ(OfKind("Bolt").size(), 6u);
    EXPECT_NEAR(OfKind("Bolt")[5]->Z, 70 - 2 * 140, 1e-9);
}

TEST_F(ColumnJointScene, TheConnectionTypeChoosesTheScene)
{
    for (const uint8_t Type : {ctGirderWeb, ctColumnFlange, ctColumnWeb, uint8_t(3)}) {
        SCOPED_TRACE(int(Type));
        NewForm();
        C->SupportPosition = Type;
        C->UpdateGeometry();
        const bool Built = zintora::BuildZintoraModel(*Form, *C);
        EXPECT_EQ(Built, Type == ctColumnFlange || Type == ctColumnWeb);
        if (!Built) {
            EXPECT_EQ(Form->ElementCount(), 0u);
            continue;
        }
        // The contact face: the flange's outer face or the web face.
        EXPECT_NEAR(OfKind("Plate")[0]->X, (Type == ctColumnFlange ? 135 : 3.3) + 5, 1e-9);
    }
}

TEST_F(ColumnJointScene, TheConnectionIsLeftAsItWas)
{
    C->ShearWelds->FlangeWelds = true;
    C->Ep1 = 5;
    C->UpdateGeometry();
    auto Bytes = [&] {
        TMemoryStream S;
        C->Archive(1, S);
        return S.Bytes();
    };
    const std::vector<uint8_t> Before = Bytes();
    for (const uint8_t Type : {ctColumnFlange, ctColumnWeb}) {
        NewForm();
        C->SupportPosition = Type;
        const std::vector<uint8_t> Typed = Bytes();
        zintora::BuildZintoraModel(*Form, *C);
        EXPECT_EQ(Bytes(), Typed);
    }
    C->SupportPosition = ctColumnFlange;
    EXPECT_EQ(Bytes(), Before);
}

// A size that is not a number goes out of the adder, which adds nothing.
TEST_F(ColumnJointScene, NonFiniteSizeAddsNothing)
{
    C->MainProfile->Height = std::nan("");
    NewForm();
    C->UpdateGeometry();
    EXPECT_THROW(zintora::BuildZintoraFlangeModel(*Form, *C), std::invalid_argument);
    EXPECT_EQ(Form->ElementCount(), 0u);
}
