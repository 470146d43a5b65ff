// The calculation report of the beam-plate connection (TLumavetColumn): the sections both design
// codes write alike -- the title block and the drawing by connection type, the input data, the
// geometry warnings -- and the two blocks of the shear welds between beam and plate that both
// codes' results print, their areas and their stresses. A code class derives from it and adds
// the loads and the results of its code.
#pragma once

#include <cstdint>
#include <string>

#include "ConnectionNote.h"
#include "LumavetColumn.h"

class TLumavetColumnNote : public TConnectionNote
{
public:
    // The connection and its result record are kept, not owned: both outlive the report.
    TLumavetColumnNote(TLumavetColumn& AConnection, bool AShortData, bool AShortWarnings, bool AShortResults);

    // By connection type: 16 the girder program's title block (title 3030, picture 1762), 17
    // and 18 the column program's (title 3031, picture 1787 or 1788); any other nothing.
    void WriteHeader() override;
    // "./LumavetDraw.bmp" for type 16, "./ZintoraDraw.bmp" for 17 and 18, else nothing.
    void WriteDrawing() override;
    // The main member, the beam, the plate, the bolts, the welds and, by EN 1993-1-8, the
    // partial factors.
    void WriteData() override;
    // The connection's geometry messages (WriteWarningList).
    void WriteWarnings() override;
    // The results heading; the code classes go on from here.
    void WriteResults() override;

    // "PN-90/B-03200" or "EN 1993-1-8:2006", by the class of the connection.
    std::string CodeName() const;

    // The areas of the welds between the connection's beam and plate: a flange weld exactly
    // where the calculation counted one (the plate offsets and the beam decide, by the
    // connection's own rule), the web welds and their sum. The sum printed adds the areas it
    // lists and equals the record's A_w.
    void WriteShearWeldAreas(const TResultsShearWelds& Record);
    // Two breaks, the weld chapter (string 320) and a break.
    void WriteWeldChapterTitle();
    // Bold 59, the design force lines of Index ("d", "Ed"), a break and the weld areas.
    void WriteWeldForcesAndAreas(const char* Index, double N0, double V0, const TResultsShearWelds& Record);
    // sigma from N0, its two components on the throat and tau parallel from V0.
    void WriteShearWeldStresses(const TResultsShearWelds& Record, double N0, double V0);

    static constexpr const char* GirderProgramText = "Lumavet v. 0.9.9.3";
    static constexpr const char* ColumnProgramText = "Zintora v. 0.9.9.3";

protected:
    // Heading 27, the bold line of the design load case and its table of N and V ("N{<Index>} =",
    // "V{<Index>} ="), and in category B the same of the characteristic loads ("N{k} =",
    // "V{k} ="). Pictures holds the design and the characteristic picture of the types 16, 17
    // and 18; another type has none. Load-case names are user text.
    void WriteLoadTables(const char* Index, const uint16_t (&Pictures)[3][2]);
    // The force lines "N{0} = N{<Index>} = ..." and "V{0} = V{<Index>} = ..." of a load set
    // ("d", "Ed" or "k"), no eccentricity and no moment.
    void WriteAxialShearLines(const char* Index, double N, double V);
    // A value with its unit in the report's mark-up.
    static std::string WithUnit(uint8_t Quantity, double Value);
    // The short or full member table, as ShortData asks.
    void WriteMemberTable(uint16_t TitleId, const std::string& Index, TProfile& Member);
    // The title of the bolt chapter and of the bolt heading by connection type: 3028 (girder
    // web), 311 (column flange), 3029 (column web); 0 for any other type.
    uint16_t BoltTitleId() const;
    // The thickness the bolts bear on in the main member, as the calculation took it: the
    // column flange for type 17, the web otherwise.
    double MainBearingThickness() const;
    // The symbol text of the combined weld check from the stresses that are not zero:
    // "@Ö[@s{@^}{^2}+3*(@t{@^}{^2}+@t{II}{^2})]" and its shorter forms.
    static std::string CombinedWeldSymbols(const TResultsShearWelds& Record);
    // A stress, a force or a ratio the checks treat as absent.
    static bool IsZero(double Value);

    TLumavetColumn& Connection;
    TResultsLumavetColumn& Results;
};
