// The calculation report of the rigid beam-to-column joint: the sections both design codes write
// alike -- the title block, the drawing, the input data and the geometry warnings. The code
// classes derive from it, create the section writer of their code and add the loads and the
// results.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ConnectionNote.h"
#include "Halvuno.h"
#include "SemiRigidNote.h"

// The line of an EN joint whose check the calculation could not complete: note string 9820
// naming each part the server left out; none for a PN-90 joint or a complete EN check. The
// report's title and the window's status dialog both show it.
std::optional<std::string> IncompleteCheckText(const THalvuno& Joint);

class THalvunoNote : public TConnectionNote
{
public:
    // The joint is kept, not owned; its result record and a reference to its server object are
    // taken now.
    THalvunoNote(THalvuno& AJoint, bool AShortData, bool AShortWarnings, bool AShortResults);
    // Frees the section writer before the page it writes into.
    ~THalvunoNote() override;

    // The title block: the program, title 302, the code, the largest ratio and the picture of
    // the column position. An EN joint whose check the calculation could not complete shows
    // the incomplete verdict and the list of what was not computed instead of a pass or fail.
    void WriteHeader() override;
    // The drawing saved beside the page: "./" + DrawingFileName; nothing when the name is empty.
    void WriteDrawing() override;
    // Members, brackets, end plate and bolts of a bolted joint, the weld throats; an EN joint's
    // partial factors.
    void WriteData() override;
    // The joint's geometry messages (WriteWarningList).
    void WriteWarnings() override;
    // The results heading; the code classes go on from here.
    void WriteResults() override;
    // The EN 1993-1-8 partial factors gamma_M0 and gamma_M2; nothing for a PN-90 joint.
    virtual void WriteMaterialFactors();
    // The scheme picture of the joint (701).
    virtual void WriteSchemePicture();

    // The title of the joint's bolts, in the data and over their chapter: 311 "Bolts in the
    // column flange" at the column flange, 3029 "Bolts in the column web" at the column web
    // (the flange's title would name the wrong part there).
    uint16_t BoltsTitleId() const { return Joint.ColumnPosition == 1 ? 3029 : 311; }
    // "PN-90/B-03200" for a PN-90 joint, "EC3 1993-1-8: 2008" otherwise.
    std::string CodeName() const;
    // The verdict of an EN joint the calculation did not complete: picture 9820 and note string
    // 9820 naming each missing part; none for a PN-90 joint or a complete EN check.
    std::optional<THTMLNote::TVerdict> IncompleteVerdict() const;

    // The bitmap file of the drawing, which the main window saves in the report folder.
    std::string DrawingFileName = "HalvunoDraw.bmp";

    static constexpr const char* ProgramText = "Halvuno v. 0.9.9.4";

protected:
    THalvuno& Joint;
    TResultsHalvuno& Results;
    vcom::ComPtr<usterna::ISeRiQuorlin> Server;
    // The section writer of the report's code, created by the code class on Note.
    std::unique_ptr<TSemiRigidNote> SectionWriter;

private:
    void WriteWeldData();
};
