// The report strings and pictures the splice report's sections share.
#pragma once

#include <cstdint>

namespace mendritnote {

constexpr uint16_t sMember[2] = {217, 218};
constexpr uint16_t sWebBolts = 151, sUpperBolts = 152, sLowerBolts = 153;
constexpr uint16_t sWebWelds = 154, sUpperWelds = 155, sLowerWelds = 156;
constexpr uint16_t sWebPlate = 157, sUpperPlate = 158, sLowerPlate = 159, sBeamWeb = 13;
constexpr uint16_t sUltimate = 254, sService = 255;
constexpr uint16_t sElementForces = 57, sBoltForces = 58, sWeldForces = 59;
constexpr uint16_t sBoltLever = 190, sWeldLever = 191;

} // namespace mendritnote
