#include "CapacitiesPN90.h"

#include "Geometry.h"
#include "SlenderBeam.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace usterna::calc {

namespace {

// Moment sums this small stand for a joint whose rows carry no moment: the capacity becomes
// tiny and its ratio very large, never infinite.
double FloorMomentSum(double Sum) { return Sum < 1e-13 ? 0.0001 : Sum; }

bool HasRowOfFour(const BoltsInput& Bolts)
{
    return std::find(Bolts.BoltsInRow.begin(), Bolts.BoltsInRow.end(), 4) != Bolts.BoltsInRow.end();
}

void RequireBolts(int nb)
{
    if (nb <= 0)
        throw std::invalid_argument("the number of bolts = " + std::to_string(nb));
}

// Σ m·ω_t·z over the rows that carry the moment.
double RuptureMomentSum(const std::vector<BoltRowPN90>& Rows, double h0)
{
    double Sum = 0;
    for (const BoltRowPN90* Row : MomentRows(Rows, h0))
        Sum += Row->m * Row->omegatM * Row->z;
    return FloorMomentSum(Sum);
}

// The joint's tension, shear and combined ratios of one set of bolt forces.
struct BoltForces
{
    double StM, StN, St, Sv, ratSt, ratSv, ratStSv;
};
BoltForces Forces(double N, double V, double M, double Sum, int nb, const ResultsBoltsPN90& Bolt)
{
    RequireBolts(nb);
    BoltForces F{};
    F.StM = std::abs(M) / Sum;
    F.StN = N / nb;
    F.St = F.StM + F.StN;
    F.Sv = V / nb;
    F.ratSv = std::abs(F.Sv) / Bolt.SRv;
    if (F.St > 1e-13) {
        F.ratSt = F.St / Bolt.SRt;
        // The PN-90 interaction of tension and shear in one bolt is quadratic.
        F.ratStSv = (F.St / Bolt.SRt) * (F.St / Bolt.SRt) + (F.Sv / Bolt.SRv) * (F.Sv / Bolt.SRv);
    }
    return F;
}

// The design (or characteristic) fields of one set of bolt forces; the tension ratios only
// where a tension acts.
void Store(const BoltForces& F, double& StM, double& StN, double& St, double& Sv, double& ratSv, double& ratSt,
           double& ratStSv)
{
    StM = F.StM;
    StN = F.StN;
    St = F.St;
    Sv = F.Sv;
    ratSv = F.ratSv;
    if (F.St > 1e-13) {
        ratSt = F.ratSt;
        ratStSv = F.ratStSv;
    }
}

} // namespace

void BoltResistances(double fd1, double fd2, double t1, double t2, double e1, double e2, SERI_LOADS_TYPE Loads,
                     const BoltsInput& Bolts, ResultsBoltsPN90& Out)
{
    Out.SRt = std::min(0.65 * Bolts.Rmb * Bolts.AreaS, 0.85 * Bolts.Reb * Bolts.AreaS);
    switch (Bolts.ShearPart) {
    case PART_THREADED:
        Out.SRv = 0.45 * Bolts.Rmb * Bolts.AreaS;
        if (Bolts.Grade == GRADE_10_9)
            Out.SRv *= 0.8;
        break;
    case PART_UNTHREADED:
        Out.SRv = 0.45 * Bolts.Rmb * std::numbers::pi * Bolts.d * Bolts.d / 4;
        break;
    default:
        Out.SRv = 0.45 * Bolts.Rmb;
        break;
    }
    Out.SRr = (Loads == LOADS_DYNAMIC ? 0.6 : 0.85) * Out.SRt;

    double s = HasRowOfFour(Bolts) ? std::min(Bolts.w1, Bolts.w2) : Bolts.w1;
    if (Bolts.Rows > 1) {
        const double Smallest =
            Bolts.Spacings.empty() ? 0 : *std::min_element(Bolts.Spacings.begin(), Bolts.Spacings.end());
        s = std::min(s, Smallest);
    }
    auto Alpha = [&](double e) { return std::min({e / Bolts.d, s / Bolts.d - 0.75, 2.5}); };
    const double Thread = Bolts.ShearPart == PART_THREADED ? 0.7 : 1.0;
    auto Bearing = [&](double a, double fd, double t) { return std::max(a * Bolts.d * fd * t * Thread, 1e-9); };
    Out.alpha1 = Alpha(e1);
    Out.alpha2 = Alpha(e2);
    Out.SRb1 = Bearing(Out.alpha1, fd1, t1);
    Out.SRb2 = Bearing(Out.alpha2, fd2, t2);
}

