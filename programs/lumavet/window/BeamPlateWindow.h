// The main window of the beam-plate programs, shared by the girder build (Lumavet: the end
// plate bolted to a girder web) and the column build (Zintora: to a column flange or web):
// the profile both builds share -- the connection and report classes of both codes, the
// factors, input check and ratios, the loads pictures, the report picture and About box by
// connection type, the default file name of the two sections -- and the window parts: the
// input frame, the drawing sheet, the 3D scene, the shear-loads dialog and the force-import
// frame. What the two builds differ in is their TBeamPlateBuild. The window itself is the
// shared one.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "LumavetColumnImportFrame.h"
#include "MainForm.h"
#include "ProgramProfile.h"

class TLumavetColumn;

namespace lumavet {

// The About titles of the girder and of the column build.
constexpr uint16_t GirderAboutTitleId = 9540;
constexpr uint16_t ColumnAboutTitleId = 9541;

struct TBeamPlateBuild
{
    // The program: the closing question, the file filter's tail, the report's drawing name.
    std::string Name = "Lumavet";
    // The dialog string that begins the caption.
    uint16_t CaptionStringId = 10;
    // The connection type of a new project, and the input frame's layout for the run: 16 the
    // girder build's, 17 the column build's.
    uint8_t StartType = 16;
    // The help page of the contents item and of the help button: the build's own.
    int ContentsHelpContext = 9542;
    // The 3D scene of the connection, after its UpdateGeometry.
    std::function<void(ui::glview::TOpenGLForm&, const TLumavetColumn&)> BuildModel;
    // The application icon the input frame names as the type changes ("ZINTORA_FLANGE",
    // "ZINTORA_WEB"); none for the girder build.
    std::function<void(const QString&)> SetApplicationIcon;
    // How the force import reads the two bars it is given; none for the girder build's
    // reading.
    TLumavetColumnImportFrame::TSelectionReader ReadSelection;
};

// The loads pictures {design, characteristic} by the code and the connection type.
std::pair<uint16_t, uint16_t> ShearLoadPictures(uint8_t Code, uint8_t ConnectionType);
// The About box {title string, picture} by the connection type.
std::pair<uint16_t, uint16_t> AboutBoxFor(uint8_t ConnectionType);

TProgramProfile BeamPlateProfile(const TBeamPlateBuild& Build);
ui::TWindowParts BeamPlateWindowParts(const TBeamPlateBuild& Build);

// The shared window with the build's profile (as BeamPlateProfile gives it, or changed) and
// parts; the force-import frame stands beside the link and the version text.
std::unique_ptr<ui::TMainForm> NewBeamPlateMainForm(const TBeamPlateBuild& Build, TProgramProfile Profile,
                                                    TSessionOptions Options = {});

} // namespace lumavet
