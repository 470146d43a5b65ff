// TMendritImportFrame: Mendrit's force import on the main window. "Dane" takes the two
// selected bars of the analysis model as the splice's members (their sections, materials and
// a default web-bolt layout); "Oblicz" calculates the splice under every load case and opens
// the load-case dialog. The rules are those of MendritImport.h; this frame shows the messages
// and keeps the bars between the two buttons.
#pragma once

#include <functional>

#include "ImportFrame.h"
#include "MendritImport.h"

class TMendrit;

namespace mendrit {

class TMendritFrame;

class TMendritImportFrame : public ui::TImportFrame
{
    Q_OBJECT
public:
    // InputFrame: the window's input frame, which shows the imported members and bars.
    TMendritImportFrame(QWidget* Parent, TCaseLists& Lists, std::filesystem::path SettingsFile,
                        analysis::AnalysisFactory Factory, TMendritFrame* InputFrame);

    // The bars of the last selection read; not stored in the project.
    const TSpliceBars& Bars() const { return FBars; }

    // The report's drawing file the report object links.
    std::string DrawingFileName = "MendritDraw.bmp";

protected:
    ui::TSelectionRead ReadSelection(analysis::IAnalysisProject& Project) override;
    std::unique_ptr<TConnectionNote> ReadCaseForces(analysis::IAnalysisProject& Project, TCaseLists& Fresh) override;

private:
    TMendrit* Splice() const;

    TMendritFrame* InputFrame = nullptr;
    TSpliceBars FBars;
};

} // namespace mendrit
