// The rules every utilisation ratio of the suite follows, shared by the result records, the
// element checks, the main window's verdict and the report writer, so that the program and the
// report never disagree about whether a check passed.
#pragma once

#include <cmath>
#include <initializer_list>
#include <limits>

// The mark of a ratio that could not be computed (for instance a bolt category without a design
// check). A quiet NaN: it never compares as passed, the report prints "not computed" for it and
// TResults::MaxRatio turns it into a failure.
inline constexpr double kNotComputed = std::numeric_limits<double>::quiet_NaN();

// A ratio passes only when it is finite, not negative and at most 1: a resistance used exactly
// to the full still satisfies the check.
inline bool IsPassedRatio(double Ratio)
{
    return std::isfinite(Ratio) && Ratio >= 0.0 && Ratio <= 1.0;
}

// The governing (largest) of a record's ratios. std::max would drop a NaN or keep it depending on
// the argument order; here any "not computed" ratio makes the result "not computed".
inline double GoverningOf(std::initializer_list<double> Ratios)
{
    double Result = 0.0;
    bool First = true;
    for (const double Ratio : Ratios) {
        if (std::isnan(Ratio))
            return kNotComputed;
        if (First || Ratio > Result)
            Result = Ratio;
        First = false;
    }
    return Result;
}
