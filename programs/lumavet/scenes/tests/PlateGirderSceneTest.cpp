// The girder-web scene of the beam-plate connection: the element list of the default, hand
// computed from the world frame (girder web face x_w, beam top Z_t, plate top Z_p), the
// variants of the notch, the girder and the beam, where the welds lie, and the mended cases.
//
// The default: IPE270 girder (h 270, tw 6.6, b 135, tf 10.2, r 15), IPEo200 beam (h 202,
// tw 6.2, b 102, tf 9.5, r 12) with the top notch 20 deep and 70 long, level 0, plate
// 100 x 142 x 15, Ep1 = Ep2 = 30, 2 rows x 2 columns of M10 (k 6.4, e 17.77), w1 60, a1 35,
// a 72. So x_w = 3.3, the beam starts at 18.3, Z_t = 135 and Z_p = 105.
#include "SceneProbe.h"

#include "GirderPieces3D.h"
#include "PlateGirderScene.h"
#include "Stream.h"

using namespace scenetest;

namespace {

class PlateGirderScene : public TSceneConnectionFixture<TLumavetColumnPN90>
{
protected:
    void Build()
    {
        NewForm();
        C->UpdateGeometry();
        lumavet::BuildGirderModel(*Form, *C);
    }
    void SetNotch(double Top, double Bottom, double Length)
    {
        C->CutBeam->TopDepth = Top;
        C->CutBeam->BottomDepth = Bottom;
        C->CutBeam->CutLength = Length;
    }
    static void ExpectAt(const TDrawElement& E, TVec Position, TVec Rotation, const std::string& What)
    {
        ExpectNear({E.X, E.Y, E.Z}, Position, What + " position");
        ExpectNear({E.AngleX, E.AngleY, E.AngleZ}, Rotation, What + " rotation");
    }
    static void ExpectSection(const TDrawElement* E, TVec Hwb, TVec TfTfbR, double Length, const std::string& What)
    {
        const auto* P = dynamic_cast<const TDrawProfile3D*>(E);
        ASSERT_NE(P, nullptr) << What;
        ExpectNear({P->Height, P->WebThickness, P->Width}, Hwb, What + " h, tw, b");
        ExpectNear({P->TopFlangeThickness, P->BottomFlangeThickness, P->RootRadius}, TfTfbR, What + " tf, tfb, r");
        EXPECT_NEAR(P->Length, Length, 1e-9) << What;
    }
    std::vector<TDrawWeld*> Welds() const
    {
        std::vector<TDrawWeld*> List;
        for (TDrawElement* E : OfKind("Weld"))
            List.push_back(static_cast<TDrawWeld*>(E));
        return List;
    }
};

} // namespace

TEST_F(PlateGirderScene, DefaultElementsInOrder)
{
    Build();
    ASSERT_EQ(Kinds(), (std::vector<std::string>{"IRolledWeb", "Text", "TRolledWeb", "IRolledWeb", "Text", "Plate",
                                                 "Weld", "Weld", "Bolt", "Bolt", "Bolt", "Bolt"}));
    const auto E = Elements();
    ExpectSection(E[0], {270, 6.6, 135}, {10.2, 10.2, 15}, 202, "girder");
    ExpectAt(*E[0], {0, -101, 0}, {0, 0, 90}, "girder");
    ExpectAt(*E[1], {-64.5, -98, 135.1}, {0, 0, 0}, "girder label");
    // The lower tee of the notched end: 202 - 20 deep, the bottom flange kept.
    const auto* Tee = dynamic_cast<const TDrawProfile3D*>(E[2]);
    ASSERT_NE(Tee, nullptr);
    ExpectNear({Tee->Height, Tee->WebThickness, Tee->Width}, {182, 6.2, 102}, "tee h, tw, b");
    ExpectNear({Tee->BottomFlangeThickness, Tee->RootRadius, Tee->Length}, {9.5, 12, 70}, "tee tf, r, length");
    ExpectAt(*E[2], {18.3, 0, -67}, {0, 0, 0}, "tee");
    EXPECT_FALSE(Tee->ShowFarOutline);
    // B = max((135 - 6.6)/2 - 15 + 100, 70 + 100) = 170; the beam is the 100 past the notch.
    ExpectSection(E[3], {202, 6.2, 102}, {9.5, 9.5, 12}, 100, "beam");
    ExpectAt(*E[3], {88.3, 0, 34}, {0, 0, 0}, "beam");
    ExpectAt(*E[4], {185.3, -48, 135.1}, {0, 0, 90}, "beam label");
    const auto* Plate = static_cast<const TDrawPlate*>(E[5]);
    ExpectNear({Plate->Thickness, Plate->Length, Plate->Width}, {100, 142, 15}, "plate size");
    ExpectAt(*E[5], {10.8, -50, -37}, {0, 0, 90}, "plate");
    // The plate lies on the web face, 30 below the girder top.
    ExpectBox(WorldBox(*E[5], {0, -7.5, 0}, {100, 7.5, 142}), {3.3, -50, -37}, {18.3, 50, 105}, "plate box");
    for (int i : {6, 7}) {
        const auto* W = static_cast<const TDrawWeld*>(E[i]);
        EXPECT_NEAR(W->Throat, 5, 1e-9);
        EXPECT_NEAR(W->Length, 142, 1e-9);
    }
    ExpectAt(*E[6], {18.3, -3.1, 105}, {0, 90, 0}, "web weld -y");
    ExpectAt(*E[7], {18.3, 3.1, -37}, {-90, 90, -90}, "web weld +y");
    const double Z[] = {70, 70, -2, -2}, Y[] = {30, -30, 30, -30};
    for (int i = 0; i < 4; ++i) {
        const auto* B = static_cast<const TDrawBolt*>(E[8 + i]);
        ExpectNear({B->Diameter, B->HeadHeight, B->HeadSize}, {10, 6.4, 17.77}, "bolt size");
        EXPECT_NEAR(B->Grip, 21.6, 1e-9);
        ExpectAt(*B, {24.7, Y[i], Z[i]}, {0, 90, 0}, "bolt " + std::to_string(i));
    }
}

