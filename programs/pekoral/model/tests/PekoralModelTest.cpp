// Defaults, the bar's answers, the derived geometry and the common bolt-count messages.
#include "PekoralFixture.h"

#include <vector>

namespace
{

struct TSeen
{
    uint16_t TextId, PictureId;
    double Value1, Value2;
    bool operator==(const TSeen&) const = default;
};

std::vector<TSeen> Seen(const TPekoral& C)
{
    std::vector<TSeen> List;
    for (const auto& E : C.Messages->List)
    {
        EXPECT_EQ(E->Category, mgPekoralBase);
        EXPECT_EQ(E->Relation, relLess);
        EXPECT_EQ(E->Quantity, qCount);
        EXPECT_EQ(E->Kind, 1);
        EXPECT_EQ(E->Name1, "nb");
        EXPECT_EQ(E->Name1Html, "n{b}");
        List.push_back({E->TextId, E->PictureId, E->Value1, E->Value2});
    }
    return List;
}

} // namespace

using PekoralModelTest = TPekoralFixture;

TEST_F(PekoralModelTest, DefaultsOfBothCodes)
{
    TPekoralPN90 PN;
    TPekoralEC3 EN;
    for (TPekoral* C : {static_cast<TPekoral*>(&PN), static_cast<TPekoral*>(&EN)})
    {
        EXPECT_EQ(C->SupportPosition, 9);
        EXPECT_EQ(C->Loads->Nd, 25000);
        EXPECT_EQ(C->Loads->Nk, 5000);
        EXPECT_EQ(C->Dx, 120);
        EXPECT_EQ(C->Dz, 60);
        EXPECT_EQ(C->Alpha, 90);
        EXPECT_EQ(C->Plate->Length, 250);
        EXPECT_EQ(C->Plate->Height, 250);
        EXPECT_EQ(C->Plate->Thickness, 15);
        EXPECT_EQ(C->BarBolts->Rows, 3);
        EXPECT_EQ(C->BarBolts->Cols, 1);
        EXPECT_EQ(C->BarBolts->EdgeDistance, 35);
        EXPECT_FALSE(C->BarBolts->IsEqualSpacingV);
        EXPECT_EQ(C->PlateBolts->Rows, 1);
        EXPECT_EQ(C->PlateBolts->Cols, 4);
        EXPECT_FALSE(C->PlateBolts->IsEqualSpacingV);
        EXPECT_EQ(C->BarWelds->L1, 150);
        EXPECT_EQ(C->BarWelds->L2, 100);
        EXPECT_FALSE(C->PlateWeld->IsSingle);
        EXPECT_EQ(C->MainElement->Profile->Name, "L80x80x10");
        EXPECT_EQ(C->MainElement->Plate->Length, 270);
        EXPECT_EQ(C->MainElement->Offset, 100);
        EXPECT_EQ(C->Diagonal->Profile->Series, 27);
        EXPECT_EQ(C->Diagonal->Profile->Family, sfAngle);
    }
    EXPECT_EQ(PN.Diagonal->Profile->Name, "L80x80x10");
    EXPECT_EQ(PN.Diagonal->Profile->RootRadius, 10);
    EXPECT_EQ(EN.Diagonal->Profile->Name, "L100x100x10");
    EXPECT_EQ(EN.Diagonal->Profile->Height, 100);
    EXPECT_EQ(EN.Diagonal->Profile->RootRadius, 12);
    EXPECT_EQ(EN.Diagonal->Profile->ToeRadius, 6);
    EXPECT_EQ(EN.GammaM0, 1.0);
    EXPECT_EQ(EN.GammaM1, 1.0);
    EXPECT_EQ(EN.GammaM2, 1.25);
    EXPECT_EQ(EN.GammaM3, 1.25);
    EXPECT_EQ(EN.GammaM3ser, 1.1);
    EXPECT_NE(dynamic_cast<TSteelMaterialEC3*>(EN.Plate->Material.get()), nullptr);
    EXPECT_NE(dynamic_cast<TBoltsGroupPN90*>(PN.PlateBolts.get()), nullptr);
}

