// Shared helpers of the Pekoral model tests.
#pragma once

#include <gtest/gtest.h>

#include "Global.h"
#include "GlobalsFixture.h"
#include "Unit.h"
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
protected:
    void SetUp() override
    {
        TGlobalsFixture::SetUp();
        ExeDir = PEKORAL_BIN_DIR; // the section catalogues of the channels
    }
};

// Units present (mm, two decimals) so that the message names carry values.
class TPekoralUnitsFixture : public TPekoralFixture
{
protected:
    void SetUp() override
    {
        TPekoralFixture::SetUp();
        Units = std::make_unique<TUnit>();
    }
};
