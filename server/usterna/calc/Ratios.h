// The largest-ratio rule the server shares with the programs: a ratio that is NaN, infinite
// or negative never passes, so it makes the maximum +infinity; an empty list gives 0.
#pragma once

#include <vector>

namespace usterna::calc {
double MaxRatio(const std::vector<double>& Ratios);
} // namespace usterna::calc
