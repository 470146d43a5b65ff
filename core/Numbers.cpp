// Numbers as text. Everything goes through std::to_chars / std::from_chars, which never look at
// the C locale: the user interface sets the user's locale at start, and under a Polish one the
// printf family would write "12,5" into reports and files.
#include "Numbers.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

// Above this many decimals no double has a non-zero digit left (the smallest subnormal has
// 1074), so a larger count only asks for more zeros; it is cut here to keep a wild count from
// allocating gigabytes.
constexpr int MaxDecimals = 1100;

// The integer part of the largest double has 309 digits; room for it, sign and point.
constexpr int FixedHead = 320;

// True when the exact binary value of V (finite, non-zero) lies exactly halfway between two
// neighbours with Decimals digits after the point (Decimals may be negative: -2 rounds to
// hundreds). Only then does the rounding rule matter, since to_chars already rounds every
// other value correctly from its exact binary value.
bool IsExactTie(double V, int Decimals)
{
    const double A = std::fabs(V);
    if (Decimals >= 0) {
        // A = M * 2^-K with M odd has exactly K digits after the point, the last one a 5
        // (M * 5^K / 10^K). A tie at Decimals is therefore K == Decimals + 1.
        int Exponent = 0;
        const double Fraction = std::frexp(A, &Exponent); // A = Fraction * 2^Exponent
        auto Mantissa = static_cast<uint64_t>(std::ldexp(Fraction, 53));
        if (Mantissa == 0) return false;
        int K = 53 - Exponent;
        K -= std::countr_zero(Mantissa);
        return K == Decimals + 1;
    }
    // Rounding to a multiple of 10^J: a tie is an integer with remainder 5 * 10^(J-1). It is
    // then divisible by 5^J, which a 53-bit mantissa times a power of two cannot be for
    // J >= 23 (5^23 > 2^53); below that 10^J is exact and fmod is exact.
    const int J = -Decimals;
    if (J > 22) return false;
    double Power = 1.0;
    for (int I = 0; I < J; ++I)
        Power *= 10.0;
    return std::fmod(A, Power) == Power / 2.0;
}

// Adds one unit in the last digit of a decimal text ("-0.12" -> "-0.13", "9.99" -> "10.00"),
// leaving sign and point where they are.
void IncrementLastDigit(std::string& Text)
{
    for (auto I = static_cast<std::ptrdiff_t>(Text.size()) - 1; I >= 0; --I) {
        char& C = Text[static_cast<size_t>(I)];
        if (C == '.') continue;
        if (C < '0' || C > '9') break; // reached the sign
        if (C != '9') {
            ++C;
            return;
        }
        C = '0';
    }
    Text.insert(Text.begin() + (Text.empty() || Text[0] != '-' ? 0 : 1), '1');
}

std::string ToCharsFixed(double V, int Decimals)
{
    std::string Buffer(static_cast<size_t>(FixedHead + Decimals), '\0');
    const auto Result =
        std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), V, std::chars_format::fixed, Decimals);
    Buffer.resize(static_cast<size_t>(Result.ptr - Buffer.data()));
    return Buffer;
}

// The significant digits and decimal exponent of |V| rounded to Digits significant digits by
// to_chars (ties to even on exact binary ties).
void ToCharsScientific(double V, int Digits, std::string& Mantissa, int& Exponent)
{
    char Buffer[64];
    const auto Result = std::to_chars(Buffer, Buffer + sizeof Buffer, std::fabs(V),
                                      std::chars_format::scientific, Digits - 1);
    const std::string_view Text(Buffer, static_cast<size_t>(Result.ptr - Buffer));
    const size_t E = Text.find('e');
    Mantissa.clear();
    for (char C : Text.substr(0, E))
        if (C != '.') Mantissa += C;
    Exponent = 0;
    std::string_view Exp = Text.substr(E + 1);
    if (Exp.front() == '+') Exp.remove_prefix(1);
    std::from_chars(Exp.data(), Exp.data() + Exp.size(), Exponent);
}