TEST_F(PlateGirderScene, WithoutNotchTheBeamStartsAtThePlate)
{
    SetNotch(20, 0, 0);
    Build();
    ASSERT_EQ(Kinds(), (std::vector<std::string>{"IRolledWeb", "Text", "IRolledWeb", "Text", "Plate", "Weld", "Weld",
                                                 "Bolt", "Bolt", "Bolt", "Bolt"}));
    const auto E = Elements();
    ExpectSection(E[2], {202, 6.2, 102}, {9.5, 9.5, 12}, 149.2, "beam");
    ExpectAt(*E[2], {18.3, 0, 34}, {0, 0, 0}, "beam");
    EXPECT_NEAR(lumavet::GirderSceneLengths(*C).Beam, 149.2, 1e-9);
}

TEST_F(PlateGirderScene, NotchVariants)
{
    struct TCase
    {
        const char* Name;
        double Top, Bottom, Length;
        std::string Piece; // "" for none
    };
    const TCase Cases[] = {
        {"depth 0 with a length", 0, 0, 70, ""},
        {"both flanges cut", 25, 15, 70, "Plate"},
        {"top notch inside the flange", 5, 0, 70, "IRolledWeb"},
        {"deeper than the beam", 120, 90, 70, ""},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        SetNotch(Case.Top, Case.Bottom, Case.Length);
        Build();
        const auto E = Elements();
        const bool Piece = !Case.Piece.empty();
        // The girder, its label, then the piece or the beam.
        ASSERT_EQ(Kind(E[2]), Piece ? Case.Piece : "IRolledWeb");
        ASSERT_EQ(Kind(E[3]), Piece ? "IRolledWeb" : "Text");
        if (Case.Piece == "Plate") {
            const auto* Strip = static_cast<const TDrawPlate*>(E[2]);
            ExpectNear({Strip->Thickness, Strip->Length, Strip->Width}, {70, 162, 6.2}, "web strip");
            ExpectAt(*E[2], {18.3, 0, 135 - 202 + 15}, {0, 0, 0}, "web strip");
            // The profiles fill of the test colours, not the plates'.
            EXPECT_EQ(Strip->FillColor, (TRGB{1, 2, 3}));
        }
        if (Case.Piece == "IRolledWeb") {
            ExpectSection(E[2], {197, 6.2, 102}, {4.5, 9.5, 12}, 70, "reduced I");
            ExpectAt(*E[2], {18.3, 0, 135 - 101 - 2.5}, {0, 0, 0}, "reduced I");
        }
    }
}

