// The splice scene: the default scene element by element, the variants of plates and joints,
// the weld rotations against the faces they join, the channel flange plates where the
// calculation puts them, and input the scene must survive.
//
// Unless a test says otherwise: the PN-90 defaults, IPE270 both beams (h 270, b 135, tw 6.6,
// tf 10.2, r 15, series 2), three plates 270 x 130 x 10, gap s 10, web plate 70 below the top
// (so z_b = 135 - 130 - 70 = -65, z_t = 65), web bolts 2 x 2 (a1 35, a 60, a2 35, a3 60),
// flange bolts 2 rows x 1 column (a1 35, a 60, a2 70), M10 with k 6.4 and e 17.77; every half
// bolted. So B = (270 - 10)/2 + 50 = 180 and L_h = (270 - 10)/2 = 130.
#include "SceneProbe.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "Mendrit.h"
#include "SpliceScene.h"

using namespace scenetest;

namespace {

class SpliceSceneTest : public TSceneConnectionFixture<TMendritPN90>
{
protected:
    void Build()
    {
        NewForm();
        mendrit::BuildSpliceModel(*Form, *C);
    }
    void Fresh() { C = std::make_unique<TMendritPN90>(); }
    void WeldEverything()
    {
        for (int i = 0; i < 2; ++i)
            C->WebJoint[i] = C->UpperJoint[i] = C->LowerJoint[i] = jtWelded;
    }
    // The probe's UPE200 (series 36, rolled with parallel flanges).
    static void MakeUPE200(TProfile& P)
    {
        P.Family = sfChannel;
        P.Series = 36;
        P.Name = "UPE200";
        P.Height = 200;
        P.WebThickness = 6;
        P.FlangeWidth = P.FlangeWidth2 = 80;
        P.FlangeThickness = P.FlangeThickness2 = 11;
        P.RootRadius = 13;
    }
};

// Bolts' Y in the order they were added.
std::vector<double> BoltYs(const std::vector<TDrawElement*>& Bolts)
{
    std::vector<double> Ys;
    for (const TDrawElement* E : Bolts)
        Ys.push_back(E->Y);
    return Ys;
}

TEST_F(SpliceSceneTest, DefaultSceneElementByElement)
{
    Build();
    ASSERT_EQ(Form->ElementCount(), 30u);
    const std::vector<TDrawElement*> E = Elements();

    // Beams: rolled series 2 has parallel flanges; the left one ends at -s/2, the right starts
    // at s/2.
    for (int i : {0, 1})
    {
        SCOPED_TRACE(i);
        ASSERT_EQ(Kind(E[i]), "IRolledWeb");
        auto* P = static_cast<const TDrawProfile3D*>(E[i]);
        EXPECT_DOUBLE_EQ(P->Height, 270);
        EXPECT_DOUBLE_EQ(P->WebThickness, 6.6);
        EXPECT_DOUBLE_EQ(P->Width, 135);
        EXPECT_DOUBLE_EQ(P->TopFlangeThickness, 10.2);
        EXPECT_DOUBLE_EQ(P->BottomFlangeThickness, 10.2);
        EXPECT_DOUBLE_EQ(P->RootRadius, 15);
        EXPECT_DOUBLE_EQ(P->Length, 180);
    }
    ExpectPlaced(E[0], {-185, 0, 0}, {0, 0, 0}, "left beam");
    ExpectPlaced(E[1], {5, 0, 0}, {0, 0, 0}, "right beam");

    // Web plates on both web faces: y = -(6.6 + 10)/2 and 6.6/2 + 10/2.
    for (int i : {2, 3})
    {
        ASSERT_EQ(Kind(E[i]), "Plate");
        auto* P = static_cast<const TDrawPlate*>(E[i]);
        EXPECT_DOUBLE_EQ(P->Thickness, 270);
        EXPECT_DOUBLE_EQ(P->Length, 130);
        EXPECT_DOUBLE_EQ(P->Width, 10);
    }
    ExpectPlaced(E[2], {-135, -8.3, -65}, {0, 0, 0}, "web plate -Y");
    ExpectPlaced(E[3], {-135, 8.3, -65}, {0, 0, 0}, "web plate +Y");

    // Web bolts, rows first: X = -135 + 35 + j*60, Y = -3.3 - 10 - 6.4, Z = 65 - 35 - i*60,
    // grip 2*10 + 6.6; side 1 mirrored.
    const double WebX[2][2] = {{-100, -40}, {100, 40}};
    int k = 4;
    for (int Side = 0; Side < 2; ++Side)
        for (const double Z : {30.0, -30.0})
            for (int j = 0; j < 2; ++j, ++k)
            {
                const std::string What = "web bolt " + std::to_string(k);
                ASSERT_EQ(Kind(E[k]), "Bolt") << What;
                auto* B = static_cast<const TDrawBolt*>(E[k]);
                EXPECT_DOUBLE_EQ(B->Diameter, 10);
                EXPECT_DOUBLE_EQ(B->HeadHeight, 6.4);
                EXPECT_DOUBLE_EQ(B->HeadSize, 17.77);
                EXPECT_NEAR(B->Grip, 26.6, 1e-12);
                ExpectPlaced(B, {WebX[Side][j], -19.7, Z}, {90, 0, 0}, What);
            }

    // Flange plates: on the top face of the upper flange, under the lower one.
    ASSERT_EQ(Kind(E[12]), "Plate");
    ASSERT_EQ(Kind(E[13]), "Plate");
    ExpectPlaced(E[12], {-135, -65, 140}, {-90, 0, 0}, "upper plate");
    ExpectPlaced(E[13], {-135, -65, -140}, {-90, 0, 0}, "lower plate");
    ExpectBox(WorldBox(*E[12], {0, -5, 0}, {270, 5, 130}), {-135, -65, 135}, {135, 65, 145}, "upper plate");

    // Flange bolts: upper 0, upper 1, lower 0, lower 1; per row the -Y bolt then the +Y one;
    // X = -135 + 35 + i*60; Z = 135 + 10 + 6.4; grip 10.2 + 10.
    k = 14;
    for (const double Z : {151.4, -151.4})
        for (int Side = 0; Side < 2; ++Side)
            for (int i = 0; i < 2; ++i)
                for (const double Y : {-35.0, 35.0})
                {
                    const std::string What = "flange bolt " + std::to_string(k);
                    ASSERT_EQ(Kind(E[k]), "Bolt") << What;
                    EXPECT_NEAR(static_cast<const TDrawBolt*>(E[k])->Grip, 20.2, 1e-12) << What;
                    ExpectPlaced(E[k], {WebX[Side][i], Y, Z}, {Z > 0 ? 0.0 : 180.0, 0, 0}, What);
                    ++k;
                }
    EXPECT_EQ(k, 30);
}

TEST_F(SpliceSceneTest, VariantsOfPlatesAndJoints)
{
    struct TCase
    {
        const char* Name;
        void (*Set)(TMendrit&);
        size_t Beams, Plates, Bolts, Welds;
        double BeamLength;
    };
    const TCase Cases[] = {
        {"no flange plates", [](TMendrit& M) { M.FlangePlates = false; }, 2, 2, 8, 0, 180},
        {"no flange plates, long plates",
         [](TMendrit& M) {
             M.FlangePlates = false;
             M.WebPlate->Length = 300;
             M.UpperPlate->Length = M.LowerPlate->Length = 400;
         },
         2, 2, 8, 0, 195},
        {"long flange plates",
         [](TMendrit& M) {
             M.WebPlate->Length = 300;
             M.UpperPlate->Length = M.LowerPlate->Length = 400;
         },
         2, 4, 24, 0, 245},
        {"one-sided web plate", [](TMendrit& M) { M.OneSidedWebPlate = true; }, 2, 3, 24, 0, 180},
        {"one-sided, left web half welded",
         [](TMendrit& M) {
             M.OneSidedWebPlate = true;
             M.WebJoint[0] = jtWelded;
         },
         2, 3, 20, 3, 180},
        {"two web plates, right web half welded", [](TMendrit& M) { M.WebJoint[1] = jtWelded; }, 2, 4, 20, 6, 180},
        {"flange halves welded, web bolted",
         [](TMendrit& M) {
             for (int i = 0; i < 2; ++i)
                 M.UpperJoint[i] = M.LowerJoint[i] = jtWelded;
         },
         2, 4, 8, 12, 180},
        // A joint byte outside 0/1 adds nothing for its half.
        {"joint bytes 2",
         [](TMendrit& M) {
             M.WebJoint[0] = 2;
             M.UpperJoint[1] = 7;
         },
         2, 4, 16, 0, 180},
        // A group without rows or columns adds no bolts.
        {"empty groups",
         [](TMendrit& M) {
             M.WebBolts[0]->Rows = 0;
             M.LowerBolts[1]->Cols = 0;
         },
         2, 4, 16, 0, 180},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Fresh();
        Case.Set(*C);
        Build();
        EXPECT_EQ(OfKind("IRolledWeb").size(), Case.Beams);
        EXPECT_EQ(OfKind("Plate").size(), Case.Plates);
        EXPECT_EQ(OfKind("Bolt").size(), Case.Bolts);
        EXPECT_EQ(OfKind("Weld").size(), Case.Welds);
        const auto Beams = OfKind("IRolledWeb");
        ASSERT_EQ(Beams.size(), 2u);
        EXPECT_DOUBLE_EQ(static_cast<const TDrawProfile3D*>(Beams[0])->Length, Case.BeamLength);
        EXPECT_DOUBLE_EQ(Beams[0]->X, -Case.BeamLength - 5);
        EXPECT_DOUBLE_EQ(mendrit::SpliceBeamLength(*C), Case.BeamLength);
    }
}

TEST_F(SpliceSceneTest, OneSidedWebPlateGripsOnePlateAndTheWeb)
{
    C->OneSidedWebPlate = true;
    C->FlangePlates = false;
    Build();
    const auto Plates = OfKind("Plate");
    ASSERT_EQ(Plates.size(), 1u);
    EXPECT_DOUBLE_EQ(Plates[0]->Y, -8.3);
    for (const TDrawElement* B : OfKind("Bolt"))
    {
        EXPECT_NEAR(static_cast<const TDrawBolt*>(B)->Grip, 16.6, 1e-12);
        EXPECT_NEAR(B->Y, -19.7, 1e-12); // the head still on the -Y plate
    }
}

TEST_F(SpliceSceneTest, WeldLengthsOfAWeldedWebHalfWithTwoPlates)
{
    C->WebJoint[0] = C->WebJoint[1] = jtWelded;
    C->FlangePlates = false;
    Build();
    const auto Welds = OfKind("Weld");
    ASSERT_EQ(Welds.size(), 12u);
    const double Lengths[6] = {130, 130, 130, 130, 130, 130}; // L_h, L_h, H_w on each plate
    for (size_t i = 0; i < Welds.size(); ++i)
    {
        auto* W = static_cast<const TDrawWeld*>(Welds[i]);
        EXPECT_DOUBLE_EQ(W->Length, Lengths[i % 6]) << i;
        EXPECT_DOUBLE_EQ(W->Throat, 5) << i;
    }

    // A plate of another height tells the end weld from the edge welds: 150 high, 300 long.
    C->WebPlate->Height = 150;
    C->WebPlate->Length = 300;
    C->WebWelds[1]->Throat = 4;
    Build();
    const auto Other = OfKind("Weld");
    ASSERT_EQ(Other.size(), 12u);
    const double Expected[6] = {145, 145, 150, 145, 145, 150};
    for (size_t i = 0; i < Other.size(); ++i)
    {
        auto* W = static_cast<const TDrawWeld*>(Other[i]);
        EXPECT_DOUBLE_EQ(W->Length, Expected[i % 6]) << i;
        EXPECT_DOUBLE_EQ(W->Throat, i < 6 ? 5 : 4) << i;
    }
}

// Beams of different sections: the right beam keeps its own section about Z = 0; plates, web
// bolt heads and flange-plate levels stay on the left beam; the right half's flange bolts grip
// the right beam's flanges.
TEST_F(SpliceSceneTest, DifferentBeamsKeepThePlatesOnTheLeftBeam)
{
    TProfile& L = *C->Beams[0];
    L.Name = "IPE300";
    L.Height = 300;
    L.WebThickness = 7.1;
    L.FlangeWidth = L.FlangeWidth2 = 150;
    L.FlangeThickness = L.FlangeThickness2 = 10.7;
    C->Beams[1]->FlangeThickness2 = 12; // the right beam's lower flange alone differs
    Build();
    const auto E = Elements();
    ASSERT_EQ(E.size(), 30u);
    EXPECT_DOUBLE_EQ(static_cast<const TDrawProfile3D*>(E[0])->Height, 300);
    EXPECT_DOUBLE_EQ(static_cast<const TDrawProfile3D*>(E[1])->Height, 270);
    ExpectPlaced(E[1], {5, 0, 0}, {0, 0, 0}, "right beam");
    // z_b = 150 - 130 - 70 = -50 on the left beam's height; plates on its web (7.1).
    ExpectPlaced(E[2], {-135, -8.55, -50}, {0, 0, 0}, "web plate -Y");
    ExpectPlaced(E[3], {-135, 8.55, -50}, {0, 0, 0}, "web plate +Y");
    for (int k = 4; k < 12; ++k)
    {
        EXPECT_NEAR(E[k]->Y, -3.55 - 10 - 6.4, 1e-12) << k;
        EXPECT_NEAR(static_cast<const TDrawBolt*>(E[k])->Grip, 27.1, 1e-12) << k;
    }
    EXPECT_DOUBLE_EQ(E[12]->Z, 155);
    EXPECT_DOUBLE_EQ(E[13]->Z, -155);
    // Grips: upper 0 10.7 + 10, upper 1 10.2 + 10, lower 0 10.7 + 10, lower 1 12 + 10.
    const double Grips[4] = {20.7, 20.2, 20.7, 22};
    for (int k = 14; k < 30; ++k)
    {
        const int Half = (k - 14) / 4;
        EXPECT_NEAR(static_cast<const TDrawBolt*>(E[k])->Grip, Grips[Half], 1e-12) << k;
        EXPECT_NEAR(std::abs(E[k]->Z), 150 + 10 + 6.4, 1e-12) << k;
    }
}

// Every weld's legs, its local +z and -y, turned by its rotation: each lies in the face of
// one of the parts it joins and points away from the other. Hand-derived per weld from the
// faces: the web faces at Y = -/+3.3, the web plates' edges at Z = -/+65 and their ends at
// X = -/+135, the flange faces at Z = -/+135, the flange plates' edges at Y = -/+65 and their
// ends at X = -/+135.
TEST_F(SpliceSceneTest, EveryWeldPutsItsLegsOnTheFacesItJoins)
{
    struct TRow
    {
        TVec Start, Run, LegA, LegB;
    };
    const TVec Xp{1, 0, 0}, Xm{-1, 0, 0}, Yp{0, 1, 0}, Ym{0, -1, 0}, Zp{0, 0, 1}, Zm{0, 0, -1};
    const std::vector<TRow> Web = {
        // side 0, -Y plate: top edge, bottom edge, left end
        {{-135, -3.3, 65}, Xp, Zp, Ym},
        {{-135, -3.3, -65}, Xp, Zm, Ym},
        {{-135, -3.3, -65}, Zp, Xm, Ym},
        // side 0, +Y plate
        {{-135, 3.3, 65}, Xp, Zp, Yp},
        {{-135, 3.3, -65}, Xp, Zm, Yp},
        {{-135, 3.3, -65}, Zp, Xm, Yp},
        // side 1, -Y plate: top edge, bottom edge, right end downwards
        {{5, -3.3, 65}, Xp, Zp, Ym},
        {{5, -3.3, -65}, Xp, Zm, Ym},
        {{135, -3.3, 65}, Zm, Xp, Ym},
        // side 1, +Y plate
        {{5, 3.3, 65}, Xp, Zp, Yp},
        {{5, 3.3, -65}, Xp, Zm, Yp},
        {{135, 3.3, -65}, Zp, Xp, Yp},
    };
    const std::vector<TRow> Flange = {
        // upper 0: edge Y -65, edge Y +65, left end from +65 across
        {{-135, -65, 135}, Xp, Zp, Ym},
        {{-135, 65, 135}, Xp, Zp, Yp},
        {{-135, 65, 135}, Ym, Zp, Xm},
        // upper 1
        {{5, -65, 135}, Xp, Zp, Ym},
        {{5, 65, 135}, Xp, Zp, Yp},
        {{135, -65, 135}, Yp, Zp, Xp},
        // lower 0
        {{-135, -65, -135}, Xp, Zm, Ym},
        {{-135, 65, -135}, Xp, Zm, Yp},
        {{-135, 65, -135}, Ym, Zm, Xm},
        // lower 1
        {{5, -65, -135}, Xp, Zm, Ym},
        {{5, 65, -135}, Xp, Zm, Yp},
        {{135, -65, -135}, Yp, Zm, Xp},
    };
    auto Check = [](const std::vector<TDrawElement*>& Welds, const std::vector<const TRow*>& Rows) {
        ASSERT_EQ(Welds.size(), Rows.size());
        for (size_t i = 0; i < Rows.size(); ++i)
        {
            SCOPED_TRACE("weld " + std::to_string(i));
            const TDrawElement& W = *Welds[i];
            ExpectNear(World(W, {0, 0, 0}), Rows[i]->Start, "start");
            ExpectNear(Direction(W, {1, 0, 0}), Rows[i]->Run, "run");
            const TVec A = Direction(W, {0, 0, 1}), B = Direction(W, {0, -1, 0});
            auto Same = [](const TVec& U, const TVec& V) {
                return std::abs(U[0] - V[0]) + std::abs(U[1] - V[1]) + std::abs(U[2] - V[2]) < 1e-9;
            };
            EXPECT_TRUE((Same(A, Rows[i]->LegA) && Same(B, Rows[i]->LegB)) ||
                        (Same(A, Rows[i]->LegB) && Same(B, Rows[i]->LegA)))
                << "legs (" << A[0] << ", " << A[1] << ", " << A[2] << ") and (" << B[0] << ", " << B[1] << ", "
                << B[2] << ")";
        }
    };

    WeldEverything();
    Build();
    std::vector<const TRow*> Rows;
    for (const TRow& R : Web)
        Rows.push_back(&R);
    for (const TRow& R : Flange)
        Rows.push_back(&R);
    Check(OfKind("Weld"), Rows);

    // One web plate: the three -Y rows of each side only.
    C->OneSidedWebPlate = true;
    Build();
    Rows.clear();
    for (int i : {0, 1, 2, 6, 7, 8})
        Rows.push_back(&Web[i]);
    for (const TRow& R : Flange)
        Rows.push_back(&R);
    Check(OfKind("Weld"), Rows);
}

// A channel splice: the flange plates and their bolts lie where the calculation and the
// drawings put them, measured from the flange tips at tw0/2 - b0 = 3 - 80 = -77 by the plate's
// offset: a plate 60 wide with offset 5 spans Y -72 ... -12, its bolts one line per column at
// -72 + a2 + j*a3.
TEST_F(SpliceSceneTest, ChannelFlangePlatesFollowTheCalculation)
{
    MakeUPE200(*C->Beams[0]);
    MakeUPE200(*C->Beams[1]);
    for (TPlate* P : {C->UpperPlate.get(), C->LowerPlate.get()})
        P->Height = 60;
    C->UpperPlateOffset = 5;
    C->LowerPlateOffset = 8;
    for (int i = 0; i < 2; ++i)
    {
        C->UpperBolts[i]->EdgeDistance = 30;
        C->LowerBolts[i]->EdgeDistance = 30;
        C->LowerBolts[i]->SetCols(2);
        C->LowerBolts[i]->ColumnSpacing = 20;
    }
    Build();
    const auto E = Elements();
    // 2 beams, 2 web plates, 8 web bolts, 2 flange plates, upper 2 + 2, lower 4 + 4.
    ASSERT_EQ(E.size(), 26u);
    ASSERT_EQ(Kind(E[0]), "CRolledWeb");
    ExpectPlaced(E[0], {-185, 3, 0}, {0, 0, 0}, "left channel");
    ExpectPlaced(E[1], {5, 3, 0}, {0, 0, 0}, "right channel");
    ExpectBox(WorldBox(*E[12], {0, -5, 0}, {270, 5, 60}), {-135, -72, 100}, {135, -12, 110}, "upper plate");
    ExpectBox(WorldBox(*E[13], {0, -5, 0}, {270, 5, 60}), {-135, -69, -110}, {135, -9, -100}, "lower plate");
    const std::vector<TDrawElement*> Upper(E.begin() + 14, E.begin() + 18), Lower(E.begin() + 18, E.end());
    EXPECT_EQ(BoltYs(Upper), std::vector<double>(4, -42.0));
    EXPECT_EQ(BoltYs(Lower), (std::vector<double>{-39, -19, -39, -19, -39, -19, -39, -19}));
    EXPECT_DOUBLE_EQ(Upper[0]->X, -100);
    EXPECT_DOUBLE_EQ(Upper[2]->X, 100);
    for (const TDrawElement* B : Upper)
        EXPECT_NEAR(static_cast<const TDrawBolt*>(B)->Grip, 21, 1e-12);

    // Two columns on the upper plate too: -42 and -22.
    for (int i = 0; i < 2; ++i)
    {
        C->UpperBolts[i]->SetCols(2);
        C->UpperBolts[i]->ColumnSpacing = 20;
    }
    Build();
    const auto Two = OfKind("Bolt");
    ASSERT_EQ(Two.size(), 8u + 8 + 8);
    EXPECT_EQ(BoltYs({Two.begin() + 8, Two.begin() + 12}), (std::vector<double>{-42, -22, -42, -22}));

    // Welded flange halves run along the plate's edges at -72 and -12 (lower -69 and -9).
    for (int i = 0; i < 2; ++i)
        C->UpperJoint[i] = C->LowerJoint[i] = jtWelded;
    Build();
    const auto Welds = OfKind("Weld");
    ASSERT_EQ(Welds.size(), 12u);
    const double Ys[12] = {-72, -12, -12, -72, -12, -72, -69, -9, -9, -69, -9, -69};
    for (size_t i = 0; i < Welds.size(); ++i)
        EXPECT_DOUBLE_EQ(Welds[i]->Y, Ys[i]) << i;
}

// Each half's bolt pattern follows its own beam on the plate that follows the left beam: a
// channel left beam with an I on the right puts the right half's bolts two per column either
// side of the plate's centre line; an I left beam with a channel on the right puts them in one
// line from the plate's lower edge.
TEST_F(SpliceSceneTest, EachHalfsPatternFollowsItsOwnBeam)
{
    MakeUPE200(*C->Beams[0]);
    C->UpperPlate->Height = C->LowerPlate->Height = 60;
    C->UpperPlateOffset = C->LowerPlateOffset = 5;
    for (int i = 0; i < 2; ++i)
        C->UpperBolts[i]->EdgeDistance = C->LowerBolts[i]->EdgeDistance = 30;
    Build();
    auto Bolts = OfKind("Bolt");
    ASSERT_EQ(Bolts.size(), 8u + 2 + 4 + 2 + 4);
    // Upper 0 (channel): -42 twice; upper 1 (I) about the centre -42: -57 and -27 per row.
    EXPECT_EQ(BoltYs({Bolts.begin() + 8, Bolts.begin() + 14}), (std::vector<double>{-42, -42, -57, -27, -57, -27}));

    // Fresh defaults: the plates 130 wide, offsets 0, a2 70.
    Fresh();
    MakeUPE200(*C->Beams[1]);
    Build();
    Bolts = OfKind("Bolt");
    ASSERT_EQ(Bolts.size(), 8u + 4 + 2 + 4 + 2);
    // The plate is centred on the I's web (-65 ... 65); the channel half from its lower edge.
    EXPECT_EQ(BoltYs({Bolts.begin() + 8, Bolts.begin() + 14}), (std::vector<double>{-35, 35, -35, 35, 5, 5}));
    EXPECT_DOUBLE_EQ(Elements()[1]->Y, 3.3); // the right channel placed on the left beam's web
}

// Sections by family and series: tapered rolled series, other rolled series, welded; any
// other family gets no member, and a left beam of another family no flange plates.
TEST_F(SpliceSceneTest, SectionsByFamilyAndSeries)
{
    struct TCase
    {
        uint8_t Family, Series;
        const char* Kind;
    };
    const TCase Cases[] = {
        {sfIH, 0, "IRolled"},  {sfIH, 1, "IRolled"},      {sfIH, 8, "IRolledWeb"}, {sfIH, 9, "IWelded"},
        {sfChannel, 33, "CRolled"}, {sfChannel, 36, "CRolledWeb"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Kind);
        Fresh();
        for (int i = 0; i < 2; ++i)
        {
            C->Beams[i]->Family = Case.Family;
            C->Beams[i]->Series = Case.Series;
        }
        Build();
        EXPECT_EQ(Kind(Elements()[0]), Case.Kind);
        EXPECT_EQ(Kind(Elements()[1]), Case.Kind);
    }

    Fresh();
    C->Beams[0]->Family = sfT;
    Build();
    // No left member, the right I, both web plates and their bolts, no flange plates.
    EXPECT_EQ(Kinds().front(), "IRolledWeb");
    EXPECT_EQ(OfKind("IRolledWeb").size(), 1u);
    EXPECT_EQ(OfKind("Plate").size(), 2u);
    EXPECT_EQ(OfKind("Bolt").size(), 8u);

    Fresh();
    C->Beams[1]->Family = sfT;
    Build();
    EXPECT_EQ(OfKind("IRolledWeb").size(), 1u);
    EXPECT_EQ(Form->ElementCount(), 29u);
}

// Zero and negative sizes pass as they are: degenerate elements, every position finite; the
// splice is read only.
TEST_F(SpliceSceneTest, DegenerateSizesStayFiniteAndTheSpliceUnchanged)
{
    for (const double V : {0.0, -20.0})
    {
        SCOPED_TRACE(V);
        Fresh();
        C->Gap = V;
        C->WebPlate->Length = V;
        C->WebPlate->Height = V;
        C->UpperPlate->Thickness = V;
        C->LowerPlate->Height = V;
        C->Beams[0]->Height = V;
        C->Beams[1]->WebThickness = V;
        C->WebBolts[0]->RowSpacing = V;
        C->UpperWelds[1]->Throat = V;
        C->UpperJoint[1] = jtWelded;
        TMemoryStream Before;
        C->WriteTo(Before);
        ASSERT_NO_THROW(Build());
        for (const TDrawElement* E : Elements())
        {
            EXPECT_TRUE(std::isfinite(E->X) && std::isfinite(E->Y) && std::isfinite(E->Z)) << Kind(E);
            EXPECT_TRUE(std::isfinite(World(*E, {1, 1, 1})[2])) << Kind(E);
        }
        TMemoryStream After;
        C->WriteTo(After);
        EXPECT_EQ(Before.Bytes(), After.Bytes());
    }
}

} // namespace
