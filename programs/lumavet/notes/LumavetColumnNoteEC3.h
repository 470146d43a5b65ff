// The EN 1993-1-8 report of the beam-plate connection: the loads and the results -- the bolt
// resistances and checks under the design forces, the serviceability checks, the block tearing
// of the plate and the welds between beam and plate. Every check the calculation counted is
// printed in both forms, and only those.
#pragma once

#include "LumavetColumnNote.h"
#include "PlateFormulaNotes.h"

class TLumavetColumnNoteEC3 : public TLumavetColumnNote
{
public:
    // Connection must be a TLumavetColumnEC3 (std::invalid_argument otherwise).
    TLumavetColumnNoteEC3(TLumavetColumn& AConnection, bool AShortData, bool AShortWarnings, bool AShortResults);

    // Heading 27, the design loads table and, in category B, the characteristic one.
    void WriteLoads() override;
    // Heading 28, the bolt chapter and the block tearing (a connection type outside 16-18 has
    // neither: nothing was checked there), then the weld chapter.
    void WriteResults() override;
    // The weld stresses, beta_w and the checks the stresses call for.
    void WriteShearWeldChecks(const TResultsShearWeldsEC3& Record, double N0, double V0);

    TPlateNoteEC3 NoteEC3;

private:
    TLumavetColumnEC3& EC3() const;
    void WriteBolts();
    void WriteBlockTearing();
    // The tension check under the characteristic forces that the calculation makes in every
    // category; category B prints it with its interaction in the serviceability block.
    void WriteServiceTension();
    // beta_w and the two weld checks.
    void WriteShearWeldLimits(const TResultsShearWeldsEC3& Record);
};
