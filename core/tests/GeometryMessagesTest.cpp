#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "GeometryMessages.h"
#include "Unit.h"

namespace {

// Installs fresh units for one test and removes them afterwards, so no other test sees them.
class GeometryMessagesTest : public ::testing::Test
{
protected:
    void SetUp() override { Units = std::make_unique<TUnit>(); }
    void TearDown() override { Units.reset(); }
};

struct TIdCase
{
    uint8_t Category;
    uint16_t MsgNo;
    uint16_t TextId;
    uint16_t PictureId;
};

} // namespace

TEST(MessageIds, RunEdges)
{
    const TIdCase Cases[] = {
        {7, 5, 654, 855},     // inside one run
        {1, 6, 456, 156},     // a repeated text run starts again
        {9, 9, 758, 1109},    // second run of category 9
        {12, 1, 750, 0},      // texts of category 9, no picture
        {12, 2, 751, 0},
        {15, 10, 1410, 1610}, // second run of category 15
        {18, 6, 1706, 1905},  // irregular pictures
        {18, 22, 1722, 1914},
        {21, 2, 1802, 1901},
        {22, 1, 1704, 2601},
        {22, 7, 1756, 2006},
        {22, 8, 1851, 2007},  // 1843 + n with the picture list
        {22, 21, 1864, 2013},
        {37, 6, 1761, 3056},
        {29, 7, 555, 9480},   // the channel girder turned outward
        {31, 2, 551, 3151},   // one picture for both
        {33, 2, 551, 3171},
        {4, 2, 0, 0},         // no ids at all
        {11, 28, 828, 1228},  // the listed pairs of category 11 ...
        {11, 29, 0, 0},       // ... 29 to 31 unused ...
        {11, 31, 0, 0},
        {11, 32, 9181, 1232}, // ... and the fin plate at the beam end
        {11, 33, 0, 0},       // past the run
        {7, 45, 0, 0},
        {38, 8, 1759, 3078},
        {38, 2, 1753, 3072},  // the pitch, as 37/3
        {38, 3, 1752, 3073},  // the lower end distance, as 37/2
        {38, 4, 1754, 3074},
        {39, 1, 9583, 9584},  // the scope rules share one text and one picture
        {39, 10, 9583, 9584},
        {39, 11, 9591, 9592},
        {39, 20, 9591, 9592},
        {39, 21, 9601, 9602},
        {39, 40, 9601, 9602},
        {39, 41, 9611, 9612},
        {39, 50, 9611, 9612},
        {39, 51, 0, 0},
        {40, 1, 0, 0},        // no such category
        {255, 1, 0, 0},
        {7, 0, 0, 0},         // messages count from 1
    };
    for (const TIdCase& Case : Cases) {
        SCOPED_TRACE(::testing::Message() << "category " << int(Case.Category) << " message " << Case.MsgNo);
        const TMessageIds Ids = MessageIds(Case.Category, Case.MsgNo);
        EXPECT_EQ(Ids.TextId, Case.TextId);
        EXPECT_EQ(Ids.PictureId, Case.PictureId);
    }
}

TEST(MessageIds, EveryCategoryHasItsNumberOfMessages)
{
    // Messages per category 0..39; category 11 holds 32 (28 listed, 29-31 unused, 32).
    const uint16_t Expected[] = {4,  55, 35, 20, 3,  3,  13, 44, 44, 13, 32, 32, 2,  9,  20, 20, 20, 20, 22, 17,
                                 17, 18, 21, 2,  30, 9,  8,  8,  2,  7,  4,  2,  2,  2,  1,  3,  2,  8,  8,  50};
    static_assert(std::size(Expected) == 40);
    unsigned Total = 0;
    for (uint8_t Category = 0; Category < 40; ++Category) {
        SCOPED_TRACE(int(Category));
        EXPECT_EQ(MessageCount(Category), Expected[Category]);
        Total += MessageCount(Category);
        // The last message has ids (or is one of the id-less categories), the next has none.
        const TMessageIds Last = MessageIds(Category, Expected[Category]);
        EXPECT_EQ(Last.TextId == 0, Category == 4 || Category == 5);
        EXPECT_EQ(MessageIds(Category, static_cast<uint16_t>(Expected[Category] + 1)), TMessageIds{});
    }
    EXPECT_EQ(Total, 632u);
    EXPECT_EQ(MessageCount(40), 0);
}

