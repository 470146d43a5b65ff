// The PN-90/B-03200 report of the beam-plate connection: the loads and the results -- the bolts
// in shear with their tension under the design forces and, in category B, under the
// characteristic ones, then the welds between beam and plate. Every check the calculation
// counted is printed in both forms, and only those.
#pragma once

#include "LumavetColumnNote.h"
#include "PlateFormulaNotes.h"

class TLumavetColumnNotePN90 : public TLumavetColumnNote
{
public:
    // Connection must be a TLumavetColumnPN90 (std::invalid_argument otherwise).
    TLumavetColumnNotePN90(TLumavetColumn& AConnection, bool AShortData, bool AShortWarnings, bool AShortResults);

    // Heading 27, the design loads table and, in category B, the characteristic one.
    void WriteLoads() override;
    // Heading 28, the bolt chapter (a connection type outside 16-18 has none: nothing was
    // checked there) and the weld chapter.
    void WriteResults() override;
    // The weld stresses, the weld coefficient and the checks the stresses call for.
    void WriteShearWeldChecks(const TResultsShearWeldsPN90& Record, double N0, double V0);

    TPlateNotePN90 NotePN90;

private:
    TLumavetColumnPN90& PN90() const;
    void WriteBolts();
};
