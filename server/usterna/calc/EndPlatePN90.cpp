#include "EndPlatePN90.h"

#include "CapacitiesPN90.h"
#include "Geometry.h"
#include "Quorlin.h"
#include "Validation.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace usterna::calc {

AxisForces ForcesOnBeamAxis(const BeamInput& Beam, const LoadsInput& L, SERI_CATEGORY_CONNECTION Category)
{
    const double Alpha = Beam.Angle * std::numbers::pi / 180;
    const double s = std::sin(Alpha), c = std::cos(Alpha);
    AxisForces F;
    F.N0 = c * L.Nd + s * L.Vd;
    F.V0 = c * L.Vd - s * L.Nd;
    F.M0 = L.Md;
    F.N0k = c * L.Nk + s * L.Vk;
    F.V0k = c * L.Vk - s * L.Nk;
    F.M0k = L.Mk;
    const bool E = Category == E_CATEGORY;
    F.Nc = E ? F.N0k : F.N0;
    F.Vc = E ? F.V0k : F.V0;
    F.Mc = E ? F.M0k : F.M0;
    return F;
}

int BoltCount(const BoltsInput& Bolts)
{
    int Count = 0;
    for (int I = 0; I < Bolts.Rows && I < static_cast<int>(Bolts.BoltsInRow.size()); ++I)
        Count += Bolts.BoltsInRow[static_cast<size_t>(I)];
    return Count;
}

void EndPlateChecksPN90(const EndPlateBeam& J, const AxisForces& F, ResultsBoltsPN90& Bo,
                        std::vector<BoltRowPN90>& Rows, ResultsPlatePN90& Plate, std::vector<double>& Ratios)
{
    const bool CategoryE = J.Category == E_CATEGORY;
    const int nb = BoltCount(J.Bolts);
    auto AddRatio = [&](double Ratio) { Ratios.push_back(Ratio); };

    RowLayout(F.M0, J.ep1, J.ep2, RowContext{J.Beam, J.Bolts, J.ElementUpper, J.ElementLower, J.BracketUp, J.BracketLow},
              Bo, Rows);
    EndPlate(J.LoadsType, Bo, Rows, J.Beam, J.Plate, J.Welds, J.Bolts, Plate);
    auto UpperInTension = [&](double M, bool AtZero) { return M > 0 || (M == 0 && AtZero); };
    auto Stiffened = [&](bool Upper) { return (Upper ? J.ElementUpper : J.ElementLower) == ELEMENT_STIFFENER; };
    DistributionFactors(Stiffened(UpperInTension(F.M0, true)), F.M0, Plate.Beta, J.Bolts, J.Factors, Rows);

    // An axial force the rows cannot carry has no capacity to compare with.
    auto RequireAxialSum = [&](double N, bool Rupture, const char* Which) {
        if (!(N > 0))
            return;
        double Sum = 0;
        for (const BoltRowPN90& Row : Rows)
            Sum += Row.m * (Rupture ? Row.omegatN : Row.omegarN);
        if (!(Sum > 0))
            throw InputRefused(std::string("the distribution factors for the axial force (") + Which +
                               ") sum to 0 while an axial force of " + RefusalText(N) + " N pulls the joint");
    };
    if (J.Category != F_CATEGORY)
        RequireAxialSum(F.N0, true, "omegatN");
    if (J.Category != D_CATEGORY)
        RequireAxialSum(F.Nc, false, "omegarN");

    if (J.Category != F_CATEGORY) {
        RuptureMoment(F.M0, Rows, Bo);
        if (F.N0 > 0) {
            RuptureAxial(F.N0, Rows, Bo);
            AddRatio(Bo.ratNRjd);
        }
        RuptureBoltForces(F.N0, F.V0, F.M0, Rows, nb, Bo);
        Bo.DesignShearRatio = std::abs(F.V0 / nb) / std::min({Bo.SRv, Bo.SRb1, Bo.SRb2});
        AddRatio(Bo.DesignShearRatio);
    }
    if (J.Category != D_CATEGORY) {
        const bool OpeningStiffened = Stiffened(UpperInTension(F.Mc, J.OpeningUpperAtZero));
        OpeningMoment(J.Category, OpeningStiffened, F.Mc, Rows, J.Beam, Bo);
        if (F.Nc > 0) {
            OpeningAxial(J.Category, F.Nc, Rows, Bo);
            AddRatio(CategoryE ? Bo.ratNRjk : Bo.ratNRjd);
        }
        OpeningBoltForces(J.Category, OpeningStiffened, F.Nc, F.Vc, F.Mc, Rows, nb, J.Beam, Bo);
        if (CategoryE && F.N0k > 1e-13 && std::abs(F.M0k) > 1e-13) {
            Bo.ratNkMk = std::abs(F.M0k) / Bo.MRjk + F.N0k / Bo.NRjk;
            AddRatio(Bo.ratNkMk);
        }
    }
    AddRatio(Bo.ratMRjd);
    AddRatio(Bo.ratStd);
    AddRatio(Bo.ratSvd);
    AddRatio(Bo.ratStdSvd);
    if (F.N0 > 1e-13 && std::abs(F.M0) > 1e-13) {
        Bo.ratNdMd = std::abs(F.M0) / Bo.MRjd + F.N0 / Bo.NRjd;
        AddRatio(Bo.ratNdMd);
    }
    if (CategoryE) {
        AddRatio(Bo.ratMRjk);
        AddRatio(Bo.ratStk);
        AddRatio(Bo.ratSvk);
        AddRatio(Bo.ratStkSvk);
    }
}

} // namespace usterna::calc
