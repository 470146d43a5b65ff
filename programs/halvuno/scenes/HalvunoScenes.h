// The 3D scenes of the rigid beam-to-column joint: the beam on the column flange and on the
// column web. The builders only append elements to the window through its adders and place
// them; they change nothing in the joint (the catalogue name a section label looks up aside).
// Millimetres; z up along the column axis, x from the column toward the beam, y across the
// joint, the origin on the column axis.
#pragma once

#include <vector>

#include "CheckInput.h"
#include "Halvuno.h"
#include "HalvunoGeometry.h"
#include "OpenGLForm.h"

namespace halvuno {

// The quantities both scenes are laid out by.
struct TSceneLayout
{
    double X0 = 0;   // the face the beam end, the flange elements and all welds stand on
    double U = 0;    // the joint's extent above the beam axis at the face
    double D = 0;    // and below it
    double Lc = 0;   // the column stub, z from -Lc/2 to Lc/2
    double Zb = 0;   // the beam axis at the face
    double Ztop = 0; // the outer faces of the beam flanges at the face
    double Zbot = 0;
    double Lb = 0;   // the beam stub along its axis
    double Lw = 0;   // the beam-web welds
};
// AtWeb: the beam on the column web. The geometry must be free of DrawnGeometryProblems.
TSceneLayout SceneLayout(const THalvuno& Joint, bool AtWeb);

// The beam on the column flange (ColumnPosition 0) and on the column web (1). The form must
// hold its colours already, and the joint the plate height of a fresh UpdatePlateHeight.
// Geometry with DrawnGeometryProblems appends nothing and throws TCalculationInputError with
// the list; a catalogue error of a section name goes out as it comes.
void BuildFlangeModel(ui::glview::TOpenGLForm& Form, const THalvuno& Joint);
void BuildWebModel(ui::glview::TOpenGLForm& Form, const THalvuno& Joint);

} // namespace halvuno
