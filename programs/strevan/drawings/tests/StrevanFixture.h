// The Strevan joint the drawing tests start from, over the shared element-list probe.
#pragma once

#include <memory>

#include "DrawingProbe.h"
#include "SheetParts.h"
#include "StrevanDraw.h"

namespace strevan::test {

using namespace sheettest;
using namespace ui::draw2d;

// The PN-90 defaults: IPE270 girder and beam, two L80x80x10 angles 130 long 70 below the
// beam top, bolted 2 x 1 on both legs, notch 20 deep and 70 long at the top, beam level 0,
// gap 20. Distinct colours (those of the shared probe) tell the parts apart.
class TStrevanFixture : public TSheetFixture
{
protected:
    std::unique_ptr<TBeamToGirderColumnPN90> C;

    void SetUp() override
    {
        TSheetFixture::SetUp();
        C = std::make_unique<TBeamToGirderColumnPN90>();
    }

    void Fresh() { S = std::make_unique<Sheet>(670, 400); }

    // An IPE-like I section of the parallel-flange series, or a channel or T with the same
    // sizes (family 1, 3).
    static void Section(TProfile& P, uint8_t Family, double h, double b, double tw, double tf, double r)
    {
        SetSection(P, Family, h, b, tw, tf, r);
    }
};

} // namespace strevan::test
