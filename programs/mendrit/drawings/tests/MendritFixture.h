// The splice the drawing tests start from, over the shared element-list probe.
#pragma once

#include <functional>
#include <memory>
#include <vector>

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
    // The same for a view with a side (the end sections and the plans).
    using TSideView = void (*)(uint8_t, Sheet&, const TMendrit&, double, double);
    std::vector<TRow> Rows(TSideView Routine, uint8_t Side, double X = 0, double Y = 0)
    {
        Fresh();
        Routine(Side, *S, *M, X, Y);
        return Describe(*S, true);
    }
    // The fill pass of a view on its own sheet repeats, in order, the contours of the outline
    // pass on S.
    void ExpectFillUnderOutline(TSideView Fill, uint8_t Side, double X = 0, double Y = 0)
    {
        Sheet Filled(670, 400);
        Fill(Side, Filled, *M, X, Y);
        ExpectFillMatchesOutline(Fills(Filled, true), Contours(*S, true));
    }

    // One variant of a view with a side: what it sets on a fresh default splice and what it
    // checks on the outline pass.
    struct TVariant
    {
        const char* Name;
        uint8_t Side;
        std::function<void(TMendrit&)> Set;
        std::function<void(const Sheet&)> Check;
    };
    // Each variant drawn at (0, 0): finite, its own checks, chains that tile their spans and
    // the fill under the outline.
    void RunVariants(TSideView Draw, TSideView Fill, const std::vector<TVariant>& Cases)
    {
        for (const auto& K : Cases) {
            SCOPED_TRACE(K.Name);
            M = std::make_unique<TMendritPN90>();
            K.Set(*M);
            Rows(Draw, K.Side);
            EXPECT_TRUE(AllFinite(*S));
            Chains(*S);
            K.Check(*S);
            ExpectFillUnderOutline(Fill, K.Side);
        }
    }
};

} // namespace mendrit::test
