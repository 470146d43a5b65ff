// The calculation report of the truss-bar joint: the sections both design codes write alike --
// the drawing, the input data with the gusset-plate table and the geometry warnings. A code
// class derives from it and adds the title block, the loads and the results of its code.
#pragma once

#include "ConnectionNote.h"
#include "Pekoral.h"

class TPekoralNote : public TConnectionNote
{
public:
    // The joint and its result record are kept, not owned: both outlive the report. The
    // switches come in the order of every report: data, warnings, results.
    TPekoralNote(TPekoral& AJoint, bool AShortData, bool AShortWarnings, bool AShortResults);

    // The drawing sheet the main window saved beside the page.
    void WriteDrawing() override;
    void WriteData() override;
    // The joint's geometry messages (WriteWarningList).
    void WriteWarnings() override;
    // The gusset plate: its picture, the outline's dimensions and its material.
    void WriteGussetTable();

    static constexpr const char* DrawingFile = "./PekoralDraw.bmp";

protected:
    TPekoral& Joint;
    TResultsPekoral& Results;
};
