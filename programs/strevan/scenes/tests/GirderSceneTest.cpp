// The beam-to-girder scene: member lengths, the girder by family and channel position, the
// notched beam's pieces, the connecting elements in world coordinates and the mended cases.
//
// Unless a test says otherwise: the PN-90 defaults, IPE270 girder and beam (h 270, b 135,
// tw 6.6, tf 10.2, r 15), two L80x80x10 angles 130 long 70 below the beam top, bolted 2 x 1
// on both legs, notch 20 deep at the top and 70 long, beam level 0, gap 20. So the web face
// xw = 6.6 / 2 = 3.3, the beam end xb = 23.3 and the beam top zT = 270 / 2 = 135.
#include "SceneProbe.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "AngleProfiles3D.h"
#include "Catalogue.h"
#include "BeamToGirderColumn.h"
#include "GirderScene.h"

using namespace scenetest;
using namespace strevan;

namespace {

// The probe's kinds and the two angles of the notched beam.
std::string KindOf(const TDrawElement* E)
{
    if (dynamic_cast<const TDrawLRolledWebProfile3D*>(E)) return "LRolledWeb";
    if (dynamic_cast<const TDrawLWeldedProfile3D*>(E)) return "LWelded";
    return Kind(E);
}

// What a beam piece spans along its local x.
double LengthOf(const TDrawElement* E)
{
    if (auto* P = dynamic_cast<const TDrawProfile3D*>(E)) return P->Length;
    if (auto* P = dynamic_cast<const TDrawPlate*>(E)) return P->Thickness;
    return 0;
}

// The section height of a piece (a web plate's height is its Length).
double HeightOf(const TDrawElement* E)
{
    if (auto* P = dynamic_cast<const TDrawProfile3D*>(E)) return P->Height;
    if (auto* P = dynamic_cast<const TDrawPlate*>(E)) return P->Length;
    return 0;
}

std::pair<double, double> XSpan(const TDrawElement& E)
{
    const double A = World(E, {0, 0, 0})[0], B = World(E, {LengthOf(&E), 0, 0})[0];
    return {std::min(A, B), std::max(A, B)};
}

// A PN-90 connection with its defaults (IPE270 girder and beam, St3SX), web angles on the
// girder web, and an empty form holding the test colours.
class GirderSceneTest : public TSceneConnectionFixture<TBeamToGirderColumnPN90>
{
protected:
    void SetUp() override
    {
        TSceneConnectionFixture::SetUp();
        C->SupportPosition = spGirderWeb;
        C->ConnectionType = 1;
    }
    void Build()
    {
        NewForm();
        BuildGirderModel(*Form, *C);
    }
    void SetNotch(double Top, double Bottom, double Length)
    {
        C->Notch->TopDepth = Top;
        C->Notch->BottomDepth = Bottom;
        C->Notch->CutLength = Length;
    }
    // The IPE270 sizes in another series (and so family), named so no catalogue is asked.
    static void Reseries(TProfile& P, uint8_t Series)
    {
        P.SetSeries(Series);
        P.Name = "S" + std::to_string(Series);
    }
    std::vector<std::string> AllKinds() const
    {
        std::vector<std::string> List;
        for (TDrawElement* E : Elements())
            List.push_back(KindOf(E));
        return List;
    }
    std::vector<TDrawElement*> AllOf(const std::string& K) const
    {
        std::vector<TDrawElement*> List;
        for (TDrawElement* E : Elements())
            if (KindOf(E) == K)
                List.push_back(E);
        return List;
    }
    // The beam's pieces: what lies between the girder label and the beam label.
    std::vector<TDrawElement*> BeamPieces() const
    {
        std::vector<TDrawElement*> List;
        int Texts = 0;
        for (TDrawElement* E : Elements())
        {
            if (KindOf(E) == "Text")
                ++Texts;
            else if (Texts == 1)
                List.push_back(E);
        }
        return List;
    }
};

// The default joint by hand: Lb = max((135 - 6.6)/2 - 20 + 50, 70 + 50, 80 - 20 + 50) = 120,
// Lg = max(135 + 100, 2 * 80 + 6.6 + 100) = 266.6; the top cut 20 reaches through the 10.2
// flange, so the notch zone is a T standing on the bottom flange, 270 - 20 = 250 high.
TEST_F(GirderSceneTest, DefaultJointByHand)
{
    EXPECT_DOUBLE_EQ(GirderWebFace(*C), 3.3);
    const TGirderSceneLengths L = GirderSceneLengths(*C);
    EXPECT_DOUBLE_EQ(L.Beam, 120);
    EXPECT_DOUBLE_EQ(L.Girder, 266.6);

    Build();
    const std::vector<std::string> Expected{"IRolledWeb", "Text",  "TRolledWeb", "IRolledWeb", "Text",
                                            "Angle",      "Angle", "Bolt",       "Bolt",       "Bolt",
                                            "Bolt",       "Bolt",  "Bolt"};
    ASSERT_EQ(AllKinds(), Expected);
    const auto E = Elements();

    auto* Girder = static_cast<TDrawProfile3D*>(E[0]);
    EXPECT_DOUBLE_EQ(Girder->Length, 266.6);
    ExpectNear({Girder->X, Girder->Y, Girder->Z}, {0, -133.3, 0}, "girder");
    ExpectNear({Girder->AngleX, Girder->AngleY, Girder->AngleZ}, {0, 0, 90}, "girder turn");
    // Its web spans x from -3.3 to 3.3, its flanges x from -67.5 to 67.5.
    ExpectNear(World(*Girder, {0, 3.3, 0}), {-3.3, -133.3, 0}, "girder web face");
    ExpectNear(World(*Girder, {0, -67.5, 0}), {67.5, -133.3, 0}, "girder flange tip");

    auto* Label = static_cast<TDrawText3D*>(E[1]);
    EXPECT_EQ(Label->Text, "IPE270 St3SX");
    ExpectNear({Label->X, Label->Y, Label->Z}, {-64.5, -130.3, 135.1}, "girder label");
    ExpectNear({Label->AngleX, Label->AngleY, Label->AngleZ}, {0, 0, 0}, "girder label turn");

    auto* Tee = static_cast<TDrawProfile3D*>(E[2]);
    EXPECT_DOUBLE_EQ(Tee->Height, 250);
    EXPECT_DOUBLE_EQ(Tee->WebThickness, 6.6);
    EXPECT_DOUBLE_EQ(Tee->Width, 135);
    EXPECT_DOUBLE_EQ(Tee->BottomFlangeThickness, 10.2);
    EXPECT_DOUBLE_EQ(Tee->RootRadius, 15);
    EXPECT_DOUBLE_EQ(Tee->Length, 70);
    ExpectNear({Tee->X, Tee->Y, Tee->Z}, {23.3, 0, -135}, "notch piece");

    auto* Main = static_cast<TDrawProfile3D*>(E[3]);
    EXPECT_DOUBLE_EQ(Main->Length, 50);
    ExpectNear({Main->X, Main->Y, Main->Z}, {93.3, 0, 0}, "main member");
    EXPECT_FALSE(Main->ShowNearOutline);
    EXPECT_TRUE(Main->ShowFarOutline);

    auto* BeamLabel = static_cast<TDrawText3D*>(E[4]);
    EXPECT_EQ(BeamLabel->Text, "IPE270 St3SX");
    // 23.3 + 120 - 3, -67.5 + 3, 135 + 0.1; reading along +y.
    ExpectNear({BeamLabel->X, BeamLabel->Y, BeamLabel->Z}, {140.3, -64.5, 135.1}, "beam label");
    ExpectNear(Direction(*BeamLabel, {1, 0, 0}), {0, 1, 0}, "beam label reading");

    // The girder-side bolts clamp the angle leg and the girder web (6.6 + 10): head on the leg
    // at 3.3 + 10, nut at the far web face -3.3; rows 65 - 35 and 65 - 35 - 60, columns at
    // +-(3.3 + 80 - 35).
    const auto Bolts = AllOf("Bolt");
    for (int n = 0; n < 4; ++n)
    {
        SCOPED_TRACE(n);
        auto* B = static_cast<TDrawBolt*>(Bolts[n]);
        EXPECT_DOUBLE_EQ(B->Grip, 16.6);
        const double Y = (n % 2 ? 1 : -1) * 48.3, Z = n < 2 ? 30 : -30;
        ExpectNear(World(*B, {0, 0, -B->HeadHeight}), {13.3, Y, Z}, "head");
        ExpectNear(World(*B, {0, 0, -(B->HeadHeight + B->Grip)}), {-3.3, Y, Z}, "nut");
    }
}

// The member lengths by element type, on the IPE270 pair with gap 20 and the notch 70 long
// (cl + 50 = 120): the candidates Bg/2 - Twg - s + 50 = 90.9 (or (Bg - Twg)/2 - s + 50 = 94.2),
// cl + 50 and the element's reach; the girder at least Bb + 100 = 235.
TEST_F(GirderSceneTest, MemberLengthsByElement)
{
    struct TCase
    {
        const char* Name;
        uint8_t Type, Arm;
        bool OneSided, SupportWelded;
        double Beam, Girder;
    };
    // Plates 200 x 70 thick; angles 150 x 100 (h on +z, b on -y), support weld a 5; a
    // stiffener 200 long, 10 thick.
    const TCase Cases[] = {
        // 200 - 20 + 50 = 230; 2 * 70 + 6.6 + 100 = 246.6
        {"two plates", 0, 0, false, false, 230, 246.6},
        // 70 + 6.6 + 100 = 176.6 < 235
        {"one plate", 0, 0, true, false, 230, 235},
        // 100 - 20 + 50 = 130; 150 + 6.6 + 100 = 256.6, welded 6.6 + 150 + 5 + 100 = 261.6
        {"one angle arm 0 welded", 1, 0, true, true, 130, 261.6},
        // 2 * 150 + 6.6 + 100 = 406.6, welded 2 * (150 + 5 + 50) + 6.6 = 416.6
        {"two angles arm 0 welded", 1, 0, false, true, 130, 416.6},
        {"two angles arm 0 bolted", 1, 0, false, false, 130, 406.6},
        // 150 - 20 + 50 = 180; sized for two legs with one angle: 2 * 100 + 6.6 + 100 = 306.6
        {"one angle arm 1", 1, 1, true, false, 180, 306.6},
        // 2 * (100 + 5 + 50) + 6.6 = 316.6
        {"one angle arm 1 welded", 1, 1, true, true, 180, 316.6},
        // 200 - 20 + 50 = 230; 6.6 + 10 + 100 = 116.6 < 235
        {"stiffener", 2, 0, false, false, 230, 235},
        // No element this program knows: 94.2, 120, 50 - 20; Bb + 100.
        {"Quorlin type 10", 10, 0, false, false, 120, 235},
        {"Quorlin type 11", 11, 0, false, false, 120, 235},
        {"angle arm 2", 1, 2, false, false, 120, 235},
    };
    C->Plate->Length = 200;
    C->Plate->Thickness = 70;
    C->Angle->Height = 150;
    C->Angle->FlangeWidth = 100;
    C->AngleSupportWeld->Throat = 5;
    C->Stiffener->Length = 200;
    C->Stiffener->Thickness = 10;
    for (const TCase& K : Cases)
    {
        SCOPED_TRACE(K.Name);
        C->ConnectionType = K.Type;
        C->AngleArm = K.Arm;
        C->SinglePlate = K.OneSided;
        C->SingleAngle = K.OneSided;
        C->AngleSupportWelded = K.SupportWelded;
        const TGirderSceneLengths L = GirderSceneLengths(*C);
        EXPECT_NEAR(L.Beam, K.Beam, 1e-9);
        EXPECT_NEAR(L.Girder, K.Girder, 1e-9);
    }
    // Without a notch the unknown type keeps the flange candidate, 94.2.
    C->ConnectionType = 10;
    SetNotch(0, 0, 70);
    EXPECT_NEAR(GirderSceneLengths(*C).Beam, 94.2, 1e-9);
}

// The girder by family and channel position: the web face the beam end is measured from, the
// turn, and where the girder's web and flange tips land along x.
TEST_F(GirderSceneTest, GirderByFamilyAndChannelPosition)
{
    struct TCase
    {
        const char* Name;
        uint8_t Series, Position;
        const char* Kind; // "" for no girder
        double Xw, AngleY;
    };
    // A channel 270 x 80, web 8: inside (0) the web spans x 0 .. 8 and the flanges point to
    // +x; outside (1) the web spans -8 .. 0 and the flanges point away from the beam.
    const TCase Cases[] = {
        {"tapered I", 0, 0, "IRolled", 3.3, 0},
        {"parallel I", 2, 0, "IRolledWeb", 3.3, 0},
        {"welded I", 26, 0, "IWelded", 3.3, 0},
        {"rolled channel inside", 33, 0, "CRolled", 8, 0},
        {"parallel channel outside", 35, 1, "CRolledWeb", 0, -180},
        {"welded channel inside", 38, 0, "CWelded", 8, 0},
        {"channel at an unknown position", 35, 2, "", 0, 0},
        {"T girder", 55, 0, "", 0, 0},
    };
    for (const TCase& K : Cases)
    {
        SCOPED_TRACE(K.Name);
        TProfile& G = *C->Support;
        Reseries(G, K.Series);
        const bool Channel = G.Family == sfChannel;
        G.WebThickness = Channel ? 8 : 6.6;
        G.FlangeWidth = Channel ? 80 : 135;
        C->ChannelPosition = K.Position;
        EXPECT_DOUBLE_EQ(GirderWebFace(*C), K.Xw);
        Build();
        const auto E = Elements();
        if (*K.Kind == 0)
        {
            EXPECT_EQ(KindOf(E[0]), "Text");
        }
        else
        {
            ASSERT_EQ(KindOf(E[0]), K.Kind);
            ExpectNear({E[0]->AngleX, E[0]->AngleY, E[0]->AngleZ}, {0, K.AngleY, 90}, "turn");
            ExpectNear(Direction(*E[0], {1, 0, 0}), {0, 1, 0}, "along the girder");
            if (Channel)
            {
                const double Side = K.Position == 0 ? 1 : -1;
                EXPECT_NEAR(World(*E[0], {0, 0, 0})[0], 0, 1e-9);
                EXPECT_NEAR(World(*E[0], {0, -8, 0})[0], Side * 8, 1e-9);
                EXPECT_NEAR(World(*E[0], {0, -80, 0})[0], Side * 80, 1e-9);
            }
        }
        // The notch piece starts at the beam end xw + 20.
        const auto Pieces = BeamPieces();
        ASSERT_FALSE(Pieces.empty());
        EXPECT_NEAR(Pieces[0]->X, K.Xw + 20, 1e-9);
    }
}

// The notch table: which pieces make the beam, their lengths, section heights and places.
// IPE270 sizes in every family (tf 10.2 both flanges); a stiffener 80 long reaches
// Lst = 80 - 20 = 60 along the beam, so xb + Lst = 83.3; its half sections are
// (135 + 6.6)/2 = 70.8 wide.
TEST_F(GirderSceneTest, NotchTableGivesThePieces)
{
    struct TPiece
    {
        const char* Kind;
        double Length, Height;
        TVec At, Turn;
    };
    struct TCase
    {
        const char* Name;
        uint8_t Series, Type;
        double Top, Bottom, Cut;
        std::vector<TPiece> Pieces;
    };
    const TVec None{0, 0, 0}, OverX{180, 0, 0}, OverY{0, 180, 0};
    const TCase Cases[] = {
        // Lb = max(94.2, 50, 110) = 110.
        {"I, no notch", 2, 1, 0, 0, 70, {{"IRolledWeb", 110, 270, {23.3, 0, 0}, None}}},
        {"I, both flanges cut", 2, 1, 20, 20, 70,
         {{"Plate", 70, 230, {23.3, 0, -115}, None}, {"IRolledWeb", 50, 270, {93.3, 0, 0}, None}}},
        // The remaining top flange hangs from 135: a T turned over.
        {"I, bottom flange cut", 2, 1, 0, 20, 70,
         {{"TRolledWeb", 70, 250, {23.3, 0, 135}, OverX}, {"IRolledWeb", 50, 270, {93.3, 0, 0}, None}}},
        // Both cuts inside the flanges: an I 260 high centred on z = 0.
        {"I, shallow cuts", 2, 1, 5, 5, 70,
         {{"IRolledWeb", 70, 260, {23.3, 0, 0}, None}, {"IRolledWeb", 50, 270, {93.3, 0, 0}, None}}},
        // The notched I keeps the series rule (toe fillets), the main member has none.
        {"tapered I, shallow cuts", 0, 1, 5, 5, 70,
         {{"IRolled", 70, 260, {23.3, 0, 0}, None}, {"IRolledWeb", 50, 270, {93.3, 0, 0}, None}}},
        // Stiffener, notch 100 past its reach 60: Lb = 100 + 50.
        {"welded I, top cut, stiffener", 26, 2, 20, 0, 100,
         {{"LWelded", 60, 250, {23.3, 3.3, -135}, None},
          {"TWelded", 40, 250, {83.3, 0, -135}, None},
          {"IWelded", 50, 270, {123.3, 0, 0}, None}}},
        {"I, shallow top, bottom cut, stiffener", 2, 2, 5, 20, 100,
         {{"LRolledWeb", 60, 245, {83.3, 3.3, 130}, OverY},
          {"TRolledWeb", 40, 245, {83.3, 0, 130}, OverX},
          {"IRolledWeb", 50, 270, {123.3, 0, 0}, None}}},
        {"I, shallow cuts, stiffener", 2, 2, 5, 5, 100,
         {{"CRolledWeb", 60, 260, {23.3, 3.3, 0}, None},
          {"IRolledWeb", 40, 260, {83.3, 0, 0}, None},
          {"IRolledWeb", 50, 270, {123.3, 0, 0}, None}}},
        // No notch beside a stiffener: a full half channel over its reach. Lb = 110.
        {"I, no notch, stiffener", 2, 2, 0, 0, 70,
         {{"CRolledWeb", 60, 270, {23.3, 3.3, 0}, None}, {"IRolledWeb", 50, 270, {83.3, 0, 0}, None}}},
        // Channels: the back of the web on y = 3.3, one piece over the whole notch.
        {"channel, top cut", 35, 1, 20, 0, 70,
         {{"LRolledWeb", 70, 250, {23.3, 3.3, -135}, None}, {"CRolledWeb", 50, 270, {93.3, 3.3, 0}, None}}},
        {"channel, bottom cut", 35, 1, 0, 20, 70,
         {{"LRolledWeb", 70, 250, {93.3, 3.3, 135}, OverY}, {"CRolledWeb", 50, 270, {93.3, 3.3, 0}, None}}},
        {"channel, shallow cuts", 35, 1, 5, 5, 70,
         {{"CRolledWeb", 70, 260, {23.3, 3.3, 0}, None}, {"CRolledWeb", 50, 270, {93.3, 3.3, 0}, None}}},
        {"channel, both cut", 35, 1, 20, 20, 70,
         {{"Plate", 70, 230, {23.3, 0, -115}, None}, {"CRolledWeb", 50, 270, {93.3, 3.3, 0}, None}}},
        // Beside a stiffener a channel is still one piece; Lb = max(90.9, 120, 110).
        {"welded channel, top cut, stiffener", 38, 2, 20, 0, 70,
         {{"LWelded", 70, 250, {23.3, 3.3, -135}, None}, {"CWelded", 50, 270, {93.3, 3.3, 0}, None}}},
        // T beams hang from their flange at the top, turned over.
        {"T, top cut through the flange", 55, 1, 20, 0, 70,
         {{"Plate", 70, 250, {23.3, 0, -135}, None}, {"TRolledWeb", 50, 270, {93.3, 0, 135}, OverX}}},
        {"T, shallow top cut", 55, 1, 5, 0, 70,
         {{"TRolledWeb", 70, 265, {23.3, 0, 130}, OverX}, {"TRolledWeb", 50, 270, {93.3, 0, 135}, OverX}}},
        {"welded T, no notch, stiffener", 72, 2, 0, 0, 70,
         {{"LRolledWeb", 60, 270, {83.3, 3.3, 135}, OverY}, {"TWelded", 50, 270, {83.3, 0, 135}, OverX}}},
        {"angle beam", 27, 1, 20, 0, 70, {}},
    };
    for (const TCase& K : Cases)
    {
        SCOPED_TRACE(K.Name);
        Reseries(*C->Beam, K.Series);
        C->ConnectionType = K.Type;
        SetNotch(K.Top, K.Bottom, K.Cut);
        Build();
        const auto Pieces = BeamPieces();
        ASSERT_EQ(Pieces.size(), K.Pieces.size());
        for (size_t n = 0; n < Pieces.size(); ++n)
        {
            SCOPED_TRACE(n);
            const TDrawElement* E = Pieces[n];
            const TPiece& P = K.Pieces[n];
            EXPECT_EQ(KindOf(E), P.Kind);
            EXPECT_NEAR(LengthOf(E), P.Length, 1e-9);
            EXPECT_NEAR(HeightOf(E), P.Height, 1e-9);
            ExpectNear({E->X, E->Y, E->Z}, P.At, "position");
            ExpectNear({E->AngleX, E->AngleY, E->AngleZ}, P.Turn, "turn");
            // Members in the profile colours; the web plate a member face with plate edges.
            EXPECT_EQ(E->FillColor, (TRGB{1, 2, 3}));
            const TRGB Edge = P.Kind == std::string("Plate") ? TRGB{10, 11, 12} : TRGB{4, 5, 6};
            EXPECT_EQ(E->BorderColor, Edge);
        }
        if (Pieces.empty())
            continue;
        // The main member shows no edge loop against the notch pieces.
        auto* Main = dynamic_cast<const TDrawProfile3D*>(Pieces.back());
        ASSERT_NE(Main, nullptr);
        EXPECT_EQ(Main->ShowNearOutline, K.Top == 0 && K.Bottom == 0);
    }
}

// Fault 4: a notch shorter than the stiffener's reach. The notched pieces end with the
// notch at xb + 30, a full-depth half section fills on to xb + Lst = 83.3, the main member
// follows to xb + Lb = 23.3 + 110: no gap, no overlap, nothing notched beyond the notch.
TEST_F(GirderSceneTest, ShortNotchBesideAStiffenerLeavesNoGap)
{
    struct TCase
    {
        const char* Name;
        uint8_t Series;
        double Top, Bottom;
        std::vector<std::string> Kinds;
    };
    const TCase Cases[] = {
        {"I, top cut", 2, 20, 0, {"LRolledWeb", "CRolledWeb", "IRolledWeb"}},
        {"I, both cut", 2, 20, 20, {"Plate", "CRolledWeb", "IRolledWeb"}},
        {"I, shallow cuts", 2, 5, 5, {"CRolledWeb", "CRolledWeb", "IRolledWeb"}},
        {"T, top cut", 55, 20, 0, {"Plate", "LRolledWeb", "TRolledWeb"}},
        {"T, shallow cut", 55, 5, 0, {"LRolledWeb", "LRolledWeb", "TRolledWeb"}},
    };
    C->ConnectionType = 2;
    C->Stiffener->Length = 80;
    for (const TCase& K : Cases)
    {
        SCOPED_TRACE(K.Name);
        Reseries(*C->Beam, K.Series);
        SetNotch(K.Top, K.Bottom, 30);
        Build();
        const auto Pieces = BeamPieces();
        std::vector<std::string> Kinds;
        for (auto* E : Pieces)
            Kinds.push_back(KindOf(E));
        ASSERT_EQ(Kinds, K.Kinds);
        const double Ends[] = {23.3, 53.3, 83.3, 133.3};
        for (size_t n = 0; n < Pieces.size(); ++n)
        {
            const auto [From, To] = XSpan(*Pieces[n]);
            EXPECT_NEAR(From, Ends[n], 1e-9) << n;
            EXPECT_NEAR(To, Ends[n + 1], 1e-9) << n;
        }
        // The filler has the full depth 270 of the beam.
        EXPECT_NEAR(HeightOf(Pieces[1]), 270, 1e-9);
    }
}

// Fault 5: a T main member takes the flange it has, tf, not tf2.
TEST_F(GirderSceneTest, TMainMemberTakesItsFlangeThickness)
{
    Reseries(*C->Beam, 55);
    C->Beam->FlangeThickness = 12;
    C->Beam->FlangeThickness2 = 10;
    SetNotch(0, 0, 70);
    Build();
    const auto Pieces = BeamPieces();
    ASSERT_EQ(Pieces.size(), 1u);
    EXPECT_DOUBLE_EQ(static_cast<TDrawProfile3D*>(Pieces[0])->BottomFlangeThickness, 12);
}

// The stiffener on the girder's bottom flange (z = -135 + 10.2) against the +y web face, and
// its three bolts 30 from the beam end, rows 35 and 35 + 90 * i below the notched top 115;
// each head on the web's -y face, the nut beyond the 10 thick stiffener.
TEST_F(GirderSceneTest, StiffenerAndItsBoltsInWorldCoordinates)
{
    C->ConnectionType = 2;
    Build();
    const auto Stiffeners = AllOf("Stiffener");
    ASSERT_EQ(Stiffeners.size(), 1u);
    auto* S = static_cast<TDrawStiffener*>(Stiffeners[0]);
    EXPECT_DOUBLE_EQ(S->Snip4, 25);
    // 80 long, 270 - 2 * 10.2 = 249.6 high.
    ExpectBox(WorldBox(*S, {0, -5, 0}, {80, 5, 249.6}), {3.3, 3.3, -124.8}, {83.3, 13.3, 124.8}, "stiffener");

    const auto Bolts = AllOf("Bolt");
    ASSERT_EQ(Bolts.size(), 3u);
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        auto* B = static_cast<TDrawBolt*>(Bolts[i]);
        EXPECT_DOUBLE_EQ(B->Grip, 16.6);
        const double Z = 115 - 35 - 90 * i;
        ExpectNear(World(*B, {0, 0, -B->HeadHeight}), {53.3, -3.3, Z}, "head");
        ExpectNear(World(*B, {0, 0, -(B->HeadHeight + B->Grip)}), {53.3, 13.3, Z}, "nut");
    }

