// The splice the drawing tests start from, over the shared element-list probe.
#pragma once

#include <memory>

#include "DrawingProbe.h"
#include "MendritDraw.h"
#include "SheetParts.h"

namespace mendrit::test {

using namespace sheettest;
using namespace ui::draw2d;

// The PN-90 defaults of a new splice: IPE270 (h 270, b 135, tw 6.6, tf 10.2, r 15) on both
// sides, three plates 270 long, 130 high, 10 thick, gap s 10, web plate 70 below the beam
// top; web bolts 2 x 2 with a1 35, a 60, a2 35, a3 60; flange bolts 2 rows x 1 column with
// a1 35, a 60, a2 70; all bolted, bolts M10 "4.6" with k 6.4 and s 16. Distinct colours
// (those of the shared probe) tell the parts apart.
class TMendritFixture : public TSheetFixture
{
protected:
    std::unique_ptr<TMendritPN90> M;

    void SetUp() override
    {
        TSheetFixture::SetUp();
        M = std::make_unique<TMendritPN90>();
    }

    void Fresh() { S = std::make_unique<Sheet>(670, 400); }

    // The rows of one view's elements on a fresh sheet.
    using TView = void (*)(Sheet&, const TMendrit&, double, double);
    std::vector<TRow> Rows(TView Routine, double X = 0, double Y = 0)
    {
        Fresh();
        Routine(*S, *M, X, Y);
        return Describe(*S, true);
    }
};

} // namespace mendrit::test
