#include "GeometryRows.h"

#include <algorithm>
#include <cmath>

#include "Cp1250.h"
#include "GeometryMessages.h"
#include "Global.h"
#include "Numbers.h"
#include "SymbolMarkup.h"

namespace ui {

namespace {

const std::string OkRowText = "OK";
const std::string NoText;

// Pictures start this far in, texts this far in.
constexpr int PictureLeft = 600;
constexpr int TextLeft = 5;

// The length of the UTF-8 sequence that starts Text; 1 for a byte that starts none, so that a
// stray byte is kept as it stands.
size_t CharacterLength(std::string_view Text)
{
    const auto Lead = static_cast<unsigned char>(Text[0]);
    size_t Length = 1;
    if (Lead >= 0xC2 && Lead <= 0xDF)
        Length = 2;
    else if (Lead >= 0xE0 && Lead <= 0xEF)
        Length = 3;
    else if (Lead >= 0xF0 && Lead <= 0xF4)
        Length = 4;
    if (Length > Text.size())
        return 1;
    for (size_t I = 1; I < Length; ++I)
        if ((static_cast<unsigned char>(Text[I]) & 0xC0) != 0x80)
            return 1;
    return Length;
}

int RoundHalfEven(double Value)
{
    return static_cast<int>(std::nearbyint(Value));
}

} // namespace

// ---- Rows -----------------------------------------------------------------------------------

TGeometryRowModel::TGeometryRowModel(const TGeometryMessages& Messages) : FMessages(Messages)
{
    FCounts.All = static_cast<int>(Messages.List.size());
    for (const auto& Message : Messages.List)
    {
        // Kinds other than 1, 2 and 3 count in no panel but "all".
        if (Message->Kind == mfBolts)
            ++FCounts.Bolts;
        else if (Message->Kind == mfWelds)
            ++FCounts.Welds;
        else if (Message->Kind == mfDimensions)
            ++FCounts.Dimensions;
    }
    Build();
}

bool TGeometryRowModel::SetFilter(uint8_t Kind)
{
    if (Kind == FFilter)
        return false;
    FFilter = Kind;
    Build();
    return true;
}

bool TGeometryRowModel::NoMessages() const
{
    return FMessages.List.empty();
}

void TGeometryRowModel::Build()
{
    ++FBuilds;
    FIndices.clear();
    FTexts.clear();
    // Without any message the "OK" row stands under every filter: choosing a kind and then
    // "all" again must not leave the user an empty, unexplained list.
    if (NoMessages())
    {
        FTexts.push_back(OkRowText);
        return;
    }
    for (size_t I = 0; I < FMessages.List.size(); ++I)
    {
        const TError& Message = *FMessages.List[I];
        if (FFilter != mfAll && Message.Kind != FFilter)
            continue;
        FIndices.push_back(static_cast<int>(I));
        FTexts.push_back(LoadWorkString(Message.TextId));
    }
}

int TGeometryRowModel::MessageIndex(int Row) const
{
    if (NoMessages() || Row < 0 || Row >= static_cast<int>(FIndices.size()))
        return -1;
    return FIndices[static_cast<size_t>(Row)];
}

const TError* TGeometryRowModel::Message(int Row) const
{
    const int Index = MessageIndex(Row);
    return Index < 0 ? nullptr : FMessages.List[static_cast<size_t>(Index)].get();
}

const std::string& TGeometryRowModel::RowText(int Row) const
{
    if (Row < 0 || Row >= RowCount())
        return NoText;
    return FTexts[static_cast<size_t>(Row)];
}

std::array<std::string, 4> StatusTexts(const TMessageCounts& Counts, const std::array<std::string, 4>& Captions)
{
    const int Values[4] = {Counts.All, Counts.Bolts, Counts.Welds, Counts.Dimensions};
    std::array<std::string, 4> Texts;
    for (size_t I = 0; I < 4; ++I)
        Texts[I] = Format("%s: %d", Captions[I], Values[I]);
    return Texts;
}

// ---- One row --------------------------------------------------------------------------------

int ConditionHeight(int FontPixelHeight)
{
    return std::abs(RoundHalfEven(1.5 * FontPixelHeight));
}

TRowLayout LayoutMessageRow(const TRowRect& Row, int PictureWidth, int PictureHeight, int FontPixelHeight)
{
    TRowLayout Layout;
    const int CondHeight = ConditionHeight(FontPixelHeight);
    // The text ends a little before the picture, so that a long text does not run under it.
    Layout.Text = {Row.Left + TextLeft, Row.Top, std::max(0, std::min(Row.Width, PictureLeft - TextLeft) - TextLeft),
                   Row.Height};

    int Width = std::max(0, PictureWidth);
    int Height = std::max(0, PictureHeight);
    const int Room = Row.Height - 1 - CondHeight;
    if (Height > Room && Room > 0)
    {
        Width = RoundHalfEven(static_cast<double>(Width) * Room / Height);
        Height = Room;
    }
    Layout.Picture = {Row.Left + PictureLeft, Row.Top + 1, Width, Height};
    Layout.Condition = {Row.Left + PictureLeft, Row.Top + Height + 1, std::max(0, Row.Width - PictureLeft), CondHeight};
    return Layout;
}

// ---- Mark-up --------------------------------------------------------------------------------

std::vector<TMarkupRun> ParseMarkupRuns(std::string_view Text)
{
    std::vector<TMarkupRun> Runs;
    auto Add = [&Runs](std::string_view Piece, TRunShift Shift, bool Symbol) {
        if (!Piece.empty())
            Runs.push_back({std::string(Piece), Shift, Symbol});
    };
    size_t I = 0;
    while (I < Text.size())
    {
        const char C = Text[I];
        if (C == '@')
        {
            if (I + 1 == Text.size())
            {
                Add("@", TRunShift::None, false);
                break;
            }
            const std::string_view Rest = Text.substr(I + 1);
            const size_t Length = CharacterLength(Rest);
            const std::u32string Decoded = Utf8ToCodePoints(Rest.substr(0, Length));
            std::string Character;
            AppendUtf8(Character, SymbolCharacter(Decoded.empty() ? U'\uFFFD' : Decoded[0]));
            Add(Character, TRunShift::None, true);
            I += 1 + Length;
        }
        else if (C == '{')
        {
            size_t Start = I + 1;
            TRunShift Shift = TRunShift::Lowered;
            if (Start < Text.size() && Text[Start] == '^')
            {
                Shift = TRunShift::Raised;
                ++Start;
            }
            const size_t Close = Text.find('}', Start);
            const size_t End = Close == std::string_view::npos ? Text.size() : Close;
            Add(Text.substr(Start, End - Start), Shift, false);
            I = Close == std::string_view::npos ? Text.size() : Close + 1;
        }
        else if (C == '}')
        {
            ++I;
        }
        else
        {
            const size_t Next = Text.find_first_of("@{}", I);
            const size_t End = Next == std::string_view::npos ? Text.size() : Next;
            Add(Text.substr(I, End - I), TRunShift::None, false);
            I = End;
        }
    }
    return Runs;
}

int MarkupShift(int FontPixelHeight)
{
    return RoundHalfEven(0.45 * std::abs(FontPixelHeight));
}

int DrawMarkupText(std::string_view Text, TMarkupCanvas& Canvas)
{
    const int Shift = MarkupShift(Canvas.FontPixelHeight());
    int X = 0;
    for (const TMarkupRun& Run : ParseMarkupRuns(Text))
    {
        const int Y = Run.Shift == TRunShift::Lowered ? Shift : Run.Shift == TRunShift::Raised ? -Shift : 0;
        Canvas.DrawText(X, Y, Run.Text);
        X += Canvas.TextWidth(Run.Text);
    }
    return X;
}

} // namespace ui