TEST_F(GeometryMessagesTest, AddsOnlyWhenTheRelationHolds)
{
    TGeometryMessages Messages;
    EXPECT_TRUE(Messages.AddMessage({.MsgNo = 5, .Relation = relLess, .Value1 = 30, .Value2 = 35,
                                     .Category = 7, .Kind = 1, .Quantity = qLength,
                                     .Name1 = "e1", .Name2 = "e1min", .Name1Html = "e{1}", .Name2Html = "e{1,min}"}));
    ASSERT_EQ(Messages.List.size(), 1u);
    const TError& E = *Messages.List[0];
    EXPECT_EQ(E.TextId, 654);
    EXPECT_EQ(E.PictureId, 855);
    EXPECT_EQ(E.Category, 7);
    EXPECT_EQ(E.Kind, 1);
    EXPECT_EQ(E.Quantity, qLength);
    EXPECT_EQ(E.Relation, relLess);
    EXPECT_EQ(E.Value1, 30);
    EXPECT_EQ(E.Value2, 35);
    EXPECT_EQ(E.Name1, "e1");
    EXPECT_EQ(E.Name2, "e1min");
    EXPECT_EQ(E.Name1Html, "e{1}");
    EXPECT_EQ(E.Name2Html, "e{1,min}");

    EXPECT_FALSE(Messages.AddMessage({.MsgNo = 5, .Relation = relLess, .Value1 = 35, .Value2 = 35, .Category = 7}));
    EXPECT_EQ(Messages.List.size(), 1u);

    struct TCase
    {
        uint8_t Relation;
        double Value1, Value2;
        bool Added;
    };
    const TCase Cases[] = {
        {1, 4, 4, false}, {1, 5, 4, true},  {2, 4, 4, true},  {2, 3, 4, false},
        {3, 4, 4, false}, {4, 4, 4, true},  {4, 5, 4, false}, {0, 5, 4, false},
        {0, 3, 4, false}, {5, 5, 4, false}, {5, 4, 4, false}, {255, 3, 4, false},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(::testing::Message() << "relation " << int(Case.Relation) << " " << Case.Value1 << " "
                                          << Case.Value2);
        TGeometryMessages M;
        EXPECT_EQ(M.AddMessage({.MsgNo = 1, .Relation = Case.Relation, .Value1 = Case.Value1,
                                .Value2 = Case.Value2, .Category = 6}),
                  Case.Added);
        EXPECT_EQ(M.List.size(), Case.Added ? 1u : 0u);
    }

    // A number without ids is still a violation worth showing.
    EXPECT_TRUE(Messages.AddMessage({.MsgNo = 0, .Relation = relGreater, .Value1 = 2, .Value2 = 1, .Category = 7}));
    ASSERT_EQ(Messages.List.size(), 2u);
    EXPECT_EQ(Messages.List[1]->TextId, 0);
    EXPECT_EQ(Messages.List[1]->PictureId, 0);

    EXPECT_FALSE(Messages.HasBlocking());

    // Ids of their own and the blocking mark: the run's ids are not looked up then.
    EXPECT_TRUE(Messages.AddMessage({.MsgNo = 5, .Relation = relLess, .Value1 = 0, .Value2 = 5.5, .Category = 7,
                                     .TextId = 9383, .PictureId = 1118, .Blocking = true}));
    ASSERT_EQ(Messages.List.size(), 3u);
    EXPECT_EQ(Messages.List[2]->TextId, 9383);
    EXPECT_EQ(Messages.List[2]->PictureId, 1118);
    EXPECT_TRUE(Messages.List[2]->Blocking);
    EXPECT_FALSE(Messages.List[0]->Blocking);
    EXPECT_TRUE(Messages.HasBlocking());

    Messages.ClearMessages();
    EXPECT_TRUE(Messages.List.empty());
    EXPECT_FALSE(Messages.HasBlocking());
}

TEST_F(GeometryMessagesTest, ScreenAndReportTexts)
{
    Units->SetLengthUnit(1); // cm
    TGeometryMessages Messages;
    for (uint8_t Relation : {relGreater, relGreaterEqual, relLess, relLessEqual})
        Messages.AddMessage({.MsgNo = 1, .Relation = Relation, .Value1 = 4, .Value2 = 4, .Category = 7,
                             .Quantity = qLength, .Name1 = "a", .Name2 = "amin", .Name1Html = "a",
                             .Name2Html = "a{min}"});
    // Relation 1 and 3 do not hold for equal values: only >= and <= were added.
    ASSERT_EQ(Messages.List.size(), 2u);
    EXPECT_EQ(Messages.List[0]->GetScreenText(), "a=0.40[cm]  @ł  amin=0.40[cm]");
    EXPECT_EQ(Messages.List[1]->GetScreenText(), "a=0.40[cm]  @Ł  amin=0.40[cm]");

    TError E;
    E.Name1 = "a";
    E.Name2 = "amin";
    E.Name1Html = "a";
    E.Name2Html = "a{min}";
    E.Value1 = 4;
    E.Value2 = 5;
    E.Quantity = qLength;
    E.Relation = relLess;
    EXPECT_EQ(E.GetScreenText(), "a=0.40[cm]  <  amin=0.50[cm]");
    // The report's unit label is the italic bracketed label in Times New Roman.
    const std::string Label = "<span style=\"font-family:Times New Roman\"><i>[cm]</i></span>";
    EXPECT_EQ(E.GetReportText(), "a=0.40" + Label + "  @<  a{min}=0.50" + Label);
    E.Relation = relGreater;
    EXPECT_EQ(E.GetScreenText(), "a=0.40[cm]  >  amin=0.50[cm]");
    EXPECT_EQ(E.GetReportText(), "a=0.40" + Label + "  @>  a{min}=0.50" + Label);
    E.Relation = relLessEqual;
    EXPECT_EQ(E.GetReportText(), "a=0.40" + Label + "  @Ł  a{min}=0.50" + Label);
    E.Relation = 9; // no relation text, only the two blanks of the pattern
    EXPECT_EQ(E.GetScreenText(), "a=0.40[cm]  amin=0.50[cm]");

    Units.reset();
    EXPECT_THROW((void)E.GetScreenText(), std::logic_error);
    EXPECT_THROW((void)E.GetReportText(), std::logic_error);
}
