// The 3D scenes of a beam joined to a column: on its flange and on its web. The builders only
// append elements to the window through its adders and place them; they draw nothing and
// compute nothing for the calculation. Millimetres; z up along the column axis, x along the
// beam away from the column, y across the beam with the beam web's centre plane at y = 0.
#pragma once

#include "BeamToGirderColumn.h"
#include "OpenGLForm.h"

namespace quorlin {

// The beam on the flange of the column (SupportPosition 3): the flange face at x = Hc/2.
// The form must hold its colours already. A catalogue error of a section name goes out.
void BuildFlangeModel(ui::glview::TOpenGLForm& Form, const TBeamToGirderColumn& Connection);

// The beam on the web of the column (SupportPosition 4): the column turned a quarter about z,
// the web face at x = Twc/2, no column-web stiffeners.
void BuildWebModel(ui::glview::TOpenGLForm& Form, const TBeamToGirderColumn& Connection);

// The builder of the connection's support position: 3 the flange scene, 4 the web scene;
// false (nothing added) for any other position.
bool BuildColumnModel(ui::glview::TOpenGLForm& Form, const TBeamToGirderColumn& Connection);

// The member lengths of the scene: the beam stub and the column piece.
struct TSceneLengths
{
    double Beam = 300;
    double Column = 0;
};
TSceneLengths SceneLengths(const TBeamToGirderColumn& Connection);

// The fin plates (ConnectionType 0 or 10) against the support face at X0, their top edge at
// Zt: the plates, their welds to the support and their bolts or welds to the beam web. The
// beam starts at X0 + Gap. Shared with the girder scene.
void AddFinPlateStep(ui::glview::TOpenGLForm& Form, const TBeamToGirderColumn& Connection, double X0, double Zt);

// The web angles (ConnectionType 1 or 11) against the support face at X0, their top at Za;
// the support-side bolts clamp the angle leg and SupportThickness (the column flange or the
// web). Shared with the girder scene.
void AddWebAngleStep(ui::glview::TOpenGLForm& Form, const TBeamToGirderColumn& Connection, double X0, double Za,
                     double SupportThickness);

} // namespace quorlin
