// The calculation report of the beam connection (TBeamToGirderColumn, shared by Quorlin and
// Strevan): the sections both design codes write alike -- the title block, the drawing, the
// input data and the geometry warnings. A code class derives from it and adds the loads and
// the results of its code.
#pragma once

#include <cstdint>
#include <string>

#include "BeamToGirderColumn.h"
#include "ConnectionNote.h"

class TStrevanColumnNote : public TConnectionNote
{
public:
    // The connection and its results record are kept, not owned: both outlive the report.
    TStrevanColumnNote(TBeamToGirderColumn& AConnection, bool AShortData, bool AShortWarnings,
                       bool AShortResults);

    // The title table by support position: 1 the girder program's text, title 1 and picture
    // 545; 3 and 4 the column program's, title 2 and picture 546 or 547. The texts follow
    // the position, not the program that runs. Any other position writes nothing.
    void WriteHeader() override;
    // The drawing saved beside the page: "./" + DrawingFileName; nothing when the name is empty.
    void WriteDrawing() override;
    void WriteData() override;
    // The connection's geometry messages (WriteWarningList).
    void WriteWarnings() override;
    // The results heading; the code classes go on from here.
    void WriteResults() override;

    // "PN-90/B-03200" or "EN 1993-1-8:2006", by the class of the connection.
    std::string CodeName() const;

    // The bitmap file of the drawing, set by the program that saved it. The default follows
    // the support position ("StrevanDraw.bmp" for 1, "QuorlinDraw.bmp" for 3 and 4, empty
    // otherwise); a program running on the other program's kind of project sets its own.
    std::string DrawingFileName;

    static constexpr const char* StrevanProgramText = "Strevan v. 0.9.9.28";
    static constexpr const char* QuorlinProgramText = "Quorlin v. 0.9.9.28";

protected:
    // The short or full member table, as ShortData asks.
    void WriteMemberTable(uint16_t TitleId, const std::string& Index, TProfile& Member);
    // The weld rows of the data section (heading 24), for a connection with welded parts.
    void WriteWeldData();
    // The bolt groups of the data section, for a connection with bolted parts.
    void WriteBoltGroupsData();

    TBeamToGirderColumn& Connection;
    TResultsBeamToGirderColumn& Results;
};
