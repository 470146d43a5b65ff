#include "Ratios.h"

#include <cmath>
#include <limits>

namespace usterna::calc {

double MaxRatio(const std::vector<double>& Ratios)
{
    double Max = 0;
    for (const double Ratio : Ratios) {
        if (!std::isfinite(Ratio) || Ratio < 0)
            return std::numeric_limits<double>::infinity();
        if (Ratio > Max)
            Max = Ratio;
    }
    return Max;
}

} // namespace usterna::calc
