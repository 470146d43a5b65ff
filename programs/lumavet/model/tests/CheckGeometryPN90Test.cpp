// The PN-90 detailing messages of the beam-plate connection, and the texts and pictures every
// message of its categories takes from the built resource modules.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "Catalogue.h"
#include "Global.h"
#include "GlobalsFixture.h"
#include "LumavetColumn.h"
#include "ResourceLibrary.h"
#include "Unit.h"

namespace
{

using TKey = std::pair<int, int>;

int Number(const TError& E)
{
    for (uint16_t No = 1; No <= MessageCount(E.Category); ++No)
        if (MessageIds(E.Category, No) == TMessageIds{E.TextId, E.PictureId})
            return No;
    return 0;
}

std::vector<TKey> Keys(TLumavetColumnPN90& C)
{
    C.UpdateGeometry();
    C.CheckGeometry();
    std::vector<TKey> List;
    for (const auto& E : C.Messages->List)
        List.emplace_back(E->Category, Number(*E));
    return List;
}

void SetI(TProfile& P, double H, double B, double Tw, double Tf, double R)
{
    P.SetHeight(H);
    P.SetFlangeWidth(B);
    P.SetWebThickness(Tw);
    P.SetFlangeThickness(Tf);
    P.SetRootRadius(R);
}

class LumavetMessagesPN90 : public TGlobalsFixture
{
protected:
    void SetUp() override
    {
        TGlobalsFixture::SetUp();
        Units = std::make_unique<TUnit>();
    }
};

} // namespace

TEST_F(LumavetMessagesPN90, DefaultHasNoneAndCountsGateTheSpacings)
{
    TLumavetColumnPN90 C; // message 6 compares (60 - 6.2)/2 = 26.9 with 15
    EXPECT_TRUE(Keys(C).empty());

    // Spacings far too small, but one row (one column) has no row (column) spacing to check.
    TLumavetColumnPN90 OneRow;
    OneRow.Bolts->SetRows(1);
    OneRow.Bolts->RowSpacing = 1;
    EXPECT_TRUE(Keys(OneRow).empty());
    OneRow.Bolts->SetRows(2);
    EXPECT_EQ(Keys(OneRow), (std::vector<TKey>{{37, 3}}));

    TLumavetColumnPN90 OneColumn;
    OneColumn.Bolts->SetCols(1);
    OneColumn.Bolts->ColumnSpacing = 20; // (20 - 6.2)/2 < 15 still reports message 6
    EXPECT_EQ(Keys(OneColumn), (std::vector<TKey>{{37, 6}}));
    OneColumn.Bolts->SetCols(2);
    const auto Two = Keys(OneColumn);
    EXPECT_NE(std::find(Two.begin(), Two.end(), TKey{37, 5}), Two.end());
}

TEST_F(LumavetMessagesPN90, TypeMessagesComeFirst)
{
    // IPE140 girder: a12 = 140 - (30 + 35 + 72) - 6.9 = -3.9 < 15; a plate 60 long leaves its
    // outer bolts on the edge ((60 - 60)/2 = 0 < 15).
    TLumavetColumnPN90 C;
    SetI(*C.MainProfile, 140, 73, 4.7, 6.9, 7);
    C.Plate->SetPlateLength(60);
    EXPECT_EQ(Keys(C), (std::vector<TKey>{{29, 2}, {37, 4}}));
    const TError& A12 = *C.Messages->List[0];
    EXPECT_NEAR(A12.Value1, -3.9, 1e-9);
    EXPECT_DOUBLE_EQ(A12.Value2, 15);
    EXPECT_EQ(A12.Name1, "a{12}");
    EXPECT_EQ(A12.Name2.rfind("1.5*", 0), 0u) << A12.Name2;

    // A column flange (HEB200) narrower than the plate, its web between the bolts.
    TLumavetColumnPN90 F;
    F.SupportPosition = ctColumnFlange;
    SetI(*F.MainProfile, 200, 90, 40, 15, 18);
    // b 90 < l_p 100; (90 - 60)/2 = 15 is not < 15; (60 - 40)/2 = 10 < 15.
    EXPECT_EQ(Keys(F), (std::vector<TKey>{{34, 1}, {35, 2}}));

    // A column web whose clear depth leaves the bolts near the flanges, and a thick plate.
    TLumavetColumnPN90 W;
    W.SupportPosition = ctColumnWeb;
    SetI(*W.MainProfile, 100, 100, 6, 10, 12);
    W.Plate->SetPlateThickness(45); // 6 + 45 > 50
    EXPECT_EQ(Keys(W), (std::vector<TKey>{{31, 1}, {32, 1}, {32, 2}}));

    // A type no frame offers: the plate and bolt messages only.
    TLumavetColumnPN90 Other;
    Other.SupportPosition = 15;
    Other.Plate->SetPlateLength(60);
    EXPECT_EQ(Keys(Other), (std::vector<TKey>{{37, 4}}));
}

