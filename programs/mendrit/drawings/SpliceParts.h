// What the views of the splice share beyond the shared sheet's conventions: the broken beam
// end, the three weld strips of a welded plate half and the chains that start at a plate's
// edge; and the sizes of the splice the views read by side.
#pragma once

#include <cstdint>

#include "MendritDraw.h"
#include "SheetParts.h"

namespace mendrit {

using ui::draw2d::AddBoltEnd;
using ui::draw2d::AddHorizontalChain;
using ui::draw2d::AddSideBolt;
using ui::draw2d::AddVerticalChain;
using ui::draw2d::AxisGrey;
using ui::draw2d::BoltLabel;
using ui::draw2d::BorderColor;
using ui::draw2d::HasBolts;
using ui::draw2d::MemberColor;
using ui::draw2d::PartMarkFill;
using ui::draw2d::PlatesColor;
using ui::draw2d::Rectangle;
using ui::draw2d::RectangleUpFirst;
using ui::draw2d::RowChain;
using ui::draw2d::TColor;
using ui::draw2d::TPass;
using ui::draw2d::TPath;
using ui::draw2d::TSpans;
using ui::draw2d::WeldsColor;

// A beam of width W about the centre line Y, from its gap edge XGap to its broken end XEnd,
// as a closed nine-point contour: along the upper edge to the end, down the end with the
// break mark across the centre line, back along the lower edge. Side 0 is the left beam (its
// end left of the gap), 1 the right one; the break's middle pair swaps between the two.
TPath BrokenBeamEnd(uint8_t Side, double XGap, double XEnd, double Y, double W);

// The fillet welds of a welded plate half as three strips of the throat A outside the plate:
// along the upper edge (Upper .. Upper + A) and the lower edge (Lower - A .. Lower) from the
// plate's end PlateEnd to its beam's gap edge XGap, then across the end over the plate's
// width. Side 0 is the left half (the end strip left of PlateEnd), 1 the right one.
void AddWeldStrips(const TPass& Pass, uint8_t Side, double PlateEnd, double XGap, double Lower, double Upper,
                   double A);

// A chain from a plate's edge into a bolt pattern: First, then Count - 1 pitches of Pitch,
// towards +x/+y from a lower edge (Side 0) or towards -x/-y from an upper one (Side 1); each
// span runs from its lower to its upper coordinate. Count 0 gives the first span alone.
TSpans EdgeChain(uint8_t Side, double Edge, double First, double Pitch, int Count);

// The parts of one side of the splice (0 the left beam, 1 the right one).
inline const TProfile& Beam(const TMendrit& M, int Side) { return *M.Beams[Side]; }
inline bool Bolted(uint8_t Joint) { return Joint == jtBolted; }
// The signed bolt counts of a group.
inline int RowsOf(const TBoltsGroup& G) { return int(G.Rows); }
inline int ColsOf(const TBoltsGroup& G) { return int(G.Cols); }

} // namespace mendrit