    // Fault 2: a group without rows or columns adds no bolts.
    for (auto [Rows, Cols] : {std::pair{0, 1}, std::pair{3, 0}})
    {
        C->StiffenerBolts->Rows = Rows;
        C->StiffenerBolts->Cols = Cols;
        Build();
        EXPECT_TRUE(AllOf("Bolt").empty()) << Rows << " x " << Cols;
        EXPECT_EQ(AllOf("Stiffener").size(), 1u);
    }
}

// Fault 3: the welds of a welded stiffener follow the notched web, 250 deep under the top
// cut 20: along the top edge z = 115, along the bottom edge z = 115 - 250 = -135 (not -155),
// up the beam end over 250 (not 270). Without a notch the whole 270 from the beam top.
TEST_F(GirderSceneTest, WeldedStiffenerWeldsFollowTheNotchedWeb)
{
    C->ConnectionType = 2;
    C->StiffenerWelded = true;
    const double a = C->StiffenerWeld->Throat;
    struct TCase
    {
        double Top, Depth;
    };
    for (const TCase K : {TCase{20, 250}, TCase{0, 270}})
    {
        SCOPED_TRACE(K.Top);
        SetNotch(K.Top, 0, 70);
        Build();
        const auto Welds = AllOf("Weld");
        ASSERT_EQ(Welds.size(), 3u);
        const double Zr = 135 - K.Top;
        auto* Top = static_cast<TDrawWeld*>(Welds[0]);
        auto* Bottom = static_cast<TDrawWeld*>(Welds[1]);
        auto* End = static_cast<TDrawWeld*>(Welds[2]);
        for (auto* W : {Top, Bottom, End})
            EXPECT_DOUBLE_EQ(W->Throat, a);
        // Along the beam from its end over Ls - s = 60.
        EXPECT_DOUBLE_EQ(Top->Length, 60);
        ExpectNear(World(*Top, {0, 0, 0}), {23.3, 3.3, Zr}, "top weld");
        ExpectNear(Direction(*Top, {0, 0, 1}), {0, 0, 1}, "top weld leg up the stiffener");
        EXPECT_DOUBLE_EQ(Bottom->Length, 60);
        ExpectNear(World(*Bottom, {0, 0, 0}), {23.3, 3.3, Zr - K.Depth}, "bottom weld");
        ExpectNear(Direction(*Bottom, {0, -1, 0}), {0, 0, -1}, "bottom weld leg down the stiffener");
        EXPECT_DOUBLE_EQ(End->Length, K.Depth);
        ExpectNear(World(*End, {0, 0, 0}), {23.3, 3.3, Zr - K.Depth}, "end weld foot");
        ExpectNear(World(*End, {K.Depth, 0, 0}), {23.3, 3.3, Zr}, "end weld top");
    }
}

