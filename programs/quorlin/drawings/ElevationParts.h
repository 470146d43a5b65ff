// The parts that the front elevations and the side views of the two Quorlin joints share.
// A front elevation of either joint draws the same connecting element and cover plates from
// a column face (the flange face, or the web face of a web joint); a side view the same
// beam section, connecting element and cover plates about the beam axis. The joint's own
// column band, its inner lines and its part marks stay in each view's file.
#pragma once

#include "DrawConnection.h"

namespace quorlin::elevation {

// ---- Front elevations ----------------------------------------------------

// The layout of a front elevation with the column band's lower-left corner at (X0, Y0). On
// the flange joint the band is hc wide and xf is the flange face; on the web joint the band
// is bc wide and xf is the face of the web, 0.5 (bc + twc) from X0.
struct TFront
{
    bool Web;
    double X0, Y0, hc, bc, tfc, twc, hb, tfb, s, V, xc, xf, yb, yt, yu, xs, L, G, xe, xd, ya, yp;
    double tu = 0, tl = 0;
    TFront(const TBeamToGirderColumn& C, double X0, double Y0, bool Web);
};

// The beam stub from xs to xe with the break mark at its far end, then part mark "2" and the
// inner faces of the flanges in the order the joint draws them.
TPath BeamStub(const TFront& F);
void BeamFlangeLines(const TPass& Pass, const TBeamToGirderColumn& C, const TFront& F);
void BeamMark(const TPass& Pass, const TFront& F);
// The connecting element in place and on the detail (angles for types 1 and 11, a fin plate
// for 0 and 10), then the cover plates of types 10 and 11 (with the column-web stiffeners on
// the flange joint only).
void FrontElement(const TPass& Pass, const TBeamToGirderColumn& C, const TFront& F);
void FrontCoverPlates(const TPass& Pass, const TBeamToGirderColumn& C, const TFront& F);

// ---- Side views ----------------------------------------------------------

// The layout of a side view. The column band is bc wide on the flange joint and hc deep on
// the web joint; the view moves right by -W when the connection reaches past the band.
struct TSide
{
    bool Web;
    double X0, Y0, Width, bc, hc, tfc, twc, bb, hb, tfb, twb, Ls, W, xl, xm, V, yb, yt, yu, ya, yp, xd, wl, wr;
    double tu = 0, tl = 0;
    TSide(const TBeamToGirderColumn& C, double X0, double Y0, bool Web);
};

// The 13-point column band with break marks at both ends, centre line xm.
TPath SideBand(const TSide& S);
// "1 - <column>" and "2 - <beam>" above the band.
void SideMarks(const TPass& Pass, const TBeamToGirderColumn& C, const TSide& S);
// The beam in section, web on xm; the tapered helper only on the flange joint.
void SideBeamSection(const TPass& Pass, const TBeamToGirderColumn& C, const TSide& S);
// The angles or fin plates with their support-side detail, then the beam-side angle bolts
// (for any arm), then the cover plates end-on.
void SideElement(const TPass& Pass, const TBeamToGirderColumn& C, const TSide& S);
void SideCoverPlates(const TPass& Pass, const TBeamToGirderColumn& C, const TSide& S);

} // namespace quorlin::elevation
