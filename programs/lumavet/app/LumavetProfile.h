// Lumavet's part of the shared main window: the girder build of the beam-plate programs (a
// beam whose end plate is bolted to a girder web). Everything but its name, caption, start
// type and 3D girder model is the beam-plate window both builds share.
#pragma once

#include <memory>

#include "BeamPlateWindow.h"
#include "MainForm.h"
#include "ProgramProfile.h"

namespace lumavet {

// The shipped sample beside the program: an EN 1993-1-8 beam on a UPN girder, flange welds on.
constexpr const char* SampleFileName = "samples/BeamOnChannelGirderEC3.lmv";

TBeamPlateBuild GirderBuild();
TProgramProfile LumavetProfile();
ui::TWindowParts LumavetWindowParts();

// The shared window with Lumavet's profile and parts.
std::unique_ptr<ui::TMainForm> NewMainForm(TSessionOptions Options = {});

} // namespace lumavet
