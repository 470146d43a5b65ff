// The force import of the beam-plate programs: "Dane" turns two bars of the analysis model
// into the connection (the girder build: a beam meeting a girder web, type 16), "Oblicz"
// reads the beam's end forces of every load case and combination and calculates the
// connection under each. Both are transactions over the base's two phases: nothing of the
// connection or the frame changes before everything was read.
#pragma once

#include <QPointer>
#include <functional>

#include "ImportFrame.h"
#include "LumavetColumnFrame.h"

class TLumavetColumn;

namespace lumavet {

class TLumavetColumnImportFrame : public ui::TImportFrame
{
    Q_OBJECT
public:
    TLumavetColumnImportFrame(QWidget* Parent, TCaseLists& Lists, std::filesystem::path SettingsFile,
                              analysis::AnalysisFactory Factory);

    // The main input frame that shows the import (not owned): its RefreshAfterImport and its
    // node and bar numbers after a successful reading.
    QPointer<TLumavetColumnFrame> InputFrame;

    // The last successful reading: the bars' numbers in selection order, the common node's
    // place on each (0 at its start, 1 at its end), which bar is the main member and which
    // the beam (-1 before any reading), and the common node.
    int BarNumber[2] = {0, 0};
    double NodePosition[2] = {0.0, 0.0};
    int MainBarIndex = -1;
    int BeamBarIndex = -1;
    int CommonNodeNumber = -1;

    // What a reading found, put in place by Commit.
    struct TImported
    {
        uint8_t ConnectionType = 0;
        int BarNumber[2] = {0, 0};
        double NodePosition[2] = {0.0, 0.0};
        int MainBarIndex = -1;
        int BeamBarIndex = -1;
        int CommonNode = -1;
        std::unique_ptr<TProfile> Main; // with its material
        std::unique_ptr<TProfile> Beam;
    };
    // The reading of the selection; the girder build's by default. The column build puts its
    // own here: it decides the type and which bar is the column, then commits alike.
    using TSelectionReader = std::function<ui::TSelectionRead(TLumavetColumnImportFrame& Frame,
                                                              analysis::IAnalysisProject& Project)>;
    TSelectionReader SelectionReader;
    // The report object of "Oblicz" over the connection; by default the report class of the
    // connection's code with the variants of the report preferences.
    std::function<std::unique_ptr<TConnectionNote>(TLumavetColumn& Column)> NewReport;

    // The girder build's reading: two bars at a common node, the first axes perpendicular
    // and the third axes parallel; the deeper bar is the girder (the second on equal heights).
    static ui::TSelectionRead ReadGirderSelection(TLumavetColumnImportFrame& Frame,
                                                  analysis::IAnalysisProject& Project);
    // The column build's reading: two bars at a common node whose local axes put the beam on
    // the column's flange (type 17) or web (type 18); the column is the bar nearer the
    // vertical, or the farther one when both lean past it (the second bar on equal angles).
    static ui::TSelectionRead ReadColumnSelection(TLumavetColumnImportFrame& Frame,
                                                  analysis::IAnalysisProject& Project);
    // The sections and materials of the main member and the beam from their bars, into
    // Imported (whose indices are set); a refusal when one cannot be taken.
    ui::TSelectionRead ReadMembers(const analysis::BarData (&Bars)[2], TImported&& Imported);

    TLumavetColumn* Column() const;

protected:
    ui::TSelectionRead ReadSelection(analysis::IAnalysisProject& Project) override;
    // Every case into Fresh: a simple case to both lists, a combination by its combination
    // type; the beam's forces at the common node (N = -FX, V = FZ, turned at the bar's end).
    // Then each case calculated on the connection, its largest ratio kept; the user's loads
    // and results are put back however the loop ends. A force query that fails names its case.
    std::unique_ptr<TConnectionNote> ReadCaseForces(analysis::IAnalysisProject& Project, TCaseLists& Fresh) override;

private:
    void Commit(TImported& Imported);
};

} // namespace lumavet