TEST_F(PekoralModelTest, BarAnswersByFamilyAndPosition)
{
    TPekoralPN90 C;
    TDiagonal& D = *C.Diagonal;
    SetSection(*D.Profile, 28, 120, 80, 10, 10);
    D.Position = 1;
    EXPECT_EQ(D.ConnectedLegWidth(), 120);
    EXPECT_EQ(D.OutstandingLegWidth(), 80);
    D.Position = 3;
    EXPECT_EQ(D.ConnectedLegWidth(), 80);
    EXPECT_EQ(D.OutstandingLegWidth(), 120);
    EXPECT_EQ(D.SectionCount(), 1);
    SetSection(*D.Profile, 31, 120, 80, 10, 10);
    EXPECT_EQ(D.ConnectedLegWidth(), 80);
    EXPECT_EQ(D.SectionCount(), 2);
    // A channel is never turned.
    SetSection(*D.Profile, 38, 200, 75, 8.5, 11.5);
    EXPECT_EQ(D.ConnectedLegWidth(), 200);
    EXPECT_EQ(D.LegThickness(), 8.5);
    SetSection(*D.Profile, 44, 200, 75, 8.5, 11.5);
    EXPECT_EQ(D.SectionCount(), 2);
}

TEST_F(PekoralModelTest, BoltCountMessages)
{
    TPekoralPN90 C;
    C.CheckGeometry();
    EXPECT_TRUE(C.Messages->List.empty()) << "the defaults have three bar bolts and four gusset bolts";

    // An angle with one bolt in position 1: message 2 (text 451, picture 102), n_b 1 < 2.
    C.BarBolts->SetRows(1);
    C.Diagonal->Position = 1;
    C.CheckGeometry();
    EXPECT_EQ(Seen(C), (std::vector<TSeen>{{451, 102, 1, 2}}));
    C.Diagonal->Position = 2;
    C.CheckGeometry();
    EXPECT_EQ(Seen(C), (std::vector<TSeen>{{450, 101, 1, 2}}));

    // Welded, the same bar raises nothing.
    C.BarJointKind = jkWelds;
    C.CheckGeometry();
    EXPECT_TRUE(C.Messages->List.empty());

    // A double angle and a double channel with one bolt raise nothing (kept).
    C.BarJointKind = jkBolts;
    SetSection(*C.Diagonal->Profile, 30, 80, 80, 10, 10, 10, 5);
    C.CheckGeometry();
    EXPECT_TRUE(C.Messages->List.empty());
    SetSection(*C.Diagonal->Profile, 44, 200, 75, 8.5, 11.5);
    C.CheckGeometry();
    EXPECT_TRUE(C.Messages->List.empty());
    SetSection(*C.Diagonal->Profile, 38, 200, 75, 8.5, 11.5);
    C.CheckGeometry();
    EXPECT_EQ(Seen(C), (std::vector<TSeen>{{452, 103, 1, 2}}));

    // The gusset: 1 x 1 gives message 4, 1 x 2 nothing.
    C.BarJointKind = jkWelds;
    C.PlateBolts->SetCols(1);
    C.CheckGeometry();
    EXPECT_EQ(Seen(C), (std::vector<TSeen>{{453, 104, 1, 2}}));
    C.PlateBolts->SetCols(2);
    C.CheckGeometry();
    EXPECT_TRUE(C.Messages->List.empty());
}

