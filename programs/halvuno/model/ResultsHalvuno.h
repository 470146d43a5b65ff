// The result records of the rigid beam-to-column joint. The checks run in the calculation
// server and the reports read its result objects; the joint itself writes only the
// utilisation ratio, and Clear is what writes the other values.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "Results.h"

class TResultsWeldsHalvuno
{
public:
    virtual ~TResultsWeldsHalvuno() = default;

    std::array<double, 5> Values{};
    std::array<std::array<double, 9>, 2> Table{};

    virtual void Clear(); // every value 0
};

class TResultsWeldsHalvunoPN90 : public TResultsWeldsHalvuno {};
class TResultsWeldsHalvunoEC3 : public TResultsWeldsHalvuno {};

class TResultsHalvuno : public TResults
{
public:
    std::array<double, 3> Values{};
    std::unique_ptr<TResultsBolts> Bolts;
    std::unique_ptr<TResultsWeldsHalvuno> Welds;
    std::vector<double> List;

    // The ratios and List emptied, Values 0, the bolt record cleared.
    void Clear() override;

protected:
    TResultsHalvuno(std::unique_ptr<TResultsBolts> ABolts, std::unique_ptr<TResultsWeldsHalvuno> AWelds);
};

class TResultsHalvunoPN90 : public TResultsHalvuno
{
public:
    TResultsHalvunoPN90();

    std::array<std::array<double, 5>, 4> Table{};

    void Clear() override; // also the table 0
};

struct TResultsZoneShearEC3
{
    double Values[3] = {0, 0, 0};
};

// The compression zone of the column web, in the order the EN report reads it.
struct TResultsZoneCompressionEC3
{
    double omega = 0;
    double d_wc = 0;
    double k_wc = 0;
    double b_eff_c_wc = 0;
    double rho = 0;
    double lambda_p = 0;
    double F_c_wc_Rd = 0;
};

class TResultsHalvunoEC3 : public TResultsHalvuno
{
public:
    TResultsHalvunoEC3();

    std::unique_ptr<TResultsZoneShearEC3> ZoneShear;
    std::unique_ptr<TResultsZoneCompressionEC3> ZoneCompression;

    void Clear() override; // also both zone records 0
};