TEST_F(PlateGirderScene, ChannelGirderFaceAndTurn)
{
    struct TCase
    {
        uint8_t Position;
        double Xw, AngleY;
    };
    for (const TCase Case : {TCase{0, 8.5, 0}, TCase{1, 0, -180}}) {
        SCOPED_TRACE(int(Case.Position));
        TProfile& G = *C->MainProfile;
        G.SetSeries(30);
        G.Family = sfChannel;
        G.Name = "UPN200";
        G.Height = 200;
        G.FlangeWidth = G.FlangeWidth2 = 75;
        G.WebThickness = 8.5;
        G.FlangeThickness = G.FlangeThickness2 = 11.5;
        G.RootRadius = 11.5;
        C->ChannelPosition = Case.Position;
        Build();
        const auto E = Elements();
        ASSERT_EQ(Kind(E[0]).substr(0, 1), "C");
        ExpectAt(*E[0], {0, -101, 0}, {0, Case.AngleY, 90}, "girder");
        ExpectAt(*E[5], {Case.Xw + 7.5, -50, 100 - 30 - 142}, {0, 0, 90}, "plate");
        EXPECT_NEAR(OfKind("Bolt")[0]->X, Case.Xw + 15 + 6.4, 1e-9);
    }
}

// Flange welds: the lengths leave out the web and the root radii (from b for a plate wider
// than the flange), the bottom pair for an I only.
TEST_F(PlateGirderScene, FlangeWeldVariants)
{
    struct TCase
    {
        const char* Name;
        double PlateLength;
        bool TBeam;
        size_t Flange;
        double Lf;
    };
    const TCase Cases[] = {
        {"plate narrower than the flange", 100, false, 4, (100 - 6.2) / 2 - 12},
        {"plate wider than the flange", 120, false, 4, (102 - 6.2) / 2 - 12},
        {"a T beam", 100, true, 2, (100 - 6.2) / 2 - 12},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        C->ShearWelds->FlangeWelds = true;
        C->Ep1 = C->Ep2 = 5;
        C->Plate->SetPlateLength(Case.PlateLength);
        SetNotch(0, 0, 0);
        if (Case.TBeam) {
            C->BeamProfile->Family = sfT;
            C->BeamProfile->Height = 101;
            C->BeamProfile->FlangeWidth2 = 0;
        }
        Build();
        const auto W = Welds();
        ASSERT_EQ(W.size(), 2 + Case.Flange);
        for (size_t i = 2; i < W.size(); ++i)
            EXPECT_NEAR(W[i]->Length, Case.Lf, 1e-9);
        if (Case.TBeam) {
            EXPECT_EQ(Kind(Elements()[2]), "TRolledWeb");
        }
    }
}

// Fault: the flange welds hung Ep1 below the flange faces (placed from the plate's top edge):
// with Ep1 = Ep2 = 5 the top pair lies at Z_t - tf = 125.5 (was 120.5), the bottom pair at
// Z_t - h + tfb = -57.5 (was -62.5).
TEST_F(PlateGirderScene, FlangeWeldsOnTheFlangeFaces)
{
    C->ShearWelds->FlangeWelds = true;
    C->Ep1 = C->Ep2 = 5;
    Build();
    const auto W = Welds();
    ASSERT_EQ(W.size(), 6u);
    const double Lf = (100 - 6.2) / 2 - 12;
    ExpectAt(*W[2], {18.3, -Lf - 3.1 - 12, 125.5}, {0, 90, 90}, "top -y");
    ExpectAt(*W[3], {18.3, 3.1 + 12, 125.5}, {0, 90, 90}, "top +y");
    ExpectAt(*W[4], {18.3, -Lf - 3.1 - 12, -57.5}, {0, 0, 90}, "bottom -y");
    ExpectAt(*W[5], {18.3, 3.1 + 12, -57.5}, {0, 0, 90}, "bottom +y");
}

// Fault: the web welds started at the plate's top edge although their length leaves out the
// flange-and-root zone. With Ep1 = 5 the -y weld starts at 135 - (9.5 + 12) = 113.5 (was 130)
// and runs L_w = (101 - 21.5) + (101 - 30) = 150.5 down; the +y one ends there.
TEST_F(PlateGirderScene, WebWeldsOutsideTheFlangeZones)
{
    C->Ep1 = 5;
    Build();
    const auto W = Welds();
    ASSERT_EQ(W.size(), 2u);
    EXPECT_NEAR(W[0]->Length, 150.5, 1e-9);
    ExpectAt(*W[0], {18.3, -3.1, 113.5}, {0, 90, 0}, "web -y");
    ExpectAt(*W[1], {18.3, 3.1, 113.5 - 150.5}, {-90, 90, -90}, "web +y");
    EXPECT_NEAR(World(*W[1], {150.5, 0, 0})[2], 113.5, 1e-9);
}

// Fault: an offset equal to the flange thickness drew a flange weld the calculation does not
// count. Strict as the calculation: Ep1 = 9.5 = tf draws none, 9.49 two.
TEST_F(PlateGirderScene, FlangeWeldOnlyWhereCounted)
{
    C->ShearWelds->FlangeWelds = true;
    for (const auto& [Ep1, Top] : {std::pair{9.5, 0u}, std::pair{9.49, 2u}, std::pair{30.0, 0u}}) {
        SCOPED_TRACE(Ep1);
        C->Ep1 = Ep1;
        Build();
        EXPECT_EQ(Welds().size(), 2 + Top);
        C->Calculate();
        EXPECT_EQ(C->Results->ShearWeldsResults().Awfu > 0, Top > 0);
    }
}

