// The EN 1993-1-8 rules of a bolt and of a bolt group as free functions over plain values, for
// a caller that has the numbers but no bolt object (a calculation server); TBoltEC3 and
// TBoltsGroupEC3 compute through these. Forces in N, lengths in mm, strengths in MPa. A
// partial factor or a diameter that is not a positive number throws std::domain_error naming
// the rule.
#pragma once

#include <cstdint>

namespace ec3 {

// d0 of a normal round hole: d + 1 below 12, d + 2 up to M24 inclusive, d + 3 above.
double HoleDiameter(double D);
// alpha_v: 0.6 with the shank in the shear plane (ShearPart 0); with the thread (1) 0.5 for
// the classes 4.8, 5.8, 6.8, 10.9 (either standard's class index) and 12.9, else 0.6.
double ShearFactorAlphaV(uint8_t ClassIndex, uint8_t ShearPart);
// Fv,Rd = alpha_v * M * fub * A / gamma_M2 (A gross with the shank, As with the thread).
double ShearResistance(double AlphaV, uint8_t M, double Fub, double A, double GammaM2);
// Ft,Rd = 0.9 * fub * As / gamma_M2.
double TensionResistance(double Fub, double As, double GammaM2);
// Fp,C = 0.7 * fub * As.
double PreloadForce(double Fub, double As);
// Fv,Ed / Fv,Rd + Ft,Ed / (1.4 * Ft,Rd), linear; both resistances must be positive.
double ShearTensionRatio(double FvEd, double FtEd, double FvRd, double FtRd);
// Fs,Rd = N * ks * mu * (Fp,C - 0.8 * Ft,Ed) / gamma_M3, never below 1e-8.
double SlipResistance(uint8_t N, double Ks, double Mu, double FpC, double FtEd, double GammaM3);
// alpha_b = min(e/(3 d0), fub/fu, 1), not above p/(3 d0) - 0.25 with two or more bolts in
// the line (Count) of the force.
double BearingAlphaB(double E, double P, int Count, double D0, double Fub, double Fu);
// k1 = min(2.8 e/d0 - 1.7, 2.5), not above 1.4 p/d0 - 1.7 with two or more bolts across
// (Count).
double BearingK1(double E, double P, int Count, double D0);
// Fb,Rd = k1 * alpha_b * fu * d * t / gamma_M2; 1e-7 when k1 or alpha_b is below 1e-7.
double BearingResistance(double K1, double AlphaB, double Fu, double D, double T, double GammaM2);
// Veff,Rd = 0.5 fu Ant / gamma_M2 + fy Anv / (sqrt(3) gamma_M0).
double BlockTearingResistance(double Ant, double Anv, double Fy, double Fu, double GammaM0, double GammaM2);

} // namespace ec3
