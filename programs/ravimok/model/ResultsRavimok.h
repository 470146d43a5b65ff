// The result record of the plate joint: the forces of the last calculation, one record per
// element check (the bolt group, the splice welds, the front weld and, under PN-90/B-03200, the
// net section of the plate) and the ratio list that decides the verdict. Never stored: results
// exist only after a calculation of the running program.
#pragma once

#include <memory>

#include "Results.h"

class TResultsRavimok : public TResults
{
public:
    // The forces the calculation started from, copied from the loads (N, N*mm).
    double Nk = 0;
    double Vk = 0;
    double Mk = 0;
    double Nd = 0;
    double Vd = 0;
    double Md = 0;

    ~TResultsRavimok() override;
    TResultsRavimok(const TResultsRavimok&) = delete;
    TResultsRavimok& operator=(const TResultsRavimok&) = delete;

    // The ratio list emptied, the six forces zeroed and every owned record cleared.
    void Clear() override;

    // The records in their base classes; the code classes hide these with typed ones.
    TResultsBolts& BoltsResults() const { return *Bolts; }
    TResultsWeldsFillet& SpliceWeldResults() const { return *SpliceWeld; }
    TResultsWeldsFillet& FrontWeldResults() const { return *FrontWeld; }

protected:
    // Every record must be given.
    TResultsRavimok(std::unique_ptr<TResultsBolts> ABolts, std::unique_ptr<TResultsWeldsFillet> ASpliceWeld,
                    std::unique_ptr<TResultsWeldsFillet> AFrontWeld);

private:
    std::unique_ptr<TResultsBolts> Bolts;
    std::unique_ptr<TResultsWeldsFillet> SpliceWeld;
    std::unique_ptr<TResultsWeldsFillet> FrontWeld;
};

class TResultsRavimokPN90 : public TResultsRavimok
{
public:
    TResultsRavimokPN90();
    ~TResultsRavimokPN90() override;

    // The inherited Clear, then the net section.
    void Clear() override;

    TResultsBoltsBendingPN90& BoltsResults() const { return *TypedBolts; }
    TResultsWeldsFilletPN90& SpliceWeldResults() const { return *TypedSpliceWeld; }
    TResultsWeldsFilletPN90& FrontWeldResults() const { return *TypedFrontWeld; }
    // The net section of one plate at its bolt holes.
    TResultsProfileWithHolesPN90& NetSectionResults() const { return *NetSection; }

private:
    // Typed views of the records the base owns, set once by the constructor.
    TResultsBoltsBendingPN90* TypedBolts = nullptr;
    TResultsWeldsFilletPN90* TypedSpliceWeld = nullptr;
    TResultsWeldsFilletPN90* TypedFrontWeld = nullptr;
    std::unique_ptr<TResultsProfileWithHolesPN90> NetSection;
};

class TResultsRavimokEC3 : public TResultsRavimok
{
public:
    TResultsRavimokEC3();
    ~TResultsRavimokEC3() override;

    TResultsBoltsBendingEC3& BoltsResults() const { return *TypedBolts; }
    TResultsWeldsFilletEC3& SpliceWeldResults() const { return *TypedSpliceWeld; }
    TResultsWeldsFilletEC3& FrontWeldResults() const { return *TypedFrontWeld; }

private:
    TResultsBoltsBendingEC3* TypedBolts = nullptr;
    TResultsWeldsFilletEC3* TypedSpliceWeld = nullptr;
    TResultsWeldsFilletEC3* TypedFrontWeld = nullptr;
};
