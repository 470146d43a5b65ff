// Shared helpers of the plate-joint model tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "ArchiveBytes.h"
#include "GlobalsFixture.h"
#include "MessageKeys.h"
#include "Ravimok.h"
#include "Stream.h"
#include "Unit.h"

using TBytes = std::vector<uint8_t>;

inline const TError* FindMessage(const TConnection& C, int Category, int No)
{
    for (const auto& E : C.Messages->List)
        if (E->Category == Category && MessageNumber(*E) == No)
            return E.get();
    return nullptr;
}

inline TBytes DoubleBytes(double Value)
{
    TBytes Bytes(8);
    std::memcpy(Bytes.data(), &Value, 8);
    return Bytes;
}

inline void Append(TBytes& To, const TBytes& Part)
{
    To.insert(To.end(), Part.begin(), Part.end());
}

// Units present (mm, two decimals) so that the message names carry values; M20 bolts (d 20,
// and d0 22 under EN 1993-1-8) as the tests of the plate joint assume unless they say otherwise.
class TRavimokFixture : public TGlobalsFixture
{
protected:
    void SetUp() override
    {
        TGlobalsFixture::SetUp();
        Units = std::make_unique<TUnit>();
        PN90.Bolts->Bolt->SetDiameter(20);
        EC3.Bolts->Bolt->SetDiameter(20);
    }

    // Both joints, one after the other.
    std::vector<TRavimok*> Joints() { return {&PN90, &EC3}; }

    TRavimokPN90 PN90;
    TRavimokEC3 EC3;
};
