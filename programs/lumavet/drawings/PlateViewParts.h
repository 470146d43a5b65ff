// What the views of the three connection types share: the sizes read from the connection at
// drawing time, the beam's end plate edge-on with its side-on bolts, and the side view's
// blocks (the plate face-on and its detail, the welds, the bolt hexagons, the gap and detail
// dimensions and the bolt label), the element numbers, the axes and the part texts.
#pragma once

#include <string>

#include "LumavetDraw.h"
#include "MemberShapes.h"
#include "SheetParts.h"

namespace lumavet {

using ui::draw2d::BorderColor;
using ui::draw2d::MainColor;
using ui::draw2d::MemberColor;
using ui::draw2d::PlatesColor;
using ui::draw2d::TColor;
using ui::draw2d::TPass;
using ui::draw2d::TPath;
using ui::draw2d::WeldsColor;

// The connection's sizes, in the notation of the views.
struct TSizes
{
    // The sections, for their families and series and the catalogue look-up of their names
    // (which may store the name it finds); the views change nothing else.
    TProfile& Main;
    TProfile& Beam;
    // The main member (girder or column) and the beam.
    double hm, bm, tfm, twm, rm, r1m;
    double hb, bb, tfb, twb, rb, r1b;
    uint8_t Position; // a channel girder's position
    double rv;        // the beam top below the girder top
    double c1, c2, lc; // the notch, as the model reads it
    double tp, lp, hp, ep1, ep2;
    const TBoltsGroup* Bolts; // null when the group draws no bolts
    int n;
    double a1, a, w1;
    double aw, af;
    bool FlangeWelds;

    explicit TSizes(const TLumavetColumn& C);

    // The plate's edges and the bolt rows about the beam axis Ya.
    double PlateTop(double Ya) const { return Ya + 0.5 * hb - ep1; }
    double PlateBottom(double Ya) const { return Ya - 0.5 * hb + ep2; }
    double Row(double Ya, int i) const { return PlateTop(Ya) - (a1 + i * a); }
};

// The beam's end plate edge-on, from its face at X to X + t_p.
void PlateEdgeOn(const TPass& Pass, const TSizes& S, double X, double Ya);
// One side-on bolt per row, its head at x = X (the plate's outer face), through t_p and the
// part of the main member Through thick.
void SideBoltRows(Sheet& Form, const TSizes& S, double X, double Ya, double Through);
// The two side-on bolts of the plan at y = Yb +- w1/2.
void PlanBolts(Sheet& Form, const TSizes& S, double X, double Yb, double Through);
// The element number "1" or "2" with its top-left corner at (X, Y).
void ElementNumber(Sheet& Form, const char* Number, double X, double Y);
// A grey dash-dot axis.
void Axis(Sheet& Form, double X1, double Y1, double X2, double Y2);
// The plan's texts naming the two members at (X, Y) and Below lower, in Color, formatted by
// Pattern ("%s - %s").
void PartTexts(Sheet& Form, const TSizes& S, const char* Pattern, TColor Color, double X, double Y, double Below);

// ---- The side view -------------------------------------------------------

// Where the side view puts its central drawing: the plate's and beam's centre Xc, the beam
// axis Ya and the right end x_R of the central drawing; the detail is centred at
// x_R + 100 + l_p/2.
struct TSideFrame
{
    double Xc, Ya, xR;
    double Xdet(const TSizes& S) const { return xR + 100 + 0.5 * S.lp; }
};

// The plate face-on about Xc and the same plate on the detail.
void SidePlates(const TPass& Pass, const TSizes& S, const TSideFrame& F);
// Which flange welds the view draws.
struct TFlangeWelds
{
    bool Top, Bottom;
};
// The two web welds, then the flange welds that Which names (when the connection has them);
// on the outline pass each with its fillet-weld leader.
void SideWelds(const TPass& Pass, const TSizes& S, const TSideFrame& F, TFlangeWelds Which);
// The gap dimensions at x = Xg: beam top to plate top where e_p1 exceeds TopAbove, plate
// bottom to beam bottom where e_p2 exceeds BottomAbove.
void GapDimensions(Sheet& Form, const TSizes& S, const TSideFrame& F, double Xg, double TopAbove,
                   double BottomAbove);
// For every row the four hexagons: the two on the central plate, then the two on the detail.
void SideHexagons(Sheet& Form, const TSizes& S, const TSideFrame& F);
// The detail's four dimension groups (the columns and edges, the plate length, the plate
// height at x_R + 62.5, the row chain), then the bolt label below the detail.
void DetailDimensions(Sheet& Form, const TSizes& S, const TSideFrame& F);

// ---- The column views -----------------------------------------------------

// The column's drawn length in the front and side views, reaching 50 beyond the beam at both
// ends, and the beam axis above the view's Y.
double ColumnLength(const TSizes& S);
double ColumnAxisLevel(const TSizes& S, double Y);
// The widest part of the side view, the column showing Seen wide.
double ColumnSideWidth(const TSizes& S, double Seen);
// How far the plan rises so that the widest of the beam flange and the plate starts at the
// origin's y, the column's section being Across wide there.
double PlanLift(const TSizes& S, double Across);

// The beam side-on from its end at X0 to its break at X0 + L, not notched (9 points), and its
// flange lines over the same length (no bottom one for a T).
void BeamSideOn(const TPass& Pass, const TSizes& S, double X0, double Ya, double L);
void BeamFlangeLines(const TPass& Pass, const TSizes& S, double X0, double Ya, double L);
// An I or T beam from above from its end at X0 to its break at X0 + L (10 points, the last
// repeated) with its hidden web faces; nothing for another family.
void BeamFromAbove(const TPass& Pass, const TSizes& S, double X0, double Ya, double L);
// The column side view from the plate on: the plates, the whole beam section (an I by its
// series, tapered or parallel, or a T; nothing for another family, nor for a channel; with
// ParallelFill the fill of an I is always the parallel-flange one), the gap dimensions at
// Xc - l_p/2 - 50 above their thresholds, the welds (the top flange weld where e_p1 < t_f,
// the bottom one where e_p2 < t_f), the hexagons and the detail's dimensions and label.
void ColumnSideParts(const TPass& Pass, const TSizes& S, const TSideFrame& F, double TopAbove, double BottomAbove,
                     bool ParallelFill);

} // namespace lumavet
