// Quorlin's part of the shared main window: its profile (texts, project files, accepted
// connections, start state, the connection and report classes of both codes and the hooks
// into its model) and the window parts (the beam-to-column input frame and the joint drawing).
#pragma once

#include <functional>

#include "ColumnScenes.h"
#include "MainForm.h"
#include "ProgramProfile.h"

namespace quorlin {

TProgramProfile QuorlinProfile();
ui::TWindowParts QuorlinWindowParts();

// The 3D scenes of the two support positions.
struct TSceneBuilders
{
    std::function<void(ui::glview::TOpenGLForm&, const TBeamToGirderColumn&)> Flange = BuildFlangeModel;
    std::function<void(ui::glview::TOpenGLForm&, const TBeamToGirderColumn&)> Web = BuildWebModel;
};
// Fills the 3D window by the support position (3 the flange scene, 4 the web scene) and
// gives the position built, or 0 (nothing added) for any other.
int BuildModel(ui::glview::TOpenGLForm& Form, TConnection& Connection, const TSceneBuilders& Builders);

// The sample project shipped beside the program.
constexpr const char* SampleFileName = "samples/FinPlateOnColumnFlangeEC3.qrn";

} // namespace quorlin