// The fin plate and angle placements of the column scenes with the girder web face x0 = 3.3
// and the beam top zT = 135 - 30 for a beam 30 below the girder top.
TEST_F(GirderSceneTest, FinPlatesAndAnglesAgainstTheGirderWeb)
{
    C->BeamLevel = 30;
    C->ConnectionType = 0;
    Build();
    // Plates 80 x 130 x 10 from zT - 70 = 35 down to -95; the beam at (270 - 270)/2 - 30.
    const auto Plates = AllOf("Plate");
    ASSERT_EQ(Plates.size(), 2u);
    ExpectBox(WorldBox(*Plates[0], {0, -5, 0}, {80, 5, 130}), {3.3, -13.3, -95}, {83.3, -3.3, 35}, "plate 1");
    const auto Pieces = BeamPieces();
    ASSERT_EQ(Pieces.size(), 2u);
    EXPECT_DOUBLE_EQ(Pieces[1]->Z, -30);
    EXPECT_DOUBLE_EQ(Pieces[0]->Z, 105 - 270); // the T on the bottom flange
    // Two bolts through both plates and the web: 6.6 + 2 * 10.
    for (auto* B : AllOf("Bolt"))
        EXPECT_DOUBLE_EQ(static_cast<TDrawBolt*>(B)->Grip, 26.6);

    C->ConnectionType = 1;
    Build();
    // Girder-side bolt rows 35 - 35 and 35 - 95, heads at 3.3 + 10, nuts at -3.3.
    const auto Bolts = AllOf("Bolt");
    ASSERT_EQ(Bolts.size(), 6u);
    for (int n = 0; n < 4; ++n)
    {
        auto* B = static_cast<TDrawBolt*>(Bolts[n]);
        const double Y = (n % 2 ? 1 : -1) * 48.3, Z = n < 2 ? 0 : -60;
        ExpectNear(World(*B, {0, 0, -B->HeadHeight}), {13.3, Y, Z}, "head");
        ExpectNear(World(*B, {0, 0, -(B->HeadHeight + B->Grip)}), {-3.3, Y, Z}, "nut");
    }
}

