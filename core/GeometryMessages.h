// Violated detailing conditions (edge and end distances, spacings, fit, weld throats) of a
// connection, shown by the geometry-message window and printed in the report's warnings.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Relations of a condition "Value1 relation Value2".
enum TRelation : uint8_t
{
    relGreater = 1,
    relGreaterEqual = 2,
    relLess = 3,
    relLessEqual = 4,
};

// The text id (string libraries) and picture id (geometry-message picture library) of a message.
struct TMessageIds
{
    uint16_t TextId = 0;
    uint16_t PictureId = 0;
    bool operator==(const TMessageIds&) const = default;
};

// Ids of message MsgNo (from 1) of Category; 0/0 for message 0, a number past the category's
// run and a category above 39.
TMessageIds MessageIds(uint8_t Category, uint16_t MsgNo);
// How many messages Category has ids for.
uint16_t MessageCount(uint8_t Category);

class TError
{
public:
    uint8_t Category = 0;
    uint8_t Kind = 0; // 1 bolts, 2 welds, 3 dimensions
    double Value1 = 0;
    std::string Name1;
    double Value2 = 0;
    std::string Name2;
    uint8_t Quantity = 0; // TQuantity of both values
    uint16_t TextId = 0;
    uint16_t PictureId = 0;
    uint8_t Relation = 0; // TRelation
    std::string Name2Html;
    std::string Name1Html;
    // A geometry no calculation can work with (a hole outside its part, say): the calculation
    // is refused while such a message stands. Every other message is a detailing warning.
    bool Blocking = false;

    // "a=0.40[cm]  <  amin=0.50[cm]": plain names, values in the chosen units, and the
    // relation in the subscript label's mark-up ("@ł" and "@Ł" for >= and <=).
    // Throws std::logic_error when the global Units is not set.
    std::string GetScreenText() const;
    // The same sentence in the report's mark-up.
    std::string GetReportText() const;
};

// Everything AddMessage needs, filled with designated initialisers so that two arguments of
// the same type cannot be swapped unnoticed:
//   Messages.AddMessage({.MsgNo = 5, .Relation = relLess, .Value1 = e1, .Value2 = e1min, ...});
struct TMessageArgs
{
    uint16_t MsgNo = 0;
    uint8_t Relation = 0;
    double Value1 = 0;
    double Value2 = 0;
    uint8_t Category = 0;
    uint8_t Kind = 0;
    uint8_t Quantity = 0;
    std::string Name1 = {};
    std::string Name2 = {};
    std::string Name1Html = {};
    std::string Name2Html = {};
    // Ids of a message outside the numbered runs; 0 takes those of Category and MsgNo.
    uint16_t TextId = 0;
    uint16_t PictureId = 0;
    bool Blocking = false;
};

// Whether "Value1 relation Value2" holds; a relation outside 1-4 never holds.
bool RelationHolds(uint8_t Relation, double Value1, double Value2);

// The name of a value in a message: a pattern whose "%s" take up to three lengths, in turn, in
// the chosen units (plain on the screen, in mark-up in the report; empty without units), after
// a fixed Prefix. It keeps the patterns and the values and writes the texts out only for a
// message that applies, so a rule that holds formats nothing. The texts it views must outlive
// it (literals, or a string of the same expression).
struct TMessageName
{
    TMessageName(const char* Name) : Screen(Name), Report(Name) {}
    TMessageName(std::string_view Pattern, std::initializer_list<double> Values);
    TMessageName(std::string_view ScreenPattern, std::string_view ReportPattern, std::initializer_list<double> Values);

    std::string ScreenText() const;
    std::string ReportText() const;

    std::string_view Prefix;
    std::string_view Screen;
    std::string_view Report;
    std::array<double, 3> Values{};
    size_t Count = 0;
};

class TGeometryMessages
{
public:
    // In order of addition.
    std::vector<std::unique_ptr<TError>> List;

    // Adds a message when "Value1 relation Value2" holds and returns whether it did; a
    // relation outside 1-4 never holds.
    bool AddMessage(const TMessageArgs& Args);
    // The same with the names of Args written from Name1 and Name2, only when it holds.
    bool AddMessage(TMessageArgs Args, const TMessageName& Name1, const TMessageName& Name2);
    void ClearMessages() { List.clear(); }
    // Whether a message that blocks the calculation stands.
    bool HasBlocking() const;
};
