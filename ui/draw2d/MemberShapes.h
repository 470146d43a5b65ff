// The members of a beam joined to a girder, drawn by their sections alone: the girder and
// the beam side-on as bands broken off at both ends, the girder in section by its family and
// its web seen through its flange from above, and the beam end, plain or notched, side-on,
// from above and in section. Every view of such a joint draws them alike; what the joint puts
// between the members (plates, angles, bolts, welds) stays with its program.
#pragma once

#include <cstdint>

#include "Profile.h"
#include "SheetParts.h"

namespace ui::draw2d {

// ---- Members broken off at both ends -------------------------------------

// The break of a member's end cut at x = E, a Z of 5 across its middle M, appended to a
// contour that runs down the cut: (E, M + 5), (E + 5, M + 5), (E - 5, M - 5), (E, M - 5).
void AddEndBreak(TPath& Path, double E, double M);

// A member side-on as a vertical band W wide from (X0, Y0) up to Y0 + L, each end broken by a
// Z of 5 across its middle; 13 points, closed, from the lower-left corner upwards.
TPath VerticalBand(double X0, double Y0, double W, double L);
// The same lying: a band W high from (X0, Y0) to X0 + L, the breaks across its middle height.
TPath HorizontalBand(double X0, double Y0, double L, double W);
// The two faces of a web Tw thick along the middle Xm of such a vertical band from Y0, L long,
// each ending on the diagonal of the break it runs into (dashed where they lie hidden).
void WebFacesInBand(const TPass& Pass, double Xm, double Tw, double Y0, double L, uint8_t Style);

// ---- The girder ----------------------------------------------------------

// The girder end-on, its web upright, lower-left corner (X, Y): an I section (family 0,
// tapered flanges for the tapered series), a channel (family 1) with its flanges towards the
// beam at +x (Position 0) or turned away from it (Position 1). Any other family draws nothing.
void GirderSection(const TPass& Pass, TColor FillColor, const TProfile& Girder, uint8_t Position, double X, double Y);
// From the girder section's left edge to the web face the beam meets: half the flange and the
// web of an I, the web of a channel in position 0, the whole flange of one in position 1.
// For any other family Known is false and the distance 0.
double GirderWebFace(const TProfile& Girder, uint8_t Position, bool& Known);
// From above, the girder's web hidden under its top flange, seen as the vertical band
// (X, Y, flange width, L): both faces of an I, ending on the breaks, the inner face of a
// channel (at X + tw in position 0, X + b - tw in position 1); dashed. Nothing for another
// family.
void GirderWebFromAbove(const TPass& Pass, const TProfile& Girder, uint8_t Position, double X, double Y, double L);

// ---- The beam end --------------------------------------------------------

// The beam side-on from its end at X0 to its break at X0 + L, its axis at Ya and its height
// Hb, the top notch C1 deep and the bottom one C2 deep over the notch length Lc; 13 points,
// closed, from the end's top corner.
TPath NotchedBeamSideOn(double X0, double Ya, double Hb, double L, double Lc, double C1, double C2);
// Its flange lines to X0 + L: the underside of the top flange and, unless the beam is a T
// (family 3), the top of the bottom flange, each from the end or, where the notch takes the
// whole flange (deeper than 1e-11 and than the flange), from the notch's end.
void NotchedBeamFlangeLines(const TPass& Pass, const TProfile& Beam, double X0, double Ya, double L, double Lc,
                            double C1, double C2);
// The beam from above from its end at X0 to its break at X0 + L, its axis at Ya: an I or T
// (13 points) shows its web alone over Lc (the length of a top notch, 0 without one) and its
// web faces hidden beyond, ending on the break; a channel (11 points) has its web along the
// axis, its flanges towards -y from Lc on and its hidden web face. Nothing for another family.
void NotchedBeamFromAbove(const TPass& Pass, TColor FillColor, const TProfile& Beam, double X0, double Ya, double L,
                          double Lc);
// The beam cut at its end, centred on Xc with its bottom edge at Yb, between the notches C1
// (top) and C2 (bottom): an I section by what the notches leave of each flange (whole, a T on
// either flange, the web alone), a T by its flange, the web alone where a notch removes it;
// a channel whole whatever the notch, its web on the axis and its flanges towards -x. Any
// other family draws nothing.
void NotchedBeamSection(const TPass& Pass, TColor FillColor, const TProfile& Beam, double Xc, double Yb, double C1,
                        double C2);

} // namespace ui::draw2d
