#include "Numbers.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

// The shortest text that reads back as the same double, for comparing parse results exactly.
std::string Exact(double V)
{
    char Buffer[64];
    const auto R = std::to_chars(Buffer, Buffer + sizeof Buffer, V);
    return std::string(Buffer, R.ptr);
}

std::string Text(int64_t V)
{
    return Exact(static_cast<double>(V));
}

struct TNumberCase
{
    const char* What;
    std::function<std::string()> Run;
    // nullptr: Run must throw std::invalid_argument.
    const char* Expected;
};

const TNumberCase NumberCases[] = {
    // Exact binary ties go away from zero, where to_chars alone would give "0.12", "2", "12".
    {"FormatFixed(0.125, 2)", [] { return FormatFixed(0.125, 2); }, "0.13"},
    {"FormatFixed(-0.125, 2)", [] { return FormatFixed(-0.125, 2); }, "-0.13"},
    {"FormatFixed(2.5, 0)", [] { return FormatFixed(2.5, 0); }, "3"},
    {"FormatFixed(12.5, 0)", [] { return FormatFixed(12.5, 0); }, "13"},
    {"FormatFixed(-0.5, 0)", [] { return FormatFixed(-0.5, 0); }, "-1"},
    {"FormatFixed(99.5, 0)", [] { return FormatFixed(99.5, 0); }, "100"}, // the carry adds a digit
    {"FormatFixed(-9.96875, 4)", [] { return FormatFixed(-9.96875, 4); }, "-9.9688"},
    // 1.005 is 1.00499999999999989..., 0.145 is 0.14499999999999999...: below the tie.
    {"FormatFixed(1.005, 2)", [] { return FormatFixed(1.005, 2); }, "1.00"},
    {"FormatFixed(0.145, 2)", [] { return FormatFixed(0.145, 2); }, "0.14"},
    // Rounds to zero: no sign, also for -0.0 and the smallest subnormal.
    {"FormatFixed(-0.001, 2)", [] { return FormatFixed(-0.001, 2); }, "0.00"},
    {"FormatFixed(-0.0, 1)", [] { return FormatFixed(-0.0, 1); }, "0.0"},
    {"FormatFixed(-5e-324, 20)", [] { return FormatFixed(-5e-324, 20); }, "0.00000000000000000000"},
    {"FormatFixed(1234567.891, 2)", [] { return FormatFixed(1234567.891, 2); }, "1234567.89"},
    {"FormatFixed(1e20, 2)", [] { return FormatFixed(1e20, 2); }, "100000000000000000000.00"},
    // 0.1 is 0.1000000000000000055511151231257827...; 20 decimals show the binary value.
    {"FormatFixed(0.1, 20)", [] { return FormatFixed(0.1, 20); }, "0.10000000000000000555"},
    {"FormatFixed(0, 0)", [] { return FormatFixed(0, 0); }, "0"},
    {"FormatFixed(2.5, -3)", [] { return FormatFixed(2.5, -3); }, "3"},
    {"FormatFixed(NaN, 2)", [] { return FormatFixed(NaN, 2); }, "NaN"},
    {"FormatFixed(INF, 2)", [] { return FormatFixed(Inf, 2); }, "INF"},
    {"FormatFixed(-INF, 2)", [] { return FormatFixed(-Inf, 2); }, "-INF"},

    {"Round(2.5)", [] { return Text(Round(2.5)); }, "2"},
    {"Round(3.5)", [] { return Text(Round(3.5)); }, "4"},
    {"Round(-2.5)", [] { return Text(Round(-2.5)); }, "-2"},
    {"Round(2.5000000000000004)", [] { return Text(Round(2.5000000000000004)); }, "3"},
    // 0.7 is 0.69999999999999995559; times 5 that is exactly 3.5 - 2^-52, half an ulp below
    // 3.5, and the product rounds to even: exactly 3.5, which rounds to 4.
    {"Round(0.7 * 5)",
     [] {
         volatile double A = 0.7;
         return Text(Round(A * 5));
     },
     "4"},

    {"FloatToStr(2.5)", [] { return FloatToStr(2.5); }, "2.5"},
    {"FloatToStr(100.0 / 3)", [] { return FloatToStr(100.0 / 3); }, "33.3333333333333"},
    {"FloatToStr(2)", [] { return FloatToStr(2); }, "2"},
    {"FloatToStr(-0.0)", [] { return FloatToStr(-0.0); }, "0"},
    {"FloatToStr(0.1)", [] { return FloatToStr(0.1); }, "0.1"},
    {"FloatToStr(1e-5)", [] { return FloatToStr(1e-5); }, "1E-5"},
    {"FloatToStr(-2.5e-7)", [] { return FloatToStr(-2.5e-7); }, "-2.5E-7"},
    {"FloatToStr(0.0001)", [] { return FloatToStr(0.0001); }, "0.0001"},
    {"FloatToStr(-0.000123)", [] { return FloatToStr(-0.000123); }, "-0.000123"},
    {"FloatToStr(1e15)", [] { return FloatToStr(1e15); }, "1E15"},
    {"FloatToStr(1.5e15)", [] { return FloatToStr(1.5e15); }, "1.5E15"},
    {"FloatToStr(1e100)", [] { return FloatToStr(1e100); }, "1E100"},
    {"FloatToStr(123456789012345)", [] { return FloatToStr(123456789012345.0); }, "123456789012345"},
    {"FloatToStr(1200)", [] { return FloatToStr(1200); }, "1200"},
    // 15 nines and a 9 round up into the next power of ten, and then take the exponent form.
    {"FloatToStr(999999999999999.9)", [] { return FloatToStr(999999999999999.9); }, "1E15"},
    // Exact ties at the 16th digit go away from zero, as in FormatFixed.
    {"FloatToStr(100000000000000.5)", [] { return FloatToStr(100000000000000.5); }, "100000000000001"},
    {"FloatToStr(-1000000000000005)", [] { return FloatToStr(-1000000000000005.0); }, "-1.00000000000001E15"},
    {"FloatToStr(NaN)", [] { return FloatToStr(NaN); }, "NAN"},
    {"FloatToStr(INF)", [] { return FloatToStr(Inf); }, "INF"},
    {"FloatToStr(-INF)", [] { return FloatToStr(-Inf); }, "-INF"},

    {"ParseDouble(\" 12.5 \")", [] { return Exact(ParseDouble(" 12.5 ")); }, "12.5"},
    {"ParseDouble(\"\\t-3\\t\")", [] { return Exact(ParseDouble("\t-3\t")); }, "-3"},
    {"ParseDouble(\"+1e3\")", [] { return Exact(ParseDouble("+1e3")); }, "1000"},
    {"ParseDouble(\".5\")", [] { return Exact(ParseDouble(".5")); }, "0.5"},
    {"ParseDouble(\"5.\")", [] { return Exact(ParseDouble("5.")); }, "5"},
    {"ParseDouble(\"0.1\")", [] { return Exact(ParseDouble("0.1")); }, "0.1"},
    {"ParseDouble(\"12,5\")", [] { return Exact(ParseDouble("12,5")); }, nullptr},
    {"ParseDouble(\"inf\")", [] { return Exact(ParseDouble("inf")); }, nullptr},
    {"ParseDouble(\"-infinity\")", [] { return Exact(ParseDouble("-infinity")); }, nullptr},
    {"ParseDouble(\"nan\")", [] { return Exact(ParseDouble("nan")); }, nullptr},
    {"ParseDouble(\"0x10\")", [] { return Exact(ParseDouble("0x10")); }, nullptr},
    {"ParseDouble(\"\")", [] { return Exact(ParseDouble("")); }, nullptr},
    {"ParseDouble(\"  \")", [] { return Exact(ParseDouble("  ")); }, nullptr},
    {"ParseDouble(\"1.5x\")", [] { return Exact(ParseDouble("1.5x")); }, nullptr},
    {"ParseDouble(\"1 5\")", [] { return Exact(ParseDouble("1 5")); }, nullptr},
    {"ParseDouble(\"+-5\")", [] { return Exact(ParseDouble("+-5")); }, nullptr},
    {"ParseDouble(\"-\")", [] { return Exact(ParseDouble("-")); }, nullptr},
    {"ParseDouble(\"1e999\")", [] { return Exact(ParseDouble("1e999")); }, nullptr},
    {"ParseDouble(\"-1e999\")", [] { return Exact(ParseDouble("-1e999")); }, nullptr},

    {"Format %d%%", [] { return Format("%d%%", 5); }, "5%"},
    {"Format %.2f", [] { return Format("%.2f", 0.125); }, "0.13"},
    {"Format %.f", [] { return Format("%.f", 3.6); }, "4"},
    {"Format %.3f with an integer", [] { return Format("%.3f", 7); }, "7.000"},
    {"Format %s %d", [] { return Format("a=%s, n=%d.", "x", -12); }, "a=x, n=-12."},
    // An argument's text is never scanned for conversions again.
    {"Format %s given \"%s\"", [] { return Format("[%s]", "%s%d"); }, "[%s%d]"},
    {"Format missing argument", [] { return Format("%s=%s", "a"); }, nullptr},
    {"Format surplus argument", [] { return Format("%d", 1, 2); }, nullptr},
    {"Format %x", [] { return Format("%x", 1); }, nullptr},
    {"Format %f without a precision", [] { return Format("%f", 1.0); }, nullptr},
    {"Format %5d", [] { return Format("%5d", 1); }, nullptr},
    {"Format % at the end", [] { return Format("50%"); }, nullptr},
    {"Format %d with text", [] { return Format("%d", "5"); }, nullptr},
    {"Format %d with a real", [] { return Format("%d", 5.0); }, nullptr},
    {"Format %s with a number", [] { return Format("%s", 5); }, nullptr},
    {"Format %.2f with text", [] { return Format("%.2f", "5"); }, nullptr},
};

