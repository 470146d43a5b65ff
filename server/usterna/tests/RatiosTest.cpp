// The largest-ratio rule of every result container, on plain lists: the cases of the rule
// the programs judge by, except that an empty list is 0 (nothing recorded yet).
#include "Ratios.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(UsternaRatios, NonFiniteOrNegativeRatiosNeverVanishIntoAPass)
{
    const double Nan = std::numeric_limits<double>::quiet_NaN();
    const double Inf = std::numeric_limits<double>::infinity();
    const struct
    {
        std::vector<double> Ratios;
        double Max;
    } Cases[] = {
        {{}, 0},
        {{0.3, 1.2, 0.8}, 1.2},
        {{0.5, Nan, 0.7}, Inf},
        {{Nan}, Inf},
        {{Nan, 2.0}, Inf},
        {{0.2, Inf}, Inf},
        {{0.4, -0.1}, Inf},
        {{0.0}, 0},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(usterna::calc::MaxRatio(Case.Ratios), Case.Max) << ::testing::PrintToString(Case.Ratios);
}

} // namespace