// std::to_string is specified through sprintf; stay with to_chars everywhere.
std::string IntToText(int64_t Value)
{
    char Buffer[24];
    const auto Result = std::to_chars(Buffer, Buffer + sizeof Buffer, Value);
    return std::string(Buffer, Result.ptr);
}

[[noreturn]] void Refuse(std::string_view Why, std::string_view Text)
{
    throw std::invalid_argument(std::string(Why) + ": \"" + std::string(Text) + "\"");
}

} // namespace

std::string FormatFixed(double Value, int Decimals)
{
    if (std::isnan(Value)) return "NaN";
    if (std::isinf(Value)) return Value > 0 ? "INF" : "-INF";
    Decimals = std::clamp(Decimals, 0, MaxDecimals);

    if (Value != 0 && IsExactTie(Value, Decimals)) {
        // With one digit more the text is exact and ends in the 5 of the tie: drop it and
        // round the magnitude up. The result is at least one unit, so the sign stays.
        std::string Text = ToCharsFixed(Value, Decimals + 1);
        Text.pop_back();
        if (Text.back() == '.') Text.pop_back();
        IncrementLastDigit(Text);
        return Text;
    }

    std::string Text = ToCharsFixed(Value, Decimals);
    if (Text.front() == '-' &&
        std::all_of(Text.begin() + 1, Text.end(), [](char C) { return C == '0' || C == '.'; }))
        Text.erase(0, 1); // -0.001 and -0.0 show as plain zero
    return Text;
}

std::string FloatToStr(double Value)
{
    if (std::isnan(Value)) return "NAN";
    if (std::isinf(Value)) return Value > 0 ? "INF" : "-INF";
    if (Value == 0) return "0";

    constexpr int Significant = 15;
    std::string Digits;
    int Exponent = 0;
    // A tie at 15 digits has exactly 16, so the 16-digit text is then exact and its exponent
    // is the value's own; it ends in 5, which filters out nearly every value cheaply.
    ToCharsScientific(Value, Significant + 1, Digits, Exponent);
    if (Digits.back() == '5' && IsExactTie(Value, Significant - 1 - Exponent)) {
        Digits.pop_back();
        IncrementLastDigit(Digits);
        if (Digits.size() > static_cast<size_t>(Significant)) { // 999...95 became 1000...0
            Digits.pop_back();
            ++Exponent;
        }
    } else {
        ToCharsScientific(Value, Significant, Digits, Exponent);
    }
    while (Digits.size() > 1 && Digits.back() == '0')
        Digits.pop_back();

    std::string Text = Value < 0 ? "-" : "";
    if (Exponent < -4 || Exponent >= Significant) {
        Text += Digits[0];
        if (Digits.size() > 1) Text += '.' + Digits.substr(1);
        Text += 'E';
        if (Exponent < 0) Text += '-';
        Text += IntToText(std::abs(Exponent));
    } else if (Exponent < 0) {
        Text += "0." + std::string(static_cast<size_t>(-Exponent - 1), '0') + Digits;
    } else {
        const auto IntegerDigits = static_cast<size_t>(Exponent) + 1;
        if (Digits.size() <= IntegerDigits) {
            Text += Digits + std::string(IntegerDigits - Digits.size(), '0');
        } else {
            Text += Digits.substr(0, IntegerDigits) + '.' + Digits.substr(IntegerDigits);
        }
    }
    return Text;
}

int64_t Round(double Value)
{
    // nearbyint rounds in the current mode, which is round-to-nearest-even unless someone
    // changed it; 2^63 is exact, so the range test is too.
    const double R = std::nearbyint(Value);
    if (!(R >= -9223372036854775808.0 && R < 9223372036854775808.0))
        throw std::out_of_range("Round: " + FloatToStr(Value) + " has no 64-bit integer value");
    return static_cast<int64_t>(R);
}

