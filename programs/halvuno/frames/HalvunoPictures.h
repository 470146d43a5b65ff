// The picture tables of Halvuno's input pages: which bitmap each page shows for the joint's
// kind, weld kind and flange elements. Free of Qt, so the tables are tested as data.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace halvuno {

// The weld layout: joint kind (0 bolted, 1 welded) x weld kind (0 fillet, 1 butt) x upper and
// lower flange element (0 none, 1 stiffener, 2 bracket). Nothing for a kind outside 0 and 1 or
// an element outside 0..2.
std::optional<uint16_t> WeldsPicture(uint8_t JointKind, uint8_t WeldsType, uint8_t Upper, uint8_t Lower);

// The end plate by the upper and lower flange elements.
std::optional<uint16_t> EndPlatePicture(uint8_t Upper, uint8_t Lower);

// The column web's base picture: bolted or welded, by whether each flange carries a bracket.
uint16_t ColumnWebPicture(uint8_t JointKind, uint8_t Upper, uint8_t Lower);

// The column-web stiffener bars painted on that picture, in its pixels (left, top, right,
// bottom): opposite the upper bracket, the upper beam flange, the lower beam flange, the lower
// bracket.
struct TBar
{
    int Left, Top, Right, Bottom;
};
inline constexpr std::array<TBar, 4> StiffenerBars = {{{59, 24, 85, 30}, {59, 47, 85, 53}, {59, 77, 85, 83}, {59, 100, 85, 106}}};

// The four pictures of the distribution factors (rupture under bending, opening under bending,
// rupture under tension, opening under tension) by the two row flags.
std::array<uint16_t, 4> FactorPictures(bool UpperRow, bool LowerRow);

// The flange-element pages.
inline constexpr uint16_t StiffenerUpPicture = 1681;
inline constexpr uint16_t StiffenerLowPicture = 1682;
inline constexpr uint16_t BracketUpPicture = 952;
inline constexpr uint16_t BracketLowPicture = 953;
inline constexpr uint16_t PlateWebPicture = 699;

} // namespace halvuno