// The grip of a channel girder turned outward has a message of its own with text and picture.
TEST_F(LumavetMessagesPN90, ChannelTurnedOutwardGripHasItsMessage)
{
    struct TCase
    {
        uint8_t Family, Position;
        TKey Key;
    };
    const TCase Cases[] = {{sfIH, 1, {29, 5}}, {sfChannel, 0, {29, 6}}, {sfChannel, 1, {29, 7}}};
    for (const TCase& K : Cases)
    {
        TLumavetColumnPN90 C;
        SetI(*C.MainProfile, 200, 75, 8.5, 11.5, 11.5); // "C200"
        C.MainProfile->Family = K.Family;
        C.ChannelPosition = K.Position;
        C.Plate->SetPlateThickness(45); // 8.5 + 45 = 53.5 > 5 * 10
        ASSERT_EQ(Keys(C), (std::vector<TKey>{K.Key}));
        const TError& E = *C.Messages->List[0];
        EXPECT_EQ(E.Kind, 3);
        EXPECT_DOUBLE_EQ(E.Value1, 53.5);
        EXPECT_DOUBLE_EQ(E.Value2, 50);
        if (K.Key.second == 7)
        {
            EXPECT_EQ(E.TextId, 555);
            EXPECT_EQ(E.PictureId, 9480);
        }
    }
}

TEST_F(LumavetMessagesPN90, EveryMessageHasTextsAndAPicture)
{
    const auto Polish = LoadResourceLibrary("VedoStrPL.dll", ProgramFolder());
    const auto English = LoadResourceLibrary("VedoStrEN.dll", ProgramFolder());
    const auto Pictures = LoadResourceLibrary("ErrBmp.dll", ProgramFolder());
    const auto Record = LoadResourceLibrary("VedoBmp.dll", ProgramFolder());
    for (const uint8_t Category : {29, 30, 31, 32, 33, 34, 35, 36, 37, 38})
    {
        const uint16_t Count = Category == 31 || Category == 33 ? 1 : MessageCount(Category);
        ASSERT_GT(Count, 0);
        for (uint16_t No = 1; No <= Count; ++No)
        {
            SCOPED_TRACE(testing::Message() << int(Category) << "/" << No);
            const TMessageIds Ids = MessageIds(Category, No);
            EXPECT_FALSE(Polish->String(Ids.TextId).value_or("").empty());
            EXPECT_FALSE(English->String(Ids.TextId).value_or("").empty());
            const auto Bmp = Pictures->Picture(Ids.PictureId);
            ASSERT_TRUE(Bmp && Bmp->size() > 54) << Ids.PictureId;
            EXPECT_GT(std::set<uint8_t>(Bmp->begin() + 54, Bmp->end()).size(), 2u) << Ids.PictureId;
        }
    }
    // The element names and the distance pictures of the bolt record.
    for (const uint16_t Id : {114, 119, 120, 121})
    {
        EXPECT_FALSE(Polish->String(Id).value_or("").empty()) << Id;
        EXPECT_FALSE(English->String(Id).value_or("").empty()) << Id;
    }
    for (const uint16_t Id : {1759, 1760, 1763, 1764, 1779, 1780, 1781, 1782, 1783, 1784})
    {
        const auto Bmp = Record->Picture(Id);
        ASSERT_TRUE(Bmp && Bmp->size() > 54) << Id;
        EXPECT_GT(std::set<uint8_t>(Bmp->begin() + 54, Bmp->end()).size(), 2u) << Id;
    }
}
