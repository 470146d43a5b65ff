// Lumavet's part of the shared main window: the girder build of the beam-plate programs (a
// beam whose end plate is bolted to a girder web). Its name, texts and project files, the
// connection and report classes of both codes, the factors, input check and ratios, the loads
// pictures, the report picture and About box by connection type, the default file name of the
// two sections, and the window parts (the input frame, the drawing sheet, the 3D girder model,
// the shear-loads dialog and the force-import frame). The window itself is the shared one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "MainForm.h"
#include "ProgramProfile.h"

class TLumavetColumn;

namespace lumavet {

// The shipped sample beside the program: an EN 1993-1-8 beam on a UPN girder, flange welds on.
constexpr const char* SampleFileName = "samples/BeamOnChannelGirderEC3.lmv";

// The help page of the contents item and of the help button.
constexpr int ContentsHelpContext = 9542;
// The About titles of the girder and of the column build.
constexpr uint16_t GirderAboutTitleId = 9540;
constexpr uint16_t ColumnAboutTitleId = 9541;

TProgramProfile LumavetProfile();
ui::TWindowParts LumavetWindowParts();

// The loads pictures {design, characteristic} by the code and the connection type.
std::pair<uint16_t, uint16_t> ShearLoadPictures(uint8_t Code, uint8_t ConnectionType);
// The About box {title string, picture} by the connection type.
std::pair<uint16_t, uint16_t> AboutBoxFor(uint8_t ConnectionType);

// The shared window with Lumavet's profile and parts; the force-import frame stands beside
// the link and the version text.
std::unique_ptr<ui::TMainForm> NewMainForm(TSessionOptions Options = {});

} // namespace lumavet
