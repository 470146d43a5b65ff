// The Strevan joint the drawing tests start from, over the element-list probe of the
// Quorlin sheet's tests.
#pragma once

#include <memory>

#include "DrawingProbe.h"
#include "StrevanDraw.h"

namespace strevan::test {

using namespace quorlin::test;
using namespace ui::draw2d;

// The PN-90 defaults: IPE270 girder and beam, two L80x80x10 angles 130 long 70 below the
// beam top, bolted 2 x 1 on both legs, notch 20 deep and 70 long at the top, beam level 0,
// gap 20. Distinct colours (those of the Quorlin probe) tell the parts apart.
class TStrevanFixture : public TGlobalsFixture
{
protected:
    std::unique_ptr<TBeamToGirderColumnPN90> C;
    std::unique_ptr<Sheet> S;

    void SetUp() override
    {
        TGlobalsFixture::SetUp();
        Units = std::make_unique<TUnit>();
        DrawColors = std::make_unique<TDrawColors>();
        DrawColors->BorderColor = 0x000001;
        DrawColors->MainColor = 0x000002;
        DrawColors->ProfilesColor = 0x000003;
        DrawColors->PlatesColor = 0x000004;
        DrawColors->WeldsColor = 0x000005;
        DrawColors->TextColor = 0x000006;
        DrawColors->BackgroundColor = 0xFFFFFF;
        C = std::make_unique<TBeamToGirderColumnPN90>();
        S = std::make_unique<Sheet>(670, 400);
    }

    void Fresh() { S = std::make_unique<Sheet>(670, 400); }

    // An IPE-like I section of the parallel-flange series, or a channel or T with the same
    // sizes (family 1, 3).
    static void Section(TProfile& P, uint8_t Family, double h, double b, double tw, double tf, double r)
    {
        P.Family = Family;
        P.Series = 2;
        P.Height = h;
        P.FlangeWidth = b;
        P.FlangeWidth2 = b;
        P.WebThickness = tw;
        P.FlangeThickness = tf;
        P.FlangeThickness2 = tf;
        P.RootRadius = r;
        P.ToeRadius = 0;
    }
};

} // namespace strevan::test