TEST_F(PekoralModelTest, UpdateGeometryDerivesTheWeldsFromBarAndChord)
{
    TPekoralEC3 C;
    C.BarJointKind = jkWelds;
    C.PlateJointKind = jkWelds;
    C.Plate->SetPlateLength(320);

    // An angle chord L100x65x8 in position 2 lies on its 65 leg.
    SetSection(*C.MainElement->Profile, 28, 100, 65, 8, 8, 10, 5);
    C.MainElement->Position = 2;
    C.UpdateGeometry();
    EXPECT_EQ(C.BarWelds->Length, 100); // the bar's connected leg
    EXPECT_EQ(C.PlateWeld->Length, 65);
    EXPECT_EQ(C.PlateWeld->FlangeWidth, 320);
    EXPECT_FALSE(C.PlateWeld->WithWebWeld);
    EXPECT_FALSE(C.PlateWeld->IsSingle);
    C.MainElement->Position = 1;
    C.UpdateGeometry();
    EXPECT_EQ(C.PlateWeld->Length, 100);

    // A flat-plate chord: a group with its web weld, b = m, l = l_p.
    C.MainElement->Kind = 1;
    C.MainElement->Offset = 70;
    C.UpdateGeometry();
    EXPECT_TRUE(C.PlateWeld->WithWebWeld);
    EXPECT_FALSE(C.PlateWeld->IsSingle);
    EXPECT_EQ(C.PlateWeld->FlangeWidth, 70);
    EXPECT_EQ(C.PlateWeld->Length, 320);

    // An I chord: one weld line of the plate length.
    C.MainElement->Kind = 0;
    SetSection(*C.MainElement->Profile, 10, 190, 200, 6.5, 10, 18);
    C.UpdateGeometry();
    EXPECT_TRUE(C.PlateWeld->IsSingle);
    EXPECT_EQ(C.PlateWeld->Length, 320);

    // A turned bar angle welds its b leg.
    SetSection(*C.Diagonal->Profile, 28, 120, 80, 10, 10);
    C.Diagonal->Position = 3;
    C.UpdateGeometry();
    EXPECT_EQ(C.BarWelds->Length, 80);
}

TEST_F(PekoralModelTest, ChordJoinedThicknessIsThatOfThePartTheGussetTouches)
{
    TPekoralPN90 C;
    TTrussMainElement& Chord = *C.MainElement;
    struct TCase
    {
        const char* What;
        uint8_t Kind, Series;
        double h, b, tw, tf;
        double Expected;
    };
    // A flat plate its thickness; an angle its leg; a channel its web; an I its flange; a
    // rectangular tube its wall. The old code took 10 for every chord.
    const TCase Cases[] = {
        {"flat plate t 20", 1, 27, 80, 80, 10, 10, 20},
        {"L60x60x6", 0, 27, 60, 60, 6, 6, 6},
        {"UPE200", 0, 36, 200, 80, 6, 11, 6},
        {"HEA200", 0, 10, 190, 200, 6.5, 10, 10},
        {"RK100x100x5", 0, 47, 100, 100, 5, 5, 5},
    };
    for (const TCase& K : Cases)
    {
        SCOPED_TRACE(K.What);
        Chord.Kind = K.Kind;
        SetSection(*Chord.Profile, K.Series, K.h, K.b, K.tw, K.tf);
        Chord.Plate->SetPlateThickness(20);
        Chord.UpdateJoinedThickness();
        EXPECT_EQ(Chord.PlateThickness, K.Expected);
    }
    // The value follows a change without a save: the thickness of the plate, then the kind.
    const double* Bound = &Chord.PlateThickness; // what the gusset weld frame keeps
    Chord.Kind = 1;
    Chord.Plate->SetPlateThickness(12);
    C.UpdateGeometry();
    EXPECT_EQ(*Bound, 12);
    Chord.Kind = 0;
    Chord.UpdateJoinedThickness();
    EXPECT_EQ(*Bound, 5);
    EXPECT_EQ(&Chord.Material(), Chord.Profile->Material.get());
    Chord.Kind = 1;
    EXPECT_EQ(&Chord.Material(), Chord.Plate->Material.get());
    EXPECT_EQ(Chord.SectionCount(), 1);
}
