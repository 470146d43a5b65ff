// Resource libraries for tests: strings that answer "[id]" for every id, so that a page or a
// message shows which strings it used and in which order, and pictures that exist for every
// id (a bitmap header and the id), so that a report finds each picture it refers to.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ResourceLibrary.h"

// "[id]": what an id-strings library answers for Id.
inline std::string IdText(uint32_t Id)
{
    return "[" + std::to_string(Id) + "]";
}

class TIdStrings : public TResourceLibrary
{
public:
    explicit TIdStrings(std::string AName = "VedoStrEN.so") : LibName(std::move(AName)) {}
    std::string Name() const override { return LibName; }
    std::optional<std::string> String(uint32_t Id) const override { return IdText(Id); }
    std::optional<std::vector<uint8_t>> Picture(uint32_t) const override { return std::nullopt; }

private:
    std::string LibName;
};

class TAllPictures : public TResourceLibrary
{
public:
    explicit TAllPictures(std::string AName) : LibName(std::move(AName)) {}
    std::string Name() const override { return LibName; }
    std::optional<std::string> String(uint32_t) const override { return std::nullopt; }
    std::optional<std::vector<uint8_t>> Picture(uint32_t Id) const override
    {
        return std::vector<uint8_t>{'B', 'M', static_cast<uint8_t>(Id & 0xFF), static_cast<uint8_t>(Id >> 8)};
    }

private:
    std::string LibName;
};
