// Numbers as text, independent of the process locale: the decimal separator is always '.'.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

// "%.nf": exact binary ties round half away from zero (0.125 -> "0.13"); a value that
// rounds to zero carries no sign; NaN, INF and -INF for non-finite values.
// A negative count counts as 0.
std::string FormatFixed(double Value, int Decimals);

// The general format with at most 15 significant digits and no trailing zeros
// ("2", "2.5", "33.3333333333333"); exponent form below 1e-4 and from 1e15 ("1E-5").
std::string FloatToStr(double Value);

// Round of integer arithmetic: half to even. Throws std::out_of_range for NaN, the
// infinities and values outside int64_t.
int64_t Round(double Value);

// The whole trimmed text, '.' as separator. Throws std::invalid_argument for ',', "inf",
// "nan", hexadecimal, empty text, trailing garbage and values out of range (also a non-zero
// text that underflows to 0, such as "1e-999").
double ParseDouble(std::string_view Text);

// One argument of Format: text, an integer or a real number.
using TFormatArg = std::variant<std::string, int64_t, double>;

std::string FormatArgs(std::string_view Pattern, const std::vector<TFormatArg>& Args);

// Pascal-style formatting: %s, %d, %.Nf, %.f and %%. Any other conversion, a missing or a
// surplus argument, or an argument of the wrong kind throws std::invalid_argument. User text
// is only ever an argument, never the pattern.
template <typename... TArgs> std::string Format(std::string_view Pattern, const TArgs&... Args)
{
    std::vector<TFormatArg> List;
    List.reserve(sizeof...(Args));
    [[maybe_unused]] auto Add = [&List](const auto& A) {
        using T = std::decay_t<decltype(A)>;
        if constexpr (std::is_same_v<T, bool>)
            List.emplace_back(static_cast<int64_t>(A));
        else if constexpr (std::is_integral_v<T>)
            List.emplace_back(static_cast<int64_t>(A));
        else if constexpr (std::is_floating_point_v<T>)
            List.emplace_back(static_cast<double>(A));
        else
            List.emplace_back(std::string(A));
    };
    (Add(Args), ...);
    return FormatArgs(Pattern, List);
}