double BoltToWebWeld(const BoltsInput& Bolts, const BeamInput& Beam, const WeldsInput& Welds)
{
    return (Bolts.w1 - Beam.twb - Bolts.d0) / 2 - std::sqrt(2.0) * Welds.Aww;
}

void EndPlate(SERI_LOADS_TYPE Loads, const ResultsBoltsPN90& Bolt, const std::vector<BoltRowPN90>& Rows,
              const BeamInput& Beam, const PlateInput& Plate, const WeldsInput& Welds, const BoltsInput& Bolts,
              ResultsPlatePN90& Out)
{
    const double Cos = CosAngle(Beam);
    double c = BoltToWebWeld(Bolts, Beam, Welds);
    const double Tension = (Beam.hb - Beam.tfb / 2) / Cos;
    const double Compression = Beam.tfb / (2 * Cos);
    const double Clearance = std::sqrt(2.0) * Welds.Awf + Bolts.d0 / 2;
    double D = 0;
    for (const BoltRowPN90& Row : Rows) {
        if (Row.Position != ROW_EXTERNAL)
            continue;
        if (Row.z > Tension)
            D = Row.z - Tension - Clearance;
        else if (Row.z < -Compression)
            D = std::abs(Row.z) - Compression - Clearance;
        if (D < c)
            c = std::max(D, 0.0);
    }
    c = std::min(c, Bolts.d);
    Out.c = c;
    Out.bs = std::min(2 * (c + Bolts.d), Plate.lp / 2);
    if (!(Plate.fdp > 0) || !(Out.bs > 0))
        throw std::invalid_argument("the end plate's fdp = " + std::to_string(Plate.fdp) +
                                    ", bs = " + std::to_string(Out.bs));
    Out.tmin1 = 1.2 * std::sqrt(c * Bolt.SRt / (Plate.fdp * Out.bs));
    Out.tmin2 = Bolts.d * std::pow(Bolts.Rmb * 0.001, 0.3333333333333333);
    switch (Loads) {
    case LOADS_STATIC:
        Out.tmin = std::max(Out.tmin1, Out.tmin2);
        break;
    case LOADS_DYNAMIC:
        Out.tmin = std::max(1.62 * Out.tmin1, 1.25 * Out.tmin2);
        break;
    default:
        Out.tmin = 0;
        break;
    }
    Out.Beta = Out.tmin > 0 ? std::max(2.67 - Plate.tp / Out.tmin, 1.0) : 1.0;
}

std::vector<const BoltRowPN90*> MomentRows(const std::vector<BoltRowPN90>& Rows, double h0)
{
    std::vector<const BoltRowPN90*> Result;
    for (size_t I = 0; I < Rows.size() && I < 3; ++I)
        if (Rows[I].z > 0.6 * h0)
            Result.push_back(&Rows[I]);
    return Result;
}

void RuptureMoment(double M, const std::vector<BoltRowPN90>& Rows, ResultsBoltsPN90& Out)
{
    double Sum = 0;
    for (const BoltRowPN90* Row : MomentRows(Rows, Out.h0))
        Sum += Row->m * Row->omegatM * Row->z;
    Out.MRjd += Out.SRt * Sum;
    if (Out.MRjd < 1e-13)
        Out.MRjd = 0.0001;
    Out.ratMRjd = std::abs(M) / Out.MRjd;
}

void RuptureAxial(double N, const std::vector<BoltRowPN90>& Rows, ResultsBoltsPN90& Out)
{
    double Sum = 0;
    for (const BoltRowPN90& Row : Rows)
        Sum += Row.m * Row.omegatN;
    Out.NRjd += Out.SRt * Sum;
    Out.ratNRjd = std::abs(N / Out.NRjd);
}

