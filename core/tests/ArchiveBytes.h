// Byte helpers of the layout tests: golden bytes written as hex text, and what an object's
// versioned and transfer layouts write.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "Archive.h"

// "16 00 FF" -> {0x16, 0x00, 0xFF}.
inline std::vector<uint8_t> Hex(const std::string& Text)
{
    std::vector<uint8_t> Bytes;
    std::istringstream In(Text);
    std::string Item;
    while (In >> Item)
        Bytes.push_back(static_cast<uint8_t>(std::stoul(Item, nullptr, 16)));
    return Bytes;
}

inline std::vector<uint8_t> Saved(TArchive& Object)
{
    TMemoryStream Stream;
    Object.Archive(1, Stream);
    return Stream.Bytes();
}

inline std::vector<uint8_t> Transferred(TArchive& Object)
{
    TMemoryStream Stream;
    Object.WriteTo(Stream);
    return Stream.Bytes();
}
