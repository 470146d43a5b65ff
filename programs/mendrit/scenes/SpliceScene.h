// The 3D scene of Mendrit's splice: the two beam stubs with the gap between them, the web
// cover plate or plates, the flange cover plates and, per plate half, its bolts or its three
// fillet welds. X runs along the beams with X = 0 in the middle of the gap, Z up with Z = 0 at
// the left beam's mid-height, the left beam's web centred on Y = 0. All plates follow the left
// beam (its height h0 and web thickness tw0). The builder only appends elements to the window
// and places them; it reads the splice and changes nothing in it. Millimetres.
#pragma once

#include "Mendrit.h"
#include "OpenGLForm.h"

namespace mendrit {

// The length of each beam stub: 50 past the end of the longest plate beyond the gap (the
// flange plates count only when the splice has them).
double SpliceBeamLength(const TMendrit& Splice);

// Where a flange plate lies across the beams: its lower edge in Y and its width. On an I
// section it is centred on the web; on a channel its lower edge lies the plate's offset above
// the flange tips, as the calculation and the drawings measure it.
struct TFlangePlateBand
{
    double Lower = 0;
    double Width = 0;
};
TFlangePlateBand FlangePlateBand(const TMendrit& Splice, bool Upper);

// Fills the form with the splice. The form must hold its colours already.
void BuildSpliceModel(ui::glview::TOpenGLForm& Form, const TMendrit& Splice);

} // namespace mendrit
