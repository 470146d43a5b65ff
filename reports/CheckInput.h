// Bad input to an element check. The checks validate every argument before they write a single
// field, so a record is either fully written or untouched; a design that merely fails is not bad
// input (its ratio is +infinity). The calculate command shows what() and writes no report.
#pragma once

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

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