void RunNumberCases()
{
    for (const TNumberCase& Case : NumberCases) {
        SCOPED_TRACE(Case.What);
        if (Case.Expected) {
            try {
                EXPECT_EQ(Case.Run(), Case.Expected);
            } catch (const std::exception& E) {
                ADD_FAILURE() << "threw: " << E.what();
            }
        } else {
            EXPECT_THROW(Case.Run(), std::invalid_argument);
        }
    }
}

// Puts the "C" locale back however the test leaves.
struct TLocaleGuard
{
    ~TLocaleGuard() { std::setlocale(LC_ALL, "C"); }
};

} // namespace

TEST(Numbers, TableInCLocale)
{
    RunNumberCases();
}

// The user interface sets the user's locale at start; under a Polish one printf and strtod use
// ',' as the separator, and none of the results may change.
TEST(Numbers, TableInPolishLocale)
{
    TLocaleGuard Guard;
    ASSERT_NE(std::setlocale(LC_ALL, "pl_PL.UTF-8"), nullptr)
        << "the pl_PL.UTF-8 locale is missing (locale-gen pl_PL.UTF-8)";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << "the locale does not change the separator";
    RunNumberCases();
}

// Every dyadic value k / 2^m against an integer oracle: k * 10^n / 2^m rounded half away from
// zero. This covers every exact tie up to 10 binary places, with carries into new digits.
TEST(Numbers, FormatFixedMatchesExactRoundingOfDyadicValues)
{
    int Failures = 0;
    for (int M = 0; M <= 10; ++M) {
        const int64_t Denominator = int64_t{1} << M;
        for (int N = 0; N <= 8; ++N) {
            int64_t Scale = 1;
            for (int I = 0; I < N; ++I)
                Scale *= 10;
            for (int64_t K = -2100; K <= 2100; ++K) {
                const int64_t Numerator = (K < 0 ? -K : K) * Scale;
                int64_t Units = Numerator / Denominator;
                if (2 * (Numerator % Denominator) >= Denominator) ++Units; // half away from zero
                std::string Expected = std::to_string(Units);
                if (N > 0) {
                    if (Expected.size() <= static_cast<size_t>(N))
                        Expected.insert(0, static_cast<size_t>(N) + 1 - Expected.size(), '0');
                    Expected.insert(Expected.size() - static_cast<size_t>(N), ".");
                }
                if (K < 0 && Units != 0) Expected.insert(0, "-");
                const double Value = static_cast<double>(K) / static_cast<double>(Denominator);
                const std::string Actual = FormatFixed(Value, N);
                if (Actual != Expected && ++Failures <= 10)
                    ADD_FAILURE() << K << "/2^" << M << " with " << N << " decimals: " << Actual
                                  << ", expected " << Expected;
            }
        }
    }
    EXPECT_EQ(Failures, 0);
}

// Every message of ParseDouble and Format quotes what it refused, so the user sees which field.
TEST(Numbers, ErrorsQuoteTheText)
{
    struct
    {
        std::function<void()> Run;
        const char* Quoted;
    } const Cases[] = {
        {[] { ParseDouble(" 12,5"); }, "\" 12,5\""},
        {[] { ParseDouble("1e999"); }, "\"1e999\""},
        {[] { Format("x=%x", 1); }, "\"x=%x\""},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Quoted);
        try {
            Case.Run();
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& E) {
            EXPECT_NE(std::strstr(E.what(), Case.Quoted), nullptr) << E.what();
        }
    }
}

TEST(Numbers, RoundRefusesValuesWithoutAnInteger)
{
    EXPECT_THROW(Round(NaN), std::out_of_range);
    EXPECT_THROW(Round(Inf), std::out_of_range);
    EXPECT_THROW(Round(9223372036854775808.0), std::out_of_range); // 2^63
    EXPECT_EQ(Round(-9223372036854775808.0), std::numeric_limits<int64_t>::min());
}
