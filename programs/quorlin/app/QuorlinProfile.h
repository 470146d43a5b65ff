// Quorlin's part of the shared main window: its profile (texts, project files, accepted
// connections, start state, the connection and report classes of both codes and the hooks
// into its model) and the window parts (the beam-to-column input frame and the joint drawing).
#pragma once

#include "MainForm.h"
#include "ProgramProfile.h"

namespace quorlin {

TProgramProfile QuorlinProfile();
ui::TWindowParts QuorlinWindowParts();

// The sample project shipped beside the program.
constexpr const char* SampleFileName = "samples/FinPlateOnColumnFlangeEC3.qrn";

} // namespace quorlin
