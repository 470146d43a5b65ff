// Annotated hex listings of golden project files: one field per line, its decimal offset,
// its name, its bytes in hex, and after '#' a comment (the value).
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// One line of an annotated listing: offset, field, bytes.
struct TListingLine
{
    uint64_t Offset = 0;
    std::string Field;
    std::vector<uint8_t> Bytes;
};

// Reads the listing at Path. The listing is its own check: every offset must follow from the
// bytes before it, or std::runtime_error names the line.
inline std::vector<TListingLine> ReadListingFile(const std::filesystem::path& Path)
{
    std::ifstream File(Path);
    if (!File)
        throw std::runtime_error("cannot open " + Path.string());
    std::vector<TListingLine> Lines;
    uint64_t Expected = 0;
    std::string Text;
    while (std::getline(File, Text)) {
        Text = Text.substr(0, Text.find('#'));
        std::istringstream Words(Text);
        TListingLine Line;
        if (!(Words >> Line.Offset >> Line.Field))
            continue;
        std::string Hex;
        while (Words >> Hex)
            Line.Bytes.push_back(static_cast<uint8_t>(std::stoul(Hex, nullptr, 16)));
        if (Line.Offset != Expected || Line.Bytes.empty())
            throw std::runtime_error("listing line " + Line.Field + " at " + std::to_string(Line.Offset) +
                                     ", expected " + std::to_string(Expected));
        Expected += Line.Bytes.size();
        Lines.push_back(std::move(Line));
    }
    return Lines;
}

inline std::vector<uint8_t> JoinListing(const std::vector<TListingLine>& Lines)
{
    std::vector<uint8_t> Bytes;
    for (const TListingLine& Line : Lines)
        Bytes.insert(Bytes.end(), Line.Bytes.begin(), Line.Bytes.end());
    return Bytes;
}
