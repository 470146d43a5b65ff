// The logic of the geometry-message dialog, free of Qt: the rows the filter lets through, the
// counts of the status bar, the layout of one row and the drawing of one condition line in the
// formula mark-up through a small canvas seam. The dialog only paints what these say.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TError;
class TGeometryMessages;

namespace ui {

// The filters of the kind list, in list order (the same numbers as a message's Kind).
enum TMessageFilter : uint8_t
{
    mfAll = 0,
    mfBolts = 1,
    mfWelds = 2,
    mfDimensions = 3,
};

// The picture of the geometry-message library that stands for "no message".
inline constexpr uint16_t NoMessagePicture = 100;
// The fixed height of a row of the list, in pixels.
inline constexpr int MessageRowHeight = 113;

struct TMessageCounts
{
    int All = 0; // every message, whatever its kind
    int Bolts = 0;
    int Welds = 0;
    int Dimensions = 0;
};

// The rows of the list: the indices of the messages that pass the filter, in list order, each
// with its text looked up when the row was built. A list without any message has one "OK" row,
// whatever the filter, so that its picture always tells the user that nothing is wrong.
class TGeometryRowModel
{
public:
    // Messages must outlive the model; it is only read.
    explicit TGeometryRowModel(const TGeometryMessages& Messages);

    uint8_t Filter() const { return FFilter; }
    // Rebuilds the rows for Kind (0 all, 1 bolts, 2 welds, 3 dimensions); the filter already in
    // force does nothing. True when the rows were rebuilt.
    bool SetFilter(uint8_t Kind);

    // The list holds no message at all: its only row is the "OK" row.
    bool NoMessages() const;
    int RowCount() const { return static_cast<int>(FTexts.size()); }
    // The message of row Row; null for the "OK" row or a row out of range.
    const TError* Message(int Row) const;
    // Index of the message of row Row in the message list; -1 for the "OK" row or out of range.
    int MessageIndex(int Row) const;
    // "OK", or the message's text of the user-interface string library.
    const std::string& RowText(int Row) const;

    const TMessageCounts& Counts() const { return FCounts; }
    // How often the rows were built (the constructor builds them once).
    int Builds() const { return FBuilds; }

private:
    void Build();

    const TGeometryMessages& FMessages;
    uint8_t FFilter = mfAll;
    std::vector<int> FIndices;
    std::vector<std::string> FTexts;
    TMessageCounts FCounts;
    int FBuilds = 0;
};

// The four texts of the status bar, "%s: %d" each: Captions (all, bolts, welds, dimensions)
// with the matching count.
std::array<std::string, 4> StatusTexts(const TMessageCounts& Counts, const std::array<std::string, 4>& Captions);

// ---- One row --------------------------------------------------------------------------------

struct TRowRect
{
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const TRowRect&) const = default;
};

struct TRowLayout
{
    TRowRect Text;      // the message's text, on one line, vertically centred
    TRowRect Picture;   // where the picture is drawn (scaled down when the row is too low)
    TRowRect Condition; // the condition line below the picture
    bool operator==(const TRowLayout&) const = default;
};

// The height of the condition line for a list font of FontPixelHeight pixels:
// |1.5 x height|, rounded half to even.
int ConditionHeight(int FontPixelHeight);

// Row: the row's rectangle; the picture's own size; the list font's pixel height. The text
// starts 5 pixels in, the picture 600 pixels in and 1 pixel below the row's top, the condition
// under the picture. A picture too tall to leave room for the condition is scaled down,
// keeping its proportions, so that the condition line stays inside the row.
TRowLayout LayoutMessageRow(const TRowRect& Row, int PictureWidth, int PictureHeight, int FontPixelHeight);

// ---- The formula mark-up of a condition line --------------------------------------------------

enum class TRunShift
{
    None,
    Lowered, // "{...}"
    Raised,  // "{^...}"
};

struct TMarkupRun
{
    std::string Text; // UTF-8
    TRunShift Shift = TRunShift::None;
    bool Symbol = false; // one character of "@c", mapped to its Unicode character
    bool operator==(const TMarkupRun&) const = default;
};

// Splits a condition line into runs:
//  - "@c": the character that the Symbol typeface shows at c (Greek letters, <=, >=, the root);
//    an "@" at the very end is a plain "@";
//  - "{...}": one lowered run up to the next "}" or the end; "{^...}" the same raised, without
//    the caret; the characters inside are taken as they stand;
//  - a lone "}" is skipped;
//  - anything else: a plain run up to the next "@", "{" or "}".
// Empty runs are left out.
std::vector<TMarkupRun> ParseMarkupRuns(std::string_view Text);

// How far a raised or lowered run moves: round(0.45 x the font's pixel height), half to even;
// 5 pixels for the list's 11-pixel font.
int MarkupShift(int FontPixelHeight);

// What DrawMarkupText draws on: a painter clipped to the condition's rectangle.
class TMarkupCanvas
{
public:
    virtual ~TMarkupCanvas() = default;
    virtual int FontPixelHeight() const = 0;
    virtual int TextWidth(const std::string& Text) const = 0;
    // Draws Text on one line with its top left corner at (X, Y) from the rectangle's corner;
    // Y grows downwards.
    virtual void DrawText(int X, int Y, const std::string& Text) = 0;
};

// Draws the runs of Text one after the other from the left edge; a lowered run moves down and a
// raised one up by MarkupShift. Returns the width drawn.
int DrawMarkupText(std::string_view Text, TMarkupCanvas& Canvas);

} // namespace ui
