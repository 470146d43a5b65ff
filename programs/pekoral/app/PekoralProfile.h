// Pekoral's part of the shared main window: the truss-bar joint program's name, texts and
// project files, the joint classes and reports of both codes, its factors, input check and
// ratios, the loads pictures by the bar's section, the default file name of the bar and the
// chord, and the window parts (the three-tab input frame, the drawing sheet, the 3D scene,
// the axial loads dialog). The window itself is the shared one.
#pragma once

#include <memory>

#include "MainForm.h"
#include "ProgramProfile.h"

namespace pekoral {

// The shipped sample beside the program: an EN 1993-1-8 double-angle bar bolted to a gusset
// plate on an angle chord.
constexpr const char* SampleFileName = "samples/DoubleAngleOnAngleChordEC3.pkr";

TProgramProfile PekoralProfile();
ui::TWindowParts PekoralWindowParts();

// The loads pictures of the bar: {design, characteristic} by the code, the bar's family and
// the position of an angle.
std::pair<uint16_t, uint16_t> BarLoadPictures(uint8_t Code, uint8_t Family, uint8_t Position);

// The shared window with Pekoral's profile and parts.
std::unique_ptr<ui::TMainForm> NewMainForm(TSessionOptions Options = {});

} // namespace pekoral
