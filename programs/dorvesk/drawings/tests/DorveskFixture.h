// The Dorvesk joint the drawing tests start from, over the shared element-list probe.
#pragma once

#include <memory>

#include "DorveskDraw.h"
#include "DrawingProbe.h"
#include "SheetParts.h"

namespace dorvesk::test {

using namespace sheettest;
using namespace ui::draw2d;

// Fixture A, the PN-90 defaults: IPE 270 on both sides at no slope, plates 360 x 135 x 20,
// Ep1 70 and Ep2 20, M10 bolts (k 6.4, s 16) in three rows of two, 40 below the top and
// spaced 80 and 180, w1 70. Distinct colours (those of the shared probe) tell the parts apart.
class TDorveskFixture : public TSheetFixture
{
protected:
    std::unique_ptr<TBeam2BeamPN90> J;

    void SetUp() override
    {
        TSheetFixture::SetUp();
        J = std::make_unique<TBeam2BeamPN90>();
        J->Beams[0]->Name = "IPE270";
        J->Beams[1]->Name = "IPE270";
    }

    void Fresh() { S = std::make_unique<Sheet>(670, 400); }
};

} // namespace dorvesk::test
