// Vozu's part of the shared main window: the hollow-section truss joint program's name, texts
// and project files, the joint and report classes of its one code (EN 1993-1-8), its six
// partial factors, the loads dialog of the tube joint, the default file names by joint type,
// and the window parts (the input frame, the drawing sheet, the 3D scene). The window itself is
// the shared one.
#pragma once

#include <memory>
#include <string>

#include "MainForm.h"
#include "ProgramProfile.h"

class TTube;

namespace vozu {

// The shipped sample beside the program: an RHS T joint whose post is wider than 0.85 of the
// chord.
constexpr const char* SampleFileName = "samples/TJointRHS.tub";

// The help page of the contents item.
constexpr int ContentsHelpContext = 9661;

TProgramProfile VozuProfile();
ui::TWindowParts VozuWindowParts();

// The default file name of a joint without folder or suffix: the type's letter after dialog
// string 123, then the chord and the braces of the type; types 5 and 6 have none.
std::string TubeFileName(TTube& Joint);

// The shared window with Vozu's profile and parts.
std::unique_ptr<ui::TMainForm> NewMainForm(TSessionOptions Options = {});

} // namespace vozu
