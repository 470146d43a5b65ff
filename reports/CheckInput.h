// Bad input to an element check. The checks validate every argument before they write a single
// field, so a record is either fully written or untouched; a design that merely fails is not bad
// input (its ratio is +infinity). The calculate command shows what() and writes no report.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TProfile;

class InvalidCheckInput : public std::invalid_argument
{
public:
    InvalidCheckInput(std::string Check, std::string Argument, double Value)
        : std::invalid_argument(Describe(Check, Argument, Value)),
          check(std::move(Check)), argument(std::move(Argument)), value(Value)
    {
    }

    std::string check;    // the check that refused, e.g. "CheckMomentBolts"
    std::string argument; // the argument or element value, e.g. "t1", "Group.Rows"
    double value = 0;     // what it was given

private:
    static std::string Describe(const std::string& Check, const std::string& Argument, double Value)
    {
        std::string Text = std::isnan(Value) ? std::string("NaN")
                         : std::isinf(Value) ? std::string(Value > 0 ? "+inf" : "-inf")
                                             : std::to_string(Value);
        return Check + ": invalid " + Argument + " = " + Text;
    }
};

// Validation helpers shared by the checks of both codes. Each throws InvalidCheckInput naming
// the check and the argument.
namespace checkinput
{
// A force or moment: any finite value.
inline void RequireFinite(const char* Check, const char* Argument, double Value)
{
    if (!std::isfinite(Value))
        throw InvalidCheckInput(Check, Argument, Value);
}

// A dimension, strength or factor that must be finite and above zero.
inline void RequirePositive(const char* Check, const char* Argument, double Value)
{
    if (!std::isfinite(Value) || !(Value > 0))
        throw InvalidCheckInput(Check, Argument, Value);
}

// A distance that may be zero but not negative.
inline void RequireNonNegative(const char* Check, const char* Argument, double Value)
{
    if (!std::isfinite(Value) || Value < 0)
        throw InvalidCheckInput(Check, Argument, Value);
}

// An end distance: +infinity is allowed (no edge in that direction), negative or NaN is not.
inline void RequireDistance(const char* Check, const char* Argument, double Value)
{
    if (std::isnan(Value) || Value < 0)
        throw InvalidCheckInput(Check, Argument, Value);
}
} // namespace checkinput

// ---- Input that a whole calculation refuses ---------------------------------------------------

// The report strings of the refusal. The main window shows the refusal, so its texts are taken
// from the user-interface language's copy of the report strings (LoadWorkString), never from the
// report language's.
namespace inputtext
{
constexpr uint16_t Heading = 9370;           // "The connection cannot be calculated:"
constexpr uint16_t NotPositive = 9371;       // a dimension, strength or factor not above zero
constexpr uint16_t NotFinite = 9372;         // a value that is no finite number
constexpr uint16_t NotAboveFlanges = 9373;   // a section height not above both flanges
constexpr uint16_t Negative = 9374;          // a root radius below zero
constexpr uint16_t CountRange = 9375;        // bolt rows or columns outside 1 to 100
constexpr uint16_t NotchThrough = 9376;      // the notches cut the whole beam depth
constexpr uint16_t NothingNet = 9377;        // nothing left of a section at its holes
constexpr uint16_t HoleLeaves = 9378;        // a hole closer than d0/2 to the edge of its part
constexpr uint16_t ThroatTooLarge = 9379;    // a fillet throat above the thinner part
constexpr uint16_t BearingNegative = 9380;   // a distance that makes k1 or alpha_b negative
constexpr uint16_t ElementCheck = 9381;      // a geometry only an element check found impossible
constexpr uint16_t HolesOverlap = 9382;      // a bolt spacing below d0
constexpr uint16_t SlopeTooSteep = 9800;     // a beam slope of 90 degrees or more
constexpr uint16_t ChamferNotBelowHeight = 9801; // a corner chamfer not below the part's height
// The texts of the two geometry messages that block the calculation.
constexpr uint16_t HoleLeavesMessage = 9383;
constexpr uint16_t ThroatTooLargeMessage = 9384;
} // namespace inputtext

