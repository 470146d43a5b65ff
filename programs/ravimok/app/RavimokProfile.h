// Ravimok's part of the shared main window: the plate-joint program's name, texts and project
// files, the joint classes and reports of both codes, its factors and ratios, the loads
// pictures by the joint type, and the window parts (the input frame, the drawing sheet, the
// 3D scene). The window itself is the shared one.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "MainForm.h"
#include "ProgramProfile.h"

namespace ravimok {

// The shipped sample beside the program: a PN-90/B-03200 one-plate splice, bolted.
constexpr const char* SampleFileName = "samples/BoltedSplicePN90.rvm";

// The help page of the contents item and the help button.
constexpr int ContentsHelpContext = 9711;

TProgramProfile RavimokProfile();
ui::TWindowParts RavimokWindowParts();

// The loads pictures {design, characteristic} by the code and the joint type.
std::pair<uint16_t, uint16_t> JointLoadPictures(uint8_t Code, uint8_t JointType);

// The shared window with Ravimok's profile and parts.
std::unique_ptr<ui::TMainForm> NewMainForm(TSessionOptions Options = {});

} // namespace ravimok
