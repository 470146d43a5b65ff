// Shared helpers of the plate-joint model tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "GlobalsFixture.h"
#include "Ravimok.h"
#include "Stream.h"
#include "Unit.h"

using TBytes = std::vector<uint8_t>;

// A (category, number) of a geometry message.
using TMessageKey = std::pair<int, int>;

// A message keeps only its ids; its number is found back from the id table.
inline int MessageNumber(const TError& E)
{
    for (uint16_t No = 1; No <= MessageCount(E.Category); ++No)
        if (MessageIds(E.Category, No) == TMessageIds{E.TextId, E.PictureId})
            return No;
    return 0;
}

inline std::vector<TMessageKey> MessageKeys(const TConnection& C)
{
    std::vector<TMessageKey> Keys;
    for (const auto& E : C.Messages->List)
        Keys.emplace_back(E->Category, MessageNumber(*E));
    return Keys;
}

inline const TError* FindMessage(const TConnection& C, int Category, int No)
{
    for (const auto& E : C.Messages->List)
        if (E->Category == Category && MessageNumber(*E) == No)
            return E.get();
    return nullptr;
}

inline TBytes Archived(TArchive& A)
{
    TMemoryStream Stream;
    A.Archive(1, Stream);
    return Stream.Bytes();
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
