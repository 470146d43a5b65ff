#include "BoltRulesEC3.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace ec3 {

namespace {

// The floors that keep a check's ratio finite.
constexpr double MinSlipResistance = 1e-8;
constexpr double MinBearing = 1e-7;

void RequirePositive(double Value, const char* Rule, const char* What)
{
    if (!(Value > 0) || !std::isfinite(Value))
        throw std::domain_error(std::string("ec3::") + Rule + ": " + What + " is not a positive number");
}

} // namespace

double HoleDiameter(double D)
{
    // Normal round holes: 2 mm of clearance up to M24 inclusive and 3 mm from M27 on, as
    // EN 1090-2 gives them; below M12 the hole is 1 mm larger than the bolt.
    if (D < 12) return D + 1;
    if (D <= 24) return D + 2;
    return D + 3;
}

double ShearFactorAlphaV(uint8_t ClassIndex, uint8_t ShearPart)
{
    if (ShearPart != 1) return 0.6;
    // The thread takes less for the classes of low ductility, whichever standard's list the
    // class was chosen from. 12.9 lies outside EN 1993-1-8 and takes the lower value too.
    switch (ClassIndex) {
    case 2:  // 4.8
    case 4:  // 5.8
    case 6:  // 6.8
    case 8:  // 10.9
    case 9:  // 12.9
    case 11: // 4.8
    case 13: // 5.8
    case 14: // 6.8
    case 16: // 10.9
        return 0.5;
    default:
        return 0.6;
    }
}

double ShearResistance(double AlphaV, uint8_t M, double Fub, double A, double GammaM2)
{
    RequirePositive(GammaM2, "ShearResistance", "gamma_M2");
    return AlphaV * M * Fub * A / GammaM2;
}

double TensionResistance(double Fub, double As, double GammaM2)
{
    RequirePositive(GammaM2, "TensionResistance", "gamma_M2");
    return 0.9 * Fub * As / GammaM2;
}

double PreloadForce(double Fub, double As)
{
    return 0.7 * Fub * As;
}

double ShearTensionRatio(double FvEd, double FtEd, double FvRd, double FtRd)
{
    RequirePositive(FvRd, "ShearTensionRatio", "the shear resistance");
    RequirePositive(FtRd, "ShearTensionRatio", "the tension resistance");
    // Linear, as EN 1993-1-8 Table 3.4 states it; squaring both terms would pass bolts that
    // the standard fails.
    return FvEd / FvRd + FtEd / (1.4 * FtRd);
}

double SlipResistance(uint8_t N, double Ks, double Mu, double FpC, double FtEd, double GammaM3)
{
    RequirePositive(GammaM3, "SlipResistance", "gamma_M3");
    const double Result = N * Ks * Mu * (FpC - 0.8 * FtEd) / GammaM3;
    return Result < MinSlipResistance ? MinSlipResistance : Result;
}

double BearingAlphaB(double E, double P, int Count, double D0, double Fub, double Fu)
{
    RequirePositive(D0, "BearingAlphaB", "the hole diameter");
    RequirePositive(Fu, "BearingAlphaB", "fu of the plate");
    const double Result = std::min({E / (3 * D0), Fub / Fu, 1.0});
    return Count > 1 ? std::min(Result, P / (3 * D0) - 0.25) : Result;
}

double BearingK1(double E, double P, int Count, double D0)
{
    RequirePositive(D0, "BearingK1", "the hole diameter");
    const double Result = std::min(2.8 * E / D0 - 1.7, 2.5);
    return Count >= 2 ? std::min(Result, 1.4 * P / D0 - 1.7) : Result;
}

double BearingResistance(double K1, double AlphaB, double Fu, double D, double T, double GammaM2)
{
    RequirePositive(GammaM2, "BearingResistance", "gamma_M2");
    if (K1 < MinBearing || AlphaB < MinBearing) return MinBearing;
    return K1 * AlphaB * Fu * D * T / GammaM2;
}

double BlockTearingResistance(double Ant, double Anv, double Fy, double Fu, double GammaM0, double GammaM2)
{
    RequirePositive(GammaM0, "BlockTearingResistance", "gamma_M0");
    RequirePositive(GammaM2, "BlockTearingResistance", "gamma_M2");
    return 0.5 * Fu * Ant / GammaM2 + Fy * Anv / (std::sqrt(3.0) * GammaM0);
}

} // namespace ec3
