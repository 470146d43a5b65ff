// The logic of the geometry-message list without any widget: rows and filter, counts, the
// layout of a row and the mark-up of a condition line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GeometryMessages.h"
#include "GeometryRows.h"
#include "GlobalsFixture.h"
#include "ResourceLibrary.h"

using namespace ui;

namespace {

// Messages of the given kinds, message I with text id 500 + I.
TGeometryMessages MessagesOfKinds(const std::vector<uint8_t>& Kinds)
{
    TGeometryMessages Messages;
    for (size_t I = 0; I < Kinds.size(); ++I)
    {
        auto Message = std::make_unique<TError>();
        Message->Kind = Kinds[I];
        Message->TextId = static_cast<uint16_t>(500 + I);
        Messages.List.push_back(std::move(Message));
    }
    return Messages;
}

std::vector<int> Indices(const TGeometryRowModel& Rows)
{
    std::vector<int> Result;
    for (int Row = 0; Row < Rows.RowCount(); ++Row)
        Result.push_back(Rows.MessageIndex(Row));
    return Result;
}

class GeometryRowModelTest : public TGlobalsFixture
{
protected:
    void SetUp() override
    {
        TGlobalsFixture::SetUp();
        auto Strings = std::make_unique<TMemoryLibrary>("VedoDlgEN");
        for (uint32_t Id = 500; Id < 510; ++Id)
            Strings->Strings[Id] = "text " + std::to_string(Id);
        WorkStringsLib = std::move(Strings);
    }
};

} // namespace

