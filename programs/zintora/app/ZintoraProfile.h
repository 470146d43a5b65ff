// Zintora's part of the shared main window: the column build of the beam-plate programs (a
// beam whose end plate is bolted to a column flange or a column web). Everything but its
// name, caption, start type, 3D scenes and application icons is the beam-plate window both
// builds share.
#pragma once

#include <cstdint>
#include <memory>

#include "BeamPlateWindow.h"
#include "MainForm.h"
#include "ProgramProfile.h"

namespace zintora {

// The shipped sample beside the program: a PN-90/B-03200 IPE300 beam on an HEB300 column
// flange.
constexpr const char* SampleFileName = "samples/BeamOnColumnFlangePN90.lmv";

// The help page of the contents item and of the help button.
constexpr int ContentsHelpContext = 9733;

// The application icons while the plate is bolted to the column flange and to its web.
constexpr uint16_t FlangeIconId = 9731;
constexpr uint16_t WebIconId = 9732;

// The picture of the icon the input frame names ("ZINTORA_FLANGE", "ZINTORA_WEB").
uint16_t IconPictureFor(const QString& IconName);

lumavet::TBeamPlateBuild ColumnBuild();
TProgramProfile ZintoraProfile();
ui::TWindowParts ZintoraWindowParts();

// The shared window with Zintora's profile and parts.
std::unique_ptr<ui::TMainForm> NewMainForm(TSessionOptions Options = {});

} // namespace zintora
