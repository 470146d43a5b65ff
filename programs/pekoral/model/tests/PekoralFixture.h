// Shared helpers of the Pekoral model tests.
#pragma once

#include <gtest/gtest.h>

#include "GlobalsFixture.h"
#include "Pekoral.h"

// A section given by its dimensions (no catalogue read).
inline void SetSection(TProfile& P, uint8_t Series, double h, double b, double tw, double tf, double r = 0,
                       double r1 = 0)
{
    P.SetSeries(Series);
    P.Name.clear();
    P.Height = h;
    P.FlangeWidth = P.FlangeWidth2 = b;
    P.WebThickness = tw;
    P.FlangeThickness = P.FlangeThickness2 = tf;
    P.RootRadius = r;
    P.ToeRadius = r1;
}

class TPekoralFixture : public TGlobalsFixture
{
};
