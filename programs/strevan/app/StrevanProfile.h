// Strevan's part of the shared main window: the differences of the beam-to-girder program
// from Quorlin's record (name, texts, project files, the projects it opens, its start state,
// the loads pictures, the report's drawing) over Quorlin's hooks into the common model, and
// the window parts (the beam-to-girder input frame and the girder drawing). The window itself
// is the shared one, laid out at Strevan's sizes by NewMainForm.
#pragma once

#include <memory>

#include "MainForm.h"
#include "ProgramProfile.h"

namespace strevan {

TProgramProfile StrevanProfile();
ui::TWindowParts StrevanWindowParts();

// The window's client area and the input frame at its top.
// The element pages are 230 pixels wider than designed, so that every text shows whole.
constexpr int ClientWidth = 925;
constexpr int ClientHeight = 576;
constexpr int FrameWidth = 920;
constexpr int FrameHeight = 527;

// The shared window with Strevan's record and parts, then ArrangeMainForm.
std::unique_ptr<ui::TMainForm> NewMainForm(TSessionOptions Options = {});
// Strevan's sizes and names on a window built with its record: the smaller client and frame,
// the row of buttons and texts under the frame moved with the frame's lower edge (the right-
// hand buttons also with the right edge), the frame's own name, the geometry button named
// VerifGeometryBitBtn, the designed captions of the menu items that differ.
void ArrangeMainForm(ui::TMainForm& Form);

} // namespace strevan
