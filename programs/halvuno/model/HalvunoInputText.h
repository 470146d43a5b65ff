// The report strings of the reasons for which the rigid joint refuses a calculation, beside
// the shared ones of CheckInput.h (not above zero, not finite, the slope, the chamfer).
#pragma once

#include <cstdint>

namespace halvunotext {

constexpr uint16_t CategoryNotRigid = 9802;     // category outside D-F
constexpr uint16_t JointKind = 9803;            // neither bolted nor welded
constexpr uint16_t ColumnPosition = 9804;       // neither the column flange nor the column web
constexpr uint16_t UpperElement = 9805;         // the element at the upper beam flange
constexpr uint16_t LowerElement = 9806;         // the element at the lower beam flange
constexpr uint16_t ColumnWebElement = 9807;     // the element of the column web
constexpr uint16_t WeldsKind = 9808;            // neither fillet nor butt welds
constexpr uint16_t BracketKind = 9809;          // neither cut nor welded bracket
constexpr uint16_t LoadKind = 9810;             // neither static nor dynamic loads
constexpr uint16_t ShearPlane = 9811;           // neither shank nor thread in the shear plane
constexpr uint16_t NoBoltRow = 9812;            // fewer than one bolt row
constexpr uint16_t BoltsInRow = 9813;           // a row of other than 2 or 4 bolts
constexpr uint16_t RowListsDisagree = 9814;     // the row lists do not match the row count
constexpr uint16_t PlateTooShort = 9815;        // h_p < a1 + the row spacings
constexpr uint16_t NoRoomForWebWeld = 9816;     // w1 <= t_wb + d0 + 2*sqrt(2)*a_w
constexpr uint16_t WebWithoutHeight = 9817;     // 2(t_f + r) >= h

} // namespace halvunotext