TEST_F(GeometryRowModelTest, FilterKeepsListOrderAndCountsByKind)
{
    const TGeometryMessages Messages = MessagesOfKinds({1, 1, 3, 3, 3});
    TGeometryRowModel Rows(Messages);

    const TMessageCounts& C = Rows.Counts();
    EXPECT_EQ(C.All, 5);
    EXPECT_EQ(C.Bolts, 2);
    EXPECT_EQ(C.Welds, 0);
    EXPECT_EQ(C.Dimensions, 3);
    EXPECT_EQ(Indices(Rows), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Rows.RowText(2), "text 502");

    EXPECT_TRUE(Rows.SetFilter(mfWelds));
    EXPECT_EQ(Rows.RowCount(), 0);
    EXPECT_TRUE(Rows.SetFilter(mfDimensions));
    EXPECT_EQ(Indices(Rows), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(Rows.RowText(0), "text 502");
    EXPECT_EQ(Rows.Message(0), Messages.List[2].get());

    // The filter already in force does not rebuild.
    const int Builds = Rows.Builds();
    EXPECT_FALSE(Rows.SetFilter(mfDimensions));
    EXPECT_EQ(Rows.Builds(), Builds);

    EXPECT_TRUE(Rows.SetFilter(mfAll));
    EXPECT_EQ(Indices(Rows), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(GeometryRowModelTest, KindsOutsideThePanelsCountOnlyInAll)
{
    const TGeometryMessages Messages = MessagesOfKinds({0, 2, 7});
    TGeometryRowModel Rows(Messages);
    EXPECT_EQ(Rows.Counts().All, 3);
    EXPECT_EQ(Rows.Counts().Bolts + Rows.Counts().Welds + Rows.Counts().Dimensions, 1);
    const auto Texts = StatusTexts(Rows.Counts(), {"Wszystkie", "Śruby", "Spoiny", "Wymiary"});
    EXPECT_EQ(Texts, (std::array<std::string, 4>{"Wszystkie: 3", "Śruby: 0", "Spoiny: 1", "Wymiary: 0"}));
}

TEST_F(GeometryRowModelTest, EmptyListKeepsItsOkRowThroughAFilterAndBack)
{
    const TGeometryMessages Messages;
    TGeometryRowModel Rows(Messages);
    auto ExpectOkRow = [&Rows] {
        ASSERT_EQ(Rows.RowCount(), 1);
        EXPECT_EQ(Rows.RowText(0), "OK");
        EXPECT_EQ(Rows.Message(0), nullptr);
        EXPECT_EQ(Rows.MessageIndex(0), -1);
    };
    EXPECT_TRUE(Rows.NoMessages());
    ExpectOkRow();
    Rows.SetFilter(mfBolts);
    ExpectOkRow();
    Rows.SetFilter(mfAll);
    ExpectOkRow();
    EXPECT_EQ(Rows.Counts().All, 0);
}

TEST(GeometryRowLayout, PictureTextAndConditionPlaces)
{
    struct TCase
    {
        const char* Name;
        int PictureWidth, PictureHeight;
        TRowLayout Expected;
    };
    // Row 1 of a list 880 wide: top 113. Condition height |1.5 x 11| = 16.5, to even 16.
    // A 200 x 150 picture leaves 113 - 1 - 16 = 96 pixels: scaled to 128 x 96 (200 x 96 / 150).
    const TRowRect Row{0, 113, 880, 113};
    const TCase Cases[] = {
        {"tall picture scaled", 200, 150, {{5, 113, 590, 113}, {600, 114, 128, 96}, {600, 210, 280, 16}}},
        {"low picture as it is", 120, 80, {{5, 113, 590, 113}, {600, 114, 120, 80}, {600, 194, 280, 16}}},
        {"no picture", 0, 0, {{5, 113, 590, 113}, {600, 114, 0, 0}, {600, 114, 280, 16}}},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const TRowLayout Layout = LayoutMessageRow(Row, Case.PictureWidth, Case.PictureHeight, 11);
        EXPECT_EQ(Layout.Text, Case.Expected.Text);
        EXPECT_EQ(Layout.Picture, Case.Expected.Picture);
        EXPECT_EQ(Layout.Condition, Case.Expected.Condition);
    }
    EXPECT_EQ(ConditionHeight(-11), 16);
}

namespace {

// Every code point 7 pixels wide; records what is drawn where.
class TRecordingCanvas : public TMarkupCanvas
{
public:
    struct TDraw
    {
        int X, Y;
        std::string Text;
        bool operator==(const TDraw&) const = default;
    };
    int FontPixelHeight() const override { return 11; }
    int TextWidth(const std::string& Text) const override
    {
        int Count = 0;
        for (unsigned char C : Text)
            Count += (C & 0xC0) != 0x80;
        return 7 * Count;
    }
    void DrawText(int X, int Y, const std::string& Text) override { Draws.push_back({X, Y, Text}); }
    std::vector<TDraw> Draws;
};

} // namespace

TEST(MarkupRuns, ConditionLines)
{
    using R = TMarkupRun;
    constexpr auto N = TRunShift::None;
    constexpr auto Lo = TRunShift::Lowered;
    constexpr auto Up = TRunShift::Raised;
    struct TCase
    {
        const char* Text;
        std::vector<TMarkupRun> Runs;
    };
    const TCase Cases[] = {
        {"e{1}", {R{"e", N, false}, R{"1", Lo, false}}},
        {"x{^2}", {R{"x", N, false}, R{"2", Up, false}}},
        {"@a", {R{"α", N, true}}},
        // What the messages write for >= and <=: "@" and the Windows-1250 characters B3 and A3.
        {"a @ł b", {R{"a ", N, false}, R{"≥", N, true}, R{" b", N, false}}},
        {"@Ł", {R{"≤", N, true}}},
        {"@Ö2", {R{"√", N, true}, R{"2", N, false}}},
        // An unterminated brace lowers the rest; a lone closing brace is skipped.
        {"e{12 mm", {R{"e", N, false}, R{"12 mm", Lo, false}}},
        {"a}b", {R{"a", N, false}, R{"b", N, false}}},
        // Inside braces the characters stand as they are.
        {"t{@a}", {R{"t", N, false}, R{"@a", Lo, false}}},
        {"{^}x", {R{"x", N, false}}},
        {"50@", {R{"50", N, false}, R{"@", N, false}}},
        {"", {}},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Text);
        EXPECT_EQ(ParseMarkupRuns(Case.Text), Case.Runs);
    }
}

TEST(MarkupRuns, ShiftIsRoundedHalfToEven)
{
    EXPECT_EQ(MarkupShift(11), 5);  // 4.95
    EXPECT_EQ(MarkupShift(-11), 5); // a height in points counts the same
    EXPECT_EQ(MarkupShift(10), 4);  // 4.5 to even
    EXPECT_EQ(MarkupShift(30), 14); // 13.5 to even
}

TEST(MarkupRuns, DrawRunsOneAfterTheOther)
{
    TRecordingCanvas Canvas;
    using D = TRecordingCanvas::TDraw;
    // "a{1}=@ł{^2}": a at 0, lowered 1 at 7, "=" at 14, >= at 21, raised 2 at 28.
    EXPECT_EQ(DrawMarkupText("a{1}=@ł{^2}", Canvas), 35);
    EXPECT_EQ(Canvas.Draws, (std::vector<D>{{0, 0, "a"}, {7, 5, "1"}, {14, 0, "="}, {21, 0, "≥"}, {28, -5, "2"}}));
}
