// Shared helpers of the connection-model tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "BeamToGirderColumn.h"
#include "GlobalsFixture.h"
#include "MessageKeys.h"
#include "Stream.h"
#include "Unit.h"

using TBytes = std::vector<uint8_t>;

inline TBytes Archived(TConnection& C)
{
    TMemoryStream Stream;
    C.Archive(1, Stream);
    return Stream.Bytes();
}

// Size of the TConnection part at the head of the project stream: where the model's own
// fields begin.
inline uint64_t OwnPartOffset(TBeamToGirderColumn& C)
{
    TMemoryStream Stream;
    C.TConnection::Archive(1, Stream);
    return Stream.Size();
}

inline TBeamLoads& LoadsOf(TBeamToGirderColumn& C) { return static_cast<TBeamLoads&>(*C.Loads); }

// An I section of equal flanges.
inline void SetI(TProfile& P, double h, double b, double tw, double tf, double r)
{
    P.Height = h;
    P.FlangeWidth = P.FlangeWidth2 = b;
    P.WebThickness = tw;
    P.FlangeThickness = P.FlangeThickness2 = tf;
    P.RootRadius = r;
}

// Units present (mm, two decimals) so that the message names carry values.
class TModelFixture : public TGlobalsFixture
{
protected:
    void SetUp() override
    {
        TGlobalsFixture::SetUp();
        Units = std::make_unique<TUnit>();
    }
};