// One field of the connection that the calculation cannot work with.
struct TCalculationInputProblem
{
    std::string Field;     // the model's field: "Beam.FlangeThickness", "PlateBolts.EndDistance"
    double Value = 0;      // what it holds
    uint16_t ReasonId = 0; // report string: why it cannot be calculated (inputtext)
    uint16_t PartId = 0;   // report string naming the part ("Plate", "Beam"); 0 for none
    std::string Symbol;    // the field's label on its frame in the symbol mark-up ("e{1}", "t{f}")
    uint8_t Quantity = 0;  // TQuantity of Value (qLength, qCount, ...)
    uint16_t LabelId = 0;  // report string of a label in words ("Number of bolt rows"), for no Symbol

    bool operator==(const TCalculationInputProblem&) const = default;
};

// "Plate, e₁ = 0.00 [mm]: the hole leaves its part" in the user-interface language: the part, the
// label as the frame shows it, the value in the chosen units and the reason.
std::string ProblemText(const TCalculationInputProblem& Problem);
// The heading and one line per problem.
std::string ProblemsText(const std::vector<TCalculationInputProblem>& Problems);
// A label in the symbol mark-up as plain text: "e{1}" is "e₁", "t{f}" is "t_f", "@g{M0}" is "γ_M0".
std::string PlainSymbol(const std::string& Markup);

// Raised by a calculation before any check runs; carries every offending field. what() is the
// text of ProblemsText at the time it was raised.
class TCalculationInputError : public std::runtime_error
{
public:
    explicit TCalculationInputError(std::vector<TCalculationInputProblem> AProblems);
    std::vector<TCalculationInputProblem> Problems;
};

// A field's label in the symbol mark-up, in up to three pieces ("t{", a suffix, "}") that are
// put together only for a refused value. The pieces are views of texts that outlive the call.
struct TSymbolText
{
    TSymbolText(const char* Text) : Head(Text) {}
    TSymbolText(std::string_view Text) : Head(Text) {}
    TSymbolText(const std::string& Text) : Head(Text) {}
    TSymbolText(std::string_view AHead, std::string_view AMiddle, std::string_view ATail)
        : Head(AHead), Middle(AMiddle), Tail(ATail)
    {
    }
    std::string Text() const { return std::string(Head).append(Middle).append(Tail); }

    std::string_view Head, Middle, Tail;
};

// Collects the problems of one validation run.
class TInputProblems
{
public:
    std::vector<TCalculationInputProblem> List;

    // The part the next problems belong to, and the prefix of their model fields. The names are
    // views: a problem's texts are made only when a value is refused.
    void Part(uint16_t PartId, std::string_view FieldPrefix)
    {
        CurrentPart = PartId;
        PrefixSize = FieldPrefix.size();
        if (PrefixSize <= PrefixBuffer.size())
            std::copy(FieldPrefix.begin(), FieldPrefix.end(), PrefixBuffer.begin());
        else
            LongPrefix.assign(FieldPrefix);
    }
    void Add(std::string_view Field, const TSymbolText& Symbol, double Value, uint16_t ReasonId, uint8_t Quantity = 1);
    // A problem whose label is a text of the report strings.
    void AddLabelled(std::string_view Field, uint16_t LabelId, double Value, uint16_t ReasonId, uint8_t Quantity);
    // A length, area, strength or factor that must be finite and above Floor.
    void Positive(std::string_view Field, const TSymbolText& Symbol, double Value, uint8_t Quantity = 1,
                  double Floor = 0);
    // A force or moment: any finite value.
    void Finite(std::string_view Field, const TSymbolText& Symbol, double Value, uint8_t Quantity);
    // The dimensions of a section, the same rules for both codes: height, web and both flange
    // thicknesses and the flange width above zero, the root radius not below zero, the height
    // above both flanges; the area above zero when WithArea.
    void Section(const TProfile& S, bool WithArea);

private:
    // The prefix of the current part. Held inline: a connection's input is checked once per
    // load case of an import, and a check that refuses nothing must not allocate.
    std::string_view Prefix() const
    {
        return PrefixSize <= PrefixBuffer.size() ? std::string_view(PrefixBuffer.data(), PrefixSize)
                                                 : std::string_view(LongPrefix);
    }

    uint16_t CurrentPart = 0;
    std::array<char, 64> PrefixBuffer{};
    size_t PrefixSize = 0;
    std::string LongPrefix; // a prefix longer than the buffer
};

// The frame of every connection's Calculate: Problems (what its input check found) refuse the
// run before any check; an element check that still refuses its input refuses the whole run.
// Either way Clear empties the results and TCalculationInputError carries what was refused.
void RunRefusingBadInput(std::vector<TCalculationInputProblem> Problems, const std::function<void()>& Clear,
                         const std::function<void()>& Body);