double ParseDouble(std::string_view Text)
{
    std::string_view T = Text;
    auto IsBlank = [](char C) { return C == ' ' || C == '\t'; };
    while (!T.empty() && IsBlank(T.front()))
        T.remove_prefix(1);
    while (!T.empty() && IsBlank(T.back()))
        T.remove_suffix(1);

    // from_chars takes '-' itself but no '+'.
    std::string_view Body = T;
    std::string_view Unsigned = T;
    if (!T.empty() && T.front() == '+') {
        Body.remove_prefix(1);
        Unsigned = Body;
    } else if (!T.empty() && T.front() == '-') {
        Unsigned.remove_prefix(1);
    }
    // Only digits or a point may start the number: from_chars would otherwise take "inf",
    // "nan" and "infinity", and a second sign.
    if (Unsigned.empty() ||
        !((Unsigned.front() >= '0' && Unsigned.front() <= '9') || Unsigned.front() == '.'))
        Refuse("not a number", Text);

    double Value = 0;
    const auto Result =
        std::from_chars(Body.data(), Body.data() + Body.size(), Value, std::chars_format::general);
    if (Result.ec == std::errc::result_out_of_range) Refuse("number out of range", Text);
    // "0x10" stops after the 0 and "12,5" after the 12: both leave text behind.
    if (Result.ec != std::errc() || Result.ptr != Body.data() + Body.size()) Refuse("not a number", Text);
    if (!std::isfinite(Value)) Refuse("number out of range", Text);
    return Value;
}

std::string FormatArgs(std::string_view Pattern, const std::vector<TFormatArg>& Args)
{
    auto Fail = [Pattern](const std::string& Why) {
        throw std::invalid_argument("Format \"" + std::string(Pattern) + "\": " + Why);
    };
    std::string Out;
    size_t Next = 0; // the next argument
    auto Take = [&]() -> const TFormatArg& {
        if (Next >= Args.size()) Fail("missing argument " + IntToText(Next + 1));
        return Args[Next++];
    };

    for (size_t I = 0; I < Pattern.size(); ++I) {
        const char C = Pattern[I];
        if (C != '%') {
            Out += C;
            continue;
        }
        if (++I >= Pattern.size()) Fail("'%' at the end");
        switch (Pattern[I]) {
        case '%':
            Out += '%';
            break;
        case 's': {
            const TFormatArg& A = Take();
            if (!std::holds_alternative<std::string>(A))
                Fail("argument " + IntToText(Next) + " of %s is not text");
            Out += std::get<std::string>(A); // appended as it stands, never scanned again
            break;
        }
        case 'd': {
            const TFormatArg& A = Take();
            if (!std::holds_alternative<int64_t>(A))
                Fail("argument " + IntToText(Next) + " of %d is not an integer");
            Out += IntToText(std::get<int64_t>(A));
            break;
        }
        case '.': {
            int Decimals = 0;
            while (++I < Pattern.size() && Pattern[I] >= '0' && Pattern[I] <= '9')
                Decimals = std::min(Decimals * 10 + (Pattern[I] - '0'), MaxDecimals);
            if (I >= Pattern.size() || Pattern[I] != 'f') Fail("only %.Nf and %.f take a precision");
            const TFormatArg& A = Take();
            if (std::holds_alternative<double>(A))
                Out += FormatFixed(std::get<double>(A), Decimals);
            else if (std::holds_alternative<int64_t>(A))
                Out += FormatFixed(static_cast<double>(std::get<int64_t>(A)), Decimals);
            else
                Fail("argument " + IntToText(Next) + " of %.f is not a number");
            break;
        }
        default:
            Fail(std::string("unknown conversion '%") + Pattern[I] + "'");
        }
    }
    if (Next != Args.size()) Fail(IntToText(Args.size() - Next) + " surplus argument(s)");
    return Out;
}
