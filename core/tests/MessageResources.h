// Whether a geometry message has its texts in both string libraries and a drawn picture in the
// geometry-message library, as the built modules hold them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <vector>

#include "GeometryMessages.h"
#include "ResourceLibrary.h"

struct TMessageLibraries
{
    std::unique_ptr<TResourceLibrary> Polish, English, Pictures;
};

inline uint32_t BmpLe32(const std::vector<uint8_t>& B, size_t At)
{
    return B[At] | B[At + 1] << 8 | B[At + 2] << 16 | uint32_t(B[At + 3]) << 24;
}

// Both texts of Ids and its picture: a BMP of 200 x 150 (the height may be stored negative for
// a top-down bitmap) that is more than a white field and its frame. Every fault is listed.
inline void ExpectMessageResources(const TMessageLibraries& Libraries, const TMessageIds& Ids)
{
    EXPECT_FALSE(Libraries.Polish->String(Ids.TextId).value_or("").empty()) << "Polish text " << Ids.TextId;
    EXPECT_FALSE(Libraries.English->String(Ids.TextId).value_or("").empty()) << "English text " << Ids.TextId;
    const auto Bmp = Libraries.Pictures->Picture(Ids.PictureId);
    if (!Bmp || Bmp->size() < 54 || (*Bmp)[0] != 'B' || (*Bmp)[1] != 'M') {
        ADD_FAILURE() << "no BMP picture " << Ids.PictureId;
        return;
    }
    EXPECT_EQ(BmpLe32(*Bmp, 18), 200u);
    EXPECT_EQ(std::abs(int32_t(BmpLe32(*Bmp, 22))), 150);
    const uint32_t Offset = BmpLe32(*Bmp, 10);
    EXPECT_LT(Offset, Bmp->size());
    if (Offset < Bmp->size()) {
        EXPECT_GT(std::set<uint8_t>(Bmp->begin() + Offset, Bmp->end()).size(), 2u);
    }
}
