// The EN 1993-1-8 results of the beam-to-girder/column connection: the records of the base in
// their EN 1993-1-8 classes, five net-section records of its own (three of them filled), the
// notched end that nothing fills, the tearing of the support legs of bolted angles, the list
// of checks the chosen options left out, and the Wendoral section object's results (not owned).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Results.h"

class TResultsSectionEC3;

class TResultsBeamToGirderEC3 : public TResultsBeamToGirderColumn
{
public:
    // SectionResults: the results object of the connection's Wendoral section object, which
    // outlives this record; may be null.
    explicit TResultsBeamToGirderEC3(TResultsSectionEC3* SectionResults);
    ~TResultsBeamToGirderEC3() override;

    // Inherited Clear, the five net sections and the notched end of its own, then the support-leg
    // tearing and the list of left-out checks.
    void Clear() override;

    // The base records in their EN 1993-1-8 classes (these hide the base-typed accessors).
    TResultsBoltsBendingEC3& SupportBoltsResults() const { return *BendingBolts[0]; }
    TResultsBoltsBendingEC3& BeamBoltsResults() const { return *BendingBolts[1]; }
    TResultsBoltsBendingEC3& UpperCoverBoltsResults() const { return *BendingBolts[2]; }
    TResultsBoltsBendingEC3& LowerCoverBoltsResults() const { return *BendingBolts[3]; }
    TResultsBoltsEC3& SpareBoltsResults1() const { return *SpareBolts[0]; }
    TResultsBoltsEC3& SpareBoltsResults2() const { return *SpareBolts[1]; }
    TResultsBoltsEC3& SpareBoltsResults3() const { return *SpareBolts[2]; }
    TResultsBoltsEC3& SpareBoltsResults4() const { return *SpareBolts[3]; }
    TResultsProfileOnBlockTearingEC3& WebBlockTearingResults() const { return *BlockTearing[0]; }
    TResultsProfileOnBlockTearingEC3& BeamBlockTearingResults() const { return *BlockTearing[1]; }
    TResultsWeldsFilletEC3& SupportWeldResults() const { return *Welds[0]; }
    TResultsWeldsFilletEC3& BeamWeldResults() const { return *Welds[1]; }
    TResultsWeldsFilletEC3& SpareWeldResults1() const { return *Welds[2]; }
    TResultsWeldsFilletEC3& SpareWeldResults2() const { return *Welds[3]; }
    TResultsWeldsFilletEC3& SpareWeldResults3() const { return *Welds[4]; }
    TResultsWeldsFilletEC3& SpareWeldResults4() const { return *Welds[5]; }
    TResultsWeldsFilletEC3& UpperCoverSupportWeldResults() const { return *Welds[6]; }
    TResultsWeldsFilletEC3& LowerCoverSupportWeldResults() const { return *Welds[7]; }
    TResultsWeldsFilletEC3& UpperCoverBeamWeldResults() const { return *Welds[8]; }
    TResultsWeldsFilletEC3& LowerCoverBeamWeldResults() const { return *Welds[9]; }
    TResultsTensionProfileWithHolesEC3& UpperCoverNetResults() const { return *CoverNets[0]; }
    TResultsTensionProfileWithHolesEC3& LowerCoverNetResults() const { return *CoverNets[1]; }
    // Block tearing of the support legs of bolted web angles (the beam legs use BeamBlockTearingResults).
    TResultsProfileOnBlockTearingEC3& SupportBlockTearingResults() const { return *SupportBlockTearing; }

    // The report-string ids of the checks the chosen options left out, in the order met; each
    // one also put +infinity into Ratios. 9182 plate support weld, 9183 cover-plate support
    // weld, 9184 bolt category, 9185 nothing checked at all.
    std::vector<uint16_t> Unchecked;

    // The connecting element and the beam web at their bolts as members: the fin plate or the
    // beam legs of the angles (each plate or angle with its share), the support legs, the
    // beam web (net shear). The last two slots are spare: created and cleared only.
    TResultsProfileWithHolesEC3& BeamNetResults() const { return *NetResults[0]; }
    TResultsProfileWithHolesEC3& SupportNetResults() const { return *NetResults[1]; }
    TResultsProfileWithHolesEC3& WebNetResults() const { return *NetResults[2]; }
    std::array<std::unique_ptr<TResultsProfileWithHolesEC3>, 5> NetResults;
    // Created, cleared and freed; nothing fills or prints it.
    std::unique_ptr<TResultsProfileWithCutsEC3> NotchedEndResults;
    TResultsSectionEC3* SectionResults = nullptr; // Wendoral's, not owned

private:
    static TRecords MakeRecords();

    std::unique_ptr<TResultsProfileOnBlockTearingEC3> SupportBlockTearing;

    std::array<TResultsBoltsBendingEC3*, 4> BendingBolts{}; // support, beam, upper and lower cover
    std::array<TResultsBoltsEC3*, 4> SpareBolts{};
    std::array<TResultsProfileOnBlockTearingEC3*, 2> BlockTearing{};
    std::array<TResultsWeldsFilletEC3*, 10> Welds{};
    std::array<TResultsTensionProfileWithHolesEC3*, 2> CoverNets{};
};
