// Dorvesk's part of the shared main window: the rigid beam-to-beam program's name, texts and
// project files, the joint classes of both codes over the calculation server, its factors and
// ratios, the loads pictures by the kind of joint, the message of a calculation server that is
// not registered, and the window parts (the input frame, the drawing sheet, the 3D model). The
// window itself is the shared one.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "Beam2Beam.h"
#include "MainForm.h"
#include "ProgramProfile.h"

namespace dorvesk {

// The shipped sample beside the program: a PN-90/B-03200 bolted end-plate joint of two beams.
constexpr const char* SampleFileName = "samples/BoltedBeamJointPN90.dvk";

// The program's help page, opened by the help button and the contents item; the start page of
// the help has a section that leads to it.
constexpr int HelpStartContext = 10357;

// Dialog strings of the window: the caption's first words, the About title and the message of
// a calculation server that is not available.
// Its own caption string: Mendrit's window took 5 for the splice.
constexpr uint16_t dsCaption = 10356;
constexpr uint16_t dsAboutTitle = 7;
constexpr uint16_t dsServerNotAvailable = 10350;
// The status text of the window without a joint (shared with the other server programs).
constexpr uint16_t dsNoJointStatus = 9901;

// The profile; Calculators makes each new joint's link to the calculation server (a test
// gives a fake).
TProgramProfile DorveskProfile(TBeam2BeamCalculatorFactory Calculators);
TProgramProfile DorveskProfile();
ui::TWindowParts DorveskWindowParts();

// The loads pictures {design, characteristic} of the joint in the code.
std::pair<uint16_t, uint16_t> JointLoadPictures(uint8_t Code, const TBeam2Beam& Joint);

// The message of a start-up that could not make the joint: the layer's error (it names the
// server's identifier and the registry read) and the note that the joint commands are off;
// any other error's own text.
std::string NoJointMessage(const std::exception& Error);

// The frame's pages stand beside the beams' column and the loads group below: the window is
// taller than the shared one.
constexpr int ClientWidth = ui::TMainForm::ClientWidth;
constexpr int ClientHeight = 650;
constexpr int FrameWidth = ui::TMainForm::ClientWidth - 1;
constexpr int FrameHeight = 597;
// The size, and the bolt-rows grid's Enter redraws an existing drawing window (shown or
// hidden) and never makes one.
void ArrangeMainForm(ui::TMainForm& Form);

// The shared window with Dorvesk's profile and parts, arranged.
std::unique_ptr<ui::TMainForm> NewMainForm(TSessionOptions Options = {});

} // namespace dorvesk
