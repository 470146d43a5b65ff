// Halvuno's part of the shared main window: the rigid beam-to-column program's name, texts and
// project files, the joint classes and reports of both codes, its factors, ratios and
// incomplete EN checks, the loads pictures by the kind of joint and the column position, the
// message of a calculation server that is not registered, and the window parts (the input
// frame, the drawing sheet, the 3D model at the column flange or web). The window itself is
// the shared one.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "MainForm.h"
#include "ProgramProfile.h"

class THalvuno;

namespace halvuno {

// The shipped sample beside the program: a PN-90/B-03200 bolted end-plate joint.
constexpr const char* SampleFileName = "samples/EndPlateJointPN90.hlv";

// The help pages: the help button's and the contents.
constexpr int ButtonHelpContext = 100;
constexpr int ContentsHelpContext = 9902;

// Dialog strings of the window: a calculation server that is not registered, and the status
// text of the window without a joint.
constexpr uint16_t dsServerNotRegistered = 9900;
constexpr uint16_t dsNoJointStatus = 9901;

TProgramProfile HalvunoProfile();
ui::TWindowParts HalvunoWindowParts();

// The loads pictures {design, characteristic} of the joint in the code.
std::pair<uint16_t, uint16_t> JointLoadPictures(uint8_t Code, const THalvuno& Joint);

// The message of a start-up that could not make the joint: the server's identifier and the
// registry read when the server is not registered, the error's own text otherwise.
std::string NoJointMessage(const std::exception& Error);

// The frame's pages and tab bar stand above the loads group of the right column: the window
// is taller than the shared one.
constexpr int ClientWidth = ui::TMainForm::ClientWidth;
constexpr int ClientHeight = 650;
constexpr int FrameWidth = ui::TMainForm::ClientWidth - 1;
constexpr int FrameHeight = 597;
void ArrangeMainForm(ui::TMainForm& Form);

// The shared window with Halvuno's profile and parts, arranged.
std::unique_ptr<ui::TMainForm> NewMainForm(TSessionOptions Options = {});

} // namespace halvuno