void RuptureBoltForces(double N, double V, double M, const std::vector<BoltRowPN90>& Rows, int nb,
                       ResultsBoltsPN90& Out)
{
    const BoltForces F = Forces(N, V, M, RuptureMomentSum(Rows, Out.h0), nb, Out);
    Store(F, Out.StMd, Out.StNd, Out.Std, Out.Svd, Out.ratSvd, Out.ratStd, Out.ratStdSvd);
}

double OpeningMomentSum(bool Stiffened, const std::vector<BoltRowPN90>& Rows, double h0, const BeamInput& Beam)
{
    if (Rows.empty())
        return FloorMomentSum(0);
    const bool Slender = IsSlenderBeam(Beam.hb, Beam.tfb, Beam.tfb, Beam.twb, Beam.fdb, Beam.Angle);
    auto Z = [&](const BoltRowPN90& Row) { return Slender ? Row.zred : Row.z; };
    // One reference lever arm for the capacity and the bolt forces alike: the bolt forces
    // then follow from the same sum that gives the capacity.
    const bool FromSecond = Rows[0].Position == ROW_EXTERNAL && !Stiffened && Rows.size() > 1;
    const double Zr = Z(FromSecond ? Rows[1] : Rows[0]);
    double Sum = 0;
    for (const BoltRowPN90* Row : MomentRows(Rows, h0)) {
        if (Row == &Rows[0] && !Stiffened) {
            Sum += Row->m * Row->omegarM * Z(*Row);
            continue;
        }
        if (!(Zr > 0))
            throw std::invalid_argument("the reference lever arm of the joint-opening check = " + std::to_string(Zr));
        Sum += Row->m * Row->omegarM * Z(*Row) * Z(*Row) / Zr;
    }
    return FloorMomentSum(Sum);
}

void OpeningMoment(SERI_CATEGORY_CONNECTION Category, bool Stiffened, double M, const std::vector<BoltRowPN90>& Rows,
                   const BeamInput& Beam, ResultsBoltsPN90& Out)
{
    const double Capacity = Out.SRr * OpeningMomentSum(Stiffened, Rows, Out.h0, Beam);
    if (Category == E_CATEGORY) {
        Out.MRjk += Capacity;
        Out.ratMRjk = std::abs(M) / Out.MRjk;
    } else if (Category == F_CATEGORY) {
        Out.MRjd += Capacity;
        Out.ratMRjd = std::abs(M) / Out.MRjd;
    }
}

void OpeningAxial(SERI_CATEGORY_CONNECTION Category, double N, const std::vector<BoltRowPN90>& Rows,
                  ResultsBoltsPN90& Out)
{
    double Sum = 0;
    for (const BoltRowPN90& Row : Rows)
        Sum += Row.m * Row.omegarN;
    if (Category == E_CATEGORY) {
        Out.NRjk += Out.SRr * Sum;
        Out.ratNRjk = std::abs(N / Out.NRjk);
    } else if (Category == F_CATEGORY) {
        Out.NRjd += Out.SRr * Sum;
        Out.ratNRjd = std::abs(N / Out.NRjd);
    }
}

void OpeningBoltForces(SERI_CATEGORY_CONNECTION Category, bool Stiffened, double N, double V, double M,
                       const std::vector<BoltRowPN90>& Rows, int nb, const BeamInput& Beam, ResultsBoltsPN90& Out)
{
    const BoltForces F = Forces(N, V, M, OpeningMomentSum(Stiffened, Rows, Out.h0, Beam), nb, Out);
    if (Category == E_CATEGORY)
        Store(F, Out.StMk, Out.StNk, Out.Stk, Out.Svk, Out.ratSvk, Out.ratStk, Out.ratStkSvk);
    else if (Category == F_CATEGORY)
        Store(F, Out.StMd, Out.StNd, Out.Std, Out.Svd, Out.ratSvd, Out.ratStd, Out.ratStdSvd);
}

} // namespace usterna::calc