// Fault 1: a type this program does not offer, or an angle arm outside {0, 1}, gives finite
// members (Lb 120, Lg 235) and no connecting element.
TEST_F(GirderSceneTest, UnknownTypeOrArmDrawsTheMembersAlone)
{
    const std::vector<std::string> Expected{"IRolledWeb", "Text", "TRolledWeb", "IRolledWeb", "Text"};
    for (auto [Type, Arm] : {std::pair{10, 0}, std::pair{11, 0}, std::pair{7, 0}, std::pair{1, 2}})
    {
        SCOPED_TRACE(Type);
        C->ConnectionType = Type;
        C->AngleArm = Arm;
        Build();
        EXPECT_EQ(AllKinds(), Expected);
        const auto E = Elements();
        EXPECT_DOUBLE_EQ(static_cast<TDrawProfile3D*>(E[0])->Length, 235);
        EXPECT_DOUBLE_EQ(static_cast<TDrawProfile3D*>(E[3])->Length, 120 - 70);
    }
}

// Nothing is validated: zero and negative sizes, a notch deeper than the beam and a
// stiffener shorter than the gap build degenerate but finite elements.
TEST_F(GirderSceneTest, BadSizesGiveFiniteElements)
{
    struct TCase
    {
        const char* Name;
        void (*Spoil)(TBeamToGirderColumn&);
    };
    const TCase Cases[] = {
        {"zero beam",
         [](TBeamToGirderColumn& C) {
             C.Beam->Name = "B0";
             C.Beam->Height = 0;
             C.Beam->FlangeWidth = 0;
             C.Beam->WebThickness = 0;
             C.Beam->FlangeThickness = 0;
             C.Beam->FlangeThickness2 = 0;
         }},
        {"notch deeper than the beam", [](TBeamToGirderColumn& C) { C.Notch->TopDepth = 400; }},
        {"negative gap and level",
         [](TBeamToGirderColumn& C) {
             C.Gap = -30;
             C.BeamLevel = -500;
         }},
        {"stiffener shorter than the gap",
         [](TBeamToGirderColumn& C) {
             C.ConnectionType = 2;
             C.Stiffener->Length = 5;
             C.StiffenerBolts->RowSpacing = -10;
         }},
    };
    for (const TCase& K : Cases)
    {
        SCOPED_TRACE(K.Name);
        C = std::make_unique<TBeamToGirderColumnPN90>();
        K.Spoil(*C);
        EXPECT_NO_THROW(Build());
        EXPECT_GT(Form->ElementCount(), 0u);
        for (auto* E : Elements())
            for (double V : {E->X, E->Y, E->Z, LengthOf(E)})
                EXPECT_TRUE(std::isfinite(V)) << KindOf(E);
    }
}

TEST_F(GirderSceneTest, CatalogueErrorOfALabelGoesOut)
{
    C->Support->Name = "";
    ExeDir = "/nonexistent-vedo-folder";
    EXPECT_THROW(Build(), CatalogueError);
}

// The real window's adders for the two angles: its profile colours, appended to its list.
TEST_F(GirderSceneTest, AngleAddersOnTheWindow)
{
    const size_t Before = Form->ElementCount();
    auto* R = ui::draw3d::AddLRolledWeb(*Form, 100, 10, 80, 8, 12, 500);
    auto* W = ui::draw3d::AddLWelded(*Form, 100, 10, 80, 8, 500);
    ASSERT_EQ(Form->ElementCount(), Before + 2);
    EXPECT_EQ(Form->GetElement(Before), R);
    EXPECT_EQ(Form->GetElement(Before + 1), W);
    for (const TDrawElement* E : {static_cast<const TDrawElement*>(R), static_cast<const TDrawElement*>(W)})
    {
        EXPECT_EQ(E->FillColor, (TRGB{1, 2, 3}));
        EXPECT_EQ(E->BorderColor, (TRGB{4, 5, 6}));
    }
}

} // namespace