// Every weld row of the web and flange welds, on I and channel girders: its corner lies on the
// plate's outer face and on the beam face it joins, one leg runs along that beam face (+x),
// the other along the plate face away from the beam material, and the weld runs along both.
TEST_F(PlateGirderScene, WeldLegsLieOnTheFacesTheyJoin)
{
    for (const uint8_t Girder : {0, 1, 2}) {
        SCOPED_TRACE(int(Girder));
        NewForm();
        C = std::make_unique<TLumavetColumnPN90>();
        if (Girder > 0) {
            TProfile& G = *C->MainProfile;
            G.Family = sfChannel;
            G.Name = "C";
            C->ChannelPosition = Girder - 1;
        }
        C->ShearWelds->FlangeWelds = true;
        C->Ep1 = C->Ep2 = 5;
        Build();
        const double Xb = strevan::GirderWebFace(*C->MainProfile, C->ChannelPosition) + 15;
        const auto W = Welds();
        ASSERT_EQ(W.size(), 6u);
        // The outward normal of the beam face each joins, and the face's level.
        const TVec Away[] = {{0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, -1}, {0, 0, 1}, {0, 0, 1}};
        for (size_t i = 0; i < W.size(); ++i) {
            SCOPED_TRACE(i);
            const TDrawWeld& Wd = *W[i];
            EXPECT_NEAR(Wd.X, Xb, 1e-9);
            // The two legs, in either order: one along the beam face, one on the plate face.
            const TVec Z = Direction(Wd, {0, 0, 1}), Y = Direction(Wd, {0, -1, 0});
            const TVec Beam{1, 0, 0};
            auto Same = [](const TVec& A, const TVec& B) {
                return std::abs(A[0] - B[0]) < 1e-9 && std::abs(A[1] - B[1]) < 1e-9 && std::abs(A[2] - B[2]) < 1e-9;
            };
            EXPECT_TRUE((Same(Z, Beam) && Same(Y, Away[i])) || (Same(Y, Beam) && Same(Z, Away[i])));
            // The weld runs along the corner, square to both legs.
            const TVec Run = Direction(Wd, {1, 0, 0});
            EXPECT_NEAR(Run[0], 0, 1e-9);
            EXPECT_NEAR(Run[0] * Away[i][0] + Run[1] * Away[i][1] + Run[2] * Away[i][2], 0, 1e-9);
        }
        EXPECT_NEAR(W[0]->Y, -3.1, 1e-9);
        EXPECT_NEAR(W[1]->Y, 3.1, 1e-9);
        EXPECT_NEAR(W[2]->Z, 135 - 9.5, 1e-9);
        EXPECT_NEAR(W[4]->Z, 135 - 202 + 9.5, 1e-9);
    }
}

TEST_F(PlateGirderScene, NoRowsNoBoltsAndUnknownFamiliesGetOnlyLabels)
{
    C->Bolts->Rows = 0;
    C->MainProfile->Family = sfT;
    C->BeamProfile->Family = sfChannel;
    Build();
    EXPECT_TRUE(OfKind("Bolt").empty());
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"Text", "Text", "Plate", "Weld", "Weld"}));
}

TEST_F(PlateGirderScene, TheConnectionIsLeftAsItWas)
{
    C->UpdateGeometry();
    std::vector<uint8_t> Before, After;
    {
        TMemoryStream S;
        C->Archive(1, S);
        Before = S.Bytes();
    }
    NewForm();
    lumavet::BuildGirderModel(*Form, *C);
    TMemoryStream S;
    C->Archive(1, S);
    EXPECT_EQ(S.Bytes(), Before);
}

// Fault: a plate narrower than the web and its root radii gave flange welds of negative
// length, drawn inside out: (30 - 6.2)/2 - 12 = -0.1, so none is drawn.
TEST_F(PlateGirderScene, NoFlangeWeldsWithoutLength)
{
    C->ShearWelds->FlangeWelds = true;
    C->Ep1 = C->Ep2 = 5;
    C->Plate->SetPlateLength(30);
    SetNotch(0, 0, 0);
    Build();
    EXPECT_EQ(Welds().size(), 2u);
    C->Plate->SetPlateLength(30.4);
    Build();
    EXPECT_EQ(Welds().size(), 6u);
}
